/*
 * Draws the addition or multiplication table of a field as an RGB32 picture or as tab-separated
 * text, and writes pictures as PNG. The public entry points first build a Beschriftung: the
 * display order and texts from C_Feldwissen, or plain numbers for a field without multiplication.
 * Zeichnen and Tsv then check the table kind and read each cell through Tabellenwert. Zeichnen
 * gets its layout from Planen and BildPlanen, fills the coloured squares directly into the scan
 * lines, and then paints the title, headers, cell texts and legend with a QPainter.
 */
#include "export/u_ExportBild.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {

// The size is set in pixels, so the text size follows the picture and not the screen resolution;
// the family list is tried in order.
QFont BildSchrift(int pixel, bool fett = false) {
  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixel);
  f.setBold(fett);
  return f;
}

QColor QFarbe(Farbe f) { return QColor(f.r, f.g, f.b); }

// Every content other than Addition gets the multiplication dot; callers reach this only after
// TabellePruefen has allowed just the two tables.
const char* Operator(Exportinhalt t) { return t == Exportinhalt::Addition ? "+" : "·"; }

// What a picture or TSV text needs of the field: display order and texts.
struct Beschriftung {
  std::vector<std::int32_t> folge;
  std::vector<QString> texte;
  bool ring = false;  // a reducible modulus: zero divisors get their own colour
};

// texte is indexed by element value and folge gives the display order, so the text of the element
// in display position i is texte[folge[i]].
Beschriftung Beschriften(const C_Feldwissen& w, Darstellung d, Reihenfolge r) {
  Beschriftung b;
  b.folge = ElementReihenfolge(w, r);
  for (const std::string& s : ElementTexte(w, d)) b.texte.push_back(QString::fromStdString(s));
  b.ring = !w.IstKoerper();
  return b;
}

// Identity order with decimal texts, used when the field has no multiplication; ring stays false.
Beschriftung Zahlen(std::int32_t n) {
  Beschriftung b;
  for (std::int32_t k = 0; k < n; ++k) {
    b.folge.push_back(k);
    b.texte.push_back(QString::number(k));
  }
  return b;
}

// Shared by both outputs, so a request for any content other than the two tables, or for a
// multiplication the field cannot compute, fails before any memory is spent.
void TabellePruefen(const C_Galois& feld, Exportinhalt tabelle) {
  if (tabelle != Exportinhalt::Addition && tabelle != Exportinhalt::Multiplikation)
    throw Fehler("Ein Bild zeigt eine Tabelle: wählen Sie Addition oder Multiplikation.");
  if (tabelle == Exportinhalt::Multiplikation && !feld.HatMultiplikation())
    throw Fehler("GF(" + IntToStr(feld.n()) +
                 ") hat noch kein Polynom und damit keine Multiplikationstabelle.");
}

// Real font metrics at 100 px, scaled to 1 px.
Bildplan Planen(const Beschriftung& b) {
  // Dividing by 100 gives the text width per pixel of font size; for example, an advance of 250 px
  // at 100 px passes 2.5 to BildPlanen.
  qreal breitester = 0;
  const QFontMetricsF m(BildSchrift(100));
  for (const QString& s : b.texte) breitester = std::max(breitester, m.horizontalAdvance(s));
  return BildPlanen(static_cast<std::int32_t>(b.texte.size()), breitester / 100.0);
}

