#pragma once

// The one entry point of every export into a file: text formats go to the
// text writers (u_Export), pictures to the picture writer (u_ExportBild),
// chosen by the table of formats. The interface is plain C++, so a caller
// needs no Qt header; Qt Gui is started here only when a picture is drawn.

#include <string>

#include "export/u_Export.h"

// Writes the export of the field into dateiname through the safe file path:
// the file appears only when complete, a cancel (Abbruch) or failure leaves
// an existing file as it was. Throws Fehler as ExportPruefen does. Pictures
// are drawn offscreen when no Qt application runs yet.
void ExportAusgeben(const std::string& dateiname, const C_Feldwissen& wissen, const Exportoptionen& optionen,
                    const Fortschritt& fortschritt = {});

// Pictures and PDF pages need a Qt application (fonts); without one, this
// starts one that draws offscreen. Does nothing when one runs already.
void BildausgabeBereitstellen();
