#include "export/u_Ausgabe.h"

#include <QGuiApplication>
#include <QHashSeed>
#include <cstdio>
#include <cstdlib>

#include "export/u_ExportBild.h"

namespace {

// Qt's note about a missing XDG_RUNTIME_DIR means nothing to a headless
// drawing; everything else Qt says still reaches the error stream.
void QtMeldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
  if (text.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, ort, text)));
}

}  // namespace

void BildausgabeBereitstellen() {
  if (QGuiApplication::instance()) return;
  qInstallMessageHandler(QtMeldung);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "zerlavik-cli";
  static char* argv[] = {name, nullptr};
  // The PDF writer embeds its fonts in the order of a QHash: with a random
  // seed the same sheet would give other bytes in every run.
  QHashSeed::setDeterministicGlobalSeed();
  // Lives until the process ends: Qt must not be torn down during static destruction.
  new QGuiApplication(argc, argv);
}

void ExportAusgeben(const std::string& dateiname, const C_Feldwissen& wissen, const Exportoptionen& optionen,
                    const Fortschritt& fortschritt) {
  ExportPruefen(wissen, optionen);
  if (FormatangabeVon(optionen.format).bild) {
    BildausgabeBereitstellen();
    PngSchreiben(dateiname,
                 TabellenBild(wissen, optionen.was, optionen.darstellung, optionen.reihenfolge, fortschritt));
  } else {
    ExportDateiSchreiben(dateiname, wissen, optionen, fortschritt);
  }
}
