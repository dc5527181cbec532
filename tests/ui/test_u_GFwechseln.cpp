/*
 * Tests the dialog for switching the Galois field, Tfrm_wechseln: its fixed layout, the checks on
 * the order edit, the retry loops of FeldWechseln and NeuesPolynom, the verdict line and the
 * suggestion menu. SkriptDialoge records each notice as one string and answers questions from a
 * list. SkriptFenster replaces the modal showing with scripted rounds, so the loops run without an
 * event loop. EchtesFenster runs the real exec() instead, starting each script from a zero-delay
 * timer once the window is active. Waechter closes any modal dialog still open after twenty
 * seconds. The verdict tests wait with QTRY until the worker thread is done.
 */
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/u_GFwechseln.h"

namespace {

// Records every notice and question as "Art|TITEL|line/line/..." and answers
// questions from a prepared list.
class SkriptDialoge : public Dialoge {
 public:
  // In call order; tests compare the whole list, so an extra notice fails as much as a missing
  // one.
  QStringList aufrufe;
  // Taken from the front, one per question; a test expects it empty at the end.
  QList<int> antworten;
  // Set when a question finds no prepared answer; the answer is then mrNo, so the dialog keeps
  // running and the test can fail on this flag.
  bool unerwarteteFrage = false;

  void Meldung(const QString& titel, const QString& text) override {
    aufrufe << QStringLiteral("Meldung|%1|%2").arg(titel, text);
  }
  void Info(const QString& titel, const QStringList& zeilen) override {
    aufrufe << QStringLiteral("Info|%1|%2").arg(titel, zeilen.join('/'));
  }
  void ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) override {
    aufrufe << QStringLiteral("ZellInfo|%1|%2|%3").arg(titel, zeilen.join('/'), ergebnis);
  }
  int Frage(const QString& titel, const QStringList& zeilen) override {
    aufrufe << QStringLiteral("Frage|%1|%2").arg(titel, zeilen.join('/'));
    if (antworten.isEmpty()) {
      unerwarteteFrage = true;
      return mrNo;
    }
    return antworten.takeFirst();
  }
  void FehlerZeigen(const QString& text) override { aufrufe << QStringLiteral("FehlerZeigen|%1").arg(text); }
};

// One showing of the dialog as the user fills it: a null text leaves that
// edit alone; an order is typed and then left, as the focus change would.
struct Runde {
  // A default-built QString is null, so an omitted field means "leave the edit alone". An empty ""
  // is not null and clears the edit. The default result mrOk confirms the round.
  Runde(QString o = {}, QString p = {}, int e = mrOk) : ordnung(o), polynom(p), ergebnis(e) {}
  QString ordnung;
  QString polynom;
  int ergebnis;
};

// Plays the rounds instead of exec(), without showing the window.
class SkriptFenster : public Tfrm_wechseln {
 public:
  using Tfrm_wechseln::Tfrm_wechseln;

  QList<Runde> runden;
  QStringList ordnungBeimZeigen, polynomBeimZeigen;
  bool zuVieleRunden = false;
  bool gesperrtGetippt = false;

 protected:
  // The texts are recorded before the round, so a test sees what the dialog carried over from the
  // last showing or the reset.
  int Zeigen() override {
    ordnungBeimZeigen << ed_GF->text();
    polynomBeimZeigen << ed_irrPolynom->text();
    // A showing with no round left cancels and sets the flag, so a loop that asks once too often
    // ends.
    if (runden.isEmpty()) {
      zuVieleRunden = true;
      return mrCancel;
    }
    // Run as the real showing would, so the focus and state match what the user meets.
    FormShow();
    const Runde runde = runden.takeFirst();
    if (!runde.ordnung.isNull()) {
      ed_GF->setText(runde.ordnung);
      // Calling the exit handler after setText stands in for the focus leaving the edit, which
      // decomposes the order.
      ed_GFExit();
    }
    if (!runde.polynom.isNull()) {
      // A real user cannot type into a disabled edit, so a round that does is flagged.
      if (!ed_irrPolynom->isEnabled()) gesperrtGetippt = true;
      ed_irrPolynom->setText(runde.polynom);
    }
    return runde.ergebnis;
  }
};

const QString Nichts;  // null: leave the edit alone
const QString MeldungNichtPotenz =
    QStringLiteral("Meldung|ACHTUNG|Die eingegebene Zahl ist nicht als Primzahlpotenz darstellbar");
const QString MeldungNichtGewechselt =
    QStringLiteral("Meldung|MELDUNG|Das Galoisfeld konnte nicht gewechselt werden!");
const QString MeldungZuGross =
    QStringLiteral("Meldung|ACHTUNG|Das Programm berechnet Galoisfelder bis zur Ordnung 16384.");
const QString FrageFehler = QStringLiteral(
    "Frage|FEHLER|!!!!! Das irreduzible Polynom ist fehlerhaft oder wurde nicht eingegeben !!!!!/"
    "Soll der Wechsel ohne irreduzibles Polynom vorgenommen werden?/"
    "Es wird dann nur eine Additionstabelle erzeugt.");
const QString MeldungKeineZahl = QStringLiteral("Meldung|ACHTUNG|Bitte nur positive ganze Zahlen eingeben!");

// Expected success notice for a decomposition such as "9=3^2".
QString Erfolg(const QString& zerlegung) {
  return QStringLiteral("Meldung|ERFOLGREICHER WECHSEL|Erfolgreicher Wechsel zu GF mit n=") + zerlegung;
}

// Empty when there is no polynomial, so "" in the tables means "switched without one".
QString Polynomtext(const std::optional<Polynom>& polynom) {
  return polynom ? QString::fromStdString(polynom->AlsText()) : QString();
}

// Ends any modal dialog left open, so a broken test fails instead of hanging.
class Waechter {
 public:
  bool ausgeloest = false;
  // Single shot after 20000 ms. The timer is a member, so it goes away with the guard at the end
  // of the test and cannot fire into a later one.
  Waechter() {
    zeit.setSingleShot(true);
    QObject::connect(&zeit, &QTimer::timeout, [this] {
      ausgeloest = true;
      // done(mrCancel) ends the nested exec(), so the waiting test returns and fails on
      // ausgeloest.
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(mrCancel);
    });
    zeit.start(20000);
  }

 private:
  QTimer zeit;
};

// Drives the real exec(): each showing runs the next script from the event
// loop while the dialog is open.
class EchtesFenster : public Tfrm_wechseln {
 public:
  using Tfrm_wechseln::Tfrm_wechseln;

  // One script per showing, taken in order; it runs while exec() is active.
  QList<std::function<void(EchtesFenster&)>> skripte;
  bool zuVieleRunden = false;

 protected:
  int Zeigen() override {
    if (skripte.isEmpty()) {
      zuVieleRunden = true;
      return mrCancel;
    }
    auto skript = skripte.takeFirst();
    // Queued with delay 0, it runs inside the event loop that exec() starts. It first waits for
    // activation, so keys reach the window; if that never happens, the dialog is cancelled.
    QTimer::singleShot(0, this, [this, skript] {
      if (!QTest::qWaitForWindowActive(this)) {
        done(mrCancel);
        return;
      }
      skript(*this);
    });
    // The inherited showing runs the real exec() and returns its result.
    return Tfrm_wechseln::Zeigen();
  }
};

}  // namespace

