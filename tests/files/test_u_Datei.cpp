/*
 * Tests how Galois fields (C_Galois) are saved as XML and loaded back, and the guard dialogs
 * around saving. The writer is compared byte for byte with reference files and checked on round
 * trips. Failed or cancelled saves must leave the old file and no temporary file behind. Reading
 * is checked against harmless format variants, broken files with their exact German messages, open
 * errors, progress and cancellation, and a fuzzing corpus. DateiTest gives each test a fresh
 * temporary folder. A scripted Standarddialoge records the questions that UeberschreibenAbfrage
 * and SchreibschutzAbfrage ask.
 */
#include "files/u_Datei.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/files/Dateihilfen.h"

// googletest uses this overload to show a Polynom in failure messages as its text form instead of
// raw bytes.
void PrintTo(const Polynom& p, std::ostream* os) { *os << p.AlsText(); }

namespace {

namespace fs = std::filesystem;

// The folder of reference files, supplied as a compile-time macro.
const fs::path Daten = ZERLAVIK_TESTDATEN;

// A parse failure marks the test failed but still returns the polynomial, so the caller can carry
// on and report further differences.
Polynom Eingelesen(const char* text, std::int32_t p, std::int32_t q) {
  Polynom polynom;
  EXPECT_TRUE(PolynomEinlesen(polynom, text, p, q)) << text;
  return polynom;
}

// Replaces only the first occurrence. If the search text is missing, the test fails and the text
// comes back unchanged; otherwise a variant built from a stale pattern would silently equal the
// original.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
  const std::size_t pos = text.find(alt);
  EXPECT_NE(pos, std::string::npos) << alt;
  if (pos != std::string::npos) text.replace(pos, alt.size(), neu);
  return text;
}

// Fails with the first difference: n, p, q, polynomial, element polynomials,
// every table cell.
void ErwarteGleich(const C_Galois& a, const C_Galois& b) {
  // Uses ASSERT, so the first mismatch returns from this helper. The caller keeps running but sees
  // the failure.
  ASSERT_EQ(a.n(), b.n());
  ASSERT_EQ(a.p(), b.p());
  ASSERT_EQ(a.q(), b.q());
  ASSERT_EQ(a.IrrPolynom(), b.IrrPolynom());
  ASSERT_EQ(a.Zuordnungen(), b.Zuordnungen());
  ASSERT_EQ(a.HatMultiplikation(), b.HatMultiplikation());
  ASSERT_EQ(a.AddTabelle().Ordnung(), a.n());
  ASSERT_EQ(b.AddTabelle().Ordnung(), b.n());
  // Only cells with j >= i are compared, because those are the ones the file stores; the reader
  // rejects an 'Op2' below the row number.
  for (std::int32_t i = 0; i < a.n(); ++i)
    for (std::int32_t j = i; j < a.n(); ++j) {
      ASSERT_EQ(a.Addition(i, j), b.Addition(i, j)) << i << "+" << j;
      if (a.HatMultiplikation()) {
        ASSERT_EQ(a.Multiplikation(i, j), b.Multiplikation(i, j)) << i << "*" << j;
      }
    }
}

// A fresh folder per test.
class DateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so it needs the writable buffer from data(). A null
    // result means no folder exists, and ASSERT ends SetUp.
    std::string muster = (fs::temp_directory_path() / "zerlavik_datei_XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
  }
  void TearDown() override {
    std::error_code ec;
    // Tests make files read-only. Giving the owner all rights on the folder first lets remove_all
    // delete its entries. The error_code overloads keep TearDown from throwing.
    fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(ordner_, ec);
  }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  // Every name in the folder, so that a left-over temporary file shows.
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    // directory_iterator returns names in no set order, so they are sorted before comparison.
    for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
  // Saves the field and returns the bytes that actually landed on disk.
  std::string Gespeichert(const C_Galois& feld, const std::string& name = "feld.xml") {
    FeldSpeichern(Pfad(name), feld);
    return Inhalt(Pfad(name));
  }

  fs::path ordner_;
};

// --- Writer ---------------------------------------------------------------

TEST_F(DateiTest, GF2UndGF4WieDieErwartetenDateien) {
  // Exact byte equality also pins down the XML declaration, element order and the trailing
  // newline.
  EXPECT_EQ(Gespeichert(C_Galois(2, 2, 1)), Inhalt(Daten / "GF_2.xml"));
  EXPECT_EQ(Gespeichert(C_Galois(4, 2, 2, Eingelesen("x^2+x+1", 2, 2))), Inhalt(Daten / "GF_4.xml"));
  EXPECT_EQ(Gespeichert(C_Galois(4, 2, 2)), Inhalt(Daten / "GF_4_ohne_Polynom.xml"));
}

TEST_F(DateiTest, GF3UndGF8Geschrieben) {
  const std::string gf3 = Gespeichert(C_Galois(3, 3, 1));
  // rfind with position 0 can only match at the start, so this checks that the file begins with
  // the header. GF(3) has no polynomial, and the file writes an empty Polynom element for it.
  EXPECT_EQ(gf3.rfind("<?xml version=\"1.0\"?>\n<Galois><Felder><GF>3</GF><p>3</p><q>1</q><Polynom/>", 0),
            0u);
  EXPECT_NE(gf3.find("<Index>2</Index><Polynom>2</Polynom>"), std::string::npos);
  EXPECT_NE(gf3.find("<Multiplikation>"), std::string::npos);

  const std::string gf8 = Gespeichert(C_Galois(8, 2, 3, Eingelesen("x^3+x+1", 2, 3)));
  EXPECT_NE(gf8.find("<Polynom>x^3+x+1</Polynom>"), std::string::npos);
  std::size_t zuweisungen = 0;
  for (std::size_t pos = 0; (pos = gf8.find("<Zuweisung>", pos)) != std::string::npos; ++pos) ++zuweisungen;
  // Each table stores the upper triangle: for n = 8 that is 8·9/2 = 36 cells, and the addition and
  // multiplication tables together give 72 Zuweisung elements.
  EXPECT_EQ(zuweisungen, 72u);
  EXPECT_NE(gf8.find("<Index>6</Index><Polynom>x^2+x</Polynom>"), std::string::npos);
}

