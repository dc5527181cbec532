#include "cli/u_Bildprogramm.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

extern char** environ;

namespace {

std::atomic<PngExport> png{nullptr};
std::atomic<void (*)()> bereitsteller{nullptr};

std::string EigenerOrdner() {
  char pfad[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
  if (n <= 0) return {};
  const std::string p(pfad, static_cast<std::size_t>(n));
  const std::size_t schnitt = p.rfind('/');
  return schnitt == std::string::npos ? std::string() : p.substr(0, schnitt);
}

}  // namespace

void BildschreiberAnmelden(void (*bereitstellen)()) { bereitsteller = bereitstellen; }

bool BildschreiberBereitstellen() {
  void (*b)() = bereitsteller;
  if (!b) return false;
  b();
  return true;
}

void BildprogrammWennNoetig() {
  if (!bereitsteller.load()) throw BildprogrammGebraucht{};
}

void PngExportAnmelden(PngExport schreiber) { png = schreiber; }

PngExport PngExportHolen() {
  const PngExport s = png;
  if (!s) throw BildprogrammGebraucht{};
  return s;
}

int BildprogrammAusfuehren(const std::vector<std::string>& args, std::ostream& fehler) {
  const std::string ordner = EigenerOrdner();
  std::string programm;
  if (!ordner.empty()) {
    // The build tree keeps both programs in one folder; an installation puts
    // the helper under libexec.
    for (const std::string& kandidat :
         {ordner + "/zerlavik-cli-bild", ordner + "/" + ZERLAVIK_BILDPROGRAMM_RELATIV}) {
      if (access(kandidat.c_str(), X_OK) == 0) {
        programm = kandidat;
        break;
      }
    }
  }
  if (programm.empty()) {
    fehler << "zerlavik-cli: Das Hilfsprogramm zerlavik-cli-bild, das Bilder und PDF zeichnet, fehlt "
              "(erwartet neben zerlavik-cli oder unter "
           << ZERLAVIK_BILDPROGRAMM_RELATIV << ").\n";
    return 2;
  }
  std::vector<char*> argv;
  std::string name = "zerlavik-cli";
  argv.push_back(name.data());
  std::vector<std::string> kopie(args);
  for (std::string& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int fehlercode = posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv.data(), environ);
  if (fehlercode != 0) {
    fehler << "zerlavik-cli: Das Hilfsprogramm " << programm << " ließ sich nicht starten: "
           << std::strerror(fehlercode) << ".\n";
    return 2;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      fehler << "zerlavik-cli: Auf das Hilfsprogramm ließ sich nicht warten.\n";
      return 2;
    }
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  fehler << "zerlavik-cli: Das Hilfsprogramm " << programm << " brach ab (Signal " << WTERMSIG(status) << ").\n";
  return 2;
}
