#pragma once

// "Drucken…": the platform's print dialog, then the pages drawn onto the
// chosen printer with a progress display and "Abbrechen".

#include <QString>
#include <functional>

#include "arithmetic/u_Typen.h"
#include "export/u_Export.h"

class Dialoge;
class QPagedPaintDevice;
class QTextDocument;

using Seitenzeichner = std::function<void(QPagedPaintDevice& geraet, const Fortschritt& fortschritt)>;

// The job's name as a file name ("Arbeitsblatt: Rechnen in GF(2^8)" ->
// "Arbeitsblatt_Rechnen_in_GF(2^8)"): no ":", "/", "…", other characters
// file systems refuse, nor spaces.
QString DruckDateiname(const QString& dokument);

// Asks for the printer (A4 preset, dokument as the job's name, as a file name) and draws
// through zeichnen. True when printed; false when the dialog was cancelled.
// A cancel during drawing throws Abbruch, a failure Fehler.
bool Drucken(Dialoge& dialoge, const QString& dokument, const Seitenzeichner& zeichnen);

// The tables of feld as the window shows them (representation d, order r):
// addition and multiplication, split into pages with headers repeated. wissen
// may be null (a field without its polynomial: numbers only). Tables above
// MaxPdfOrdnung are refused before the dialog opens.
bool TabellenDrucken(Dialoge& dialoge, const C_Galois& feld, const C_Feldwissen* wissen, Darstellung d,
                     Reihenfolge r);

// A text as a window shows it (e.g. the Körperinfo).
bool TextDrucken(Dialoge& dialoge, const QString& dokument, const QTextDocument& text);
