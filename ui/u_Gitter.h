#pragma once

#include <QAbstractTableModel>
#include <QTableView>

// One operation table of the current field akt_GF as a grid. Reads akt_GF on
// demand, so a
// table of thousands of rows costs nothing until its cells are painted. Model
// row r and column c are the grid's ARow = r + 1 and ACol = c + 1; the header
// row and column (ARow = 0, ACol = 0) are the view's headers.
class TabellenModell : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class Operation { Addition, Multiplikation };

  explicit TabellenModell(Operation op, QObject* eltern = nullptr);

  // The complete table of akt_GF with n elements: n x n cells, headers
  // 0 ... n - 1.
  void Komplett(int n);
  // Without a field: 16 x 16 empty cells with empty headers.
  void Leeren();

  bool IstKomplett() const { return n_ > 0; }
  // The number written in a cell; -1 for an empty cell.
  int Zahl(int zeile, int spalte) const;

  int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
  int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  Operation op_;
  int n_ = 0;
};

// The view of an operation table: fixed cell sizes, headers that cannot be
// selected, and a report of every cell the user selects, by mouse or
// keyboard, but not of changes the program makes.
class TabellenGitter : public QTableView {
  Q_OBJECT

 public:
  explicit TabellenGitter(QWidget* eltern = nullptr);

  void setModel(QAbstractItemModel* modell) override;
  // Column width of body and row header; the row height stays 20 px.
  void SpaltenbreiteSetzen(int breite);

 signals:
  // ACol and ARow of the cell the user selected (1-based, 0 is the header).
  void ZelleGewaehlt(int ACol, int ARow);

 protected:
  void focusInEvent(QFocusEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;

 private:
  void AktuelleGeaendert(const QModelIndex& neu);
  int still_ = 0;
  bool gemeldet_ = false;
};