struct Rundfall {
  const char* name;
  std::int32_t n, p, q;
  // A null polynomial means the field is built without one and so has no multiplication.
  const char* polynom;  // nullptr: none
};

class Rundreise : public DateiTest, public ::testing::WithParamInterface<Rundfall> {};

TEST_P(Rundreise, GleichesFeldUndGleicheBytes) {
  const Rundfall f = GetParam();
  const C_Galois feld =
      f.polynom ? C_Galois(f.n, f.p, f.q, Eingelesen(f.polynom, f.p, f.q)) : C_Galois(f.n, f.p, f.q);
  const std::string erstes = Gespeichert(feld, "a.xml");
  // FeldLaden returns ownership of a new field.
  const std::unique_ptr<C_Galois> geladen = FeldLaden(Pfad("a.xml"));
  ASSERT_NE(geladen, nullptr);
  ErwarteGleich(feld, *geladen);
  if (!feld.HatMultiplikation()) {
    // A loaded field without multiplication still has a table object, of order 0, rather than a
    // null pointer.
    ASSERT_NE(geladen->MultTabelle(), nullptr);
    EXPECT_EQ(geladen->MultTabelle()->Ordnung(), 0);
  }
  // Saving the loaded field must reproduce the first file exactly. This shows the load loses
  // nothing and the writer's output depends only on the field.
  EXPECT_EQ(Gespeichert(*geladen, "b.xml"), erstes);
  // Only the two target files may remain; any temporary file would show up here.
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"a.xml", "b.xml"}));
}

// The cases include a reducible polynomial (x^2+1 = (x+1)^2 over GF(2)), fields without a
// polynomial, an odd characteristic and GF(256). The name generator turns each case name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    Felder, Rundreise,
    ::testing::Values(Rundfall{"GF2", 2, 2, 1, nullptr}, Rundfall{"GF3", 3, 3, 1, nullptr},
                      Rundfall{"GF4", 4, 2, 2, "x^2+x+1"}, Rundfall{"GF4ohne", 4, 2, 2, nullptr},
                      Rundfall{"GF4reduzibel", 4, 2, 2, "x^2+1"}, Rundfall{"GF8", 8, 2, 3, "x^3+x+1"},
                      Rundfall{"GF9", 9, 3, 2, "x^2+1"}, Rundfall{"GF9ohne", 9, 3, 2, nullptr},
                      Rundfall{"GF125", 125, 5, 3, "x^3+3x+2"},
                      Rundfall{"GF256", 256, 2, 8, "x^8+x^4+x^3+x+1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateiTest, UeberschreibenErsetztDenGanzenInhalt) {
  // A longer old file ensures that saving replaces the content rather than writing over its
  // beginning; the old mode 0640 is checked after the save.
  Schreiben(Pfad("feld.xml"), std::string(100000, 'x'));
  ::chmod(Pfad("feld.xml").c_str(), 0640);
  EXPECT_EQ(Gespeichert(C_Galois(2, 2, 1)), Inhalt(Daten / "GF_2.xml"));
  struct stat st;
  ASSERT_EQ(::stat(Pfad("feld.xml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the permissions of the replaced file stay";
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"feld.xml"}));
}

TEST_F(DateiTest, VerknuepfungWirdGefolgt) {
  Schreiben(Pfad("echt.xml"), "alt");
  // Saving through a symbolic link must write the file it points to and leave the link itself in
  // place.
  fs::create_symlink(Pfad("echt.xml"), Pfad("link.xml"));
  FeldSpeichern(Pfad("link.xml"), C_Galois(2, 2, 1));
  EXPECT_TRUE(fs::is_symlink(Pfad("link.xml")));
  EXPECT_EQ(Inhalt(Pfad("echt.xml")), Inhalt(Daten / "GF_2.xml"));
}

// A failed save leaves an existing file as it was and no temporary file.
TEST_F(DateiTest, FehlgeschlagenesSpeichernLaesstAlteDateiStehen) {
  const C_Galois gf4(4, 2, 2, Eingelesen("x^2+x+1", 2, 2));

  // The folder "fehlt" does not exist, so the save fails with a missing-path message.
  const std::string fehlt = Pfad("fehlt/feld.xml");
  EXPECT_EQ(FehlerText([&] { FeldSpeichern(fehlt, gf4); }),
            "Die Datei " + fehlt +
                " konnte nicht gespeichert werden: Die Datei oder der Ordner ist nicht vorhanden.");

  // A folder carrying the target name must be reported as a folder, not as a generic write error.
  fs::create_directory(Pfad("ordner.xml"));
  EXPECT_EQ(FehlerText([&] { FeldSpeichern(Pfad("ordner.xml"), gf4); }),
            "Die Datei " + Pfad("ordner.xml") +
                " konnte nicht gespeichert werden: Der Name bezeichnet einen Ordner.");

  Schreiben(Pfad("geschuetzt.xml"), "alt");
  ::chmod(Pfad("geschuetzt.xml").c_str(), 0444);
  EXPECT_EQ(FehlerText([&] { FeldSpeichern(Pfad("geschuetzt.xml"), gf4); }),
            "Die Datei " + Pfad("geschuetzt.xml") +
                " konnte nicht gespeichert werden: Die Datei ist schreibgeschützt.");
  // The read-only file keeps its old content after the refused save.
  EXPECT_EQ(Inhalt(Pfad("geschuetzt.xml")), "alt");

  // Under /proc only the start of the message is checked, because the reason text depends on what
  // the system reports.
  const std::string proc = "/proc/zerlavik_feld.xml";
  EXPECT_NE(
      FehlerText([&] { FeldSpeichern(proc, gf4); }).find("Die Datei " + proc + " konnte nicht gespeichert"),
      std::string::npos);
  // None of the three failures may leave a temporary file beside the existing entries.
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"geschuetzt.xml", "ordner.xml"}));
}

