/*
 * Tests the polynomial layer: Polynom stores coefficients lowest first, keeps zero top
 * coefficients in its degree, and prints terms from the top down. Polynomrechnung adds, multiplies
 * and takes remainders over the integers without trimming. PolynomEinlesen strictly parses a monic
 * polynomial of degree q with coefficients below p and leaves its output untouched on failure.
 * PolynomAusText leniently parses element polynomials, optionally bounded by a maximum degree.
 */
#include "arithmetic/u_Polynome.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Testname.h"

namespace {}  // namespace

// Prints the coefficients in braces from degree 0 upward, so mismatches show the stored vector,
// zero tops included.
void PrintTo(const Polynom& p, std::ostream* os) {
  *os << "{";
  for (std::int32_t i = 0; i <= p.Grad(); ++i) *os << (i ? ", " : "") << p.Koeffizient(i);
  *os << "}";
}

namespace {

TEST(Polynom, OhneKoeffizientenIstDasNullpolynom) {
  // No coefficients means degree -1, and any coefficient asked for reads as 0.
  const Polynom leer;
  EXPECT_EQ(leer.Grad(), -1);
  EXPECT_EQ(leer.Koeffizient(0), 0);
  EXPECT_EQ(leer.Koeffizient(7), 0);
  EXPECT_EQ(leer.Wert(5), 0);
  EXPECT_EQ(leer.AlsText(), "0");
  Polynom kopie = leer;
  kopie.Modulo(3);
  EXPECT_EQ(kopie, leer);
}

TEST(Polynom, KoeffizientUeberDemGradIstNull) {
  const Polynom p{1, 2, 3};
  EXPECT_EQ(p.Grad(), 2);
  EXPECT_EQ(p.Koeffizient(2), 3);
  EXPECT_EQ(p.Koeffizient(p.Grad() + 5), 0);
}

TEST(Polynom, WertIstDieZahlDerZiffern) {
  // {2,1} at 3 is 2 + 1*3 = 5; {1,1,0,1} at 2 is 1 + 2 + 8 = 11.
  EXPECT_EQ((Polynom{2, 1}).Wert(3), 5);
  EXPECT_EQ((Polynom{1, 1, 0, 1}).Wert(2), 11);
  // 32-bit arithmetic wraps instead of being undefined.
  EXPECT_EQ((Polynom{0, 0, 1}).Wert(65536), 0);
}

TEST(Polynom, ModuloBringtJedenKoeffizientenNach0BisPMinus1) {
  // -4 mod 3 becomes 2, not -1; 5 becomes 2 and 3 becomes 0, but the degree stays 3 because the
  // zero top is kept.
  Polynom p{-4, 5, 0, 3};
  p.Modulo(3);
  EXPECT_EQ(p, (Polynom{2, 2, 0, 0}));
  EXPECT_EQ(p.Grad(), 3);
  // INT_MIN = -(7*306783378 + 2) gives 5, INT_MAX leaves 1, -1 gives 6, with no overflow when the
  // signs are shifted.
  Polynom gross{INT_MIN, INT_MAX, -1};
  gross.Modulo(7);
  EXPECT_EQ(gross, (Polynom{5, 1, 6}));
}

struct Textfall {
  Polynom polynom;
  const char* text;
};

TEST(Polynom, AlsText) {
  const Textfall faelle[] = {
      {{1, 1, 0, 1}, "x^3+x+1"},
      {{2, 0, 1}, "x^2+2"},
      {{0, 2}, "2x"},
      {{1}, "1"},
      {{0, 1}, "x"},
      {{0, 0, 0}, "0"},
      {{5, 0, 0}, "5"},
      {{0, 1, 1}, "x^2+x"},
      {{-1, 0, 1}, "x^2+-1"},
      {{1, 2, 2}, "2x^2+2x+1"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3}, "3x^11+x^10"},
  };
  // Zero terms are dropped, a coefficient of 1 and the exponent 1 are left out, a negative
  // coefficient keeps its sign after "+", and all-zero prints "0".
  for (const auto& fall : faelle) EXPECT_EQ(fall.polynom.AlsText(), fall.text);
}

TEST(Polynomrechnung, AddierenUndMultiplizierenKuerzenNicht) {
  const Polynomrechnung r;
  // The sum has the longer operand's length and is not trimmed, so {0,0} has degree 1.
  const Polynom summe = r.Addieren({1, 1}, {-1, -1});
  EXPECT_EQ(summe, (Polynom{0, 0}));
  EXPECT_EQ(summe.Grad(), 1);
  EXPECT_EQ(r.Addieren({1}, {1, 2, 3}), (Polynom{2, 2, 3}));
  EXPECT_EQ(r.Multiplizieren({1, 1}, {1, 1}), (Polynom{1, 2, 1}));
  // Lengths 1 and 3 give a product of length 3, all zero yet of degree 2.
  const Polynom null = r.Multiplizieren({0}, {1, 1, 1});
  EXPECT_EQ(null, (Polynom{0, 0, 0}));
  EXPECT_EQ(null.Grad(), 2);
}

