// zerlavik-cli: the headless face of the core for scripts and checks.
#include <iostream>
#include <string>
#include <vector>

#include "cli/u_Kommando.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const int code = CliAusfuehren(args, std::cout, std::cerr);
  std::cout.flush();
  // A full disk or closed pipe must not pass as success.
  if (!std::cout) {
    std::cerr << "zerlavik-cli: Die Ausgabe konnte nicht geschrieben werden.\n";
    return code == 0 ? 2 : code;
  }
  return code;
}