// The disk filling up in the middle of the file: a file size limit makes
// write() fail the same way, also for root.
TEST_F(DateiTest, VollerDatentraegerMittenImSchreiben) {
  Schreiben(Pfad("feld.xml"), "alt");
  struct rlimit alt;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
  // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending the
  // process. The old handler is kept for restoring later.
  const auto vorher = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit klein = alt;
  // 2 << 20 is 2 MiB (2,097,152 bytes), the largest file the process may write from now on.
  klein.rlim_cur = 2 << 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  // More than 2 MiB: one full buffer goes out, the second write fails.
  const C_Galois gf256(256, 2, 8, Eingelesen("x^8+x^4+x^3+x+1", 2, 8));
  // The limit and the signal handler are restored right after the save, before any EXPECT, so
  // later tests run without the limit.
  const std::string text = FehlerText([&] { FeldSpeichern(Pfad("feld.xml"), gf256); });
  ::setrlimit(RLIMIT_FSIZE, &alt);
  ::signal(SIGXFSZ, vorher);
  EXPECT_EQ(text,
            "Die Datei " + Pfad("feld.xml") + " konnte nicht gespeichert werden: Die Datei wird zu groß.");
  // The old file is untouched after the aborted write, and the half-written temporary file is gone
  // (checked on the next line).
  EXPECT_EQ(Inhalt(Pfad("feld.xml")), "alt");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"feld.xml"}));
}

TEST_F(DateiTest, AbgebrochenesSpeichernLaesstAlteDateiStehen) {
  Schreiben(Pfad("feld.xml"), "alt");
  const C_Galois gf16(16, 2, 4, Eingelesen("x^4+x+1", 2, 4));
  std::int64_t letzter = -1, gesamt = 0;
  int aufrufe = 0;
  // The callback receives (done, total). It records that "done" never decreases and returns false
  // on its tenth call, which must end the save with Abbruch.
  EXPECT_THROW(FeldSpeichern(Pfad("feld.xml"), gf16,
                             [&](std::int64_t e, std::int64_t g) {
                               EXPECT_GE(e, letzter);
                               letzter = e;
                               gesamt = g;
                               return ++aufrufe < 10;
                             }),
               Abbruch);
  // GF(16) with a polynomial counts 16 element entries plus 16·17/2 = 136 cells for each of the
  // two tables, so the total is 16 + 272 = 288.
  EXPECT_EQ(gesamt, 16 + 2 * 136);
  EXPECT_EQ(Inhalt(Pfad("feld.xml")), "alt");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"feld.xml"}));

  letzter = 0;
  FeldSpeichern(Pfad("feld.xml"), gf16, [&](std::int64_t e, std::int64_t g) {
    letzter = e;
    gesamt = g;
    return true;
  });
  // A save that runs to completion reports a final step equal to the total.
  EXPECT_EQ(letzter, gesamt);
}

// --- Reader ---------------------------------------------------------------

TEST_F(DateiTest, GF4MitPolynomGelesen) {
  const auto gf4 = FeldLaden((Daten / "GF_4.xml").string());
  EXPECT_EQ(gf4->n(), 4);
  EXPECT_EQ(gf4->p(), 2);
  EXPECT_EQ(gf4->q(), 2);
  // Polynomials are coefficient lists from the constant term up, so {1, 1, 1} is x^2+x+1, {0, 1}
  // is x and {1, 1} is x+1.
  EXPECT_EQ(gf4->IrrPolynom(), (Polynom{1, 1, 1}));
  EXPECT_EQ(gf4->Zuordnungen(), (PolyArray{{0}, {1}, {0, 1}, {1, 1}}));
  // x + (x+1) = 1 over GF(2), which is index 1.
  EXPECT_EQ(gf4->Addition(2, 3), 1);
  // x·x = x^2 ≡ x+1 modulo x^2+x+1, which is index 3. Likewise (x+1)^2 ≡ x gives index 2, and
  // (x+1)·x ≡ 1 gives index 1, even when the first operand is the larger one.
  EXPECT_EQ(gf4->Multiplikation(2, 2), 3);
  EXPECT_EQ(gf4->Multiplikation(3, 3), 2);
  EXPECT_EQ(gf4->Multiplikation(3, 2), 1);

  const auto ohne = FeldLaden((Daten / "GF_4_ohne_Polynom.xml").string());
  // Without a polynomial there is no multiplication, but the table object still exists with order
  // 0.
  EXPECT_FALSE(ohne->IrrPolynom().has_value());
  EXPECT_FALSE(ohne->HatMultiplikation());
  ASSERT_NE(ohne->MultTabelle(), nullptr);
  EXPECT_EQ(ohne->MultTabelle()->Ordnung(), 0);
}

// Variants that a reader of the format takes without a word, each made from
// the GF(4) file and expected to give the field of that file.
struct Variante {
  const char* name;
  std::function<std::string(const std::string&)> machen;
  bool mitPolynom;  // false: the variant loses the polynomial
};

// Adds CRLF and indentation before each start tag (two tabs per depth level) and before an end tag
// that directly follows another tag (two spaces per level). Text values such as "4" in <GF>4</GF>
// stay untouched. The "<?" declaration is skipped.
std::string Eingerueckt(const std::string& text) {
  std::string aus;
  int tiefe = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "</") == 0) {
      --tiefe;
      if (i > 0 && text[i - 1] == '>') aus += "\r\n" + std::string(2 * static_cast<std::size_t>(tiefe), ' ');
    } else if (text[i] == '<' && text.compare(i, 2, "<?") != 0) {
      aus += "\r\n" + std::string(2 * static_cast<std::size_t>(tiefe), '\t');
      // The tag is empty when the first "/>" after it sits right before its first '>'. An empty
      // tag opens no level, so the depth is not raised.
      if (text.find("/>", i) != text.find('>', i) - 1) ++tiefe;
    }
    aus += text[i];
  }
  return aus;
}

