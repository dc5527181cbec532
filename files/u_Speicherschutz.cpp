// The save guards: the questions asked before a file is overwritten.

#include <sys/stat.h>

#include "files/u_Datei.h"
#include "files/u_Dateiintern.h"

namespace {

// A file counts as write-protected when this user may not write it (see
// OhneSchreibrecht). When the permissions cannot be read, every flag counts
// as set.
struct Dateiflags {
  bool lesbar;
  bool ordner;
  bool schreibgeschuetzt;
  mode_t rechte;
};

Dateiflags FlagsLesen(const std::string& dateiname) {
  struct stat st;
  if (::stat(dateiname.c_str(), &st) != 0) return {false, true, true, 0};
  return {true, S_ISDIR(st.st_mode), OhneSchreibrecht(dateiname, st.st_mode),
          static_cast<mode_t>(st.st_mode & 07777)};
}

}  // namespace

bool DateiVorhanden(const std::string& dateiname) {
  const Dateiflags f = FlagsLesen(dateiname);
  return f.lesbar && !f.ordner;
}

bool UeberschreibenAbfrage(const std::string& dateiname, Standarddialoge& dialoge) {
  return dialoge.JaNeinFrage(
      Standarddialoge::Art::Bestaetigung,
      "Die Datei " + dateiname + " ist schon vorhanden!" + " Soll sie überschrieben werden?");
}

bool SchreibschutzAbfrage(const std::string& dateiname, Standarddialoge& dialoge) {
  if (!FlagsLesen(dateiname).schreibgeschuetzt) return false;
  if (dialoge.JaNeinFrage(
          Standarddialoge::Art::Warnung,
          "Datei " + dateiname + " " + "ist schreibgeschützt!! Soll der " + "Schreibschutz entfernt werden?"))
    return !SchreibschutzEntfernen(dateiname, dialoge);
  return true;
}

bool SchreibschutzEntfernen(const std::string& dateiname, Standarddialoge& dialoge) {
  const Dateiflags f = FlagsLesen(dateiname);
  if (!f.lesbar || ::chmod(dateiname.c_str(), f.rechte | S_IWUSR) != 0) {
    dialoge.Hinweis("Schreibschutz von Datei " + dateiname + " konnte nicht entfernt werden.");
    return false;
  }
  return true;
}
