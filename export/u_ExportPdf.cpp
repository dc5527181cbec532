/*
 * Lays out the addition and multiplication tables and the element list of a field as pages on any
 * QPagedPaintDevice, such as the PDF writer or a printer. Seitenmaler owns the painter and scales
 * it so that one unit is one point, and it provides the printable page size. TabellePlanen and
 * ListePlanen derive font sizes, cell sizes and page counts from measured text widths. Zeichnen
 * adds up all pages before drawing so that every page header can say "Seite x von y", and Zeichner
 * starts a new page before each header except the first. PdfErzeugen renders A4 pages into memory
 * and blanks the creation time so that the same pages always give the same bytes.
 */
#include "export/u_ExportPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "files/u_Sicherung.h"

// The painter is held as an owning raw pointer; if begin fails it is deleted here, because the
// destructor does not run for a constructor that throws.
Seitenmaler::Seitenmaler(QPagedPaintDevice& geraet) : geraet_(geraet), maler_(new QPainter) {
  if (!maler_->begin(&geraet_)) {
    delete maler_;
    throw Fehler("Auf das Ausgabegerät lässt sich nicht zeichnen (Drucker nicht bereit oder Datei nicht "
                 "beschreibbar).");
  }
  // Points: the device's resolution varies (PDF 1200 dpi, printers 300 or 600).
  const double massstab = geraet_.logicalDpiX() / 72.0;
  maler_->scale(massstab, geraet_.logicalDpiY() / 72.0);
  // The printable area inside the margins, in points; the planners size everything to breite_ and
  // hoehe_.
  const QRectF flaeche = geraet_.pageLayout().paintRect(QPageLayout::Point);
  breite_ = flaeche.width();
  hoehe_ = flaeche.height();
  maler_->setRenderHint(QPainter::TextAntialiasing);
}

Seitenmaler::~Seitenmaler() {
  // Ends a painter that is still active, as after an exception; Beenden is the checked way to end
  // it.
  if (maler_->isActive()) maler_->end();
  delete maler_;
}

void Seitenmaler::NeueSeite() {
  // seiten_ counts each page the device accepted after the first.
  if (!geraet_.newPage()) throw Fehler("Das Ausgabegerät nimmt keine weitere Seite an.");
  ++seiten_;
}

void Seitenmaler::Beenden() {
  // Reports a failed end as an error; afterwards the painter is inactive, so a second call and the
  // destructor do nothing.
  if (maler_->isActive() && !maler_->end()) throw Fehler("Die Ausgabe konnte nicht abgeschlossen werden.");
}