// Each variant's lambda rewrites specific substrings of GF_4.xml. Ersetzt fails the test if one of
// those substrings is missing.
const Variante Varianten[] = {
    {"AndererWurzelname",
     [](const std::string& t) {
       // The reader does not check the root element's name.
       return Ersetzt(Ersetzt(t, "<Galois>", "<Koerper>"), "</Galois>", "</Koerper>");
     },
     true},
    {"FelderUmgestellt",
     [](const std::string& t) {
       // Moves GF, p, q and Polynom after the Zuordnungen element, in reverse order.
       return Ersetzt(Ersetzt(t, "<GF>4</GF><p>2</p><q>2</q><Polynom>x^2+x+1</Polynom>", ""),
                      "</Zuordnungen>", "</Zuordnungen><Polynom>x^2+x+1</Polynom><q>2</q><p>2</p><GF>4</GF>");
     },
     true},
    {"Eingerueckt", Eingerueckt, true},
    {"LeeresElementAusgeschrieben",
     [](const std::string& t) {
       // An empty polynomial written out as a start and end tag counts as no polynomial. A space
       // before '>' in a start tag is valid XML.
       return Ersetzt(Ersetzt(t, "<Polynom>x^2+x+1</Polynom>", "<Polynom></Polynom>"), "<Multiplikation>",
                      "<Multiplikation >");
     },
     false},
    {"PolynomAbgelehntMultiplikationUebergangen",
     [](const std::string& t) {
       // The reader rejects this polynomial for p = 2 and skips the multiplication table instead
       // of failing the whole load.
       return Ersetzt(t, "<Polynom>x^2+x+1</Polynom>", "<Polynom>x^2+2x+1</Polynom>");
     },
     false},
    {"PolynomFehlt", [](const std::string& t) { return Ersetzt(t, "<Polynom>x^2+x+1</Polynom>", ""); },
     false},
    {"ZuordnungenAbsteigendUndAndersBenannt",
     [](const std::string& t) {
       std::string z;
       const char* texte[] = {"0", "1", "x", "x+1"};
       // Writes the assignments from index 3 down to 0, each under its own element name and with
       // Polynom before Index. Entries are matched by their Index value, not by position or
       // element name.
       for (int i = 3; i >= 0; --i)
         z += "<Z" + std::to_string(i) + "><Polynom>" + texte[i] + "</Polynom><Index>" + std::to_string(i) +
              "</Index></Z" + std::to_string(i) + ">";
       // 13 is the length of "<Zuordnungen>", so a points just past the start tag and the old
       // children are cut out up to the end tag.
       const std::size_t a = t.find("<Zuordnungen>") + 13, e = t.find("</Zuordnungen>");
       return t.substr(0, a) + z + t.substr(e);
     },
     true},
    {"TabellenVorFelderUndZuordnungenVorGF",
     [](const std::string& t) {
       // Moves both tables in front of Felder and puts GF last inside Felder.
       const std::size_t f = t.find("<Felder>"), a = t.find("<Addition>"), e = t.find("</Galois>");
       std::string felder = t.substr(f, a - f);
       felder = Ersetzt(felder, "<GF>4</GF>", "");
       felder = Ersetzt(felder, "</Felder>", "<GF>4</GF></Felder>");
       return t.substr(0, f) + t.substr(a, e - a) + felder + t.substr(e);
     },
     true},
    {"ZellenUndWeitereElemente",
     [](const std::string& t) {
       // Swaps the order of two cells and the order of Erg and Op2 within a cell, and adds
       // unknown, duplicate and empty elements. Because the field must stay unchanged, the reader
       // takes the first element of each name (GF 4, q 2, Index 1) and ignores the later ones.
       std::string v =
           Ersetzt(t, "<Zuweisung><Op2>2</Op2><Erg>3</Erg></Zuweisung><Zuweisung><Op2>3</Op2><Erg>2</Erg>",
                   "<Zuweisung><Erg>2</Erg><Op2>3</Op2></Zuweisung><Zuweisung><Op2>2</Op2><Erg>3</Erg>");
       v = Ersetzt(v, "<Felder>", "<Kommentar>frei<a/></Kommentar><Felder><GF2>9</GF2>");
       v = Ersetzt(v, "</q>", "</q><q>abc</q><GF>7</GF>");
       v = Ersetzt(v, "</Galois>", "<Felder/><Addition/></Galois>");
       v = Ersetzt(v, "<Index>1</Index>", "<Index>1</Index><Index>x</Index>");
       return v;
     },
     true},
    {"KommentarCdataUndKodierung",
     [](const std::string& t) {
       std::string v =
           Ersetzt(t, "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
       // A comment with a non-ASCII character and a processing instruction in front of the root
       // element must be skipped.
       v = Ersetzt(v, "<Galois>", "<!-- Körper --><?pi x?><Galois>");
       v = Ersetzt(v, "<GF>4</GF>", "<GF><![CDATA[4]]></GF>");
       // The reader must drop the comment and resolve the character reference, so that the text
       // reads the same as the replaced "x+1".
       return Ersetzt(v, "<Polynom>x+1</Polynom>", "<Polynom>x<!-- c -->+&#49;</Polynom>");
     },
     true},
};

class HarmloseVariante : public ::testing::TestWithParam<Variante> {};

TEST_P(HarmloseVariante, LiefertDasFeldDerDatei) {
  const std::string original = Inhalt(Daten / "GF_4.xml");
  const std::string text = GetParam().machen(original);
  // Guards against a variant that changed nothing and so would test nothing.
  ASSERT_NE(text, original);
  const auto erwartet = FeldAusText(original);
  std::unique_ptr<C_Galois> feld;
  // A Fehler is caught only so that the message can be printed together with the variant's text.
  try {
    feld = FeldAusText(text);
  } catch (const Fehler& e) {
    FAIL() << e.what() << "\n" << text;
  }
  if (GetParam().mitPolynom) {
    ErwarteGleich(*erwartet, *feld);
  } else {
    EXPECT_FALSE(feld->IrrPolynom().has_value());
    EXPECT_EQ(feld->MultTabelle()->Ordnung(), 0);
    // A variant that loses the polynomial must equal a field built without one.
    const C_Galois ohne(4, 2, 2);
    ErwarteGleich(ohne, *feld);
  }
}

INSTANTIATE_TEST_SUITE_P(Datei, HarmloseVariante, ::testing::ValuesIn(Varianten),
                         [](const auto& info) { return std::string(info.param.name); });

// Broken files, each made from the GF(2) file, and the message each gets.
struct KaputteDatei {
  const char* name;
  // Applied in order, each pair replaces the first occurrence of its first string with its second.
  std::vector<std::pair<std::string, std::string>> ersetzungen;
  const char* meldung;
};

// A missing element (GFFehlt, FelderFehlt, IndexFehlt) reads as empty text and fails the integer
// parse with ''. Surrounding spaces are not trimmed (PKeineZahl). The order must be within
// 1..16384, and the message repeats an oversized q exactly as given. Text longer than 4096
// characters is refused. GF(2)'s addition table has 2 rows. Any DOCTYPE is rejected before
// entities are looked at. Syntax errors report line and column.
const KaputteDatei KaputteDateien[] = {
    {"GFKeineZahl", {{"<GF>2</GF>", "<GF>abc</GF>"}}, "'abc' ist kein gültiger Integerwert"},
    {"GFFehlt", {{"<GF>2</GF>", ""}}, "'' ist kein gültiger Integerwert"},
    {"GFLeer", {{"<GF>2</GF>", "<GF/>"}}, "'' ist kein gültiger Integerwert"},
    {"FelderFehlt", {{"<Felder>", "<Feld>"}, {"</Felder>", "</Feld>"}}, "'' ist kein gültiger Integerwert"},
    {"PKeineZahl", {{"<p>2</p>", "<p>2 </p>"}}, "'2 ' ist kein gültiger Integerwert"},
    {"GFNull",
     {{"<GF>2</GF>", "<GF>0</GF>"}},
     "Das Element 'GF' hat den Wert 0; die Ordnung eines Feldes muss zwischen 1 und 16384 liegen."},
    {"GFZuGross",
     {{"<GF>2</GF>", "<GF>32768</GF>"}},
     "Das Element 'GF' hat den Wert 32768; die Ordnung eines Feldes muss zwischen 1 und 16384 liegen."},
    {"PKeinePrimzahl",
     {{"<p>2</p>", "<p>1</p>"}},
     "Das Element 'p' hat den Wert 1; die Charakteristik muss eine Primzahl sein."},
    {"QNull",
     {{"<q>1</q>", "<q>0</q>"}},
     "Das Element 'q' hat den Wert 0; der Exponent muss mindestens 1 sein."},
    {"NIstNichtPHochQ",
     {{"<q>1</q>", "<q>2</q>"}},
     "Die Elemente 'GF', 'p' und 'q' passen nicht zusammen: 2 ist nicht 2^2."},
    {"QRiesig",
     {{"<q>1</q>", "<q>2147483647</q>"}},
     "Die Elemente 'GF', 'p' und 'q' passen nicht zusammen: 2 ist nicht 2^2147483647."},
    {"TextStattKinder",
     {{"<GF>2</GF>", "<GF><Zahl>2</Zahl></GF>"}},
     "Das Element 'GF' enthält Kindelemente, wo ein Text erwartet wird."},
    {"TextZuLang",
     {{"<GF>2</GF>", "<GF>" + std::string(5000, ' ') + "2</GF>"}},
     "Der Text des Elements 'GF' ist länger als 4096 Zeichen."},
    {"ZuordnungenFehlt",
     {{"<Zuordnungen>", "<Zuordnungen2>"}, {"</Zuordnungen>", "</Zuordnungen2>"}},
     "Das Element 'Zuordnungen' fehlt."},
    {"IndexAusserhalb",
     {{"<Index>1</Index>", "<Index>2</Index>"}},
     "Das Element 'Index' der Zuordnung an Position 1 hat den Wert 2; erlaubt sind 0 bis 1."},
    {"IndexNegativ",
     {{"<Index>0</Index>", "<Index>-1</Index>"}},
     "Das Element 'Index' der Zuordnung an Position 0 hat den Wert -1; erlaubt sind 0 bis 1."},
    {"IndexDoppelt",
     {{"<Index>1</Index><Polynom>1</Polynom>", "<Index>0</Index><Polynom>0</Polynom>"}},
     "Der Index 0 kommt in 'Zuordnungen' mehrfach vor (Zuordnung an Position 1)."},
    {"IndexFehlt", {{"<Index>1</Index>", ""}}, "'' ist kein gültiger Integerwert"},
    {"ZuordnungFehlt",
     {{"<Zuordnung><Index>1</Index><Polynom>1</Polynom></Zuordnung>", ""}},
     "In 'Zuordnungen' fehlt die Zuordnung mit Index 1."},
    {"ZuordnungZuviel",
     {{"</Zuordnungen>", "<Zuordnung><Index>2</Index><Polynom>x</Polynom></Zuordnung></Zuordnungen>"}},
     "Das Element 'Index' der Zuordnung an Position 2 hat den Wert 2; erlaubt sind 0 bis 1."},
    {"ElementpolynomFalsch",
     {{"<Index>1</Index><Polynom>1</Polynom>", "<Index>1</Index><Polynom>0</Polynom>"}},
     "Das Element 'Polynom' der Zuordnung mit Index 1 lautet '0'; das Element 1 hat das Polynom 1."},
    {"ElementpolynomGradZuHoch",
     {{"<Index>1</Index><Polynom>1</Polynom>", "<Index>1</Index><Polynom>x^99999999</Polynom>"}},
     "Das Element 'Polynom' der Zuordnung mit Index 1 lautet 'x^99999999'; das Element 1 hat das Polynom 1."},
    {"ElementpolynomFehlt",
     {{"<Index>0</Index><Polynom>0</Polynom>", "<Index>0</Index>"}},
     "Das Element 'Polynom' der Zuordnung mit Index 0 lautet ''; das Element 0 hat das Polynom 0."},
    {"AdditionFehlt",
     {{"<Addition>", "<Summen>"}, {"</Addition>", "</Summen>"}},
     "Das Element 'Addition' fehlt."},
    {"MultiplikationFehlt",
     {{"<Multiplikation>", "<Produkte>"}, {"</Multiplikation>", "</Produkte>"}},
     "Das Element 'Multiplikation' fehlt."},
    {"ZeileFehlt",
     {{"<Tabdaten><n>1</n><Zuweisungen><Zuweisung><Op2>1</Op2><Erg>0</Erg></Zuweisung></Zuweisungen></"
       "Tabdaten>",
       ""}},
     "Die Tabelle 'Addition' hat nur 1 von 2 Zeilen."},
    {"ZeileZuviel",
     {{"</Addition>", "<Tabdaten/></Addition>"}},
     "Die Tabelle 'Addition' hat mehr als 2 Zeilen."},
    {"ZeilennummerFalsch",
     {{"<n>1</n>", "<n>0</n>"}},
     "In der Tabelle 'Addition' hat die Zeile an Position 1 im Element 'n' den Wert 0; erwartet ist 1."},
    {"ZeilennummerFehlt", {{"<n>0</n>", ""}}, "'' ist kein gültiger Integerwert"},
    {"ZuweisungenFehlt",
     {{"<n>1</n><Zuweisungen><Zuweisung><Op2>1</Op2><Erg>0</Erg></Zuweisung></Zuweisungen>", "<n>1</n>"}},
     "In der Tabelle 'Addition', Zeile 1, fehlt die Zuweisung mit 'Op2' = 1."},
    {"ZelleFehlt",
     {{"<Zuweisung><Op2>0</Op2><Erg>0</Erg></Zuweisung>", ""}},
     "In der Tabelle 'Addition', Zeile 0, fehlt die Zuweisung mit 'Op2' = 0."},
    {"ZelleDoppelt",
     {{"<Zuweisung><Op2>1</Op2><Erg>1</Erg></Zuweisung>", "<Zuweisung><Op2>0</Op2><Erg>1</Erg></Zuweisung>"}},
     "In der Tabelle 'Addition', Zeile 0, kommt 'Op2' mit dem Wert 0 mehrfach vor."},
    {"ZelleUnterDiagonale",
     {{"<n>1</n><Zuweisungen><Zuweisung><Op2>1</Op2>", "<n>1</n><Zuweisungen><Zuweisung><Op2>0</Op2>"}},
     "In der Tabelle 'Addition', Zeile 1, hat 'Op2' den Wert 0; erlaubt sind 1 bis 1."},
    {"ErgebnisAusserhalb",
     {{"<Op2>1</Op2><Erg>1</Erg>", "<Op2>1</Op2><Erg>2</Erg>"}},
     "In der Tabelle 'Addition', Zeile 0, hat 'Erg' zu 'Op2' = 1 den Wert 2; erlaubt sind 0 bis 1."},
    {"ErgebnisKeineZahl",
     {{"<Op2>1</Op2><Erg>1</Erg>", "<Op2>1</Op2><Erg>eins</Erg>"}},
     "'eins' ist kein gültiger Integerwert"},
    {"MultiplikationUnvollstaendig",
     {{"<Zuweisung><Op2>1</Op2><Erg>1</Erg></Zuweisung></Zuweisungen></Tabdaten></Multiplikation>",
       "</Zuweisungen></Tabdaten></Multiplikation>"}},
     "In der Tabelle 'Multiplikation', Zeile 1, fehlt die Zuweisung mit 'Op2' = 1."},
    {"KeinXml",
     {{"<?xml version=\"1.0\"?>\n<Galois>", "Galois<"}},
     "Das Dokument ist kein wohlgeformtes XML-Dokument: ungültiger Inhalt (Zeile 1, Spalte 7)."},
    {"EndTagFalsch",
     {{"<GF>2</GF>", "<GF>2</Gf>"}},
     "Das Dokument ist kein wohlgeformtes XML-Dokument: das End-Tag passt nicht zum Start-Tag (Zeile 2, "
     "Spalte 24)."},
    {"Abgeschnitten",
     {{"</Multiplikation></Galois>\n", "</Multiplikation>"}},
     "Das Dokument ist kein wohlgeformtes XML-Dokument: das Dokument endet, bevor alle Elemente geschlossen "
     "sind "
     "(Zeile 2, Spalte 767)."},
    {"Doctype",
     {{"<Galois>", "<!DOCTYPE Galois [<!ENTITY a \"2\">]><Galois>"}},
     "Die Datei enthält eine Dokumenttypdeklaration (DOCTYPE); eine Felddatei darf keine enthalten."},
    {"ExterneEntitaet",
     {{"<Galois>", "<!DOCTYPE Galois SYSTEM \"/etc/passwd\"><Galois>"}},
     "Die Datei enthält eine Dokumenttypdeklaration (DOCTYPE); eine Felddatei darf keine enthalten."},
    {"UnbekannteEntitaet",
     {{"<GF>2</GF>", "<GF>&zwei;</GF>"}},
     "Das Dokument ist kein wohlgeformtes XML-Dokument: unbekannte Entität (Zeile 2, Spalte 21)."},
};

class KaputteDateiTest : public ::testing::TestWithParam<KaputteDatei> {};

TEST_P(KaputteDateiTest, WirdMitMeldungAbgelehnt) {
  std::string text = Inhalt(Daten / "GF_2.xml");
  // The replacements apply to GF_2.xml in order; the message must match exactly, and the broken
  // text is printed on failure.
  for (const auto& [alt, neu] : GetParam().ersetzungen) text = Ersetzt(text, alt, neu);
  EXPECT_EQ(FehlerText([&] { FeldAusText(text); }), GetParam().meldung) << text;
}

INSTANTIATE_TEST_SUITE_P(Datei, KaputteDateiTest, ::testing::ValuesIn(KaputteDateien),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lesen, MilliardenLachenWirdAbgelehnt) {
  // Builds entities l1 to l9, each defined as ten references to the one before, so &l9; would
  // expand to 10^9 copies of "ha".
  std::string text = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY l0 \"ha\">";
  for (int i = 1; i < 10; ++i) {
    text += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) text += "&l" + std::to_string(i - 1) + ";";
    text += "\">";
  }
  text += "]><Galois><Felder><GF>&l9;</GF></Felder></Galois>";
  // The rejection comes from the DOCTYPE check, before any entity is expanded.
  EXPECT_EQ(FehlerText([&] { FeldAusText(text); }),
            "Die Datei enthält eine Dokumenttypdeklaration (DOCTYPE); eine Felddatei darf keine enthalten.");
}

