/*
 * Checks the analyse, vorschlag and datei subcommands by running the tool through Cli and looking
 * at its exit code, standard output and error output. Expected JSON is compared whole, and text
 * output is searched for single lines. analyse reports on one polynomial over GF(p), and vorschlag
 * lists irreducible polynomials of a degree. The datei tests write field files into a temporary
 * folder per test and read them back with FeldLaden, the program's own reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/u_Datei.h"
#include "tests/cli/CliLauf.h"

namespace {

// Expected values: brute force with plain integers
// (tests/insight/analyse_pruefwerte.py), the Möbius count and published
// Conway polynomials.
TEST(CliAnalyse, JsonMitAllenSchluesseln) {
  // One call with its full expected JSON line; the trailing newline is added when comparing.
  struct Fall {
    std::vector<std::string> args;
    std::string json;
  };
  // Units follow from the factorisation. An irreducible polynomial of degree 8 over GF(2) gives
  // 2^8 − 1 = 255, x^2(x+3) over GF(7) gives (7^2 − 7)(7 − 1) = 252, and (x+1)^2 over GF(2) gives
  // 4 − 2 = 2. The AES polynomial is irreducible, but x has order 51, a proper divisor of 255, so
  // it is not primitive. The second case shows that --json may come before the numbers.
  const Fall faelle[] = {
      {{"analyse", "2", "x^8+x^4+x^3+x+1", "--json"},
       R"({"p":2,"polynom":"x^8+x^4+x^3+x+1","grad":8,"irreduzibel":true,"primitiv":false,)"
       R"("faktoren":[{"polynom":"x^8+x^4+x^3+x+1","exponent":1}],"ordnung_x":51,"ordnung_x_grund":null,"einheiten":255,)"
       R"("urteil":"irreduzibel, nicht primitiv"})"},
      {{"analyse", "--json", "7", "x^3+3x^2"},
       R"({"p":7,"polynom":"x^3+3x^2","grad":3,"irreduzibel":false,"primitiv":false,)"
       R"("faktoren":[{"polynom":"x","exponent":2},{"polynom":"x+3","exponent":1}],"ordnung_x":null,)"
       R"("ordnung_x_grund":"x teilt das Polynom; x ist keine Einheit","einheiten":252,"urteil":"reduzibel: (x)^2*(x+3) – kein Körper"})"},
      {{"analyse", "2", "x^2+1", "--json"},
       R"({"p":2,"polynom":"x^2+1","grad":2,"irreduzibel":false,"primitiv":false,)"
       R"("faktoren":[{"polynom":"x+1","exponent":2}],"ordnung_x":2,"ordnung_x_grund":null,"einheiten":2,)"
       R"("urteil":"reduzibel: (x+1)^2 – kein Körper"})"},
      // 2^127-1 is prime: x^127+x+1 is primitive, the order needs 39 digits.
      {{"analyse", "2", "x^127+x+1", "--json"},
       R"({"p":2,"polynom":"x^127+x+1","grad":127,"irreduzibel":true,"primitiv":true,)"
       R"("faktoren":[{"polynom":"x^127+x+1","exponent":1}],)"
       R"("ordnung_x":170141183460469231731687303715884105727,"ordnung_x_grund":null,)"
       R"("einheiten":170141183460469231731687303715884105727,"urteil":"irreduzibel und primitiv"})"},
  };
  // Each case must exit 0, write nothing to the error stream and print exactly the JSON text
  // followed by one newline.
  for (const Fall& f : faelle) {
    const CliLauf l = Cli(f.args);
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.aus, f.json + "\n");
    EXPECT_EQ(l.fehler, "");
  }
}

// x^4+x+1 is primitive, so x has the full order 2^4 − 1 = 15. The second call checks only the
// factorisation line, where a repeated factor is written as a power.
TEST(CliAnalyse, TextFuerMenschen) {
  const CliLauf l = Cli({"analyse", "2", "x^4+x+1"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  EXPECT_NE(l.aus.find("Urteil:         irreduzibel und primitiv\n"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("Ordnung von x:  15\n"), std::string::npos) << l.aus;
  const CliLauf r = Cli({"analyse", "3", "x^6+2x^5+x^4+2x^3+2x^2+2x+2"});
  EXPECT_NE(r.aus.find("Faktorisierung: (x+1)*(x+2)*(x^2+x+2)^2\n"), std::string::npos) << r.aus;
}

// Over GF(2) there are 30 monic irreducible polynomials of degree 8, and φ(255)/8 = 128/8 = 16 of
// them are primitive. --anzahl 3 cuts the list to the three smallest, in the order shown.
TEST(CliVorschlag, JsonUndText) {
  const CliLauf l = Cli({"vorschlag", "2", "8", "--anzahl", "3", "--json"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(l.aus,
            R"({"p":2,"q":8,"conway":"x^8+x^4+x^3+x^2+1","kleinstes_irreduzibles":"x^8+x^4+x^3+x+1",)"
            R"("kleinstes_primitives":"x^8+x^4+x^3+x^2+1","anzahl_irreduzibel":30,"anzahl_primitiv":16,)"
            R"("irreduzible":["x^8+x^4+x^3+x+1","x^8+x^4+x^3+x^2+1","x^8+x^5+x^3+x+1"]})"
            "\n");
  // Ten by default; GF(3^4) has 18 irreducible polynomials.
  const CliLauf d = Cli({"vorschlag", "3", "4", "--json"});
  EXPECT_NE(d.aus.find(R"("irreduzible":["x^4+x+2","x^4+2x+2","x^4+x^2+2","x^4+x^2+x+1","x^4+x^2+2x+1",)"
                       R"("x^4+2x^2+2","x^4+x^3+2","x^4+x^3+2x+1","x^4+x^3+x^2+1","x^4+x^3+x^2+x+1"]})"),
            std::string::npos)
      << d.aus;
  // --anzahl 0 drops the list and its heading but keeps the counts: (5^3 − 5)/3 = 40 irreducible
  // polynomials of degree 3 over GF(5).
  const CliLauf t = Cli({"vorschlag", "5", "3", "--anzahl", "0"});
  ASSERT_EQ(t.code, 0) << t.fehler;
  EXPECT_NE(t.aus.find("Conway-Polynom:                x^3+3x+3\n"), std::string::npos) << t.aus;
  EXPECT_NE(t.aus.find("Anzahl irreduzibler Polynome:  40\n"), std::string::npos) << t.aus;
  EXPECT_EQ(t.aus.find("Die ersten"), std::string::npos) << t.aus;
}

// Calls that parse but break a rule exit 2, and malformed calls exit 1. 2147483648 is 2^31,
// outside the accepted range. 131^2 = 17161 is above 16384, and vorschlag accepts only degrees 2
// to 14.
TEST(CliAnalyse, FehlerGebenExitcodeUndDeutscheMeldung) {
  struct Fall {
    std::vector<std::string> args;
    int code;
    std::string meldung;
  };
  const Fall faelle[] = {
      {{"analyse", "4", "x^2+x+1"}, 2, "keine Primzahl"},
      {{"analyse", "2147483648", "x+1"}, 2, "liegt nicht zwischen"},
      {{"analyse", "2", "x^2+2"}, 2, "nicht kleiner als p"},
      {{"analyse", "3", "2x^2+1"}, 2, "muss normiert sein"},
      {{"analyse", "3", "x^2+y"}, 2, "ist nicht lesbar"},
      {{"analyse", "3"}, 1, "Zu wenige Argumente"},
      {{"analyse", "3", "x+1", "--anzahl", "2"}, 1, "Unbekannte Option"},
      {{"vorschlag", "2", "15"}, 2, "liegt nicht zwischen 2 und 14"},
      {{"vorschlag", "131", "2"}, 2, "größer als 16384"},
      {{"vorschlag", "2", "1"}, 2, "liegt nicht zwischen 2 und 14"},
      {{"vorschlag", "6", "2"}, 2, "keine Primzahl"},
      {{"vorschlag", "2", "4", "--anzahl", "-1"}, 2, "Die Anzahl"},
      {{"vorschlag", "2", "4", "--anzahl", "zehn"}, 2, "keine ganze Zahl"},
  };
  // Each message must start with the tool name and subcommand, and nothing may reach standard
  // output.
  for (const Fall& f : faelle) {
    const CliLauf l = Cli(f.args);
    EXPECT_EQ(l.code, f.code) << f.args[1] << " " << f.args.back() << ": " << l.fehler;
    // An empty expected message is refused, because finding an empty string always succeeds at 0
    // and would prove nothing.
    ASSERT_FALSE(f.meldung.empty()) << "every case names the message it expects";
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    EXPECT_NE(l.fehler.rfind("zerlavik-cli " + f.args[0] + ": ", 0), std::string::npos) << l.fehler;
    EXPECT_EQ(l.aus, "");
  }
}

// --help exits 0 and prints its usage line first on standard output, for each of the three
// subcommands.
TEST(CliAnalyse, HilfeZuJedemBefehl) {
  for (const char* befehl : {"analyse", "vorschlag", "datei"}) {
    const CliLauf l = Cli({befehl, "--help"});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus.rfind(std::string("Aufruf: zerlavik-cli ") + befehl, 0), 0u) << l.aus;
  }
}

// Fixture that gives each test its own folder in the system temp directory, named after the test.
class CliDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = std::filesystem::temp_directory_path() /
              ("zerlavik_cli_datei_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removes leftovers of an earlier aborted run before recreating the folder, so emptiness and
    // file counts start from nothing.
    std::filesystem::remove_all(ordner_);
    std::filesystem::create_directories(ordner_);
  }
  void TearDown() override { std::filesystem::remove_all(ordner_); }
  std::string Pfad(const char* name) const { return (ordner_ / name).string(); }

  std::filesystem::path ordner_;
};

// Writes GF(8) with x^3+x+1, reads it back with the program's reader, then checks it with the
// pruefen action both as JSON and as text.
TEST_F(CliDatei, ErzeugenUndPruefenMitDemProgrammLeser) {
  const std::string datei = Pfad("gf8.xml");
  const CliLauf e = Cli({"datei", "erzeugen", "8", "x^3+x+1", datei});
  ASSERT_EQ(e.code, 0) << e.fehler;
  // The program's reader gets the field the tables define: in GF(8) with
  // x^3+x+1, x * x^2 = x^3 = x + 1, i.e. 2 * 4 = 3.
  const std::unique_ptr<C_Galois> feld = FeldLaden(datei);
  ASSERT_TRUE(feld->IrrPolynom());
  EXPECT_EQ(feld->IrrPolynom()->AlsText(), "x^3+x+1");
  EXPECT_EQ(feld->Multiplikation(2, 4), 3);
  // Addition works on coefficients mod 2: 5 = x^2+1 and 3 = x+1 give x^2+x = 6.
  EXPECT_EQ(feld->Addition(5, 3), 6);

  const CliLauf p = Cli({"datei", "pruefen", datei, "--json"});
  ASSERT_EQ(p.code, 0) << p.fehler;
  // n is the field size, and p^q equals n, as the text line below shows with GF(8) = GF(2^3).
  EXPECT_EQ(
      p.aus,
      R"({"datei":")" + datei +
          R"(","n":8,"p":2,"q":3,"polynom":"x^3+x+1","multiplikation":true,"urteil":"irreduzibel und primitiv"})"
          "\n");
  const CliLauf t = Cli({"datei", "pruefen", datei});
  EXPECT_NE(t.aus.find("Körper:  GF(8) = GF(2^3)\n"), std::string::npos) << t.aus;
}

// The file name holds a byte that is not valid UTF-8. The JSON output must show a replacement in
// its place while keeping the valid character after it, and the file must still load under the
// given name.
TEST_F(CliDatei, JsonBleibtUtf8BeiKaputtemDateinamen) {
  const std::string datei = Pfad("gf\xff\xc3\xa4.xml");
  const CliLauf e = Cli({"datei", "erzeugen", "4", "x^2+x+1", datei, "--json"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_NE(e.aus.find("gf\xef\xbf\xbd\xc3\xa4.xml\""), std::string::npos) << e.aus;
  EXPECT_EQ(FeldLaden(datei)->n(), 4);
}

TEST_F(CliDatei, ErsetztVorhandeneDateiOhneFrage) {
  const std::string datei = Pfad("feld.xml");
  ASSERT_EQ(Cli({"datei", "erzeugen", "9", "x^2+1", datei}).code, 0);
  const CliLauf e = Cli({"datei", "erzeugen", "5", datei});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_EQ(FeldLaden(datei)->n(), 5);
  // Exactly one entry in the folder: replacing leaves no second file beside the target.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(ordner_), std::filesystem::directory_iterator()), 1);
  // Without a polynomial GF(9) gets its addition table only.
  ASSERT_EQ(Cli({"datei", "erzeugen", "9", datei}).code, 0);
  EXPECT_FALSE(FeldLaden(datei)->HatMultiplikation());
}

// A truncated XML file. The CLI must print exactly the reason the reader throws, prefixed with
// tool and subcommand, and exit 2; a missing file also exits 2.
TEST_F(CliDatei, AbgewieseneDateiGibtGrundDesLesers) {
  const std::string datei = Pfad("kaputt.xml");
  std::ofstream(datei) << "<?xml version=\"1.0\"?>\n<Galois><Felder><GF>4</GF>";
  std::string grund;
  try {
    FeldLaden(datei);
  } catch (const Fehler& e) {
    grund = e.what();
  }
  ASSERT_FALSE(grund.empty());
  const CliLauf l = Cli({"datei", "pruefen", datei});
  EXPECT_EQ(l.code, 2);
  EXPECT_EQ(l.fehler, "zerlavik-cli datei: " + grund + "\n");
  EXPECT_EQ(l.aus, "");
  EXPECT_EQ(Cli({"datei", "pruefen", Pfad("fehlt.xml")}).code, 2);
}

// Invalid calls must not create any file. 6 is not a prime power, 16385 is above 16384, GF(8)
// needs a polynomial of degree 3, and GF(7) is a prime field that takes none.
TEST_F(CliDatei, FalscheAufrufeSchreibenNichts) {
  struct Fall {
    std::vector<std::string> args;
    int code;
    std::string meldung;
  };
  const Fall faelle[] = {
      {{"datei", "erzeugen", "6", Pfad("a.xml")}, 2, "keine Primzahlpotenz"},
      {{"datei", "erzeugen", "16385", Pfad("a.xml")}, 2, "liegt nicht zwischen"},
      {{"datei", "erzeugen", "8", "x^2+x+1", Pfad("a.xml")}, 2, "Grad 3 erwartet"},
      {{"datei", "erzeugen", "7", "x+1", Pfad("a.xml")}, 2, "Primkörper"},
      // The file name was forgotten: no file called "x^3+x+1" appears.
      {{"datei", "erzeugen", "8", "x^3+x+1"}, 1, "es fehlt der Dateiname"},
      {{"datei", "erzeugen", "8"}, 1, "Zu wenige Argumente"},
      {{"datei", "loeschen", Pfad("a.xml")}, 1, "Unbekannte Aktion"},
      {{"datei"}, 1, "erzeugen"},
  };
  for (const Fall& f : faelle) {
    const CliLauf l = Cli(f.args);
    EXPECT_EQ(l.code, f.code) << l.fehler;
    ASSERT_FALSE(f.meldung.empty()) << "every case names the message it expects";
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
  }
  EXPECT_TRUE(std::filesystem::is_empty(ordner_));
  // The relative path points at the working directory, where a misread polynomial argument would
  // have been taken as a file name.
  EXPECT_FALSE(std::filesystem::exists("x^3+x+1"));
}

}  // namespace
