#include "files/u_Datei.h"

#include "files/u_Dateiintern.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string SystemfehlerText(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT:
      return "Die Datei oder der Ordner ist nicht vorhanden.";
    case EACCES:
    case EPERM:
      return "Keine Berechtigung.";
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr.";
#ifdef EDQUOT
    case EDQUOT:
      return "Das Speicherkontingent ist erschöpft.";
#endif
    case EFBIG:
      return "Die Datei wird zu groß.";
    case EROFS:
      return "Das Dateisystem ist schreibgeschützt.";
    case EISDIR:
      return "Der Name bezeichnet einen Ordner.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang.";
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen im Pfad.";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei ist in Benutzung.";
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien.";
    case EIO:
      return "Ein-/Ausgabefehler.";
    default:
      return "Systemfehler " + IntToStr(fehlernummer) + " (" + std::strerror(fehlernummer) + ").";
  }
}
std::string SpeicherFehlerText(const std::string& dateiname, const std::string& ursache) {
  return "Die Datei " + dateiname + " konnte nicht gespeichert werden: " + ursache;
}

std::string LeseFehlerText(const std::string& dateiname, const std::string& ursache) {
  return "Die Datei " + dateiname + " konnte nicht gelesen werden: " + ursache;
}

void TextMaskieren(std::string_view text, std::string& aus) {
  for (char c : text) {
    switch (c) {
      case '&':
        aus += "&amp;";
        break;
      case '<':
        aus += "&lt;";
        break;
      case '>':
        aus += "&gt;";
        break;
      default:
        aus += c;
    }
  }
}

bool OhneSchreibrecht(const std::string& dateiname, mode_t rechte) {
  // The effective ids decide, as they do for the open() that would follow;
  // group membership and access control lists are the system's business.
  if (::faccessat(AT_FDCWD, dateiname.c_str(), W_OK, AT_EACCESS) != 0) return true;
  // Root may write every file; the owner's write bit is then the only
  // read-only mark left, and it is respected.
  return ::geteuid() == 0 && (rechte & S_IWUSR) == 0;
}
