/*
 * Checks how a field element, given by its number, is rendered as text and as LaTeX in each
 * representation, which representations each field allows, and in which order elements are listed.
 * One lazily built set of fields with their C_Feldwissen feeds a constant table of cases that runs
 * as a parameterized test. Other tests trace the power form against repeated multiplication. They
 * also check the fallback to the plain number when a form is unavailable or the number is out of
 * range, and render fields built without a polynomial.
 */
#include "insight/u_Darstellung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// GF(256) with the AES polynomial: alpha = 3 (x is not primitive there);
// GF(9) with x^2+1: alpha = x+1 = 4; a ring GF(2)[x]/(x^4+1).
struct Felder {
  // Arguments are element count, characteristic and degree, then the modulus with its lowest
  // coefficient first: here 1+x+x^3+x^4+x^8.
  C_Galois gf256{256, 2, 8, Polynom({1, 1, 0, 1, 1, 0, 0, 0, 1})};
  C_Galois gf9{9, 3, 2, Polynom({1, 0, 1})};
  C_Galois ring16{16, 2, 4, Polynom({1, 0, 0, 0, 1})};
  // A prime field with degree 1 is built without a modulus.
  C_Galois gf7{7, 7, 1};
  // These are declared after the fields, so members initialize in that order and each C_Feldwissen
  // is built from a field that already exists.
  C_Feldwissen w256{gf256}, w9{gf9}, wRing{ring16}, w7{gf7};
};

// The function-local static is built on the first call and shared by every test, so the field
// tables are computed once.
const Felder& F() {
  static const Felder f;
  return f;
}

struct Fall {
  const char* name;
  // This is a function rather than a reference, so the constant table below never calls F() while
  // static objects are being initialized.
  const C_Feldwissen& (*wissen)();
  std::int32_t k;
  Darstellung d;
  std::string text, latex;
};

const C_Feldwissen& W256() { return F().w256; }
const C_Feldwissen& W9() { return F().w9; }
const C_Feldwissen& WRing() { return F().wRing; }
const C_Feldwissen& W7() { return F().w7; }

// Logarithms to base 3 in the AES field (2 = 3^25, 0xca = 3^207)
// are textbook values, recomputed by tests/insight/elementwerte.py.
const Fall faelle[] = {
    {"Zahl", W256, 193, Darstellung::Zahl, "193", "193"},
    {"Polynom", W256, 193, Darstellung::Polynom, "x^7+x^6+1", "x^{7}+x^{6}+1"},
    {"Vektor", W256, 193, Darstellung::Vektor, "(1,0,0,0,0,0,1,1)", "(1,0,0,0,0,0,1,1)"},
    {"Hex", W256, 193, Darstellung::Hex, "0xc1", "\\mathtt{0xc1}"},
    {"HexNull", W256, 0, Darstellung::Hex, "0x0", "\\mathtt{0x0}"},
    {"PotenzNull", W256, 0, Darstellung::Potenz, "0", "0"},
    {"PotenzEins", W256, 1, Darstellung::Potenz, "1", "1"},
    {"PotenzAlpha", W256, 3, Darstellung::Potenz, "α", "\\alpha"},
    {"PotenzX", W256, 2, Darstellung::Potenz, "α^25", "\\alpha^{25}"},
    {"PotenzCA", W256, 0xca, Darstellung::Potenz, "α^207", "\\alpha^{207}"},
    {"GF9Polynom", W9, 7, Darstellung::Polynom, "2x+1", "2x+1"},
    {"GF9Vektor", W9, 7, Darstellung::Vektor, "(1,2)", "(1,2)"},
    {"GF9PotenzAlpha", W9, 4, Darstellung::Potenz, "α", "\\alpha"},
    {"GF9PotenzX", W9, 3, Darstellung::Potenz, "α^6", "\\alpha^{6}"},
    {"GF9HexWirdZahl", W9, 7, Darstellung::Hex, "7", "7"},
    {"GF7Polynom", W7, 5, Darstellung::Polynom, "5", "5"},
    {"GF7Vektor", W7, 5, Darstellung::Vektor, "(5)", "(5)"},
    {"GF7Potenz", W7, 6, Darstellung::Potenz, "α^3", "\\alpha^{3}"},
    {"RingPotenzWirdZahl", WRing, 6, Darstellung::Potenz, "6", "6"},
    {"RingHex", WRing, 15, Darstellung::Hex, "0xf", "\\mathtt{0xf}"},
};

// Gives gtest the case name to print instead of a byte dump of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Elementtext : public ::testing::TestWithParam<Fall> {};

TEST_P(Elementtext, TextUndLatex) {
  const Fall& f = GetParam();
  EXPECT_EQ(ElementText(f.wissen(), f.k, f.d), f.text);
  EXPECT_EQ(ElementLatex(f.wissen(), f.k, f.d), f.latex);
}

// The case names become the test names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Faelle, Elementtext, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                           return std::string(info.param.name);
                         });

