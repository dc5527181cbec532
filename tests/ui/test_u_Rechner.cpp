/*
 * Exercises the calculator part of the main window: operand validation, the four operation
 * buttons, the single-result label against the list of several results, and the result's display
 * in other element representations. Each test builds a fresh main window and makes it active for
 * focus checks. Wechseln shows a test field built by Feld. Rechnen types both operands key by key,
 * so per-key checks run as for a user, then clicks the button with the matching caption. "-" and
 * "/" solve x + Op1 = Op2 and x · Op1 = Op2, which is how the expected values follow.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "arithmetic/u_Polynome.h"
#include "field/u_Galois.h"
#include "insight/u_Darstellung.h"
#include "ui/u_Rechner.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

// Expected texts shared by several tests; they must match the calculator's wording exactly.
const QString Achtung = QStringLiteral("ACHTUNG");
const QString NurPositive = QStringLiteral("Es dürfen nur positive ganze Zahlen eingegeben werden!");
const QString Falsch = QStringLiteral("fehlende oder falsche Eingabe!");
const QString KeinErgebnis = QStringLiteral("Kein Ergebnis --> Polynom nicht irreduzibel");
const QString DurchNull = QStringLiteral("Kein Ergebnis --> Division durch 0");

}  // namespace

class TestRechner : public QObject {
  Q_OBJECT

 private:
  SkriptDialoge* d = nullptr;
  Tfrm_GF* f = nullptr;

  // Moves ownership of the field into FeldZeigen.
  void Wechseln(std::unique_ptr<C_Galois> feld) { FeldZeigen(*f, std::move(feld)); }

  // Finds the operation button by its caption and returns nullptr for any other sign.
  QPushButton* Knopf(const QString& zeichen) {
    for (QPushButton* b : {f->btn_plus, f->btn_minus, f->btn_mal, f->btn_div})
      if (b->text() == zeichen) return b;
    return nullptr;
  }

  // Types both operands (as a user would, one key at a time) and clicks.
  void Rechnen(const QString& a, const QString& b, const QString& zeichen) {
    // Clearing first keeps earlier text from merging with the typed keys.
    f->ed_Op1->clear();
    f->ed_Op2->clear();
    QTest::keyClicks(f->ed_Op1, a);
    QTest::keyClicks(f->ed_Op2, b);
    QTest::mouseClick(Knopf(zeichen), Qt::LeftButton);
  }

  // One result means the label is shown while the list and its heading are hidden. isHidden reads
  // each widget's own flag, independent of its parents.
  bool EinErgebnis() const {
    return !f->lb_Ergebnis->isHidden() && f->ListMehrereErgebnisse->isHidden() &&
           f->lb_mehrereErg->isHidden();
  }
  // Several results is the reverse state of all three widgets.
  bool MehrereErgebnisse() const {
    return f->lb_Ergebnis->isHidden() && !f->ListMehrereErgebnisse->isHidden() &&
           !f->lb_mehrereErg->isHidden();
  }
  // Texts of the results list, in display order.
  QStringList Liste() const {
    QStringList l;
    for (int i = 0; i < f->ListMehrereErgebnisse->count(); ++i)
      l.append(f->ListMehrereErgebnisse->item(i)->text());
    return l;
  }

 private slots:
  void init() {
    d = new SkriptDialoge;
    f = new Tfrm_GF(*d);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Focus checks need an active main window; hasFocus is false in an inactive one.
    QApplication::setActiveWindow(f);
  }
  void cleanup() {
    delete f;
    delete d;
  }

  // Codes in GF(5): 0 for an element, such as "  3" or "$4". 2 for an integer outside 0..4, such
  // as 5, −1 or 2^31 − 1. 1 for text that is no 32-bit integer, such as 2147483648, an empty
  // string, "-" or a trailing space.
  void OperandPruefen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("4") << "4" << 0;
    QTest::newRow("Leerzeichen davor") << "  3" << 0;
    QTest::newRow("hexadezimal") << "$4" << 0;
    QTest::newRow("5") << "5" << 2;
    QTest::newRow("-1") << "-1" << 2;
    QTest::newRow("groesste Zahl") << "2147483647" << 2;
    QTest::newRow("zu gross") << "2147483648" << 1;
    QTest::newRow("leer") << "" << 1;
    QTest::newRow("Minus") << "-" << 1;
    QTest::newRow("Buchstabe") << "a" << 1;
    QTest::newRow("Leerzeichen danach") << "3 " << 1;
    QTest::newRow("Komma") << "1,5" << 1;
  }
  void OperandPruefen() {
    QFETCH(QString, text);
    Wechseln(Feld(5, 5, 1));
    QTEST(int(f->OperandPruefen(text)), "code");
  }

  // In GF(5): "-" with a = 2, b = 1 solves x + 2 = 1, giving 4. "/" solves x · 2 = 1, giving 3,
  // since 6 mod 5 = 1. 4 + 4 = 8 mod 5 = 3. x · 0 = 3 has no solution, hence DurchNull; x · 3 = 0
  // has only x = 0.
  void GF5_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("2 + 1") << "2"
                           << "1"
                           << "+"
                           << "3";
    QTest::newRow("1 - 2 heisst x + 2 = 1") << "2"
                                            << "1"
                                            << "-"
                                            << "4";
    QTest::newRow("2 * 1") << "2"
                           << "1"
                           << "*"
                           << "2";
    QTest::newRow("1 / 2 heisst x * 2 = 1") << "2"
                                            << "1"
                                            << "/"
                                            << "3";
    QTest::newRow("4 + 4") << "4"
                           << "4"
                           << "+"
                           << "3";
    QTest::newRow("3 / 0") << "0"
                           << "3"
                           << "/" << DurchNull;
    QTest::newRow("0 / 3") << "3"
                           << "0"
                           << "/"
                           << "0";
    QTest::newRow("leer") << ""
                          << "1"
                          << "+" << Falsch;
  }
  void GF5() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, knopf);
    Wechseln(Feld(5, 5, 1));
    Rechnen(a, b, knopf);
    QTEST(f->lb_Ergebnis->text(), "ergebnis");
    QVERIFY(EinErgebnis());
    // A valid calculation or a Falsch result raises no dialog.
    QVERIFY(d->aufrufe.isEmpty());
    // The label is sized to its text.
    QVERIFY(f->lb_Ergebnis->width() >=
            f->lb_Ergebnis->fontMetrics().horizontalAdvance(f->lb_Ergebnis->text()));
  }

  // Hidden widgets keep their last content, so only visibility tells which display is current.
  void MehrereDannEinErgebnis() {
    Wechseln(Feld(5, 5, 1));
    Rechnen("2", "1", "+");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("3"));
    // x · 0 = 0 holds for every element of GF(5), so all five are listed.
    Rechnen("0", "0", "/");
    QVERIFY(MehrereErgebnisse());
    QCOMPARE(Liste(), (QStringList{"0", "1", "2", "3", "4"}));
    QCOMPARE(f->lb_mehrereErg->text(), QStringLiteral("Es sind mehrere Ergebnisse vorhanden!"));
    QCOMPARE(f->lb_mehrereErg->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("3"));  // kept while hidden
    Rechnen("0", "0", "+");
    QVERIFY(EinErgebnis());
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("0"));
    QCOMPARE(Liste().size(), 5);  // kept while hidden

    Rechnen("0", "0", "/");
    QVERIFY(MehrereErgebnisse());
    Rechnen("3", "1", "-");
    QVERIFY(EinErgebnis());
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("3"));
  }

  // x^2+1 = (x+1)^2 over GF(2): the element x+1 (3) has no inverse.
  void ReduziblesPolynom() {
    // Modulo x^2+1 = (x+1)^2: x · 3 = 3 holds for 1 and 2, since x(x+1) = x^2+x = 1+x. x · 3 = 1
    // has no solution, giving KeinErgebnis. x · 3 = 0 holds for 0 and 3, since (x+1)^2 = 0.
    Wechseln(Feld(4, 2, 2, "x^2+1"));
    Rechnen("3", "3", "/");
    QVERIFY(MehrereErgebnisse());
    QCOMPARE(Liste(), (QStringList{"1", "2"}));
    Rechnen("3", "1", "/");
    QVERIFY(EinErgebnis());
    QCOMPARE(f->lb_Ergebnis->text(), KeinErgebnis);
    Rechnen("3", "0", "/");
    QVERIFY(MehrereErgebnisse());
    QCOMPARE(Liste(), (QStringList{"0", "3"}));
    // 0 divides nothing but 0, whatever the polynomial.
    Rechnen("0", "1", "/");
    QVERIFY(EinErgebnis());
    QCOMPARE(f->lb_Ergebnis->text(), DurchNull);
    // x · 1 = 2 has the single solution 2.
    Rechnen("1", "2", "/");
    QVERIFY(EinErgebnis());
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("2"));
  }

  // In GF(2^q), b - a = a - b, but b / a and a / b are inverse.
  void GF16Reihenfolge() {
    Wechseln(Feld(16, 2, 4, "x^4+x+1"));
    // Subtraction is xor in characteristic 2: 3 xor 5 = 6 in either order.
    Rechnen("5", "3", "-");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("6"));
    Rechnen("3", "5", "-");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("6"));
    Rechnen("2", "1", "/");  // 1 / x = x^3 + 1, since x^4 = x + 1
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("9"));
    Rechnen("1", "2", "/");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("2"));
    // 9 · 2 = 1 confirms that 9 and 2 are inverse.
    Rechnen("9", "2", "*");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("1"));
    Rechnen("0", "5", "/");
    QCOMPARE(f->lb_Ergebnis->text(), DurchNull);
  }

  void KeineZahlEingegeben_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("erstesFeld");
    QTest::newRow("Buchstabe") << "a" << true;
    QTest::newRow("Minus") << "-" << false;
    QTest::newRow("Buchstabe nach Ziffer") << "1x" << false;
  }
  // erstesFeld chooses the edit that gets the keys. The other edit holds focus first, so the
  // return of focus can be seen.
  void KeineZahlEingegeben() {
    QFETCH(QString, eingabe);
    QFETCH(bool, erstesFeld);
    Wechseln(Feld(5, 5, 1));
    QLineEdit* ed = erstesFeld ? f->ed_Op1 : f->ed_Op2;
    QLineEdit* anderes = erstesFeld ? f->ed_Op2 : f->ed_Op1;
    anderes->setFocus();
    QTest::keyClicks(ed, eingabe);
    // A bad key raises exactly one Meldung titled ACHTUNG and empties the whole edit, including a
    // "1" typed before the "x".
    QCOMPARE(d->aufrufe.size(), 1);
    QCOMPARE(d->aufrufe[0].art, QStringLiteral("Meldung"));
    QCOMPARE(d->aufrufe[0].titel, Achtung);
    QCOMPARE(d->aufrufe[0].zeilen, QStringList{NurPositive});
    QVERIFY(ed->text().isEmpty());
    QTRY_VERIFY(ed->hasFocus());
  }

  // 7 is an integer outside GF(5): the message names the field order, but the text stays and focus
  // returns. The later click reports Falsch without a second dialog.
  void ZahlAusserhalb() {
    Wechseln(Feld(5, 5, 1));
    f->ed_Op2->setFocus();
    QTest::keyClicks(f->ed_Op1, "7");
    QCOMPARE(d->aufrufe.size(), 1);
    QCOMPARE(d->aufrufe[0].titel, Achtung);
    QCOMPARE(d->aufrufe[0].zeilen,
             QStringList{"Das aktuelle Galoisfeld ist: 5 Der eingegebene Wert gehört nicht zur Restklasse!"});
    QCOMPARE(f->ed_Op1->text(), QStringLiteral("7"));
    QTRY_VERIFY(f->ed_Op1->hasFocus());
    QTest::keyClicks(f->ed_Op2, "1");
    QTest::mouseClick(f->btn_plus, Qt::LeftButton);
    QCOMPARE(f->lb_Ergebnis->text(), Falsch);
    QCOMPARE(d->aufrufe.size(), 1);
  }

  // Emptying the edit with Backspace raises no message; an empty operand only yields Falsch on a
  // click.
  void LeerenOhneMeldung() {
    Wechseln(Feld(5, 5, 1));
    QTest::keyClicks(f->ed_Op1, "3");
    QTest::keyClick(f->ed_Op1, Qt::Key_Backspace);
    QVERIFY(f->ed_Op1->text().isEmpty());
    QVERIFY(d->aufrufe.isEmpty());
    QTest::keyClicks(f->ed_Op2, "1");
    QTest::mouseClick(f->btn_minus, Qt::LeftButton);
    QCOMPARE(f->lb_Ergebnis->text(), Falsch);
  }

  // Operands outlive a field change and are checked against the new field
  // at the next click only.
  void OperandBleibtNachWechsel() {
    // In GF(16), 12 + 1 = 12 xor 1 = 13. After switching to GF(3), 12 and the old result remain,
    // and only the click rejects 12, again without a dialog.
    Wechseln(Feld(16, 2, 4, "x^4+x+1"));
    Rechnen("12", "1", "+");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("13"));
    Wechseln(Feld(3, 3, 1));
    QCOMPARE(f->ed_Op1->text(), QStringLiteral("12"));
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("13"));
    QVERIFY(d->aufrufe.isEmpty());
    QTest::mouseClick(f->btn_plus, Qt::LeftButton);
    QCOMPARE(f->lb_Ergebnis->text(), Falsch);
    QVERIFY(d->aufrufe.isEmpty());
  }

  void MalUndDurchOhnePolynom() {
    // Without a modulus only addition and subtraction are enabled: 3 + 5 = 3 xor 5 = 6.
    Wechseln(Feld(8, 2, 3));
    QVERIFY(!f->btn_mal->isEnabled() && !f->btn_div->isEnabled());
    Rechnen("3", "5", "+");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("6"));
    Wechseln(Feld(8, 2, 3, "x^3+x+1"));
    QVERIFY(f->btn_mal->isEnabled() && f->btn_div->isEnabled());
    Rechnen("2", "4", "*");  // x * x^2 = x^3 = x + 1
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("3"));
  }
  // GF(256) with the AES modulus x^8+x^4+x^3+x+1: 193 = x^7+x^6+1 = 0xc1;
  // the inverse of 0x53 = 83 is 0xca = 202 (the published AES value).
  void ErgebnisInDarstellung() {
    Wechseln(Feld(256, 2, 8, "x^8+x^4+x^3+x+1"));
    Rechnen("193", "0", "+");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("193"));
    // The label must be resized to its sizeHint whenever the representation lengthens the text.
    f->DarstellungWaehlen(Darstellung::Polynom);
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("193 (x^7+x^6+1)"));
    QCOMPARE(f->lb_Ergebnis->size(), f->lb_Ergebnis->sizeHint());
    f->DarstellungWaehlen(Darstellung::Hex);
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("193 (0xc1)"));
    // The vector lists coefficients from x^0 upward: 193 = 11000001 in binary gives
    // 1,0,0,0,0,0,1,1.
    f->DarstellungWaehlen(Darstellung::Vektor);
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("193 (1,0,0,0,0,0,1,1)"));
    f->DarstellungWaehlen(Darstellung::Hex);
    Rechnen("83", "1", "/");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("202 (0xca)"));
    Rechnen("83", "202", "*");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("1 (0x1)"));
    // x is not primitive for this modulus (order 51); alpha is x+1 = 3.
    f->DarstellungWaehlen(Darstellung::Potenz);
    Rechnen("1", "3", "*");
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("3 (α)"));
    f->DarstellungWaehlen(Darstellung::Zahl);
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("3"));

    // Texts that are no result keep their wording.
    f->DarstellungWaehlen(Darstellung::Polynom);
    Rechnen("", "3", "+");
    QCOMPARE(f->lb_Ergebnis->text(), Falsch);

    // A result of an earlier field is not rewritten for the new one.
    Rechnen("193", "0", "+");
    // The GF(256) result keeps the representation made for its field, even after switching to
    // GF(16) and choosing Hex.
    Wechseln(Feld(16, 2, 4, "x^4+x+1"));
    f->DarstellungWaehlen(Darstellung::Hex);
    QCOMPARE(f->lb_Ergebnis->text(), QStringLiteral("193 (x^7+x^6+1)"));
    QVERIFY(d->aufrufe.isEmpty());
  }

  void MehrereErgebnisseBleibenZahlen() {
    Wechseln(Feld(4, 2, 2, "x^2+1"));
    f->DarstellungWaehlen(Darstellung::Polynom);
    // The results list stays plain numbers even with the polynomial representation chosen.
    Rechnen("3", "0", "/");  // x * 3 = 0 for x = 0 and x = 3
    QVERIFY(MehrereErgebnisse());
    QCOMPARE(Liste(), (QStringList{"0", "3"}));
  }

  void Erklaerung() {
    // The explanation label belongs to Panel2, lies below the plus button and within the panel's
    // contents rect, and the panel ends above the central widget's bottom. The failure text prints
    // both bottoms.
    QCOMPARE(f->Panel2->lb_Erklaerung->text(), QStringLiteral("−, / lösen x ∘ Op1 = Op2"));
    QCOMPARE(f->Panel2->lb_Erklaerung->parentWidget(), static_cast<QWidget*>(f->Panel2));
    QVERIFY(f->Panel2->lb_Erklaerung->y() >= f->btn_plus->geometry().bottom());
    QVERIFY(f->Panel2->lb_Erklaerung->isVisible());
    // Inside the panel's frame, which the window shows whole.
    QVERIFY2(f->Panel2->contentsRect().contains(f->Panel2->lb_Erklaerung->geometry()),
             qPrintable(QStringLiteral("%1 %2")
                            .arg(f->Panel2->lb_Erklaerung->geometry().bottom())
                            .arg(f->Panel2->contentsRect().bottom())));
    QVERIFY(f->Panel2->geometry().bottom() < f->centralWidget()->height());
  }
};

QTEST_MAIN(TestRechner)
#include "test_u_Rechner.moc"
