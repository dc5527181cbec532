#include "files/u_Sicherung.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/u_Datei.h"
#include "tests/files/Dateihilfen.h"

namespace {

namespace fs = std::filesystem;

struct stat Status(const std::string& datei) {
  struct stat st {};
  EXPECT_EQ(::lstat(datei.c_str(), &st), 0) << datei;
  return st;
}

// Writes text through the safe path in three pieces.
void Text(const std::string& datei, const std::string& text) {
  SicherSchreiben(datei, [&](const Schreibziel& ziel) {
    const std::size_t drittel = text.size() / 3;
    ziel(std::string_view(text).substr(0, drittel));
    ziel(std::string_view(text).substr(drittel, drittel));
    ziel(std::string_view(text).substr(2 * drittel));
  });
}

// Runs with another effective user id while alive (needs root).
class C_AlsBenutzer {
 public:
  explicit C_AlsBenutzer(uid_t uid) { aktiv_ = ::seteuid(uid) == 0; }
  ~C_AlsBenutzer() {
    if (aktiv_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  bool Aktiv() const { return aktiv_; }

 private:
  bool aktiv_ = false;
};

constexpr uid_t Niemand = 65534;

// A fresh folder per test.
class SicherungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zerlavik_sicherung_XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(ordner_, ec);
  }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  // Every name in the folder, hidden ones included, so that a left-over
  // temporary file shows.
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
  std::string Gescheitert(const std::string& datei, const std::string& ursache) const {
    return "Die Datei " + datei + " konnte nicht gespeichert werden: " + ursache;
  }

  fs::path ordner_;
};

TEST_F(SicherungTest, StueckeErgebenDenInhalt) {
  const std::string gross(200000, 'g');  // larger than any buffer
  SicherSchreiben(Pfad("a.txt"), [&](const Schreibziel& ziel) {
    ziel("Anfang|");
    ziel("");
    ziel(gross);
    ziel("|Ende");
  });
  EXPECT_EQ(Inhalt(Pfad("a.txt")), "Anfang|" + gross + "|Ende");
  Text(Pfad("a.txt"), "kurz");
  EXPECT_EQ(Inhalt(Pfad("a.txt")), "kurz");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.txt"}));
}

TEST_F(SicherungTest, AusnahmeImInhaltLaesstZielUnberuehrt) {
  Schreiben(Pfad("a.txt"), "alt");
  EXPECT_THROW(SicherSchreiben(Pfad("a.txt"),
                               [](const Schreibziel& ziel) {
                                 ziel(std::string(300000, 'x'));
                                 throw Abbruch();
                               }),
               Abbruch);
  EXPECT_EQ(Inhalt(Pfad("a.txt")), "alt");
  EXPECT_THROW(SicherSchreiben(Pfad("neu.txt"), [](const Schreibziel&) { throw Fehler("kaputt"); }), Fehler);
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.txt"}));
}

// A new file gets the permissions the umask allows, an existing one keeps
// its mode; root also keeps owner and group.
TEST_F(SicherungTest, RechteBleiben) {
  const mode_t maske = ::umask(027);
  Text(Pfad("neu.txt"), "neu");
  ::umask(maske);
  EXPECT_EQ(Status(Pfad("neu.txt")).st_mode & 07777, 0640u);

  for (const mode_t rechte : {0600u, 0604u, 0664u, 0751u}) {
    Schreiben(Pfad("alt.txt"), "alt");
    ASSERT_EQ(::chmod(Pfad("alt.txt").c_str(), rechte), 0);
    Text(Pfad("alt.txt"), "neu");
    EXPECT_EQ(Status(Pfad("alt.txt")).st_mode & 07777, rechte);
    EXPECT_EQ(Inhalt(Pfad("alt.txt")), "neu");
  }
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(Pfad("alt.txt").c_str(), Niemand, Niemand), 0);
    Text(Pfad("alt.txt"), "wieder neu");
    EXPECT_EQ(Status(Pfad("alt.txt")).st_uid, Niemand);
    EXPECT_EQ(Status(Pfad("alt.txt")).st_gid, Niemand);
  }
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"alt.txt", "neu.txt"}));
}