QFont SeitenSchrift(double punkte, bool fett) {
  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setStyleHint(QFont::SansSerif);
  // Pixels of the painter's point space; a font in points would be scaled twice.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte))));
  f.setBold(fett);
  // Metrics that scale linearly, so the layout measured here fits the page.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

namespace {

// The title line runs from 0 to 16 and the subline from 17 to 29, which leaves a small gap before
// content starts at 34.
constexpr double KopfHoehe = 34;  // title line and the line below it
constexpr double Grundschrift = 8;

// Texts and order of the elements as a page shows them.
struct Beschriftung {
  std::vector<std::int32_t> folge;
  std::vector<QString> texte;
  // Shown in the subline of every table page.
  QString darstellung;  // "Zahl", "Polynom", ... as the page names it
  // Adds "nach Potenzen geordnet" to the subline.
  bool potenzen = false;
};

// The element list: one column per representation the field has.
struct Liste {
  // spalten holds the representation names; zeilen[k][j] is element k in the representation of
  // column j.
  QStringList spalten;
  std::vector<std::vector<QString>> zeilen;
};

Beschriftung Beschriften(const C_Feldwissen& w, Darstellung d, Reihenfolge r) {
  // An impossible representation falls back to Zahl, and a ring that is not a field always uses
  // number order.
  if (!DarstellungMoeglich(d, w)) d = Darstellung::Zahl;
  if (!w.IstKoerper()) r = Reihenfolge::Zahlen;
  Beschriftung b;
  b.folge = ElementReihenfolge(w, r);
  for (const std::string& s : ElementTexte(w, d)) b.texte.push_back(QString::fromStdString(s));
  b.darstellung = QString::fromUtf8(DarstellungName(d));
  b.potenzen = r == Reihenfolge::Potenzen;
  return b;
}

Beschriftung Zahlen(std::int32_t n) {
  Beschriftung b;
  for (std::int32_t k = 0; k < n; ++k) {
    b.folge.push_back(k);
    b.texte.push_back(QString::number(k));
  }
  b.darstellung = QStringLiteral("Zahl");
  return b;
}

template <class Text>
Liste Auflisten(std::int32_t n, const std::vector<Darstellung>& arten, Text text) {
  Liste l;
  for (Darstellung d : arten) l.spalten << QString::fromUtf8(DarstellungName(d));
  l.zeilen.resize(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k)
    for (Darstellung d : arten) l.zeilen[static_cast<std::size_t>(k)].push_back(text(k, d));
  return l;
}

const QString& Text(const Beschriftung& b, std::int32_t k) { return b.texte[static_cast<std::size_t>(k)]; }

// Layout of one table: cell size and how many cells a page holds.
struct Tabellenplan {
  double schrift = Grundschrift;
  double zelle = 0, zeile = 0;  // cell width and height in points
  std::int32_t spalten = 1, zeilen = 1;
  std::int32_t spaltenBloecke = 1, zeilenBloecke = 1;
  std::int32_t Seiten() const { return spaltenBloecke * zeilenBloecke; }
};

// Example on A4 with 15 mm margins (about 510 x 757 pt) and a widest text of 2.0: the font size is
// 8, a cell is 22 x 13, and a page holds 22 columns and 54 rows. For n = 100, that gives 5 column
// blocks, 2 row blocks and 10 pages.
Tabellenplan TabellePlanen(const Beschriftung& b, double breite, double hoehe) {
  const auto n = static_cast<std::int32_t>(b.folge.size());
  Tabellenplan p;
  double breitester = 0;
  {
    const QFontMetricsF m(SeitenSchrift(100));
    for (const QString& s : b.texte) breitester = std::max(breitester, m.horizontalAdvance(s) / 100.0);
  }
  // Header column and one cell must fit beside each other.
  p.schrift = std::clamp((breite / 2 - 6) / std::max(breitester, 0.5), 4.0, Grundschrift);
  // Cells are at least 1.8 font sizes wide, so single characters still get a roughly square cell
  // 1.6 font sizes high.
  p.zelle = std::max(breitester * p.schrift + 6, 1.8 * p.schrift);
  p.zeile = std::round(p.schrift * 1.6);
  p.spalten = std::max<std::int32_t>(1, static_cast<std::int32_t>((breite - p.zelle) / p.zelle));
  p.zeilen = std::max<std::int32_t>(1, static_cast<std::int32_t>((hoehe - KopfHoehe - p.zeile) / p.zeile));
  // On a small field, a page holds only n cells per axis, which makes one block along that axis.
  p.spalten = std::min(p.spalten, n);
  p.zeilen = std::min(p.zeilen, n);
  p.spaltenBloecke = (n + p.spalten - 1) / p.spalten;
  p.zeilenBloecke = (n + p.zeilen - 1) / p.zeilen;
  return p;
}

struct Listenplan {
  double schrift = Grundschrift + 1;
  std::vector<double> breiten;
  double zeile = 0;
  std::int32_t zeilen = 1, seiten = 1;
};

// Column widths come from the widest text, with bold headers widened by 10%. The font shrinks
// until all columns fit across, between 4 and 9 points, and each column gets 14 pt padding, 7 on
// each side. An empty list still gives one page.
Listenplan ListePlanen(const Liste& l, double breite, double hoehe) {
  Listenplan p;
  const QFontMetricsF m(SeitenSchrift(100));
  std::vector<double> breitester(static_cast<std::size_t>(l.spalten.size()), 0);
  for (int s = 0; s < l.spalten.size(); ++s)
    breitester[static_cast<std::size_t>(s)] = m.horizontalAdvance(l.spalten[s]) / 100.0 * 1.1;
  for (const auto& z : l.zeilen)
    for (std::size_t s = 0; s < z.size(); ++s)
      breitester[s] = std::max(breitester[s], m.horizontalAdvance(z[s]) / 100.0);
  double summe = 0;
  for (double b : breitester) summe += b;
  const double luft = 14.0 * static_cast<double>(breitester.size());
  p.schrift = std::clamp((breite - luft) / std::max(summe, 1.0), 4.0, Grundschrift + 1);
  for (double b : breitester) p.breiten.push_back(b * p.schrift + 14);
  p.zeile = std::round(p.schrift * 1.6);
  p.zeilen = std::max<std::int32_t>(1, static_cast<std::int32_t>((hoehe - KopfHoehe - p.zeile) / p.zeile));
  const auto n = static_cast<std::int32_t>(l.zeilen.size());
  p.seiten = std::max<std::int32_t>(1, (n + p.zeilen - 1) / p.zeilen);
  return p;
}

// Draws the pages one after the other, with the page count known ahead.
class Zeichner {
 public:
  Zeichner(Seitenmaler& s, std::int32_t gesamt, const Fortschritt& f) : s_(s), gesamt_(gesamt), f_(f) {}

  void Kopf(const QString& titel, const QString& unterzeile) {
    if (erste_) {
      erste_ = false;
    } else {
      s_.NeueSeite();
    }
    ++seite_;
    QPainter& m = s_.Maler();
    m.setPen(Qt::black);
    m.setFont(SeitenSchrift(12, true));
    // For example, "Seite 3 von 10".
    const QString nummer = QStringLiteral("Seite %1 von %2").arg(seite_).arg(gesamt_);
    const QRectF zeile(0, 0, s_.Breite(), 16);
    m.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, titel);
    m.setFont(SeitenSchrift(9));
    m.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter, nummer);
    m.drawText(QRectF(0, 17, s_.Breite(), 12), Qt::AlignLeft | Qt::AlignVCenter, unterzeile);
  }

  // Called once per finished page, so progress advances page by page against the precomputed
  // total.
  void Fertig() { FortschrittMelden(f_, seite_, gesamt_); }

  Seitenmaler& s_;

 private:
  std::int32_t gesamt_;
  const Fortschritt& f_;
  std::int32_t seite_ = 0;
  bool erste_ = true;
};

