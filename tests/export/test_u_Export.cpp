/*
 * Unit tests for exporting tables of finite fields and rings as CSV, LaTeX, HTML, C and Python
 * arrays and SVG, along with size estimates, file names, picture layout and file writing. Bauen
 * builds a field or ring from n, p, q and an optional modulus, and Export runs Exportieren into a
 * string. Zeilen splits text into lines that must all end with the terminator, Felder splits a
 * line into cells, and Optionen fills the common options. Expected values come from hand
 * calculation and from AesMal, an AES multiplication that does not use the tables and is checked
 * against every LaTeX cell. The ExportDatei fixture gives file tests a fresh temporary folder, so
 * they can check that cancelled or rejected writes leave the target untouched.
 */
#include "export/u_Export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Both objects live on the heap, so their addresses stay the same when a Feld is returned by value
// from Bauen.
struct Feld {
  std::unique_ptr<C_Galois> galois;
  std::unique_ptr<C_Feldwissen> wissen;
};

// Without m the three-argument constructor is used, as for the prime field Bauen(7, 7, 1).
Feld Bauen(std::int32_t n, std::int32_t p, std::int32_t q, std::optional<Polynom> m = std::nullopt) {
  Feld f;
  f.galois = m ? std::make_unique<C_Galois>(n, p, q, *m) : std::make_unique<C_Galois>(n, p, q);
  f.wissen = std::make_unique<C_Feldwissen>(*f.galois);
  return f;
}

// GF(256) with the AES polynomial x^8+x^4+x^3+x+1.
const Feld& Aes() {
  // Built once on first use and shared by every test that calls Aes().
  static const Feld f = Bauen(256, 2, 8, Polynom({1, 1, 0, 1, 1, 0, 0, 0, 1}));
  return f;
}

// An empty Fortschritt is passed unless a test supplies one.
std::string Export(const Feld& f, const Exportoptionen& o, const Fortschritt& fortschritt = {}) {
  std::string text;
  Exportieren(
      *f.wissen, o, [&](std::string_view s) { text.append(s); }, fortschritt);
  return text;
}

// Collects the text before each terminator; a tail without a terminator is not returned and makes
// the check below fail, e.g. "a\r\nb" gives {"a"} plus a failure.
std::vector<std::string> Zeilen(const std::string& text, const std::string& ende) {
  std::vector<std::string> z;
  std::size_t a = 0;
  for (std::size_t e; (e = text.find(ende, a)) != std::string::npos; a = e + ende.size())
    z.push_back(text.substr(a, e - a));
  EXPECT_EQ(a, text.size()) << "text does not end with a line break";
  return z;
}

// std::getline drops a trailing empty field, so one is added back: "0;;" gives "0" and "" from
// getline, then a third "".
std::vector<std::string> Felder(const std::string& zeile, char trenner) {
  std::vector<std::string> f;
  std::stringstream s(zeile);
  for (std::string t; std::getline(s, t, trenner);) f.push_back(t);
  if (!zeile.empty() && zeile.back() == trenner) f.emplace_back();
  return f;
}

// Defaults are numbers as the display and number order.
Exportoptionen Optionen(Exportinhalt was, Exportformat f, Darstellung d = Darstellung::Zahl,
                        Reihenfolge r = Reihenfolge::Zahlen) {
  Exportoptionen o;
  o.was = was;
  o.format = f;
  o.darstellung = d;
  o.reihenfolge = r;
  return o;
}

// FIPS-197, 4.2: {57} * {83} = {c1}, {57} * {13} = {fe}; 4.1: {57} + {83} = {d4}.
TEST(ExportCsv, AesTabellenZellenStimmen) {
  // 257 lines: one header row plus one row for each of the 256 elements.
  const auto mult = Zeilen(Export(Aes(), Optionen(Exportinhalt::Multiplikation, Exportformat::Csv)), "\r\n");
  ASSERT_EQ(mult.size(), 257u);
  const auto kopf = Felder(mult[0], ';');
  ASSERT_EQ(kopf.size(), 257u);
  EXPECT_EQ(kopf[0], "·");
  // Column of element j sits at index j + 1, so index 0x84 is element 0x83 = 131.
  EXPECT_EQ(kopf[0x84], "131");
  // Row of element 0x57 = 87; its cells for 0x83 and 0x13 are 193 = 0xc1 and 254 = 0xfe.
  const auto zeile = Felder(mult[1 + 0x57], ';');
  EXPECT_EQ(zeile[0], "87");
  EXPECT_EQ(zeile[1 + 0x83], "193");
  EXPECT_EQ(zeile[1 + 0x13], "254");

  auto o = Optionen(Exportinhalt::Addition, Exportformat::Csv, Darstellung::Hex);
  o.trenner = ',';
  const auto add = Zeilen(Export(Aes(), o), "\r\n");
  EXPECT_EQ(Felder(add[0], ',')[0], "+");
  // Hex cells are lower case with the 0x prefix: 0xd4.
  EXPECT_EQ(Felder(add[1 + 0x57], ',')[1 + 0x83], "0xd4");
}

