/*
 * Tests the export dialog Tfrm_Export by driving it against the scripted SkriptDialoge, whose
 * queues dateien, jaNein and abbrechen are filled before an export and whose recorded calls are
 * read back through Nur. Each test builds a field with Feld and opens the dialog with a starting
 * representation and order. It then changes the combo boxes through Setzen and checks enabled
 * states, the hint label and Optionen(). Where a file is written, its bytes are compared with
 * Erwartet, which runs the core exporter on the same options, so the dialog must pass on exactly
 * what was chosen. Written files go to temporary folders.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "export/u_ExportBild.h"
#include "tests/ui/SkriptDialoge.h"
#include "tests/ui/Testfelder.h"
#include "ui/u_Exportdialog.h"

namespace {

// Item texts in display order, so a whole combo box can be compared with one list; an extra or
// missing entry fails the comparison.
QStringList Eintraege(const QComboBox* box) {
  QStringList l;
  for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
  return l;
}

// Selects by visible text. If the text is not offered, QVERIFY2 records the failure and returns
// from this helper, and the box keeps its old selection.
void Setzen(QComboBox* box, const QString& text) {
  const int i = box->findText(text);
  QVERIFY2(i >= 0, qPrintable(text));
  box->setCurrentIndex(i);
}

// An unopenable file yields an empty array, so a file that was never written compares unequal to
// any non-empty expected content.
QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Reference output: the core exporter's chunks appended into one string, for the same field and
// options the dialog reports.
std::string Erwartet(const C_Galois& feld, const Exportoptionen& o) {
  const C_Feldwissen w(feld);
  std::string text;
  Exportieren(w, o, [&](std::string_view s) { text.append(s); });
  return text;
}

}  // namespace

class TestExportdialog : public QObject {
  Q_OBJECT

 private slots:
  // Only what the field has is offered; the window's choices are preselected.
  void AuswahlNachFeld() {
    SkriptDialoge d;
    const auto gf9 = Feld(9, 3, 2, QStringLiteral("x^2+1"));
    // GF(9) from p = 3, q = 2 with x^2+1, started in powers, so the power representation and the
    // power order are offered and preselected.
    Tfrm_Export dialog(d, *gf9, Darstellung::Potenz, Reihenfolge::Potenzen);
    QCOMPARE(Eintraege(dialog.cb_Darstellung), QStringList({"Zahl", "Polynom", "Vektor", "Potenz"}));
    QCOMPARE(dialog.cb_Darstellung->currentText(), QStringLiteral("Potenz"));
    QCOMPARE(dialog.cb_Reihenfolge->count(), 2);
    QCOMPARE(dialog.Optionen().reihenfolge, Reihenfolge::Potenzen);
    QCOMPARE(dialog.cb_Was->currentText(), QStringLiteral("Multiplikation"));
    QCOMPARE(Eintraege(dialog.cb_Format), QStringList({"CSV", "LaTeX", "HTML", "SVG", "PNG", "C", "Python", "PDF"}));
    // The suggested name is built from order, content and format: GF(9), multiplication, CSV.
    QCOMPARE(dialog.lb_Hinweis->text(), QStringLiteral("Vorschlag: GF_9_mult.csv"));

    // Over GF(2), x^2+1 = (x+1)^2, so this is no field. Powers are dropped and Hex is offered, the
    // preselection falls back to Zahl, and the order box keeps a single entry.
    const auto ring = Feld(4, 2, 2, QStringLiteral("x^2+1"));
    Tfrm_Export ringdialog(d, *ring, Darstellung::Potenz, Reihenfolge::Potenzen);
    QCOMPARE(Eintraege(ringdialog.cb_Darstellung), QStringList({"Zahl", "Polynom", "Vektor", "Hex"}));
    QCOMPARE(ringdialog.cb_Darstellung->currentText(), QStringLiteral("Zahl"));
    QCOMPARE(ringdialog.cb_Reihenfolge->count(), 1);
    // Building either dialog showed no notice.
    QVERIFY(d.aufrufe.isEmpty());
  }

  void UnmoeglichesSperrtExportieren() {
    SkriptDialoge d;
    const auto gf9 = Feld(9, 3, 2, QStringLiteral("x^2+1"));
    Tfrm_Export dialog(d, *gf9, Darstellung::Zahl, Reihenfolge::Zahlen);
    // A CSV file holds one table, so "alles" with CSV disables the export button, and the hint
    // says why.
    Setzen(dialog.cb_Was, "alles");
    QVERIFY(!dialog.bt_Exportieren->isEnabled());
    QCOMPARE(
        dialog.lb_Hinweis->text(),
        QStringLiteral(
            "Eine CSV-Datei enthält eine Tabelle: wählen Sie Addition, Multiplikation oder Elementliste."));
    Setzen(dialog.cb_Format, "HTML");
    QVERIFY(dialog.bt_Exportieren->isEnabled());
    QVERIFY(dialog.ck_Farben->isEnabled());
    // With HTML, colours can be chosen, while the separator and longtable options are switched
    // off.
    QVERIFY(!dialog.cb_Trenner->isEnabled());
    QVERIFY(!dialog.ck_Longtable->isEnabled());
    QCOMPARE(dialog.lb_Hinweis->text(), QStringLiteral("Vorschlag: GF_9_alles.html"));
    Setzen(dialog.cb_Format, "C");
    Setzen(dialog.cb_Darstellung, "Polynom");
    // C with everything in polynomials is refused again, so the button follows each change of the
    // boxes.
    QVERIFY(!dialog.bt_Exportieren->isEnabled());
  }

  // "vollständiges Dokument" only for LaTeX; the file is the complete
  // document the core writes.
  void DokumentNurFuerLatex() {
    QTemporaryDir ordner;
    SkriptDialoge d;
    const auto gf9 = Feld(9, 3, 2, QStringLiteral("x^2+1"));
    Tfrm_Export dialog(d, *gf9, Darstellung::Zahl, Reihenfolge::Zahlen);
    QVERIFY(!dialog.ck_Dokument->isEnabled());
    Setzen(dialog.cb_Format, "LaTeX");
    QVERIFY(dialog.ck_Dokument->isEnabled());
    // The document option starts unchecked even for LaTeX.
    QVERIFY(!dialog.Optionen().dokument);
    dialog.ck_Dokument->setChecked(true);
    QVERIFY(dialog.Optionen().dokument);
    Setzen(dialog.cb_Format, "HTML");
    QVERIFY(!dialog.ck_Dokument->isEnabled());
    // Leaving LaTeX both disables the box and drops the option from Optionen().
    QVERIFY(!dialog.Optionen().dokument);
    Setzen(dialog.cb_Format, "LaTeX");
    const QString ziel = ordner.filePath("gf9.tex");
    d.dateien << ziel;
    // Exportieren takes the queued file name in place of the save dialog.
    QVERIFY(dialog.Exportieren());
    Exportoptionen o = dialog.Optionen();
    // Back in LaTeX, the earlier check returns, so the export writes the full document.
    QVERIFY(o.dokument);
    const QByteArray text = Inhalt(ziel);
    QCOMPARE(text, QByteArray::fromStdString(Erwartet(*gf9, o)));
    QVERIFY(text.contains("\\documentclass"));
    QVERIFY(text.endsWith("\\end{document}\n"));
  }

  // A large export names its expected size before anything is written and
  // asks once more; No writes nothing and opens no file dialog.
  void GroesseVorGrossemExport() {
    SkriptDialoge d;
    const auto gf4096 = Feld(4096, 2, 12, QStringLiteral("x^12+x^6+x^4+x+1"));
    Tfrm_Export dialog(d, *gf4096, Darstellung::Polynom, Reihenfolge::Zahlen);
    // GF(4096) in polynomials gives a table of 4096 × 4096 = 16777216 cells, so the hint names the
    // expected size in MB.
    QVERIFY2(dialog.lb_Hinweis->text().contains(QStringLiteral("Die Datei wird etwa ")),
             qPrintable(dialog.lb_Hinweis->text()));
    QVERIFY(dialog.lb_Hinweis->text().contains(QStringLiteral(" MB groß.")));
    // The accessible description repeats the hint, so a screen reader hears the size too.
    QCOMPARE(dialog.lb_Hinweis->accessibleDescription(), dialog.lb_Hinweis->text());
    // The export ends after the one yes/no question and before any save dialog.
    QVERIFY(!dialog.Exportieren());
    const auto fragen = d.Nur("JaNein");
    QCOMPARE(fragen.size(), 1);
    QVERIFY(fragen[0].zeilen[0].endsWith(QStringLiteral(" groß. Trotzdem exportieren?")));
    QVERIFY(d.Nur("Speichern").isEmpty());
    // Numbers make a file of a few MB: no word about the size.
    Setzen(dialog.cb_Darstellung, "Zahl");
    Setzen(dialog.cb_Was, "Elementliste");
    QVERIFY(!dialog.lb_Hinweis->text().contains(QStringLiteral("groß")));
  }

  void SchreibtDieGewaehlteDatei() {
    QTemporaryDir ordner;
    SkriptDialoge d;
    const auto gf9 = Feld(9, 3, 2, QStringLiteral("x^2+1"));
    Tfrm_Export dialog(d, *gf9, Darstellung::Polynom, Reihenfolge::Zahlen);
    // A comma replaces the default separator; the reference options below must match it.
    Setzen(dialog.cb_Trenner, "Komma ( , )");
    const QString ziel = ordner.filePath("tabelle.csv");
    d.dateien << ziel;
    QVERIFY(dialog.Exportieren());
    const auto speichern = d.Nur("Speichern");
    QCOMPARE(speichern.size(), 1);
    // The save dialog got the CSV filter and the suggested name.
    QCOMPARE(speichern[0].zeilen, QStringList({"CSV (*.csv)", "GF_9_mult.csv"}));
    QCOMPARE(d.Nur("Fortschritt").size(), 1);
    // At least nine progress updates arrived, and every progress display that was opened was
    // closed again.
    QVERIFY(d.meldungen >= 9);
    QCOMPARE(d.offeneAnzeigen, 0);
    QVERIFY(d.Nur("Fehler").isEmpty());
    Exportoptionen o;
    o.format = Exportformat::Csv;
    o.darstellung = Darstellung::Polynom;
    o.trenner = ',';
    // The reference also turns the BOM on, so the dialog's CSV default includes it.
    o.bom = true;
    QCOMPARE(Inhalt(ziel).toStdString(), Erwartet(*gf9, o));
    // UTF-8 byte order mark, then the header: the multiplication sign and the nine elements in
    // number order as polynomials over GF(3). For example, 3 = 1·3 + 0 is x and 7 = 2·3 + 1 is
    // 2x+1. The line ends in CR LF.
    QVERIFY(Inhalt(ziel).startsWith("\xEF\xBB\xBF·,0,1,2,x,x+1,x+2,2x,2x+1,2x+2\r\n"));
    QVERIFY(dialog.ck_Bom->isEnabled());
    Setzen(dialog.cb_Format, "HTML");
    // The BOM option applies to CSV only.
    QVERIFY(!dialog.ck_Bom->isEnabled());
  }

  // Cancelled file dialog, "Nein" to overwriting, cancelled progress: the
  // folder stays as it was.
  void AbbruchLaesstNichtsZurueck() {
    QTemporaryDir ordner;
    SkriptDialoge d;
    const auto gf = Feld(256, 2, 8, QStringLiteral("x^8+x^4+x^3+x+1"));
    Tfrm_Export dialog(d, *gf, Darstellung::Zahl, Reihenfolge::Zahlen);
    Setzen(dialog.cb_Format, "HTML");
    Setzen(dialog.cb_Was, "alles");
    // An empty name is a cancelled save dialog.
    d.dateien << QString();
    QVERIFY(!dialog.Exportieren());

    const QString ziel = ordner.filePath("alt.html");
    {
      QFile f(ziel);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("alt");
    }
    d.dateien << ziel;
    // The file exists, and "Nein" to overwriting it leaves "alt" in place.
    d.jaNein << false;
    QVERIFY(!dialog.Exportieren());
    QCOMPARE(Inhalt(ziel), QByteArray("alt"));

    d.dateien << ziel;
    d.jaNein << true;
    // Overwriting is confirmed, but the progress display is cancelled during writing.
    d.abbrechen << 100;
    QVERIFY(!dialog.Exportieren());
    QCOMPARE(Inhalt(ziel), QByteArray("alt"));
    // Hidden files are listed too, so a leftover temporary file next to the target would show
    // here.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"alt.html"}));
    const QString neu = ordner.filePath("neu.html");
    d.dateien << neu;
    d.abbrechen << 1;
    QVERIFY(!dialog.Exportieren());
    // A cancelled export to a new name creates no file at all.
    QVERIFY(!QFile::exists(neu));
    QVERIFY(d.Nur("Fehler").isEmpty());
    QCOMPARE(d.offeneAnzeigen, 0);
  }

  void PngUeberDenDialog() {
    QTemporaryDir ordner;
    SkriptDialoge d;
    const auto gf = Feld(16, 2, 4, QStringLiteral("x^4+x+1"));
    Tfrm_Export dialog(d, *gf, Darstellung::Hex, Reihenfolge::Zahlen);
    Setzen(dialog.cb_Format, "PNG");
    const QString ziel = ordner.filePath("bild.png");
    d.dateien << ziel;
    QVERIFY(dialog.Exportieren());
    // PNG gets its own filter and extension in the suggested name.
    QCOMPARE(d.Nur("Speichern")[0].zeilen, QStringList({"PNG (*.png)", "GF_16_mult.png"}));
    const QImage bild(ziel);
    QVERIFY(!bild.isNull());
    const C_Feldwissen w(*gf);
    // Size and cell positions come from the same layout plan the exporter uses, so the test
    // follows layout changes.
    const Bildplan p = TabellenBildPlan(w, Darstellung::Hex);
    QCOMPARE(bild.size(), QSize(p.breite, p.hoehe));
    // x * x^3 = x^4 = x + 1: number 2 times number 8 is 3.
    const Farbe f = WertFarbe(3, 16);
    // One pixel inside the top-left corner of the cell in row 2, column 8.
    QCOMPARE(bild.pixelColor(p.TabelleX() + 8 * p.zelle + 1, p.TabelleY() + 2 * p.zelle + 1),
             QColor(f.r, f.g, f.b));
  }

  // The hint about grouped squares follows the picture's layout: GF(3847)
  // still fits a PNG square by square, GF(4096) does not; SVG groups above 512.
  void HinweisGrosserKoerper() {
    SkriptDialoge d;
    const QString gross =
        QStringLiteral("Großer Körper: im Bild steht ein Feld für mehrere Zellen (die Zelle links oben).");
    // An order with exponent 1 and no polynomial text.
    const auto gf3847 = Feld(3847, 3847, 1);
    Tfrm_Export prim(d, *gf3847, Darstellung::Zahl, Reihenfolge::Zahlen);
    Setzen(prim.cb_Format, "PNG");
    // As a PNG, GF(3847) still gets one square per cell, so only the name is suggested.
    QCOMPARE(prim.lb_Hinweis->text(), QStringLiteral("Vorschlag: GF_3847_mult.png"));
    // As an SVG, it is above 512, so cells are grouped.
    Setzen(prim.cb_Format, "SVG");
    QCOMPARE(prim.lb_Hinweis->text(), gross);
    const auto gf512 = Feld(512, 2, 9, QStringLiteral("x^9+x^4+1"));
    Tfrm_Export klein(d, *gf512, Darstellung::Zahl, Reihenfolge::Zahlen);
    Setzen(klein.cb_Format, "SVG");
    QCOMPARE(klein.lb_Hinweis->text(), QStringLiteral("Vorschlag: GF_512_mult.svg"));
    const auto gf4096 = Feld(4096, 2, 12, QStringLiteral("x^12+x^6+x^4+x+1"));
    Tfrm_Export riesig(d, *gf4096, Darstellung::Zahl, Reihenfolge::Zahlen);
    Setzen(riesig.cb_Format, "PNG");
    QCOMPARE(riesig.lb_Hinweis->text(), gross);
  }

  void FeldOhnePolynom() {
    SkriptDialoge d;
    const auto gf = Feld(16, 2, 4);
    // Without a polynomial, the entry point shows one error and no dialog.
    ExportDialogZeigen(d, nullptr, *gf, Darstellung::Zahl, Reihenfolge::Zahlen);
    QCOMPARE(d.Nur("Fehler").size(), 1);
    QCOMPARE(d.Nur("Fehler")[0].zeilen[0],
             QStringLiteral(
                 "GF(16) hat noch kein Polynom; exportieren lässt sich ein Körper erst mit seinem Polynom."));
    // The constructor itself throws, so no dialog can exist for such a field.
    QVERIFY_THROWS_EXCEPTION(Fehler, Tfrm_Export(d, *gf, Darstellung::Zahl, Reihenfolge::Zahlen));
    // The grid's clipboard still gets the addition in numbers.
    QCOMPARE(TabelleAlsTsv(*gf, Exportinhalt::Addition, Darstellung::Polynom, Reihenfolge::Potenzen)
                 .section('\n', 2, 2),
             QStringLiteral("1\t1\t0\t3\t2\t5\t4\t7\t6\t9\t8\t11\t10\t13\t12\t15\t14"));
    QVERIFY_THROWS_EXCEPTION(
        Fehler, TabelleAlsTsv(*gf, Exportinhalt::Multiplikation, Darstellung::Zahl, Reihenfolge::Zahlen));
    // The addition table picture still works without a polynomial.
    QVERIFY(!TabellenBild(*gf, Exportinhalt::Addition, Darstellung::Zahl, Reihenfolge::Zahlen).isNull());
  }

  // Pictures of the dialog and of a table picture on request, for looking at.
  void Bilder() {
    const QString ordner = qEnvironmentVariable("ZERLAVIK_BILDER");
    // Skipped unless the variable names a folder, so normal runs write nothing.
    if (ordner.isEmpty()) QSKIP("ZERLAVIK_BILDER nicht gesetzt");
    SkriptDialoge d;
    const auto gf = Feld(256, 2, 8, QStringLiteral("x^8+x^4+x^3+x+1"));
    Tfrm_Export dialog(d, *gf, Darstellung::Zahl, Reihenfolge::Zahlen);
    // Shown before grabbing, so the layout is done.
    dialog.show();
    QVERIFY(dialog.grab().save(ordner + "/exportdialog.png"));
    Setzen(dialog.cb_Was, "alles");
    QVERIFY(dialog.grab().save(ordner + "/exportdialog_alles_csv.png"));
    QVERIFY(TabellenBild(*gf, Exportinhalt::Multiplikation, Darstellung::Zahl, Reihenfolge::Zahlen)
                .save(ordner + "/GF_256_mult.png"));
  }

  void TsvFuerDieZwischenablage() {
    const auto gf4 = Feld(4, 2, 2, QStringLiteral("x^2+x+1"));
    // GF(4) with x^2+x+1: x·x = x+1 and (x+1)^2 = x^2+1 = x, which gives the lower right of the
    // table.
    QCOMPARE(TabelleAlsTsv(*gf4, Exportinhalt::Multiplikation, Darstellung::Polynom, Reihenfolge::Zahlen),
             QStringLiteral("·\t0\t1\tx\tx+1\n"
                            "0\t0\t0\t0\t0\n"
                            "1\t0\t1\tx\tx+1\n"
                            "x\t0\tx\tx+1\t1\n"
                            "x+1\t0\tx+1\t1\tx\n"));
    // 2048 elements exceed the clipboard limit of 1024, so even addition is refused.
    const auto gross = Feld(2048, 2, 11);
    try {
      TabelleAlsTsv(*gross, Exportinhalt::Addition, Darstellung::Zahl, Reihenfolge::Zahlen);
      // Reached only if no exception was thrown.
      QFAIL("no error");
    } catch (const Fehler& e) {
      QCOMPARE(QString::fromUtf8(e.what()),
               QStringLiteral(
                   "Die Tabelle von GF(2048) ist für die Zwischenablage zu groß (höchstens 1024 Elemente); "
                   "exportieren Sie sie als Datei."));
    }
  }
};

QTEST_MAIN(TestExportdialog)
#include "test_u_Exportdialog.moc"
