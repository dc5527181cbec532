#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

class QMenu;

// How the grids show the elements beyond the plain numbers: texts of a
// representation, an order of rows and columns, colours by value. Shared by
// both grids; an empty member means the plain behaviour.
struct Elementanzeige {
  // Text of each element number; empty: decimal.
  QStringList texte;
  // Element number at each row and column; empty: 0 ... n - 1.
  std::vector<int> reihenfolge;
  // Background and text colour of each value; empty: no colouring.
  std::vector<QColor> farben;
  std::vector<QColor> textfarben;
  // Marks a * b = 0 with a, b != 0 in the multiplication table of a ring.
  bool nullteilerMarkieren = false;
  QColor nullteilerFarbe;
  QColor nullteilerText;
  // The colour legend, appended to every cell tooltip while colouring.
  QString legende;

  int Element(int position) const {
    return reihenfolge.empty() ? position : reihenfolge[static_cast<std::size_t>(position)];
  }
  QString Text(int element) const { return texte.isEmpty() ? QString::number(element) : texte[element]; }
};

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
  // The element number of a row or column (model position, 0-based).
  int Element(int position) const;

  // Texts, order and colours of the elements; nullptr for the plain numbers.
  void AnzeigeSetzen(std::shared_ptr<const Elementanzeige> anzeige);
  // Header texts wider than breite pixels in schrift end in "…" (the
  // headers of this Qt do not elide themselves); 0: never elided.
  void KopfbreiteSetzen(int breite, const QFont& schrift);

  int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
  int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // The value of the cell with the elements of column a and row b.
  int Wert(int a, int b) const;
  // The text of an element in cells and headers.
  QString Text(int element) const;

  Operation op_;
  int n_ = 0;
  int kopfbreite_ = 0;
  QFont kopfschrift_;
  std::shared_ptr<const Elementanzeige> anzeige_;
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
  // The widest column (and row header) the grid gives a long text: a share
  // of its own width, never below mindest. Longer texts are elided.
  int Hoechstbreite(int mindest) const;

  // Called with the context menu of a cell before it is shown; whoever adds
  // entries (copying the table, for instance) registers here. Without any
  // entry no menu appears.
  using Kontextergaenzung = std::function<void(QMenu& menue, const QModelIndex& zelle)>;
  void KontextmenueErgaenzen(Kontextergaenzung ergaenzung) { ergaenzungen_.push_back(std::move(ergaenzung)); }

 signals:
  // ACol and ARow of the cell the user selected (1-based, 0 is the header).
  void ZelleGewaehlt(int ACol, int ARow);

 protected:
  void focusInEvent(QFocusEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
  void contextMenuEvent(QContextMenuEvent* ereignis) override;

 private:
  std::vector<Kontextergaenzung> ergaenzungen_;
  // Tells the model how wide a header text may be.
  void KopfbreiteMelden();
  void AktuelleGeaendert(const QModelIndex& neu);
  int still_ = 0;
  bool gemeldet_ = false;
};
