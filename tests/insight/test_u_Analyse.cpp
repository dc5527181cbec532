#include <gtest/gtest.h>

#include <cctype>
#include <chrono>

#include "arithmetic/u_Polynomtext.h"
#include "arithmetic/u_Zeitbudget.h"
#include "field/u_Galois.h"
#include "insight/u_Analyse.h"
#include "zahlentheorie/u_FlintGross.h"

namespace {

Polynom Lesen(const char* text, std::int32_t p) {
  const Polynomlesung l = FeldpolynomLesen(text, p, -1);
  if (!l.polynom) ADD_FAILURE() << text << ": " << l.fehler;
  return l.polynom.value_or(Polynom{0, 1});
}

// Reference values by brute force with plain integers
// (tests/insight/analyse_pruefwerte.py); the factors in the verdict must come
// sorted by degree, then by their lower coefficients as base-p digits.
struct Fall {
  std::int32_t p;
  const char* polynom;
  const char* urteil;
  std::optional<std::string> ordnungX;
  const char* einheiten;
};

// Readable failure messages: the modulus instead of the bytes of the case.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.polynom << " über GF(" << f.p << ")"; }

const Fall kFaelle[] = {
    {2, "x^8+x^4+x^3+x+1", "irreduzibel, nicht primitiv", "51", "255"},
    {2, "x^4+x+1", "irreduzibel und primitiv", "15", "15"},
    {2, "x^2+x", "reduzibel: (x)*(x+1) – kein Körper", std::nullopt, "1"},
    {2, "x^6+x^5+x^4+x^2+x+1", "reduzibel: (x+1)^4*(x^2+x+1) – kein Körper", "12", "24"},
    {2, "x^7+x^6+x^5+x^4+x^3+x^2+x", "reduzibel: (x)*(x^3+x+1)*(x^3+x^2+1) – kein Körper", std::nullopt,
     "49"},
    {3, "x^4+2x^3+2x+2", "reduzibel: (x^2+1)*(x^2+2x+2) – kein Körper", "8", "64"},
    {3, "x^6+2x^5+x^4+2x^3+2x^2+2x+2", "reduzibel: (x+1)*(x+2)*(x^2+x+2)^2 – kein Körper", "24", "288"},
    {5, "x^4+1", "reduzibel: (x^2+2)*(x^2+3) – kein Körper", "8", "576"},
    {7, "x^3+3x^2", "reduzibel: (x)^2*(x+3) – kein Körper", std::nullopt, "252"},
    {7, "x+2", "irreduzibel und primitiv", "6", "6"},
    {7, "x", "irreduzibel, nicht primitiv", std::nullopt, "6"},
};

class Analyse : public ::testing::TestWithParam<Fall> {};

TEST_P(Analyse, UrteilOrdnungEinheiten) {
  const Fall& f = GetParam();
  const Modulanalyse a = ModulAnalysieren(Lesen(f.polynom, f.p), f.p);
  EXPECT_EQ(a.urteil, f.urteil);
  EXPECT_EQ(a.ordnungX, f.ordnungX);
  EXPECT_EQ(a.einheiten, f.einheiten);
  EXPECT_EQ(a.p, f.p);
  EXPECT_EQ(a.grad, Lesen(f.polynom, f.p).Grad());
  const bool irreduzibel = std::string(f.urteil).rfind("irreduzibel", 0) == 0;
  EXPECT_EQ(a.irreduzibel, irreduzibel);
  EXPECT_EQ(a.primitiv, std::string(f.urteil) == "irreduzibel und primitiv");
  if (!irreduzibel) {
    EXPECT_NE(std::string(f.urteil).find(FaktorisierungText(a.faktoren)), std::string::npos);
  }
}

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

INSTANTIATE_TEST_SUITE_P(Tabelle, Analyse, ::testing::ValuesIn(kFaelle), FallName);

TEST(Analyse, ZuGrosseGruppeGibtKlareMeldung) {
  // A degree above the limit is refused before FLINT starts a factorisation
  // that would not end in reasonable time; the limit is degree^2 * bits(p)
  // <= 16e6, at most 2000.
  struct Grenze {
    std::int32_t p, grad;
  };
  for (const Grenze g : {Grenze{2, 2001}, Grenze{127, 1513}, Grenze{2147483647, 719}}) {
    IntArray k(static_cast<std::size_t>(g.grad) + 1, 0);
    k[0] = k[static_cast<std::size_t>(g.grad)] = 1;
    try {
      ModulAnalysieren(Polynom(k), g.p);
      FAIL() << "kein Fehler für Grad " << g.grad;
    } catch (const Fehler& e) {
      EXPECT_NE(std::string(e.what()).find("zu groß für die Analyse"), std::string::npos) << e.what();
    }
  }
}

TEST(Analyse, UnzerlegbareGruppenordnungGibtTeilantwort) {
  // Over GF(2^31-1), x^7-a is irreducible for a non-seventh-power a; the
  // cyclotomic part of p^7-1 is a composite of 186 bits without small
  // factors, out of reach of the one factoring, so the order of x stays
  // unknown with its reason while the rest of the answer stands.
  const std::int32_t p = 2147483647;
  std::int32_t a = 2;
  while (!FlintIrreduzibel(Polynom{p - a, 0, 0, 0, 0, 0, 0, 1}, p)) ++a;
  const Modulanalyse e = ModulAnalysieren(Polynom{p - a, 0, 0, 0, 0, 0, 0, 1}, p);
  EXPECT_TRUE(e.irreduzibel);
  EXPECT_FALSE(e.primitiv.has_value());
  EXPECT_FALSE(e.ordnungX.has_value());
  EXPECT_EQ(e.ordnungXGrund, "Die Gruppenordnung 2147483647^7 − 1 lässt sich nicht in vertretbarer Zeit zerlegen.");
  EXPECT_EQ(e.urteil, FgUrteilOffenZerlegung);
  EXPECT_EQ(e.faktoren.size(), 1u);
}

TEST(Analyse, ZeitgrenzeGibtTeilantwort) {
  // A spent budget leaves the order of x open; the factorisation is there.
  // 2^167 - 1 = 2349023 * (a prime of 146 bits), found by the search for
  // small factors (PARI/GP: factor).
  FgZwischenspeicherLeeren();
  const Zeitbudget budget(std::chrono::milliseconds(0));
  const BudgetRahmen rahmen(budget);
  IntArray k(168, 0);
  k[0] = k[6] = k[167] = 1;
  const Modulanalyse e = ModulAnalysieren(Polynom(k), 2);
  EXPECT_TRUE(e.irreduzibel);
  EXPECT_FALSE(e.ordnungX.has_value());
  EXPECT_NE(e.ordnungXGrund.find("Zeitgrenze"), std::string::npos) << e.ordnungXGrund;
  EXPECT_EQ(e.urteil, FgUrteilOffenZeit);
}

TEST(Vorschlaege, GegenBruteForce) {
  // Brute-force lists (ascending by the lower coefficients as base-p digits)
  // and the published Conway polynomials.
  struct Soll {
    std::int32_t p, q;
    const char *conway, *irreduzibles, *primitives, *anzahlIrr, *anzahlPrim;
    std::vector<std::string> erste;
  };
  const Soll faelle[] = {
      {2,
       8,
       "x^8+x^4+x^3+x^2+1",
       "x^8+x^4+x^3+x+1",
       "x^8+x^4+x^3+x^2+1",
       "30",
       "16",
       {"x^8+x^4+x^3+x+1", "x^8+x^4+x^3+x^2+1", "x^8+x^5+x^3+x+1", "x^8+x^5+x^3+x^2+1", "x^8+x^5+x^4+x^3+1"}},
      {3,
       4,
       "x^4+2x^3+2",
       "x^4+x+2",
       "x^4+x+2",
       "18",
       "8",
       {"x^4+x+2", "x^4+2x+2", "x^4+x^2+2", "x^4+x^2+x+1", "x^4+x^2+2x+1"}},
      {5,
       3,
       "x^3+3x+3",
       "x^3+x+1",
       "x^3+3x+2",
       "40",
       "20",
       {"x^3+x+1", "x^3+x+4", "x^3+2x+1", "x^3+2x+4", "x^3+3x+2"}},
      {7, 2, "x^2+6x+3", "x^2+1", "x^2+x+3", "21", "8", {"x^2+1", "x^2+2", "x^2+4", "x^2+x+3", "x^2+x+4"}},
      {2,
       14,
       nullptr,
       "x^14+x^5+1",
       "x^14+x^5+x^3+x+1",
       "1161",
       "756",
       {"x^14+x^5+1", "x^14+x^5+x^3+x+1", "x^14+x^5+x^4+x+1", "x^14+x^5+x^4+x^3+1",
        "x^14+x^5+x^4+x^3+x^2+x+1"}},
  };
  for (const Soll& s : faelle) {
    SCOPED_TRACE(std::to_string(s.p) + "^" + std::to_string(s.q));
    const Vorschlaege v = VorschlaegeBerechnen(s.p, s.q, 5);
    EXPECT_EQ(v.p, s.p);
    EXPECT_EQ(v.q, s.q);
    if (s.conway) {
      ASSERT_TRUE(v.conway);
      EXPECT_EQ(v.conway->AlsText(), s.conway);
    }
    EXPECT_EQ(v.kleinstesIrreduzibles.AlsText(), s.irreduzibles);
    EXPECT_EQ(v.kleinstesPrimitives.AlsText(), s.primitives);
    EXPECT_EQ(v.anzahlIrreduzibel, s.anzahlIrr);
    EXPECT_EQ(v.anzahlPrimitiv, s.anzahlPrim);
    std::vector<std::string> erste;
    for (const Polynom& m : v.irreduzible) erste.push_back(m.AlsText());
    EXPECT_EQ(erste, s.erste);
  }
}

TEST(Vorschlaege, ListeEndetBeiDerAnzahlAllerIrreduziblen) {
  // GF(2^2) has exactly one irreducible polynomial, x^2+x+1.
  const Vorschlaege v = VorschlaegeBerechnen(2, 2, 10);
  ASSERT_EQ(v.irreduzible.size(), 1u);
  EXPECT_EQ(v.irreduzible[0].AlsText(), "x^2+x+1");
  EXPECT_EQ(VorschlaegeBerechnen(2, 3, 0).irreduzible.size(), 0u);
}

TEST(Vorschlaege, UngueltigeEingabe) {
  EXPECT_THROW(VorschlaegeBerechnen(4, 2), Fehler);
  EXPECT_THROW(VorschlaegeBerechnen(2, 1), Fehler);
  EXPECT_THROW(VorschlaegeBerechnen(2, 15), Fehler);
  EXPECT_THROW(VorschlaegeBerechnen(2, 3, -1), Fehler);
}

}  // namespace