// Needed so QList<Runde> can be a column of the data tables.
Q_DECLARE_METATYPE(Runde)

class TestGFwechseln : public QObject {
  Q_OBJECT

 private slots:
  void Gestaltung();
  void OrdnungAendern_data();
  void OrdnungAendern();
  void LetzteZifferLoeschenIstStill();
  void OrdnungVerlassen_data();
  void OrdnungVerlassen();
  void FeldWechseln_data();
  void FeldWechseln();
  void SiebenIgnoriertDasPolynomfeld();
  void ZuruecksetzenNachFehlschlag();
  void NeuesPolynom_data();
  void NeuesPolynom();
  void EchtFeldWechselnMitTastatur();
  void EchtMeldungUeberDemDialogIstKeinVerlassen();
  void EchtOKKlickVerlaesstDasFeld();
  void EchtNeuesPolynomMitEnter();
  void Urteilszeile_data();
  void Urteilszeile();
  void UrteilFolgtJederTaste();
  void LangesUrteil();
  void Vorschlag_data();
  void Vorschlag();
};

void TestGFwechseln::Gestaltung() {
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  QCOMPARE(f.windowTitle(), QStringLiteral("Galoisfeld wechseln"));
  // The size and positions are fixed, not laid out.
  QCOMPARE(f.size(), QSize(426, 303));
  QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(f.windowFlags() & Qt::WindowMinMaxButtonsHint));
  QCOMPARE(f.font().pixelSize(), 11);
  QCOMPARE(f.Panel1->geometry(), QRect(8, 8, 410, 287));

  struct Platz {
    QWidget* w;
    QRect rect;
    int pixel;
  };
  // A width or height of -1 means only the position is fixed there, since these labels size
  // themselves.
  const Platz plaetze[] = {
      {f.ed_GF, QRect(166, 49, 73, 33), 21},   {f.ed_irrPolynom, QRect(24, 184, 361, 33), 21},
      {f.btn_OK, QRect(231, 248, 75, 25), 11}, {f.btn_Abbruch, QRect(328, 248, 75, 25), 11},
      {f.Label1, QRect(24, 24, -1, -1), 16},   {f.Label2, QRect(24, 63, -1, -1), 16},
      {f.Label4, QRect(24, 96, -1, -1), 16},   {f.Label5, QRect(114, 96, -1, -1), 16},
      {f.Label3, QRect(24, 145, -1, -1), 16},
  };
  for (const auto& platz : plaetze) {
    QCOMPARE(platz.w->parentWidget(), f.Panel1);
    QCOMPARE(platz.w->pos(), platz.rect.topLeft());
    if (platz.rect.width() > 0) QCOMPARE(platz.w->width(), platz.rect.width());
    if (platz.rect.height() > 0) QCOMPARE(platz.w->height(), platz.rect.height());
    QCOMPARE(platz.w->font().pixelSize(), platz.pixel);
  }
  // The prompt's first line is 327 px wide, or wider when the font needs it
  // to keep "Sie" on that line.
  QVERIFY(f.Label1->width() >= 327);
  QVERIFY(f.Label1->height() < 2 * f.Label1->fontMetrics().height());
  QCOMPARE(f.Label6->font().pixelSize(), 11);
  QCOMPARE(f.Label6->y(), 94);
  QCOMPARE(f.Label6->x(), f.Label5->x() + f.Label5->width() + 4);
  // Labels size themselves to their captions.
  QCOMPARE(f.Label2->size(), f.Label2->sizeHint());
  QVERIFY(f.Label1->wordWrap());

  QCOMPARE(f.Label1->text(), QStringLiteral("Bitte geben Sie das Galoisfeld ein, zu dem Sie "));
  QCOMPARE(f.Label2->text(), QStringLiteral("wechseln möchten:"));
  QCOMPARE(f.Label4->text(), QStringLiteral("Zerlegung:"));
  QCOMPARE(f.Label3->text(), QStringLiteral("irreduzibles Polynom:"));
  QCOMPARE(f.btn_OK->text(), QStringLiteral("OK"));
  QCOMPARE(f.btn_Abbruch->text(), QStringLiteral("Abbrechen"));
  QVERIFY(f.btn_OK->isDefault());

  // Tab order: the two edits, then OK and Abbrechen; labels take no focus.
  QList<QWidget*> tabfolge;
  // Walks the focus chain from the order edit and keeps the first four widgets that take Tab
  // focus.
  for (QWidget* w = f.ed_GF; tabfolge.size() < 4; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) tabfolge << w;
  QCOMPARE(tabfolge, (QList<QWidget*>{f.ed_GF, f.ed_irrPolynom, f.btn_OK, f.btn_Abbruch}));

  // Cancel button, Esc and closing the window all give mrCancel.
  f.btn_Abbruch->click();
  QCOMPARE(f.result(), int(mrCancel));
  // OK in between shows that the result is set anew on each close, not kept from before.
  f.btn_OK->click();
  QCOMPARE(f.result(), int(mrOk));
  f.reject();
  QCOMPARE(f.result(), int(mrCancel));
}

// The columns are the typed text, the text left in the edit, and the number of "positive whole
// numbers" notices.
void TestGFwechseln::OrdnungAendern_data() {
  QTest::addColumn<QString>("getippt");
  QTest::addColumn<QString>("bleibt");
  QTest::addColumn<int>("meldungen");

  QTest::newRow("Buchstabe") << "a"
                             << "" << 1;
  QTest::newRow("Minus zuerst") << "-"
                                << "" << 1;
  // A bad character clears the whole edit, not just that character: "12a" leaves "".
  QTest::newRow("Buchstabe nach Ziffern") << "12a"
                                          << "" << 1;
  // Zero passes while typing; it is judged only when the edit is left.
  QTest::newRow("Null bleibt") << "0"
                               << "0" << 0;
  QTest::newRow("Zahl") << "16384"
                        << "16384" << 0;
  // 2^31 = 2147483648 is one more than the largest 32-bit int, so it is refused like a letter.
  QTest::newRow("über 32 Bit") << "2147483648"
                               << "" << 1;
  QTest::newRow("größte Zahl") << "2147483647"
                               << "2147483647" << 0;
}

void TestGFwechseln::OrdnungAendern() {
  QFETCH(QString, getippt);
  QFETCH(QString, bleibt);
  QFETCH(int, meldungen);
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  QTest::keyClicks(f.ed_GF, getippt);
  QCOMPARE(f.ed_GF->text(), bleibt);
  // QStringList(n, s) holds n copies, so 0 expects no notice and 1 expects exactly one.
  QCOMPARE(dialoge.aufrufe, QStringList(meldungen, MeldungKeineZahl));
}

