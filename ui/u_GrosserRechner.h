#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "gross/u_GrosserKoerper.h"

class Arbeitsanzeige;
class Hintergrundrechnung;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimer;

// The non-modal window "Großer Rechner": calculates in GF(p)[x]/(m) far beyond
// the tables, with presets for the common fields, the verdict on the modulus,
// worked steps for small degrees and the session's history. After an
// operation button was pressed, every keystroke in an operand recomputes it.
// Every computation (reading p, the verdict, an operation, a suggestion) runs
// on a worker thread with a busy sign and "Abbrechen"; a newer keystroke
// cancels the older computation.
class GrosserRechner : public QWidget {
  Q_OBJECT

 public:
  explicit GrosserRechner(QWidget* eltern = nullptr);
  ~GrosserRechner() override;

  // The field as typed now; null while p or the modulus is refused or still
  // being read.
  const C_GrosserKoerper* Koerper() const { return koerper_.get(); }
  // Starts building the field from the p and modulus fields at once (the
  // edits do it after a short pause); the verdict follows.
  void KoerperAufbauen();
  // Starts op on the operands; the result is shown when it comes.
  // inHistorie adds the line to the history (buttons do, keystrokes do not).
  void Ausfuehren(GkOp op, bool inHistorie);
  // Whether a computation of the window is running.
  bool Beschaeftigt() const;
  // Chooses preset i of GkVorlagen().
  void VorlageWaehlen(int i);
  // Puts a suggested modulus of degree sp_Grad into the modulus field.
  void Vorschlagen(GkVorschlagArt art);
  // Copies the shown result to the clipboard.
  void ErgebnisKopieren();

  QComboBox* cb_Vorlage;
  QLineEdit* ed_P;
  QLineEdit* ed_Modul;
  QSpinBox* sp_Grad;
  QPushButton* btn_Vorschlag;
  QLabel* lb_Urteil;
  QLineEdit* ed_A;
  QLineEdit* ed_B;
  QComboBox* cb_Form;
  std::vector<std::pair<GkOp, QPushButton*>> knoepfe;
  QPlainTextEdit* ed_Ergebnis;
  QPushButton* btn_Kopieren;
  QPlainTextEdit* ed_Rechenweg;
  QListWidget* lst_Historie;
  Arbeitsanzeige* anzeige;

 private:
  void Melden(QLabel* ziel, const QString& text, bool fehler);
  void ErgebnisZeigen(const QString& text, bool fehler);
  void FeldGeaendert();
  void OperandGeaendert();
  void ErgebnisUebernehmen(const GkErgebnis& e, bool inHistorie, const std::string& name);

  std::shared_ptr<const C_GrosserKoerper> koerper_;
  Hintergrundrechnung* feldArbeit_;
  Hintergrundrechnung* rechenArbeit_;
  Hintergrundrechnung* vorschlagArbeit_;
  std::optional<GkOp> letzteOp_;
  QString ergebnisText_;  // what "Kopieren" copies
  QTimer* aufbauTimer_;
  bool vorlageSetzt_ = false;
};

// Creates the window on first use (as a top-level window owned by eltern),
// otherwise shows and raises the existing one.
void GrosserRechnerZeigen(QWidget* eltern);
// The open window, if any.
GrosserRechner* GrosserRechnerFenster();