struct Restfall {
  Polynom a, m, rest;
};

TEST(Polynomrechnung, Rest) {
  const Polynom kubisch{1, 1, 0, 1};  // x^3+x+1
  // x^4 = x*(x^3+x+1) - x^2 - x, so the remainder is {0,-1,-1}; 7x^3+5 less 7 times the modulus
  // leaves -7x-2.
  const Restfall faelle[] = {
      {{0, 0, 0, 0, 1}, kubisch, {0, -1, -1}},  // x^4
      {kubisch, kubisch, {}},                   // everything cancels
      {{1, 0, 0}, kubisch, {1, 0, 0}},          // below the degree: an exact copy
      {{1, 0, 0, 0, 0}, kubisch, {1}},          // one pass with t = 0 strips the zero top
      {{5, 0, 0, 7}, kubisch, {-2, -7}},
      {{3, 4}, {1}, {}},  // a constant modulus leaves nothing
  };
  const Polynomrechnung r;
  for (const auto& fall : faelle) {
    const Polynom rest = r.Rest(fall.a, fall.m);
    EXPECT_EQ(rest, fall.rest) << fall.a.AlsText();
    EXPECT_EQ(rest.Grad(), fall.rest.Grad()) << fall.a.AlsText();
  }
  Polynom x4 = r.Rest({0, 0, 0, 0, 1}, kubisch);
  // Reducing {0,-1,-1} mod 2 gives x^2+x, the remainder over GF(2).
  x4.Modulo(2);
  EXPECT_EQ(x4.AlsText(), "x^2+x");
}

TEST(Polynomrechnung, RestMitNichtNormiertemModulHaeltAn) {
  const Polynomrechnung r;
  // Top coefficient 2 cannot clear an odd leading coefficient, and 0 none at
  // all: the remainder stops instead of looping.
  EXPECT_EQ(r.Rest({1, 0, 0, 3}, {1, 2}).Grad(), 3);
  EXPECT_EQ(r.Rest({1, 0, 4}, {1, 2}), (Polynom{2}));  // 4x^2+1 = (2x-1)(2x+1) + 2
  // A modulus with a zero top coefficient, or an empty one, leaves the dividend unchanged.
  EXPECT_EQ(r.Rest({1, 2, 3}, {1, 0}), (Polynom{1, 2, 3}));
  EXPECT_EQ(r.Rest({1, 2, 3}, {}), (Polynom{1, 2, 3}));
}

TEST(IstZiffer, NurDieZehnZiffern) {
  // All 256 char values, including negative ones on signed-char platforms, are checked against '0'
  // to '9'.
  for (int c = 0; c < 256; ++c) EXPECT_EQ(IstZiffer(static_cast<char>(c)), c >= '0' && c <= '9') << c;
}

struct Eingabe {
  std::int32_t p, q;
  const char* text;
  bool ergebnis;
  Polynom koeffizienten;
};

class PolynomEinlesenTest : public ::testing::TestWithParam<Eingabe> {};