namespace {

// Every monic modulus of a few small orders, against the program's own
// tables (no FLINT on that route): the order of x by repeated table
// multiplication of element p, the units as the elements with an inverse.
class AnalyseGegenTafeln : public ::testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

TEST_P(AnalyseGegenTafeln, JederModul) {
  const auto [p, q] = GetParam();
  std::int32_t n = 1;
  for (std::int32_t i = 0; i < q; ++i) n *= p;
  for (std::int32_t nummer = 0; nummer < n; ++nummer) {
    IntArray k(static_cast<std::size_t>(q) + 1, 0);
    for (std::int32_t i = 0, r = nummer; i < q; ++i, r /= p) k[static_cast<std::size_t>(i)] = r % p;
    k[static_cast<std::size_t>(q)] = 1;
    const Polynom m(k);
    const C_Galois feld(n, p, q, m);
    std::int64_t einheiten = 0;
    for (std::int32_t a = 1; a < n; ++a)
      for (std::int32_t b = 1; b < n; ++b)
        if (feld.Multiplikation(a, b) == 1) {
          ++einheiten;
          break;
        }
    std::optional<std::string> ordnung;
    if (m.Koeffizient(0) != 0) {
      std::int32_t y = p, o = 1;
      while (y != 1) y = feld.Multiplikation(y, p), ++o;
      ordnung = std::to_string(o);
    }
    const Modulanalyse a = ModulAnalysieren(m, p);
    SCOPED_TRACE(m.AlsText());
    EXPECT_EQ(a.einheiten, std::to_string(einheiten));
    EXPECT_EQ(a.ordnungX, ordnung);
    EXPECT_EQ(a.irreduzibel, einheiten == n - 1);
    EXPECT_EQ(a.primitiv, einheiten == n - 1 && ordnung == std::to_string(n - 1));
    EXPECT_EQ(a.irreduzibel, FlintIrreduzibel(m, p));
    EXPECT_EQ(a.primitiv, FlintPrimitiv(m, p));
  }
}

INSTANTIATE_TEST_SUITE_P(KleineOrdnungen, AnalyseGegenTafeln,
                         ::testing::Values(std::pair{2, 2}, std::pair{2, 4}, std::pair{2, 6}, std::pair{3, 3},
                                           std::pair{3, 4}, std::pair{5, 3}, std::pair{7, 2},
                                           std::pair{11, 2}),
                         [](const auto& info) {
                           return "GF" + std::to_string(info.param.first) + "_" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
