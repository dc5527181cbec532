#include <QApplication>

#include "ui/u_Dialoge.h"
#include "ui/u_Message.h"
#include "ui/u_Start.h"
#include "ui/u_main.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QtDeutschInstallieren();

  // The main window first: closing it ends the run. The message dialog is
  // created after it and stays hidden between uses.
  EchteDialoge dialoge;
  Tfrm_GF hauptfenster(dialoge);
  frm_GF = &hauptfenster;
  Tfrm_Message meldungen(&hauptfenster);
  frm_Message = &meldungen;

  hauptfenster.show();
  const int ergebnis = QApplication::exec();
  frm_Message = nullptr;
  frm_GF = nullptr;
  return ergebnis;
}