// Quoting after RFC 4180: the vectors carry commas, which only matter with ','.
TEST(ExportCsv, VektorenWerdenNurBeiKommaGequotet) {
  const Feld f = Bauen(4, 2, 2, Polynom({1, 1, 1}));
  auto o = Optionen(Exportinhalt::Multiplikation, Exportformat::Csv, Darstellung::Vektor);
  // With ';' as the separator, the commas inside the vectors need no quotes.
  EXPECT_EQ(Export(f, o),
            "·;(0,0);(1,0);(0,1);(1,1)\r\n"
            "(0,0);(0,0);(0,0);(0,0);(0,0)\r\n"
            "(1,0);(0,0);(1,0);(0,1);(1,1)\r\n"
            "(0,1);(0,0);(0,1);(1,1);(1,0)\r\n"
            "(1,1);(0,0);(1,1);(1,0);(0,1)\r\n");
  o.trenner = ',';
  o.bom = true;
  const std::string mitBom = Export(f, o);
  // 13 bytes: three of BOM, two for "·" in UTF-8, one comma and seven for "(0,0)" in quotes.
  EXPECT_EQ(mitBom.substr(0, 13), std::string("\xEF\xBB\xBF") + "·,\"(0,0)\"");
  o.bom = false;
  EXPECT_EQ(Zeilen(Export(f, o), "\r\n")[3], "\"(0,1)\",\"(0,0)\",\"(0,1)\",\"(1,1)\",\"(1,0)\"");
}

// GF(9) with x^2+1: x has order 4, so alpha is x+1 (number 4); by hand
// alpha^1..7 = 4, 6, 7, 2, 8, 3, 5.
TEST(ExportCsv, PotenzenReihenfolgeUndDarstellung) {
  // Modulus 1 + x^2 over GF(3).
  const Feld f = Bauen(9, 3, 2, Polynom({1, 0, 1}));
  const auto z = Zeilen(Export(f, Optionen(Exportinhalt::Multiplikation, Exportformat::Csv,
                                           Darstellung::Potenz, Reihenfolge::Potenzen)),
                        "\r\n");
  ASSERT_EQ(z.size(), 10u);
  // Power order puts 0 first, then 1, then alpha^1 up to alpha^7.
  EXPECT_EQ(z[0], "·;0;1;α;α^2;α^3;α^4;α^5;α^6;α^7");
  // Multiplying by alpha shifts each exponent up by one, so the last cell wraps around: alpha *
  // alpha^7 = alpha^8 = 1.
  EXPECT_EQ(z[3], "α;0;α;α^2;α^3;α^4;α^5;α^6;α^7;1");
  EXPECT_EQ(z[9], "α^7;0;α^7;1;α;α^2;α^3;α^4;α^5;α^6");
  const auto zahlen = Zeilen(Export(f, Optionen(Exportinhalt::Addition, Exportformat::Csv, Darstellung::Zahl,
                                                Reihenfolge::Potenzen)),
                             "\r\n");
  EXPECT_EQ(zahlen[0], "+;0;1;4;6;7;2;8;3;5");
  // 4 + 6 = (x+1) + 2x = 1 (number 1); 7 + 5 = (1+2x) + (2+x) = 0.
  EXPECT_EQ(Felder(zahlen[3], ';')[4], "1");
  EXPECT_EQ(Felder(zahlen[5], ';')[9], "0");
}

// x^2+1 = (x+1)^2 over GF(2): x is a unit of order 2, x+1 a zero divisor.
TEST(ExportCsv, ElementlisteImRing) {
  const Feld f = Bauen(4, 2, 2, Polynom({1, 0, 1}));
  // Element 0 and the zero divisor 3 get empty Ordnung and Inverses cells, and a ring has no
  // Potenz column.
  EXPECT_EQ(Export(f, Optionen(Exportinhalt::Elementliste, Exportformat::Csv)),
            "Zahl;Polynom;Vektor;Hex;Ordnung;Inverses\r\n"
            "0;0;(0,0);0x0;;\r\n"
            "1;1;(1,0);0x1;1;1\r\n"
            "2;x;(0,1);0x2;2;2\r\n"
            "3;x+1;(1,1);0x3;;\r\n");
}

// The inverse of {53} is {ca} (the AES S-box example); orders divide 255.
TEST(ExportCsv, ElementlisteImKoerper) {
  const auto z = Zeilen(
      Export(Aes(), Optionen(Exportinhalt::Elementliste, Exportformat::Csv, Darstellung::Hex)), "\r\n");
  ASSERT_EQ(z.size(), 257u);
  // In a field a Potenz column appears between Vektor and Hex.
  EXPECT_EQ(z[0], "Zahl;Polynom;Vektor;Potenz;Hex;Ordnung;Inverses");
  const auto e53 = Felder(z[1 + 0x53], ';');
  EXPECT_EQ(e53[0], "83");
  EXPECT_EQ(e53[1], "x^6+x^4+x+1");
  // Vector coefficients run from the constant term up: 0x53 has bits 0, 1, 4 and 6 set.
  EXPECT_EQ(e53[2], "(1,1,0,0,1,0,1,0)");
  EXPECT_EQ(e53[4], "0x53");
  EXPECT_EQ(e53[6], "0xca");
  // x+1 (number 3) generates the group of the AES field: order 255, Potenz alpha.
  const auto e3 = Felder(z[1 + 3], ';');
  EXPECT_EQ(e3[3], "α");
  EXPECT_EQ(e3[5], "255");
  const auto e1 = Felder(z[2], ';');
  EXPECT_EQ(e1[5], "1");
  // z[1] is element 0, whose order stays empty.
  EXPECT_EQ(Felder(z[1], ';')[5], "");
}

