// zerlavik-cli uebung: options, exit codes, the answer check and its JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/cli/CliLauf.h"

namespace {

bool Enthaelt(const std::string& text, const std::string& teil) {
  return text.find(teil) != std::string::npos;
}

TEST(CliUebung, HilfeUndFalscheAufrufe) {
  auto r = Cli({"uebung", "--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(Enthaelt(r.aus, "Aufruf: zerlavik-cli uebung N [POLYNOM]"));
  EXPECT_TRUE(Enthaelt(r.aus, "uebung antwort"));
  r = Cli({"uebung", "16", "x^4+x+1", "--arten", "summe,quadrat"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Enthaelt(r.fehler, "Unbekannte Aufgabenart \"quadrat\""));
  EXPECT_EQ(Cli({"uebung"}).code, 1);
  EXPECT_EQ(Cli({"uebung", "16", "x^4+x+1", "--format", "docx"}).code, 1);
  EXPECT_EQ(Cli({"uebung", "16", "x^4+x+1", "--format", "pdf", "-o", "-"}).code, 1);
  EXPECT_EQ(Cli({"uebung", "16", "x^4+x+1", "--json", "--format", "html"}).code, 1);
}

TEST(CliUebung, SchlechteEingabenGebenExitZwei) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
      {{"uebung", "12"}, "keine Primzahlpotenz"},
      {{"uebung", "16", "x^4+x+1", "--stufe", "4"}, "Die Stufe 4 liegt nicht zwischen 1 und 3"},
      {{"uebung", "16", "x^4+x+1", "--anzahl", "0"}, "Die Anzahl"},
      {{"uebung", "16", "x^4+x+1", "--varianten", "61"}, "Varianten"},
      {{"uebung", "16", "x^4+1", "--arten", "logarithmus"}, "nur in einem Körper"},
      {{"uebung", "16", "x^4+x+1", "--arten", "nullteiler"}, "keine Nullteiler"},
      {{"uebung", "16", "x^4+x+1", "--seed", "-5"}, "Seed"},
      {{"uebung", "2^128"}, "Polynom vom Grad 128"},
      {{"uebung", "2^128", "x^128+x^7+x^2+x+1", "--arten", "summe"}, "nur produkt, inverses und potenz"},
  };
  for (const auto& [args, text] : faelle) {
    const auto r = Cli(args);
    EXPECT_EQ(r.code, 2) << args[1] << ": " << r.fehler;
    EXPECT_TRUE(Enthaelt(r.fehler, text)) << r.fehler;
    EXPECT_TRUE(r.aus.empty());
  }
}

TEST(CliUebung, PdfMitOderOhneBildschreiber) {
  // With the picture writers linked in, a PDF file; without them, the German message and no file.
  const auto datei = (std::filesystem::temp_directory_path() / "zerlavik_cli_uebung.pdf").string();
  std::filesystem::remove(datei);
  const auto r = Cli({"uebung", "16", "x^4+x+1", "--seed", "2", "--format", "pdf", "-o", datei});
  if (r.code == 0) {
    std::ifstream in(datei, std::ios::binary);
    std::string kopf(5, '\0');
    in.read(kopf.data(), 5);
    EXPECT_EQ(kopf, "%PDF-");
  } else {
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(Enthaelt(r.fehler, "Bildschreiber")) << r.fehler;
    EXPECT_FALSE(std::filesystem::exists(datei));
  }
  std::filesystem::remove(datei);
}

TEST(CliUebung, JsonUndDatei) {
  auto r = Cli({"uebung", "7", "--seed", "3", "--anzahl", "2", "--json"});
  ASSERT_EQ(r.code, 0) << r.fehler;
  EXPECT_EQ(r.aus.rfind("{\"titel\":\"Arbeitsblatt: Rechnen in GF(7)\",\"feld\":\"GF(7)\",\"p\":7,\"q\":1,"
                       "\"modul\":\"-\",\"stufe\":1,\"arten\":[",
                       0),
            0u)
      << r.aus;
  EXPECT_TRUE(Enthaelt(r.aus, "\"seed\":3,\"aufgaben\":[{\"nummer\":1,\"art\":\"summe\",\"frage\":")) << r.aus;
  const auto datei = (std::filesystem::temp_directory_path() / "zerlavik_cli_uebung.tex").string();
  r = Cli({"uebung", "7", "--seed", "3", "--format", "latex", "-o", datei});
  ASSERT_EQ(r.code, 0) << r.fehler;
  std::ifstream in(datei);
  const std::string inhalt((std::istreambuf_iterator<char>(in)), {});
  EXPECT_TRUE(Enthaelt(inhalt, "\\begin{document}") && Enthaelt(inhalt, "Seed 3"));
  std::filesystem::remove(datei);
  // Without --seed a fresh one is drawn and printed on the sheet.
  r = Cli({"uebung", "7", "--anzahl", "1"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(Enthaelt(r.aus, "Seed "));
}

TEST(CliUebung, AntwortPruefen) {
  // Task 1 of seed 3 in GF(7) at level 1 is a sum; its solution comes from the JSON.
  const auto r0 = Cli({"uebung", "7", "--seed", "3", "--arten", "summe", "--anzahl", "1", "--json"});
  const auto pos = r0.aus.find("\"loesung\":") + 10;
  const std::string loesung = r0.aus.substr(pos, r0.aus.find(',', pos) - pos);
  auto r =
      Cli({"uebung", "antwort", "7", "--seed", "3", "--arten", "summe", "--nummer", "1", loesung, "--json"});
  EXPECT_EQ(r.code, 0) << r.fehler;
  EXPECT_TRUE(Enthaelt(r.aus, "{\"richtig\":true,")) << r.aus;
  EXPECT_TRUE(Enthaelt(r.aus, "\"fehler\":null}"));
  const std::string anders = std::to_string((std::stoi(loesung) + 1) % 7);
  r = Cli({"uebung", "antwort", "7", "--seed", "3", "--arten", "summe", "--nummer", "1", anders});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.aus.rfind("falsch\n", 0), 0u) << r.aus;
  r = Cli({"uebung", "antwort", "7", "--seed", "3", "--arten", "summe", "--nummer", "1", "sieben", "--json"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(Enthaelt(r.aus, "\"fehler\":\"unlesbar\""));
  EXPECT_TRUE(Enthaelt(r.fehler, "lässt sich nicht lesen"));
  // A negative number is an answer, not an option.
  r = Cli({"uebung", "antwort", "7", "--seed", "3", "--arten", "summe", "--nummer", "1", "-3", "--json"});
  EXPECT_EQ(r.code, 0) << r.fehler;
  EXPECT_EQ(Cli({"uebung", "antwort", "7", "--nummer", "1", "3"}).code, 1);
  EXPECT_EQ(Cli({"uebung", "antwort", "7", "--seed", "3", "3"}).code, 1);
  EXPECT_EQ(Cli({"uebung", "antwort", "7", "--seed", "3", "--nummer", "0", "3"}).code, 2);
}

TEST(CliUebung, GrosserKoerper) {
  auto r = Cli({"uebung", "2^128", "x^128+x^7+x^2+x+1", "--seed", "1", "--anzahl", "3", "--json"});
  ASSERT_EQ(r.code, 0) << r.fehler;
  EXPECT_TRUE(Enthaelt(r.aus, "\"art\":\"produkt\"") && Enthaelt(r.aus, "\"art\":\"potenz\""));
  r = Cli({"uebung", "2305843009213693951", "--seed", "1", "--arten", "inverses", "--anzahl", "1"});
  EXPECT_EQ(r.code, 0) << r.fehler;
  EXPECT_TRUE(Enthaelt(r.aus, "GF(2305843009213693951)"));
  EXPECT_EQ(Cli({"uebung", "2305843009213693953", "--anzahl", "1"}).code, 2);  // not prime
}

TEST(CliUebung, AntwortNimmtDieGanzeBlattzeile) {
  // The command that made the sheet, with "antwort" in front and --nummer and the answer behind:
  // options that only shape the sheet are accepted, --variante picks the variant (seed S + V − 1).
  const std::vector<std::string> blatt = {"16",        "x^4+x+1",     "--seed",   "107",      "--anzahl",
                                          "26",        "--stufe",     "3",        "--varianten", "2",
                                          "--arten",   "produkt",     "--loesungen", "--titel", "Test",
                                          "--format",  "pdf",         "-o",       "blatt.pdf"};
  // The solutions of both variants from the JSON of the same sheet (variant 2 has seed 108).
  std::vector<std::string> json = {"uebung", "16", "x^4+x+1", "--seed", "107", "--anzahl", "26", "--stufe", "3",
                                   "--varianten", "2", "--arten", "produkt", "--json"};
  const auto j = Cli(json);
  ASSERT_EQ(j.code, 0) << j.fehler;
  const auto loesung = [&](std::size_t variante, int nummer) {
    std::size_t pos = variante == 1 ? j.aus.find("\"varianten\"") : 0;
    pos = j.aus.find("\"variante\":" + std::to_string(variante), pos);
    pos = j.aus.find("{\"nummer\":" + std::to_string(nummer) + ",", pos);
    pos = j.aus.find("\"loesung\":", pos) + 10;
    return j.aus.substr(pos, j.aus.find(',', pos) - pos);
  };
  for (std::size_t v : {1u, 2u}) {
    std::vector<std::string> args = {"uebung", "antwort"};
    args.insert(args.end(), blatt.begin(), blatt.end());
    if (v == 2) args.insert(args.end(), {"--variante", "2"});
    args.insert(args.end(), {"--nummer", "12", loesung(v, 12), "--json"});
    const auto r = Cli(args);
    EXPECT_EQ(r.code, 0) << r.fehler;
    EXPECT_TRUE(Enthaelt(r.aus, "{\"richtig\":true,")) << v << ": " << r.aus;
  }
  // Numbers outside the sheet are refused.
  std::vector<std::string> args = {"uebung", "antwort"};
  args.insert(args.end(), blatt.begin(), blatt.end());
  auto zuViel = args;
  zuViel.insert(zuViel.end(), {"--variante", "3", "--nummer", "1", "5"});
  auto r = Cli(zuViel);
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Enthaelt(r.fehler, "das Blatt hat 2 Varianten")) << r.fehler;
  args.insert(args.end(), {"--nummer", "27", "5"});
  r = Cli(args);
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Enthaelt(r.fehler, "das Blatt hat 26 Aufgaben")) << r.fehler;
}

TEST(CliUebung, TitelMitSteuerzeichenOderKaputtemUtf8WirdAbgelehnt) {
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"Blatt \xff Eins", "kein gültiger UTF-8-Text"},
      {"Blatt\nZwei", "Steuerzeichen"},
      {"Blatt\tDrei", "Steuerzeichen"},
      {"Blatt \xc2\x85 Vier", "Steuerzeichen"},  // U+0085, a C1 control
  };
  for (const auto& [titel, text] : faelle) {
    const auto r = Cli({"uebung", "7", "--seed", "1", "--titel", titel, "--format", "latex"});
    EXPECT_EQ(r.code, 2) << titel;
    EXPECT_TRUE(Enthaelt(r.fehler, text)) << r.fehler;
    EXPECT_TRUE(r.aus.empty());
  }
  EXPECT_EQ(Cli({"uebung", "7", "--seed", "1", "--titel", "Übung – α & β"}).code, 0);
}

TEST(CliUebung, JsonMitFeldStufeTabelleUndGrossenZahlenAlsText) {
  // A table task carries its table (null where blank); a large field's numbers above 2^53 and a
  // seed above 2^53 are strings.
  auto r = Cli({"uebung", "4", "x^2+x+1", "--seed", "9999999999999999999", "--arten", "tabelle", "--anzahl",
                "1", "--stufe", "2", "--json"});
  ASSERT_EQ(r.code, 0) << r.fehler;
  EXPECT_TRUE(Enthaelt(r.aus, "\"feld\":\"GF(4) mit x^2+x+1\",\"p\":2,\"q\":2,\"modul\":\"x^2+x+1\",\"stufe\":2"))
      << r.aus;
  EXPECT_TRUE(Enthaelt(r.aus, "\"seed\":\"9999999999999999999\"")) << r.aus;
  EXPECT_TRUE(Enthaelt(r.aus, "\"tabelle\":{\"operation\":")) << r.aus;
  EXPECT_TRUE(Enthaelt(r.aus, "\"kopf\":[\"0\",\"1\",\"2\",\"3\"],\"zellen\":[")) << r.aus;
  EXPECT_TRUE(Enthaelt(r.aus, "null")) << r.aus;
  r = Cli({"uebung", "2^128", "x^128+x^7+x^2+x+1", "--seed", "9007199254740992", "--stufe", "3", "--arten",
           "produkt", "--anzahl", "1", "--json"});
  ASSERT_EQ(r.code, 0) << r.fehler;
  EXPECT_TRUE(Enthaelt(r.aus, "\"seed\":9007199254740992,")) << r.aus;  // 2^53 itself is exact
  EXPECT_TRUE(Enthaelt(r.aus, "\"a\":\"")) << r.aus;
  EXPECT_TRUE(Enthaelt(r.aus, "\"loesung\":\"")) << r.aus;
}

}  // namespace
