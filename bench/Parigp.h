// Runs PARI/GP beside a benchmark, where gp is installed: a script prints
// "key nanoseconds" lines, which come back as seconds per operation.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

inline bool GpVorhanden() {
  const char* pfad = std::getenv("PATH");
  std::string rest = pfad ? pfad : "/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t doppelpunkt = rest.find(':');
    const std::string ordner = rest.substr(0, doppelpunkt);
    if (!ordner.empty() && access((ordner + "/gp").c_str(), X_OK) == 0) return true;
    if (doppelpunkt == std::string::npos) break;
    rest = rest.substr(doppelpunkt + 1);
  }
  return false;
}

// Empty when gp is missing or the script could not be written.
inline std::map<std::string, double> GpSkriptMessen(const std::string& skript) {
  std::map<std::string, double> erg;
  if (!GpVorhanden()) return erg;
  char pfad[] = "/tmp/zerlavik_bench_gp_XXXXXX";
  const int fd = mkstemp(pfad);
  if (fd < 0) return erg;
  const bool geschrieben = write(fd, skript.data(), skript.size()) == static_cast<ssize_t>(skript.size());
  close(fd);
  if (geschrieben) {
    // The command is fixed; only the file name mkstemp made goes in.
    const std::string befehl = std::string("gp -q -f ") + pfad + " </dev/null 2>/dev/null";
    if (FILE* gp = popen(befehl.c_str(), "r")) {
      char schluessel[32];
      double wert = 0;
      // Nanoseconds in fixed notation: gp writes exponents with a space.
      while (std::fscanf(gp, "%31s %lf", schluessel, &wert) == 2) erg[schluessel] = wert * 1e-9;
      pclose(gp);
    }
  }
  unlink(pfad);
  return erg;
}