void TestGFwechseln::LetzteZifferLoeschenIstStill() {
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  QTest::keyClicks(f.ed_GF, "7");
  QTest::keyClick(f.ed_GF, Qt::Key_Backspace);
  // Deleting down to empty raises no notice.
  QCOMPARE(f.ed_GF->text(), QString());
  // A negative number set from code is refused as well.
  f.ed_GF->setText("-5");
  QCOMPARE(f.ed_GF->text(), QString());
  // The negative number set from code gave the only notice.
  QCOMPARE(dialoge.aufrufe, QStringList{MeldungKeineZahl});
}

void TestGFwechseln::OrdnungVerlassen_data() {
  QTest::addColumn<QString>("ordnung");
  QTest::addColumn<bool>("polynomVorher");
  QTest::addColumn<QString>("basis");
  // A null exponent means Label6 must be hidden.
  QTest::addColumn<QString>("exponent");  // null: hidden
  QTest::addColumn<bool>("polynomNachher");
  QTest::addColumn<QString>("fokus");

  QTest::newRow("8") << "8" << false << "2"
                     << "3" << true << "ed_irrPolynom";
  QTest::newRow("9 aktiv") << "9" << true << "3"
                           << "2" << true << "ed_irrPolynom";
  QTest::newRow("7 bleibt gesperrt") << "7" << false << "7"
                                     << "1" << false << "btn_OK";
  QTest::newRow("7 bleibt frei") << "7" << true << "7"
                                 << "1" << true << "btn_OK";
  QTest::newRow("1") << "1" << false << "0"
                     << "0" << false << "btn_OK";
  // No prime power: "Fehler!" replaces the base, the exponent is hidden, and the focus goes back
  // to the order edit.
  QTest::newRow("12") << "12" << true << "Fehler!" << QString() << false << "ed_GF";
  QTest::newRow("0") << "0" << false << "Fehler!" << QString() << false << "ed_GF";
  QTest::newRow("leer") << "" << true << "p"
                        << "q" << false << "btn_OK";
  QTest::newRow("über MaxOrdnung") << "32768" << false << "2"
                                   << "15" << true << "ed_irrPolynom";
}

void TestGFwechseln::OrdnungVerlassen() {
  QFETCH(QString, ordnung);
  QFETCH(bool, polynomVorher);
  QFETCH(QString, basis);
  QFETCH(QString, exponent);
  QFETCH(bool, polynomNachher);
  QFETCH(QString, fokus);
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  f.ed_GF->setText(ordnung);
  f.ed_irrPolynom->setEnabled(polynomVorher);
  f.btn_OK->setFocus();  // where the focus went on leaving the edit
  // Called directly, since the test does not run an event loop.
  f.ed_GFExit();

  QCOMPARE(f.Label5->text(), basis);
  QCOMPARE(f.Label6->isHidden(), exponent.isNull());
  if (!exponent.isNull()) {
    QCOMPARE(f.Label6->text(), exponent);
    QCOMPARE(f.Label6->x(), f.Label5->x() + f.Label5->width() + 4);
    QCOMPARE(f.Label6->y(), 94);
  }
  QCOMPARE(f.Label5->size(), f.Label5->sizeHint());
  QCOMPARE(f.ed_irrPolynom->isEnabled(), polynomNachher);
  // Turns the column's name into the widget it stands for.
  const QWidget* erwartet = fokus == "ed_GF"           ? static_cast<QWidget*>(f.ed_GF)
                            : fokus == "ed_irrPolynom" ? static_cast<QWidget*>(f.ed_irrPolynom)
                                                       : static_cast<QWidget*>(f.btn_OK);
  QCOMPARE(f.focusWidget(), erwartet);
  // Leaving the edit raises no notice in any row; notices come only on confirming.
  QVERIFY(dialoge.aufrufe.isEmpty());
}

void TestGFwechseln::FeldWechseln_data() {
  QTest::addColumn<QList<Runde>>("runden");
  QTest::addColumn<QList<int>>("antworten");
  QTest::addColumn<QStringList>("aufrufe");
  QTest::addColumn<bool>("ergebnis");
  // n, p and q as written back on success; empty when the switch fails.
  QTest::addColumn<QList<int>>("npq");
  QTest::addColumn<bool>("mitPolynom");
  QTest::addColumn<QString>("polynom");
  QTest::addColumn<QStringList>("ordnungBeimZeigen");

  const QList<int> keine;
  QTest::newRow("9 mit x^2+1") << QList<Runde>{{"9", "x^2+1"}} << keine << QStringList{Erfolg("9=3^2")}
                               << true << QList<int>{9, 3, 2} << true << "x^2+1" << QStringList{""};
  // A capital X is accepted and written back in lower case.
  QTest::newRow("8 mit X^3+x+1") << QList<Runde>{{"8", "X^3+x+1"}} << keine << QStringList{Erfolg("8=2^3")}
                                 << true << QList<int>{8, 2, 3} << true << "x^3+x+1" << QStringList{""};
  QTest::newRow("7") << QList<Runde>{{"7", Nichts}} << keine << QStringList{Erfolg("7=7^1")} << true
                     << QList<int>{7, 7, 1} << false << "" << QStringList{""};
  // No polynomial: the error question comes, "Ja" switches without one, and an info notice warns
  // that only addition is built.
  QTest::newRow("8 leer, Ja") << QList<Runde>{{"8", ""}} << QList<int>{mrYes}
                              << QStringList{FrageFehler,
                                             "Info|INFORMATION|Erfolgreicher Wechsel zu GF mit n=8=2^3/ /"
                                             "ACHTUNG!!! Es wird nur eine Additionstabelle erzeugt!"}
                              << true << QList<int>{8, 2, 3} << false << "" << QStringList{""};
  // 2x has no place over GF(2), so the polynomial counts as faulty. "Nein" shows the dialog again
  // with the order still in it, and cancelling reports that nothing was switched.
  QTest::newRow("8 falsches Polynom, Nein, Abbruch")
      << QList<Runde>{{"8", "x^3+2x+1"}, {Nichts, Nichts, mrCancel}} << QList<int>{mrNo}
      << QStringList{FrageFehler, MeldungNichtGewechselt} << false << QList<int>{} << false << ""
      << QStringList{"", "8"};
  QTest::newRow("8 leer, Nein, dann mit Polynom")
      << QList<Runde>{{"8", ""}, {Nichts, "x^3+x^2+1"}} << QList<int>{mrNo}
      << QStringList{FrageFehler, Erfolg("8=2^3")} << true << QList<int>{8, 2, 3} << true << "x^3+x^2+1"
      << QStringList{"", "8"};
  QTest::newRow("sofort Abbruch") << QList<Runde>{{Nichts, Nichts, mrCancel}} << keine << QStringList{}
                                  << false << QList<int>{} << false << "" << QStringList{""};
  QTest::newRow("12, Abbruch") << QList<Runde>{{"12", Nichts}, {Nichts, Nichts, mrCancel}} << keine
                               << QStringList{MeldungNichtPotenz, MeldungNichtGewechselt} << false
                               << QList<int>{} << false << "" << QStringList{"", "12"};
  QTest::newRow("0, Abbruch") << QList<Runde>{{"0", Nichts}, {Nichts, Nichts, mrCancel}} << keine
                              << QStringList{MeldungNichtPotenz, MeldungNichtGewechselt} << false
                              << QList<int>{} << false << "" << QStringList{"", "0"};
  // Order 1 loops back silently, and a cancel after silent rounds reports nothing.
  QTest::newRow("1 still, Abbruch") << QList<Runde>{{"1", Nichts}, {Nichts, Nichts, mrCancel}} << keine
                                    << QStringList{} << false << QList<int>{} << false << ""
                                    << QStringList{"", "1"};
  QTest::newRow("leer still, Abbruch")
      << QList<Runde>{{"", Nichts}, {Nichts, Nichts, mrCancel}} << keine << QStringList{} << false
      << QList<int>{} << false << "" << QStringList{"", ""};
  // Unlike the silent row above, an earlier failure is remembered through a silent round, so the
  // cancel still reports it.
  QTest::newRow("12, leer, Abbruch meldet")
      << QList<Runde>{{"12", Nichts}, {"", Nichts}, {Nichts, Nichts, mrCancel}} << keine
      << QStringList{MeldungNichtPotenz, MeldungNichtGewechselt} << false << QList<int>{} << false << ""
      << QStringList{"", "12", ""};
  QTest::newRow("12, dann 9") << QList<Runde>{{"12", Nichts}, {"9", "x^2+1"}} << keine
                              << QStringList{MeldungNichtPotenz, Erfolg("9=3^2")} << true
                              << QList<int>{9, 3, 2} << true << "x^2+1" << QStringList{"", "12"};
  QTest::newRow("über MaxOrdnung, Abbruch")
      << QList<Runde>{{"32768", "x^15+x+1"}, {Nichts, Nichts, mrCancel}} << keine
      << QStringList{MeldungZuGross, MeldungNichtGewechselt} << false << QList<int>{} << false << ""
      << QStringList{"", "32768"};
  // 16411 is above 16384 although it is prime; 16384 = 2^14 itself is accepted, so the limit is
  // inclusive.
  QTest::newRow("Primzahl über MaxOrdnung, dann 16384")
      << QList<Runde>{{"16411", Nichts}, {"16384", "x^14+x^5+1"}} << keine
      << QStringList{MeldungZuGross, Erfolg("16384=2^14")} << true << QList<int>{16384, 2, 14} << true
      << "x^14+x^5+1" << QStringList{"", "16411"};
}

