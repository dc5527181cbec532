/*
 * Checks the Elementinfo window of the main window. It covers the lines shown for a chosen element
 * in a field, in a ring whose polynomial is reducible and in a structure without a polynomial, and
 * how the window follows the calculator, grid clicks and field changes. init builds a new
 * SkriptDialoge and Tfrm_GF for each test and cleanup destroys them, so no state carries over
 * between tests. Each test shows a field with FeldZeigen, opens the window through the menu action
 * via Oeffnen, sets the element in sb_Element and compares the strings returned by Zeilen().
 */
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "insight/u_Darstellung.h"
#include "ui/u_Elementinfo.h"
#include "ui/u_Gitter.h"
#include "ui/u_Rechner.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

// Values from tests/ui/einblickwerte.py (plain integer arithmetic).
class TestElementinfo : public QObject {
  Q_OBJECT

 private:
  SkriptDialoge* d = nullptr;
  Tfrm_GF* f = nullptr;

  // Triggers the menu action and returns the window the main window keeps; a second trigger gives
  // the same window, as Fenster checks.
  Elementinfo& Oeffnen() {
    f->MenElementinfo->trigger();
    return *f->ElementinfoFenster();
  }

 private slots:
  void init() {
    d = new SkriptDialoge;
    f = new Tfrm_GF(*d);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
  }
  void cleanup() {
    // The main window was built from *d, so it is deleted first.
    delete f;
    delete d;
  }

  void Fenster() {
    Elementinfo& e = Oeffnen();
    QCOMPARE(e.windowTitle(), QStringLiteral("Elementinfo"));
    QVERIFY(e.isVisible() && !e.isModal() && e.isWindow());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Opened again: the same window.
    f->MenElementinfo->trigger();
    QCOMPARE(f->ElementinfoFenster(), &e);
    QCOMPARE(e.sb_Element->maximum(), 2);  // GF(3)
  }

  // GF(8) with x^3+x+1, element 3 = x+1 = alpha^3.
  void Einheit() {
    FeldZeigen(*f, Feld(8, 2, 3, "x^3+x+1"));
    Elementinfo& e = Oeffnen();
    e.sb_Element->setValue(3);
    const QStringList z = e.Zeilen();
    // Inverse 6: (x+1)(x^2+x) = x^3+x = (x+1)+x = 1. The conjugates are repeated squares: (x+1)^2
    // = x^2+1 = 5 and (x^2+1)^2 = x^4+1 = x^2+x+1 = 7.
    for (const char* zeile : {"Zahl: 3", "Polynom: x+1", "Vektor: (1,1,0)", "Hex: 0x3", "Potenz: α^3",
                              "Additive Ordnung: 2", "Einheit: ja", "Multiplikative Ordnung: 7",
                              "Inverses: 6", "Primitiv: ja", "Logarithmus zur Basis α = 2: 3",
                              "Minimalpolynom: x^3+x^2+1", "Spur: 1", "Norm: 1", "Konjugierte: 3, 5, 7"})
      QVERIFY2(z.contains(QString::fromUtf8(zeile)),
               qPrintable(zeile + QStringLiteral(" fehlt in ") + z.join('|')));
    // A unit gets no zero-divisor line.
    QVERIFY(!z.join('|').contains(QStringLiteral("Nullteiler")));
    QVERIFY(e.tx_Fakten->toPlainText().contains(QStringLiteral("x^3+x^2+1")));

    // Elements in the representation the grids show.
    f->DarstellungWaehlen(Darstellung::Polynom);
    // After switching to polynomials, element references keep the number and add the polynomial in
    // parentheses.
    QVERIFY(e.Zeilen().contains(QStringLiteral("Inverses: 6 (x^2+x)")));
    QVERIFY(e.Zeilen().contains(QStringLiteral("Konjugierte: 3 (x+1), 5 (x^2+1), 7 (x^2+x+1)")));
  }