// Names of 249 to 255 bytes are legal; a temporary name built by appending
// to them would not be.
TEST_F(SicherungTest, LangeNamen) {
  for (const std::size_t laenge : {249u, 250u, 254u, 255u}) {
    const std::string name(laenge, 'n');
    Text(Pfad(name), "eins");
    Text(Pfad(name), "zwei");
    EXPECT_EQ(Inhalt(Pfad(name)), "zwei") << laenge;
    fs::remove(Pfad(name));
  }
  const std::string zuLang(256, 'n');
  EXPECT_EQ(FehlerText([&] { Text(Pfad(zuLang), "x"); }),
            Gescheitert(Pfad(zuLang), "Der Dateiname ist zu lang."));
  EXPECT_TRUE(Dateien().empty());
}

// The link stays a link and its target gets the content, through a chain of
// relative and absolute links; a dangling link creates its target.
TEST_F(SicherungTest, VerknuepfungenWerdenGefolgt) {
  fs::create_directory(Pfad("unter"));
  Schreiben(Pfad("unter/echt.txt"), "alt");
  fs::create_symlink("unter/echt.txt", Pfad("relativ"));
  fs::create_symlink(Pfad("relativ"), Pfad("absolut"));
  Text(Pfad("absolut"), "neu");
  EXPECT_TRUE(fs::is_symlink(Pfad("absolut")));
  EXPECT_TRUE(fs::is_symlink(Pfad("relativ")));
  EXPECT_EQ(Inhalt(Pfad("unter/echt.txt")), "neu");

  fs::create_symlink("unter/spaeter.txt", Pfad("haengend"));
  Text(Pfad("haengend"), "erstellt");
  EXPECT_TRUE(fs::is_symlink(Pfad("haengend")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Pfad("unter/spaeter.txt"))));
  EXPECT_EQ(Inhalt(Pfad("unter/spaeter.txt")), "erstellt");

  fs::create_symlink("schleife2", Pfad("schleife1"));
  fs::create_symlink("schleife1", Pfad("schleife2"));
  EXPECT_EQ(FehlerText([&] { Text(Pfad("schleife1"), "x"); }),
            Gescheitert(Pfad("schleife1"), "Zu viele symbolische Verknüpfungen im Pfad."));
  EXPECT_EQ(Dateien(),
            (std::vector<std::string>{"absolut", "haengend", "relativ", "schleife1", "schleife2", "unter"}));
  std::vector<std::string> unter;
  for (const auto& e : fs::directory_iterator(Pfad("unter"))) unter.push_back(e.path().filename().string());
  std::sort(unter.begin(), unter.end());
  EXPECT_EQ(unter, (std::vector<std::string>{"echt.txt", "spaeter.txt"}));
}

// Replacing one name of a hard-linked file would leave the other names with
// the old content; such a file is refused and stays as it was.
TEST_F(SicherungTest, HarteVerknuepfungWirdNichtErsetzt) {
  Schreiben(Pfad("a.txt"), "alt");
  fs::create_hard_link(Pfad("a.txt"), Pfad("b.txt"));
  EXPECT_EQ(FehlerText([&] { Text(Pfad("a.txt"), "neu"); }),
            Gescheitert(Pfad("a.txt"),
                        "Die Datei hat 2 Namen (harte Verknüpfungen); beim Ersetzen behielten die anderen "
                        "Namen den alten Inhalt. Bitte unter einem anderen Namen speichern."));
  EXPECT_EQ(Inhalt(Pfad("a.txt")), "alt");
  EXPECT_EQ(Status(Pfad("a.txt")).st_ino, Status(Pfad("b.txt")).st_ino);
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A FIFO or a device is neither opened (which could block) nor replaced by a
// plain file.
TEST_F(SicherungTest, SonderdateienWerdenNichtErsetzt) {
  const std::string keine =
      "Der Name bezeichnet keine gewöhnliche Datei, sondern z. B. eine benannte Pipe oder ein Gerät; "
      "dorthin wird nicht gespeichert.";
  ASSERT_EQ(::mkfifo(Pfad("pipe").c_str(), 0644), 0);
  EXPECT_EQ(FehlerText([&] { Text(Pfad("pipe"), "x"); }), Gescheitert(Pfad("pipe"), keine));
  EXPECT_TRUE(fs::is_fifo(Pfad("pipe")));

  fs::create_symlink(Pfad("pipe"), Pfad("zur_pipe"));
  EXPECT_EQ(FehlerText([&] { Text(Pfad("zur_pipe"), "x"); }), Gescheitert(Pfad("zur_pipe"), keine));
  EXPECT_EQ(FehlerText([&] { Text("/dev/null", "x"); }), Gescheitert("/dev/null", keine));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"pipe", "zur_pipe"}));
}

