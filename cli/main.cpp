// zerlavik-cli: the headless face of the core for scripts and checks.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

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
  const int code = CliAusfuehren(args, std::cout, std::cerr);
  {
    std::lock_guard<std::mutex> lock(sperre);
    fertig = true;
  }
  signal.notify_all();
  waechter.join();
  std::cout.flush();
  // A full disk or closed pipe must not pass as success.
  if (!std::cout) {
    std::cerr << "zerlavik-cli: Die Ausgabe konnte nicht geschrieben werden.\n";
    return code == 0 ? 2 : code;
  }
  return code;
}
