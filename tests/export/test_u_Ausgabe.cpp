/*
 * Tests that the export format table is consistent and that writing an export to a file gives
 * exactly what the streamed export produces. The Ausgabe fixture gives each test its own temporary
 * folder: SetUp creates it and TearDown removes it with everything inside. Pfad builds paths in
 * that folder, and Lesen reads a file back as raw bytes. Text formats are compared byte for byte
 * with Exportieren's output. PNG is checked by its signature and by its decoded size against
 * TabellenBildPlan. A content that a picture cannot show must throw Fehler and leave no file
 * behind.
 */
#include "export/u_Ausgabe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "export/u_ExportBild.h"

namespace {

namespace fs = std::filesystem;

// GF(16) with x^4+x+1, small enough for labelled pictures.
struct Gf16 {
  // Polynom lists coefficients from the constant term upward, so {1, 1, 0, 0, 1} is 1 + x + x^4.
  C_Galois feld{16, 2, 4, Polynom({1, 1, 0, 0, 1})};
  // Built from feld, so feld must stay declared first: members are initialised in declaration
  // order.
  C_Feldwissen wissen{feld};
};

class Ausgabe : public testing::Test {
 protected:
  void SetUp() override {
    // The process id plus the test name keep parallel runs and different tests out of each other's
    // folders.
    ordner_ = fs::temp_directory_path() / ("zerlavik_ausgabe_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(ordner_);
  }
  // remove_all also deletes any files a failing test left behind.
  void TearDown() override { fs::remove_all(ordner_); }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  fs::path ordner_;
};

// Binary mode keeps line endings such as "\r\n" unchanged, so the comparison is byte for byte.
std::string Lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(Formattabelle, JedesFormatEinmalMitEindeutigenNamenEndungenUndWoertern) {
  const std::set<Exportformat> alle = {Exportformat::Csv,   Exportformat::Latex, Exportformat::Html,
                                       Exportformat::Svg,   Exportformat::Png,   Exportformat::C,
                                       Exportformat::Python};
  std::set<Exportformat> formate;
  std::set<std::string> namen, endungen, woerter;
  for (const Formatangabe& f : Exportformate()) {
    formate.insert(f.format);
    namen.insert(f.name);
    endungen.insert(f.endung);
    woerter.insert(f.wort);
    // Compared by address: FormatangabeVon must return the table's own entry, not an equal copy.
    EXPECT_EQ(&FormatangabeVon(f.format), &f);
    EXPECT_EQ(ExportformatAusWort(f.wort), f.format) << f.wort;
    EXPECT_STREQ(ExportformatName(f.format), f.name);
    EXPECT_STREQ(ExportformatEndung(f.format), f.endung);
    // The file proposal ends with the table's ending.
    const std::string vorschlag = Dateivorschlag(16, Exportinhalt::Multiplikation, f.format);
    // Takes the text after the last dot, e.g. "csv" from "GF_16_mult.csv".
    EXPECT_EQ(vorschlag.substr(vorschlag.rfind('.') + 1), f.endung);
  }
  // Together with the size checks below, this shows each format appears exactly once and no name,
  // ending or word is shared.
  EXPECT_EQ(formate, alle);
  EXPECT_EQ(Exportformate().size(), alle.size());
  EXPECT_EQ(namen.size(), alle.size());
  EXPECT_EQ(endungen.size(), alle.size());
  EXPECT_EQ(woerter.size(), alle.size());
}

TEST(Formattabelle, WoerterUndEndungenWieDieKommandozeileSieKennt) {
  // The words and endings users and scripts already type and expect.
  const std::pair<const char*, const char*> erwartet[] = {{"csv", "csv"},  {"latex", "tex"}, {"html", "html"},
                                                          {"svg", "svg"},  {"png", "png"},   {"c", "c"},
                                                          {"python", "py"}};
  for (const auto& [wort, endung] : erwartet) {
    const std::optional<Exportformat> f = ExportformatAusWort(wort);
    ASSERT_TRUE(f) << wort;
    EXPECT_STREQ(FormatangabeVon(*f).endung, endung);
  }
  // Lookup is case sensitive and goes by word, not by ending: "tex" is only the ending of LaTeX,
  // and the empty word matches nothing.
  EXPECT_FALSE(ExportformatAusWort("CSV"));
  EXPECT_FALSE(ExportformatAusWort("tex"));
  EXPECT_FALSE(ExportformatAusWort(""));
  // Only PNG is drawn by the picture writer.
  for (const Formatangabe& f : Exportformate()) EXPECT_EQ(f.bild, f.format == Exportformat::Png) << f.name;
}

TEST_F(Ausgabe, TextformateWieDerTextexport) {
  const Gf16 g;
  for (const Formatangabe& f : Exportformate()) {
    // Picture formats are checked separately, by decoding the PNG.
    if (f.bild) continue;
    Exportoptionen o;
    o.format = f.format;
    // CSV accepts only a single table, so the other text formats take Addition too; the two array
    // formats take Alles, which writes both tables.
    o.was = f.format == Exportformat::Python || f.format == Exportformat::C ? Exportinhalt::Alles
                                                                            : Exportinhalt::Addition;
    std::string text;
    Exportieren(g.wissen, o, [&](std::string_view s) { text.append(s); });
    const std::string datei = Pfad(std::string("t.") + f.endung);
    // Writes the same options into a file, which must equal the streamed text exactly.
    ExportAusgeben(datei, g.wissen, o);
    EXPECT_EQ(Lesen(datei), text) << f.name;
  }
}

TEST_F(Ausgabe, PngIstEinBildDerTabelle) {
  const Gf16 g;
  Exportoptionen o;
  o.format = Exportformat::Png;
  o.was = Exportinhalt::Multiplikation;
  const std::string datei = Pfad("t.png");
  ExportAusgeben(datei, g.wissen, o);
  const std::string inhalt = Lesen(datei);
  ASSERT_GE(inhalt.size(), 8u);
  // The first eight bytes must be the standard PNG signature.
  EXPECT_EQ(inhalt.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // Read back by Qt's PNG reader: the size the shared layout gives.
  QImage bild;
  ASSERT_TRUE(bild.load(QString::fromStdString(datei), "PNG"));
  // Default darstellung of the options, the same one the PNG was drawn with.
  const Bildplan plan = TabellenBildPlan(g.wissen, o.darstellung);
  EXPECT_EQ(bild.width(), plan.breite);
  EXPECT_EQ(bild.height(), plan.hoehe);
}

TEST_F(Ausgabe, UnpassendeOptionenHinterlassenKeineDatei) {
  const Gf16 g;
  Exportoptionen o;
  o.format = Exportformat::Png;
  // A picture shows only a table, so the element list must be rejected.
  o.was = Exportinhalt::Elementliste;
  const std::string datei = Pfad("liste.png");
  try {
    ExportAusgeben(datei, g.wissen, o);
    FAIL() << "a picture of the element list was written";
  } catch (const Fehler& e) {
    // Matched by substring, so the rest of the message may change.
    EXPECT_NE(std::string(e.what()).find("Ein Bild zeigt eine Tabelle"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(datei));
  // The folder must be empty as well, so no temporary file may remain either.
  EXPECT_TRUE(fs::is_empty(ordner_));
}

}  // namespace