void TestGFwechseln::FeldWechseln() {
  QFETCH(QList<Runde>, runden);
  QFETCH(QList<int>, antworten);
  QFETCH(QStringList, aufrufe);
  QFETCH(bool, ergebnis);
  QFETCH(QList<int>, npq);
  QFETCH(bool, mitPolynom);
  QFETCH(QString, polynom);
  QFETCH(QStringList, ordnungBeimZeigen);

  SkriptDialoge dialoge;
  dialoge.antworten = antworten;
  SkriptFenster f(dialoge);
  // Left over from an earlier use; the reset must clear it.
  f.ed_GF->setText("25");
  f.ed_irrPolynom->setText("x^2+1");
  f.runden = runden;

  std::optional<Polynom> aus;
  // -1 and the flipped flag make an output that was never written visible.
  std::int32_t n = -1, p = -1, q = -1;
  bool mit = !mitPolynom;
  QCOMPARE(f.FeldWechseln(aus, n, p, q, mit), ergebnis);
  QCOMPARE(dialoge.aufrufe, aufrufe);
  QVERIFY(f.runden.isEmpty());
  QVERIFY(!f.zuVieleRunden);
  QVERIFY(!f.gesperrtGetippt);
  QVERIFY(!dialoge.unerwarteteFrage);
  QVERIFY(dialoge.antworten.isEmpty());
  QCOMPARE(f.ordnungBeimZeigen, ordnungBeimZeigen);
  // value(0) yields an empty string when nothing was recorded; otherwise the first showing must
  // find the polynomial edit empty.
  QCOMPARE(f.polynomBeimZeigen.value(0), QString());
  if (ergebnis) {
    QCOMPARE((QList<int>{n, p, q}), npq);
    QCOMPARE(mit, mitPolynom);
    QCOMPARE(Polynomtext(aus), polynom);
    // A field polynomial of the right degree has degree q.
    if (mit) QCOMPARE(aus->Grad(), q);
  }
}

namespace {
// Types 8, nonsense into the polynomial edit that 8 enabled, then 7, and
// confirms.
class SiebenNachAcht : public Tfrm_wechseln {
 public:
  using Tfrm_wechseln::Tfrm_wechseln;

 protected:
  int Zeigen() override {
    ed_GF->setText("8");
    ed_GFExit();
    ed_irrPolynom->setText("kein Polynom");
    ed_GF->setText("7");
    ed_GFExit();
    return mrOk;
  }
};
}  // namespace

void TestGFwechseln::SiebenIgnoriertDasPolynomfeld() {
  SkriptDialoge dialoge;
  SiebenNachAcht f(dialoge);
  // Filled beforehand, so the test sees that switching to 7 clears them.
  std::optional<Polynom> aus = Polynom{1, 1};
  std::int32_t n = 0, p = 0, q = 0;
  bool mit = true;
  QVERIFY(f.FeldWechseln(aus, n, p, q, mit));
  // 7 leaves the edit enabled and its text in place, yet the switch ignores that text and asks
  // nothing.
  QVERIFY(f.ed_irrPolynom->isEnabled());
  QCOMPARE((QList<int>{n, p, q}), (QList<int>{7, 7, 1}));
  QVERIFY(!mit);
  QVERIFY(!aus.has_value());
  QCOMPARE(dialoge.aufrufe, QStringList{Erfolg("7=7^1")});
}

void TestGFwechseln::ZuruecksetzenNachFehlschlag() {
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  f.ed_GF->setText("12");
  f.ed_GFExit();
  QVERIFY(f.Label6->isHidden());

  // Puts the dialog into the mode for a new polynomial of the current GF(9).
  f.FuerNeuesPolynom(9, 3, 2);
  QVERIFY(!f.ed_GF->isEnabled());
  QCOMPARE(f.ed_GF->text(), QStringLiteral("9"));
  QCOMPARE(f.Label1->text(), QStringLiteral("Aktuelles Galoisfeld:"));
  // Exactly 327 here; in the normal mode, the width may grow to keep the prompt on one line.
  QCOMPARE(f.Label1->width(), 327);
  QVERIFY(f.Label2->isHidden());
  QCOMPARE(f.Label3->text(), QStringLiteral("Bitte geben Sie das neue irreduzible Polynom ein:"));
  QVERIFY(f.ed_irrPolynom->isEnabled());
  QCOMPARE(f.Label5->text(), QStringLiteral("3"));
  QCOMPARE(f.Label6->text(), QStringLiteral("2"));
  // The exponent shows again after the base, not where a failed order left it.
  QVERIFY(!f.Label6->isHidden());
  QCOMPARE(f.Label6->x(), f.Label5->x() + f.Label5->width() + 4);
  // In this mode, showing focuses the polynomial edit.
  f.FormShow();
  QCOMPARE(f.focusWidget(), f.ed_irrPolynom);

  f.ed_irrPolynom->setText("x^2+1");
  // Brings back the normal mode with empty edits and the placeholders p and q.
  f.Zuruecksetzen();
  QVERIFY(f.ed_GF->isEnabled());
  QCOMPARE(f.ed_GF->text(), QString());
  QCOMPARE(f.ed_irrPolynom->text(), QString());
  QVERIFY(!f.ed_irrPolynom->isEnabled());
  QCOMPARE(f.Label1->text(), QStringLiteral("Bitte geben Sie das Galoisfeld ein, zu dem Sie "));
  QVERIFY(f.Label1->width() >= 327);
  QVERIFY(f.Label1->height() < 2 * f.Label1->fontMetrics().height());
  QVERIFY(!f.Label2->isHidden());
  QCOMPARE(f.Label3->text(), QStringLiteral("irreduzibles Polynom:"));
  QCOMPARE(f.Label5->text(), QStringLiteral("p"));
  QCOMPARE(f.Label6->text(), QStringLiteral("q"));
  QVERIFY(!f.Label6->isHidden());
  f.FormShow();
  QCOMPARE(f.focusWidget(), f.ed_GF);
  QVERIFY(dialoge.aufrufe.isEmpty());
}