TEST_F(DateiTest, FehlerBeimOeffnenNennenDieDatei) {
  EXPECT_EQ(FehlerText([&] { FeldLaden(Pfad("fehlt.xml")); }),
            "Die Datei " + Pfad("fehlt.xml") +
                " konnte nicht gelesen werden: Die Datei oder der Ordner ist nicht vorhanden.");
  EXPECT_EQ(
      FehlerText([&] { FeldLaden(ordner_.string()); }),
      "Die Datei " + ordner_.string() + " konnte nicht gelesen werden: Der Name bezeichnet einen Ordner.");
  // An empty file passes the open checks and fails in the XML parser. Its message therefore says
  // "ist kein wohlgeformtes XML-Dokument" instead of "konnte nicht gelesen werden".
  Schreiben(Pfad("leer.xml"), "");
  EXPECT_EQ(FehlerText([&] { FeldLaden(Pfad("leer.xml")); }),
            "Die Datei " + Pfad("leer.xml") +
                " ist kein wohlgeformtes XML-Dokument: kein Element gefunden (Zeile 1, Spalte 1).");
  // A FIFO without a writer would block the open; a device is no field file.
  ASSERT_EQ(::mkfifo(Pfad("pipe").c_str(), 0644), 0);
  const std::string keine =
      " konnte nicht gelesen werden: Der Name bezeichnet keine gewöhnliche Datei, sondern z. B. eine "
      "benannte "
      "Pipe oder ein Gerät.";
  EXPECT_EQ(FehlerText([&] { FeldLaden(Pfad("pipe")); }), "Die Datei " + Pfad("pipe") + keine);
  // A device counts as not a regular file, the same as the FIFO.
  EXPECT_EQ(FehlerText([&] { FeldLaden("/dev/zero"); }), "Die Datei /dev/zero" + keine);
}

