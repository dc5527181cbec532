#include <QApplication>
#include <QHashSeed>
#include <QSettings>
#include <memory>

#include "ui/u_Dialoge.h"
#include "ui/u_GFwechseln.h"
#include "ui/u_Message.h"
#include "ui/u_Start.h"
#include "ui/u_main.h"

int main(int argc, char* argv[]) {
  // A saved PDF is the same for the same sheet: Qt's PDF writer embeds its
  // fonts in the order of a QHash (see BildausgabeBereitstellen).
  QHashSeed::setDeterministicGlobalSeed();
  QApplication app(argc, argv);
  QtDeutschInstallieren();

  // The main window first: closing it ends the run. The field change dialog
  // and the message dialog follow and stay hidden between uses.
  EchteDialoge dialoge;
  Tfrm_GF hauptfenster(dialoge);
  frm_GF = &hauptfenster;
  dialoge.FensterSetzen(&hauptfenster);
  Tfrm_wechseln wechseln(dialoge, &hauptfenster);
  frm_wechseln = &wechseln;
  Tfrm_Message meldungen(&hauptfenster);
  frm_Message = &meldungen;

  // Size, view and last folder of the previous run (~/.config/Zerlavik/zerlavik.ini).
  hauptfenster.EinstellungenVerwenden(std::make_unique<QSettings>(
      QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zerlavik"), QStringLiteral("zerlavik")));
  hauptfenster.show();
  TestlaufEinrichten(hauptfenster);
  const int ergebnis = QApplication::exec();
  frm_Message = nullptr;
  frm_wechseln = nullptr;
  frm_GF = nullptr;
  return ergebnis;
}
