#pragma once

#include <QDialog>

#include "uebung/u_Arbeitsblatt.h"

class C_Galois;
class Dialoge;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Arbeitsblatt…" of the menu "Extras": K tasks in V variants (each variant
// its own seed, printed on its sheets) of the chosen kinds and level in the
// current field, with or without solution sheets, saved as PDF, LaTeX, HTML
// or Moodle XML through the safe file path, or printed. Generating and
// writing run on a worker thread with a progress display and "Abbrechen";
// a cancelled or failed write leaves no file behind and an existing one as
// it was.
class Tfrm_Arbeitsblatt : public QDialog {
  Q_OBJECT

 public:
  // feld must have its multiplication and outlive the dialog; otherwise the
  // constructor throws Fehler.
  Tfrm_Arbeitsblatt(Dialoge& dialoge, const C_Galois& feld, QWidget* eltern = nullptr);
  ~Tfrm_Arbeitsblatt() override;

  // The order as set; throws Fehler with a German text for a bad seed or
  // no kind chosen.
  Arbeitsblattauftrag Auftrag() const;
  Blattformat Format() const;
  // "Arbeitsblatt_GF16.pdf" for the chosen format.
  QString Vorschlag() const;
  // Asks for the file and writes it; true when a file was written.
  bool Speichern();
  // Through the print dialog; true when printed.
  bool Drucken();

  QLineEdit* ed_Titel;
  QSpinBox* sp_Anzahl;
  QSpinBox* sp_Varianten;
  QListWidget* list_Arten;
  QComboBox* cb_Stufe;
  QLineEdit* ed_Seed;
  QCheckBox* ck_Loesungen;
  QComboBox* cb_Format;
  QLabel* lb_Hinweis;
  QPushButton* bt_Speichern;
  QPushButton* bt_Drucken;
  QPushButton* bt_Schliessen;

 private:
  void Aktualisieren();
  Arbeitsblatt Erzeugen(const Fortschritt& fortschritt) const;

  Dialoge& dialoge_;
  const C_Galois& feld_;
  std::unique_ptr<C_Uebungsfeld> uebungsfeld_;
};

// Shows the dialog modally for the field the window shows; a field without
// its polynomial gets an error box instead.
void ArbeitsblattDialogZeigen(Dialoge& dialoge, QWidget* eltern, const C_Galois& feld);
