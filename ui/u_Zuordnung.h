#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QStringList>

// The lines of the assignment list. All lines share one size, so the view
// (with uniform item sizes) lays out thousands of them at once.
class ZuordnungsModell : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void Setzen(QStringList zeilen, QSize zeilengroesse);
  const QStringList& Zeilen() const { return zeilen_; }

  int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;

 private:
  QStringList zeilen_;
  QSize groesse_;
};
