/*
 * Checks the export subcommand, which writes addition or multiplication tables of GF(n) in several
 * formats, either to a file or to standard output with -o -. Wrong calls form a parameterised
 * table of exit codes and messages, and text formats are compared on standard output. File tests
 * run in a folder per test and check that an existing file is replaced on success and kept on
 * failure. PNG output is read back with Qt, and sampled pixels are compared with the colours from
 * the export's own layout and colour functions.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "export/u_Export.h"
#include "export/u_ExportBild.h"
#include "tests/cli/CliLauf.h"

namespace {

namespace fs = std::filesystem;

// The folder name joins the process id and the test name, so neither parallel test processes nor
// tests within one run share a folder.
class CliExport : public testing::Test {
 protected:
  void SetUp() override {
    ordner_ =
        fs::temp_directory_path() /
        ("zerlavik_cli_export_" + std::to_string(::getpid()) + "_" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  fs::path ordner_;
};

// name labels the generated test case, and meldung is a part of the expected error text.
struct Aufruffall {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* meldung;
};

class CliExportFehler : public testing::TestWithParam<Aufruffall> {};

// Each call must exit with the given code, include the message in its error output and write
// nothing to standard output.
TEST_P(CliExportFehler, CodeUndMeldung) {
  const CliLauf lauf = Cli(GetParam().args);
  EXPECT_EQ(lauf.code, GetParam().code);
  EXPECT_NE(lauf.fehler.find(GetParam().meldung), std::string::npos) << lauf.fehler;
  EXPECT_EQ(lauf.aus, "");
}

// Code 1 marks malformed calls: missing options, unknown values and wrong combinations. Code 2
// marks well-formed calls whose request is refused, such as 6 not being a prime power or hex for p
// = 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CliExportFehler,
    testing::Values(
        Aufruffall{"OhneFormat", {"export", "7", "-o", "-"}, 1, "Die Option \"--format\" fehlt."},
        Aufruffall{
            "UnbekanntesFormat",
            {"export", "7", "--format", "xls", "-o", "-"},
            1,
            "Unbekannter Wert \"xls\" für --format; möglich sind c, csv, html, latex, png, python, svg."},
        Aufruffall{"OhneZiel", {"export", "7", "--format", "csv"}, 1, "Die Option \"-o DATEI\" fehlt"},
        Aufruffall{"PngAufStandardausgabe",
                   {"export", "7", "--format", "png", "-o", "-"},
                   1,
                   "Ein PNG-Bild wird in eine Datei geschrieben, nicht auf die Standardausgabe."},
        Aufruffall{"Tabulator",
                   {"export", "7", "--format", "csv", "--trenner", "\t", "-o", "-"},
                   1,
                   "Als Trennzeichen sind nur ';' und ',' möglich"},
        Aufruffall{"ZuVieleArgumente", {"export", "7", "x", "y", "--format", "csv", "-o", "-"}, 1, "Aufruf:"},
        Aufruffall{"KeinePrimzahlpotenz",
                   {"export", "6", "--format", "csv", "-o", "-"},
                   2,
                   "Die Ordnung 6 ist keine Primzahlpotenz"},
        Aufruffall{"OhnePolynom",
                   {"export", "256", "--format", "csv", "-o", "-"},
                   2,
                   "Für GF(256) = GF(2^8) wird ein Polynom vom Grad 8 gebraucht."},
        Aufruffall{"HexBeiDrei",
                   {"export", "9", "x^2+1", "--format", "csv", "--darstellung", "hex", "-o", "-"},
                   2,
                   "Die Darstellung Hex gibt es nur für p = 2, nicht in GF(9)."},
        Aufruffall{"DokumentNurLatex",
                   {"export", "7", "--format", "html", "--dokument", "-o", "-"},
                   1,
                   "Die Option \"--dokument\" gilt nur für --format latex."},
        Aufruffall{"CsvAlles",
                   {"export", "7", "--was", "alles", "--format", "csv", "-o", "-"},
                   2,
                   "Eine CSV-Datei enthält eine Tabelle"}),
    [](const testing::TestParamInfo<Aufruffall>& i) { return std::string(i.param.name); });

// Rows end in CRLF, and the header row has + in its corner. Row a, column b holds (a + b) mod 5,
// for example 3 + 4 = 2.
TEST(CliExportText, StandardausgabeMitKomma) {
  const CliLauf lauf = Cli({"export", "5", "--was", "add", "--format", "csv", "--trenner", ",", "-o", "-"});
  EXPECT_EQ(lauf.code, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus,
            "+,0,1,2,3,4\r\n0,0,1,2,3,4\r\n1,1,2,3,4,0\r\n2,2,3,4,0,1\r\n3,3,4,0,1,2\r\n4,4,0,1,2,3\r\n");
  EXPECT_EQ(lauf.fehler, "");
}

// --dokument: a complete LaTeX document; without it a fragment to \input.
TEST(CliExportText, LatexDokument) {
  const CliLauf dok = Cli({"export", "7", "--was", "add", "--format", "latex", "--dokument", "-o", "-"});
  ASSERT_EQ(dok.code, 0) << dok.fehler;
  // The document opens with a comment line naming the field and table. Row 6 of GF(7) addition
  // runs 6, 0, 1 … 5, and the last 15 bytes are \end{document} plus a newline.
  EXPECT_EQ(dok.aus.rfind("% GF(7), Addition\n\\documentclass", 0), 0u) << dok.aus;
  EXPECT_NE(dok.aus.find("\\begin{document}"), std::string::npos);
  EXPECT_NE(dok.aus.find("$6$ & $6$ & $0$ & $1$ & $2$ & $3$ & $4$ & $5$ \\\\\n"), std::string::npos) << dok.aus;
  EXPECT_EQ(dok.aus.substr(dok.aus.size() - 15), "\\end{document}\n");
  // Without --dokument the output is a tabular fragment with no preamble.
  const CliLauf teil = Cli({"export", "7", "--was", "add", "--format", "latex", "-o", "-"});
  ASSERT_EQ(teil.code, 0) << teil.fehler;
  EXPECT_EQ(teil.aus.find("\\documentclass"), std::string::npos);
  EXPECT_NE(teil.aus.find("\\begin{tabular}"), std::string::npos);
  EXPECT_NE(Cli({"export", "--help"}).aus.find("--dokument"), std::string::npos);
}

// The target already exists with the content alt; a successful export overwrites it and prints
// nothing. Ordered by powers, the list is 0 then α^0 to α^6, and with x^3 = x+1 this gives x^3 =
// 3, x^4 = 6, x^5 = 7, x^6 = 5.
TEST_F(CliExport, DateiWirdGeschriebenUndErsetzt) {
  const std::string ziel = Pfad("GF_8_mult.py");
  { std::ofstream(ziel) << "alt"; }
  const CliLauf lauf = Cli({"export", "8", "x^3+x+1", "--format", "python", "--darstellung", "potenz",
                            "--ordnung", "potenzen", "-o", ziel});
  ASSERT_EQ(lauf.code, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus, "");
  std::ifstream in(ziel);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // x is primitive for x^3+x+1: alpha^i * alpha^j = alpha^(i+j mod 7).
  EXPECT_NE(text.find("gf_mul_elemente = [0, 1, 2, 4, 3, 6, 7, 5]"), std::string::npos) << text;
  EXPECT_NE(text.find("    [\"0\", \"α^6\", \"1\", \"α\", \"α^2\", \"α^3\", \"α^4\", \"α^5\"],\n]"),
            std::string::npos)
      << text;
}

// x^2+2 over GF(3) is reducible, so the power display is refused with code 2. The old content
// stays, and no second file appears in the folder.
TEST_F(CliExport, FehlerLaesstVorhandeneDateiStehen) {
  const std::string ziel = Pfad("x.csv");
  { std::ofstream(ziel) << "alt"; }
  EXPECT_EQ(Cli({"export", "9", "x^2+2", "--format", "csv", "--darstellung", "potenz", "-o", ziel}).code, 2);
  std::ifstream in(ziel);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "alt");
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), {}), 1);
}

// Qt's own reader: size, cell colours by value, zero divisors grey.
TEST_F(CliExport, PngZellenfarben) {
  const std::string ziel = Pfad("GF_9_mult.png");
  const CliLauf lauf = Cli({"export", "9", "x^2+2", "--was", "mul", "--format", "png", "-o", ziel});
  ASSERT_EQ(lauf.code, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  QImage bild(QString::fromStdString(ziel));
  ASSERT_FALSE(bild.isNull());
  // Either 32-bit RGB layout is accepted.
  ASSERT_EQ(bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32, true);
  // Numbers 0..8 as a + 3b with a, b the coefficients of 1 and x; x^2 = 1.
  auto mul = [](int u, int v) {
    // (a + bx)(c + dx) = ac + bd + (ad + bc)x since x^2 = 1. For example 4 · 5 = (1+x)(2+x) gives
    // 0 in both parts, a zero divisor.
    const int a = u % 3, b = u / 3, c = v % 3, d = v / 3;
    return (a * c + b * d) % 3 + 3 * ((a * d + b * c) % 3);
  };
  // Rebuilds the same ring, with x^2+2 given by coefficients from the constant term up, so the
  // expected layout comes from the same planning code that drew the image.
  const C_Galois feld(9, 3, 2, Polynom({2, 0, 1}));
  const Bildplan p = TabellenBildPlan(C_Feldwissen(feld), Darstellung::Zahl);
  EXPECT_TRUE(p.beschriftet);
  ASSERT_EQ(p.breite, bild.width());
  ASSERT_EQ(p.hoehe, bild.height());
  for (int a = 0; a < 9; ++a) {
    for (int b = 0; b < 9; ++b) {
      const int v = mul(a, b);
      // A zero product of two nonzero numbers takes the zero-divisor colour, while row or column 0
      // takes the ordinary colour of value 0.
      const Farbe f = v == 0 && a && b ? NullteilerFarbe() : WertFarbe(v, 9);
      // Samples one pixel inside the top-left corner of cell (a, b).
      const QColor c = bild.pixelColor(p.TabelleX() + b * p.zelle + 1, p.TabelleY() + a * p.zelle + 1);
      EXPECT_EQ(c, QColor(f.r, f.g, f.b)) << a << "*" << b;
    }
  }
}

// GF(4096): two by two cells to a pixel, showing the top-left cell.
TEST_F(CliExport, PngGrosserKoerperGruppiert) {
  const std::string ziel = Pfad("GF_4096_add.png");
  const CliLauf lauf =
      Cli({"export", "4096", "x^12+x^6+x^4+x+1", "--was", "add", "--format", "png", "-o", ziel});
  ASSERT_EQ(lauf.code, 0) << lauf.fehler;
  QImage bild(QString::fromStdString(ziel));
  ASSERT_FALSE(bild.isNull());
  EXPECT_LE(bild.width(), MaxBildPixel);
  EXPECT_LE(bild.height(), MaxBildPixel);
  // Planning the same 4096 elements yields groups of 2, which keeps the image within MaxBildPixel.
  const Bildplan p = BildPlanen(4096, 1);
  EXPECT_EQ(p.gruppe, 2);
  EXPECT_EQ(bild.size(), QSize(p.breite, p.hoehe));
  // Addition in characteristic 2 is XOR of the numbers.
  for (int r : {0, 1, 17, 1000, 2047}) {
    for (int c : {0, 3, 512, 2047}) {
      // Pixel (c, r) shows cell (2r, 2c); for example r = 1 and c = 3 give 2 XOR 6 = 4.
      const Farbe f = WertFarbe((2 * r) ^ (2 * c), 4096);
      EXPECT_EQ(bild.pixelColor(p.TabelleX() + c, p.TabelleY() + r), QColor(f.r, f.g, f.b)) << r << "," << c;
    }
  }
}

}  // namespace