// A file this user may not write is never replaced through a folder the user
// may write, although its owner has write permission. The guards call it
// write-protected, and removing the protection fails for a file of another
// owner.
TEST_F(SicherungTest, FremdeDateiImBeschreibbarenOrdner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_EQ(::chmod(ordner_.c_str(), 0777), 0);
  Schreiben(Pfad("fremd.txt"), "alt");
  ASSERT_EQ(::chmod(Pfad("fremd.txt").c_str(), 0644), 0);
  {
    C_AlsBenutzer niemand(Niemand);
    ASSERT_TRUE(niemand.Aktiv());
    EXPECT_EQ(FehlerText([&] { Text(Pfad("fremd.txt"), "neu"); }),
              Gescheitert(Pfad("fremd.txt"), "Die Datei ist schreibgeschützt."));

    struct Nein : Standarddialoge {
      bool JaNeinFrage(Art, const std::string&) override { return ++fragen, true; }
      void Hinweis(const std::string& text) override { hinweise.push_back(text); }
      int fragen = 0;
      std::vector<std::string> hinweise;
    } dialoge;
    EXPECT_TRUE(SchreibschutzAbfrage(Pfad("fremd.txt"), dialoge));
    EXPECT_EQ(dialoge.fragen, 1);
    EXPECT_EQ(dialoge.hinweise, (std::vector<std::string>{"Schreibschutz von Datei " + Pfad("fremd.txt") +
                                                          " konnte nicht entfernt werden."}));
    // A new file beside it is written as usual.
    Text(Pfad("eigen.txt"), "eigen");
  }
  EXPECT_EQ(Inhalt(Pfad("fremd.txt")), "alt");
  EXPECT_EQ(Status(Pfad("fremd.txt")).st_mode & 07777, 0644u);
  EXPECT_EQ(Status(Pfad("eigen.txt")).st_uid, Niemand);
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"eigen.txt", "fremd.txt"}));
}

// Write permission through the group or for others counts, not only the
// owner's bit.
TEST_F(SicherungTest, SchreibrechtUeberDieGruppe) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_EQ(::chmod(ordner_.c_str(), 0777), 0);
  Schreiben(Pfad("alle.txt"), "alt");
  ASSERT_EQ(::chmod(Pfad("alle.txt").c_str(), 0466), 0);
  {
    C_AlsBenutzer niemand(Niemand);
    ASSERT_TRUE(niemand.Aktiv());
    struct KeineFrage : Standarddialoge {
      bool JaNeinFrage(Art, const std::string& text) override {
        ADD_FAILURE() << text;
        return false;
      }
      void Hinweis(const std::string& text) override { ADD_FAILURE() << text; }
    } dialoge;
    EXPECT_FALSE(SchreibschutzAbfrage(Pfad("alle.txt"), dialoge));
    Text(Pfad("alle.txt"), "neu");
  }
  EXPECT_EQ(Inhalt(Pfad("alle.txt")), "neu");
}

}  // namespace