TEST_F(DateiTest, LadenMeldetFortschrittUndLaesstSichAbbrechen) {
  FeldSpeichern(Pfad("gf64.xml"), C_Galois(64, 2, 6, Eingelesen("x^6+x+1", 2, 6)));
  const auto groesse = static_cast<std::int64_t>(fs::file_size(Pfad("gf64.xml")));
  std::int64_t letzter = 0;
  int aufrufe = 0;
  // Loading reports progress in bytes: the total is the file size, and "done" never decreases.
  ASSERT_NE(FeldLaden(Pfad("gf64.xml"),
                      [&](std::int64_t e, std::int64_t g) {
                        EXPECT_EQ(g, groesse);
                        EXPECT_GE(e, letzter);
                        letzter = e;
                        ++aufrufe;
                        return true;
                      }),
            nullptr);
  EXPECT_GT(aufrufe, 0);
  // The last report covers the whole file.
  EXPECT_EQ(letzter, groesse);
  // A callback that returns false at once cancels the load with Abbruch instead of returning a
  // field.
  EXPECT_THROW(FeldLaden(Pfad("gf64.xml"), [](std::int64_t, std::int64_t) { return false; }), Abbruch);
}

// Every file of the corpus, which also seeds the fuzzer: "gut_" files load,
// every other one ends in a Fehler and nothing else.
TEST(Korpus, JedeDateiEndetImFeldOderImFehler) {
  int gelesen = 0;
  for (const auto& e : fs::directory_iterator(fs::path(ZERLAVIK_KORPUS))) {
    const std::string name = e.path().filename().string();
    SCOPED_TRACE(name);
    // Names starting with "gut_" mark files that must load; all others must fail.
    const bool gut = name.rfind("gut_", 0) == 0;
    try {
      const auto feld = FeldLaden(e.path().string());
      EXPECT_TRUE(gut);
    } catch (const Fehler& f) {
      EXPECT_FALSE(gut) << f.what();
      EXPECT_GT(std::string(f.what()).size(), 10u);
    }
    ++gelesen;
  }
  // Guards against an empty or wrongly located corpus folder, which would otherwise pass.
  EXPECT_GT(gelesen, 10);
}

