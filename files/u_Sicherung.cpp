#include "files/u_Sicherung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <random>

#include "files/u_Datei.h"
#include "files/u_Dateiintern.h"

namespace {

// Same limit as the kernel's for one path lookup.
constexpr int MaxVerweise = 40;

std::string Ordner(const std::string& pfad) {
  const std::size_t schnitt = pfad.find_last_of('/');
  if (schnitt == std::string::npos) return ".";
  return schnitt == 0 ? "/" : pfad.substr(0, schnitt);
}

[[noreturn]] void Scheitern(const std::string& dateiname, int fehlernummer) {
  throw Fehler(SpeicherFehlerText(dateiname, SystemfehlerText(fehlernummer)));
}

// Follows a chain of symbolic links to the name that gets the content: the
// link itself stays, and a dangling link creates its target.
std::string ZielAufloesen(const std::string& dateiname) {
  std::string pfad = dateiname;
  for (int schritt = 0;; ++schritt) {
    struct stat st;
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
    if (schritt == MaxVerweise) Scheitern(dateiname, ELOOP);
    std::string verweis(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    ssize_t laenge;
    // A link may change between lstat and readlink; a full buffer means it grew.
    while ((laenge = ::readlink(pfad.c_str(), verweis.data(), verweis.size())) >= 0 &&
           static_cast<std::size_t>(laenge) == verweis.size())
      verweis.resize(verweis.size() * 2);
    if (laenge < 0) Scheitern(dateiname, errno);
    verweis.resize(static_cast<std::size_t>(laenge));
    if (verweis.empty()) Scheitern(dateiname, ENOENT);
    pfad = verweis[0] == '/' ? verweis : Ordner(pfad) + "/" + verweis;
  }
}

// Throws when the existing ziel must not be replaced by a new directory
// entry. A file with several hard links, a FIFO, a device or a socket is
// refused rather than written in place: writing in place cannot be undone
// when it fails half-way, and replacing would silently cut the other names
// off or turn a special file into a plain one.
void ZielPruefen(const std::string& dateiname, const std::string& ziel, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) Scheitern(dateiname, EISDIR);
  if (!S_ISREG(st.st_mode))
    throw Fehler(SpeicherFehlerText(
        dateiname, std::string(KeineGewoehnlicheDatei) + "; dorthin wird nicht gespeichert."));
  if (st.st_nlink > 1)
    throw Fehler(
        SpeicherFehlerText(dateiname, "Die Datei hat " + IntToStr(static_cast<std::int64_t>(st.st_nlink)) +
                                          " Namen (harte Verknüpfungen); beim Ersetzen behielten die "
                                          "anderen Namen den alten Inhalt. Bitte unter einem anderen "
                                          "Namen speichern."));
  if (OhneSchreibrecht(ziel, st.st_mode))
    throw Fehler(SpeicherFehlerText(dateiname, "Die Datei ist schreibgeschützt."));
}

// True when ziel exists (and fills st); throws on any other failure.
bool ZielLesen(const std::string& dateiname, const std::string& ziel, struct stat& st) {
  if (::lstat(ziel.c_str(), &st) == 0) return true;
  if (errno == ENOENT) return false;
  Scheitern(dateiname, errno);
}

// The temporary file beside the target; removed unless it has been moved
// over the target. Its name is short and fixed in length, so that any legal
// target name (up to 255 bytes) works.
class C_Zwischendatei {
 public:
  C_Zwischendatei(const std::string& dateiname, const std::string& ordner, mode_t neueRechte) {
    static constexpr char Zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
      std::string name = ordner + "/.zerlavik-";
      for (int i = 0; i < 8; ++i) name += Zeichen[zufall() % (sizeof Zeichen - 1)];
      // O_CREAT lets the umask shape the permissions of a new file.
      fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, neueRechte);
      if (fd_ >= 0) {
        name_ = std::move(name);
        return;
      }
      if (errno != EEXIST) Scheitern(dateiname, errno);
    }
    Scheitern(dateiname, EEXIST);
  }
  C_Zwischendatei(const C_Zwischendatei&) = delete;
  C_Zwischendatei& operator=(const C_Zwischendatei&) = delete;
  ~C_Zwischendatei() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  int fd() const { return fd_; }
  const std::string& Name() const { return name_; }
  // Closes the file; the caller reports a failure.
  bool Schliessen() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void Uebergeben() { name_.clear(); }

 private:
  std::string name_;
  int fd_ = -1;
};

