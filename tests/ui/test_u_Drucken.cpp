// PDF of the tables and "Drucken…": the pages are read back with pdftotext
// and every cell is compared with plain integer arithmetic done here.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <vector>

#include "export/u_ExportPdf.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/SkriptDialoge.h"
#include "tests/ui/Testfelder.h"
#include "ui/u_Drucken.h"
#include "ui/u_Exportdialog.h"
#include "ui/u_Koerperinfo.h"

namespace {

// GF(p^q) by base-p digits, the modulus monic with coefficients lowest first.
struct Rechnung {
  int p, q;
  // Needs q+1 entries with modul[q] == 1, because Produkt reads indices 0..q and relies on that
  // leading 1 to cancel the top coefficient.
  std::vector<int> modul;

  // Splits a into q base-p digits, lowest first: p = 3, q = 2, a = 7 gives {1, 2}. Digits above
  // position q are dropped, so a must be below p^q.
  std::vector<int> Ziffern(int a) const {
    std::vector<int> z(static_cast<std::size_t>(q));
    for (int i = 0; i < q; ++i, a /= p) z[static_cast<std::size_t>(i)] = a % p;
    return z;
  }
  // Inverse of Ziffern by Horner's scheme from the highest digit: {1, 2} with p = 3 gives 2·3+1 =
  // 7.
  int Zahl(const std::vector<int>& z) const {
    int a = 0;
    for (int i = q - 1; i >= 0; --i) a = a * p + z[static_cast<std::size_t>(i)];
    return a;
  }
  // Adds coefficient by coefficient mod p with no carry between digits. In GF(9), 7 + 5 is
  // {1,2}+{2,1} = {0,0} = 0, and for p = 2 the result equals a XOR b.
  int Summe(int a, int b) const {
    auto x = Ziffern(a), y = Ziffern(b);
    for (int i = 0; i < q; ++i) x[static_cast<std::size_t>(i)] = (x[static_cast<std::size_t>(i)] + y[static_cast<std::size_t>(i)]) % p;
    return Zahl(x);
  }
  // Schoolbook product into 2q slots (the degree is at most 2q−2), then reduction from the highest
  // degree down.
  int Produkt(int a, int b) const {
    const auto x = Ziffern(a), y = Ziffern(b);
    std::vector<int> r(static_cast<std::size_t>(2 * q), 0);
    for (int i = 0; i < q; ++i)
      for (int j = 0; j < q; ++j) r[static_cast<std::size_t>(i + j)] += x[static_cast<std::size_t>(i)] * y[static_cast<std::size_t>(j)];
    // Each pass subtracts c·x^(g−q)·modul, which clears the x^g term mod p because modul[q] is 1.
    // Going downwards lets lower slots take these subtractions before they are reduced themselves.
    // In GF(8), 2·6 gives r = {0,0,1,1,0,0}; only g = 3 has c = 1, which leaves r = {−1,−1,1,0},
    // normalised below to {1,1,1} = 7.
    for (int g = 2 * q - 1; g >= q; --g) {
      // c can be negative once earlier passes have subtracted from this slot; subtracting a
      // negative multiple is still correct mod p.
      const int c = r[static_cast<std::size_t>(g)] % p;
      for (int i = 0; i <= q; ++i) r[static_cast<std::size_t>(g - q + i)] -= c * modul[static_cast<std::size_t>(i)];
    }
    r.resize(static_cast<std::size_t>(q));
    // Moves the possibly negative remainders into 0..p−1 before the number is rebuilt.
    for (int& c : r) c = ((c % p) + p) % p;
    return Zahl(r);
  }
};

// p = 2: "x^2+x+1", "x", "1", "0", written here from the bits.
QString Polynomtext(int a) {
  if (a == 0) return QStringLiteral("0");
  QStringList terme;
  // Scans bits 15 down to 0, so terms come highest degree first (6 gives "x^2+x") and bits from 16
  // upwards are not written.
  for (int i = 15; i >= 0; --i) {
    if (!(a >> i & 1)) continue;
    terme << (i == 0 ? QStringLiteral("1") : i == 1 ? QStringLiteral("x") : QStringLiteral("x^%1").arg(i));
  }
  return terme.join(QLatin1Char('+'));
}

// Returns the written path, or an empty string when the file cannot be opened, in which case the
// later text extraction has nothing to read.
QString Schreiben(const QTemporaryDir& ordner, const QString& name, const std::string& pdf) {
  const QString pfad = ordner.filePath(name);
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(pdf.data(), static_cast<qint64>(pdf.size()));
  return pfad;
}

// Every cell of the n x n table read back once and equal to the value.
template <class Wert>
void TabellePruefen(const GeleseneTabelle& t, int n, Wert wert, const std::function<QString(int)>& text) {
  // The reader's counts of cells seen twice and of rows it could not parse must both be zero
  // before the cell values mean anything.
  QCOMPARE(t.doppelt, 0);
  QCOMPARE(t.kaputteZeilen, 0);
  QCOMPARE(t.zellen.size(), n * n);
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      // Cells are keyed by the pair of header texts, so the same text function serves for headers
      // and values: with Polynomtext, a = 2 and b = 3 is looked up as ("x", "x+1").
      const auto ort = qMakePair(text(a), text(b));
      QVERIFY2(t.zellen.contains(ort), qPrintable(ort.first + QStringLiteral(" / ") + ort.second));
      QCOMPARE(t.zellen.value(ort), text(wert(a, b)));
    }
}