TEST(ExportLatex, TabelleMitBooktabs) {
  const Feld f = Bauen(4, 2, 2, Polynom({1, 1, 1}));
  // Five columns fit the width, so one plain tabular follows the two comment lines.
  EXPECT_EQ(Export(f, Optionen(Exportinhalt::Multiplikation, Exportformat::Latex, Darstellung::Polynom)),
            "% Braucht \\usepackage{booktabs} und \\usepackage{longtable}; gesetzt für die Textbreite "
            "eines article (345 pt).\n"
            "% GF(4), x^2+x+1, Multiplikation\n"
            "\\begin{tabular}{ccccc}\n"
            "\\toprule\n"
            "$\\cdot$ & $0$ & $1$ & $x$ & $x+1$ \\\\\n"
            "\\midrule\n"
            "$0$ & $0$ & $0$ & $0$ & $0$ \\\\\n"
            "$1$ & $0$ & $1$ & $x$ & $x+1$ \\\\\n"
            "$x$ & $0$ & $x$ & $x+1$ & $1$ \\\\\n"
            "$x+1$ & $0$ & $x+1$ & $1$ & $x$ \\\\\n"
            "\\bottomrule\n"
            "\\end{tabular}\n");
}

TEST(ExportLatex, LongtableUndAlles) {
  auto o = Optionen(Exportinhalt::Alles, Exportformat::Latex, Darstellung::Potenz);
  // Forces longtable even for blocks that would fit a tabular.
  o.longtable = true;
  const std::string t = Export(Aes(), o);
  // Counts non-overlapping occurrences of s in the whole output.
  auto zaehle = [&](const std::string& s) {
    std::size_t k = 0;
    for (std::size_t i = 0; (i = t.find(s, i)) != std::string::npos; i += s.size()) ++k;
    return k;
  };
  // Three parts, each in blocks of columns, every block a longtable.
  EXPECT_GT(zaehle("\\begin{longtable}"), 3u);
  EXPECT_EQ(zaehle("\\end{longtable}"), zaehle("\\begin{longtable}"));
  EXPECT_EQ(zaehle("\\endhead"), zaehle("\\begin{longtable}"));
  // With longtable set, no plain tabular may remain.
  EXPECT_EQ(zaehle("\\begin{tabular}"), 0u);
  // The highest power in GF(256) is alpha^254, written in LaTeX exponent braces.
  EXPECT_NE(t.find("$\\alpha^{254}$"), std::string::npos);
  // The number heads the rows of the element list in every block.
  EXPECT_NE(t.find("Zahl & Polynom"), std::string::npos);
  EXPECT_NE(t.find("& Ordnung & Inverses"), std::string::npos);
  EXPECT_NE(t.find("$x^{6}+x^{4}+x+1$"), std::string::npos);
}

// AES multiplication by shifts and XOR, independent of the tables.
std::int32_t AesMal(std::int32_t a, std::int32_t b) {
  // Shift-and-add multiplication: each set bit of b adds the current a, and a is doubled, reduced
  // by 0x11b (the modulus above as bits) whenever it reaches bit 8.
  std::int32_t r = 0;
  for (; b; b >>= 1) {
    if (b & 1) r ^= a;
    a <<= 1;
    if (a & 0x100) a ^= 0x11b;
  }
  return r;
}

// One block of a LaTeX table: its header row and its body rows, cells
// without the $ signs.
struct Block {
  std::vector<std::string> kopf;
  std::vector<std::vector<std::string>> zeilen;
};

// Each line that starts a tabular or a longtable opens a block. The first row ending in " \\"
// after that becomes the header. Later rows are body rows unless they repeat the header: a
// longtable repeats it on every page.
std::vector<Block> LatexBloecke(const std::string& t) {
  std::vector<Block> bloecke;
  std::istringstream ein(t);
  bool imKopf = false;
  const auto zellen = [](std::string zeile) {
    // Drops the trailing " \\", three characters, before splitting at " & ".
    zeile = zeile.substr(0, zeile.size() - 3);  // " \\"
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = zeile.find(" & ", a)) != std::string::npos; a = e + 3)
      z.push_back(zeile.substr(a, e - a));
    z.push_back(zeile.substr(a));
    // Removes the math-mode $ signs, so "$x+1$" compares as "x+1".
    for (auto& c : z) c.erase(std::remove(c.begin(), c.end(), '$'), c.end());
    return z;
  };
  for (std::string zeile; std::getline(ein, zeile);) {
    if (zeile.rfind("\\begin{", 0) == 0 && zeile.find("tabular") != std::string::npos)
      bloecke.emplace_back(), imKopf = true;
    else if (zeile.rfind("\\begin{longtable}", 0) == 0)
      bloecke.emplace_back(), imKopf = true;
    else if (zeile == "\\endfirsthead")
      imKopf = false;  // the repeated header follows
    else if (zeile.size() > 3 && zeile.compare(zeile.size() - 3, 3, " \\\\") == 0 && !bloecke.empty()) {
      if (bloecke.back().kopf.empty())
        bloecke.back().kopf = zellen(zeile);
      else if (zeile.rfind(bloecke.back().kopf[0] + " &", 0) != 0 &&
               zeile.find("\\cdot") == std::string::npos)
        bloecke.back().zeilen.push_back(zellen(zeile));
    }
  }
  (void)imKopf;
  return bloecke;
}

