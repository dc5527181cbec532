// zerlavik-cli: the headless face of the core for scripts and checks. The
// same source makes the helper program zerlavik-cli-bild (ZERLAVIK_CLI_BILD),
// which has the picture writers linked in and runs the commands that draw.
#include <iostream>
#include <string>
#include <vector>

#include "cli/u_Bildprogramm.h"
#include "cli/u_Kommando.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int code = 0;
  try {
    code = CliAusfuehren(args, std::cout, std::cerr);
  } catch (const BildprogrammGebraucht&) {
    // Nothing was written yet: the command runs again where Qt is linked.
    std::cout.flush();
#ifdef ZERLAVIK_CLI_BILD
    std::cerr << "zerlavik-cli: Dieses Programm hat keinen Bildschreiber.\n";
    code = 2;
#else
    code = BildprogrammAusfuehren(args, std::cerr);
#endif
  }
  std::cout.flush();
  // A full disk or closed pipe must not pass as success.
  if (!std::cout) {
    std::cerr << "zerlavik-cli: Die Ausgabe konnte nicht geschrieben werden.\n";
    return code == 0 ? 2 : code;
  }
  return code;
}
