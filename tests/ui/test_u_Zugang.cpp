#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "SkriptDialoge.h"
#include "Testfelder.h"
#include "ui/u_Elementinfo.h"
#include "ui/u_Exportdialog.h"
#include "ui/u_GFwechseln.h"
#include "ui/u_Gitter.h"
#include "ui/u_GrosserRechner.h"
#include "ui/u_Koerperinfo.h"
#include "ui/u_Polynompruefen.h"
#include "ui/u_Rechenwegfenster.h"
#include "ui/u_Ueben.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

QString Name(QObject* o) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  return i ? i->text(QAccessible::Name) : QString();
}

QString Beschreibung(QObject* o) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  return i ? i->text(QAccessible::Description) : QString();
}

QString Bezeichnung(const QWidget* w) {
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Parts a composite control builds for itself (the edit of a spin box, the
// popup list of a combo box) are read through their owner.
bool Innenteil(const QWidget* w, const QWidget* fenster) {
  for (const QWidget* a = w->parentWidget(); a && a != fenster; a = a->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(a) || qobject_cast<const QComboBox*>(a)) return true;
  return false;
}

// Whether a label (not merely the enclosing group box) names w.
bool Beschriftet(QWidget* w) {
  for (const auto& [wer, art] : QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
    if (qobject_cast<QLabel*>(wer->object())) return true;
  return false;
}

bool Bedienelement(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// Every control and every label of the window (menus included) must have a
// name a screen reader can say; two controls of one window must not share a
// name, or the reader could not tell them apart (a group box's title, for
// instance, names every control in it alike). Returns the offenders.
QStringList Maengel(QWidget* fenster) {
  QStringList maengel;
  QHash<QString, QString> vergeben;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (Innenteil(w, fenster)) continue;
    const bool bedien = Bedienelement(w);
    const auto* menue = qobject_cast<QMenu*>(w);
    if (!bedien && !menue && !qobject_cast<QLabel*>(w)) continue;
    const QString name = Name(w);
    if (name.trimmed().isEmpty()) {
      maengel.append(Bezeichnung(w) + QStringLiteral(" ohne Namen"));
      continue;
    }
    // On Linux a combo box reports its current text as its name; what it is
    // for comes from the label it is related to, its buddy.
    if (qobject_cast<QComboBox*>(w) && w->accessibleName().isEmpty() && !Beschriftet(w)) {
      maengel.append(Bezeichnung(w) + QStringLiteral(" ohne Beschriftung"));
      continue;
    }
    if (bedien && !qobject_cast<QComboBox*>(w)) {
      if (vergeben.contains(name))
        maengel.append(Bezeichnung(w) + QStringLiteral(" heißt wie ") + vergeben[name] + ": " + name);
      vergeben.insert(name, Bezeichnung(w));
    }
    if (menue) {
      for (QAction* a : menue->actions())
        if (!a->isSeparator() && a->text().remove('&').trimmed().isEmpty())
          maengel.append(Bezeichnung(w) + QStringLiteral(" hat einen Eintrag ohne Text"));
    }
  }
  return maengel;
}

#define ZUGAENGLICH(fenster)                                                       \
  do {                                                                             \
    const QStringList maengel_ = Maengel(fenster);                                 \
    QVERIFY2(maengel_.isEmpty(), qPrintable(maengel_.join(QStringLiteral("; ")))); \
  } while (false)

// Runs wenn on the next modal dialog that opens while ausloesen runs, then
// closes it; returns whether one opened.
bool ImModalenDialog(const std::function<void()>& ausloesen, const std::function<void(QWidget*)>& wenn) {
  bool geoeffnet = false;
  QTimer wache;
  wache.setInterval(20);
  QObject::connect(&wache, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    wache.stop();
    geoeffnet = true;
    wenn(modal);
    modal->close();
  });
  wache.start();
  ausloesen();
  return geoeffnet;
}

}  // namespace

class TestZugang : public QObject {
  Q_OBJECT

 private:
  SkriptDialoge* d = nullptr;
  Tfrm_GF* f = nullptr;

 private slots:
  void init() {
    d = new SkriptDialoge;
    f = new Tfrm_GF(*d);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    FeldZeigen(*f, Feld(16, 2, 4, "x^4+x+1"));
  }
  void cleanup() {
    if (GrosserRechner* g = GrosserRechnerFenster()) delete g;
    delete f;
    delete d;
  }

  void GrosserRechnerLiestSich() {
    f->MenGrosserRechner->trigger();
    GrosserRechner* g = GrosserRechnerFenster();
    QVERIFY(g);
    ZUGAENGLICH(g);
    QCOMPARE(QAccessible::queryAccessibleInterface(g)->role(), QAccessible::Window);
    QCOMPARE(Name(g), QStringLiteral("Großer Rechner"));
    // A verdict is announced as such with what it says; a result as such.
    QCOMPARE(Name(g->lb_Urteil), QStringLiteral("Urteil: ") + Beschreibung(g->lb_Urteil));
    QVERIFY(!g->lb_Urteil->text().isEmpty());
    QCOMPARE(Beschreibung(g->lb_Urteil), g->lb_Urteil->text());
    QCOMPARE(Name(g->ed_Ergebnis), QStringLiteral("Ergebnis"));
    QCOMPARE(Name(g->lst_Historie), QStringLiteral("Verlauf"));
    // The operation buttons show symbols (+, −, ·, /, a⁻¹, √a) that readers
    // skip or spell out; their names are words, one per operation.
    QSet<QString> knopfnamen;
    for (const auto& [op, knopf] : g->knoepfe) {
      const QString name = Name(knopf);
      QVERIFY2(name.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}"))),
               qPrintable(knopf->text() + QStringLiteral(" heißt ") + name));
      QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("[·−⁻√/+^]"))), qPrintable(name));
      knopfnamen.insert(name);
    }
    QCOMPARE(knopfnamen.size(), int(g->knoepfe.size()));
    // A bad p changes the verdict; the reader gets the new text.
    g->ed_P->setText(QStringLiteral("4"));
    g->KoerperAufbauen();
    QCOMPARE(Name(g->lb_Urteil), QStringLiteral("Urteil: ") + g->lb_Urteil->text());
    QCOMPARE(Beschreibung(g->lb_Urteil), g->lb_Urteil->text());
    ZUGAENGLICH(g);
  }

  void ExportdialogLiestSich() {
    QStringList maengel;
    QString hinweisName, hinweisBeschreibung, hinweisText;
    const bool offen = ImModalenDialog([this] { f->MenExportieren->trigger(); },
                                       [&](QWidget* dialog) {
                                         maengel = Maengel(dialog);
                                         auto* e = qobject_cast<Tfrm_Export*>(dialog);
                                         if (!e) return;
                                         hinweisName = Name(e->lb_Hinweis);
                                         hinweisBeschreibung = Beschreibung(e->lb_Hinweis);
                                         hinweisText = e->lb_Hinweis->text();
                                       });
    QVERIFY(offen);
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
    QCOMPARE(hinweisName, QStringLiteral("Hinweis"));
    QVERIFY(!hinweisText.isEmpty());
    QCOMPARE(hinweisBeschreibung, hinweisText);
  }

  // The window "Üben" and the dialog "Arbeitsblatt…" name every control.
  void UebenUndArbeitsblattLesenSich() {
    FeldZeigen(*f, Feld(8, 2, 3, "x^3+x+1"));
    f->MenUeben->trigger();
    QVERIFY(f->UebenFenster());
    ZUGAENGLICH(f->UebenFenster());
    QStringList maengel;
    const bool offen = ImModalenDialog([this] { f->MenArbeitsblatt->trigger(); },
                                       [&](QWidget* dialog) { maengel = Maengel(dialog); });
    QVERIFY(offen);
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
  }

  // The program creates this modal dialog once at start; the test builds
  // its own and shows it without entering its loop.
  void GFwechselnLiestSich() {
    Tfrm_wechseln w(*d, f);
    w.Zuruecksetzen();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ZUGAENGLICH(&w);
    QCOMPARE(Name(w.lb_Urteil), QStringLiteral("Urteil"));
    QCOMPARE(Name(w.ed_irrPolynom), QStringLiteral("irreduzibles Polynom:"));

    w.ed_GF->setText(QStringLiteral("8"));
    w.ed_GFExit();
    w.ed_irrPolynom->setText(QStringLiteral("x^3+x^2+x+1"));
    QTRY_VERIFY(!w.UrteilLaeuft());  // the verdict comes from a worker thread
    ZUGAENGLICH(&w);
    QVERIFY(w.lb_Urteil->text().contains(QStringLiteral("reduzibel")));
    QCOMPARE(Name(w.lb_Urteil), QStringLiteral("Urteil: ") + w.lb_Urteil->text());
    QCOMPARE(Beschreibung(w.lb_Urteil), w.lb_Urteil->text());

    w.btn_VorschlagClick();
    QVERIFY(!w.MenVorschlag->actions().isEmpty());
    QCOMPARE(Name(w.MenVorschlag), QStringLiteral("Vorschlag"));
    ZUGAENGLICH(&w);
    // The entries are read by their text: kind, polynomial and verdict.
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(w.MenVorschlag);
    QVERIFY(liste);
    QCOMPARE(liste->childCount(), w.MenVorschlag->actions().size());
    for (int i = 0; i < liste->childCount(); ++i)
      QVERIFY2(liste->child(i)->text(QAccessible::Name).contains(QStringLiteral("irreduzibel")),
               qPrintable(liste->child(i)->text(QAccessible::Name)));
    w.MenVorschlag->hide();
  }

  void InfofensterLesenSich_data() {
    QTest::addColumn<QString>("fenster");
    QTest::newRow("Elementinfo") << "Elementinfo";
    QTest::newRow("Koerperinfo") << "Koerperinfo";
    QTest::newRow("Rechenweg") << "Rechenweg";
    QTest::newRow("Polynompruefen") << "Polynompruefen";
  }
  void InfofensterLesenSich() {
    QFETCH(QString, fenster);
    QWidget* w = nullptr;
    if (fenster == "Elementinfo") {
      f->MenElementinfo->trigger();
      w = f->ElementinfoFenster();
    } else if (fenster == "Koerperinfo") {
      f->MenKoerperinfo->trigger();
      w = f->KoerperinfoFenster();
    } else if (fenster == "Rechenweg") {
      f->ed_Op1->setText(QStringLiteral("7"));
      f->ed_Op2->setText(QStringLiteral("9"));
      f->btn_mal->click();
      f->MenRechenweg->trigger();
      w = f->RechenwegFenster();
    } else {
      f->MenPolynompruefen->trigger();
      w = f->PolynompruefenFenster();
      // Its analysis comes from a worker thread.
      if (auto* pp = qobject_cast<Polynompruefen*>(w)) QTRY_VERIFY(!pp->Beschaeftigt());
    }
    QVERIFY(w);
    QVERIFY(w->isVisible());
    ZUGAENGLICH(w);
    // Announced as a window of its own, by its title.
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Window);
    QCOMPARE(Name(w), w->windowTitle());
    // The text views hold the answer; their name says what it is about.
    for (QTextBrowser* t : w->findChildren<QTextBrowser*>()) {
      QVERIFY2(!t->toPlainText().isEmpty(), qPrintable(Bezeichnung(t)));
      QVERIFY2(Name(t) != t->toPlainText(), qPrintable(Bezeichnung(t)));
    }
  }

  // The main window's new menus, its grids and the red note on a reducible
  // modulus.
  void HauptfensterLiestSich() {
    for (QMenu* m : {f->MenAnsicht, f->MenDarstellung, f->MenExtras}) {
      QVERIFY2(!Name(m).isEmpty(), qPrintable(Bezeichnung(m) + " " + m->title()));
      for (QAction* a : m->actions())
        QVERIFY2(a->isSeparator() || !a->text().isEmpty(), qPrintable(m->title()));
    }
    for (QWidget* w :
         {static_cast<QWidget*>(f->StrGrid_Addition), static_cast<QWidget*>(f->StrGrid_Multiplikation),
          static_cast<QWidget*>(f->list_Polynomzuordnung)})
      QVERIFY2(!Name(w).isEmpty(), qPrintable(Bezeichnung(w)));
    QVERIFY(Name(f->StrGrid_Addition) != Name(f->StrGrid_Multiplikation));

    FeldZeigen(*f, Feld(16, 2, 4, "x^4+1"));
    QVERIFY(f->lb_Reduzibel->isVisible());
    QVERIFY(Name(f->lb_Reduzibel).contains(QStringLiteral("reduzibel")));
    QVERIFY(!Beschreibung(f->lb_Reduzibel).isEmpty());
  }
};

QTEST_MAIN(TestZugang)
#include "test_u_Zugang.moc"
