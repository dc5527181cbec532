/*
 * Checks the facts computed for each element of a finite field or ring against precomputed
 * expectations, against identities evaluated through the field's own addition and multiplication
 * tables, and against FLINT. The facts are order, inverse, logarithm, trace, norm, minimal
 * polynomial, conjugates and annihilators. Each Feldfall holds a field's parameters and its
 * expected rows; Bauen turns it into a C_Galois, a C_Feldwissen is built over that, and
 * ElementfaktenBerechnen or AlleElementfakten produce the Elementfakten being compared. Negative
 * expected values mark facts that must be absent, and Wert maps them to empty optionals. Separate
 * tests cover the choice of alpha, Log/Exp round trips in GF(2^12) and the error messages.
 */
#include "insight/u_Element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "insight/u_Darstellung.h"
#include "zahlentheorie/u_Flint.h"

namespace {

// Expected facts from tests/insight/elementwerte.py (plain integer arithmetic,
// minimal polynomials by search, norm as k^((n-1)/(p-1))); -1 = absent.
struct Erwartet {
  std::int32_t zahl, ordnung, inverses, log, spur, norm;
  std::string minimalpolynom;
  std::vector<std::int32_t> konjugierte;
  // Used only for rings; the data gives n for zero and 1 for every unit, since zero always
  // annihilates.
  std::int32_t annihilatoren;
};

struct Feldfall {
  std::string name;
  std::int32_t n, p, q;
  Polynom modul;  // lowest first; empty for a prime field
  // When false, alpha is -1 and only order, inverse and annihilators are expected.
  bool koerper;
  std::int32_t alpha;
  std::vector<Erwartet> werte;
};

void PrintTo(const Feldfall& f, std::ostream* os) { *os << f.name; }

std::unique_ptr<C_Galois> Bauen(const Feldfall& f) {
  // q == 1 means a prime field, which is built without a modulus.
  if (f.q == 1) return std::make_unique<C_Galois>(f.n, f.p, f.q);
  return std::make_unique<C_Galois>(f.n, f.p, f.q, f.modul);
}

// Maps -1 to an empty optional and keeps 0 and up, so absent facts compare equal to nullopt.
std::optional<std::int32_t> Wert(std::int32_t v) {
  return v < 0 ? std::nullopt : std::optional<std::int32_t>(v);
}

const std::vector<Feldfall>& Felder() {
  // Each row lists the element number, order, inverse, log, trace, norm, minimal polynomial,
  // conjugates and annihilator count. In GF(256), 2 = 3^25 has order 255/gcd(25,255) = 255/5 = 51.
  static const std::vector<Feldfall> felder = {
      {"GF256_AES",
       256,
       2,
       8,
       Polynom({1, 1, 0, 1, 1, 0, 0, 0, 1}),
       true,
       3,
       {
           {0, -1, -1, -1, 0, 0, "x", {0}, -1},
           {1, 1, 1, 0, 0, 1, "x+1", {1}, -1},
           {2, 51, 141, 25, 0, 1, "x^8+x^4+x^3+x+1", {2, 4, 16, 27, 94, 228, 77, 250}, -1},
           {3, 255, 246, 1, 0, 1, "x^8+x^4+x^3+x^2+1", {3, 5, 17, 26, 95, 229, 76, 251}, -1},
           {83, 85, 202, 48, 0, 1, "x^8+x^6+x^5+x^4+x^2+x+1", {83, 181, 252, 22, 15, 85, 161, 247}, -1},
           {202, 85, 83, 207, 1, 1, "x^8+x^7+x^6+x^4+x^3+x^2+1", {202, 117, 205, 96, 199, 36, 124, 140}, -1},
           {87, 255, 191, 98, 0, 1, "x^8+x^6+x^5+x^2+1", {87, 165, 231, 72, 235, 24, 91, 245}, -1},
           {131, 51, 128, 80, 1, 1, "x^8+x^7+x^6+x^5+x^4+x+1", {131, 159, 212, 58, 51, 114, 216, 106}, -1},
           {255, 255, 28, 7, 0, 1, "x^8+x^6+x^5+x^3+1", {255, 19, 30, 79, 254, 18, 31, 78}, -1},
       }},
      {"GF9_x2p1",
       9,
       3,
       2,
       Polynom({1, 0, 1}),
       true,
       4,
       {
           {0, -1, -1, -1, 0, 0, "x", {0}, -1},
           {1, 1, 1, 0, 2, 1, "x+2", {1}, -1},
           {2, 2, 2, 4, 1, 1, "x+1", {2}, -1},
           {3, 4, 6, 6, 0, 1, "x^2+1", {3, 6}, -1},
           {4, 8, 5, 1, 2, 2, "x^2+x+2", {4, 7}, -1},
           {5, 8, 4, 7, 1, 2, "x^2+2x+2", {5, 8}, -1},
           {6, 4, 3, 2, 0, 1, "x^2+1", {6, 3}, -1},
           {7, 8, 8, 3, 2, 2, "x^2+x+2", {7, 4}, -1},
           {8, 8, 7, 5, 1, 2, "x^2+2x+2", {8, 5}, -1},
       }},
      {"GF16_x4px1",
       16,
       2,
       4,
       Polynom({1, 1, 0, 0, 1}),
       true,
       2,
       {
           {0, -1, -1, -1, 0, 0, "x", {0}, -1},
           {1, 1, 1, 0, 0, 1, "x+1", {1}, -1},
           {2, 15, 9, 1, 0, 1, "x^4+x+1", {2, 4, 3, 5}, -1},
           {3, 15, 14, 4, 0, 1, "x^4+x+1", {3, 5, 2, 4}, -1},
           {4, 15, 13, 2, 0, 1, "x^4+x+1", {4, 3, 5, 2}, -1},
           {5, 15, 11, 8, 0, 1, "x^4+x+1", {5, 2, 4, 3}, -1},
           {6, 3, 7, 5, 0, 1, "x^2+x+1", {6, 7}, -1},
           {7, 3, 6, 10, 0, 1, "x^2+x+1", {7, 6}, -1},
           {8, 5, 15, 3, 1, 1, "x^4+x^3+x^2+x+1", {8, 12, 15, 10}, -1},
           {9, 15, 2, 14, 1, 1, "x^4+x^3+1", {9, 13, 14, 11}, -1},
           {10, 5, 12, 9, 1, 1, "x^4+x^3+x^2+x+1", {10, 8, 12, 15}, -1},
           {11, 15, 5, 7, 1, 1, "x^4+x^3+1", {11, 9, 13, 14}, -1},
           {12, 5, 10, 6, 1, 1, "x^4+x^3+x^2+x+1", {12, 15, 10, 8}, -1},
           {13, 15, 4, 13, 1, 1, "x^4+x^3+1", {13, 14, 11, 9}, -1},
           {14, 15, 3, 11, 1, 1, "x^4+x^3+1", {14, 11, 9, 13}, -1},
           {15, 5, 8, 12, 1, 1, "x^4+x^3+x^2+x+1", {15, 10, 8, 12}, -1},
       }},
      {"GF7",
       7,
       7,
       1,
       Polynom(),
       true,
       3,
       {
           {0, -1, -1, -1, 0, 0, "x", {0}, -1},
           {1, 1, 1, 0, 1, 1, "x+6", {1}, -1},
           {2, 3, 4, 2, 2, 2, "x+5", {2}, -1},
           {3, 6, 5, 1, 3, 3, "x+4", {3}, -1},
           {4, 3, 2, 4, 4, 4, "x+3", {4}, -1},
           {5, 6, 3, 5, 5, 5, "x+2", {5}, -1},
           {6, 2, 6, 3, 6, 6, "x+1", {6}, -1},
       }},
      {"Ring16_x4p1",
       16,
       2,
       4,
       Polynom({1, 0, 0, 0, 1}),
       false,
       -1,
       {
           {0, -1, -1, -1, -1, -1, "", {}, 16},
           {1, 1, 1, -1, -1, -1, "", {}, 1},
           {2, 4, 8, -1, -1, -1, "", {}, 1},
           {3, -1, -1, -1, -1, -1, "", {}, 2},
           {4, 2, 4, -1, -1, -1, "", {}, 1},
           {5, -1, -1, -1, -1, -1, "", {}, 4},
           {6, -1, -1, -1, -1, -1, "", {}, 2},
           {7, 4, 13, -1, -1, -1, "", {}, 1},
           {8, 4, 2, -1, -1, -1, "", {}, 1},
           {9, -1, -1, -1, -1, -1, "", {}, 2},
           {10, -1, -1, -1, -1, -1, "", {}, 4},
           {11, 2, 11, -1, -1, -1, "", {}, 1},
           {12, -1, -1, -1, -1, -1, "", {}, 2},
           {13, 4, 7, -1, -1, -1, "", {}, 1},
           {14, 2, 14, -1, -1, -1, "", {}, 1},
           {15, -1, -1, -1, -1, -1, "", {}, 8},
       }},
      {"Ring9_x2p2xp1",
       9,
       3,
       2,
       Polynom({1, 2, 1}),
       false,
       -1,
       {
           {0, -1, -1, -1, -1, -1, "", {}, 9},
           {1, 1, 1, -1, -1, -1, "", {}, 1},
           {2, 2, 2, -1, -1, -1, "", {}, 1},
           {3, 6, 7, -1, -1, -1, "", {}, 1},
           {4, -1, -1, -1, -1, -1, "", {}, 3},
           {5, 3, 6, -1, -1, -1, "", {}, 1},
           {6, 3, 5, -1, -1, -1, "", {}, 1},
           {7, 6, 3, -1, -1, -1, "", {}, 1},
           {8, -1, -1, -1, -1, -1, "", {}, 3},
       }},
  };
  return felder;
}

class Elementfakten_ : public ::testing::TestWithParam<Feldfall> {};

TEST_P(Elementfakten_, WieUnabhaengigGerechnet) {
  const Feldfall& fall = GetParam();
  const auto feld = Bauen(fall);
  const C_Feldwissen wissen(*feld);
  EXPECT_EQ(wissen.IstKoerper(), fall.koerper);
  EXPECT_EQ(wissen.Alpha(), fall.alpha);
  for (const Erwartet& e : fall.werte) {
    SCOPED_TRACE(e.zahl);
    const Elementfakten f = ElementfaktenBerechnen(wissen, e.zahl);
    EXPECT_EQ(f.zahl, e.zahl);
    // The polynomial text comes only from the base-p digits of the number, so it is checked the
    // same way for fields and rings.
    EXPECT_EQ(f.polynom, Elementpolynom(e.zahl, fall.p).AlsText());
    // In characteristic p each nonzero element has additive order p; zero has order 1.
    EXPECT_EQ(f.additiveOrdnung, e.zahl == 0 ? 1 : fall.p);
    EXPECT_EQ(f.ordnung, Wert(e.ordnung));
    EXPECT_EQ(f.inverses, Wert(e.inverses));
    EXPECT_EQ(f.einheit, e.inverses >= 0);
    // Hex is produced only in characteristic 2.
    EXPECT_EQ(f.hex.has_value(), fall.p == 2);
    if (fall.koerper) {
      EXPECT_EQ(f.log, Wert(e.log));
      EXPECT_EQ(f.spur, Wert(e.spur));
      EXPECT_EQ(f.norm, Wert(e.norm));
      EXPECT_EQ(f.minimalpolynom, e.minimalpolynom);
      EXPECT_EQ(f.konjugierte, e.konjugierte);
      EXPECT_EQ(f.alpha, fall.alpha);
      // An element is primitive exactly when its order is n-1; zero, with no order, counts as not
      // primitive.
      EXPECT_EQ(f.primitiv, e.ordnung == fall.n - 1);
      // A field has no zero divisors, so these ring-only facts must be absent.
      EXPECT_FALSE(f.nullteiler.has_value());
      EXPECT_FALSE(f.annihilatoren.has_value());
    } else {
      EXPECT_EQ(f.annihilatoren, Wert(e.annihilatoren));
      // Zero is left unclassified. A nonzero k is a zero divisor when more than zero annihilates
      // it: in Ring16, 3 has 2 annihilators and is one.
      if (e.zahl == 0)
        EXPECT_FALSE(f.nullteiler.has_value());
      else
        EXPECT_EQ(f.nullteiler, e.annihilatoren > 1);
      // Facts that need a field are all absent in rings.
      for (const auto& fehlt : {f.log, f.alpha, f.spur, f.norm}) EXPECT_FALSE(fehlt.has_value());
      EXPECT_FALSE(f.primitiv.has_value());
      EXPECT_FALSE(f.minimalpolynom.has_value());
      EXPECT_FALSE(f.konjugierte.has_value());
    }
  }
}

// Identities every element of a field satisfies, checked through the tables
// for all elements rather than through the code's own formulas.
TEST_P(Elementfakten_, IdentitaetenFuerAlleElemente) {
  const Feldfall& fall = GetParam();
  const auto feld = Bauen(fall);
  const C_Feldwissen wissen(*feld);
  std::int32_t primitive = 0;
  for (std::int32_t k = 0; k < fall.n; ++k) {
    SCOPED_TRACE(k);
    const Elementfakten f = ElementfaktenBerechnen(wissen, k);
    ASSERT_EQ(f.vektor.size(), static_cast<std::size_t>(fall.q));
    std::int32_t zahl = 0;
    // Horner's rule over the digits, highest first, rebuilds the number: for GF(9), 7 has the
    // vector (1,2), giving 2, then 2*3+1 = 7.
    for (std::int32_t i = fall.q - 1; i >= 0; --i)
      zahl = zahl * fall.p + f.vektor[static_cast<std::size_t>(i)];
    EXPECT_EQ(zahl, k);
    if (f.inverses) {
      EXPECT_EQ(feld->Multiplikation(k, *f.inverses), 1);
    }
    if (f.ordnung) {
      // Multiplying k into 1 ordnung times must reach 1 only at the last step, which proves the
      // reported order is minimal and not just a multiple.
      std::int32_t v = 1;
      for (std::int32_t i = 0; i < *f.ordnung; ++i) {
        v = feld->Multiplikation(v, k);
        if (i + 1 < *f.ordnung) {
          EXPECT_NE(v, 1) << "order too large at " << i + 1;
        }
      }
      EXPECT_EQ(v, 1);
    }
    if (!fall.koerper) continue;
    // In a field primitiv, log, spur, norm and the minimal polynomial are present, so
    // dereferencing them is expected to succeed.
    if (*f.primitiv) ++primitive;
    // Zero has no logarithm.
    if (k != 0) {
      EXPECT_EQ(wissen.Exp(*f.log), k);
    }
    // The minimal polynomial, read back, vanishes at k (Horner through the tables).
    const Polynom mp = PolynomAusText(*f.minimalpolynom);
    std::int32_t v = 0;
    for (std::int32_t i = mp.Grad(); i >= 0; --i) {
      // Coefficients are used as element numbers, and numbers below p are the constants, so every
      // coefficient must be below p.
      ASSERT_LT(mp.Koeffizient(i), fall.p);
      v = feld->Addition(feld->Multiplikation(v, k), mp.Koeffizient(i));
    }
    EXPECT_EQ(v, 0);
    // Its degree equals the number of conjugates and divides q: in GF(16), 6 has x^2+x+1, with
    // degree 2 dividing 4.
    EXPECT_EQ(mp.Grad(), static_cast<std::int32_t>(f.konjugierte->size()));
    EXPECT_EQ(fall.q % mp.Grad(), 0);
    EXPECT_LT(*f.spur, fall.p);
    EXPECT_LT(*f.norm, fall.p);
  }
  if (fall.koerper) {
    // Trace and norm are onto GF(p): each value of the trace is taken by
    // n/p elements, each nonzero norm by (n-1)/(p-1).
    std::vector<std::int32_t> spuren(static_cast<std::size_t>(fall.p)),
        normen(static_cast<std::size_t>(fall.p));
    for (std::int32_t k = 0; k < fall.n; ++k) {
      const Elementfakten f = ElementfaktenBerechnen(wissen, k);
      ++spuren[static_cast<std::size_t>(*f.spur)];
      ++normen[static_cast<std::size_t>(*f.norm)];
    }
    // Only zero has norm 0. In GF(9) each trace value is taken by 9/3 = 3 elements, and norms 1
    // and 2 by (9-1)/(3-1) = 4 each.
    EXPECT_EQ(normen[0], 1);
    for (std::int32_t c = 0; c < fall.p; ++c) {
      EXPECT_EQ(spuren[static_cast<std::size_t>(c)], fall.n / fall.p) << c;
      if (c > 0) {
        EXPECT_EQ(normen[static_cast<std::size_t>(c)], (fall.n - 1) / (fall.p - 1)) << c;
      }
    }
    std::int32_t phi = 0;
    // Counts exponents coprime to n-1, which is Euler's phi: for GF(16), phi(15) = 8 primitive
    // elements.
    for (std::int32_t e = 1; e <= fall.n - 1; ++e) phi += std::gcd(e, fall.n - 1) == 1;
    EXPECT_EQ(primitive, phi);
    EXPECT_EQ(wissen.AnzahlPrimitive(), phi);
  } else {
    // A ring has no generator, so it reports zero primitive elements.
    EXPECT_EQ(wissen.AnzahlPrimitive(), 0);
  }
}

// The C_Feldwissen arithmetic must agree with the C_Galois tables on every pair; rings are
// skipped.
TEST(Feldwissen, SummeUndProduktWieDieTabellen) {
  for (const Feldfall& fall : Felder()) {
    if (!fall.koerper) continue;
    const auto feld = Bauen(fall);
    const C_Feldwissen wissen(*feld);
    for (std::int32_t a = 0; a < fall.n; ++a) {
      for (std::int32_t b = 0; b < fall.n; ++b) {
        ASSERT_EQ(wissen.Summe(a, b), feld->Addition(a, b)) << fall.name << ": " << a << " + " << b;
        ASSERT_EQ(wissen.Produkt(a, b), feld->Multiplikation(a, b)) << fall.name << ": " << a << " * " << b;
      }
    }
  }
}

TEST_P(Elementfakten_, AlleWieEinzeln) {
  const auto feld = Bauen(GetParam());
  const C_Feldwissen wissen(*feld);
  const std::vector<Elementfakten> alle = AlleElementfakten(wissen);
  ASSERT_EQ(alle.size(), static_cast<std::size_t>(feld->n()));
  for (std::int32_t k = 0; k < feld->n(); ++k) {
    // Compared with == inside EXPECT_TRUE, so a failure reports only the element number.
    EXPECT_TRUE(alle[static_cast<std::size_t>(k)] == ElementfaktenBerechnen(wissen, k)) << k;
  }
}

// The tables' answers against FLINT's: the order of x, the number of units,
// irreducible minimal polynomials, and one primitive polynomial per q
// primitive elements.
TEST_P(Elementfakten_, TabellenUndFlintStimmenUeberein) {
  const Feldfall& fall = GetParam();
  const auto feld = Bauen(fall);
  const C_Feldwissen wissen(*feld);
  const std::vector<Elementfakten> alle = AlleElementfakten(wissen);
  // These FLINT checks need a modulus, so prime fields skip them.
  if (fall.q >= 2) {
    const std::optional<std::string> ordnungX = FlintOrdnungX(fall.modul, fall.p);
    // Element number p has the digits (0,1) and so is the polynomial x; in GF(9) that is 3.
    const Elementfakten& x = alle[static_cast<std::size_t>(fall.p)];
    // x has an order only when it is a unit, and FLINT must agree on whether one exists as well as
    // on its value.
    EXPECT_EQ(x.ordnung.has_value(), ordnungX.has_value());
    if (x.ordnung && ordnungX) {
      EXPECT_EQ(IntToStr(*x.ordnung), *ordnungX);
    }
    const auto einheiten =
        std::count_if(alle.begin(), alle.end(), [](const Elementfakten& f) { return f.einheit; });
    // The unit count must match FLINT's count from the factored modulus. In Ring16, x^4+1 =
    // (x+1)^4 leaves 8 units, matching the 8 rows that have an inverse.
    EXPECT_EQ(IntToStr(einheiten), FlintEinheiten(FlintFaktorisieren(fall.modul, fall.p), fall.p));
  }
  if (!fall.koerper) return;
  std::set<std::string> primitivePolynome;
  for (const Elementfakten& f : alle) {
    const Polynom mp = PolynomAusText(*f.minimalpolynom);
    // Every minimal polynomial must be irreducible over GF(p).
    EXPECT_TRUE(FlintIrreduzibel(mp, fall.p)) << f.zahl << ": " << *f.minimalpolynom;
    // Only full-degree polynomials can be primitive, so only those are compared with the element's
    // primitivity.
    if (mp.Grad() == fall.q && fall.q >= 2) {
      EXPECT_EQ(FlintPrimitiv(mp, fall.p), *f.primitiv) << f.zahl << ": " << *f.minimalpolynom;
    }
    if (*f.primitiv) primitivePolynome.insert(*f.minimalpolynom);
  }
  // Each primitive polynomial has q primitive roots, so the distinct set has phi(n-1)/q members:
  // in GF(16), 8/4 = 2, namely x^4+x+1 and x^4+x^3+1.
  if (fall.q >= 2) {
    EXPECT_EQ(IntToStr(static_cast<std::int64_t>(primitivePolynome.size())),
              FlintAnzahlPrimitiv(fall.p, fall.q));
  }
}

INSTANTIATE_TEST_SUITE_P(Felder, Elementfakten_, ::testing::ValuesIn(Felder()),
                         [](const ::testing::TestParamInfo<Feldfall>& info) { return info.param.name; });

TEST(Feldwissen, AlphaIstXWennXPrimitivSonstKleinstesPrimitives) {
  // x^4+x^3+x^2+x+1 is irreducible but x has order 5: alpha is x+1 = 3.
  const C_Galois gf16(16, 2, 4, Polynom({1, 1, 1, 1, 1}));
  const C_Feldwissen w16(gf16);
  EXPECT_TRUE(w16.IstKoerper());
  EXPECT_EQ(w16.Alpha(), 3);
  // GF(2) and GF(3): the unit group is {1} resp. {1, 2}.
  const C_Galois gf2(2, 2, 1);
  const C_Feldwissen w2(gf2);
  // In GF(2) the only unit is 1, so alpha is 1 with logarithm 0, and it counts as primitive.
  EXPECT_EQ(w2.Alpha(), 1);
  EXPECT_EQ(w2.Log(1), 0);
  EXPECT_EQ(w2.AnzahlPrimitive(), 1);
  const Elementfakten eins = ElementfaktenBerechnen(w2, 1);
  EXPECT_EQ(eins.ordnung, 1);
  EXPECT_EQ(eins.primitiv, true);
  EXPECT_EQ(eins.minimalpolynom, "x+1");
  // Hex is present because the characteristic is 2.
  EXPECT_EQ(eins.hex, "0x1");
  const C_Galois gf3(3, 3, 1);
  EXPECT_EQ(C_Feldwissen(gf3).Alpha(), 2);
}

TEST(Feldwissen, LogUndExpSindUmkehrungenInGF2hoch12) {
  // x^12+x^6+x^4+x+1 is primitive (a standard table entry), so alpha = x.
  const C_Galois feld(4096, 2, 12, Polynom({1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1}));
  const C_Feldwissen w(feld);
  ASSERT_TRUE(w.IstKoerper());
  EXPECT_EQ(w.Alpha(), 2);
  // Log must undo Exp for every exponent of the 4095-element unit group.
  for (std::int32_t e = 0; e < 4095; ++e) ASSERT_EQ(w.Log(w.Exp(e)), e);
  // Each further power equals the previous one times x, which confirms that Exp is driven by alpha
  // = 2.
  for (std::int32_t e = 0; e + 1 < 4095; ++e) ASSERT_EQ(feld.Multiplikation(w.Exp(e), 2), w.Exp(e + 1));
  // 4095 = 3^2 * 5 * 7 * 13: phi = 6 * 4 * 6 * 12.
  EXPECT_EQ(w.AnzahlPrimitive(), 1728);
}

TEST(Feldwissen, FehlerMitDeutscherMeldung) {
  const C_Galois ohnePolynom(16, 2, 4);
  // A field without a polynomial has no multiplication table, so building C_Feldwissen must throw
  // Fehler.
  EXPECT_THROW(C_Feldwissen{ohnePolynom}, Fehler);
  const C_Galois gf9(9, 3, 2, Polynom({1, 0, 1}));
  const C_Feldwissen w(gf9);
  // Values below 0, exactly n, and far above n must all be rejected; ADD_FAILURE runs only if no
  // exception came.
  for (std::int32_t k : {-1, 9, 1000}) {
    try {
      ElementfaktenBerechnen(w, k);
      ADD_FAILURE() << k;
    } catch (const Fehler& e) {
      // The message repeats the rejected number and the valid range 0 to n-1.
      EXPECT_EQ(std::string(e.what()), "Die Elementnummer " + IntToStr(k) + " liegt nicht zwischen 0 und 8.");
    }
  }
}

}  // namespace
