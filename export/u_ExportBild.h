#pragma once

// Raster pictures and clipboard text of the operation tables: the PNG export,
// and "Bild kopieren" / "Tabelle kopieren" of each grid. Needs only Qt Gui, so
// the command line can draw headless (offscreen).

#include <QImage>
#include <QString>
#include <string>

#include "export/u_Export.h"

// The table (Addition or Multiplikation) as a picture after the shared
// Bildplan: cells coloured by value, texts where they fit, title and colour
// legend; at most MaxBildPixel x MaxBildPixel. fortschritt is asked once a
// row of squares; a cancel throws Abbruch.
QImage TabellenBild(const C_Feldwissen& wissen, Exportinhalt tabelle, Darstellung d, Reihenfolge r,
                    const Fortschritt& fortschritt = {});
// The same for the field the window shows. A field without multiplication
// (q > 1 before its polynomial is given) has its addition drawn with
// numbers in number order; asking for its multiplication throws Fehler.
QImage TabellenBild(const C_Galois& feld, Exportinhalt tabelle, Darstellung d, Reihenfolge r);

// The layout TabellenBild uses for the field in representation d (needs a
// Qt application for the font metrics).
Bildplan TabellenBildPlan(const C_Feldwissen& wissen, Darstellung d);

// Tab-separated text with header row and column and "\n" line ends, which
// spreadsheets paste as a grid. Tables above MaxTsvOrdnung throw Fehler: a
// clipboard of hundreds of megabytes helps nobody.
inline constexpr std::int32_t MaxTsvOrdnung = 1024;
QString TabelleAlsTsv(const C_Feldwissen& wissen, Exportinhalt tabelle, Darstellung d, Reihenfolge r);
QString TabelleAlsTsv(const C_Galois& feld, Exportinhalt tabelle, Darstellung d, Reihenfolge r);

// Writes the picture as PNG through the safe file path (SicherSchreiben).
void PngSchreiben(const std::string& dateiname, const QImage& bild);