  // GF(4) with x^2+1 = (x+1)^2: 3 = x+1 is a zero divisor, 3 * 3 = 0.
  void Nullteiler() {
    FeldZeigen(*f, Feld(4, 2, 2, "x^2+1"));
    Elementinfo& e = Oeffnen();
    e.sb_Element->setValue(3);
    QStringList z = e.Zeilen();
    // y = 0 and y = 3 give 3·y = 0, because (x+1)^2 = x^2+1 = 0, hence the count 2. A zero divisor
    // gets neither an inverse nor a minimal polynomial.
    for (const char* zeile :
         {"Zahl: 3", "Polynom: x+1", "Einheit: nein", "Nullteiler: ja", "Anzahl der y mit 3 · y = 0: 2"})
      QVERIFY2(z.contains(QString::fromUtf8(zeile)), qPrintable(z.join('|')));
    QVERIFY(!z.join('|').contains(QStringLiteral("Inverses")));
    QVERIFY(!z.join('|').contains(QStringLiteral("Minimalpolynom")));
    QVERIFY(z.contains(QStringLiteral("Das Polynom ist reduzibel – ein Ring, kein Körper.")));
    // 2 = x is a unit of the ring: x * x = 1.
    e.sb_Element->setValue(2);
    z = e.Zeilen();
    QVERIFY2(z.contains(QStringLiteral("Einheit: ja")) && z.contains(QStringLiteral("Inverses: 2")) &&
                 z.contains(QStringLiteral("Multiplikative Ordnung: 2")),
             qPrintable(z.join('|')));
  }

  void OhneMultiplikation() {
    FeldZeigen(*f, Feld(8, 2, 3));
    Elementinfo& e = Oeffnen();
    // Without a modulus only additive data is shown; 6 is 110 in base 2, read as x^2+x, and in
    // characteristic 2 each nonzero element has additive order 2.
    e.sb_Element->setValue(6);
    const QStringList z = e.Zeilen();
    QVERIFY(z.contains(QStringLiteral("Polynom: x^2+x")));
    QVERIFY(z.contains(QStringLiteral("Additive Ordnung: 2")));
    QVERIFY(z.last().startsWith(QStringLiteral("Ohne irreduzibles Polynom")));
  }

  // Follows the last calculator result and the last selected cell, and the
  // range of a new field.
  void FolgtRechnerUndZelle() {
    FeldZeigen(*f, Feld(16, 2, 4, "x^4+x+1"));
    Elementinfo& e = Oeffnen();
    f->ed_Op1->setText(QStringLiteral("5"));
    f->ed_Op2->setText(QStringLiteral("7"));
    // Addition here is XOR of the bit patterns: 101 ^ 111 = 010.
    f->btn_plus->click();  // 5 + 7 = 2
    QCOMPARE(e.sb_Element->value(), 2);
    f->btn_mal->click();  // (x^2+1)(x^2+x+1) = x^4+x^3+x+1 = x^3 = 8
    QCOMPARE(e.sb_Element->value(), 8);
    QVERIFY(e.Zeilen().contains(QStringLiteral("Polynom: x^3")));

    TabellenGitter* g = f->StrGrid_Multiplikation;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 3)).center());
    // The click goes through the event loop, so QTRY waits for the one recorded dialog call.
    QTRY_COMPARE(d->aufrufe.size(), 1);  // the cell report as before
    QCOMPARE(e.sb_Element->value(), 6);  // x * x^2 ... column 3 = x+1, row 2 = x: x^2+x = 6

    // Switching to GF(5) shrinks the range to 0..4; the previous value 6 no longer fits, and the
    // window is expected to show 4.
    FeldZeigen(*f, Feld(5, 5, 1));
    QCOMPARE(e.sb_Element->maximum(), 4);
    QCOMPARE(e.sb_Element->value(), 4);
    QVERIFY(e.Zeilen().contains(QStringLiteral("Zahl: 4")));
  }

  // Opened after a calculation, the window starts with its result.
  void StartetMitLetztemErgebnis() {
    FeldZeigen(*f, Feld(8, 2, 3, "x^3+x+1"));
    f->ed_Op1->setText(QStringLiteral("2"));
    f->ed_Op2->setText(QStringLiteral("3"));
    f->btn_mal->click();  // x * (x+1) = x^2+x = 6
    Elementinfo& e = Oeffnen();
    QCOMPARE(e.sb_Element->value(), 6);
    QVERIFY(e.Zeilen().contains(QStringLiteral("Polynom: x^2+x")));
    // The header line names the field both by its order and as p^q.
    QVERIFY(e.Zeilen().contains(QStringLiteral("Galoisfeld: GF(8) = GF(2^3)")));
  }
};

QTEST_MAIN(TestElementinfo)
#include "test_u_Elementinfo.moc"