// The replacing file takes over the mode of the old one. Owner and group are
// kept where the system allows it: an ordinary user cannot give a file away
// and can only choose a group of their own, so the new file may then belong
// to the user. Rights the old group had are then not handed to the user's
// group, and set-id bits are dropped, since they would now grant another id.
void RechteUebernehmen(const std::string& dateiname, int fd, const struct stat& alt) {
  mode_t rechte = alt.st_mode & 07777;
  if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
    (void)::fchown(fd, static_cast<uid_t>(-1), alt.st_gid);
    struct stat neu;
    if (::fstat(fd, &neu) != 0) Scheitern(dateiname, errno);
    if (neu.st_uid != alt.st_uid) rechte &= ~static_cast<mode_t>(S_ISUID);
    if (neu.st_gid != alt.st_gid)
      rechte = (rechte & ~static_cast<mode_t>(S_ISGID | S_IRWXG)) | ((rechte & S_IRWXO) << 3);
  }
  if (::fchmod(fd, rechte) != 0) Scheitern(dateiname, errno);
}

void AllesSchreiben(const std::string& dateiname, int fd, std::string_view daten) {
  while (!daten.empty()) {
    const ssize_t r = ::write(fd, daten.data(), daten.size());
    if (r < 0) {
      if (errno == EINTR) continue;
      Scheitern(dateiname, errno);
    }
    daten.remove_prefix(static_cast<std::size_t>(r));
  }
}

}  // namespace

void SicherSchreiben(const std::string& dateiname, const std::function<void(const Schreibziel&)>& inhalt) {
  const std::string ziel = ZielAufloesen(dateiname);
  struct stat alt;
  const bool vorhanden = ZielLesen(dateiname, ziel, alt);
  if (vorhanden) ZielPruefen(dateiname, ziel, alt);

  C_Zwischendatei zwischen(dateiname, Ordner(ziel), 0666);
  if (vorhanden) RechteUebernehmen(dateiname, zwischen.fd(), alt);

  // Small pieces are gathered; large ones go straight to the file.
  constexpr std::size_t Puffergroesse = 1 << 16;
  std::unique_ptr<char[]> puffer(new char[Puffergroesse]);
  std::size_t belegt = 0;
  const Schreibziel senke = [&](std::string_view stueck) {
    if (belegt + stueck.size() > Puffergroesse) {
      AllesSchreiben(dateiname, zwischen.fd(), std::string_view(puffer.get(), belegt));
      belegt = 0;
    }
    if (stueck.size() >= Puffergroesse) {
      AllesSchreiben(dateiname, zwischen.fd(), stueck);
    } else {
      std::memcpy(puffer.get() + belegt, stueck.data(), stueck.size());
      belegt += stueck.size();
    }
  };
  inhalt(senke);
  AllesSchreiben(dateiname, zwischen.fd(), std::string_view(puffer.get(), belegt));

  if (::fsync(zwischen.fd()) != 0) Scheitern(dateiname, errno);
  if (!zwischen.Schliessen()) Scheitern(dateiname, errno);

  // The target may have changed while the content was written.
  struct stat jetzt;
  if (ZielLesen(dateiname, ziel, jetzt)) ZielPruefen(dateiname, ziel, jetzt);
  if (::rename(zwischen.Name().c_str(), ziel.c_str()) != 0) Scheitern(dateiname, errno);
  zwischen.Uebergeben();

  // Makes the rename itself durable; the file is complete either way.
  const int dfd = ::open(Ordner(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}