// GF(256) is too wide for one alignment (TeX allows 255 columns, and a page
// far fewer): blocks of columns, each repeating the row headers, together
// holding every column once in order, every cell the AES product.
TEST(ExportLatex, BreiteTabelleInSpaltenbloecken) {
  // The same checks run for a fragment and for a complete document, which has a wider text area.
  for (bool dokument : {false, true}) {
    auto o = Optionen(Exportinhalt::Multiplikation, Exportformat::Latex);
    o.dokument = dokument;
    const std::string t = Export(Aes(), o);
    const auto bloecke = LatexBloecke(t);
    // With at most 20 columns per block, 256 columns need at least 13 blocks.
    ASSERT_GT(bloecke.size(), 8u);
    std::int32_t spalte = 0;
    for (const Block& b : bloecke) {
      ASSERT_GE(b.kopf.size(), 2u);
      EXPECT_EQ(b.kopf[0], "\\cdot");
      // A block of 3-digit numbers fits the page: at most 15 columns in a
      // fragment (345 pt), 20 in a document (481 pt), at 28 pt a column.
      EXPECT_LE(b.kopf.size() - 1, dokument ? 20u : 15u);
      // Every block repeats all 256 rows, each headed by its element.
      ASSERT_EQ(b.zeilen.size(), 256u);
      for (std::int32_t a = 0; a < 256; ++a) {
        const auto& z = b.zeilen[static_cast<std::size_t>(a)];
        ASSERT_EQ(z.size(), b.kopf.size());
        EXPECT_EQ(z[0], std::to_string(a));
        for (std::size_t c = 1; c < z.size(); ++c) {
          const std::int32_t bb = std::stoi(b.kopf[c]);
          ASSERT_EQ(z[c], std::to_string(AesMal(a, bb))) << a << " * " << bb;
        }
      }
      // Columns carry on from block to block: spalte counts 0 to 255 across all of them.
      for (std::size_t c = 1; c < b.kopf.size(); ++c) EXPECT_EQ(b.kopf[c], std::to_string(spalte++));
    }
    EXPECT_EQ(spalte, 256);
    // 256 rows do not fit a page: longtables, whose header repeats.
    EXPECT_EQ(t.find("\\begin{tabular}"), std::string::npos);
    // Only a document starts with the "% GF(256)" line and contains \documentclass; a fragment
    // opens with the package note instead.
    EXPECT_EQ(dokument, t.rfind("% GF(256)", 0) == 0 && t.find("\\documentclass") != std::string::npos);
  }
}

// A short, narrow table stays one tabular; a long one becomes a longtable
// without being asked; a complete document has preamble, heading and end.
TEST(ExportLatex, KurzLangUndDokument) {
  const Feld gf8 = Bauen(8, 2, 3, Polynom({1, 1, 0, 1}));
  const std::string kurz = Export(gf8, Optionen(Exportinhalt::Addition, Exportformat::Latex));
  // GF(8) addition has nine columns including the row headers, so it stays one block.
  EXPECT_EQ(LatexBloecke(kurz).size(), 1u);
  EXPECT_NE(kurz.find("\\begin{tabular}{ccccccccc}"), std::string::npos);
  EXPECT_EQ(kurz.find("\\begin{longtable}"), std::string::npos);
  // 17 columns of two digits (22 pt each) are wider than 345 pt: two blocks.
  const Feld gf16 = Bauen(16, 2, 4, Polynom({1, 1, 0, 0, 1}));
  EXPECT_EQ(LatexBloecke(Export(gf16, Optionen(Exportinhalt::Addition, Exportformat::Latex))).size(), 2u);

  const Feld gf64 = Bauen(64, 2, 6, Polynom({1, 1, 0, 0, 0, 0, 1}));
  // 65 rows of GF(64) become a longtable without the longtable option.
  const std::string lang = Export(gf64, Optionen(Exportinhalt::Addition, Exportformat::Latex));
  EXPECT_EQ(lang.find("\\begin{tabular}"), std::string::npos);
  EXPECT_NE(lang.find("\\begin{longtable}"), std::string::npos);

  auto o = Optionen(Exportinhalt::Alles, Exportformat::Latex, Darstellung::Polynom);
  o.dokument = true;
  const std::string dok = Export(Aes(), o);
  // The title comment comes first, then \documentclass.
  EXPECT_EQ(dok.rfind("% GF(256), x^8+x^4+x^3+x+1\n\\documentclass[a4paper,10pt]{article}\n", 0), 0u);
  EXPECT_NE(dok.find("\\usepackage{booktabs}"), std::string::npos);
  EXPECT_NE(dok.find("\\usepackage{longtable}"), std::string::npos);
  EXPECT_NE(dok.find("\\section*{GF(256), $x^{8}+x^{4}+x^{3}+x+1$}"), std::string::npos);
  for (const char* teil :
       {"\\subsection*{Addition}", "\\subsection*{Multiplikation}", "\\subsection*{Elementliste}"})
    EXPECT_NE(dok.find(teil), std::string::npos) << teil;
  // \end{document} must be the very end: its last occurrence is exactly its own length from the
  // end.
  EXPECT_EQ(dok.size() - dok.rfind("\\end{document}\n"), std::string("\\end{document}\n").size());
  // Polynomials of degree 7 are wide: fewer columns a block, still every one.
  std::size_t spalten = 0;
  for (const Block& b : LatexBloecke(
           Export(Aes(), Optionen(Exportinhalt::Addition, Exportformat::Latex, Darstellung::Polynom))))
    spalten += b.kopf.size() - 1;
  EXPECT_EQ(spalten, 256u);
}