// Row blocks form the outer loop and column blocks the inner one, so the parts of one block of
// rows follow each other. When there is more than one part, the subline names the first and last
// row and column texts of the part.
void TabelleZeichnen(Zeichner& z, const C_Galois& feld, Exportinhalt t, const Beschriftung& b,
                     const Tabellenplan& p) {
  const auto n = static_cast<std::int32_t>(b.folge.size());
  const QString titel = QString::fromStdString(Exporttitel(feld, t));
  QString art = QStringLiteral("Darstellung: ") + b.darstellung;
  if (b.potenzen) art += QStringLiteral(", nach Potenzen geordnet");
  const QString op = t == Exportinhalt::Addition ? QStringLiteral("+") : QStringLiteral("·");
  const QColor kopfgrund(0xe8, 0xe8, 0xe8), linie(0x99, 0x99, 0x99);
  std::int32_t teil = 0;
  for (std::int32_t zb = 0; zb < p.zeilenBloecke; ++zb) {
    for (std::int32_t sb = 0; sb < p.spaltenBloecke; ++sb) {
      ++teil;
      const std::int32_t z0 = zb * p.zeilen, z1 = std::min(n, z0 + p.zeilen);
      const std::int32_t s0 = sb * p.spalten, s1 = std::min(n, s0 + p.spalten);
      QString unter = art;
      if (p.Seiten() > 1) {
        unter += QStringLiteral(" – Teil %1 von %2: Zeilen %3 bis %4, Spalten %5 bis %6")
                     .arg(teil)
                     .arg(p.Seiten())
                     .arg(Text(b, b.folge[static_cast<std::size_t>(z0)]),
                          Text(b, b.folge[static_cast<std::size_t>(z1 - 1)]),
                          Text(b, b.folge[static_cast<std::size_t>(s0)]),
                          Text(b, b.folge[static_cast<std::size_t>(s1 - 1)]));
      }
      z.Kopf(titel, unter);
      QPainter& m = z.s_.Maler();
      const double x0 = 0, y0 = KopfHoehe;
      // The frame is one cell larger than the body on each axis to hold the header row and column.
      const double breite = p.zelle * (1 + s1 - s0), hoehe = p.zeile * (1 + z1 - z0);
      m.fillRect(QRectF(x0, y0, breite, p.zeile), kopfgrund);
      m.fillRect(QRectF(x0, y0, p.zelle, hoehe), kopfgrund);
      m.setPen(QPen(linie, 0.4));
      // A part with k body rows has k + 1 rows including the header, so k + 2 horizontal lines are
      // drawn; the vertical lines follow the same rule.
      for (std::int32_t i = 0; i <= z1 - z0 + 1; ++i)
        m.drawLine(QPointF(x0, y0 + i * p.zeile), QPointF(x0 + breite, y0 + i * p.zeile));
      for (std::int32_t i = 0; i <= s1 - s0 + 1; ++i)
        m.drawLine(QPointF(x0 + i * p.zelle, y0), QPointF(x0 + i * p.zelle, y0 + hoehe));
      m.setPen(Qt::black);
      m.setFont(SeitenSchrift(p.schrift, true));
      m.drawText(QRectF(x0, y0, p.zelle, p.zeile), Qt::AlignCenter, op);
      for (std::int32_t c = s0; c < s1; ++c)
        m.drawText(QRectF(x0 + (1 + c - s0) * p.zelle, y0, p.zelle, p.zeile), Qt::AlignCenter,
                   Text(b, b.folge[static_cast<std::size_t>(c)]));
      for (std::int32_t r = z0; r < z1; ++r)
        m.drawText(QRectF(x0, y0 + (1 + r - z0) * p.zeile, p.zelle, p.zeile), Qt::AlignCenter,
                   Text(b, b.folge[static_cast<std::size_t>(r)]));
      m.setFont(SeitenSchrift(p.schrift));
      for (std::int32_t r = z0; r < z1; ++r) {
        const std::int32_t a = b.folge[static_cast<std::size_t>(r)];
        for (std::int32_t c = s0; c < s1; ++c) {
          // The cell shows the text of its value, looked up by value in texte.
          const std::int32_t v = Tabellenwert(feld, t, a, b.folge[static_cast<std::size_t>(c)]);
          m.drawText(QRectF(x0 + (1 + c - s0) * p.zelle, y0 + (1 + r - z0) * p.zeile, p.zelle, p.zeile),
                     Qt::AlignCenter, Text(b, v));
        }
      }
      z.Fertig();
    }
  }
}

