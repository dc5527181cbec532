#include "ui/u_Gitter.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "field/u_Galois.h"
#include "ui/u_Zustand.h"

namespace {
constexpr int LeereGroesse = 16;
constexpr int Zeilenhoehe = 20;
}  // namespace

TabellenModell::TabellenModell(Operation op, QObject* eltern) : QAbstractTableModel(eltern), op_(op) {}

void TabellenModell::Komplett(int n) {
  beginResetModel();
  n_ = n;
  endResetModel();
}

void TabellenModell::Leeren() {
  beginResetModel();
  n_ = 0;
  endResetModel();
}

int TabellenModell::rowCount(const QModelIndex& eltern) const {
  if (eltern.isValid()) return 0;
  return n_ > 0 ? n_ : LeereGroesse;
}

int TabellenModell::columnCount(const QModelIndex& eltern) const { return rowCount(eltern); }

int TabellenModell::Zahl(int zeile, int spalte) const {
  const C_Galois* feld = akt_GF;
  if (!feld || zeile < 0 || spalte < 0 || zeile >= n_ || spalte >= n_) return -1;
  // akt_GF may have changed since the last refresh (a question shown during
  // a command paints the window); never look past its tables.
  if (feld->n() != n_) return -1;
  if (op_ == Operation::Addition) {
    if (feld->AddTabelle().Ordnung() != n_) return -1;
    return feld->Addition(spalte, zeile);
  }
  const C_Multtabelle* mult = feld->MultTabelle();
  if (!feld->HatMultiplikation() || !mult || mult->Ordnung() != n_) return -1;
  return feld->Multiplikation(spalte, zeile);
}

QVariant TabellenModell::data(const QModelIndex& index, int rolle) const {
  if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (rolle != Qt::DisplayRole || !index.isValid()) return {};
  const int z = Zahl(index.row(), index.column());
  if (z < 0) return {};
  return QString::number(z);
}

QVariant TabellenModell::headerData(int abschnitt, Qt::Orientation, int rolle) const {
  if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (rolle != Qt::DisplayRole || n_ == 0) return {};
  return QString::number(abschnitt);
}

Qt::ItemFlags TabellenModell::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

TabellenGitter::TabellenGitter(QWidget* eltern) : QTableView(eltern) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setTabKeyNavigation(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) {
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setSectionsClickable(false);
    kopf->setHighlightSections(false);
    kopf->setMinimumSectionSize(1);
  }
  verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
  horizontalHeader()->setFixedHeight(Zeilenhoehe);
  SpaltenbreiteSetzen(20);
}

void TabellenGitter::setModel(QAbstractItemModel* modell) {
  QTableView::setModel(modell);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& neu, const QModelIndex&) { AktuelleGeaendert(neu); });
  // A reset moves no selection the user made; keep the reset silent.
  connect(modell, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++still_; });
  connect(modell, &QAbstractItemModel::modelReset, this, [this] { --still_; });
}

void TabellenGitter::SpaltenbreiteSetzen(int breite) {
  horizontalHeader()->setDefaultSectionSize(breite);
  verticalHeader()->setFixedWidth(breite);
}

void TabellenGitter::AktuelleGeaendert(const QModelIndex& neu) {
  if (still_ > 0 || !neu.isValid()) return;
  gemeldet_ = true;
  emit ZelleGewaehlt(neu.column() + 1, neu.row() + 1);
}

void TabellenGitter::focusInEvent(QFocusEvent* ereignis) {
  // Entering the grid by the tab key makes a current cell but selects nothing.
  ++still_;
  QTableView::focusInEvent(ereignis);
  --still_;
}

void TabellenGitter::mousePressEvent(QMouseEvent* ereignis) {
  // A click on the cell that is already current selects it again.
  gemeldet_ = false;
  QTableView::mousePressEvent(ereignis);
  const QModelIndex index = indexAt(ereignis->position().toPoint());
  if (!gemeldet_ && index.isValid() && index == currentIndex() && ereignis->button() == Qt::LeftButton) {
    emit ZelleGewaehlt(index.column() + 1, index.row() + 1);
  }
}
