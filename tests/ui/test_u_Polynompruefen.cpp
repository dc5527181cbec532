/*
 * Drives the main window's polynomial-check window through its widgets and compares the lines it
 * reports. Each test gets a fresh dialog recorder and main window from init. Fenster opens the
 * check window through its menu action. Pruefen fills p and the polynomial, clicks the check
 * button, waits until the analysis is no longer busy and returns the shown lines. Data-driven
 * tests compare whole line lists; the others look for single lines, cancelling, a growing edit, or
 * error texts that appear in the lines and not in a dialog.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QElapsedTimer>
#include <QtTest>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "ui/u_Hintergrund.h"
#include "ui/u_Polynompruefen.h"
#include "ui/u_main.h"

// Counts and smallest polynomials by exhaustive search
// (tests/ui/einblickwerte.py); Conway polynomials from the published tables.
class TestPolynompruefen : public QObject {
  Q_OBJECT

 private:
  // Dialog recorder handed to the main window; an empty aufrufe list means the code under test
  // asked for no dialog.
  SkriptDialoge* d = nullptr;
  // Main window under test; it is built from a reference to d, so it is created after d and
  // deleted before it.
  Tfrm_GF* f = nullptr;

  // Triggering the menu action is what opens the check window. The accessor's pointer is then
  // dereferenced unchecked, so the trigger has to come first.
  Polynompruefen& Fenster() {
    f->MenPolynompruefen->trigger();
    return *f->PolynompruefenFenster();
  }
  QStringList Pruefen(const QString& p, const QString& polynom) {
    Polynompruefen& w = Fenster();
    w.ed_p->setText(p);
    w.ed_Polynom->setText(polynom);
    // The wait below sits in a lambda because the QtTest verify macros return from the enclosing
    // function on failure, which only compiles in a void function, not in this one returning
    // QStringList; 30 s covers large inputs.
    QTest::mouseClick(w.btn_Pruefen, Qt::LeftButton);
    // The analysis runs on a worker; the window shows it when it is done.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!w.Beschaeftigt(), 30000); }();
    // On a timeout the test is already marked failed, and whatever lines are present are returned.
    return w.Zeilen();
  }

 private slots:
  // A new recorder and main window for each test function keep dialog calls and field state from
  // leaking between tests. Waiting for exposure makes later geometry checks meaningful.
  void init() {
    d = new SkriptDialoge;
    f = new Tfrm_GF(*d);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
  }
  // Deletes in reverse order of creation, since f holds a reference to d.
  void cleanup() {
    delete f;
    delete d;
  }

  // With GF(16) shown modulo x^4+x+1, opening the window must copy p = 2 and the modulus and
  // analyse them without a click.
  void Fenster_() {
    FeldZeigen(*f, Feld(16, 2, 4, "x^4+x+1"));
    Polynompruefen& w = Fenster();
    QCOMPARE(w.windowTitle(), QStringLiteral("Polynom prüfen"));
    QVERIFY(!w.isModal());
    // Starts with the current field's p and modulus, already analysed.
    QCOMPARE(w.ed_p->text(), QStringLiteral("2"));
    QCOMPARE(w.ed_Polynom->text(), QStringLiteral("x^4+x+1"));
    QTRY_VERIFY(!w.Beschaeftigt());
    QVERIFY(w.Zeilen().contains(QStringLiteral("Urteil: irreduzibel und primitiv")));
  }

  // A p of 19 digits shows whole in its edit: the edit grows with its text.
  void LangesPPasstInsFeld() {
    Polynompruefen& w = Fenster();
    const QString p = QStringLiteral("1000000000000000003");
    w.ed_p->setText(p);
    // Waits for the resize to follow setText; the edit must be at least 8 pixels wider than the
    // text, and its right edge must stay inside the window.
    QTRY_VERIFY(w.ed_p->width() >= QFontMetrics(w.ed_p->font()).horizontalAdvance(p) + 8);
    QVERIFY(w.ed_p->geometry().right() < w.width());
    // Short numbers keep room for about 20 digits.
    w.ed_p->setText(QStringLiteral("2"));
    // After shortening to "2", the minimum width still fits the 19-digit text, so the edit does
    // not shrink below that.
    QVERIFY(w.ed_p->minimumWidth() >= QFontMetrics(w.ed_p->font()).horizontalAdvance(p));
  }

  // Each row lists every shown line in order. The empty entry is the blank line between the
  // analysis and the suggestions for GF(p^degree).
  void Pruefen_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("polynom");
    QTest::addColumn<QStringList>("zeilen");
    // Irreducible of degree 4 over GF(2) gives 2^4 − 1 = 15 units. The polynomial divides x^5 − 1,
    // so x has order 5 and is not primitive.
    QTest::newRow("GF(16), x hat Ordnung 5")
        << "2"
        << "x^4+x^3+x^2+x+1"
        << QStringList{"Polynom: x^4+x^3+x^2+x+1 über GF(2), Grad 4",
                       "Urteil: irreduzibel, nicht primitiv",
                       "Faktorisierung: (x^4+x^3+x^2+x+1)",
                       "Ordnung von x: 5",
                       "Einheiten im Restklassenring: 15",
                       "",
                       "Vorschläge für GF(2^4):",
                       "Conway-Polynom: x^4+x+1",
                       "Kleinstes primitives Polynom: x^4+x+1",
                       "Kleinstes irreduzibles Polynom: x^4+x+1",
                       "Anzahl irreduzibler Polynome: 3",
                       "Anzahl primitiver Polynome: 2",
                       "Die ersten irreduziblen: x^4+x+1, x^4+x^3+1, x^4+x^3+x^2+x+1"};
    // x^2+2 = x^2 − 1 = (x+1)(x+2) over GF(3), so x^2 = 1 gives order 2. The units number 2 · 2 =
    // 4.
    QTest::newRow("reduzibel über GF(3)") << "3"
                                          << "x^2+2"
                                          << QStringList{"Polynom: x^2+2 über GF(3), Grad 2",
                                                         "Urteil: reduzibel: (x+1)*(x+2) – kein Körper",
                                                         "Faktorisierung: (x+1)*(x+2)",
                                                         "Ordnung von x: 2",
                                                         "Einheiten im Restklassenring: 4",
                                                         "",
                                                         "Vorschläge für GF(3^2):",
                                                         "Conway-Polynom: x^2+2x+2",
                                                         "Kleinstes primitives Polynom: x^2+x+2",
                                                         "Kleinstes irreduzibles Polynom: x^2+1",
                                                         "Anzahl irreduzibler Polynome: 3",
                                                         "Anzahl primitiver Polynome: 2",
                                                         "Die ersten irreduziblen: x^2+1, x^2+x+2, x^2+2x+2"};
  }
  void Pruefen() {
    QFETCH(QString, p);
    QFETCH(QString, polynom);
    // QTEST compares the whole returned list with the row's zeilen column.
    QTEST(Pruefen(p, polynom), "zeilen");
  }

  // Degrees without suggestions and a large p still get their analysis.
  void OhneVorschlaege() {
    // Degree 20 over GF(2) gives 2^20 elements, above the suggestion limit 16384, so only the
    // analysis and a note appear.
    QStringList z = Pruefen("2", "x^20+x^3+1");
    QVERIFY2(z.contains(QStringLiteral("Urteil: irreduzibel und primitiv")), qPrintable(z.join('|')));
    QVERIFY(z.contains(QStringLiteral("Vorschläge gibt es für Ordnungen p^q bis 16384.")));
    // x = -5 modulo x+5, and -5 is no primitive root modulo 2^31-1.
    z = Pruefen("2147483647", "x+5");
    QVERIFY2(z.contains(QStringLiteral("Urteil: irreduzibel, nicht primitiv")), qPrintable(z.join('|')));
    QVERIFY(z.contains(QStringLiteral("Vorschläge gibt es ab Grad 2.")));
  }

  // Any prime p, as the large calculator takes it; values from PARI/GP
  // (fforder, factor, polisirreducible).
  void GrossePrimzahlen_data() {
    // p may be written as an expression: 2^61−1 appears expanded in the Polynom line.
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("polynom");
    QTest::addColumn<QStringList>("zeilen");
    // Irreducible of degree 2 gives p^2 − 1 units, and x reaching that same order makes it
    // primitive.
    QTest::newRow("2147483659, primitiv")
        << "2147483659"
        << "x^2+x+2"
        << QStringList{"Polynom: x^2+x+2 über GF(2147483659), Grad 2",
                       "Urteil: irreduzibel und primitiv",
                       "Faktorisierung: (x^2+x+2)",
                       "Ordnung von x: 4611686065672028280",
                       "Einheiten im Restklassenring: 4611686065672028280",
                       "",
                       "Vorschläge gibt es für Ordnungen p^q bis 16384."};
    // x^2+x+1 splits into two distinct linear factors here, giving (p − 1)^2 units. It divides x^3
    // − 1, so x has order 3.
    QTest::newRow("2^61−1, reduzibel")
        << "2^61−1"
        << "x^2+x+1"
        << QStringList{"Polynom: x^2+x+1 über GF(2305843009213693951), Grad 2",
                       "Urteil: reduzibel: (x+636260618972345636)*(x+1669582390241348316) – kein Körper",
                       "Faktorisierung: (x+636260618972345636)*(x+1669582390241348316)",
                       "Ordnung von x: 3",
                       "Einheiten im Restklassenring: 5316911983139663482391856204266602500",
                       "",
                       "Vorschläge gibt es für Ordnungen p^q bis 16384."};
  }
  void GrossePrimzahlen() {
    QFETCH(QString, p);
    QFETCH(QString, polynom);
    QTEST(Pruefen(p, polynom), "zeilen");
    // A composite p yields a single failure line naming a divisor instead of an analysis. This
    // runs once for each data row, in the same window.
    QCOMPARE(Pruefen("2147483659*3", "x+1"),
             QStringList{"Die Prüfung ist fehlgeschlagen: „2147483659*3“ ist keine Primzahl: sie ist durch 3 teilbar."});
  }

  // The order of x that cannot be had in reasonable time is marked unknown
  // with its reason; verdict and factorisation stay. x^1000+x^999+1 has a
  // factor of degree 830 (PARI: factormod), and 2^830 - 1 is out of reach.
  void OrdnungUnbekannt() {
    const QStringList z = Pruefen("2", "x^1000+x^999+1");
    QVERIFY2(z.contains(QStringLiteral("Ordnung von x: unbekannt – Die Gruppenordnung 2^830 − 1 lässt sich nicht "
                                       "in vertretbarer Zeit zerlegen.")),
             qPrintable(z.join('|')));
    // Exactly one verdict line starting with the degree-12 factor must remain, although the order
    // is unknown.
    QVERIFY(z.filter(QStringLiteral("Urteil: reduzibel: (x^12+")).size() == 1);
  }

  // One factoring, one answer: the order of x the command line gives
  // (PARI/GP: fforder = 2^167 - 1, so x is primitive).
  void EineAntwortUeberall() {
    // The order line and the verdict are both checked, so they have to agree on x being primitive.
    const QStringList z = Pruefen("2", "x^167+x^6+1");
    QVERIFY2(z.contains(QStringLiteral("Ordnung von x: 187072209578355573530071658587684226515959365500927")),
             qPrintable(z.join('|')));
    QVERIFY(z.contains(QStringLiteral("Urteil: irreduzibel und primitiv")));
  }

  // "Abbrechen" ends a long analysis at once; events keep flowing meanwhile.
  void AbbrechenEndetDiePruefung() {
    // p = 2^521−1 with a degree-150 polynomial makes the analysis long enough to cancel while it
    // runs.
    Polynompruefen& w = Fenster();
    w.ed_p->setText(QStringLiteral("2^521-1"));
    w.ed_Polynom->setText(QStringLiteral("x^150+x+3"));
    QElapsedTimer uhr;
    uhr.start();
    QTest::mouseClick(w.btn_Pruefen, Qt::LeftButton);
    // The click must return within 100 ms, so the analysis cannot block event handling, and the
    // window reports itself busy right after.
    QVERIFY(uhr.elapsed() < 100);
    QVERIFY(w.Beschaeftigt());
    // Waits up to 2 s for the progress display that carries the cancel button.
    QTRY_VERIFY_WITH_TIMEOUT(w.anzeige->isVisible(), 2000);
    w.anzeige->btn_Abbrechen->click();
    // Cancelling must clear the busy state at once, without waiting for events, and leave exactly
    // one line.
    QVERIFY(!w.Beschaeftigt());
    QCOMPARE(w.Zeilen(), QStringList{QStringLiteral("Die Prüfung wurde abgebrochen.")});
  }

  // Each bad input yields exactly one line of text. p = 4, an empty p and −3 share one message;
  // coefficients must be below p, and degrees above 2000 are refused.
  void Fehler_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("polynom");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("p keine Primzahl") << "4"
                                      << "x^2+1"
                                      << "p muss eine Primzahl sein (2, 3, 5, 7, …).";
    QTest::newRow("p leer") << ""
                            << "x^2+1"
                            << "p muss eine Primzahl sein (2, 3, 5, 7, …).";
    QTest::newRow("p negativ") << "-3"
                               << "x^2+1"
                               << "p muss eine Primzahl sein (2, 3, 5, 7, …).";
    QTest::newRow("leer") << "2"
                          << ""
                          << "Es wurde kein Polynom eingegeben.";
    QTest::newRow("Koeffizient") << "3"
                                 << "x^2+3"
                                 << "Der Koeffizient 3 ist nicht kleiner als p = 3.";
    QTest::newRow("zu hoher Grad") << "2"
                                   << "x^5000+x+1"
                                   << "Hier werden Polynome bis Grad 2000 geprüft.";
  }
  void Fehler() {
    QFETCH(QString, p);
    QFETCH(QString, polynom);
    QFETCH(QString, meldung);
    QCOMPARE(Pruefen(p, polynom), QStringList{meldung});
    // Errors are shown inside the window, so the recorder must have seen no dialog call.
    QVERIFY(d->aufrufe.isEmpty());
  }
};

QTEST_MAIN(TestPolynompruefen)
#include "test_u_Polynompruefen.moc"
