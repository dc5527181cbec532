// zerlavik-cli: the headless face of the core for scripts and checks. The
// same source makes the helper program zerlavik-cli-bild (ZERLAVIK_CLI_BILD),
// which has the picture writers linked in and runs the commands that draw.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/u_Bildprogramm.h"
#include "cli/u_Kommando.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The last resort for --zeit: a library step that cannot check the budget
  // (one long FLINT call) must not keep the process beyond its deadline.
  std::mutex sperre;
  std::condition_variable signal;
  bool fertig = false;
  std::thread waechter([&] {
    std::unique_lock<std::mutex> lock(sperre);
    while (!fertig) {
      const auto frist = CliNotfrist();
      if (!frist) {
        signal.wait_for(lock, std::chrono::milliseconds(100));
        continue;
      }
      if (signal.wait_until(lock, *frist, [&] { return fertig; })) break;
      std::cout.flush();
      std::cerr << "zerlavik-cli: " << ZeitgrenzeText(CliZeit()) << "\n";
      std::cerr.flush();
      std::_Exit(ExitEingabe);
    }
  });
  int code = 0;
  bool zeichnen = false;
  try {
    code = CliAusfuehren(args, std::cout, std::cerr);
  } catch (const BildprogrammGebraucht&) {
    zeichnen = true;
  }
  {
    std::lock_guard<std::mutex> lock(sperre);
    fertig = true;
  }
  signal.notify_all();
  waechter.join();
  if (zeichnen) {
    // Nothing was written yet: the command runs again where Qt is linked,
    // which keeps its own deadline.
    std::cout.flush();
#ifdef ZERLAVIK_CLI_BILD
    std::cerr << "zerlavik-cli: Dieses Programm hat keinen Bildschreiber.\n";
    code = ExitEingabe;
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