QString Zahltext(int a) { return QString::number(a); }

}  // namespace

class TestDrucken : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Every PDF check runs pdftotext at the path fixed at build time; if this check fails, QtTest
    // runs none of the other tests.
    QVERIFY2(QFile::exists(QStringLiteral(ZERLAVIK_PDFTOTEXT)), "pdftotext (poppler-utils) fehlt");
  }

  // Tables of one page and of many (GF(128): column and row blocks, the
  // headers repeated on each page).
  void TabellenAlsPdf_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("polynom");
    QTest::addColumn<QList<int>>("modul");
    QTest::addColumn<bool>("mult");
    QTest::addColumn<bool>("mehrereSeiten");
    // modul gives the same polynomial's coefficients lowest first, e.g. x^2+2 as {2, 0, 1}, so
    // Rechnung recomputes independently what the program derives from the polynomial text.
    QTest::newRow("GF(8) ·") << 2 << 3 << "x^3+x+1" << QList<int>{1, 1, 0, 1} << true << false;
    QTest::newRow("GF(8) +") << 2 << 3 << "x^3+x+1" << QList<int>{1, 1, 0, 1} << false << false;
    QTest::newRow("GF(9) ·") << 3 << 2 << "x^2+1" << QList<int>{1, 0, 1} << true << false;
    QTest::newRow("GF(25) ·") << 5 << 2 << "x^2+2" << QList<int>{2, 0, 1} << true << false;
    QTest::newRow("GF(128) ·") << 2 << 7 << "x^7+x+1" << QList<int>{1, 1, 0, 0, 0, 0, 0, 1} << true << true;
  }
  void TabellenAlsPdf() {
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(QString, polynom);
    QFETCH(QList<int>, modul);
    QFETCH(bool, mult);
    QFETCH(bool, mehrereSeiten);
    int n = 1;
    // n = p^q by repeated multiplication, e.g. 2^7 = 128.
    for (int i = 0; i < q; ++i) n *= p;
    const auto feld = Feld(n, p, q, polynom);
    const C_Feldwissen w(*feld);
    const Exportinhalt t = mult ? Exportinhalt::Multiplikation : Exportinhalt::Addition;
    QTemporaryDir ordner;
    // Cells and headers show element numbers in numeric order, so Zahltext produces the expected
    // texts.
    const QString pfad = Schreiben(ordner, QStringLiteral("t.pdf"), TabellenPdf(w, t, Darstellung::Zahl, Reihenfolge::Zahlen));
    const QString text = PdfText(pfad);
    QVERIFY(!text.isEmpty());
    const Rechnung r{p, q, std::vector<int>(modul.begin(), modul.end())};
    // The operator symbol and the title pick out which table in the extracted text is read.
    const GeleseneTabelle g = TabelleLesen(text, mult ? QStringLiteral("·") : QStringLiteral("+"),
                                           mult ? QStringLiteral("Multiplikation") : QStringLiteral("Addition"));
    if (mult)
      TabellePruefen(g, n, [&](int a, int b) { return r.Produkt(a, b); }, Zahltext);
    else
      TabellePruefen(g, n, [&](int a, int b) { return r.Summe(a, b); }, Zahltext);
    // pdftotext ends each page with a form feed, so counting them gives the page count. The
    // reader's own count must match, and only GF(128) may spill over one page.
    const int seiten = static_cast<int>(text.count(QLatin1Char('\f')));
    QCOMPARE(g.seiten, seiten);
    QCOMPARE(seiten > 1, mehrereSeiten);
    // The last page's footer names itself as page N of N, N being the counted pages.
    QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(seiten)));
  }

  // Texts of the representation in cells and headers; the list of elements.
  void PolynomeUndListe() {
    const auto feld = Feld(8, 2, 3, QStringLiteral("x^3+x+1"));
    const C_Feldwissen w(*feld);
    const Rechnung r{2, 3, {1, 1, 0, 1}};
    QTemporaryDir ordner;
    const QString text = PdfText(Schreiben(ordner, QStringLiteral("a.pdf"),
                                           TabellenPdf(w, Exportinhalt::Alles, Darstellung::Polynom, Reihenfolge::Zahlen)));
    TabellePruefen(TabelleLesen(text, QStringLiteral("·"), QStringLiteral("Multiplikation")), 8,
                   [&](int a, int b) { return r.Produkt(a, b); }, Polynomtext);
    // In characteristic 2 addition is XOR of the bit patterns, so no Rechnung is needed for the
    // sum table.
    TabellePruefen(TabelleLesen(text, QStringLiteral("+"), QStringLiteral("Addition")), 8,
                   [](int a, int b) { return a ^ b; }, Polynomtext);
    // x^3 = x+1, so 3 = x+1 = α^3 (x is primitive); vectors lowest coefficient first.
    QVERIFY(text.contains(QStringLiteral("Elementliste")));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    // Returns the first line whose whitespace-collapsed form starts with the prefix, so the column
    // spacing of pdftotext's layout does not matter; with no match it returns an empty string,
    // which then fails the comparison.
    auto zeile = [&](const QString& anfang) {
      for (const QString& z : zeilen)
        if (z.simplified().startsWith(anfang)) return z.simplified();
      return QString();
    };
    QCOMPARE(zeile(QStringLiteral("Zahl ")), QStringLiteral("Zahl Polynom Vektor Potenz Hex"));
    QCOMPARE(zeile(QStringLiteral("3 ")), QStringLiteral("3 x+1 (1,1,0) α^3 0x3"));
    // α^6 = (α^3)^2 = (x+1)^2 = x^2+1 = 5 in characteristic 2.
    QCOMPARE(zeile(QStringLiteral("5 ")), QStringLiteral("5 x^2+1 (1,0,1) α^6 0x5"));
    // Alles for GF(8) must come to exactly three pages.
    QCOMPARE(text.count(QLatin1Char('\f')), 3);
  }

  void ZuGrossUndAbbruch() {
    // A prime field with 1031 elements lies above the 1024-element limit named in the message, so
    // TabellenPdf must throw Fehler instead of returning a PDF.
    const auto gross = Feld(1031, 1031, 1);
    const C_Feldwissen w(*gross);
    try {
      TabellenPdf(w, Exportinhalt::Addition, Darstellung::Zahl, Reihenfolge::Zahlen);
      QFAIL("1031 Elemente angenommen");
    } catch (const Fehler& e) {
      QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("höchstens 1024")));
    }
    // The list alone fits any field.
    QVERIFY(!TabellenPdf(w, Exportinhalt::Elementliste, Darstellung::Zahl, Reihenfolge::Zahlen).empty());
    const auto gf128 = Feld(128, 2, 7, QStringLiteral("x^7+x+1"));
    const C_Feldwissen w128(*gf128);
    int gefragt = 0;
    // The progress callback answers true on its first call (1 < 2) and false on its second (2 <
    // 2). TabellenPdf must then throw Abbruch, and gefragt == 2 shows it asked nothing further
    // after the refusal.
    QVERIFY_THROWS_EXCEPTION(Abbruch, TabellenPdf(w128, Exportinhalt::Multiplikation, Darstellung::Zahl,
                                                  Reihenfolge::Zahlen, [&](std::int64_t, std::int64_t) { return ++gefragt < 2; }));
    QCOMPARE(gefragt, 2);
  }

  // "PDF" in the export dialog: proposal, file through the file dialog.
  void Exportdialog() {
    SkriptDialoge d;
    const auto feld = Feld(8, 2, 3, QStringLiteral("x^3+x+1"));
    Tfrm_Export dialog(d, *feld, Darstellung::Zahl, Reihenfolge::Zahlen);
    // setCurrentIndex emits the combo's change signal as a user's choice would, so the hint and
    // button state checked below belong to the PDF format.
    dialog.cb_Format->setCurrentIndex(dialog.cb_Format->findText(QStringLiteral("PDF")));
    QVERIFY(dialog.IstPdf());
    QCOMPARE(dialog.lb_Hinweis->text(), QStringLiteral("Vorschlag: GF_8_mult.pdf"));
    QVERIFY(dialog.bt_Exportieren->isEnabled());
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("mult.pdf"));
    // The queued path is the answer the scripted file dialog gives to the next save request.
    d.dateien << pfad;
    QVERIFY(dialog.Exportieren());
    // The recorded save dialog received the PDF filter and the proposed name as its lines.
    QCOMPARE(d.Nur(QStringLiteral("Speichern")).first().zeilen,
             (QStringList{QStringLiteral("PDF (*.pdf)"), QStringLiteral("GF_8_mult.pdf")}));
    QVERIFY(d.Nur(QStringLiteral("Fehler")).isEmpty());
    const Rechnung r{2, 3, {1, 1, 0, 1}};
    TabellePruefen(TabelleLesen(PdfText(pfad), QStringLiteral("·"), QStringLiteral("Multiplikation")), 8,
                   [&](int a, int b) { return r.Produkt(a, b); }, Zahltext);

    // 2048 elements exceed the 1024 table limit, so with PDF chosen the export stays disabled
    // until only the element list is selected.
    const auto gross = Feld(2048, 2, 11, QStringLiteral("x^11+x^2+1"));
    Tfrm_Export grossdialog(d, *gross, Darstellung::Zahl, Reihenfolge::Zahlen);
    grossdialog.cb_Format->setCurrentIndex(grossdialog.cb_Format->findText(QStringLiteral("PDF")));
    QVERIFY(!grossdialog.bt_Exportieren->isEnabled());
    QVERIFY(grossdialog.lb_Hinweis->text().contains(QStringLiteral("höchstens 1024")));
    grossdialog.cb_Was->setCurrentIndex(grossdialog.cb_Was->findText(QStringLiteral("Elementliste")));
    QVERIFY(grossdialog.bt_Exportieren->isEnabled());
  }

  // Developer path: with ZERLAVIK_BILDER set to a folder, writes table PDFs
  // there to look at (pdftoppm -png).
  void Bilder() {
    const QString ordner = qEnvironmentVariable("ZERLAVIK_BILDER");
    // Without the variable the test is skipped, so normal runs write nothing outside temporary
    // folders.
    if (ordner.isEmpty()) QSKIP("ZERLAVIK_BILDER nicht gesetzt");
    const auto gf128 = Feld(128, 2, 7, QStringLiteral("x^7+x+1"));
    const C_Feldwissen w128(*gf128);
    const auto gf16 = Feld(16, 2, 4, QStringLiteral("x^4+x+1"));
    const C_Feldwissen w16(*gf16);
    QTemporaryDir unbenutzt;
    QDir ziel(ordner);
    // One multi-page number table of GF(128) and one polynomial export of GF(16) in power order.
    for (const auto& [name, pdf] :
         {std::pair{QStringLiteral("gf128_mult.pdf"),
                    TabellenPdf(w128, Exportinhalt::Multiplikation, Darstellung::Zahl, Reihenfolge::Zahlen)},
          std::pair{QStringLiteral("gf16_alles_polynom.pdf"),
                    TabellenPdf(w16, Exportinhalt::Alles, Darstellung::Polynom, Reihenfolge::Potenzen)}}) {
      QFile f(ziel.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(pdf.data(), static_cast<qint64>(pdf.size()));
    }
  }

  // Ctrl+P in the main window prints both tables as shown; a cancelled
  // print dialog prints nothing; with the Körperinfo active it prints that.
  // Titles become file names the print dialog can propose: no ":", "/",
  // "…", control characters or spaces.
  void Dateiname_data() {
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("name");
    // The colon with its following space becomes a single "_", while "^", "+" and parentheses
    // stay.
    QTest::newRow("Arbeitsblatt") << QStringLiteral("Arbeitsblatt: Rechnen in GF(16) mit x^4+x+1")
                                  << QStringLiteral("Arbeitsblatt_Rechnen_in_GF(16)_mit_x^4+x+1");
    // The ellipsis of a shortened title becomes "_".
    QTest::newRow("gekürzt") << QStringLiteral("Arbeitsblatt: Rechnen in GF(578960446…)")
                             << QStringLiteral("Arbeitsblatt_Rechnen_in_GF(578960446_)");
    // Runs of characters not allowed in file names collapse into one "_" and a trailing one is
    // dropped.
    QTest::newRow("Pfad und Steuerzeichen")
        << QStringLiteral("a/b\\c\t*?\"<>|d\x01") << QStringLiteral("a_b_c_d");
    QTest::newRow("Umlaute") << QStringLiteral("Übungsblatt Größe") << QStringLiteral("Übungsblatt_Größe");
    // When only separators remain, the fallback name Zerlavik is used.
    QTest::newRow("nichts übrig") << QStringLiteral(" : … ") << QStringLiteral("Zerlavik");
  }
  void Dateiname() {
    QFETCH(QString, titel);
    QFETCH(QString, name);
    QCOMPARE(DruckDateiname(titel), name);
  }

  void DruckenAusDemFenster() {
    SkriptDialoge d;
    Tfrm_GF f(d);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    FeldZeigen(f, Feld(8, 2, 3, QStringLiteral("x^3+x+1")));
    f.DarstellungWaehlen(Darstellung::Polynom);
    QCOMPARE(f.MenDrucken->text(), QStringLiteral("&Drucken…"));
    QCOMPARE(f.MenDrucken->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    f.MenDrucken->trigger();  // dialog cancelled
    // No print file was queued, so the single print dialog shown leads to no progress dialog.
    QCOMPARE(d.Nur(QStringLiteral("Drucken")).size(), 1);
    QVERIFY(d.Nur(QStringLiteral("Fortschritt")).isEmpty());

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("druck.pdf"));
    d.druckdateien << pfad;
    // A real key press checks that Ctrl+P reaches the action, not only trigger().
    QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(d.Nur(QStringLiteral("Drucken")).size(), 2);
    // The job's name is what the print dialog proposes as a PDF's file name.
    QCOMPARE(d.Nur(QStringLiteral("Drucken")).last().zeilen.first(), QStringLiteral("GF(8),_x^3+x+1"));
    QVERIFY(d.Nur(QStringLiteral("Fehler")).isEmpty());
    const QString text = PdfText(pfad);
    const Rechnung r{2, 3, {1, 1, 0, 1}};
    TabellePruefen(TabelleLesen(text, QStringLiteral("·"), QStringLiteral("Multiplikation")), 8,
                   [&](int a, int b) { return r.Produkt(a, b); }, Polynomtext);
    TabellePruefen(TabelleLesen(text, QStringLiteral("+"), QStringLiteral("Addition")), 8,
                   [](int a, int b) { return a ^ b; }, Polynomtext);
    // In Polynom display both GF(8) tables print on exactly two pages.
    QCOMPARE(text.count(QLatin1Char('\f')), 2);

    // A cancel while drawing shows no error.
    d.druckdateien << ordner.filePath(QStringLiteral("abbruch.pdf"));
    d.abbrechen << 1;
    f.MenDrucken->trigger();
    // The cancelled job must not be reported as an error.
    QVERIFY(d.Nur(QStringLiteral("Fehler")).isEmpty());

    f.MenKoerperinfo->trigger();
    Koerperinfo* info = f.KoerperinfoFenster();
    // Printing follows the active window; activation arrives through the event loop, so
    // QTRY_VERIFY waits for it.
    QApplication::setActiveWindow(info);
    QTRY_VERIFY(info->isActiveWindow());
    const QString infopfad = ordner.filePath(QStringLiteral("info.pdf"));
    d.druckdateien << infopfad;
    f.MenDrucken->trigger();
    QCOMPARE(d.Nur(QStringLiteral("Drucken")).last().zeilen.first(), QStringLiteral("Körperinfo"));
    // Whitespace is collapsed so the two-column layout reads as runs of "Name Wert".
    const QString infotext = PdfText(infopfad, false).simplified();
    // The window shows "Name: Wert" as a two-column table.
    for (const QString& zeile : info->Zeilen()) {
      const QString name = zeile.section(QStringLiteral(": "), 0, 0);
      // Lists separated by "; " stand one item a line.
      const QString wert = zeile.section(QStringLiteral(": "), 1).replace(QStringLiteral("; "), QStringLiteral(" ")).simplified();
      // Each window line must appear as its name, one space and its items.
      QVERIFY2(infotext.contains(name + QLatin1Char(' ') + wert), qPrintable(zeile + " | " + infotext));
    }
    // The modulus row appears under the name Modul.
    QVERIFY(infotext.contains(QStringLiteral("Modul x^3+x+1")));
  }
};

QTEST_MAIN(TestDrucken)
#include "test_u_Drucken.moc"
