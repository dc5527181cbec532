#include "ui/u_Gitter.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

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

int TabellenModell::Element(int position) const {
  if (position < 0 || position >= n_) return -1;
  if (anzeige_ && !anzeige_->reihenfolge.empty()) {
    if (static_cast<int>(anzeige_->reihenfolge.size()) != n_) return -1;
    return anzeige_->Element(position);
  }
  return position;
}

int TabellenModell::Zahl(int zeile, int spalte) const {
  if (zeile < 0 || spalte < 0 || zeile >= n_ || spalte >= n_) return -1;
  const int a = Element(spalte), b = Element(zeile);
  if (a < 0 || b < 0) return -1;
  return Wert(a, b);
}

int TabellenModell::Wert(int a, int b) const {
  const C_Galois* feld = akt_GF;
  if (!feld || a < 0 || b < 0 || a >= n_ || b >= n_) return -1;
  // akt_GF may have changed since the last refresh (a question shown during
  // a command paints the window); never look past its tables.
  if (feld->n() != n_) return -1;
  if (op_ == Operation::Addition) {
    if (feld->AddTabelle().Ordnung() != n_) return -1;
    return feld->Addition(a, b);
  }
  const C_Multtabelle* mult = feld->MultTabelle();
  if (!feld->HatMultiplikation() || !mult || mult->Ordnung() != n_) return -1;
  return feld->Multiplikation(a, b);
}

void TabellenModell::AnzeigeSetzen(std::shared_ptr<const Elementanzeige> anzeige) {
  anzeige_ = std::move(anzeige);
  // Same size, new texts: a repaint, no reset, so the selection and the
  // scroll position stay.
  if (n_ > 0) {
    emit dataChanged(index(0, 0), index(n_ - 1, n_ - 1));
    emit headerDataChanged(Qt::Horizontal, 0, n_ - 1);
    emit headerDataChanged(Qt::Vertical, 0, n_ - 1);
  }
}

QVariant TabellenModell::data(const QModelIndex& index, int rolle) const {
  if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (!index.isValid()) return {};
  switch (rolle) {
    case Qt::DisplayRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::ToolTipRole:
      break;
    default:
      return {};
  }
  // Elements of column and row looked up once for every role a paint asks.
  const int a = Element(index.column()), b = Element(index.row());
  if (a < 0 || b < 0) return {};
  const int z = Wert(a, b);
  if (z < 0) return {};
  const Elementanzeige* anz = anzeige_.get();
  const bool farbig =
      anz && static_cast<int>(anz->farben.size()) == n_ && static_cast<int>(anz->textfarben.size()) == n_;
  const bool nullteiler =
      op_ == Operation::Multiplikation && anz && anz->nullteilerMarkieren && z == 0 && a != 0 && b != 0;
  switch (rolle) {
    case Qt::DisplayRole:
      return Text(z);
    case Qt::BackgroundRole:
      if (!farbig) return {};
      return nullteiler ? anz->nullteilerFarbe : anz->farben[static_cast<std::size_t>(z)];
    case Qt::ForegroundRole:
      if (!farbig) return {};
      return nullteiler ? anz->nullteilerText : anz->textfarben[static_cast<std::size_t>(z)];
    default: {
      const QString op = op_ == Operation::Addition ? QStringLiteral(" + ") : QStringLiteral(" · ");
      // A sum as an operand of a product needs its brackets: x · (x+1).
      const auto operand = [&](int k) {
        const QString t = Text(k);
        return op_ == Operation::Multiplikation && t.contains('+')
                   ? QStringLiteral("(") + t + QStringLiteral(")")
                   : t;
      };
      QString tipp = operand(a) + op + operand(b) + QStringLiteral(" = ") + Text(z);
      if (nullteiler) tipp += QStringLiteral("\nNullteiler: Produkt 0 zweier Elemente ≠ 0");
      if (farbig && !anz->legende.isEmpty()) tipp += QStringLiteral("\n") + anz->legende;
      return tipp;
    }
  }
}