void TestGFwechseln::NeuesPolynom_data() {
  QTest::addColumn<QList<Runde>>("runden");
  QTest::addColumn<QStringList>("aufrufe");
  QTest::addColumn<bool>("ergebnis");
  QTest::addColumn<QString>("polynom");
  QTest::addColumn<QStringList>("polynomBeimZeigen");

  // Notice for a rejected polynomial.
  const QString fehler = QStringLiteral("Meldung|ACHTUNG|Fehler bei der Eingabe!");
  const QString abgebrochen = QStringLiteral("Meldung|INFORMATION|Die Eingabe wurde abgebrochen!");
  // The last use of the dialog left "x^2+1" in the edit.
  QTest::newRow("angenommen") << QList<Runde>{{Nichts, "X^2+2x+2"}}
                              << QStringList{"Meldung|ERFOLGREICH|Erfolgreicher Wechsel zum Polynom:x^2+2x+2"}
                              << true << "x^2+2x+2" << QStringList{"x^2+1"};
  QTest::newRow("alter Text angenommen")
      << QList<Runde>{{Nichts, Nichts}}
      << QStringList{"Meldung|ERFOLGREICH|Erfolgreicher Wechsel zum Polynom:x^2+1"} << true << "x^2+1"
      << QStringList{"x^2+1"};
  // x^2+3 has coefficient 3, not below p = 3, so it is rejected. The next showing keeps the
  // rejected text for correction, and cancelling reports the abort.
  QTest::newRow("abgelehnt, Abbruch")
      << QList<Runde>{{Nichts, "x^2+3"}, {Nichts, Nichts, mrCancel}} << QStringList{fehler, abgebrochen}
      << false << "" << QStringList{"x^2+1", "x^2+3"};
  QTest::newRow("abgelehnt, dann angenommen")
      << QList<Runde>{{Nichts, "x^3+1"}, {Nichts, "x^2+x+2"}}
      << QStringList{fehler, "Meldung|ERFOLGREICH|Erfolgreicher Wechsel zum Polynom:x^2+x+2"} << true
      << "x^2+x+2" << QStringList{"x^2+1", "x^3+1"};
  // Unlike FeldWechseln, an immediate cancel here gives a notice.
  QTest::newRow("sofort Abbruch") << QList<Runde>{{Nichts, Nichts, mrCancel}} << QStringList{abgebrochen}
                                  << false << "" << QStringList{"x^2+1"};
}

void TestGFwechseln::NeuesPolynom() {
  QFETCH(QList<Runde>, runden);
  QFETCH(QStringList, aufrufe);
  QFETCH(bool, ergebnis);
  QFETCH(QString, polynom);
  QFETCH(QStringList, polynomBeimZeigen);

  SkriptDialoge dialoge;
  SkriptFenster f(dialoge);
  f.ed_irrPolynom->setText("x^2+1");
  f.runden = runden;
  std::optional<Polynom> aus;
  // The mode for GF(9) = 3^2: a new polynomial for a fixed field.
  QCOMPARE(f.NeuesPolynom(aus, 9, 3, 2), ergebnis);
  QCOMPARE(dialoge.aufrufe, aufrufe);
  QVERIFY(f.runden.isEmpty());
  QVERIFY(!f.zuVieleRunden);
  QCOMPARE(f.polynomBeimZeigen, polynomBeimZeigen);
  // The order edit shows the locked 9 at each showing.
  QCOMPARE(f.ordnungBeimZeigen.value(0), QStringLiteral("9"));
  QVERIFY(!f.ed_GF->isEnabled());
  QCOMPARE(f.focusWidget(), f.ed_irrPolynom);
  QCOMPARE(Polynomtext(aus), ergebnis ? polynom : QString());
  // Degree 2 matches q of GF(9).
  if (ergebnis) QCOMPARE(aus->Grad(), 2);
}

void TestGFwechseln::EchtFeldWechselnMitTastatur() {
  Waechter waechter;
  SkriptDialoge dialoge;
  dialoge.antworten = {mrNo};
  EchtesFenster f(dialoge);
  QStringList beobachtet;
  auto fokus = [&f] {
    QWidget* w = QApplication::focusWidget();
    return w == f.ed_GF ? "ed_GF" : w == f.ed_irrPolynom ? "ed_irrPolynom" : "anderes";
  };
  // Round 1: 8, Tab into the polynomial edit, Enter with no polynomial.
  f.skripte << [&](EchtesFenster& w) {
    beobachtet << fokus();
    QTest::keyClicks(w.ed_GF, "8");
    QTest::keyClick(w.ed_GF, Qt::Key_Tab);
    beobachtet << fokus() << w.Label5->text() + "^" + w.Label6->text();
    // Enter in the polynomial edit triggers the default OK button; the empty polynomial brings the
    // question, and the queued "Nein" shows the dialog again.
    QTest::keyClick(w.ed_irrPolynom, Qt::Key_Return);
  };
  // Round 2, after Nein: the focus starts in the order edit again.
  f.skripte << [&](EchtesFenster& w) {
    beobachtet << fokus();
    QTest::keyClick(w.ed_GF, Qt::Key_Tab);
    beobachtet << fokus();
    QTest::keyClicks(w.ed_irrPolynom, "x^3+x+1");
    // A mouse click on OK confirms the second round.
    QTest::mouseClick(w.btn_OK, Qt::LeftButton);
  };
  std::optional<Polynom> aus;
  std::int32_t n = 0, p = 0, q = 0;
  bool mit = false;
  const bool ergebnis = f.FeldWechseln(aus, n, p, q, mit);
  QVERIFY(!waechter.ausgeloest);
  QVERIFY(!f.zuVieleRunden);
  QVERIFY(f.skripte.isEmpty());
  // Tab left the order edit, so 8 was decomposed to 2^3 before Enter. After "Nein", the focus
  // starts in the order edit again.
  QCOMPARE(beobachtet, (QStringList{"ed_GF", "ed_irrPolynom", "2^3", "ed_GF", "ed_irrPolynom"}));
  QVERIFY(ergebnis);
  QCOMPARE((QList<int>{n, p, q}), (QList<int>{8, 2, 3}));
  QVERIFY(mit);
  QCOMPARE(Polynomtext(aus), QStringLiteral("x^3+x+1"));
  QCOMPARE(dialoge.aufrufe, (QStringList{FrageFehler, Erfolg("8=2^3")}));
  // Accepting hid the dialog.
  QVERIFY(!f.isVisible());
}

