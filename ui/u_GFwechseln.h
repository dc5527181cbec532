#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

#include "arithmetic/u_Polynome.h"
#include "ui/u_Dialoge.h"

class Arbeitsanzeige;
class Hintergrundrechnung;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QShowEvent;

// The field change dialog "Galoisfeld wechseln": asks for a new field order
// with its irreducible polynomial, or for a new polynomial of the current
// field. It builds no field itself and talks to the user only through the
// Dialoge it is given.
class Tfrm_wechseln : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_wechseln(Dialoge& dialoge, QWidget* parent = nullptr);

  // Runs the dialog until a valid order (and polynomial) is entered or the
  // user cancels. On true: n = p^q; mitPolynom is true exactly when q > 1 and
  // the typed polynomial was accepted, and polynom then holds it (degree q);
  // otherwise polynom is empty. On false none of the outputs is to be used.
  bool FeldWechseln(std::optional<Polynom>& polynom, std::int32_t& n, std::int32_t& p, std::int32_t& q,
                    bool& mitPolynom);

  // Runs the dialog for a new polynomial of the field n = p^q (q > 1) until
  // one is accepted or the user cancels. On true polynom holds it (degree q);
  // on false it is left as it was.
  bool NeuesPolynom(std::optional<Polynom>& polynom, std::int32_t n, std::int32_t p, std::int32_t q);

  // Prepares the dialog for a new order.
  void Zuruecksetzen();
  // Prepares the dialog for a new polynomial of the field n = p^q.
  void FuerNeuesPolynom(std::int32_t n, std::int32_t p, std::int32_t q);

  // The text of ed_GF changed (also when the dialog sets it itself).
  void ed_GFChange();
  // The focus left ed_GF.
  void ed_GFExit();
  // The dialog is being shown.
  void FormShow();

  // Cancel, Esc and closing the window all end with mrCancel.
  void reject() override;

  QFrame* Panel1;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* ed_GF;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label3;
  QLineEdit* ed_irrPolynom;
  QPushButton* btn_OK;
  QPushButton* btn_Abbruch;
  // Beside the specified controls: the verdict on the typed polynomial and
  // the suggestions for the typed order.
  QLabel* lb_Urteil;
  QPushButton* btn_Vorschlag;
  QMenu* MenVorschlag;
  // The busy sign of the verdict with its "Abbrechen", over the verdict line
  // while a verdict takes long.
  Arbeitsanzeige* UrteilAnzeige;

  // Rewrites the verdict line for the typed order and polynomial; the
  // verdict itself is computed on a worker thread.
  void UrteilAktualisieren();
  // Whether a verdict is being computed.
  bool UrteilLaeuft() const;
  // Fills MenVorschlag with the Conway, the smallest primitive and the
  // smallest irreducible polynomial of the typed order and opens it under
  // the button; choosing one puts it into ed_irrPolynom.
  void btn_VorschlagClick();

 protected:
  // Shows the dialog modally and returns mrOk or mrCancel. The one place
  // where the dialog waits for the user, so tests can script each round.
  virtual int Zeigen();

  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // Places the exponent label 4 px after the base.
  void ExponentSetzen();
  // Sets the prompt's first line and its width.
  void Label1Setzen(const QString& text);
  // p and q of the order typed in ed_GF, q >= 2 and n <= MaxOrdnung for
  // suggestions.
  bool OrdnungLesen(std::int32_t& p, std::int32_t& q) const;

  void UrteilZeigen(const QString& text, bool rot);

  Dialoge& dlg;
  Hintergrundrechnung* urteilArbeit_;
};
