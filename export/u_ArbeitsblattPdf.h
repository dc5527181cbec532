#pragma once

// Worksheets as PDF (A4), drawn with Qt's PDF writer, no TeX needed. Each
// variant starts a new page and carries its seed on every sheet; its
// solution sheet (answers and worked solutions) follows on pages of its own.
// The pages know only the plain sheet below, not the exercises' model (which
// lies above export/): the command line and the window fill it from their
// worksheet.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/u_Typen.h"

class QPagedPaintDevice;

// A table with blanks: n texts of the operands, n x n cell texts row after
// row, "" where blanked.
struct Drucktabelle {
  bool multiplikation = false;
  std::vector<std::string> kopf;
  std::vector<std::string> zellen;
};

struct Druckaufgabe {
  std::int32_t nummer = 1;
  std::string frage;
  std::optional<Drucktabelle> tabelle;
  std::string loesungstext;
  std::vector<std::string> loesungsweg;
};

struct Druckvariante {
  std::int32_t nummer = 1;
  std::uint64_t seed = 0;
  std::vector<Druckaufgabe> aufgaben;
  std::string hinweis;  // said once under the heading of the task sheet ("" for none)
};

struct Druckblatt {
  std::string titel;
  std::string feld;  // "GF(16) mit x^4+x+1"
  std::int32_t stufe = 1;
  bool loesungen = false;
  std::vector<Druckvariante> varianten;
};

// Draws the sheet onto geraet (a QPdfWriter or a printer), which starts with
// an empty page. fortschritt is asked once a task; a cancel throws Abbruch.
// Returns the number of pages.
int DruckblattSeitenZeichnen(QPagedPaintDevice& geraet, const Druckblatt& blatt,
                             const Fortschritt& fortschritt = {});

// The PDF as bytes. Creates an offscreen Qt application first when the
// process has none (the command line).
std::string DruckblattPdfBytes(const Druckblatt& blatt, const Fortschritt& fortschritt = {});

// Writes the PDF through the safe file path (SicherSchreiben): the target
// appears only when complete; a cancel or failure leaves it as it was.
void DruckblattPdfSchreiben(const Druckblatt& blatt, const std::string& dateiname,
                            const Fortschritt& fortschritt = {});
