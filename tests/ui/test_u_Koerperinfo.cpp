#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "insight/u_Darstellung.h"
#include "ui/u_Koerperinfo.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

// Values from tests/ui/einblickwerte.py (plain integer arithmetic).
class TestKoerperinfo : public QObject {
  Q_OBJECT

 private:
  SkriptDialoge* d = nullptr;
  Tfrm_GF* f = nullptr;

  QStringList Zeilen() {
    f->MenKoerperinfo->trigger();
    return f->KoerperinfoFenster()->Zeilen();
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

  void Angaben_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("polynom");
    QTest::addColumn<QStringList>("zeilen");
    // x has order 5; alpha = x+1 = 3; GF(4) inside = {0, 1, alpha^5, alpha^10}.
    QTest::newRow("GF(16), x nicht primitiv")
        << 16 << 2 << 4 << "x^4+x^3+x^2+x+1"
        << QStringList{
               "p: 2",
               "q: 4",
               "n: 16 = 2^4",
               "Modul: x^4+x^3+x^2+x+1",
               "Analyse: irreduzibel, nicht primitiv",
               "Ordnung von x: 5",
               "Einheiten: 15",
               "α: 3 – x ist nicht primitiv",
               "Primitive Elemente: 8",
               "Teilkörper: GF(2^1) mit 2 Elementen: {0, 1}; GF(2^2) mit 4 Elementen: {0, 1, 13, 12}; "
               "GF(2^4) mit 16 Elementen"};
    QTest::newRow("GF(8)") << 8 << 2 << 3 << "x^3+x+1"
                           << QStringList{
                                  "p: 2",
                                  "q: 3",
                                  "n: 8 = 2^3",
                                  "Modul: x^3+x+1",
                                  "Analyse: irreduzibel und primitiv",
                                  "Ordnung von x: 7",
                                  "Einheiten: 7",
                                  "α: 2",
                                  "Primitive Elemente: 6",
                                  "Teilkörper: GF(2^1) mit 2 Elementen: {0, 1}; GF(2^3) mit 8 Elementen"};
    // (x+1)^2: units are the 2 elements prime to x+1.
    QTest::newRow("GF(4) Ring") << 4 << 2 << 2 << "x^2+1"
                                << QStringList{"p: 2",
                                               "q: 2",
                                               "n: 4 = 2^2",
                                               "Modul: x^2+1",
                                               "Analyse: reduzibel: (x+1)^2 – kein Körper",
                                               "Faktorisierung: (x+1)^2",
                                               "Ordnung von x: 2",
                                               "Einheiten: 2",
                                               "Teilkörper: keine Angabe – ein Ring, kein Körper"};
    QTest::newRow("GF(7)") << 7 << 7 << 1 << ""
                           << QStringList{"p: 7",
                                          "q: 1",
                                          "n: 7 = 7^1",
                                          "Modul: keiner; gerechnet wird modulo 7",
                                          "α: 3",
                                          "Primitive Elemente: 2",
                                          "Teilkörper: GF(7^1) mit 7 Elementen"};
    QTest::newRow("GF(8) ohne Polynom")
        << 8 << 2 << 3 << ""
        << QStringList{"p: 2", "q: 3", "n: 8 = 2^3", "Modul: keiner; es gibt nur die Additionstabelle"};
  }
  void Angaben() {
    QFETCH(int, n);
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(QString, polynom);
    FeldZeigen(*f, Feld(n, p, q, polynom));
    QTEST(Zeilen(), "zeilen");
    Koerperinfo* k = f->KoerperinfoFenster();
    QCOMPARE(k->windowTitle(), QStringLiteral("Körperinfo"));
    QVERIFY(!k->isModal());
  }

  // The window follows a new field and the representation.
  void FolgtDemFeld() {
    QVERIFY(Zeilen().contains(QStringLiteral("n: 3 = 3^1")));
    FeldZeigen(*f, Feld(8, 2, 3, "x^3+x+1"));
    QVERIFY(f->KoerperinfoFenster()->Zeilen().contains(QStringLiteral("n: 8 = 2^3")));
    f->DarstellungWaehlen(Darstellung::Polynom);
    QVERIFY(f->KoerperinfoFenster()->Zeilen().contains(QStringLiteral("α: 2 (x)")));
    QVERIFY(
        f->KoerperinfoFenster()->tx_Info->toPlainText().contains(QStringLiteral("GF(2^3) mit 8 Elementen")));
  }
};

QTEST_MAIN(TestKoerperinfo)
#include "test_u_Koerperinfo.moc"