TEST_P(PolynomEinlesenTest, PrueftFormUndKoeffizienten) {
  const Eingabe& fall = GetParam();
  // Preset to {42} so that a failing parse can be shown not to have written its output.
  Polynom aus{42};
  ASSERT_EQ(PolynomEinlesen(aus, fall.text, fall.p, fall.q), fall.ergebnis)
      << "'" << fall.text << "' p=" << fall.p << " q=" << fall.q;
  if (fall.ergebnis) {
    EXPECT_EQ(aus, fall.koeffizienten) << fall.text;
    // An accepted text always yields degree exactly q.
    EXPECT_EQ(aus.Grad(), fall.q);
  } else {
    EXPECT_EQ(aus, (Polynom{42})) << "output touched on failure";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PolynomEinlesenTest,
    ::testing::Values(
        Eingabe{2, 3, "x^3+x+1", true, {1, 1, 0, 1}}, Eingabe{3, 2, "X^2+2x+2", true, {2, 2, 1}},
        Eingabe{5, 2, "x^2+3", true, {3, 0, 1}}, Eingabe{2, 3, "x^3+x^0", true, {1, 0, 0, 1}},
        Eingabe{2, 3, "x^3+0x+1", true, {1, 0, 0, 1}}, Eingabe{2, 1, "x+1", true, {1, 1}},
        Eingabe{5, 2, "x^2+4x+4", true, {4, 4, 1}}, Eingabe{3, 2, "X^2+X^1+X^0", true, {1, 1, 1}},
        Eingabe{2, 10, "x^10+x^3+1", true, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
        Eingabe{2, 3, "x^003+x+1", true, {1, 1, 0, 1}}, Eingabe{7, 1, "x+06", true, {6, 1}},
        Eingabe{2, 3, "x^3+2x+1", false, {}},   // coefficient not below p
        Eingabe{5, 2, "x^2+5", false, {}},      // p itself
        Eingabe{2, 3, "x^2+x+1", false, {}},    // no x^3
        Eingabe{2, 3, "x+x^3", false, {}},      // powers must descend
        Eingabe{2, 3, "x^3+x^3+1", false, {}},  // power repeats
        Eingabe{2, 4, "x^3+x+1", false, {}},    // no x^4
        Eingabe{2, 3, "1+x^3", false, {}},      // must begin with the letter
        Eingabe{2, 3, "x^3+x+", false, {}},     // ends with "+"
        Eingabe{2, 3, "x^3x+1", false, {}},     // letter after an exponent
        Eingabe{2, 3, "x3+1", false, {}},       // digit right after the letter
        Eingabe{2, 2, "x^", false, {}},         // too short
        Eingabe{2, 3, "", false, {}}, Eingabe{2, 3, "x^3 + x + 1", false, {}},
        Eingabe{2, 3, "x^3++1", false, {}}, Eingabe{2, 3, "x^^3+1", false, {}},
        Eingabe{2, 3, "x^3+^1", false, {}}, Eingabe{2, 3, "xx^3+1", false, {}},
        Eingabe{2, 3, "x^3-x+1", false, {}}, Eingabe{2, 3, "x^3+1+x", false, {}},
        Eingabe{2, 3, "x^4+x+1", false, {}},  // above q
        // numbers beyond the 32-bit range never fold back into it
        Eingabe{INT_MAX, 2, "x^2+4294967296", false, {}}, Eingabe{INT_MAX, 2, "x^2+2147483647", false, {}},
        Eingabe{INT_MAX, 2, "x^2+2147483646", true, {2147483646, 0, 1}},
        Eingabe{2, 2, "x^4294967298+1", false, {}}, Eingabe{2, 2, "x^2+x^4294967296", false, {}},
        Eingabe{2, 0, "x+1", false, {}}, Eingabe{2, -3, "x^3+1", false, {}}),
    [](const auto& info) {
      // The name combines p, q and the input text and is passed with the instance index to
      // Testname.
      std::string text = "p";
      text += std::to_string(info.param.p);
      text += 'q';
      text += std::to_string(info.param.q);
      text += ' ';
      text += info.param.text;
      return Testname(info.index, text);
    });

struct Elementtext {
  const char* text;
  Polynom polynom;
};

TEST(PolynomAusText, LiestElementpolynome) {
  const Elementtext faelle[] = {
      {"", {1}},
      {"0", {0}},
      {"1", {1}},
      {"2x^2+1", {1, 0, 2}},
      {"x", {0, 1}},
      {"x^2+x", {0, 1, 1}},
      {"1+x^2", {1, 0, 1}},
      {"2x", {0, 2}},
      {"x^3+x^3+2", {2, 0, 0, 1}},
      {"12x^2", {0, 0, 12}},
      {"x5", {0, 1}},
      {"X^1+X^0", {1, 1}},
  };
  for (const auto& fall : faelle) {
    // Terms may come in any order, a repeated power does not add up, coefficients have no upper
    // bound, and digits right after the letter are passed over.
    const Polynom p = PolynomAusText(fall.text);
    EXPECT_EQ(p, fall.polynom) << "'" << fall.text << "'";
    EXPECT_EQ(p.Grad(), fall.polynom.Grad()) << "'" << fall.text << "'";
  }
}

TEST(PolynomAusText, BeschraenkteFormLegtNieMehrAlsMaxGradAn) {
  // With a maximum degree the result is optional: a power above it, or one outside 32 bits, gives
  // no value instead of a large allocation.
  EXPECT_EQ(PolynomAusText("x^3+1", 3), (Polynom{1, 0, 0, 1}));
  EXPECT_FALSE(PolynomAusText("x^4+1", 3).has_value());
  EXPECT_FALSE(PolynomAusText("x^99999999999999999999", 13).has_value());
  EXPECT_FALSE(PolynomAusText("x^2147483647", 13).has_value());
  // Foreign characters are passed over; nothing is stored at a negative index.
  EXPECT_EQ(PolynomAusText("-x^-2+ -3", 13), (Polynom{3, 0, 1}));
  EXPECT_EQ(PolynomAusText("x^-1", 13), (Polynom{0, 1}));
}

}  // namespace