// --- Save guards ----------------------------------------------------------

// Scripted answers; records every box shown.
class Skript : public Standarddialoge {
 public:
  explicit Skript(std::deque<bool> antworten) : antworten_(std::move(antworten)) {}
  bool JaNeinFrage(Art art, const std::string& text) override {
    // Each question is logged as "title: text", with the title chosen by the dialog type.
    protokoll.push_back(std::string(art == Art::Warnung ? TitelWarnung : TitelBestaetigen) + ": " + text);
    // A question beyond the script fails the test and is answered no.
    if (antworten_.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool a = antworten_.front();
    antworten_.pop_front();
    return a;
  }
  void Hinweis(const std::string& text) override { protokoll.push_back("Hinweis: " + text); }
  // True once every scripted answer has been used, so questions that were never asked show up as a
  // failure.
  bool AllesGefragt() const { return antworten_.empty(); }

  std::vector<std::string> protokoll;

 private:
  std::deque<bool> antworten_;
};

// The save command's use of the guards.
bool GeschuetztSpeichern(const std::string& datei, const C_Galois& feld, Standarddialoge& dialoge) {
  // An existing file is first checked for overwriting and then for write protection.
  // SchreibschutzAbfrage returns true when the protection stays, which stops the save. A new file
  // is written without any question.
  if (DateiVorhanden(datei)) {
    if (!UeberschreibenAbfrage(datei, dialoge)) return false;
    if (SchreibschutzAbfrage(datei, dialoge)) return false;
  }
  FeldSpeichern(datei, feld);
  return true;
}

mode_t Rechte(const std::string& datei) {
  struct stat st;
  EXPECT_EQ(::stat(datei.c_str(), &st), 0);
  // Keeps the permission bits together with the setuid, setgid and sticky bits.
  return st.st_mode & 07777;
}

TEST(Schutztexte, TitelUndKnoepfe) {
  EXPECT_STREQ(TitelWarnung, "Warnung");
  EXPECT_STREQ(TitelBestaetigen, "Bestätigen");
  EXPECT_STREQ(KnopfJa, "&Ja");
  EXPECT_STREQ(KnopfNein, "&Nein");
}

struct Dialogfall {
  const char* name;
  bool vorhanden;
  mode_t rechte;
  std::deque<bool> antworten;
  bool geschrieben;
  // The mode the file must have afterwards; it is checked only when the file existed.
  std::size_t fragen;  // 0: none, 1: overwrite only, 2: both
  mode_t rechteDanach;
};

class Schutzdialog : public DateiTest, public ::testing::WithParamInterface<Dialogfall> {};

TEST_P(Schutzdialog, FragenUndErgebnis) {
  const Dialogfall f = GetParam();
  const std::string datei = Pfad("GF_2.xml");
  if (f.vorhanden) {
    Schreiben(datei, "alt");
    // The mode is set after writing, because a read-only file could not be written.
    ASSERT_EQ(::chmod(datei.c_str(), f.rechte), 0);
  }
  Skript skript(f.antworten);
  EXPECT_EQ(GeschuetztSpeichern(datei, C_Galois(2, 2, 1), skript), f.geschrieben);
  // Every scripted answer must have been used.
  EXPECT_TRUE(skript.AllesGefragt());

  const std::string ueberschreiben =
      "Bestätigen: Die Datei " + datei + " ist schon vorhanden! Soll sie überschrieben werden?";
  const std::string schutz =
      "Warnung: Datei " + datei + " ist schreibgeschützt!! Soll der Schreibschutz entfernt werden?";
  std::vector<std::string> erwartet;
  if (f.fragen >= 1) erwartet.push_back(ueberschreiben);
  if (f.fragen >= 2) erwartet.push_back(schutz);
  EXPECT_EQ(skript.protokoll, erwartet);
  EXPECT_EQ(Inhalt(datei), f.geschrieben ? Inhalt(Daten / "GF_2.xml") : "alt");
  if (f.vorhanden) {
    EXPECT_EQ(Rechte(datei), f.rechteDanach);
  }
}

// Answering yes twice removes the protection by adding only the owner's write bit. For example,
// 0444 becomes 0644, and 0460, where only the group may write, becomes 0660. The mode 0 of the
// new-file case is never applied.
INSTANTIATE_TEST_SUITE_P(
    Speichern, Schutzdialog,
    ::testing::Values(Dialogfall{"NeueDatei", false, 0, {}, true, 0, 0},
                      Dialogfall{"UngeschuetztJa", true, 0644, {true}, true, 1, 0644},
                      Dialogfall{"UngeschuetztNein", true, 0644, {false}, false, 1, 0644},
                      Dialogfall{"GeschuetztJaJa", true, 0444, {true, true}, true, 2, 0644},
                      Dialogfall{"GeschuetztJaNein", true, 0444, {true, false}, false, 2, 0444},
                      Dialogfall{"GeschuetztNein", true, 0444, {false}, false, 1, 0444},
                      Dialogfall{"NurGruppeDarfSchreiben", true, 0460, {true, true}, true, 2, 0660}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateiTest, OrdnerIstKeineVorhandeneDatei) {
  fs::create_directory(Pfad("ordner.xml"));
  // A folder does not count as an existing file, so no question is asked and FeldSpeichern reports
  // the folder.
  EXPECT_FALSE(DateiVorhanden(Pfad("ordner.xml")));
  EXPECT_FALSE(DateiVorhanden(Pfad("fehlt.xml")));
  Schreiben(Pfad("da.xml"), "");
  EXPECT_TRUE(DateiVorhanden(Pfad("da.xml")));
  Skript skript({});
  EXPECT_THROW(GeschuetztSpeichern(Pfad("ordner.xml"), C_Galois(2, 2, 1), skript), Fehler);
  EXPECT_TRUE(skript.protokoll.empty());
}

TEST_F(DateiTest, SchreibschutzEntfernenAendertNurDasSchreibrecht) {
  Schreiben(Pfad("a.xml"), "");
  for (const mode_t vorher : {0444u, 0400u, 0551u, 04555u}) {
    ASSERT_EQ(::chmod(Pfad("a.xml").c_str(), vorher), 0);
    Skript skript({});
    EXPECT_TRUE(SchreibschutzEntfernen(Pfad("a.xml"), skript));
    // Only the owner's write bit is added and all other bits stay, for example 04555 becomes
    // 04755. A successful change shows no dialog.
    EXPECT_EQ(Rechte(Pfad("a.xml")), vorher | 0200u);
    EXPECT_TRUE(skript.protokoll.empty());
  }
}

// A file whose permissions cannot be changed, even by root: the kernel
// refuses every mode change of the process files under /proc, and
// /proc/self/environ has no write permission for its owner.
TEST(Schutzdialog, SchutzNichtEntfernbar) {
  const std::string datei = "/proc/self/environ";
  ASSERT_TRUE(DateiVorhanden(datei));
  ASSERT_EQ(Rechte(datei) & 0200u, 0u);
  Skript skript({true});
  // Answering yes but failing to remove the protection shows a notice, and the result is still
  // true, so a save would stop.
  EXPECT_TRUE(SchreibschutzAbfrage(datei, skript));
  EXPECT_EQ(skript.protokoll,
            (std::vector<std::string>{
                "Warnung: Datei " + datei + " ist schreibgeschützt!! Soll der Schreibschutz entfernt werden?",
                "Hinweis: Schreibschutz von Datei " + datei + " konnte nicht entfernt werden."}));

  Skript nurHinweis({});
  // Called directly, the removal returns false and shows only the notice, with no question.
  EXPECT_FALSE(SchreibschutzEntfernen(datei, nurHinweis));
  EXPECT_EQ(nurHinweis.protokoll.size(), 1u);
}

TEST_F(DateiTest, UnlesbareRechteGeltenAlsSchreibgeschuetzt) {
  const std::string datei = Pfad("fehlt.xml");
  Skript skript({false});
  // Rights that cannot be read, here of a missing file, count as write-protected. The question is
  // asked, and answering no keeps the result true.
  EXPECT_TRUE(SchreibschutzAbfrage(datei, skript));
  EXPECT_EQ(skript.protokoll.size(), 1u);
  Skript ungeschuetzt({});
  Schreiben(Pfad("da.xml"), "");
  // A writable file counts as unprotected and causes no question.
  EXPECT_FALSE(SchreibschutzAbfrage(Pfad("da.xml"), ungeschuetzt));
  EXPECT_TRUE(ungeschuetzt.protokoll.empty());
}

}  // namespace