void TestGFwechseln::EchtMeldungUeberDemDialogIstKeinVerlassen() {
  // A message window over the dialog takes the activation, not the focus
  // within the dialog: the order edit is not left.
  Waechter waechter;
  SkriptDialoge dialoge;
  EchtesFenster f(dialoge);
  QString basis, fokusDanach;
  f.skripte << [&](EchtesFenster& w) {
    QTest::keyClicks(w.ed_GF, "12");
    QDialog meldung(&w);
    meldung.setModal(true);
    meldung.show();
    // The message window is made active and the test waits for it, as a real notice would.
    QApplication::setActiveWindow(&meldung);
    QTRY_COMPARE(QApplication::activeWindow(), &meldung);
    // Still the placeholder, so the loss of activation did not decompose 12.
    basis = w.Label5->text();
    meldung.close();
    QApplication::setActiveWindow(&w);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    fokusDanach = QApplication::focusWidget() == w.ed_GF ? "ed_GF" : "anderes";
    // Escape rejects the dialog; 12 was never confirmed, so no notice follows.
    QTest::keyClick(w.ed_GF, Qt::Key_Escape);
  };
  std::optional<Polynom> aus;
  std::int32_t n = 0, p = 0, q = 0;
  bool mit = false;
  QVERIFY(!f.FeldWechseln(aus, n, p, q, mit));
  QVERIFY(!waechter.ausgeloest);
  QCOMPARE(basis, QStringLiteral("p"));
  QCOMPARE(fokusDanach, QStringLiteral("ed_GF"));
  QVERIFY(dialoge.aufrufe.isEmpty());
}

void TestGFwechseln::EchtOKKlickVerlaesstDasFeld() {
  Waechter waechter;
  SkriptDialoge dialoge;
  EchtesFenster f(dialoge);
  QString basisNachKlick, zweiteRunde;
  f.skripte << [&](EchtesFenster& w) {
    QTest::keyClicks(w.ed_GF, "x");  // refused and emptied at once
    QTest::keyClicks(w.ed_GF, "12");
    // The click takes the focus from the order edit. 12 is decomposed to "Fehler!", then
    // confirming fails and the dialog is shown again.
    QTest::mouseClick(w.btn_OK, Qt::LeftButton);
    basisNachKlick = w.Label5->text();
  };
  f.skripte << [&](EchtesFenster& w) {
    // The second showing keeps the typed 12 and its "Fehler!", and the focus is back in the order
    // edit.
    zweiteRunde = w.ed_GF->text() + "|" + w.Label5->text() + "|" +
                  (QApplication::focusWidget() == w.ed_GF ? "ed_GF" : "anderes");
    QTest::keyClick(w.ed_GF, Qt::Key_Escape);
  };
  std::optional<Polynom> aus;
  std::int32_t n = 0, p = 0, q = 0;
  bool mit = false;
  QVERIFY(!f.FeldWechseln(aus, n, p, q, mit));
  QVERIFY(!waechter.ausgeloest);
  QVERIFY(!f.zuVieleRunden);
  QVERIFY(f.skripte.isEmpty());
  // Clicking OK moved the focus out of the order edit, so it was decomposed.
  QCOMPARE(basisNachKlick, QStringLiteral("Fehler!"));
  QCOMPARE(zweiteRunde, QStringLiteral("12|Fehler!|ed_GF"));
  // The refused letter, the failed confirm, and the notice after Escape, in that order.
  QCOMPARE(dialoge.aufrufe, (QStringList{MeldungKeineZahl, MeldungNichtPotenz, MeldungNichtGewechselt}));
}

void TestGFwechseln::EchtNeuesPolynomMitEnter() {
  Waechter waechter;
  SkriptDialoge dialoge;
  EchtesFenster f(dialoge);
  QString fokusBeimZeigen;
  f.skripte << [&](EchtesFenster& w) {
    fokusBeimZeigen = QApplication::focusWidget() == w.ed_irrPolynom ? "ed_irrPolynom" : "anderes";
    QTest::keyClicks(w.ed_irrPolynom, "x^4+x+1");
    // Enter confirms through the default button, with no mouse.
    QTest::keyClick(w.ed_irrPolynom, Qt::Key_Return);
  };
  std::optional<Polynom> aus;
  QVERIFY(f.NeuesPolynom(aus, 16, 2, 4));
  QVERIFY(!waechter.ausgeloest);
  QCOMPARE(fokusBeimZeigen, QStringLiteral("ed_irrPolynom"));
  QCOMPARE(Polynomtext(aus), QStringLiteral("x^4+x+1"));
  QCOMPARE(dialoge.aufrufe, QStringList{"Meldung|ERFOLGREICH|Erfolgreicher Wechsel zum Polynom:x^4+x+1"});
}

void TestGFwechseln::Urteilszeile_data() {
  QTest::addColumn<QString>("ordnung");
  QTest::addColumn<QString>("polynom");
  // An empty verdict means no verdict line at all.
  QTest::addColumn<QString>("urteil");
  QTest::addColumn<bool>("rot");
  QTest::newRow("primitiv") << "8"
                            << "x^3+x+1"
                            << "irreduzibel und primitiv" << false;
  QTest::newRow("AES") << "256"
                       << "x^8+x^4+x^3+x+1"
                       << "irreduzibel, nicht primitiv" << false;
  // x^4+x^3+x^2+x+1 divides x^5-1, so x^5 = 1 and x has order 5, below 15.
  QTest::newRow("x hat Ordnung 5") << "16"
                                   << "x^4+x^3+x^2+x+1"
                                   << "irreduzibel, nicht primitiv" << false;
  // x^2 = -1, so x^4 = 1 and x has order 4, below 8.
  QTest::newRow("GF(9) x^2+1") << "9"
                               << "x^2+1"
                               << "irreduzibel, nicht primitiv" << false;
  // (x+1)^3 = x^3+3x^2+3x+1, which over GF(2) is x^3+x^2+x+1.
  QTest::newRow("(x+1)^3") << "8"
                           << "x^3+x^2+x+1"
                           << "reduzibel: (x+1)^3 – kein Körper" << true;
  // Over GF(3), x^2+2 = x^2-1 = (x+1)(x-1), and -1 is 2.
  QTest::newRow("(x+1)(x+2)") << "9"
                              << "x^2+2"
                              << "reduzibel: (x+1)*(x+2) – kein Körper" << true;
  QTest::newRow("x(x^2+x+1)") << "8"
                              << "x^3+x^2+x"
                              << "reduzibel: (x)*(x^2+x+1) – kein Körper" << true;
  // Wrong degree and bad coefficients are told as messages, but not in red.
  QTest::newRow("falscher Grad") << "8"
                                 << "x^2+1"
                                 << "Grad 3 erwartet, das Polynom hat Grad 2." << false;
  QTest::newRow("Koeffizient") << "8"
                               << "x^3+2x+1"
                               << "Der Koeffizient 2 ist nicht kleiner als p = 2." << false;
  QTest::newRow("leer") << "8"
                        << ""
                        << "" << false;
  // No verdict where the order gives no polynomial to judge: 12, a prime, or an empty order.
  QTest::newRow("keine Primzahlpotenz") << "12"
                                        << "x^3+x+1"
                                        << "" << false;
  QTest::newRow("q = 1") << "7"
                         << "x+1"
                         << "" << false;
  QTest::newRow("ohne Ordnung") << ""
                                << "x^3+x+1"
                                << "" << false;
  // The order 1 loops back without a message; the line says why.
  QTest::newRow("Ordnung 1") << "1"
                             << ""
                             << "1 ist keine Primzahlpotenz" << true;
  QTest::newRow("Ordnung 1 mit Polynom") << "1"
                                         << "x+1"
                                         << "1 ist keine Primzahlpotenz" << true;
}