QImage Zeichnen(const C_Galois& feld, Exportinhalt t, const Beschriftung& b, const Fortschritt& fortschritt) {
  TabellePruefen(feld, t);
  const std::int32_t n = feld.n();
  const Bildplan p = Planen(b);
  QImage bild(p.breite, p.hoehe, QImage::Format_RGB32);
  // QImage yields a null image when it cannot allocate the pixels; this turns that into the usual
  // allocation failure.
  if (bild.isNull()) throw std::bad_alloc();
  bild.fill(Qt::white);

  // Squares straight into the scan lines: millions of them for the largest fields.
  std::vector<QRgb> farben(static_cast<std::size_t>(n));
  // The palette is computed once per value, so the per-cell loop only indexes into it.
  for (std::int32_t v = 0; v < n; ++v) {
    const Farbe f = WertFarbe(v, n);
    farben[static_cast<std::size_t>(v)] = qRgb(f.r, f.g, f.b);
  }
  const Farbe nt = NullteilerFarbe();
  const QRgb nullteiler = qRgb(nt.r, nt.g, nt.b);
  const bool mult = t == Exportinhalt::Multiplikation;
  const std::int32_t x0 = p.TabelleX(), y0 = p.TabelleY();
  // One pixel row across the whole table, p.felder cells of p.zelle pixels each, built once per
  // table row and copied into every scan line of that row.
  std::vector<QRgb> zeile(static_cast<std::size_t>(p.felder) * static_cast<std::size_t>(p.zelle));
  for (std::int32_t r = 0; r < p.felder; ++r) {
    // Square row r shows the element at folge[r * p.gruppe]; with p.gruppe 4, row 2 shows
    // folge[8].
    const std::int32_t a = b.folge[static_cast<std::size_t>(r) * static_cast<std::size_t>(p.gruppe)];
    for (std::int32_t c = 0; c < p.felder; ++c) {
      const std::int32_t bb = b.folge[static_cast<std::size_t>(c) * static_cast<std::size_t>(p.gruppe)];
      const std::int32_t v = Tabellenwert(feld, t, a, bb);
      // A product of two nonzero factors that is 0 marks a zero divisor and gets the grey instead
      // of the colour of 0.
      const QRgb farbe =
          mult && v == 0 && a != 0 && bb != 0 ? nullteiler : farben[static_cast<std::size_t>(v)];
      std::fill_n(zeile.begin() + static_cast<std::ptrdiff_t>(c) * p.zelle, p.zelle, farbe);
    }
    for (std::int32_t y = 0; y < p.zelle; ++y) {
      // The row buffer starts at column x0 of scan line y0 + r * p.zelle + y.
      auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y0 + r * p.zelle + y)) + x0;
      std::copy(zeile.begin(), zeile.end(), ziel);
    }
    // Progress is reported after each completed square row, as r + 1 of p.felder.
    FortschrittMelden(fortschritt, r + 1, p.felder);
  }

  QPainter maler(&bild);
  maler.setRenderHint(QPainter::TextAntialiasing);
  // Title, shrunk until it fits the width.
  const QString titel = QString::fromStdString(Exporttitel(feld, t));
  const std::int32_t m = p.massstab;
  QFont titelschrift = BildSchrift(20 * m, true);
  // Starting at 20 * m px, the title shrinks one pixel at a time while it is wider than the
  // picture minus both margins; it never goes below 8 px.
  for (int px = 20 * m;
       px > 8 && QFontMetricsF(titelschrift).horizontalAdvance(titel) > p.breite - 2 * p.rand; --px)
    titelschrift.setPixelSize(px - 1);
  maler.setFont(titelschrift);
  maler.setPen(Qt::black);
  maler.drawText(QRect(p.rand, p.rand, p.breite - 2 * p.rand, p.titelhoehe), Qt::AlignLeft | Qt::AlignVCenter,
                 titel);

  if (p.beschriftet) {
    maler.setFont(BildSchrift(p.schrift));
    const QColor kopfgrund(0xee, 0xee, 0xee);
    // The top header band includes the corner cell of width p.kopf, where the operator sign goes.
    maler.fillRect(QRect(p.rand, y0 - p.kopf, p.kopf + p.felder * p.zelle, p.kopf), kopfgrund);
    maler.fillRect(QRect(p.rand, y0, p.kopf, p.felder * p.zelle), kopfgrund);
    maler.drawText(QRect(p.rand, y0 - p.kopf, p.kopf, p.kopf), Qt::AlignCenter,
                   QString::fromUtf8(Operator(t)));
    for (std::int32_t i = 0; i < p.felder; ++i) {
      const QString& s = b.texte[static_cast<std::size_t>(b.folge[static_cast<std::size_t>(i)])];
      maler.drawText(QRect(x0 + i * p.zelle, y0 - p.kopf, p.zelle, p.kopf), Qt::AlignCenter, s);
      maler.drawText(QRect(p.rand, y0 + i * p.zelle, p.kopf, p.zelle), Qt::AlignCenter, s);
    }
    for (std::int32_t r = 0; r < p.felder; ++r) {
      const std::int32_t a = b.folge[static_cast<std::size_t>(r)];
      for (std::int32_t c = 0; c < p.felder; ++c) {
        const std::int32_t bb = b.folge[static_cast<std::size_t>(c)];
        // The text colour is chosen by TextFarbe from the colour of this cell, so the text stays
        // readable on both light and dark squares.
        maler.setPen(QFarbe(TextFarbe(Zellfarbe(feld, t, a, bb))));
        maler.drawText(QRect(x0 + c * p.zelle, y0 + r * p.zelle, p.zelle, p.zelle), Qt::AlignCenter,
                       b.texte[static_cast<std::size_t>(Tabellenwert(feld, t, a, bb))]);
      }
    }
  }

  // Colour legend: the palette from 0 to n-1, the zero-divisor grey in a ring.
  const std::int32_t ly = p.LegendeY();
  // The legend is 320 * m px wide, or narrower if the picture leaves less room between the
  // margins.
  const std::int32_t lb = std::min(320 * m, p.breite - 2 * p.rand);
  QLinearGradient verlauf(p.rand, 0, p.rand + lb, 0);
  // Seventeen evenly spaced samples of the palette, independent of n, so the bar looks the same
  // for every field size.
  for (int i = 0; i <= 16; ++i) verlauf.setColorAt(i / 16.0, QFarbe(WertFarbe(i, 17)));
  maler.fillRect(QRect(p.rand, ly, lb, 14 * m), verlauf);
  maler.setFont(BildSchrift(12 * m));
  maler.setPen(Qt::black);
  const QRect zahlen(p.rand, ly + 16 * m, lb, 18 * m);
  maler.drawText(zahlen, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
  maler.drawText(zahlen, Qt::AlignRight | Qt::AlignVCenter, QString::number(n - 1));
  // The grey swatch sits to the right of the bar and is shown only for multiplication in a ring,
  // the only case in which grey squares are drawn.
  if (mult && b.ring) {
    const std::int32_t hx = p.rand + lb + 12 * m;
    maler.fillRect(QRect(hx, ly, 14 * m, 14 * m), QFarbe(nt));
    maler.drawText(QRect(hx + 20 * m, ly, 300 * m, 14 * m), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Nullteiler-Produkt 0"));
  }
  const std::string hinweis = BildHinweis(p);
  if (!hinweis.empty())
    maler.drawText(QRect(p.rand, ly + 34 * m, p.breite - 2 * p.rand, 18 * m),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(hinweis));
  maler.end();
  return bild;
}

// Output has n + 1 lines of n + 1 tab-separated fields: the operator sign and the column texts,
// then each row text followed by its values. For n = 2, that gives 3 lines of 3 fields.
QString Tsv(const C_Galois& feld, Exportinhalt t, const Beschriftung& b) {
  TabellePruefen(feld, t);
  if (feld.n() > MaxTsvOrdnung)
    throw Fehler("Die Tabelle von GF(" + IntToStr(feld.n()) +
                 ") ist für die Zwischenablage zu groß (höchstens " + IntToStr(MaxTsvOrdnung) +
                 " Elemente); exportieren Sie sie als Datei.");
  QString text;
  text += QString::fromUtf8(Operator(t));
  for (std::int32_t k : b.folge) text += QLatin1Char('\t') + b.texte[static_cast<std::size_t>(k)];
  text += QLatin1Char('\n');
  for (std::int32_t a : b.folge) {
    text += b.texte[static_cast<std::size_t>(a)];
    for (std::int32_t k : b.folge)
      text += QLatin1Char('\t') + b.texte[static_cast<std::size_t>(Tabellenwert(feld, t, a, k))];
    text += QLatin1Char('\n');
  }
  return text;
}

}  // namespace