// The expected size: exact for CSV tables of a field, close for the other
// text formats, against what the export writes.
TEST(ExportGroesse, GegenGeschriebenes) {
  // Modulus 2 + x + x^4 over GF(3).
  const Feld gf81 = Bauen(81, 3, 4, Polynom({2, 1, 0, 0, 1}));
  struct Fall {
    Exportinhalt was;
    Exportformat format;
    Darstellung d;
    char trenner;
    // The allowed difference as a fraction of the written size; 0 demands the exact byte count.
    double toleranz;
  };
  const Fall faelle[] = {
      {Exportinhalt::Addition, Exportformat::Csv, Darstellung::Zahl, ';', 0},
      {Exportinhalt::Multiplikation, Exportformat::Csv, Darstellung::Zahl, ';', 0},
      {Exportinhalt::Multiplikation, Exportformat::Csv, Darstellung::Vektor, ',', 0},
      {Exportinhalt::Multiplikation, Exportformat::Csv, Darstellung::Potenz, ';', 0},
      {Exportinhalt::Elementliste, Exportformat::Csv, Darstellung::Polynom, ';', 0.15},
      {Exportinhalt::Multiplikation, Exportformat::Latex, Darstellung::Polynom, ';', 0.1},
      {Exportinhalt::Alles, Exportformat::Html, Darstellung::Zahl, ';', 0.1},
      {Exportinhalt::Alles, Exportformat::C, Darstellung::Zahl, ';', 0.1},
      {Exportinhalt::Alles, Exportformat::Python, Darstellung::Polynom, ';', 0.1},
  };
  for (const Fall& f : faelle) {
    auto o = Optionen(f.was, f.format, f.d);
    o.trenner = f.trenner;
    // The BOM is only set for CSV, where the estimate must include its three bytes exactly.
    o.bom = f.format == Exportformat::Csv;
    const auto geschrieben = static_cast<double>(Export(gf81, o).size());
    const auto erwartet = static_cast<double>(ExportGroesse(*gf81.wissen, o));
    // E.g. a tolerance of 0.1 on 100000 written bytes allows an estimate off by up to 10000.
    EXPECT_LE(std::abs(erwartet - geschrieben), f.toleranz * geschrieben)
        << ExportformatName(f.format) << " " << ExportinhaltName(f.was) << ": " << erwartet << " statt "
        << geschrieben;
  }
}