void TestGFwechseln::Urteilszeile() {
  QFETCH(QString, ordnung);
  QFETCH(QString, polynom);
  QFETCH(bool, rot);
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  f.ed_GF->setText(ordnung);
  // Enabled by hand, since no exit handler runs in this test.
  f.ed_irrPolynom->setEnabled(true);
  f.ed_irrPolynom->setText(polynom);
  // The verdict comes from a worker thread.
  QTRY_VERIFY(!f.UrteilLaeuft());
  // QTEST takes the expected text from the "urteil" column.
  QTEST(f.lb_Urteil->text(), "urteil");
  // Red only for reducible polynomials and order 1.
  QCOMPARE(f.lb_Urteil->palette().color(QPalette::WindowText) == QColor(Qt::red), rot);
  QCOMPARE(f.lb_Urteil->parentWidget(), f.Panel1);
  // A reader hears the verdict itself with the name.
  QFETCH(QString, urteil);
  QCOMPARE(f.lb_Urteil->accessibleName(),
           urteil.isEmpty() ? QStringLiteral("Urteil") : QStringLiteral("Urteil: ") + urteil);
  // Between the polynomial edit and the buttons, inside the panel.
  QVERIFY(f.lb_Urteil->y() >= f.ed_irrPolynom->geometry().bottom());
  // The label lies between the polynomial edit and the buttons.
  QVERIFY(f.lb_Urteil->geometry().bottom() < f.btn_OK->y());
  QVERIFY(dialoge.aufrufe.isEmpty());

  // The same polynomial for a new polynomial of the current field.
  if (ordnung == QStringLiteral("8") && !polynom.isEmpty()) {
    f.FuerNeuesPolynom(8, 2, 3);
    // Clearing first makes sure the text changes, so the verdict is worked out again in this mode.
    f.ed_irrPolynom->setText(QString());
    f.ed_irrPolynom->setText(polynom);
    QTRY_VERIFY(!f.UrteilLaeuft());
    QTEST(f.lb_Urteil->text(), "urteil");
  }
}

// A verdict longer than the line between the edit and the buttons: two
// lines, the second ending in "…"; the whole verdict in tooltip, accessible
// name and description. Factors of x^14+x+1 over GF(2) from PARI/GP
// (factormod(x^14+x+1, 2)).
void TestGFwechseln::LangesUrteil() {
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QList<QAccessible::Event> ereignisse;
  // The update handler is a plain function pointer, so the lambda cannot capture; these statics
  // are how it reaches the list and the label.
  static QList<QAccessible::Event>* gesammelt = nullptr;
  static QObject* beobachtet = nullptr;
  gesammelt = &ereignisse;
  beobachtet = f.lb_Urteil;
  // Events reach the handler only while accessibility is active, as with a
  // screen reader on the bus (not on the offscreen platform).
  QAccessible::setActive(true);
  const bool aktiv = QAccessible::isActive();
  const auto vorher = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
    if (gesammelt && e->object() == beobachtet) gesammelt->append(e->type());
  });
  f.ed_GF->setText(QStringLiteral("16384"));
  f.ed_irrPolynom->setEnabled(true);
  f.ed_irrPolynom->setText(QStringLiteral("x^14+x+1"));
  const QString ganz = QStringLiteral("reduzibel: (x^2+x+1)*(x^5+x^3+1)*(x^7+x^6+x^5+x^2+1) – kein Körper");
  // The verdict comes from the worker thread.
  QTRY_COMPARE(f.lb_Urteil->toolTip(), ganz);
  // The previous handler is put back and gesammelt is cleared before the list goes out of scope,
  // so later events are not stored into it.
  QAccessible::installUpdateHandler(vorher);
  QAccessible::setActive(false);
  gesammelt = nullptr;
  QCOMPARE(f.lb_Urteil->accessibleDescription(), ganz);
  QCOMPARE(f.lb_Urteil->accessibleName(), QStringLiteral("Urteil: ") + ganz);
  QCOMPARE(QAccessible::queryAccessibleInterface(f.lb_Urteil)->text(QAccessible::Name),
           QStringLiteral("Urteil: ") + ganz);
  // Checked only where activation took effect.
  if (aktiv) QVERIFY(ereignisse.contains(QAccessible::NameChanged));
  // What shows fits the label's two lines, wrapped by the label itself.
  QVERIFY(f.lb_Urteil->heightForWidth(f.lb_Urteil->width()) <= f.lb_Urteil->height());
  QVERIFY(f.lb_Urteil->text().startsWith(QStringLiteral("reduzibel: (x^2+x+1)")));
  // A message that needs more lines than fit (it quotes a long typed text):
  // as many lines as fit, each within the width, the last ending in "…".
  const QString getippt =
      QStringLiteral("x^3+") + QStringLiteral("x^2+x+").repeated(20) + QStringLiteral("#");
  f.ed_GF->setText(QStringLiteral("8"));
  f.ed_irrPolynom->setText(getippt);
  const QString meldung = f.lb_Urteil->toolTip();
  // The quote is shortened like every long argument in a message.
  QVERIFY2(meldung.contains(getippt.left(50)) && !meldung.contains(getippt), qPrintable(meldung));
  QCOMPARE(f.lb_Urteil->accessibleName(), QStringLiteral("Urteil: ") + meldung);
  const QFontMetrics m(f.lb_Urteil->font());
  const QStringList zeilen = f.lb_Urteil->text().split('\n');
  // As many lines as whole line spacings fit in the label's height.
  QCOMPARE(zeilen.size(), f.lb_Urteil->height() / m.lineSpacing());
  for (const QString& z : zeilen) QVERIFY2(m.horizontalAdvance(z) <= f.lb_Urteil->width(), qPrintable(z));
  QVERIFY2(zeilen.last().endsWith(QStringLiteral("…")), qPrintable(zeilen.last()));
  // The shown lines are the start of the full message.
  QVERIFY(meldung.startsWith(zeilen.first()));
  // A short verdict afterwards shows whole again.
  f.ed_irrPolynom->setText(QStringLiteral("x^14+x^10+x^6+x+1"));
  // A short verdict brings no ellipsis back.
  QVERIFY(!f.lb_Urteil->text().contains(QStringLiteral("…")));
  QCOMPARE(f.lb_Urteil->accessibleName(), QStringLiteral("Urteil: ") + f.lb_Urteil->toolTip());
}

