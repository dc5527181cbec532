// The picture writers of the command line, drawn with Qt Gui: the PNG export
// of "zerlavik-cli export" and the registration of the others. Linked into
// the helper program zerlavik-cli-bild and the tests, not into zerlavik-cli.
#include "cli/u_Bildprogramm.h"
#include "export/u_ArbeitsblattPdf.h"
#include "export/u_Ausgabe.h"
#include "uebung/u_Arbeitsblatt.h"

namespace {

void Png(const std::string& ziel, const C_Feldwissen& wissen, const Exportoptionen& o) {
  ExportAusgeben(ziel, wissen, o);
}

// Registers the writers that live elsewhere when a command first needs one:
// the worksheet PDF (export/'s pages; a QGuiApplication is made first).
void Bereitstellen() {
  BildausgabeBereitstellen();
  ArbeitsblattPdfAnmelden([](const Arbeitsblatt& blatt, const std::string& dateiname) {
    // The plain sheet of export/'s pages (the window fills it the same way).
    Druckblatt d{blatt.titel, blatt.feld, blatt.stufe, blatt.loesungen, {}};
    for (const Variante& v : blatt.varianten) {
      Druckvariante dv{v.nummer, v.seed, {}};
      for (const Aufgabe& a : v.aufgaben) {
        Druckaufgabe da{a.nummer, a.frage, std::nullopt, a.loesungstext, a.loesungsweg};
        if (a.tabelle) da.tabelle = Drucktabelle{a.tabelle->multiplikation, a.tabelle->kopf, a.tabelle->zellen};
        dv.aufgaben.push_back(std::move(da));
      }
      d.varianten.push_back(std::move(dv));
    }
    DruckblattPdfSchreiben(d, dateiname);
  });
}

// Constant-initialised slots: safe from any static initialisation order.
const bool angemeldet = (PngExportAnmelden(Png), BildschreiberAnmelden(Bereitstellen), true);

}  // namespace
