/*
 * Asks for a field order n = p^q and, when q > 1, an irreducible polynomial, or for a new
 * polynomial of a fixed order. FeldWechseln and NeuesPolynom call Zeigen in a loop and check the
 * input only after each OK, reporting through dlg. While the user types, ed_GFChange clears text
 * that is not a number, and the focus-out filter calls ed_GFExit to split n into p and q.
 * UrteilAktualisieren starts a verdict on the polynomial in urteilArbeit_, and UrteilZeigen writes
 * it into lb_Urteil. Zuruecksetzen and FuerNeuesPolynom switch the captions between the two modes,
 * and ExponentSetzen must follow each new caption of Label5, since it places Label6 from Label5's
 * width.
 */
#include "ui/u_GFwechseln.h"

#include <algorithm>
#include <exception>

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "arithmetic/u_Polynomtext.h"
#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"
#include "insight/u_Analyse.h"
#include "ui/u_Hintergrund.h"
#include "ui/u_Schrift.h"
#include "ui/u_Textanzeige.h"

namespace {

// adjustSize makes the label exactly as wide as its caption; ExponentSetzen relies on this width
// of Label5 to place the exponent.
QLabel* NeuesLabel(QWidget* eltern, const QString& text, int links, int oben, int pixel) {
  auto* label = new QLabel(text, eltern);
  label->setFont(Schrift(pixel));
  label->move(links, oben);
  label->adjustSize();
  return label;
}

// Labels size themselves to their captions.
void Beschriften(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

// Every edit gets the 21 px font; only the place and size differ.
QLineEdit* NeuesEdit(QWidget* eltern, int links, int oben, int breite, int hoehe) {
  auto* edit = new QLineEdit(eltern);
  edit->setFont(Schrift(21));
  edit->setGeometry(links, oben, breite, hoehe);
  return edit;
}

// Every button is 75 by 25 px; only its place is chosen.
QPushButton* NeuerKnopf(QWidget* eltern, const QString& text, int links, int oben) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setGeometry(links, oben, 75, 25);
  return knopf;
}

// The sentence breaks after "Sie " and goes on in Label2 ("wechseln möchten:"); Zuruecksetzen puts
// this text back after FuerNeuesPolynom replaced it.
const QString Label1Text = QStringLiteral("Bitte geben Sie das Galoisfeld ein, zu dem Sie ");
const QString KeinePositiveZahl = QStringLiteral("Bitte nur positive ganze Zahlen eingeben!");

// For n = 8 this gives "Erfolgreicher Wechsel zu GF mit n=8=2^3".
QString Erfolgszeile(std::int32_t n, std::int32_t p, std::int32_t q) {
  return QStringLiteral("Erfolgreicher Wechsel zu GF mit n=%1=%2^%3").arg(n).arg(p).arg(q);
}

}  // namespace

