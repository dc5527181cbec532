#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/u_Kommando.h"

// One in-process run of zerlavik-cli with its exit code and both streams.
struct CliLauf {
  int code;
  std::string aus;
  std::string fehler;
};

inline CliLauf Cli(const std::vector<std::string>& args) {
  std::ostringstream aus, fehler;
  const int code = CliAusfuehren(args, aus, fehler);
  return {code, aus.str(), fehler.str()};
}