void ListeZeichnen(Zeichner& z, const QString& titel, const Liste& l, const Listenplan& p) {
  const auto n = static_cast<std::int32_t>(l.zeilen.size());
  for (std::int32_t seite = 0; seite < p.seiten; ++seite) {
    const std::int32_t z0 = seite * p.zeilen, z1 = std::min(n, z0 + p.zeilen);
    // The subline stays empty when the list fits on one page.
    z.Kopf(titel, p.seiten > 1 ? QStringLiteral("Teil %1 von %2").arg(seite + 1).arg(p.seiten) : QString());
    QPainter& m = z.s_.Maler();
    double x = 0;
    const double y0 = KopfHoehe;
    double gesamt = 0;
    for (double b : p.breiten) gesamt += b;
    m.fillRect(QRectF(0, y0, gesamt, p.zeile), QColor(0xe8, 0xe8, 0xe8));
    m.setPen(Qt::black);
    m.setFont(SeitenSchrift(p.schrift, true));
    for (int s = 0; s < l.spalten.size(); ++s) {
      m.drawText(QRectF(x + 7, y0, p.breiten[static_cast<std::size_t>(s)] - 7, p.zeile),
                 Qt::AlignLeft | Qt::AlignVCenter, l.spalten[s]);
      x += p.breiten[static_cast<std::size_t>(s)];
    }
    m.setFont(SeitenSchrift(p.schrift));
    for (std::int32_t r = z0; r < z1; ++r) {
      const double y = y0 + (1 + r - z0) * p.zeile;
      x = 0;
      const auto& zeile = l.zeilen[static_cast<std::size_t>(r)];
      for (std::size_t s = 0; s < zeile.size(); ++s) {
        m.drawText(QRectF(x + 7, y, p.breiten[s] - 7, p.zeile), Qt::AlignLeft | Qt::AlignVCenter, zeile[s]);
        x += p.breiten[s];
      }
    }
    m.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.4));
    // Only the header row gets a rule; the body has none.
    m.drawLine(QPointF(0, y0 + p.zeile), QPointF(gesamt, y0 + p.zeile));
    z.Fertig();
  }
}

