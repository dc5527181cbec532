/*
 * Checks the window that shows the worked steps of the main window's last calculation. Fenster
 * opens it through its menu action. Rechnen sets both operand edits and clicks one operation
 * button, after which the open window must already show the new steps. Tests cover the placeholder
 * before any valid calculation, the title and result lines with LaTeX export to the clipboard for
 * each operation in GF(256), and the stale text once the field's polynomial changes.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "ui/u_Rechenwegfenster.h"
#include "ui/u_main.h"

// Each test function gets its own recorder and main window from init; cleanup deletes the window
// before the recorder it references.
class TestRechenwegfenster : public QObject {
  Q_OBJECT

 private:
  SkriptDialoge* d = nullptr;
  Tfrm_GF* f = nullptr;

  Rechenwegfenster& Fenster() {
    f->MenRechenweg->trigger();
    return *f->RechenwegFenster();
  }
  // Uses setText rather than key-by-key typing, so no per-key input checks run; click() fires the
  // button without a mouse event.
  void Rechnen(const QString& a, const QString& b, QPushButton* knopf) {
    f->ed_Op1->setText(a);
    f->ed_Op2->setText(b);
    knopf->click();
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

  // Before any calculation the text is a placeholder and LaTeX export is disabled.
  void OhneRechnung() {
    Rechenwegfenster& w = Fenster();
    QCOMPARE(w.windowTitle(), QStringLiteral("Rechenweg"));
    QVERIFY(!w.isModal());
    QCOMPARE(w.tx_Rechenweg->toPlainText(),
             QStringLiteral("Rechnen Sie im Taschenrechner; hier erscheint dann der Rechenweg."));
    QVERIFY(!w.btn_Latex->isEnabled());
    // A failed calculation has no worked steps either.
    Rechnen(QStringLiteral("9"), QStringLiteral("1"), f->btn_plus);
    QCOMPARE(w.tx_Rechenweg->toPlainText(),
             QStringLiteral("Rechnen Sie im Taschenrechner; hier erscheint dann der Rechenweg."));
  }

  // The calculator's "-" and "/" solve x + Op1 = Op2 and x * Op1 = Op2; the
  // worked steps show Op2 - Op1 and Op2 / Op1. GF(256) with the AES
  // modulus: 0x53 * 0xca = 1 (published AES values).
  void Rechenwege_data() {
    QTest::addColumn<QString>("op1");
    QTest::addColumn<QString>("op2");
    QTest::addColumn<QString>("taste");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("mal") << "83"
                         << "202"
                         << "*"
                         << "Multiplikation in GF(256) mit x⁸+x⁴+x³+x+1"
                         << "Ergebnis: 83 · 202 = 1";
    QTest::newRow("durch") << "83"
                           << "1"
                           << "/"
                           << "Division in GF(256) mit x⁸+x⁴+x³+x+1"
                           << "Ergebnis: 1 / 83 = 202";
    // In characteristic 2 subtraction is xor: op2 − op1 = 5 xor 3 = 6. For the plus row, 193 xor
    // 62 = 255.
    QTest::newRow("minus") << "3"
                           << "5"
                           << "-"
                           << "Subtraktion in GF(256) mit x⁸+x⁴+x³+x+1"
                           << "Ergebnis: 5 - 3 = 6";
    QTest::newRow("plus") << "193"
                          << "62"
                          << "+"
                          << "Addition in GF(256) mit x⁸+x⁴+x³+x+1"
                          << "Ergebnis: 193 + 62 = 255";
  }
  void Rechenwege() {
    QFETCH(QString, op1);
    QFETCH(QString, op2);
    QFETCH(QString, taste);
    FeldZeigen(*f, Feld(256, 2, 8, "x^8+x^4+x^3+x+1"));
    Rechenwegfenster& w = Fenster();
    // Any taste other than +, - and * selects the division button.
    QPushButton* knopf = taste == "+"   ? f->btn_plus
                         : taste == "-" ? f->btn_minus
                         : taste == "*" ? f->btn_mal
                                        : f->btn_div;
    Rechnen(op1, op2, knopf);
    // The window follows the calculator while it is open.
    const QString text = w.Text();
    QFETCH(QString, titel);
    QFETCH(QString, ergebnis);
    // Both Text() and the browser's plain text must begin with the title and end with the result
    // line.
    QVERIFY2(text.startsWith(titel), qPrintable(text));
    QVERIFY2(text.trimmed().endsWith(ergebnis), qPrintable(text));
    const QString gezeigt = w.tx_Rechenweg->toPlainText();
    QVERIFY2(gezeigt.startsWith(titel) && gezeigt.trimmed().endsWith(ergebnis), qPrintable(gezeigt));
    // Superscripts in the text, braces in the LaTeX form.
    QVERIFY(!text.contains(QStringLiteral("x^")));
    // With a calculation present, LaTeX export is enabled. The LaTeX form uses an align*
    // environment and braced exponents.
    QVERIFY(w.btn_Latex->isEnabled());
    QVERIFY2(
        w.Latex().contains(QStringLiteral("\\begin{align*}")) && w.Latex().contains(QStringLiteral("^{")),
        qPrintable(w.Latex()));
    // The click copies exactly Latex() to the system clipboard.
    QTest::mouseClick(w.btn_Latex, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), w.Latex());
    // Nothing here may raise a dialog.
    QVERIFY(d->aufrufe.isEmpty());
  }

  // A new field or polynomial makes the last calculation stale.
  void NeuesFeld() {
    // In GF(8) modulo x^3+x+1, 2 · 3 is x(x+1) = x^2+x = 6, with no reduction needed.
    FeldZeigen(*f, Feld(8, 2, 3, "x^3+x+1"));
    Rechenwegfenster& w = Fenster();
    Rechnen(QStringLiteral("2"), QStringLiteral("3"), f->btn_mal);
    QVERIFY(w.tx_Rechenweg->toPlainText().contains(QStringLiteral("Ergebnis: 2 · 3 = 6")));
    // Same size, different modulus: this counts as another field, so the steps are replaced and
    // export is disabled.
    FeldZeigen(*f, Feld(8, 2, 3, "x^3+x^2+1"));
    QCOMPARE(w.tx_Rechenweg->toPlainText(),
             QStringLiteral("Die letzte Rechnung gehört zu einem anderen Galoisfeld."));
    QVERIFY(!w.btn_Latex->isEnabled());
  }
};

QTEST_MAIN(TestRechenwegfenster)
#include "test_u_Rechenwegfenster.moc"
