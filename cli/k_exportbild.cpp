// The picture writers of the command line, drawn with Qt Gui: the PNG export
// of "zerlavik-cli export" and the registration of the others. Linked into
// the helper program zerlavik-cli-bild and the tests, not into zerlavik-cli.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "cli/u_Bildprogramm.h"
#include "export/u_ExportBild.h"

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
  PngSchreiben(ziel, TabellenBild(wissen, o.was, o.darstellung, o.reihenfolge));
}

// Registers the writers that live elsewhere when a command first needs one.
void Bereitstellen() {}

// Constant-initialised slots: safe from any static initialisation order.
const bool angemeldet = (PngExportAnmelden(Png), BildschreiberAnmelden(Bereitstellen), true);

}  // namespace
