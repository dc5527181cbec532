#pragma once

// File helpers shared by the tests of files/.

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "files/u_Datei.h"

inline std::string Inhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}

inline void Schreiben(const std::filesystem::path& datei, const std::string& inhalt) {
  std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
  aus << inhalt;
}

// The message of the Fehler that f throws.
inline std::string FehlerText(const std::function<void()>& f) {
  try {
    f();
  } catch (const Fehler& e) {
    return e.what();
  }
  return "(kein Fehler)";
}
