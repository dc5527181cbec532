#pragma once

// Worksheets as PDF (A4), drawn with Qt's PDF writer, no TeX needed. Each
// variant starts a new page and carries its seed on every sheet; its
// solution sheet (answers and worked solutions) follows on pages of its own.
// The entry points are plain C++, so the core and the command line reach
// them through ArbeitsblattPdfAnmelden.

#include <string>

#include "arithmetic/u_Typen.h"
#include "uebung/u_Arbeitsblatt.h"

class QPagedPaintDevice;

// Draws the worksheet onto geraet (a QPdfWriter or a printer), which starts
// with an empty page. fortschritt is asked once a task; a cancel throws
// Abbruch. Returns the number of pages.
int ArbeitsblattSeitenZeichnen(QPagedPaintDevice& geraet, const Arbeitsblatt& blatt,
                               const Fortschritt& fortschritt = {});

// The PDF as bytes. Creates an offscreen Qt application first when the
// process has none (the command line).
std::string ArbeitsblattPdfBytes(const Arbeitsblatt& blatt, const Fortschritt& fortschritt = {});

// Writes the PDF through the safe file path (SicherSchreiben): the target
// appears only when complete; a cancel or failure leaves it as it was.
void ArbeitsblattPdfSchreiben(const Arbeitsblatt& blatt, const std::string& dateiname,
                              const Fortschritt& fortschritt = {});

// Registers ArbeitsblattPdfSchreiben as the core's PDF writer
// (ArbeitsblattPdfAnmelden), so ArbeitsblattDateiSchreiben(..., Pdf) works.
void ArbeitsblattPdfBereitstellen();