// The element list is allowed for any order, but tables are limited to MaxPdfOrdnung. Several
// entry points run this check so that a bad request fails before C_Feldwissen or the PDF writer is
// built.
void OrdnungPruefen(const C_Galois& feld, const std::vector<Exportinhalt>& teile) {
  for (Exportinhalt t : teile) {
    if (t != Exportinhalt::Elementliste && feld.n() > MaxPdfOrdnung)
      throw Fehler("Die Tabellen von GF(" + IntToStr(feld.n()) + ") sind für PDF und Druck zu groß (höchstens " +
                   IntToStr(MaxPdfOrdnung) + " Elemente); exportieren Sie sie als CSV.");
    if (t == Exportinhalt::Multiplikation && !feld.HatMultiplikation())
      throw Fehler("GF(" + IntToStr(feld.n()) +
                   ") hat noch kein Polynom und damit keine Multiplikationstabelle.");
  }
}

bool Mit(const std::vector<Exportinhalt>& teile, Exportinhalt t) {
  return std::find(teile.begin(), teile.end(), t) != teile.end();
}

std::int32_t Zeichnen(QPagedPaintDevice& geraet, const C_Galois& feld, const std::vector<Exportinhalt>& teile,
                      const Beschriftung& b, const Liste& liste, const Fortschritt& fortschritt) {
  OrdnungPruefen(feld, teile);
  // The painter is opened before planning, because the plans need the printable page size.
  Seitenmaler s(geraet);
  // The table plan is measured only if a table is requested; the list plan is always computed, but
  // its pages are counted only for Elementliste.
  const Tabellenplan tp = Mit(teile, Exportinhalt::Addition) || Mit(teile, Exportinhalt::Multiplikation)
                              ? TabellePlanen(b, s.Breite(), s.Hoehe())
                              : Tabellenplan{};
  const Listenplan lp = ListePlanen(liste, s.Breite(), s.Hoehe());
  std::int32_t gesamt = 0;
  // For example, Alles with a 10-page table plan and a 3-page list gives 10 + 10 + 3 = 23 pages.
  for (Exportinhalt t : teile) gesamt += t == Exportinhalt::Elementliste ? lp.seiten : tp.Seiten();
  Zeichner z(s, gesamt, fortschritt);
  for (Exportinhalt t : teile) {
    if (t == Exportinhalt::Elementliste)
      ListeZeichnen(z, QString::fromStdString(Exporttitel(feld, Exportinhalt::Elementliste)), liste, lp);
    else
      TabelleZeichnen(z, feld, t, b, tp);
  }
  // A failure to finish the output becomes an error here instead of being silently dropped in the
  // destructor.
  s.Beenden();
  return gesamt;
}

// Columns always appear in this fixed order, keeping only the representations the predicate
// allows.
std::vector<Darstellung> ListenArten(const std::function<bool(Darstellung)>& moeglich) {
  std::vector<Darstellung> arten;
  for (Darstellung d :
       {Darstellung::Zahl, Darstellung::Polynom, Darstellung::Vektor, Darstellung::Potenz, Darstellung::Hex})
    if (moeglich(d)) arten.push_back(d);
  return arten;
}

}  // namespace

std::vector<Exportinhalt> Teile(Exportinhalt was) {
  // Alles expands to both tables followed by the element list; any other value is drawn alone.
  if (was == Exportinhalt::Alles)
    return {Exportinhalt::Addition, Exportinhalt::Multiplikation, Exportinhalt::Elementliste};
  return {was};
}

std::int32_t TabellenSeitenZeichnen(QPagedPaintDevice& geraet, const C_Feldwissen& wissen,
                                    const std::vector<Exportinhalt>& teile, Darstellung d, Reihenfolge r,
                                    const Fortschritt& fortschritt) {
  const C_Galois& feld = wissen.Feld();
  OrdnungPruefen(feld, teile);
  const Beschriftung b = Beschriften(wissen, d, r);
  Liste liste;
  if (Mit(teile, Exportinhalt::Elementliste)) {
    const auto arten = ListenArten([&](Darstellung x) { return DarstellungMoeglich(x, wissen); });
    liste = Auflisten(feld.n(), arten, [&](std::int32_t k, Darstellung x) {
      return QString::fromStdString(ElementText(wissen, k, x));
    });
  }
  return Zeichnen(geraet, feld, teile, b, liste, fortschritt);
}

