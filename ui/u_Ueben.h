#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "uebung/u_Antwort.h"
#include "uebung/u_Aufgabe.h"

class C_Galois;
class Dialoge;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class Tfrm_GF;

// The window "Üben": tasks one at a time in a field of the run (the current
// one unless another is chosen) or in a large field, of the chosen kinds and
// level, from a seed that is shown and can be set, so a whole class can get
// the same series. Enter checks the answer, Enter again goes on; the verdict
// names the typical mistake; "Lösungsweg" shows the worked solution; the
// score line counts the answers. Tasks of a large field are generated and
// checked on a worker thread with a busy sign and "Abbrechen".
class Uebenfenster : public QWidget {
  Q_OBJECT

 public:
  Uebenfenster(Tfrm_GF& haupt, QWidget* eltern = nullptr);
  ~Uebenfenster() override;

  // Starts the series anew: field, kinds, level and seed as set; task 1.
  // standBehalten: the score stays (a change of kind, level or seed);
  // otherwise ("Von vorn") it starts at 0 of 0.
  void Neustart(bool standBehalten = false);
  // A new random seed, then Neustart.
  void NeuerSeed();
  // Enter in the answer line: checks, or after a verdict goes on.
  void Eingabe();
  void Pruefen();
  void Weiter();
  void LoesungswegZeigen();
  // Discards a running computation of a large field.
  void Abbrechen();
  // Prints the next ten tasks of this series (field, kinds, level, seed) as
  // a worksheet through the print dialog.
  bool Drucken(Dialoge& dialoge);

  // The task shown; none before the first or while one is computed.
  const Aufgabe* AktuelleAufgabe() const { return aufgabe_ ? &*aufgabe_ : nullptr; }
  std::uint64_t Seed() const { return seed_; }
  int Richtige() const { return richtig_; }
  int Beantwortete() const { return beantwortet_; }
  bool Beschaeftigt() const { return beschaeftigt_; }
  // Whether the answer shown has been judged (Enter goes on).
  bool Beurteilt() const { return beurteilt_; }

  QComboBox* cb_Feld;
  QLineEdit* ed_P;
  QLineEdit* ed_Modul;
  QListWidget* list_Arten;
  QComboBox* cb_Stufe;
  QLineEdit* ed_Seed;
  QPushButton* btn_NeuerSeed;
  QPushButton* btn_Neustart;
  QLabel* lb_Hinweis;
  QLabel* lb_Nummer;
  QTextBrowser* tx_Frage;
  QLineEdit* ed_Antwort;
  QPushButton* btn_Pruefen;
  QPushButton* btn_Weiter;
  QPushButton* btn_Loesungsweg;
  QLabel* lb_Urteil;
  QLabel* lb_Rueckmeldung;
  QTextBrowser* tx_Loesungsweg;
  QLabel* lb_Stand;
  QLabel* lb_Beschaeftigt;
  QPushButton* btn_Abbrechen;

 protected:
  // Catches up with changes of the run's fields made while hidden.
  void showEvent(QShowEvent* ereignis) override;
  // Fits the feedback anew when its label changes width.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  struct Rechnung;
  // Follows a change of the run's fields: a new series when the field of
  // this one changed or went.
  void FeldFolgen();
  // The field of the run chosen in cb_Feld (nullptr: the large field).
  const C_Galois* GewaehltesFeld() const;
  void FelderAktualisieren();
  void ArtenAktualisieren();
  Uebungsauftrag Auftrag() const;
  void AufgabeHolen();
  void AufgabeZeigen();
  void UrteilZeigen(const Antwortpruefung& pruefung);
  void StandZeigen();
  // The feedback, wrapped at the label's width, at most a few lines (elided, whole in the tooltip).
  void RueckmeldungSetzen(const QString& text);
  void RueckmeldungEinpassen();
  void Hinweis(const QString& text);
  void BeschaeftigtSetzen(bool an);
  // Runs arbeit on the field: at once for a table field, on a worker thread
  // for a large one; fertig gets the result on this thread.
  template <class Arbeit, class Fertig>
  void Rechnen(Arbeit arbeit, Fertig fertig);

  Tfrm_GF& haupt_;
  std::shared_ptr<C_Uebungsfeld> feld_;
  // What feld_ was built from, to notice a change of the field of the run.
  QString feldKennung_;
  std::uint64_t seed_ = 1;
  std::int32_t nummer_ = 0;
  std::uint64_t serienSeed_ = 1;  // seed of the running series (after MaxAufgaben tasks: the next)
  std::optional<Aufgabe> aufgabe_;
  std::vector<std::string> bisher_;  // what AufgabeErzeugen keeps for tasks 1 ... bisherBis_ of the series
  std::int32_t bisherBis_ = 0;
  QString rueckmeldung_;
  bool beurteilt_ = false;
  int richtig_ = 0;
  int beantwortet_ = 0;
  bool beschaeftigt_ = false;
  // A field change came while the window was hidden.
  bool veraltet_ = false;
  // Results of a worker belong to the computation of this number only.
  std::uint64_t generation_ = 0;
};