// GF(16384) as numbers in CSV: 1 428 722 849 bytes with the BOM (summed in
// Python over the rows, each a permutation of the 16384 numbers; the
// issue measured 1.43 GB), and 16 385 columns, beyond the 16 384 of a
// spreadsheet.
TEST(ExportGroesse, Gf16384UndTabellenkalkulation) {
  // Modulus 1 + x + x^6 + x^10 + x^14 over GF(2).
  const Feld f = Bauen(16384, 2, 14, Polynom({1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
  auto o = Optionen(Exportinhalt::Multiplikation, Exportformat::Csv);
  o.bom = true;
  EXPECT_EQ(ExportGroesse(*f.wissen, o), 1428722849);
  // 16385 both ways: a header plus one entry for each of the 16384 elements.
  EXPECT_EQ(CsvAusmass(*f.wissen, o), std::make_pair(std::int64_t{16385}, std::int64_t{16385}));
  const std::string h = ExportGroessenHinweis(*f.wissen, o);
  EXPECT_NE(h.find("etwa 1,43 GB"), std::string::npos) << h;
  // Thousands are grouped with a no-break space, and decimals use a comma.
  EXPECT_NE(h.find("16\u00a0385 Spalten"), std::string::npos) << h;
  EXPECT_NE(h.find("höchstens 1\u00a0048\u00a0576 Zeilen und 16\u00a0384 Spalten"), std::string::npos) << h;
  // The element list fits a spreadsheet: only its size is named.
  o.was = Exportinhalt::Elementliste;
  EXPECT_EQ(ExportGroessenHinweis(*f.wissen, o).find("Spalten"), std::string::npos);
  // A small export says nothing.
  o.was = Exportinhalt::Multiplikation;
  EXPECT_EQ(ExportGroessenHinweis(*Aes().wissen, o), "");
}

TEST(ExportGroesse, Text) {
  // The cases expect decimal units with three significant digits. Rounding carries into the next
  // unit: 9995 gives "10,0 kB" and 999500 gives "1,00 MB".
  const std::pair<std::int64_t, const char*> faelle[] = {
      {0, "0 Bytes"},        {999, "999 Bytes"},      {1000, "1,00 kB"},
      {9995, "10,0 kB"},     {870000, "870 kB"},      {999500, "1,00 MB"},
      {12345678, "12,3 MB"}, {1428722849, "1,43 GB"}, {7516733449, "7,52 GB"},
  };
  for (const auto& [bytes, text] : faelle) EXPECT_EQ(GroesseText(bytes), text) << bytes;
}

TEST(ExportHtml, SeiteMitAllemUndFarben) {
  auto o = Optionen(Exportinhalt::Alles, Exportformat::Html);
  o.einfaerben = true;
  // The prime field GF(7), without a modulus.
  const Feld f = Bauen(7, 7, 1);
  const std::string t = Export(f, o);
  EXPECT_EQ(t.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
  EXPECT_NE(t.find("<title>GF(7)</title>"), std::string::npos);
  EXPECT_NE(t.find("<h2>Addition</h2>"), std::string::npos);
  EXPECT_NE(t.find("<h2>Multiplikation</h2>"), std::string::npos);
  EXPECT_NE(t.find("<h2>Elementliste</h2>"), std::string::npos);
  // 3 * 5 = 15 = 1 mod 7; value 1 gets the palette colour of 1 among 7.
  EXPECT_NE(t.find(".f1{background:" + FarbeHex(WertFarbe(1, 7))), std::string::npos);
  // Multiplication row 3 of GF(7): 3 * 0 = 0 and 3 * 1 = 3, each cell classed by its value.
  EXPECT_NE(t.find("<tr><th scope=\"row\">3</th><td class=\"f0\">0</td><td class=\"f3\">3</td>"),
            std::string::npos);
  o.einfaerben = false;
  // Without colouring, no value class may appear anywhere in the output.
  EXPECT_EQ(Export(f, o).find("class=\"f"), std::string::npos);
}

TEST(ExportHtml, NullteilerGrauImRing) {
  auto o = Optionen(Exportinhalt::Multiplikation, Exportformat::Html);
  o.einfaerben = true;
  // Row x+1 of the ring: x * (x+1) = x^2 + x = x + 1 = 3, and (x+1)^2 = 0. That zero of two
  // nonzero factors gets the class nt, while 3 * 0 keeps f0.
  const std::string t = Export(Bauen(4, 2, 2, Polynom({1, 0, 1})), o);
  EXPECT_NE(
      t.find(
          "<tr><th scope=\"row\">3</th><td class=\"f0\">0</td><td class=\"f3\">3</td><td class=\"f3\">3</td>"
          "<td class=\"nt\">0</td></tr>"),
      std::string::npos);
}

TEST(ExportArrays, CUndPython) {
  const Feld f = Bauen(4, 2, 2, Polynom({1, 1, 1}));
  // A C export pulls in stdint.h and writes a uint16_t array of size n by n with a comment naming
  // the operation.
  EXPECT_EQ(Export(f, Optionen(Exportinhalt::Multiplikation, Exportformat::C)),
            "#include <stdint.h>\n\n"
            "/* GF(4), x^2+x+1, Multiplikation: gf_mul[i][j] = i · j */\n"
            "static const uint16_t gf_mul[4][4] = {\n"
            "    {0, 0, 0, 0},\n"
            "    {0, 1, 2, 3},\n"
            "    {0, 2, 3, 1},\n"
            "    {0, 3, 1, 2},\n"
            "};\n\n");
  // With polynomials, the Python cells are strings.
  EXPECT_EQ(Export(f, Optionen(Exportinhalt::Addition, Exportformat::Python, Darstellung::Polynom)),
            "# GF(4), x^2+x+1, Addition: gf_add[i][j] = i + j\n"
            "gf_add = [\n"
            "    [\"0\", \"1\", \"x\", \"x+1\"],\n"
            "    [\"1\", \"0\", \"x+1\", \"x\"],\n"
            "    [\"x\", \"x+1\", \"0\", \"1\"],\n"
            "    [\"x+1\", \"x\", \"1\", \"0\"],\n"
            "]\n\n");
  const std::string beide =
      Export(Aes(), Optionen(Exportinhalt::Alles, Exportformat::C, Darstellung::Hex, Reihenfolge::Potenzen));
  EXPECT_NE(beide.find("static const uint16_t gf_add[256][256]"), std::string::npos);
  EXPECT_NE(beide.find("static const uint16_t gf_mul[256][256]"), std::string::npos);
  // Powers of x+1 in the AES field: 1, 3, 5, 15, 17, ...
  EXPECT_NE(beide.find("static const uint16_t gf_mul_elemente[256] = {0x0, 0x1, 0x3, 0x5, 0xf, 0x11, "),
            std::string::npos);
}

TEST(ExportSvg, WohlgeformterKopf) {
  const std::string t = Export(Aes(), Optionen(Exportinhalt::Multiplikation, Exportformat::Svg));
  EXPECT_EQ(
      t.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0),
      0u);
  EXPECT_NE(t.find(">GF(256), x^8+x^4+x^3+x+1, Multiplikation</text>"), std::string::npos);
  EXPECT_NE(t.find("</svg>\n"), std::string::npos);
}

// name becomes the suffix of the test name; ring selects the reducible modulus for Bauen.
struct Fehlerfall {
  const char* name;
  Exportoptionen optionen;
  bool ring;
  const char* meldung;
};

class ExportPruefung : public testing::TestWithParam<Fehlerfall> {};

TEST_P(ExportPruefung, LehntMitDeutscherMeldungAb) {
  // Over GF(3), x^2 + 2 = (x+1)(x+2) is reducible and gives a ring, while x^2 + 1 gives the field
  // GF(9).
  const Feld f = GetParam().ring ? Bauen(9, 3, 2, Polynom({2, 0, 1})) : Bauen(9, 3, 2, Polynom({1, 0, 1}));
  try {
    Export(f, GetParam().optionen);
    FAIL() << "no error";
  } catch (const Fehler& e) {
    // The whole message must match, not just part of it.
    EXPECT_EQ(std::string(e.what()), GetParam().meldung);
  }
}

Exportoptionen MitTrenner(char t) {
  auto o = Optionen(Exportinhalt::Addition, Exportformat::Csv);
  o.trenner = t;
  return o;
}

// The lambda turns each case's name into its test name, so the names must be unique and valid
// gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ExportPruefung,
    testing::Values(
        Fehlerfall{
            "CsvAlles", Optionen(Exportinhalt::Alles, Exportformat::Csv), false,
            "Eine CSV-Datei enthält eine Tabelle: wählen Sie Addition, Multiplikation oder Elementliste."},
        Fehlerfall{"SvgListe", Optionen(Exportinhalt::Elementliste, Exportformat::Svg), false,
                   "Ein Bild zeigt eine Tabelle: wählen Sie Addition oder Multiplikation."},
        Fehlerfall{
            "PythonListe", Optionen(Exportinhalt::Elementliste, Exportformat::Python), false,
            "Als Python-Feld lassen sich nur die Tabellen exportieren: wählen Sie Addition, Multiplikation "
            "oder alles."},
        Fehlerfall{"HexBeiP3", Optionen(Exportinhalt::Addition, Exportformat::Csv, Darstellung::Hex), false,
                   "Die Darstellung Hex gibt es nur für p = 2, nicht in GF(9)."},
        Fehlerfall{"PotenzImRing", Optionen(Exportinhalt::Addition, Exportformat::Csv, Darstellung::Potenz),
                   true,
                   "Die Darstellung Potenz gibt es nur in einem Körper; das Polynom x^2+2 ist reduzibel."},
        Fehlerfall{
            "PotenzenReihenfolgeImRing",
            Optionen(Exportinhalt::Addition, Exportformat::Csv, Darstellung::Zahl, Reihenfolge::Potenzen),
            true,
            "Die Reihenfolge nach Potenzen gibt es nur in einem Körper; das Polynom x^2+2 ist reduzibel."},
        Fehlerfall{"Tabulator", MitTrenner('\t'), false,
                   "Als Trennzeichen einer CSV-Datei sind nur \";\" und \",\" möglich."},
        Fehlerfall{"CMitPolynomen", Optionen(Exportinhalt::Addition, Exportformat::C, Darstellung::Polynom),
                   false,
                   "Ein C-Feld enthält Zahlen: wählen Sie die Darstellung Zahl oder Hex statt Polynom."}),
    [](const testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

TEST(ExportNamen, DateivorschlagUndTitel) {
  // Suggestions follow GF_<n>_<content>.<ending>, with content mult, add, liste or alles.
  EXPECT_EQ(Dateivorschlag(256, Exportinhalt::Multiplikation, Exportformat::Csv), "GF_256_mult.csv");
  EXPECT_EQ(Dateivorschlag(7, Exportinhalt::Addition, Exportformat::Latex), "GF_7_add.tex");
  EXPECT_EQ(Dateivorschlag(16, Exportinhalt::Elementliste, Exportformat::Python), "GF_16_liste.py");
  EXPECT_EQ(Dateivorschlag(9, Exportinhalt::Alles, Exportformat::Html), "GF_9_alles.html");
  EXPECT_EQ(Exporttitel(*Aes().galois, Exportinhalt::Multiplikation),
            "GF(256), x^8+x^4+x^3+x+1, Multiplikation");
  // A prime field built without a modulus gets no polynomial in its title.
  EXPECT_EQ(Exporttitel(C_Galois(7, 7, 1), Exportinhalt::Addition), "GF(7), Addition");
}

TEST(Bildplan, GrenzenUndBeschriftung) {
  for (std::int32_t n : {2, 7, 16, 64, 256, 1024, 2048, 4096, 8192, 16384}) {
    // For every n the plan must stay within MaxBildPixel, and felder must be the smallest count of
    // groups that covers n.
    const Bildplan p = BildPlanen(n, 0.6 * 5);
    EXPECT_LE(p.breite, MaxBildPixel) << n;
    EXPECT_LE(p.hoehe, MaxBildPixel) << n;
    EXPECT_GE(p.felder * p.gruppe, n) << n;
    // E.g. n = 16384 with gruppe 5: 3277 * 5 = 16385 covers it, while 3276 * 5 = 16380 does not.
    EXPECT_LT((p.felder - 1) * p.gruppe, n) << n;
    EXPECT_GE(p.LegendeY() + 44, p.TabelleY() + p.felder * p.zelle) << n;
    EXPECT_LE(p.LegendeY() + 44, p.hoehe) << n;
  }
  const Bildplan gross = BildPlanen(16384, 3);
  // At one pixel per field there is no room for labels, so the picture hint explains the grouping.
  EXPECT_EQ(gross.gruppe, 5);
  EXPECT_EQ(gross.zelle, 1);
  EXPECT_FALSE(gross.beschriftet);
  EXPECT_EQ(BildHinweis(gross), "Je 5 × 5 Zellen ein Feld: der Wert der Zelle links oben.");
  // Three digits fit the squares of GF(256); a GF(7) table gets large print.
  const Bildplan aes = BildPlanen(256, 0.6 * 3);
  EXPECT_TRUE(aes.beschriftet);
  EXPECT_EQ(aes.gruppe, 1);
  // A labelled cell is at least as wide as the font size times the text width factor.
  EXPECT_GE(aes.zelle * 1.0, aes.schrift * 0.6 * 3);
  const Bildplan klein = BildPlanen(7, 0.6);
  EXPECT_TRUE(klein.beschriftet);
  EXPECT_EQ(klein.schrift, 14);
  EXPECT_EQ(BildHinweis(klein), "");
  // Texts too wide for any square: colours only.
  EXPECT_FALSE(BildPlanen(256, 0.6 * 20).beschriftet);
  // The SVG field limit forces GF(1024) into groups of 2.
  EXPECT_EQ(BildPlanen(1024, 1, MaxBildPixel, MaxSvgFelder).gruppe, 2);
}

class ExportDatei : public testing::Test {
 protected:
  void SetUp() override {
    // The random seed and test name set the folder; clearing it first removes leftovers of an
    // earlier run with the same seed.
    ordner_ = std::filesystem::temp_directory_path() /
              ("zerlavik_export_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(ordner_);
    std::filesystem::create_directories(ordner_);
  }
  void TearDown() override { std::filesystem::remove_all(ordner_); }
  std::string Inhalt(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Counts the entries in the folder, so a stray temporary file would show up.
  std::size_t Dateien() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(ordner_), {}));
  }
  std::filesystem::path ordner_;
};

TEST_F(ExportDatei, SchreibtVollstaendigUndAbbruchLaesstZielUnberuehrt) {
  const auto ziel = ordner_ / "GF_256_mult.csv";
  const auto o = Optionen(Exportinhalt::Multiplikation, Exportformat::Csv);
  std::int64_t letzter = 0, gesamt = 0;
  // The callback receives (done, total); returning true continues, and the final call reports all
  // 256 rows done.
  ExportDateiSchreiben(ziel.string(), *Aes().wissen, o, [&](std::int64_t e, std::int64_t g) {
    letzter = e;
    gesamt = g;
    return true;
  });
  EXPECT_EQ(letzter, 256);
  EXPECT_EQ(gesamt, 256);
  EXPECT_EQ(Inhalt(ziel), Export(Aes(), o));

  // A cancel halfway through: the earlier file stays, nothing else appears.
  { std::ofstream(ziel, std::ios::binary) << "alt"; }
  auto o2 = Optionen(Exportinhalt::Alles, Exportformat::Html);
  EXPECT_THROW(ExportDateiSchreiben(ziel.string(), *Aes().wissen, o2,
                                    [](std::int64_t e, std::int64_t) { return e < 300; }),
               Abbruch);
  EXPECT_EQ(Inhalt(ziel), "alt");
  // Still only the target: a cancelled write leaves no extra file behind.
  EXPECT_EQ(Dateien(), 1u);

  const auto neu = ordner_ / "neu.html";
  EXPECT_THROW(
      ExportDateiSchreiben(neu.string(), *Aes().wissen, o2, [](std::int64_t, std::int64_t) { return false; }),
      Abbruch);
  EXPECT_FALSE(std::filesystem::exists(neu));
  EXPECT_EQ(Dateien(), 1u);
}

TEST_F(ExportDatei, UngueltigeOptionenOeffnenKeineDatei) {
  const auto ziel = ordner_ / "x.csv";
  EXPECT_THROW(
      ExportDateiSchreiben(ziel.string(), *Aes().wissen, Optionen(Exportinhalt::Alles, Exportformat::Csv)),
      Fehler);
  EXPECT_EQ(Dateien(), 0u);
}

}  // namespace
