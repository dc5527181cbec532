// The menu commands that switch, load and save fields and open the help
// documents, with scripted answers; the real file dialogs, standard boxes and
// progress dialog at the end.

#include <sys/stat.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "arithmetic/u_Polynome.h"
#include "field/u_Galois.h"
#include "files/u_Datei.h"
#include "ui/u_GFwechseln.h"
#include "ui/u_Gitter.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

// Returns an empty text when the field has no irreducible polynomial. Comparisons can then use ""
// for fields built without one, as in the "ohne Polynom" rows.
QString Polynomtext(const C_Galois& feld) {
  return feld.IrrPolynom() ? QString::fromStdString(feld.IrrPolynom()->AlsText()) : QString();
}

// An unreadable or missing file gives an empty array, so it never compares equal to "alt".
QByteArray Inhalt(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate replaces any earlier content. A failing QVERIFY here returns only from this helper, so
// the calling test goes on and fails at its next check.
void Schreiben(const QString& datei, const QByteArray& inhalt) {
  QFile f(datei);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(inhalt);
}

// One showing of the field change dialog as the user fills it; a null text
// leaves that edit alone.
struct Runde {
  // A null text skips the order edit and its exit handler, as in the rounds for a new polynomial
  // only.
  QString ordnung;
  QString polynom;
  // mrOk is the default, so the scripted dialog is accepted unless a round says otherwise.
  int ergebnis = mrOk;
};

// Plays prepared rounds instead of showing the dialog.
class SkriptWechseln : public Tfrm_wechseln {
 public:
  using Tfrm_wechseln::Tfrm_wechseln;
  // Rounds are taken from the front, one per showing of the dialog.
  QList<Runde> runden;
  // Counts every showing, including those with no round left. NeuesPolynomBeiQEins relies on it
  // staying 0.
  int gezeigt = 0;

 protected:
  int Zeigen() override {
    ++gezeigt;
    // With no round prepared, an unexpected showing acts as a cancel instead of using whatever the
    // edits hold.
    if (runden.isEmpty()) return mrCancel;
    const Runde r = runden.takeFirst();
    if (!r.ordnung.isNull()) {
      // setText alone does not leave the edit, so the exit handler is called by hand. It runs
      // before the polynomial is set, as when a user leaves the order field first.
      ed_GF->setText(r.ordnung);
      ed_GFExit();
    }
    if (!r.polynom.isNull()) ed_irrPolynom->setText(r.polynom);
    return r.ergebnis;
  }
};

// The titles the scripted dialogs record: the notice after a successful change and the labels of
// the three kinds of progress display.
const QString Erfolgreich = QStringLiteral("ERFOLGREICHER WECHSEL");
const QString Berechnen = QStringLiteral("Galoisfeld wird berechnet …");
const QString MultBerechnen = QStringLiteral("Multiplikationstabelle wird berechnet …");
const QString Laden = QStringLiteral("Datei wird geladen …");
const QString Speichern = QStringLiteral("Datei wird gespeichert …");

}  // namespace

// Each slot gets a fresh window and scripted dialogs from init. After init the collection holds
// one field of order 3 and it is current, so tests that add one field expect Anzahl 2. cleanup
// requires both globals to be null again.
class TestBefehle : public QObject {
  Q_OBJECT

 private:
  // d is owned here and must outlive f, which was built with a reference to it. w is a child of f
  // and goes with it.
  SkriptDialoge* d = nullptr;
  SkriptWechseln* w = nullptr;
  Tfrm_GF* f = nullptr;
  // Every file the tests write lies in this folder, which is new for each test and removed in
  // cleanup.
  std::unique_ptr<QTemporaryDir> ordner;

  // Only valid between init and cleanup, while ordner exists.
  QString Pfad(const QString& name) const { return ordner->filePath(name); }

  // Puts a field into the collection without a command.
  C_Galois* Ablegen(std::unique_ptr<C_Galois> feld) {
    // The pointer is taken before the move, since feld is empty afterwards.
    C_Galois* neu = feld.get();
    // The field goes in without becoming current; Zeigen does that separately, without any dialog
    // being recorded.
    GF_Sammlung->Einfuegen(std::move(feld), true);
    return neu;
  }
  void Zeigen(C_Galois* feld) {
    // Sets the global current field directly, then lets the window redraw labels and tables for
    // it.
    akt_GF = feld;
    f->FeldAnzeigen();
  }

  void GFwechseln(const QString& ordnung, const QString& polynom = QString()) {
    // A missing polynomial becomes "" rather than a null text. The round then always overwrites
    // the polynomial edit, clearing it, instead of leaving earlier text there.
    w->runden.append({ordnung, polynom.isNull() ? QStringLiteral("") : polynom, mrOk});
    f->MenGFwechseln->trigger();
  }

  // Writes the file with FeldSpeichern directly, so no dialog is recorded. encodeName converts the
  // path to the file system's 8-bit form.
  QString DateiMit(std::unique_ptr<C_Galois> feld, const QString& name) {
    const QString datei = Pfad(name);
    FeldSpeichern(QFile::encodeName(datei).toStdString(), *feld);
    return datei;
  }

  QStringList Arten() const {
    QStringList arten;
    // The kinds of the recorded calls in order, e.g. {"Meldung", "Fortschritt"} for a change that
    // computes a new field.
    for (const auto& a : d->aufrufe) arten.append(a.art);
    return arten;
  }

