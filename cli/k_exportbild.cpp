// The picture writers of the command line, drawn with Qt Gui: the PNG export
// of "zerlavik-cli export" and the registration of the others. Linked into
// the helper program zerlavik-cli-bild and the tests, not into zerlavik-cli.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "cli/u_Bildprogramm.h"
#include "export/u_ArbeitsblattPdf.h"
#include "export/u_Ausgabe.h"
#include "uebung/u_Arbeitsblatt.h"

namespace {

// Qt's note about a missing XDG_RUNTIME_DIR means nothing to a headless
// drawing; everything else Qt says still reaches the error stream.
void QtMeldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
  if (text.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, ort, text)));
}

// Pictures need a Qt application; without a display it draws offscreen.
void BildausgabeBereitstellen() {
  if (QGuiApplication::instance()) return;
  qInstallMessageHandler(QtMeldung);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "zerlavik-cli";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends: Qt must not be torn down during static destruction.
  new QGuiApplication(argc, argv);
}

void Png(const std::string& ziel, const C_Feldwissen& wissen, const Exportoptionen& o) {
  BildausgabeBereitstellen();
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