QVariant TabellenModell::headerData(int abschnitt, Qt::Orientation, int rolle) const {
  if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  // The tooltip holds the whole text where a narrow header elides it.
  if ((rolle != Qt::DisplayRole && rolle != Qt::ToolTipRole) || n_ == 0) return {};
  const int k = Element(abschnitt);
  if (k < 0) return {};
  if (rolle == Qt::DisplayRole && kopfbreite_ > 0)
    return QFontMetrics(kopfschrift_).elidedText(Text(k), Qt::ElideRight, kopfbreite_);
  return Text(k);
}

void TabellenModell::KopfbreiteSetzen(int breite, const QFont& schrift) {
  if (breite == kopfbreite_ && schrift == kopfschrift_) return;
  kopfbreite_ = breite;
  kopfschrift_ = schrift;
  if (n_ > 0) {
    emit headerDataChanged(Qt::Horizontal, 0, n_ - 1);
    emit headerDataChanged(Qt::Vertical, 0, n_ - 1);
  }
}

QString TabellenModell::Text(int element) const {
  if (anzeige_ && anzeige_->texte.size() == n_) return anzeige_->texte[element];
  return QString::number(element);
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
  // Columns are capped to a share of the view; a longer text ends in "…"
  // and shows whole in its tooltip.
  setTextElideMode(Qt::ElideRight);
  setTabKeyNavigation(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) {
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setSectionsClickable(false);
    kopf->setHighlightSections(false);
    kopf->setMinimumSectionSize(1);
    kopf->setTextElideMode(Qt::ElideRight);
  }
  verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
  horizontalHeader()->setFixedHeight(Zeilenhoehe);
  SpaltenbreiteSetzen(20);
}

void TabellenGitter::setModel(QAbstractItemModel* modell) {
  QTableView::setModel(modell);
  KopfbreiteMelden();
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& neu, const QModelIndex&) { AktuelleGeaendert(neu); });
  // A reset moves no selection the user made; keep the reset silent.
  connect(modell, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++still_; });
  connect(modell, &QAbstractItemModel::modelReset, this, [this] { --still_; });
}

void TabellenGitter::SpaltenbreiteSetzen(int breite) {
  horizontalHeader()->setDefaultSectionSize(breite);
  verticalHeader()->setFixedWidth(breite);
  // The cells start right of the row header at once, not at the next layout,
  // and the header row keeps to the column scrolled to.
  updateGeometries();
  horizontalHeader()->setOffsetToSectionPosition(horizontalScrollBar()->value());
  KopfbreiteMelden();
}

void TabellenGitter::KopfbreiteMelden() {
  auto* modell = qobject_cast<TabellenModell*>(model());
  if (!modell) return;
  const int rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
  modell->KopfbreiteSetzen(std::max(1, horizontalHeader()->defaultSectionSize() - rand),
                           horizontalHeader()->font());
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
  // Only the left button selects: a right click opens the context menu and
  // nothing else, so it never raises a cell report.
  if (ereignis->button() != Qt::LeftButton) {
    ereignis->accept();
    return;
  }
  // A click on the cell that is already current selects it again.
  gemeldet_ = false;
  QTableView::mousePressEvent(ereignis);
  const QModelIndex index = indexAt(ereignis->position().toPoint());
  if (!gemeldet_ && index.isValid() && index == currentIndex() && ereignis->button() == Qt::LeftButton) {
    emit ZelleGewaehlt(index.column() + 1, index.row() + 1);
  }
}

void TabellenGitter::mouseReleaseEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton) {
    ereignis->accept();
    return;
  }
  QTableView::mouseReleaseEvent(ereignis);
}

void TabellenGitter::mouseDoubleClickEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton) {
    ereignis->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(ereignis);
}

int TabellenGitter::Hoechstbreite(int mindest) const {
  // A quarter of the grid, so a long header leaves room for cells.
  return std::max(mindest, width() / 4);
}

void TabellenGitter::contextMenuEvent(QContextMenuEvent* ereignis) {
  if (ergaenzungen_.empty()) {
    QTableView::contextMenuEvent(ereignis);
    return;
  }
  QMenu menue(this);
  const QModelIndex zelle = indexAt(viewport()->mapFromGlobal(ereignis->globalPos()));
  for (const Kontextergaenzung& e : ergaenzungen_) e(menue, zelle);
  if (!menue.isEmpty()) menue.exec(ereignis->globalPos());
}