 private slots:
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
    // d comes first because the window takes it by reference. The change dialog is created with f
    // as parent and then handed to the window in place of its own.
    d = new SkriptDialoge;
    f = new Tfrm_GF(*d);
    w = new SkriptWechseln(*d, f);
    f->WechselnSetzen(w);
  }
  void cleanup() {
    // The window goes first because it refers to d. Deleting it must also release the collection
    // and the current field, which the QVERIFY below checks.
    delete f;  // also the dialog, its child
    delete d;
    ordner.reset();
    QVERIFY(akt_GF == nullptr && GF_Sammlung == nullptr);
  }

  // ---- "GF wechseln"

  void WechselnAbgebrochen() {
    // The numbers follow n = p^k: 17 = 17^1 here, 8 = 2^3 and 25 = 5^2 elsewhere.
    C_Galois* siebzehn = Ablegen(Feld(17, 17, 1));
    Zeigen(siebzehn);
    // The addition box is checked so the test can show that a cancel leaves the box and the filled
    // table as they were.
    f->cb_AnzeigeAddition->click();
    QVERIFY(f->AddModell().IstKomplett());
    // The round fills in a valid order and polynomial but ends with Cancel, so none of it may take
    // effect.
    w->runden.append({QStringLiteral("8"), QStringLiteral("x^3+x+1"), mrCancel});
    f->MenGFwechseln->trigger();
    QCOMPARE(akt_GF, siebzehn);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    QVERIFY(f->cb_AnzeigeAddition->isChecked());
    QVERIFY(f->AddModell().IstKomplett());
    // Not even a notice is shown for a cancel in the change dialog.
    QVERIFY(d->aufrufe.isEmpty());
  }

  void NeueOrdnungMitPolynom() {
    C_Galois* drei = akt_GF;
    GFwechseln("8", "x^3+x+1");
    QCOMPARE(Arten(), (QStringList{"Meldung", "Fortschritt"}));
    QCOMPARE(d->aufrufe[0].titel, Erfolgreich);
    QCOMPARE(d->aufrufe[1].titel, Berechnen);
    // No progress display is left open once the command has returned.
    QVERIFY(d->meldungen > 0 && !d->meldungAusserhalb);
    QCOMPARE(d->offeneAnzeigen, 0);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    // The new field is appended after the order-3 field and becomes current.
    QCOMPARE(&GF_Sammlung->Element(0), drei);
    QCOMPARE(&GF_Sammlung->Element(1), akt_GF);
    QCOMPARE(akt_GF->n(), 8);
    QCOMPARE(Polynomtext(*akt_GF), QStringLiteral("x^3+x+1"));
    // The label shows the order and its prime, 8 = 2^3; the exponent 3 appears in its own label.
    QCOMPARE(f->lb_aktGF->text(), QStringLiteral("8 = 2"));
    QCOMPARE(f->lb_Exponent->text(), QStringLiteral("3"));
    QCOMPARE(f->lb_irrPolynom->text(), QStringLiteral("x^3+x+1"));
    QCOMPARE(f->MultModell().rowCount(), 8);
    QCOMPARE(f->MultModell().Zahl(2, 4), 3);  // x * x^2 = x^3 = x+1
    QVERIFY(f->btn_mal->isEnabled() && f->btn_div->isEnabled());
  }

  // Same order again with a polynomial typed: Ja recomputes the same field
  // object, Nein keeps it; both uncheck the boxes and refresh.
  void GleicheOrdnungNeuesPolynom_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("polynom");
    QTest::addColumn<int>("xMalX");
    QTest::newRow("Ja") << int(mrYes) << "x^2+3" << 2;   // x^2 = -3 = 2
    QTest::newRow("Nein") << int(mrNo) << "x^2+2" << 3;  // x^2 = -2 = 3
  }
  void GleicheOrdnungNeuesPolynom() {
    QFETCH(int, antwort);
    // The stored field has the polynomial that the Nein row keeps.
    C_Galois* fuenfundzwanzig = Ablegen(Feld(25, 5, 2, "x^2+2"));
    Zeigen(fuenfundzwanzig);
    // Both boxes are checked first so the test can show that either answer unchecks them and
    // empties the tables.
    f->cb_AnzeigeAddition->click();
    f->cb_AnzeigeMult->click();
    QVERIFY(f->MultModell().IstKomplett());
    // The one answer given to the question about recomputing.
    d->antworten = {antwort};
    GFwechseln("25", "x^2+3");

    const QList<SkriptDialoge::Aufruf> fragen = d->Nur("Frage");
    QCOMPARE(fragen.size(), 1);
    QCOMPARE(fragen[0].titel, QStringLiteral("FRAGE"));
    QCOMPARE(fragen[0].zeilen,
             (QStringList{"Es ist bereits ein Galoisfeld 25 mit dem Polynom: x^2+2 berechnet worden.",
                          "Soll die Berechnung mit dem neu eingegebenen Polynom nochmal ausgeführt werden?",
                          " ", "Bei Nein wird das berechnete Galoisfeld geladen."}));
    // Only Ja runs a computation, shown by one progress display.
    QCOMPARE(d->Nur("Fortschritt").size(), antwort == mrYes ? 1 : 0);
    // Both answers leave the same object current; Ja recomputes it in place rather than adding a
    // field.
    QCOMPARE(akt_GF, fuenfundzwanzig);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    QTEST(Polynomtext(*akt_GF), "polynom");
    // In GF(25) the elements are numbered in base 5, so x is 5 and Multiplikation(5, 5) is x·x.
    // Under x^2+3 this is -3 = 2; under x^2+2 it is -2 = 3.
    QTEST(akt_GF->Multiplikation(5, 5), "xMalX");
    QTEST(f->lb_irrPolynom->text(), "polynom");
    QVERIFY(!f->cb_AnzeigeAddition->isChecked() && !f->cb_AnzeigeMult->isChecked());
    QVERIFY(!f->AddModell().IstKomplett() && !f->MultModell().IstKomplett());
  }

  void FruehereOrdnungMitQEins() {
    C_Galois* fuenf = Ablegen(Feld(5, 5, 1));
    // For q = 1 the typed polynomial "x+1" brings no question: the stored field of order 5 is
    // taken with just the success notice.
    GFwechseln("5", "x+1");
    QCOMPARE(Arten(), QStringList{"Meldung"});
    QCOMPARE(d->aufrufe[0].titel, Erfolgreich);
    QCOMPARE(akt_GF, fuenf);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    QCOMPARE(f->lb_aktGF->text(), QStringLiteral("5 = 5"));
  }

  // An earlier field of q > 1, no polynomial typed: the notice names the
  // stored field's polynomial, or N/A.
  void FruehereOrdnungOhnePolynom_data() {
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("text");
    QTest::newRow("mit Polynom") << "x^3+x+1"
                                 << "x^3+x+1";
    QTest::newRow("ohne Polynom") << ""
                                  << "N/A";
  }
  void FruehereOrdnungOhnePolynom() {
    QFETCH(QString, gespeichert);
    QFETCH(QString, text);
    // The byte array is kept in a local so constData stays valid while Feld reads it. An empty
    // text passes nullptr, building the field without a polynomial.
    const QByteArray polynom = gespeichert.toUtf8();
    C_Galois* acht = Ablegen(Feld(8, 2, 3, gespeichert.isEmpty() ? nullptr : polynom.constData()));
    d->antworten = {mrYes};  // change without polynomial
    GFwechseln("8", "");
    // The question comes first with title FEHLER, then two Info calls, the second being the notice
    // checked below.
    QCOMPARE(Arten(), (QStringList{"Frage", "Info", "Info"}));
    QCOMPARE(d->aufrufe[0].titel, QStringLiteral("FEHLER"));
    QCOMPARE(d->aufrufe[1].titel, QStringLiteral("INFORMATION"));
    QCOMPARE(d->aufrufe[2].titel, QStringLiteral("MELDUNG"));
    QCOMPARE(
        d->aufrufe[2].zeilen,
        (QStringList{"Es ist bereits ein Galoisfeld 8 mit dem Polynom: " + text + " berechnet worden.",
                     "Jetzt wurde kein irreduzibles Polynom eingegeben. Das berechnete Feld wird geladen."}));
    QCOMPARE(akt_GF, acht);
    QCOMPARE(Polynomtext(*acht), gespeichert);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
  }

  void NeueOrdnungOhnePolynom() {
    d->antworten = {mrYes};
    // With Ja, order 16 is built without a polynomial: only the addition table can be filled, so
    // the multiplication grid and its buttons stay disabled.
    GFwechseln("16", "");
    QCOMPARE(Arten(), (QStringList{"Frage", "Info", "Fortschritt"}));
    QCOMPARE(akt_GF->n(), 16);
    QVERIFY(!akt_GF->IrrPolynom());
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    QVERIFY(f->AddModell().IstKomplett());
    QVERIFY(!f->MultModell().IstKomplett());
    QVERIFY(!f->StrGrid_Multiplikation->isEnabled());
    QVERIFY(!f->btn_mal->isEnabled() && !f->btn_div->isEnabled());
    QVERIFY(f->lb_irrPolynom->text().isEmpty());
  }

  // A cancelled build or rebuild changes nothing; after the success notice
  // already shown, one notice says so and names the field that stays.
  void BerechnungAbgebrochen() {
    C_Galois* drei = akt_GF;
    // A non-zero entry makes a scripted progress display report a cancel; in LadenOhneErgebnis, 0
    // means no cancel.
    d->abbrechen = {1};
    GFwechseln("16", "x^4+x+1");
    QCOMPARE(Arten(), (QStringList{"Meldung", "Fortschritt", "Meldung"}));
    QCOMPARE(d->aufrufe[0].titel, Erfolgreich);
    QCOMPARE(d->aufrufe[2].titel, QStringLiteral("INFORMATION"));
    QCOMPARE(d->aufrufe[2].zeilen,
             QStringList{"Die Berechnung wurde abgebrochen; angezeigt bleibt das Galoisfeld GF(3)."});
    QCOMPARE(akt_GF, drei);
    // The cancelled field of order 16 is not kept, so the collection still holds only the order-3
    // field.
    QCOMPARE(GF_Sammlung->Anzahl(), 1);
    QCOMPARE(f->lb_aktGF->text(), QStringLiteral("3 = 3"));
    QCOMPARE(d->offeneAnzeigen, 0);

    // Second half: a stored field of order 8 whose rebuild with another polynomial is cancelled.
    // The recorded calls are cleared so the kinds start anew.
    C_Galois* acht = Ablegen(Feld(8, 2, 3, "x^3+x+1"));
    d->aufrufe.clear();
    d->antworten = {mrYes};
    d->abbrechen = {2};
    GFwechseln("8", "x^3+x^2+1");
    // The success notice comes first, then the question about the existing order 8, then the
    // cancelled computation and the notice.
    QCOMPARE(Arten(), (QStringList{"Meldung", "Frage", "Fortschritt", "Meldung"}));
    QCOMPARE(d->aufrufe[3].zeilen,
             QStringList{"Die Berechnung wurde abgebrochen; angezeigt bleibt das Galoisfeld GF(3)."});
    // The notice names GF(3), because the stored order-8 field was never current.
    QCOMPARE(akt_GF, drei);
    QCOMPARE(Polynomtext(*acht), QStringLiteral("x^3+x+1"));
    // Under the kept polynomial x^3+x+1, x·x^2 = x+1 is still 3, so the stored tables are
    // untouched.
    QCOMPARE(acht->Multiplikation(2, 4), 3);
  }

  // While a field is built the event loop runs; a request to close the
  // window then is refused, so the fields stay until the command ends.
  void SchliessenWaehrendBerechnung() {
    bool geschlossen = true;
    // The callback tries to close only until the first refusal; after that geschlossen stays false
    // and the callback does nothing.
    d->waehrendMeldung = [&] {
      if (geschlossen) geschlossen = f->close();
    };
    // The window must be shown for the close attempt and the isVisible checks to mean anything.
    f->show();
    GFwechseln("16", "x^4+x+1");
    QVERIFY(!geschlossen);
    QVERIFY(f->isVisible());
    QVERIFY(GF_Sammlung && akt_GF);
    QCOMPARE(akt_GF->n(), 16);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    // The callback captures the local geschlossen by reference, so it is removed before the test
    // returns. After the command the close must succeed.
    d->waehrendMeldung = nullptr;
    QVERIFY(f->close());
  }

  // ---- "neues irr. Polynom eingeben"

  void NeuesPolynomBeiQEins() {
    // The starting field of order 3 has q = 1, so the command stops at an information notice.
    f->MenIrrPoly->trigger();
    QCOMPARE(Arten(), QStringList{"Meldung"});
    QCOMPARE(d->aufrufe[0].titel, QStringLiteral("INFORMATION"));
    QCOMPARE(d->aufrufe[0].zeilen,
             QStringList{"Für ein Galoisfeld mit q=1 ist kein irreduzibles Polynom erforderlich!"});
    QCOMPARE(w->gezeigt, 0);
  }

  void NeuesPolynomFuerFeldOhnePolynom() {
    C_Galois* sechzehn = Ablegen(Feld(16, 2, 4));
    Zeigen(sechzehn);
    QVERIFY(!f->btn_mal->isEnabled());
    // A null order leaves the order edit and its handler alone; only the polynomial is entered for
    // the shown field.
    w->runden.append({QString(), QStringLiteral("x^4+x+1"), mrOk});
    f->MenIrrPoly->trigger();
    QCOMPARE(Arten(), (QStringList{"Meldung", "Fortschritt"}));
    // Here the success title is ERFOLGREICH and only the multiplication table is computed, not the
    // whole field.
    QCOMPARE(d->aufrufe[0].titel, QStringLiteral("ERFOLGREICH"));
    QCOMPARE(d->aufrufe[1].titel, MultBerechnen);
    QCOMPARE(akt_GF, sechzehn);
    QCOMPARE(f->lb_irrPolynom->text(), QStringLiteral("x^4+x+1"));
    QVERIFY(f->StrGrid_Multiplikation->isEnabled());
    QCOMPARE(f->MultModell().rowCount(), 16);
    QCOMPARE(f->MultModell().Zahl(2, 8), 3);  // x * x^3 = x+1
    QVERIFY(f->btn_mal->isEnabled() && f->btn_div->isEnabled());
  }

  void NeuesPolynomAbgebrochen() {
    C_Galois* acht = Ablegen(Feld(8, 2, 3, "x^3+x+1"));
    Zeigen(acht);
    // The polynomial is typed but the dialog is cancelled, which gives one notice and no change.
    w->runden.append({QString(), QStringLiteral("x^3+x^2+1"), mrCancel});
    f->MenIrrPoly->trigger();
    QCOMPARE(Arten(), QStringList{"Meldung"});
    QCOMPARE(d->aufrufe[0].zeilen, QStringList{"Die Eingabe wurde abgebrochen!"});
    QCOMPARE(Polynomtext(*acht), QStringLiteral("x^3+x+1"));

    // A cancelled rebuild keeps the old polynomial as well.
    d->aufrufe.clear();
    // Second case: the same polynomial is accepted but its computation is cancelled. The notice
    // names the field and the polynomial that stay.
    d->abbrechen = {1};
    w->runden.append({QString(), QStringLiteral("x^3+x^2+1"), mrOk});
    f->MenIrrPoly->trigger();
    QCOMPARE(Arten(), (QStringList{"Meldung", "Fortschritt", "Meldung"}));
    QCOMPARE(d->aufrufe[2].titel, QStringLiteral("INFORMATION"));
    QCOMPARE(d->aufrufe[2].zeilen, QStringList{"Die Berechnung wurde abgebrochen; angezeigt bleibt das "
                                               "Galoisfeld GF(8) mit dem Polynom x^3+x+1."});
    QCOMPARE(Polynomtext(*acht), QStringLiteral("x^3+x+1"));
    QCOMPARE(f->lb_irrPolynom->text(), QStringLiteral("x^3+x+1"));
  }

  // ---- "Datei speichern"

  void SpeichernEinFeld() {
    // With only the order-3 field there is no question. The save dialog proposes GF_3.xml from the
    // field's order and offers the single filter *.xml.
    const QString datei = Pfad("GF_3.xml");
    d->dateien = {datei};
    f->MenSpeichern->trigger();
    QCOMPARE(Arten(), (QStringList{"Speichern", "Fortschritt"}));
    QCOMPARE(d->aufrufe[0].titel, QStringLiteral("Galoisfeld speichern"));
    QCOMPARE(d->aufrufe[0].zeilen, (QStringList{"*.xml", "GF_3.xml"}));
    QCOMPARE(d->aufrufe[1].titel, Speichern);
    // Reading the written file back proves a field was saved, not only that a progress was shown.
    const auto gelesen = FeldLaden(QFile::encodeName(datei).toStdString());
    QCOMPARE(gelesen->n(), 3);
  }

  // Several fields: Ja saves each in the collection's order (a cancelled
  // dialog skips just that field), Nein saves the current field only.
  void SpeichernMehrere_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QStringList>("vorschlaege");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QList<int>>("ordnungen");  // of the files written, 0 for none
    // The collection holds orders 3, 8 and 16 in that order, although 16 was added first. In the
    // Ja row, a.xml gets GF_3, the empty name cancels the dialog for GF_8, and "c" gets GF_16 with
    // no extension added.
    QTest::newRow("Ja") << int(mrYes) << QStringList{"GF_3.xml", "GF_8.xml", "GF_16.xml"}
                        << QStringList{"a.xml", "", "c"} << QList<int>{3, 0, 16};
    QTest::newRow("Nein") << int(mrNo) << QStringList{"GF_8.xml"} << QStringList{"b.xml"} << QList<int>{8};
  }
  void SpeichernMehrere() {
    QFETCH(int, antwort);
    QFETCH(QStringList, namen);
    QFETCH(QList<int>, ordnungen);
    Ablegen(Feld(16, 2, 4, "x^4+x+1"));
    Zeigen(Ablegen(Feld(8, 2, 3)));
    d->antworten = {antwort};
    // An empty name becomes a null path, which the scripted save dialog returns as a cancel.
    for (const QString& name : namen) d->dateien.append(name.isEmpty() ? QString() : Pfad(name));
    f->MenSpeichern->trigger();

    QCOMPARE(d->aufrufe[0].art, QStringLiteral("Frage"));
    QCOMPARE(d->aufrufe[0].titel, QStringLiteral("SPEICHERN"));
    QCOMPARE(d->aufrufe[0].zeilen,
             QStringList{"Es sind mehrere Galoisfelder in der Liste vorhanden, alle speichern?"});
    QStringList vorschlaege;
    // zeilen holds the filter first and the proposed name second; value(1) gives an empty text if
    // a call lacks it.
    for (const auto& a : d->Nur("Speichern")) vorschlaege.append(a.zeilen.value(1));
    QTEST(vorschlaege, "vorschlaege");
    for (int i = 0; i < namen.size(); ++i) {
      if (ordnungen[i] == 0) continue;
      const auto gelesen = FeldLaden(QFile::encodeName(Pfad(namen[i])).toStdString());
      QCOMPARE(gelesen->n(), ordnungen[i]);
    }
    // Exactly the files named, nothing else; a name without extension stays so.
    QStringList geschrieben;
    for (int i = 0; i < namen.size(); ++i)
      if (ordnungen[i] != 0) geschrieben.append(namen[i]);
    // Only files are listed, not "." and "..". Sorting both lists makes the comparison independent
    // of directory order.
    QStringList vorhanden = QDir(ordner->path()).entryList(QDir::Files);
    geschrieben.sort();
    vorhanden.sort();
    QCOMPARE(vorhanden, geschrieben);
    QVERIFY(d->Nur("Fehler").isEmpty());
  }

  // An existing file: the overwrite question first, then the write
  // protection; each No leaves the file as it was.
  void SpeichernVorhandeneDatei_data() {
    QTest::addColumn<bool>("geschuetzt");
    QTest::addColumn<QList<bool>>("antworten");
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("überschreiben abgelehnt") << false << QList<bool>{false} << false;
    QTest::newRow("überschreiben") << false << QList<bool>{true} << true;
    QTest::newRow("geschützt, abgelehnt vor dem Schutz") << true << QList<bool>{false} << false;
    QTest::newRow("geschützt, Schutz behalten") << true << QList<bool>{true, false} << false;
    QTest::newRow("geschützt, Schutz entfernt") << true << QList<bool>{true, true} << true;
  }
  void SpeichernVorhandeneDatei() {
    QFETCH(bool, geschuetzt);
    QFETCH(QList<bool>, antworten);
    QFETCH(bool, geschrieben);
    const QString datei = Pfad("feld.xml");
    Schreiben(datei, "alt");
    // 0444 leaves read permission only; chmod returns 0 on success.
    if (geschuetzt) QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0444) == 0);
    d->dateien = {datei};
    // The yes/no answers are consumed in order, one per box shown.
    d->jaNein = antworten;
    f->MenSpeichern->trigger();

    const QList<SkriptDialoge::Aufruf> boxen = d->Nur("JaNein");
    // Each No ends the questioning, so as many boxes are shown as answers are given: one for a
    // refused overwrite, two when the protection question is reached.
    QCOMPARE(boxen.size(), antworten.size());
    QCOMPARE(boxen[0].titel, QStringLiteral("Bestätigen"));
    QCOMPARE(boxen[0].zeilen,
             QStringList{"Die Datei " + datei + " ist schon vorhanden! Soll sie überschrieben werden?"});
    if (boxen.size() > 1) {
      QCOMPARE(boxen[1].titel, QStringLiteral("Warnung"));
      QCOMPARE(
          boxen[1].zeilen,
          QStringList{"Datei " + datei + " ist schreibgeschützt!! Soll der Schreibschutz entfernt werden?"});
    }
    QVERIFY(d->Nur("Fehler").isEmpty() && d->Nur("Hinweis").isEmpty());
    QCOMPARE(d->Nur("Fortschritt").size(), geschrieben ? 1 : 0);
    if (geschrieben) {
      // What was written is the current order-3 field.
      QCOMPARE(FeldLaden(QFile::encodeName(datei).toStdString())->n(), 3);
    } else {
      QCOMPARE(Inhalt(datei), QByteArray("alt"));
      // A kept protection leaves the owner write bit cleared; an unprotected file still has it.
      QCOMPARE(QFileInfo(datei).permissions() & QFileDevice::WriteOwner,
               geschuetzt ? QFileDevice::Permissions() : QFileDevice::WriteOwner);
    }
  }

  // A failed save shows the error's text and keeps the old file; in "save
  // all" the fields after it are not saved. A file with a second hard link
  // is refused, since replacing it would cut the other name off.
  void SpeichernFehlerBehaeltAlteDatei() {
    // A second field (order 5) makes the command ask to save all, so the order-3 field is saved
    // first and then the one of order 5.
    Ablegen(Feld(5, 5, 1));
    // The name is 250 characters long.
    const QString lang = Pfad(QString(250, QLatin1Char('g')));
    Schreiben(lang, "alt");
    // The hard link gives the same file a second name, zweiter.xml, which must still read "alt"
    // afterwards.
    QVERIFY(::link(QFile::encodeName(lang).constData(), QFile::encodeName(Pfad("zweiter.xml")).constData()) ==
            0);
    d->antworten = {mrYes};
    // danach.xml is offered for the second field, but no second save dialog may appear after the
    // error.
    d->dateien = {lang, Pfad("danach.xml")};
    d->jaNein = {true};
    f->MenSpeichern->trigger();
    QCOMPARE(Arten(), (QStringList{"Frage", "Speichern", "JaNein", "Fortschritt", "Fehler"}));
    QVERIFY(d->aufrufe.last().zeilen.value(0).contains(lang));
    QCOMPARE(Inhalt(lang), QByteArray("alt"));
    QCOMPARE(Inhalt(Pfad("zweiter.xml")), QByteArray("alt"));
    // Counting hidden files as well shows nothing is left beside the two names of the one file.
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QCOMPARE(akt_GF->n(), 3);
  }

  // A save cancelled in its progress leaves the existing file untouched,
  // reports nothing and ends the command, "save all" included.
  void SpeichernAbgebrochen() {
    // A field of order 16 makes the command ask to save all; the first save is cancelled during
    // its progress.
    Ablegen(Feld(16, 2, 4, "x^4+x+1"));
    const QString datei = Pfad("GF_3.xml");
    Schreiben(datei, "alt");
    d->antworten = {mrYes};
    d->dateien = {datei, Pfad("GF_16.xml")};
    d->jaNein = {true};
    d->abbrechen = {1};
    f->MenSpeichern->trigger();
    QCOMPARE(Arten(), (QStringList{"Frage", "Speichern", "JaNein", "Fortschritt"}));
    QCOMPARE(Inhalt(datei), QByteArray("alt"));
    // Only the old GF_3.xml remains and GF_16.xml is never written, because the cancel ends the
    // whole command.
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{"GF_3.xml"});
    QCOMPARE(d->offeneAnzeigen, 0);
  }

  // ---- "Datei laden"

  void LadenNeueOrdnung() {
    const QString datei = DateiMit(Feld(8, 2, 3, "x^3+x+1"), "acht.xml");
    d->dateien = {datei};
    f->MenLaden->trigger();
    QCOMPARE(Arten(), (QStringList{"Laden", "Fortschritt"}));
    QCOMPARE(d->aufrufe[0].titel, QStringLiteral("Galoisfeld laden"));
    QCOMPARE(d->aufrufe[0].zeilen, QStringList{"*.xml"});
    QCOMPARE(d->aufrufe[1].titel, Laden);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    QCOMPARE(akt_GF->n(), 8);
    // The loaded field of a new order goes after the order-3 field and becomes current.
    QCOMPARE(&GF_Sammlung->Element(1), akt_GF);
    QCOMPARE(f->lb_irrPolynom->text(), QStringLiteral("x^3+x+1"));
    QCOMPARE(f->MultModell().Zahl(2, 4), 3);
  }

  // The order is present: Ja puts the loaded field in the stored one's
  // place, Nein keeps the stored one. Also when the stored one is current.
  void LadenVorhandeneOrdnung_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("gespeichertAktuell");
    QTest::newRow("Ja") << int(mrYes) << false;
    QTest::newRow("Ja, aktuelles Feld ersetzt") << int(mrYes) << true;
    QTest::newRow("Nein") << int(mrNo) << false;
    QTest::newRow("Nein, aktuelles Feld") << int(mrNo) << true;
  }
  void LadenVorhandeneOrdnung() {
    QFETCH(int, antwort);
    QFETCH(bool, gespeichertAktuell);
    C_Galois* acht = Ablegen(Feld(8, 2, 3, "x^3+x+1"));
    if (gespeichertAktuell) Zeigen(acht);
    // The file holds the same order with a different polynomial, so the load must ask about the
    // stored field.
    d->dateien = {DateiMit(Feld(8, 2, 3, "x^3+x^2+1"), "acht.xml")};
    d->antworten = {antwort};
    f->MenLaden->trigger();

    const QList<SkriptDialoge::Aufruf> fragen = d->Nur("Frage");
    QCOMPARE(fragen.size(), 1);
    QCOMPARE(fragen[0].titel, QStringLiteral("FRAGE"));
    QCOMPARE(fragen[0].zeilen,
             (QStringList{"Es ist bereits ein Galoisfeld 8 mit dem Polynom: x^3+x+1 berechnet worden.",
                          " Soll das Feld dennoch aus der Datei geladen werden?", " ",
                          "Bei Nein wird das vorhandene Galoisfeld geladen."}));
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    QCOMPARE(&GF_Sammlung->Element(1), akt_GF);
    if (antwort == mrYes) {
      // acht is only compared as a pointer here, since after Ja the stored field's place holds
      // another object.
      QVERIFY(akt_GF != acht);
      QCOMPARE(Polynomtext(*akt_GF), QStringLiteral("x^3+x^2+1"));
      // Under x^3+x^2+1, x·x^2 = x^2+1, which is 4 + 1 = 5 in the binary numbering.
      QCOMPARE(akt_GF->Multiplikation(2, 4), 5);  // x^3 = x^2+1
    } else {
      QCOMPARE(akt_GF, acht);
      QCOMPARE(Polynomtext(*akt_GF), QStringLiteral("x^3+x+1"));
    }
    QCOMPARE(f->lb_irrPolynom->text(), Polynomtext(*akt_GF));
    // The multiplication grid must show the tables of whichever field ended up current.
    QCOMPARE(f->MultModell().Zahl(2, 4), akt_GF->Multiplikation(2, 4));
  }

  void LadenOhnePolynomGespeichertNA() {
    // The stored field has no polynomial, so the question names it as N/A even though the file has
    // one.
    Ablegen(Feld(8, 2, 3));
    d->dateien = {DateiMit(Feld(8, 2, 3, "x^3+x+1"), "acht.xml")};
    f->MenLaden->trigger();
    // value(0) yields an empty entry if no question was recorded, so the compare fails instead of
    // reading past the end.
    QCOMPARE(d->Nur("Frage").value(0).zeilen.value(0),
             QStringLiteral("Es ist bereits ein Galoisfeld 8 mit dem Polynom: N/A berechnet worden."));
  }

  // Cancelled in the dialog or in its progress, or a broken file: nothing
  // changes; only the broken file is reported.
  void LadenOhneErgebnis_data() {
    QTest::addColumn<QByteArray>("inhalt");  // empty: the dialog is cancelled
    QTest::addColumn<int>("abbrechenBei");
    QTest::addColumn<QStringList>("arten");
    QTest::newRow("Dialog abgebrochen") << QByteArray() << 0 << QStringList{"Laden"};
    // "*" marks a valid saved file whose load is then cancelled during its progress.
    QTest::newRow("Laden abgebrochen") << QByteArray("*") << 1 << QStringList{"Laden", "Fortschritt"};
    // Truncated XML that opens with the expected elements; the "kein XML" row has no XML at all.
    QTest::newRow("kaputte Datei") << QByteArray("<Galois><Felder><GF>8</GF>") << 0
                                   << QStringList{"Laden", "Fortschritt", "Fehler"};
    QTest::newRow("kein XML") << QByteArray("kein XML") << 0 << QStringList{"Laden", "Fortschritt", "Fehler"};
  }
  void LadenOhneErgebnis() {
    QFETCH(QByteArray, inhalt);
    QFETCH(int, abbrechenBei);
    C_Galois* siebzehn = Ablegen(Feld(17, 17, 1));
    Zeigen(siebzehn);
    f->cb_AnzeigeAddition->click();
    if (!inhalt.isEmpty()) {
      // Only the "*" row writes a real field; the broken rows write their raw bytes to kaputt.xml.
      const QString datei =
          inhalt == "*" ? DateiMit(Feld(8, 2, 3, "x^3+x+1"), "acht.xml") : Pfad("kaputt.xml");
      if (inhalt != "*") Schreiben(datei, inhalt);
      d->dateien = {datei};
    }
    // 0 means no cancel, so the broken files run their progress to the error.
    d->abbrechen = {abbrechenBei};
    f->MenLaden->trigger();
    QTEST(Arten(), "arten");
    // The error message must name the file that failed to load.
    if (d->aufrufe.last().art == "Fehler") {
      QVERIFY(d->aufrufe.last().zeilen.value(0).contains(Pfad("kaputt.xml")));
    }
    QCOMPARE(akt_GF, siebzehn);
    QCOMPARE(GF_Sammlung->Anzahl(), 2);
    QCOMPARE(f->lb_aktGF->text(), QStringLiteral("17 = 17"));
    // A failed or cancelled load leaves the checked box and its filled table as they were.
    QVERIFY(f->cb_AnzeigeAddition->isChecked() && f->AddModell().IstKomplett());
    QCOMPARE(d->offeneAnzeigen, 0);
  }

  // Loading keeps the boxes' states: a large field shows its checked table
  // at once.
  void LadenBehaeltKontrollkaestchen() {
    Zeigen(Ablegen(Feld(17, 17, 1)));
    f->cb_AnzeigeAddition->click();
    f->cb_AnzeigeMult->click();
    // The loaded field of order 25 replaces the order-17 one as current, with both boxes still
    // checked.
    d->dateien = {DateiMit(Feld(25, 5, 2, "x^2+2"), "25.xml")};
    f->MenLaden->trigger();
    QCOMPARE(akt_GF->n(), 25);
    QVERIFY(f->cb_AnzeigeAddition->isChecked() && f->cb_AnzeigeMult->isChecked());
    QCOMPARE(f->AddModell().rowCount(), 25);
    QCOMPARE(f->MultModell().rowCount(), 25);
    // The file has a polynomial, so the multiplication grid is enabled and filled at once.
    QVERIFY(f->StrGrid_Multiplikation->isEnabled());
  }

  // A saved field loads back with the same tables.
  void SpeichernUndLaden() {
    Zeigen(Ablegen(Feld(27, 3, 3, "x^3+2x+1")));
    const QString datei = Pfad("GF_27.xml");
    // The same path is given to the save dialog and then to the load dialog.
    d->dateien = {datei, datei};
    f->MenSpeichern->trigger();  // two fields, answered No: the current one
    // Loading order 27 again finds the stored field; Ja takes the one from the file.
    d->antworten = {mrYes};
    f->MenLaden->trigger();
    const C_Galois& geladen = *akt_GF;
    QCOMPARE(geladen.n(), 27);
    QCOMPARE(Polynomtext(geladen), QStringLiteral("x^3+2x+1"));
    // A freshly built field with the same polynomial is the reference; all 27 × 27 pairs must
    // agree for both operations.
    const auto neu = Feld(27, 3, 3, "x^3+2x+1");
    for (int a = 0; a < 27; ++a)
      for (int b = 0; b < 27; ++b) {
        QCOMPARE(geladen.Addition(a, b), neu->Addition(a, b));
        QCOMPARE(geladen.Multiplikation(a, b), neu->Multiplikation(a, b));
      }
    QVERIFY(d->Nur("Fehler").isEmpty());
  }

  // ---- "Beenden" and help

  void BeendenOhneFrage() {
    // A second field is added so quitting has more than the starting field to release.
    GFwechseln("8", "x^3+x+1");
    d->aufrufe.clear();
    f->show();
    // Quitting hides the window and frees both globals with no dialog at all.
    f->MenBeenden->trigger();
    QVERIFY(!f->isVisible());
    QVERIFY(akt_GF == nullptr && GF_Sammlung == nullptr);
    QVERIFY(d->aufrufe.isEmpty());
  }

  // The documents lie below the working directory at the time of the command.
  void Hilfe() {
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ordner->path()));
    // The directory is read back from currentPath rather than taken from ordner, so the expected
    // text has the same form the program sees.
    const QString hier = QDir::currentPath();
    f->MenDokumentation->trigger();
    f->MenuHandbuch->trigger();
    QVERIFY(QDir::setCurrent(vorher));
    // After the directory is restored, the same command gives the other path, so the location is
    // looked up each time.
    f->MenuHandbuch->trigger();
    QCOMPARE(Arten(), (QStringList{"Dokument", "Dokument", "Dokument"}));
    QCOMPARE(d->aufrufe[0].zeilen, QStringList{hier + "/doc/index.html"});
    QCOMPARE(d->aufrufe[1].zeilen, QStringList{hier + "/doc/handbuch/handbuch.doc"});
    QCOMPARE(d->aufrufe[2].zeilen, QStringList{QDir::currentPath() + "/doc/handbuch/handbuch.doc"});
  }

  // An installed program finds its documents beside the program; a copy in
  // the working directory still comes first. Where a document lies: "a" in
  // the working directory, "i" among the installed ones, "d" a folder of
  // that name in the working directory.
  void HilfeFindetInstallierteDokumente_data() {
    QTest::addColumn<QString>("lage");
    QTest::addColumn<bool>("installiert");
    QTest::newRow("beide") << "ai" << false;
    QTest::newRow("nur installiert") << "i" << true;
    QTest::newRow("nur im Arbeitsordner") << "a" << false;
    // With the document in neither place, the working directory's path is returned so the message
    // can name it.
    QTest::newRow("keiner: der Arbeitsordner für die Meldung") << "" << false;
    // A folder bearing the document's name does not count, so the installed file is chosen.
    QTest::newRow("ein Ordner statt der Datei") << "di" << true;
  }
  void HilfeFindetInstallierteDokumente() {
    QFETCH(QString, lage);
    QFETCH(bool, installiert);
    const QString arbeit = ordner->filePath("arbeit");
    const QString dokumente = ordner->filePath("prefix/share/zerlavik/doc");
    const QString name = "handbuch/handbuch.doc";
    QVERIFY(QDir().mkpath(arbeit + "/doc/handbuch") && QDir().mkpath(dokumente + "/handbuch"));
    if (lage.contains('a')) Schreiben(arbeit + "/doc/" + name, "{\\rtf1}");
    if (lage.contains('d')) QVERIFY(QDir().mkpath(arbeit + "/doc/" + name));
    if (lage.contains('i')) Schreiben(dokumente + "/" + name, "{\\rtf1}");
    // DokumentSuchen takes the name, the working folder and the installed folder and returns the
    // full path chosen.
    QCOMPARE(DokumentSuchen(name, arbeit, dokumente),
             installiert ? dokumente + "/" + name : arbeit + "/doc/" + name);

    // The menu passes the installed folder the program's own folder leads to.
    QCOMPARE(InstallierteDokumente(),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zerlavik/doc"));
  }

  // ---- The real dialogs

  void EchteJaNeinFrage_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<bool>("ja");
    QTest::newRow("Warnung, Ja") << int(Standarddialoge::Art::Warnung) << "Warnung"
                                 << int(QMessageBox::Warning) << true;
    QTest::newRow("Bestätigen, Nein")
        << int(Standarddialoge::Art::Bestaetigung) << "Bestätigen" << int(QMessageBox::Question) << false;
  }
  void EchteJaNeinFrage() {
    QFETCH(int, art);
    QFETCH(bool, ja);
    EchteDialoge echt;
    // The real dialogs are given the window as their parent.
    echt.FensterSetzen(f);
    QString titel, text;
    int symbol = -1;
    QStringList knoepfe;
    // JaNeinFrage blocks in the box's own event loop, so this zero-delay timer first runs while
    // the box is open and can read and answer it.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      titel = box->windowTitle();
      text = box->text();
      symbol = box->icon();
      QAbstractButton* wahl = nullptr;
      for (QAbstractButton* k : box->buttons()) {
        knoepfe.append(k->text());
        // The texts carry "&" for the keyboard shortcut, so the match includes it.
        if (k->text() == (ja ? "&Ja" : "&Nein")) wahl = k;
      }
      // Without a matching button the box is closed with -1, so the compare below fails instead of
      // the test waiting forever.
      if (wahl)
        wahl->click();
      else
        box->done(-1);
    });
    QCOMPARE(echt.JaNeinFrage(static_cast<Standarddialoge::Art>(art), "Die Datei x.xml ist schon vorhanden!"),
             ja);
    QTEST(titel, "titel");
    QTEST(symbol, "symbol");
    QCOMPARE(text, QStringLiteral("Die Datei x.xml ist schon vorhanden!"));
    // Sorted because the order of buttons depends on the platform style.
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList{"&Ja", "&Nein"}));
  }

  // The save dialog: title, the single filter, the proposed name, no default
  // extension and no overwrite question of its own.
  void EchterSpeicherDialog() {
    EchteDialoge echt;
    echt.FensterSetzen(f);
    const QString vorhanden = Pfad("schon.xml");
    Schreiben(vorhanden, "alt");
    QString titel, vorschlag;
    QStringList filter;
    bool ohneNachfrage = false, ohneEndung = false;
    // Counts the showings, so the same handler can serve the first and second save dialog
    // differently.
    int runde = 0;
    const auto bedienen = [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (runde++ == 0) {
        titel = dialog->windowTitle();
        filter = dialog->nameFilters();
        vorschlag = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        ohneNachfrage = dialog->testOption(QFileDialog::DontConfirmOverwrite);
        ohneEndung = dialog->defaultSuffix().isEmpty();
        // The choice is made in the temporary folder with a name without extension. accept is
        // called directly so the dialog closes at once.
        dialog->setDirectory(ordner->path());
        dialog->selectFile(QStringLiteral("ohne_endung"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
      } else {
        // The second showing picks a file that already exists. With DontConfirmOverwrite set, no
        // question of the dialog's own appears.
        dialog->selectFile(vorhanden);
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
      }
    };
    QTimer::singleShot(0, bedienen);
    // The returned path keeps the name without extension, since the dialog has no default suffix.
    QCOMPARE(echt.DateiWaehlenSpeichern("Galoisfeld speichern", "*.xml", "GF_16.xml"), Pfad("ohne_endung"));
    QCOMPARE(titel, QStringLiteral("Galoisfeld speichern"));
    QCOMPARE(filter, QStringList{"*.xml"});
    QCOMPARE(vorschlag, QStringLiteral("GF_16.xml"));
    QVERIFY(ohneNachfrage && ohneEndung);
    // An existing file is taken without a question; the next dialog opens in
    // the folder of the last choice.
    QTimer::singleShot(0, bedienen);
    QCOMPARE(echt.DateiWaehlenSpeichern("Galoisfeld speichern", "*.xml", "GF_3.xml"), vorhanden);
    // The load dialog is rejected, so an empty path comes back.
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    QVERIFY(echt.DateiWaehlenLaden("Galoisfeld laden", "*.xml").isEmpty());
  }

  // The progress dialog of an operation that is about to end stays hidden
  // for half a second; then it appears, window-modal with "Abbrechen", and
  // its cancel button stops the operation.
  void EchterFortschritt() {
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    EchteDialoge echt;
    echt.FensterSetzen(f);
    // The returned display owns the progress dialog, which is created as a child of the window and
    // found with findChild.
    auto anzeige = echt.FortschrittAnzeigen(Speichern);
    auto* dialog = f->findChild<QProgressDialog*>();
    QVERIFY(dialog);
    QElapsedTimer uhr;
    uhr.start();
    bool frueh = false;
    // For 700 ms each report of 999 of 1000 must return true, i.e. not cancelled. Being visible
    // before 450 ms counts as too early, leaving a margin below the half second.
    while (uhr.elapsed() < 700) {
      QVERIFY(anzeige->Melden(999, 1000));
      if (uhr.elapsed() < 450 && dialog->isVisible()) frueh = true;
      QTest::qSleep(5);
    }
    QVERIFY(!frueh);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->labelText(), Speichern);
    QCOMPARE(dialog->value(), 999);
    auto* abbrechen = dialog->findChild<QPushButton*>();
    QVERIFY(abbrechen);
    QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
    // After the click, the next report returns false, which tells the operation to stop.
    abbrechen->click();
    QTest::qSleep(60);
    QVERIFY(!anzeige->Melden(900, 1000));
    // Destroying the display also removes its dialog from the window.
    anzeige.reset();
    QVERIFY(!f->findChild<QProgressDialog*>());
  }

  // The program's own defaults for a Dialoge that implements only the
  // message dialog: file dialogs cancelled, No, nothing shown, never cancel.
  void Vorgaben() {
    // Only these five methods are implemented; all the others come from Dialoge's defaults checked
    // below.
    struct NurMeldungen : Dialoge {
      void Meldung(const QString&, const QString&) override {}
      void Info(const QString&, const QStringList&) override {}
      void ZellInfo(const QString&, QStringList&, const QString&) override {}
      int Frage(const QString&, const QStringList&) override { return mrNo; }
      void FehlerZeigen(const QString&) override {}
    } vorgabe;
    QVERIFY(vorgabe.DateiWaehlenLaden("t", "*.xml").isEmpty());
    QVERIFY(vorgabe.DateiWaehlenSpeichern("t", "*.xml", "GF_3.xml").isEmpty());
    QVERIFY(!vorgabe.JaNeinFrage(Standarddialoge::Art::Warnung, "x"));
    vorgabe.Hinweis("x");
    vorgabe.DokumentOeffnen("/x");
    // Rueckruf gives the report callback, and the default one returns true for 1 of 2, so it never
    // cancels.
    QVERIFY(vorgabe.FortschrittAnzeigen("x")->Rueckruf()(1, 2));
  }
};

// QTEST_MAIN creates the application object that the widgets need and runs the private slots in
// order, with init and cleanup around each.
QTEST_MAIN(TestBefehle)
#include "test_u_Befehle.moc"
