/*
 * Checks the FLINT-backed functions for monic polynomials over GF(p) against a table of reference
 * values and a few large or edge cases. Each table row is read by Lesen and then tested for
 * irreducibility, primitivity, the order of x, the factorisation and the unit count. Separate
 * tests cover degree 127 and 160, Conway lookup, counts of irreducible and primitive polynomials,
 * and rejected input. FlintEinheiten takes the output of FlintFaktorisieren, so the factorisation
 * has to be computed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "arithmetic/u_Polynomtext.h"
#include "zahlentheorie/u_Flint.h"

namespace {

// Reads the text as a polynomial over GF(p). A parse error is recorded as a non-fatal failure, and
// a fixed fallback polynomial is returned so the remaining checks still run.
Polynom Lesen(const char* text, std::int32_t p) {
  const Polynomlesung l = FeldpolynomLesen(text, p, -1);
  if (!l.polynom) ADD_FAILURE() << text << ": " << l.fehler;
  return l.polynom.value_or(Polynom{0, 1});
}

// Reference values from tests/insight/analyse_pruefwerte.py (brute force with
// plain integers) and the textbook facts about x^8+x^4+x^3+x+1 and x^4+x+1.
struct Fall {
  std::int32_t p;
  const char* polynom;
  bool irreduzibel, primitiv;
  std::vector<std::pair<const char*, std::int32_t>> faktoren;
  // Empty where x divides the modulus (x^2+x, x^3+3x^2), because x then has no multiplicative
  // order.
  std::optional<std::string> ordnungX;
  // Size of the unit group of GF(p)[x]/(m) as decimal text. For example x^6+x^5+x^4+x^2+x+1 =
  // (x+1)^4(x^2+x+1) over GF(2) gives (2^4-2^3)·(2^2-1) = 24.
  const char* einheiten;
};

// Readable failure messages: the modulus instead of the bytes of the case.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.polynom << " über GF(" << f.p << ")"; }

// An irreducible polynomial is primitive only when the order of x reaches p^deg-1. x^4+x^3+x^2+x+1
// is irreducible, but x has order 5 < 15. Over GF(7), x+2 has root 5 of order 6 (primitive), while
// x+3 has root 4 of order 3.
const Fall kFaelle[] = {
    {2, "x^8+x^4+x^3+x+1", true, false, {{"x^8+x^4+x^3+x+1", 1}}, "51", "255"},
    {2, "x^4+x+1", true, true, {{"x^4+x+1", 1}}, "15", "15"},
    {2, "x^4+x^3+x^2+x+1", true, false, {{"x^4+x^3+x^2+x+1", 1}}, "5", "15"},
    {2, "x^2+1", false, false, {{"x+1", 2}}, "2", "2"},
    {2, "x^2+x", false, false, {{"x", 1}, {"x+1", 1}}, std::nullopt, "1"},
    {2, "x^6+x^5+x^3+1", false, false, {{"x+1", 3}, {"x^3+x+1", 1}}, "28", "28"},
    {2, "x^6+x^5+x^4+x^2+x+1", false, false, {{"x+1", 4}, {"x^2+x+1", 1}}, "12", "24"},
    {3, "x^2+2x+2", true, true, {{"x^2+2x+2", 1}}, "8", "8"},
    {3, "x^2+1", true, false, {{"x^2+1", 1}}, "4", "8"},
    {3, "x^4+x^3+2x+1", true, false, {{"x^4+x^3+2x+1", 1}}, "20", "80"},
    {3, "x^5+2x^3+2x^2+x+1", true, true, {{"x^5+2x^3+2x^2+x+1", 1}}, "242", "242"},
    {5, "x^2+2", true, false, {{"x^2+2", 1}}, "8", "24"},
    {5, "x^3+3x^2+4x+3", true, true, {{"x^3+3x^2+4x+3", 1}}, "124", "124"},
    {7, "x^3+3x^2", false, false, {{"x", 2}, {"x+3", 1}}, std::nullopt, "252"},
    {2, "x+1", true, true, {{"x+1", 1}}, "1", "1"},
    {7, "x+3", true, false, {{"x+3", 1}}, "3", "6"},
    {7, "x+2", true, true, {{"x+2", 1}}, "6", "6"},
    {11, "x^2+10x+6", true, false, {{"x^2+10x+6", 1}}, "40", "120"},
};

class FlintGegenBruteForce : public ::testing::TestWithParam<Fall> {};

TEST_P(FlintGegenBruteForce, StimmtUeberein) {
  const Fall& f = GetParam();
  const Polynom m = Lesen(f.polynom, f.p);
  EXPECT_EQ(FlintIrreduzibel(m, f.p), f.irreduzibel);
  EXPECT_EQ(FlintPrimitiv(m, f.p), f.primitiv);
  EXPECT_EQ(FlintOrdnungX(m, f.p), f.ordnungX);

  std::vector<Flintfaktor> faktoren = FlintFaktorisieren(m, f.p);
  EXPECT_EQ(FlintEinheiten(faktoren, f.p), f.einheiten);
  std::vector<std::pair<std::string, std::int32_t>> ist, soll;
  for (const Flintfaktor& g : faktoren) ist.emplace_back(g.polynom.AlsText(), g.exponent);
  for (const auto& [text, e] : f.faktoren) soll.emplace_back(text, e);
  // Both lists are sorted so that they are compared as multisets, whatever order
  // FlintFaktorisieren returns the factors in.
  std::sort(ist.begin(), ist.end());
  std::sort(soll.begin(), soll.end());
  EXPECT_EQ(ist, soll);
}

// GoogleTest allows only letters, digits and '_' in parameter names, so '+' becomes '_' and '^' is
// dropped. For example p=2, "x^4+x+1" gives "p2_x4_x_1".
std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
  std::string name = "p" + std::to_string(info.param.p) + "_";
  for (const char* c = info.param.polynom; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c)))
      name += *c;
    else if (*c == '+')
      name += '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Tabelle, FlintGegenBruteForce, ::testing::ValuesIn(kFaelle), FallName);

TEST(Flint, GrosseOrdnungExakt) {
  // x^127+x+1 is irreducible and 2^127-1 is prime, so x has the full order.
  IntArray k(128, 0);
  // Index i holds the coefficient of x^i, so this row reads x^127+x+1.
  k[0] = k[1] = k[127] = 1;
  const Polynom m{k};
  EXPECT_TRUE(FlintIrreduzibel(m, 2));
  EXPECT_TRUE(FlintPrimitiv(m, 2));
  EXPECT_EQ(FlintOrdnungX(m, 2), "170141183460469231731687303715884105727");
  EXPECT_EQ(FlintEinheiten(FlintFaktorisieren(m, 2), 2), "170141183460469231731687303715884105727");

  // x^160+x^5+x^3+x^2+1: x has order 2^160-1 (checked in
  // analyse_pruefwerte.py with the primes of 2^160-1), so it is primitive.
  IntArray g(161, 0);
  g[0] = g[2] = g[3] = g[5] = g[160] = 1;
  EXPECT_TRUE(FlintPrimitiv(Polynom{g}, 2));
  EXPECT_EQ(FlintOrdnungX(Polynom{g}, 2), "1461501637330902918203684832716283019655932542975");
  g[5] = 0;  // x^160+x^3+x^2+1 has an even number of terms: x+1 divides it
  EXPECT_FALSE(FlintIrreduzibel(Polynom{g}, 2));
}

TEST(Flint, ConwayAusDerTabelle) {
  // Published Conway polynomials (Lübeck's table).
  EXPECT_EQ(FlintConway(2, 8)->AlsText(), "x^8+x^4+x^3+x^2+1");
  EXPECT_EQ(FlintConway(2, 4)->AlsText(), "x^4+x+1");
  EXPECT_EQ(FlintConway(3, 2)->AlsText(), "x^2+2x+2");
  EXPECT_EQ(FlintConway(5, 3)->AlsText(), "x^3+3x+3");
  // Expects an empty result for this prime and degree, not an exception.
  EXPECT_EQ(FlintConway(2147483647, 2), std::nullopt);
}

TEST(Flint, AnzahlenNachMoebiusUndPhi) {
  // Small ones counted by brute force, the large ones by (2^127-2)/127 and
  // phi(2^32-1)/32 computed independently.
  struct Anzahl {
    std::int32_t p, q;
    const char *irreduzibel, *primitiv;
  };
  // Irreducible counts follow Möbius and primitive counts follow phi(p^q-1)/q. For example p=2,
  // q=8: (256-16)/8 = 30 and phi(255)/8 = 128/8 = 16. For p=7, q=2: (49-7)/2 = 21 and phi(48)/2 =
  // 8.
  const Anzahl anzahlen[] = {
      {2, 8, "30", "16"},
      {3, 4, "18", "8"},
      {5, 3, "40", "20"},
      {7, 2, "21", "8"},
      {2, 14, "1161", "756"},
      {2, 127, "1339694357956450643556592942644756738", "1339694357956450643556592942644756738"},
      {2, 32, nullptr, "67108864"}};
  for (const Anzahl& a : anzahlen) {
    // A null irreducible count means only the primitive count is checked for that row.
    if (a.irreduzibel) {
      EXPECT_EQ(FlintAnzahlIrreduzibel(a.p, a.q), a.irreduzibel) << a.p << "^" << a.q;
    }
    EXPECT_EQ(FlintAnzahlPrimitiv(a.p, a.q), a.primitiv) << a.p << "^" << a.q;
  }
}

TEST(Flint, FalscheEingabeGibtFehler) {
  EXPECT_THROW(FlintIrreduzibel(Polynom{1, 1, 2}, 3), Fehler);  // not monic
  EXPECT_THROW(FlintFaktorisieren(Polynom{5, 1}, 3), Fehler);   // coefficient too big
  EXPECT_THROW(FlintOrdnungX(Polynom{1}, 3), Fehler);
  // A degree of 0 is rejected.
  EXPECT_THROW(FlintAnzahlIrreduzibel(2, 0), Fehler);
  // 9 is a prime power but not a prime.
  EXPECT_THROW(FlintAnzahlPrimitiv(9, 2), Fehler);
  EXPECT_THROW(FlintPrimitiv(Polynom{1, 1}, 4), Fehler);  // 4 is no prime           // degree 0
}

}  // namespace