QImage TabellenBild(const C_Feldwissen& wissen, Exportinhalt tabelle, Darstellung d, Reihenfolge r,
                    const Fortschritt& fortschritt) {
  return Zeichnen(wissen.Feld(), tabelle, Beschriften(wissen, d, r), fortschritt);
}

// The check comes first, so a multiplication request for a field without a polynomial throws
// before anything else is built; otherwise a C_Feldwissen is built just for this call.
QImage TabellenBild(const C_Galois& feld, Exportinhalt tabelle, Darstellung d, Reihenfolge r) {
  TabellePruefen(feld, tabelle);
  if (!feld.HatMultiplikation()) return Zeichnen(feld, tabelle, Zahlen(feld.n()), {});
  const C_Feldwissen wissen(feld);
  return TabellenBild(wissen, tabelle, d, r);
}

Bildplan TabellenBildPlan(const C_Feldwissen& wissen, Darstellung d) {
  // Planen depends only on the texts and their count, so the number order gives the same layout as
  // any other order.
  return Planen(Beschriften(wissen, d, Reihenfolge::Zahlen));
}

QString TabelleAlsTsv(const C_Feldwissen& wissen, Exportinhalt tabelle, Darstellung d, Reihenfolge r) {
  return Tsv(wissen.Feld(), tabelle, Beschriften(wissen, d, r));
}

QString TabelleAlsTsv(const C_Galois& feld, Exportinhalt tabelle, Darstellung d, Reihenfolge r) {
  TabellePruefen(feld, tabelle);
  if (!feld.HatMultiplikation()) return Tsv(feld, tabelle, Zahlen(feld.n()));
  const C_Feldwissen wissen(feld);
  return TabelleAlsTsv(wissen, tabelle, d, r);
}

// The PNG is encoded completely in memory first, so an encoding error throws before
// SicherSchreiben touches the file.
void PngSchreiben(const std::string& dateiname, const QImage& bild) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  QImageWriter schreiber(&puffer, "png");
  if (!schreiber.write(bild))
    throw Fehler("Das Bild konnte nicht als PNG kodiert werden: " + schreiber.errorString().toStdString());
  SicherSchreiben(dateiname, [&](const Schreibziel& ziel) {
    ziel(std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
  });
}
