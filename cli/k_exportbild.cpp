// The picture writers of the command line, drawn with Qt Gui: the PNG export
// of "zerlavik-cli export" and the registration of the others. Linked into
// the helper program zerlavik-cli-bild and the tests, not into zerlavik-cli.
#include "cli/u_Bildprogramm.h"
#include "export/u_ArbeitsblattPdf.h"
#include "export/u_Ausgabe.h"
#include "uebung/u_Druckblatt.h"

namespace {

void Png(const std::string& ziel, const C_Feldwissen& wissen, const Exportoptionen& o) {
  ExportAusgeben(ziel, wissen, o);
}

// Registers the writers that live elsewhere when a command first needs one:
// the worksheet PDF (export/'s pages; a QGuiApplication is made first).
void Bereitstellen() {
  BildausgabeBereitstellen();
  ArbeitsblattPdfAnmelden([](const Arbeitsblatt& blatt, const std::string& dateiname, const Fortschritt& f) {
    DruckblattPdfSchreiben(AlsDruckblatt(blatt), dateiname, f);
  });
}

// Constant-initialised slots: safe from any static initialisation order.
const bool angemeldet = (PngExportAnmelden(Png), BildschreiberAnmelden(Bereitstellen), true);

}  // namespace
