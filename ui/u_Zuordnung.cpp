#include "ui/u_Zuordnung.h"

void ZuordnungsModell::Setzen(QStringList zeilen, QSize zeilengroesse) {
  beginResetModel();
  zeilen_ = std::move(zeilen);
  groesse_ = zeilengroesse;
  endResetModel();
}

int ZuordnungsModell::rowCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

QVariant ZuordnungsModell::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || index.row() >= zeilen_.size()) return {};
  // A line wider than the list is elided; its tooltip holds it whole.
  if (rolle == Qt::DisplayRole || rolle == Qt::ToolTipRole) return zeilen_[index.row()];
  if (rolle == Qt::SizeHintRole) return groesse_;
  return {};
}