TEST(Darstellung, MoeglichUndNamen) {
  const Darstellung alle[] = {Darstellung::Zahl, Darstellung::Polynom, Darstellung::Vektor,
                              Darstellung::Potenz, Darstellung::Hex};
  const char* namen[] = {"Zahl", "Polynom", "Vektor", "Potenz", "Hex"};
  // The names must follow the enum order listed in alle.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_STREQ(DarstellungName(alle[i]), namen[i]);
  const bool erwartet256[] = {true, true, true, true, true};
  // GF(9) has characteristic 3, so Hex is not offered; the table shows it falls back to the
  // number.
  const bool erwartet9[] = {true, true, true, true, false};
  // The ring has no generating element, so Potenz is not offered there.
  const bool erwartetRing[] = {true, true, true, false, true};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(DarstellungMoeglich(alle[i], W256()), erwartet256[i]) << namen[i];
    EXPECT_EQ(DarstellungMoeglich(alle[i], W9()), erwartet9[i]) << namen[i];
    EXPECT_EQ(DarstellungMoeglich(alle[i], WRing()), erwartetRing[i]) << namen[i];
  }
}

TEST(Darstellung, PotenzTextStimmtMitDerTabelleUeberein) {
  // alpha^e read back from the text, recomputed by repeated multiplication.
  const C_Galois& feld = F().gf256;
  // v walks alpha^e with alpha = 3: it starts at alpha^0 = 1, and 255 steps cover the whole unit
  // group.
  std::int32_t v = 1;
  for (std::int32_t e = 0; e < 255; ++e) {
    const std::string erwartet = e == 0 ? "1" : e == 1 ? "α" : "α^" + IntToStr(e);
    ASSERT_EQ(ElementText(W256(), v, Darstellung::Potenz), erwartet);
    v = feld.Multiplikation(v, 3);
  }
}

TEST(Reihenfolge, PotenzenUndZahlen) {
  // The modulus is x^4+x+1, in which x itself generates the units, so the power order is the order
  // of powers of x.
  const C_Galois gf16(16, 2, 4, Polynom({1, 1, 0, 0, 1}));
  const C_Feldwissen w16(gf16);
  // Powers of x modulo x^4+x+1, computed by hand.
  EXPECT_EQ(ElementReihenfolge(w16, Reihenfolge::Potenzen),
            (std::vector<std::int32_t>{0, 1, 2, 4, 8, 3, 6, 12, 11, 5, 10, 7, 14, 15, 13, 9}));
  std::vector<std::int32_t> zahlen(16);
  for (std::int32_t k = 0; k < 16; ++k) zahlen[static_cast<std::size_t>(k)] = k;
  EXPECT_EQ(ElementReihenfolge(w16, Reihenfolge::Zahlen), zahlen);
  // The ring has no alpha, so the power order falls back to plain numbering.
  EXPECT_EQ(ElementReihenfolge(WRing(), Reihenfolge::Potenzen), zahlen);
  // Sorting gives 0..255 only if the power order is a permutation that lists every element exactly
  // once.
  std::vector<std::int32_t> potenzen = ElementReihenfolge(W256(), Reihenfolge::Potenzen);
  std::sort(potenzen.begin(), potenzen.end());
  for (std::int32_t k = 0; k < 256; ++k) EXPECT_EQ(potenzen[static_cast<std::size_t>(k)], k);
}

TEST(Darstellung, NummerAusserhalbWirdZahl) {
  // 300 lies beyond 255 and -1 below 0, so both are printed as plain numbers instead of powers.
  EXPECT_EQ(ElementText(W256(), 300, Darstellung::Potenz), "300");
  EXPECT_EQ(ElementLatex(W256(), -1, Darstellung::Potenz), "-1");
}

// A field before its polynomial is given: no multiplication table, no facts.
// 13 = 1101 in base 2, 7 = 21 in base 3.
TEST(Darstellung, OhneFeldwissen) {
  const C_Galois gf16(16, 2, 4);
  const C_Galois gf9(9, 3, 2);
  EXPECT_EQ(ElementText(gf16, 13, Darstellung::Zahl), "13");
  // Without a multiplication table the digit forms still work: in base 2, 13 gives x^3+x^2+1 and
  // the vector (1,0,1,1), with the lowest digit first.
  EXPECT_EQ(ElementText(gf16, 13, Darstellung::Polynom), "x^3+x^2+1");
  EXPECT_EQ(ElementText(gf16, 13, Darstellung::Vektor), "(1,0,1,1)");
  EXPECT_EQ(ElementText(gf16, 13, Darstellung::Hex), "0xd");
  // No table means no logarithm, so Potenz falls back to the number.
  EXPECT_EQ(ElementText(gf16, 13, Darstellung::Potenz), "13");
  EXPECT_EQ(ElementText(gf9, 7, Darstellung::Polynom), "2x+1");
  EXPECT_EQ(ElementText(gf9, 7, Darstellung::Vektor), "(1,2)");
  EXPECT_EQ(ElementText(gf9, 7, Darstellung::Hex), "7");
  // 16 is outside GF(16), so even the polynomial form gives the plain number.
  EXPECT_EQ(ElementText(gf16, 16, Darstellung::Polynom), "16");
}

}  // namespace