// A field with multiplication gets a C_Feldwissen and takes the full path. Without multiplication,
// the labels are plain numbers and the list leaves out the Potenz column.
std::int32_t TabellenSeitenZeichnen(QPagedPaintDevice& geraet, const C_Galois& feld,
                                    const std::vector<Exportinhalt>& teile, Darstellung d, Reihenfolge r,
                                    const Fortschritt& fortschritt) {
  OrdnungPruefen(feld, teile);
  if (feld.HatMultiplikation()) {
    const C_Feldwissen wissen(feld);
    return TabellenSeitenZeichnen(geraet, wissen, teile, d, r, fortschritt);
  }
  Liste liste;
  if (Mit(teile, Exportinhalt::Elementliste)) {
    const auto arten =
        ListenArten([&](Darstellung x) { return x != Darstellung::Potenz && DarstellungMoeglich(x, feld); });
    liste = Auflisten(feld.n(), arten, [&](std::int32_t k, Darstellung x) {
      return QString::fromStdString(ElementText(feld, k, x));
    });
  }
  return Zeichnen(geraet, feld, teile, Zahlen(feld.n()), liste, fortschritt);
}

namespace {

// Qt stamps the current time into the document information; the same pages
// must give the same bytes, so the entry is blanked with spaces of the same
// length (every offset in the cross-reference table stays right).
void ZeitstempelLeeren(QByteArray& pdf) {
  // The search for CreationDate starts at /Producer, and its closing parenthesis must lie within
  // 200 bytes of it. The bytes from /CreationDate through the parenthesis become spaces, so the
  // length never changes; if anything is not found, the data stays as it is.
  const qsizetype hersteller = pdf.indexOf("/Producer ");
  if (hersteller < 0) return;
  const qsizetype a = pdf.indexOf("/CreationDate (D:", hersteller);
  const qsizetype e = a < 0 ? -1 : pdf.indexOf(')', a);
  if (e < 0 || e - hersteller > 200) return;
  for (qsizetype i = a; i <= e; ++i) pdf[i] = ' ';
}

}  // namespace

std::string PdfErzeugen(const QString& titel, const std::function<void(QPagedPaintDevice&)>& zeichnen) {
  QByteArray daten;
  {
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Matches the painter scaling of Seitenmaler: 1200 device pixels per inch, 72 points per inch.
    pdf.setResolution(1200);
    pdf.setTitle(titel);
    pdf.setCreator(QStringLiteral("Zerlavik"));
    zeichnen(pdf);
  }
  ZeitstempelLeeren(daten);
  return std::string(daten.constData(), static_cast<std::size_t>(daten.size()));
}

std::string TabellenPdf(const C_Feldwissen& wissen, Exportinhalt was, Darstellung d, Reihenfolge r,
                        const Fortschritt& fortschritt) {
  // Checked before PdfErzeugen, so a table that is too large or missing throws before a writer is
  // set up.
  OrdnungPruefen(wissen.Feld(), Teile(was));
  return PdfErzeugen(QString::fromStdString(Exporttitel(wissen.Feld(), was)), [&](QPagedPaintDevice& g) {
    TabellenSeitenZeichnen(g, wissen, Teile(was), d, r, fortschritt);
  });
}

void TabellenPdfSchreiben(const std::string& dateiname, const C_Feldwissen& wissen, Exportinhalt was,
                          Darstellung d, Reihenfolge r, const Fortschritt& fortschritt) {
  const std::string pdf = TabellenPdf(wissen, was, d, r, fortschritt);
  // The whole PDF exists in memory before SicherSchreiben writes it to the file.
  SicherSchreiben(dateiname, [&](const Schreibziel& ziel) { ziel(pdf); });
}

std::string PdfVorschlag(std::int32_t n, Exportinhalt was) {
  std::string name = Dateivorschlag(n, was, Exportformat::Latex);
  // Replaces the last three characters of the LaTeX suggestion with "pdf", so a name ending in
  // "tex" becomes one ending in "pdf".
  return name.substr(0, name.size() - 3) + "pdf";
}