void TestGFwechseln::UrteilFolgtJederTaste() {
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QTest::keyClicks(f.ed_GF, QStringLiteral("8"));
  f.ed_GFExit();
  QVERIFY(f.ed_irrPolynom->isEnabled());
  QStringList urteile;
  // Typed one character at a time, waiting for each verdict. Indices 0 to 6 are the prefixes "x"
  // to "x^3+x+1"; index 5 is "x^3+x+".
  for (QChar c : QStringLiteral("x^3+x+1")) {
    QTest::keyClicks(f.ed_irrPolynom, QString(c));
    QTRY_VERIFY(!f.UrteilLaeuft());
    urteile << f.lb_Urteil->text();
  }
  // "x^3" alone is x * x * x; "x^3+x" is x * (x+1)^2.
  QCOMPARE(urteile.last(), QStringLiteral("irreduzibel und primitiv"));
  // x^3 alone is x·x·x over GF(2).
  QCOMPARE(urteile[2], QStringLiteral("reduzibel: (x)^3 – kein Körper"));
  // x^3+x = x(x^2+1), and x^2+1 = (x+1)^2 over GF(2).
  QCOMPARE(urteile[4], QStringLiteral("reduzibel: (x)*(x+1)^2 – kein Körper"));
  // A trailing "+" cannot be read, so a message takes the place of the verdict.
  QVERIFY(urteile[3].startsWith(QStringLiteral("Das Polynom \"x^3+\" ist nicht lesbar")));
  QTest::keyClick(f.ed_irrPolynom, Qt::Key_Backspace);
  QTRY_VERIFY(!f.UrteilLaeuft());
  // The backspace gives "x^3+x+" again and the same verdict as before.
  QCOMPARE(f.lb_Urteil->text(), urteile[5]);
  f.ed_irrPolynom->clear();
  // No wait is needed: an empty edit clears the line at once.
  QCOMPARE(f.lb_Urteil->text(), QString());
  // A new order judges the same text again.
  f.ed_irrPolynom->setText(QStringLiteral("x^2+1"));
  // The wrong-degree message comes without waiting as well.
  QCOMPARE(f.lb_Urteil->text(), QStringLiteral("Grad 3 erwartet, das Polynom hat Grad 2."));
  f.ed_GF->setText(QStringLiteral("9"));
  QTRY_VERIFY(!f.UrteilLaeuft());
  // Changing the order judges the same text again, now over GF(3).
  QCOMPARE(f.lb_Urteil->text(), QStringLiteral("irreduzibel, nicht primitiv"));
  QVERIFY(dialoge.aufrufe.isEmpty());
}

// Conway polynomials from the published tables; the smallest irreducible and
// primitive polynomials by exhaustive search (tests/ui/einblickwerte.py).
void TestGFwechseln::Vorschlag_data() {
  QTest::addColumn<QString>("ordnung");
  // Each entry has a label, the polynomial, two spaces, and the verdict in parentheses.
  QTest::addColumn<QStringList>("eintraege");
  // In GF(16), all three suggestions are the same polynomial.
  QTest::newRow("GF(16)") << "16"
                          << QStringList{"Conway-Polynom: x^4+x+1  (irreduzibel und primitiv)",
                                         "kleinstes primitives: x^4+x+1  (irreduzibel und primitiv)",
                                         "kleinstes irreduzibles: x^4+x+1  (irreduzibel und primitiv)"};
  QTest::newRow("GF(256)") << "256"
                           << QStringList{
                                  "Conway-Polynom: x^8+x^4+x^3+x^2+1  (irreduzibel und primitiv)",
                                  "kleinstes primitives: x^8+x^4+x^3+x^2+1  (irreduzibel und primitiv)",
                                  "kleinstes irreduzibles: x^8+x^4+x^3+x+1  (irreduzibel, nicht primitiv)"};
  QTest::newRow("GF(9)") << "9"
                         << QStringList{"Conway-Polynom: x^2+2x+2  (irreduzibel und primitiv)",
                                        "kleinstes primitives: x^2+x+2  (irreduzibel und primitiv)",
                                        "kleinstes irreduzibles: x^2+1  (irreduzibel, nicht primitiv)"};
}

void TestGFwechseln::Vorschlag() {
  QFETCH(QString, ordnung);
  QFETCH(QStringList, eintraege);
  SkriptDialoge dialoge;
  Tfrm_wechseln f(dialoge);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QCOMPARE(f.btn_Vorschlag->text(), QStringLiteral("Vorschlag"));
  // The button stays disabled until an order asks for a polynomial.
  QVERIFY(!f.btn_Vorschlag->isEnabled());
  QVERIFY(f.btn_Vorschlag->geometry().right() < f.btn_OK->x());
  f.ed_GF->setText(ordnung);
  f.ed_GFExit();
  QVERIFY(f.btn_Vorschlag->isEnabled());
  // The click opens the menu; its actions hold the entries.
  f.btn_Vorschlag->click();
  QStringList texte;
  for (QAction* a : f.MenVorschlag->actions()) texte << a->text();
  QCOMPARE(texte, eintraege);
  // Choosing the last puts it into the edit, where the verdict follows.
  f.MenVorschlag->actions().last()->trigger();
  // The triggered action fills the edit, but the open menu must be hidden by hand.
  f.MenVorschlag->hide();
  // The polynomial is the text between ": " and the two spaces before the verdict.
  const QString gewaehlt =
      eintraege.last().section(QStringLiteral(": "), 1).section(QStringLiteral("  ("), 0, 0);
  QCOMPARE(f.ed_irrPolynom->text(), gewaehlt);
  QVERIFY(f.ed_irrPolynom->isEnabled());
  QTRY_VERIFY(!f.UrteilLaeuft());
  // The verdict is the text inside the parentheses, with the closing ")" cut off.
  QCOMPARE(f.lb_Urteil->text(), eintraege.last().section(QStringLiteral("  ("), 1).chopped(1));
  QVERIFY(dialoge.aufrufe.isEmpty());

  // No suggestions where no polynomial is asked for or the order is too large.
  for (const QString& o :
       {QStringLiteral("7"), QStringLiteral("12"), QStringLiteral(""), QStringLiteral("32768")}) {
    // setText alone disables the button: it follows the text, not just the exit handler. The
    // orders are a prime, no prime power, empty, and too large.
    f.ed_GF->setText(o);
    QVERIFY2(!f.btn_Vorschlag->isEnabled(), qPrintable(o));
  }
}

QTEST_MAIN(TestGFwechseln)
#include "test_u_GFwechseln.moc"