Tfrm_wechseln::Tfrm_wechseln(Dialoge& dialoge, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dlg(dialoge) {
  setWindowTitle(QStringLiteral("Galoisfeld wechseln"));
  setFont(Schrift(11));
  setFixedSize(426, 303);
  setModal(true);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(8, 8, 410, 287);

  Label1 = new QLabel(Label1Text, Panel1);
  Label1->setFont(Schrift(16));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Runs after setFont, because the width is measured with the label's own font metrics.
  Label1Setzen(Label1Text);

  Label2 = NeuesLabel(Panel1, QStringLiteral("wechseln möchten:"), 24, 63, 16);
  ed_GF = NeuesEdit(Panel1, 166, 49, 73, 33);
  Label4 = NeuesLabel(Panel1, QStringLiteral("Zerlegung:"), 24, 96, 16);
  Label5 = NeuesLabel(Panel1, QStringLiteral("p"), 114, 96, 16);
  Label6 = NeuesLabel(Panel1, QStringLiteral("q"), 134, 94, 11);
  Label3 = NeuesLabel(Panel1, QStringLiteral("irreduzibles Polynom:"), 24, 145, 16);
  ed_irrPolynom = NeuesEdit(Panel1, 24, 184, 361, 33);
  // The prompt above ed_GF is a sentence over two labels; a reader gets a
  // short name instead.
  ed_GF->setAccessibleName(QStringLiteral("Galoisfeld"));
  ed_GF->setAccessibleDescription(QStringLiteral("Ordnung n = p^q des Galoisfelds"));
  Label3->setBuddy(ed_irrPolynom);

  btn_OK = NeuerKnopf(Panel1, QStringLiteral("OK"), 231, 248);
  btn_OK->setDefault(true);
  btn_Abbruch = NeuerKnopf(Panel1, QStringLiteral("Abbrechen"), 328, 248);

  // The verdict line sits between the polynomial edit and the buttons, the
  // suggestions left of OK: the specified places stay as they are.
  lb_Urteil = new QLabel(Panel1);
  lb_Urteil->setObjectName(QStringLiteral("lb_Urteil"));
  lb_Urteil->setFont(Schrift(12));
  lb_Urteil->setWordWrap(true);
  lb_Urteil->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lb_Urteil->setGeometry(24, 219, 361, 28);
  // The name carries the verdict ("Urteil: irreduzibel und primitiv").
  UrteilBenennen(lb_Urteil, QString());
  btn_Vorschlag = NeuerKnopf(Panel1, QStringLiteral("Vorschlag"), 24, 248);
  btn_Vorschlag->setObjectName(QStringLiteral("btn_Vorschlag"));
  // Not an auto-default, so Enter in an edit still presses OK; it takes focus only by Tab and
  // stays disabled until UrteilAktualisieren finds a suitable order.
  btn_Vorschlag->setAutoDefault(false);
  btn_Vorschlag->setFocusPolicy(Qt::TabFocus);
  btn_Vorschlag->setEnabled(false);
  MenVorschlag = new QMenu(this);
  MenVorschlag->setObjectName(QStringLiteral("MenVorschlag"));
  MenVorschlag->setAccessibleName(QStringLiteral("Vorschlag"));
  // Parented to the dialog, so the dialog owns the worker.
  urteilArbeit_ = new Hintergrundrechnung(this);
  UrteilAnzeige = new Arbeitsanzeige(Panel1, QStringLiteral("Urteil wird berechnet …"));
  UrteilAnzeige->setGeometry(24, 217, 361, 30);
  // The busy sign covers the verdict line (y 217 to 247 over 219 to 247) while urteilArbeit_ runs.
  UrteilAnzeige->Beobachten(urteilArbeit_);
  connect(urteilArbeit_, &Hintergrundrechnung::abgebrochen, this,
          [this] { UrteilZeigen(QStringLiteral("Urteil abgebrochen."), false); });

  // The suggestion button comes last, after Abbrechen, so Tab from the polynomial reaches OK
  // first.
  setTabOrder(ed_GF, ed_irrPolynom);
  setTabOrder(ed_irrPolynom, btn_OK);
  setTabOrder(btn_OK, btn_Abbruch);
  setTabOrder(btn_Abbruch, btn_Vorschlag);

  // Connected before the verdict handler: Qt calls slots in the order they were connected, so a
  // rejected text is already cleared when UrteilAktualisieren reads ed_GF.
  connect(ed_GF, &QLineEdit::textChanged, this, [this] { ed_GFChange(); });
  ed_GF->installEventFilter(this);
  // OK closes without any check; FeldWechseln or NeuesPolynom check the input afterwards and show
  // the dialog again if it is refused.
  connect(btn_OK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(btn_Abbruch, &QPushButton::clicked, this, [this] { reject(); });
  connect(ed_GF, &QLineEdit::textChanged, this, [this] { UrteilAktualisieren(); });
  connect(ed_irrPolynom, &QLineEdit::textChanged, this, [this] { UrteilAktualisieren(); });
  // An exception thrown while building the suggestions goes to the verdict line instead of leaving
  // the slot.
  connect(btn_Vorschlag, &QPushButton::clicked, this, [this] {
    try {
      btn_VorschlagClick();
    } catch (const std::exception& e) {
      TextEinpassen(lb_Urteil, QString::fromUtf8(e.what()));
      UrteilBenennen(lb_Urteil, QString::fromUtf8(e.what()));
    }
  });

  // The constructor leaves the dialog in the new-order mode.
  Zuruecksetzen();
}

// Esc and closing the window both go through reject, so they also end with mrCancel instead of
// QDialog's Rejected.
void Tfrm_wechseln::reject() { done(mrCancel); }

// Centred on its current screen before every round; frameGeometry includes the window frame, so
// the whole window is centred.
int Tfrm_wechseln::Zeigen() {
  if (QScreen* bildschirm = screen()) {
    QRect rahmen = frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    move(rahmen.topLeft());
  }
  return exec();
}

void Tfrm_wechseln::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Spontaneous show events come from the window system, for example when the window is restored;
  // only a show started by the program sets the focus.
  if (!ereignis->spontaneous()) FormShow();
}

bool Tfrm_wechseln::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == ed_GF && ereignis->type() == QEvent::FocusOut) {
    // Only a move to another control counts as leaving the edit, not the
    // window losing activation to a message or closing.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) ed_GFExit();
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void Tfrm_wechseln::Label1Setzen(const QString& text) {
  Label1->setText(text);
  // The prompt's first line was sized for Tahoma; a wider substitute font
  // gets the room it needs so that the line does not break before "Sie".
  const int breite = std::clamp(Label1->fontMetrics().horizontalAdvance(text.trimmed()) + 4, 327,
                                Panel1->width() - 2 * Label1->x());
  // heightForWidth gives the height the wrapped text needs at that width.
  Label1->setGeometry(24, 24, breite, Label1->heightForWidth(breite));
}

// Example: Label5 at x 114 with width 10 puts Label6 at x 128.
void Tfrm_wechseln::ExponentSetzen() { Label6->move(Label5->x() + Label5->width() + 4, Label6->y()); }

void Tfrm_wechseln::ed_GFChange() {
  const QString text = ed_GF->text();
  std::int32_t wert = 0;
  const bool zahl = TextZuInt(text.toStdString(), wert);
  // Only a number of at least 0 is kept as it is.
  if (zahl && wert >= 0) return;
  // A negative number or text that is not a number gets the warning; an empty text passes without
  // one.
  if (zahl || !text.isEmpty()) dlg.Meldung(QStringLiteral("ACHTUNG"), KeinePositiveZahl);
  // Emptying raises this handler again, which then meets the empty text.
  if (!ed_GF->text().isEmpty()) ed_GF->clear();
}

void Tfrm_wechseln::ed_GFExit() {
  if (ed_GF->text().isEmpty()) {
    ed_irrPolynom->setEnabled(false);
    return;
  }
  std::int32_t wert = 0, p = 0, q = 0;
  // A text that is not a prime power shows "Fehler!" in place of p, hides q and puts the focus
  // back into ed_GF.
  if (!TextZuInt(ed_GF->text().toStdString(), wert) || !Primzahlpotenz(wert, p, q)) {
    Beschriften(Label5, QStringLiteral("Fehler!"));
    Label6->hide();
    ed_irrPolynom->setEnabled(false);
    ed_GF->setFocus(Qt::OtherFocusReason);
    return;
  }
  Beschriften(Label5, QString::number(p));
  Beschriften(Label6, QString::number(q));
  Label6->show();
  ExponentSetzen();
  // For 9 = 3^2 the polynomial edit is enabled and focused; for a prime order (q = 1) it is
  // neither enabled nor focused here.
  if (q > 1) {
    ed_irrPolynom->setEnabled(true);
    ed_irrPolynom->setFocus(Qt::OtherFocusReason);
  }
}

void Tfrm_wechseln::FormShow() {
  // In the new-polynomial mode ed_GF is disabled, so the polynomial edit gets the focus.
  if (ed_GF->isEnabled())
    ed_GF->setFocus(Qt::OtherFocusReason);
  else
    ed_irrPolynom->setFocus(Qt::OtherFocusReason);
}

void Tfrm_wechseln::Zuruecksetzen() {
  ed_GF->setEnabled(true);
  ed_GF->clear();
  ed_irrPolynom->clear();
  ed_irrPolynom->setEnabled(false);
  Label1Setzen(Label1Text);
  Label2->show();
  Beschriften(Label3, QStringLiteral("irreduzibles Polynom:"));
  Beschriften(Label5, QStringLiteral("p"));
  Beschriften(Label6, QStringLiteral("q"));
  // The exponent label may still be hidden or misplaced from an order that
  // did not decompose; the reset shows it after the base again.
  Label6->show();
  ExponentSetzen();
}

void Tfrm_wechseln::FuerNeuesPolynom(std::int32_t n, std::int32_t p, std::int32_t q) {
  // The order is fixed in this mode; setText still raises ed_GFChange and UrteilAktualisieren
  // through textChanged.
  ed_GF->setEnabled(false);
  ed_GF->setText(QString::number(n));
  Label1Setzen(QStringLiteral("Aktuelles Galoisfeld:"));
  Label2->hide();
  Beschriften(Label3, QStringLiteral("Bitte geben Sie das neue irreduzible Polynom ein:"));
  ed_irrPolynom->setEnabled(true);
  Beschriften(Label5, QString::number(p));
  Beschriften(Label6, QString::number(q));
  Label6->show();
  ExponentSetzen();
}

bool Tfrm_wechseln::FeldWechseln(std::optional<Polynom>& polynom, std::int32_t& n, std::int32_t& p,
                                 std::int32_t& q, bool& mitPolynom) {
  // Every change starts from an empty form in the new-order mode.
  Zuruecksetzen();
  bool fehlgeschlagen = false, gewechselt = false, ohnePolynom = false;
  int ergebnis = mrCancel;
  // fehlgeschlagen carries over between rounds, so a cancel after a refused round still ends with
  // the failure message.
  do {
    ergebnis = Zeigen();
    // In a do-while, continue jumps to the loop test; an OK with an empty order therefore shows
    // the dialog again.
    if (ergebnis != mrOk || ed_GF->text().isEmpty()) continue;

    std::int32_t wert = 0;
    if (!TextZuInt(ed_GF->text().toStdString(), wert) || wert < 0) {
      // ed_GFChange keeps such texts out; should one slip through, say so.
      dlg.Meldung(QStringLiteral("ACHTUNG"), KeinePositiveZahl);
      fehlgeschlagen = true;
      continue;
    }
    if (!Primzahlpotenz(wert, p, q)) {
      dlg.Meldung(QStringLiteral("ACHTUNG"),
                  QStringLiteral("Die eingegebene Zahl ist nicht als Primzahlpotenz darstellbar"));
      fehlgeschlagen = true;
      continue;
    }
    // n is set before the bound check, so after a refusal it holds the too large order.
    n = wert;
    if (n > MaxOrdnung) {
      // Refused before any table is allocated; the input stays for a new try.
      dlg.Meldung(QStringLiteral("ACHTUNG"),
                  QStringLiteral("Das Programm berechnet Galoisfelder bis zur Ordnung %1.")
                      .arg(QString::fromStdString(IntToStr(MaxOrdnung))));
      fehlgeschlagen = true;
      continue;
    }
    const std::string text = ed_irrPolynom->text().toStdString();
    Polynom gelesen;
    // A prime order needs no polynomial; for q > 1 PolynomEinlesen must accept the text for p and
    // q.
    if (q == 1 || (q > 1 && PolynomEinlesen(gelesen, text, p, q))) {
      mitPolynom = q > 1;
      if (mitPolynom)
        polynom = std::move(gelesen);
      else
        polynom.reset();
      dlg.Meldung(QStringLiteral("ERFOLGREICHER WECHSEL"), Erfolgszeile(n, p, q));
      gewechselt = true;
      // Success clears a failure from an earlier round, so no failure message follows.
      fehlgeschlagen = false;
    } else if (q > 1) {
      const int antwort = dlg.Frage(
          QStringLiteral("FEHLER"),
          {QStringLiteral("!!!!! Das irreduzible Polynom ist fehlerhaft oder wurde nicht eingegeben !!!!!"),
           QStringLiteral("Soll der Wechsel ohne irreduzibles Polynom vorgenommen werden?"),
           QStringLiteral("Es wird dann nur eine Additionstabelle erzeugt.")});
      // Yes accepts the order with only its addition; No refuses the round and shows the dialog
      // again.
      if (antwort == mrYes) {
        mitPolynom = false;
        polynom.reset();
        fehlgeschlagen = false;
        ohnePolynom = true;
      } else {
        fehlgeschlagen = true;
      }
    }
    // q = 0, the order 1: the dialog is simply shown again.
  } while (!(ergebnis == mrCancel || (!fehlgeschlagen && (gewechselt || ohnePolynom))));

  if (ohnePolynom)
    dlg.Info(QStringLiteral("INFORMATION"),
             {Erfolgszeile(n, p, q), QStringLiteral(" "),
              QStringLiteral("ACHTUNG!!! Es wird nur eine Additionstabelle erzeugt!")});
  // Shown after the loop when the last round that checked an input failed.
  if (fehlgeschlagen)
    dlg.Meldung(QStringLiteral("MELDUNG"), QStringLiteral("Das Galoisfeld konnte nicht gewechselt werden!"));
  return !fehlgeschlagen && (gewechselt || ohnePolynom);
}

bool Tfrm_wechseln::NeuesPolynom(std::optional<Polynom>& polynom, std::int32_t n, std::int32_t p,
                                 std::int32_t q) {
  // Reuses the same dialog, with the order shown but not editable.
  FuerNeuesPolynom(n, p, q);
  bool ergebnis = false;
  int antwort = mrCancel;
  do {
    antwort = Zeigen();
    ergebnis = false;
    Polynom gelesen;
    // A cancel skips reading, so ergebnis stays false.
    if (antwort == mrOk) ergebnis = PolynomEinlesen(gelesen, ed_irrPolynom->text().toStdString(), p, q);
    if (ergebnis) {
      dlg.Meldung(QStringLiteral("ERFOLGREICH"), QStringLiteral("Erfolgreicher Wechsel zum Polynom:") +
                                                     QString::fromStdString(gelesen.AlsText()));
      polynom = std::move(gelesen);
    } else if (antwort == mrOk) {
      dlg.Meldung(QStringLiteral("ACHTUNG"), QStringLiteral("Fehler bei der Eingabe!"));
    } else {
      dlg.Meldung(QStringLiteral("INFORMATION"), QStringLiteral("Die Eingabe wurde abgebrochen!"));
    }
  } while (!(ergebnis || antwort == mrCancel));
  return ergebnis;
}

bool Tfrm_wechseln::OrdnungLesen(std::int32_t& p, std::int32_t& q) const {
  std::int32_t wert = 0;
  // Only orders with q >= 2 pass: prime orders get no verdict and no suggestions.
  return TextZuInt(ed_GF->text().toStdString(), wert) && Primzahlpotenz(wert, p, q) && q >= 2;
}

bool Tfrm_wechseln::UrteilLaeuft() const { return urteilArbeit_->Laeuft(); }

void Tfrm_wechseln::UrteilAktualisieren() {
  std::int32_t p = 0, q = 0, n = 0;
  const bool ordnung = OrdnungLesen(p, q);
  // For 8 = 2^3 the button is enabled; for the prime 7 or an order above MaxOrdnung it is
  // disabled.
  btn_Vorschlag->setEnabled(ordnung && TextZuInt(ed_GF->text().toStdString(), n) && n <= MaxOrdnung);

  const QString polynom = ed_irrPolynom->text();
  if (ordnung && !polynom.isEmpty()) {
    // The reading gives either a polynomial or an error text in lesung.fehler.
    const Polynomlesung lesung = FeldpolynomLesen(polynom.toStdString(), p, q);
    if (lesung.polynom) {
      // The verdict comes from the worker; the line keeps the last one until
      // then, and a newer keystroke cancels the older verdict.
      const Polynom m = *lesung.polynom;
      // The worker gets its own copies of m and p, and it reaches the label only through melden.
      urteilArbeit_->Starten(
          [this, m, p](const Melder& melden) {
            const Modulanalyse analyse = ModulAnalysieren(m, p);
            // Red marks a polynomial that is not irreducible.
            melden([this, text = QString::fromStdString(analyse.urteil), rot = !analyse.irreduzibel] {
              UrteilZeigen(text, rot);
            });
          },
          // The verdict is a hint; the dialog goes on without it.
          [this](const QString& text) { UrteilZeigen(text, false); });
      return;
    }
    // Unreadable or of the wrong degree: say what is wrong, no verdict.
    urteilArbeit_->Abbrechen();
    UrteilZeigen(QString::fromStdString(lesung.fehler), false);
    return;
  }
  // No order with q >= 2, or no polynomial typed: any verdict still running is cancelled.
  urteilArbeit_->Abbrechen();
  // The order 1 loops back without a message; the line says why.
  std::int32_t wert = 0;
  if (TextZuInt(ed_GF->text().toStdString(), wert) && wert == 1) {
    UrteilZeigen(QStringLiteral("1 ist keine Primzahlpotenz"), true);
    return;
  }
  UrteilZeigen(QString(), false);
}

void Tfrm_wechseln::UrteilZeigen(const QString& text, bool rot) {
  QPalette farbe = lb_Urteil->palette();
  // Red, or else the dialog's own text colour, so a later verdict loses the red of an earlier one.
  farbe.setColor(QPalette::WindowText, rot ? QColor(Qt::red) : palette().color(QPalette::WindowText));
  lb_Urteil->setPalette(farbe);
  TextEinpassen(lb_Urteil, text);
  UrteilBenennen(lb_Urteil, text);
}

void Tfrm_wechseln::btn_VorschlagClick() {
  std::int32_t p = 0, q = 0;
  // Cleared first, so old entries vanish even when the method returns early; the isEnabled test
  // brings in the MaxOrdnung bound from UrteilAktualisieren.
  MenVorschlag->clear();
  if (!OrdnungLesen(p, q) || !btn_Vorschlag->isEnabled()) return;
  const Vorschlaege v = VorschlaegeBerechnen(p, q, 1);
  const auto eintrag = [this, p](const QString& art, const Polynom& polynom) {
    const QString text = QString::fromStdString(polynom.AlsText());
    // Each entry's verdict is computed here on the calling thread, not by urteilArbeit_.
    const QString urteil = QString::fromStdString(ModulAnalysieren(polynom, p).urteil);
    QAction* a = MenVorschlag->addAction(art + QStringLiteral(": ") + text + QStringLiteral("  (") + urteil +
                                         QStringLiteral(")"));
    a->setData(text);
    // Choosing an entry also enables the edit, which may still be disabled. The new text raises
    // textChanged, and that starts a verdict for it.
    connect(a, &QAction::triggered, this, [this, text] {
      ed_irrPolynom->setEnabled(true);
      ed_irrPolynom->setText(text);
      ed_irrPolynom->setFocus(Qt::OtherFocusReason);
    });
  };
  // The Conway entry appears only when one is known; the other two always follow, primitive before
  // irreducible.
  if (v.conway) eintrag(QStringLiteral("Conway-Polynom"), *v.conway);
  eintrag(QStringLiteral("kleinstes primitives"), v.kleinstesPrimitives);
  eintrag(QStringLiteral("kleinstes irreduzibles"), v.kleinstesIrreduzibles);
  // Opens at the button's lower left corner, in screen coordinates.
  MenVorschlag->popup(btn_Vorschlag->mapToGlobal(QPoint(0, btn_Vorschlag->height())));
}
