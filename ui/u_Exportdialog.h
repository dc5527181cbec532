#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "export/u_Export.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class Dialoge;

// "Exportieren…" of the menu "Extras": what (Addition, Multiplikation,
// Elementliste, alles), format, representation, ordering, separator; the
// file dialog proposes "GF_256_mult.csv" and the like. Writing shows a
// progress with cancel; a cancelled or failed export leaves no file behind
// and an existing one unchanged.
class Tfrm_Export : public QDialog {
  Q_OBJECT

 public:
  // feld must outlive the dialog; without its multiplication (q > 1 and no
  // polynomial yet) the constructor throws Fehler. d and r preselect the
  // "Ansicht" menu's choices.
  Tfrm_Export(Dialoge& dialoge, const C_Galois& feld, Darstellung d, Reihenfolge r,
              QWidget* eltern = nullptr);
  ~Tfrm_Export() override;

  // While PDF is chosen (IstPdf) the format field has no meaning: PDF is
  // drawn by the picture part, not written by the core.
  Exportoptionen Optionen() const;
  bool IstPdf() const;
  // The proposed file name for the chosen content and format.
  QString Vorschlag() const;
  // The reason the chosen options cannot be exported; empty when they can.
  QString Hindernis() const;
  // Asks for the file and writes it; true when a file was written. From
  // GroesseFrage bytes on it asks first, naming the expected size.
  static constexpr std::int64_t GroesseFrage = 100'000'000;
  bool Exportieren();

  QComboBox* cb_Was;
  QComboBox* cb_Format;
  QComboBox* cb_Darstellung;
  QComboBox* cb_Reihenfolge;
  QComboBox* cb_Trenner;
  QCheckBox* ck_Bom;
  QCheckBox* ck_Longtable;
  // LaTeX: a complete document instead of a fragment to \input.
  QCheckBox* ck_Dokument;
  QCheckBox* ck_Farben;
  QLabel* lb_Hinweis;
  QPushButton* bt_Exportieren;
  QPushButton* bt_Abbrechen;

 private:
  void Aktualisieren();

  Dialoge& dialoge_;
  const C_Galois& feld_;
  std::unique_ptr<C_Feldwissen> wissen_;
};

// Shows the export dialog modally for the field the window shows; a field
// still without its polynomial gets an error box instead.
void ExportDialogZeigen(QWidget* eltern, const C_Galois& feld, Darstellung d, Reihenfolge r);
void ExportDialogZeigen(Dialoge& dialoge, QWidget* eltern, const C_Galois& feld, Darstellung d,
                        Reihenfolge r);
