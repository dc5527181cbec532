#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "ui/u_Polynompruefen.h"
#include "ui/u_main.h"

// Counts and smallest polynomials by exhaustive search
// (tests/ui/einblickwerte.py); Conway polynomials from the published tables.
class TestPolynompruefen : public QObject {
  Q_OBJECT

 private:
  SkriptDialoge* d = nullptr;
  Tfrm_GF* f = nullptr;

  Polynompruefen& Fenster() {
    f->MenPolynompruefen->trigger();
    return *f->PolynompruefenFenster();
  }
  QStringList Pruefen(const QString& p, const QString& polynom) {
    Polynompruefen& w = Fenster();
    w.ed_p->setText(p);
    w.ed_Polynom->setText(polynom);
    QTest::mouseClick(w.btn_Pruefen, Qt::LeftButton);
    return w.Zeilen();
  }

 private slots:
  void init() {
    d = new SkriptDialoge;
    f = new Tfrm_GF(*d);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
  }
  void cleanup() {
    delete f;
    delete d;
  }

  void Fenster_() {
    FeldZeigen(*f, Feld(16, 2, 4, "x^4+x+1"));
    Polynompruefen& w = Fenster();
    QCOMPARE(w.windowTitle(), QStringLiteral("Polynom prüfen"));
    QVERIFY(!w.isModal());
    // Starts with the current field's p and modulus, already analysed.
    QCOMPARE(w.ed_p->text(), QStringLiteral("2"));
    QCOMPARE(w.ed_Polynom->text(), QStringLiteral("x^4+x+1"));
    QVERIFY(w.Zeilen().contains(QStringLiteral("Urteil: irreduzibel und primitiv")));
  }

  // A p of 19 digits shows whole in its edit: the edit grows with its text.
  void LangesPPasstInsFeld() {
    Polynompruefen& w = Fenster();
    const QString p = QStringLiteral("1000000000000000003");
    w.ed_p->setText(p);
    QTRY_VERIFY(w.ed_p->width() >= QFontMetrics(w.ed_p->font()).horizontalAdvance(p) + 8);
    QVERIFY(w.ed_p->geometry().right() < w.width());
    // Short numbers keep room for about 20 digits.
    w.ed_p->setText(QStringLiteral("2"));
    QVERIFY(w.ed_p->minimumWidth() >= QFontMetrics(w.ed_p->font()).horizontalAdvance(p));
  }

  void Pruefen_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("polynom");
    QTest::addColumn<QStringList>("zeilen");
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
    QTEST(Pruefen(p, polynom), "zeilen");
  }

  // Degrees without suggestions and a large p still get their analysis.
  void OhneVorschlaege() {
    QStringList z = Pruefen("2", "x^20+x^3+1");
    QVERIFY2(z.contains(QStringLiteral("Urteil: irreduzibel und primitiv")), qPrintable(z.join('|')));
    QVERIFY(z.contains(QStringLiteral("Vorschläge gibt es für Ordnungen p^q bis 16384.")));
    // x = -5 modulo x+5, and -5 is no primitive root modulo 2^31-1.
    z = Pruefen("2147483647", "x+5");
    QVERIFY2(z.contains(QStringLiteral("Urteil: irreduzibel, nicht primitiv")), qPrintable(z.join('|')));
    QVERIFY(z.contains(QStringLiteral("Vorschläge gibt es ab Grad 2.")));
  }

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
    QVERIFY(d->aufrufe.isEmpty());
  }
};

QTEST_MAIN(TestPolynompruefen)
#include "test_u_Polynompruefen.moc"
