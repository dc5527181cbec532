/*
 * Tests the GF(p^q) code. Element j is the polynomial whose coefficients are the base-p digits of
 * j. Each field has an addition table and, once a modulus is set, a multiplication table, or it
 * computes without tables. C_Galois answers the four operations from these and can be cancelled
 * through a progress callback while it builds. The fast table builder is checked cell by cell
 * against a reference builder, against the tableless path and against independent digit arithmetic
 * (Ziffernrechnung). C_GFSammlung keeps fields sorted by order and either rejects or replaces a
 * field whose order is already present.
 */
#include "field/u_Galois.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arithmetic/u_Primzahlen.h"

// Lets gtest print a Polynom in failure messages as its text instead of raw bytes.
void PrintTo(const Polynom& p, std::ostream* os) { *os << p.AlsText(); }

namespace {

// Records a non-fatal failure if PolynomEinlesen rejects the text, but still returns whatever the
// polynomial holds, so the calling test keeps running.
Polynom Eingelesen(const char* text, std::int32_t p, std::int32_t q) {
  Polynom polynom;
  EXPECT_TRUE(PolynomEinlesen(polynom, text, p, q)) << text;
  return polynom;
}

// Row i of a table as its results for j = i ... n-1.
IntArray Zeile(const C_Tabelle& t, std::int32_t i) {
  IntArray zeile;
  // Only cells with j >= i are read, matching the triangular cell count that Zellenzahl(2) == 3
  // checks below.
  for (std::int32_t j = i; j < t.Ordnung(); ++j) zeile.push_back(t.Ergebnis(i, j));
  return zeile;
}

TEST(Elemente, ZiffernZurBasisP) {
  // Base-3 digits of the index, low first: 5 = 1*3 + 2 gives x+2, and 6 = 2*3 gives 2x.
  const PolyArray gf9 = Elemente(9, 3, 2);
  ASSERT_EQ(gf9.size(), 9u);
  EXPECT_EQ(gf9[5].AlsText(), "x+2");
  EXPECT_EQ(gf9[6].AlsText(), "2x");
  EXPECT_EQ(gf9[3].AlsText(), "x");
  EXPECT_EQ(gf9[0], (Polynom{0}));
  EXPECT_EQ(gf9[2].Grad(), 0);
  EXPECT_EQ(gf9[8].Grad(), 1);
  // 6 is 110 in base 2, so its polynomial is x^2+x.
  EXPECT_EQ(Elemente(8, 2, 3)[6].AlsText(), "x^2+x");
  const PolyArray gf1024 = Elemente(1024, 2, 10);
  // Evaluating at x = p turns the digits back into the index, so every one of the 1024 elements
  // must return its own position.
  for (std::int32_t j = 0; j < 1024; ++j) ASSERT_EQ(gf1024[static_cast<std::size_t>(j)].Wert(2), j);
}

TEST(Tabellen, GF3WieVonHandGerechnet) {
  // A prime field (q = 1) needs no modulus: both tables are plain arithmetic mod 3, e.g. row 1 of
  // the addition table is 1+1 = 2, 1+2 = 0, and 2*2 = 4 = 1.
  const C_Galois gf3(3, 3, 1);
  EXPECT_EQ(Zeile(gf3.AddTabelle(), 0), (IntArray{0, 1, 2}));
  EXPECT_EQ(Zeile(gf3.AddTabelle(), 1), (IntArray{2, 0}));
  EXPECT_EQ(Zeile(gf3.AddTabelle(), 2), (IntArray{1}));
  ASSERT_NE(gf3.MultTabelle(), nullptr);
  EXPECT_EQ(Zeile(*gf3.MultTabelle(), 0), (IntArray{0, 0, 0}));
  EXPECT_EQ(Zeile(*gf3.MultTabelle(), 1), (IntArray{1, 2}));
  EXPECT_EQ(Zeile(*gf3.MultTabelle(), 2), (IntArray{1}));
  // Ergebnis accepts i > j as well and gives the same cell as (j, i).
  EXPECT_EQ(gf3.AddTabelle().Ergebnis(2, 1), gf3.AddTabelle().Ergebnis(1, 2));
  EXPECT_FALSE(gf3.IrrPolynom().has_value());
}

TEST(Tabellen, GF4MitIrreduziblemPolynom) {
  const C_Galois gf4(4, 2, 2, Eingelesen("x^2+x+1", 2, 2));
  // With x^2 = x+1: 2*2 is x*x = x+1 = 3; 2*3 is x^2+x = 1; 3*3 is x^2+1 = x = 2; and 2+3 is x +
  // (x+1) = 1.
  EXPECT_EQ(gf4.Multiplikation(2, 2), 3);
  EXPECT_EQ(gf4.Multiplikation(2, 3), 1);
  EXPECT_EQ(gf4.Multiplikation(3, 3), 2);
  EXPECT_EQ(gf4.Addition(2, 3), 1);
}

TEST(Tabellen, ZweiElementeHabenDreiZellen) {
  // Two elements give the three cells (0,0), (0,1) and (1,1).
  EXPECT_EQ(C_Tabelle::Zellenzahl(2), 3);
  const C_Galois gf2(2, 2, 1);
  EXPECT_EQ(gf2.AddTabelle().Ordnung(), 2);
  EXPECT_EQ(Zeile(gf2.AddTabelle(), 0), (IntArray{0, 1}));
  EXPECT_EQ(Zeile(gf2.AddTabelle(), 1), (IntArray{0}));
}

TEST(Urbilder, KapazitaetUndReihenfolge) {
  const C_Galois gf3(3, 3, 1);
  // Urbilder(a, r) lists every x with a op x = r: 1+1 = 2 and 2+1 = 0 in GF(3), while 0*x is never
  // 1 and always 0.
  EXPECT_EQ(gf3.AddTabelle().Urbilder(1, 2), (IntArray{1}));
  EXPECT_EQ(gf3.AddTabelle().Urbilder(2, 0), (IntArray{1}));  // found in column 2, row 1
  EXPECT_EQ(gf3.MultTabelle()->Urbilder(0, 1), IntArray{});
  EXPECT_EQ(gf3.MultTabelle()->Urbilder(0, 0), (IntArray{0, 1, 2}));

  const C_Galois gf101(101, 101, 1);
  IntArray erste100;
  for (std::int32_t x = 0; x < 100; ++x) erste100.push_back(x);
  // Every x solves 0*x = 0, yet exactly the 100 elements 0 to 99 are expected, the multiplication
  // table's Kapazitaet checked below.
  EXPECT_EQ(gf101.Division(0, 0), erste100);
  // The addition table's capacity is one.
  EXPECT_EQ(gf101.AddTabelle().Kapazitaet(), 1);
  EXPECT_EQ(gf101.MultTabelle()->Kapazitaet(), 100);
}

TEST(C_Galois, VierOperationenInGF3UndGF5) {
  const C_Galois gf3(3, 3, 1);
  // 2+2 = 4 = 1 and 2*2 = 1. Subtraktion and Division take the known operand first and the result
  // second, and return the list of all x with a+x = b or a*x = b.
  EXPECT_EQ(gf3.Addition(2, 2), 1);
  EXPECT_EQ(gf3.Multiplikation(2, 2), 1);
  EXPECT_EQ(gf3.Subtraktion(1, 2), (IntArray{1}));
  EXPECT_EQ(gf3.Subtraktion(2, 1), (IntArray{2}));  // x + 2 = 1
  EXPECT_EQ(gf3.Division(2, 1), (IntArray{2}));
  EXPECT_EQ(gf3.Division(0, 0), (IntArray{0, 1, 2}));
  EXPECT_EQ(gf3.Division(0, 1), IntArray{});

  const C_Galois gf5(5, 5, 1);
  EXPECT_EQ(gf5.Division(2, 1), (IntArray{3}));  // 3 * 2 = 1
  EXPECT_EQ(gf5.Subtraktion(1, 3), (IntArray{2}));
}

TEST(C_Galois, OhnePolynomNurAdditionstabelle) {
  C_Galois gf4(4, 2, 2);
  // Without a modulus the element polynomials still exist in digit order, but only the addition
  // table is built.
  EXPECT_EQ(gf4.Zuordnungen()[0].AlsText(), "0");
  EXPECT_EQ(gf4.Zuordnungen()[1].AlsText(), "1");
  EXPECT_EQ(gf4.Zuordnungen()[2].AlsText(), "x");
  EXPECT_EQ(gf4.Zuordnungen()[3].AlsText(), "x+1");
  EXPECT_EQ(gf4.MultTabelle(), nullptr);
  EXPECT_FALSE(gf4.HatMultiplikation());
  EXPECT_EQ(gf4.Addition(2, 3), 1);

  // Setting a polynomial afterwards adds the multiplication table to the same object.
  gf4.SetzePolynom(Eingelesen("x^2+x+1", 2, 2));
  ASSERT_NE(gf4.MultTabelle(), nullptr);
  ASSERT_TRUE(gf4.IrrPolynom().has_value());
  EXPECT_TRUE(gf4.HatMultiplikation());
  EXPECT_EQ(gf4.Multiplikation(3, 3), 2);
  // x*(x+1) = x^2+x = 1 under x^2+x+1, so the only y with 2*y = 1 is 3.
  EXPECT_EQ(gf4.Division(2, 1), (IntArray{3}));
}

TEST(C_Galois, ReduziblesPolynomGibtMehrereOderKeineQuotienten) {
  C_Galois gf4(4, 2, 2, Eingelesen("x^2+x+1", 2, 2));
  // x^2+1 = (x+1)^2 over GF(2), so the new modulus is reducible and the tables form a ring, not a
  // field.
  gf4.SetzePolynom(Eingelesen("x^2+1", 2, 2));
  EXPECT_EQ(gf4.IrrPolynom()->AlsText(), "x^2+1");
  // (x+1)^2 = x^2+1, which reduces to 0.
  EXPECT_EQ(gf4.Multiplikation(3, 3), 0);
  // (x+1)*y = 0 holds for y = 0 and y = x+1, so two quotients.
  EXPECT_EQ(gf4.Division(3, 0), (IntArray{0, 3}));
  // x+1 is a zero divisor, so no y gives (x+1)*y = 1.
  EXPECT_EQ(gf4.Division(3, 1), IntArray{});
}

TEST(C_Galois, FortschrittUndAbbruch) {
  std::int64_t zuletzt = -1, gesamt = 0;
  // The callback gets work done e and the total g and returns true to go on; the test checks that
  // e never falls, ends at g, and that g is 18 here.
  const C_Galois gf9(9, 3, 2, Eingelesen("x^2+1", 3, 2), [&](std::int64_t e, std::int64_t g) {
    EXPECT_GE(e, zuletzt);
    zuletzt = e;
    gesamt = g;
    return true;
  });
  EXPECT_EQ(zuletzt, gesamt);
  EXPECT_EQ(gesamt, 18);

  // The callback refuses once e reaches 5, so the constructor throws Abbruch instead of returning
  // a half-built field.
  EXPECT_THROW(C_Galois(27, 3, 3, [](std::int64_t e, std::int64_t) { return e < 5; }), Abbruch);

  // A cancelled new polynomial leaves the field as it was.
  C_Galois gf8(8, 2, 3, Eingelesen("x^3+x+1", 2, 3));
  // A product under the old modulus, kept to show that the cancelled SetzePolynom left the
  // multiplication table untouched.
  const std::int32_t vorher = gf8.Multiplikation(5, 6);
  EXPECT_THROW(
      gf8.SetzePolynom(Eingelesen("x^3+x^2+1", 2, 3), [](std::int64_t, std::int64_t) { return false; }),
      Abbruch);
  EXPECT_EQ(gf8.IrrPolynom()->AlsText(), "x^3+x+1");
  EXPECT_EQ(gf8.Multiplikation(5, 6), vorher);
}

// --- The fast builder against the polynomial route, cell by cell. ---

// Monic polynomial of degree q whose lower coefficients are the digits of k.
Polynom Modul(std::int32_t p, std::int32_t q, std::int32_t k) {
  // The digits of k fill coefficients 0 to q-1, the top is 1; e.g. p = 2, q = 3, k = 3 gives
  // {1,1,0,1}, x^3+x+1, and k = 0 gives x^q.
  IntArray c(static_cast<std::size_t>(q) + 1, 0);
  for (std::int32_t i = 0; i < q; ++i, k /= p) c[static_cast<std::size_t>(i)] = k % p;
  c[static_cast<std::size_t>(q)] = 1;
  return Polynom(c);
}

// Trial division by every monic polynomial of degree 1 to q/2, since any factorisation has a
// factor of at most that degree. The divisor is monic, so the integer remainder reduced mod p
// equals the remainder over GF(p); Wert(p) of digits in 0 to p-1 is 0 only if all are 0.
bool IstIrreduzibel(const Polynom& m, std::int32_t p, std::int32_t q) {
  const Polynomrechnung r;
  for (std::int32_t d = 1; d <= q / 2; ++d) {
    std::int32_t anzahl = 1;
    // anzahl = p^d, the number of monic polynomials of degree d.
    for (std::int32_t i = 0; i < d; ++i) anzahl *= p;
    for (std::int32_t k = 0; k < anzahl; ++k) {
      Polynom rest = r.Rest(m, Modul(p, d, k));
      rest.Modulo(p);
      if (rest.Wert(p) == 0) return false;
    }
  }
  return true;
}

// Builds both tables twice, once fast from n, p and q and once the reference way from the element
// polynomials, and compares every cell with j >= i; modul is null for prime fields. The first
// mismatch stops the helper and names the field and the pair.
void VergleicheMitReferenz(std::int32_t n, std::int32_t p, std::int32_t q, const Polynom* modul) {
  const PolyArray elemente = Elemente(n, p, q);
  C_Addtabelle addSchnell, addReferenz;
  addSchnell.Aufbauen(n, p, q);
  addReferenz.AufbauenReferenz(n, p, elemente);
  C_Multtabelle multSchnell, multReferenz;
  multSchnell.Aufbauen(n, p, q, modul);
  multReferenz.AufbauenReferenz(n, p, q, modul, elemente);
  const std::string name = "GF(" + std::to_string(p) + "^" + std::to_string(q) + ")" +
                           (modul ? " mod " + modul->AlsText() : std::string());
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = i; j < n; ++j) {
      ASSERT_EQ(addSchnell.Ergebnis(i, j), addReferenz.Ergebnis(i, j)) << name << " " << i << "+" << j;
      ASSERT_EQ(multSchnell.Ergebnis(i, j), multReferenz.Ergebnis(i, j)) << name << " " << i << "*" << j;
    }
}

TEST(SchnellerAufbau, GleichDerReferenzFuerAlleOrdnungenBis256) {
  for (std::int32_t n = 2; n <= 256; ++n) {
    std::int32_t p, q;
    if (!Primzahlpotenz(n, p, q)) continue;
    if (q == 1) {
      VergleicheMitReferenz(n, p, q, nullptr);
      continue;
    }
    // Small fields with every monic modulus; larger ones with the first
    // irreducible, x^q itself, and a reducible one with every coefficient set.
    bool irreduzibel = false, reduzibel = false;
    // Sampling stride: every modulus up to order 32; above it every (n/7+1)-th k, e.g. 10 for n =
    // 64, so k = 0, 10, ..., 60, plus the first irreducible and k = n-1.
    const std::int32_t jeder = n <= 32 ? 1 : n / 7 + 1;
    for (std::int32_t k = 0; k < n; ++k) {
      const Polynom m = Modul(p, q, k);
      const bool irr = IstIrreduzibel(m, p, q);
      if (k % jeder == 0 || (irr && !irreduzibel) || k == n - 1) {
        VergleicheMitReferenz(n, p, q, &m);
        // A failed ASSERT only returns from the helper, so the test must stop itself here.
        if (HasFatalFailure()) return;
      }
      irreduzibel = irreduzibel || irr;
      reduzibel = reduzibel || !irr;
    }
    // Each order p^q with q > 1 must have met at least one irreducible and one reducible modulus
    // among all k.
    EXPECT_TRUE(irreduzibel && reduzibel) << n;
  }
}

TEST(SchnellerAufbau, GleichDerReferenzFuerGroessereFelder) {
  struct Feld {
    std::int32_t n, p, q;
  };
  for (const Feld f : {Feld{1024, 2, 10}, Feld{729, 3, 6}, Feld{625, 5, 4}}) {
    // Starts at k = 1 because k = 0 is x^q, which is never irreducible.
    std::int32_t k = 1;
    while (!IstIrreduzibel(Modul(f.p, f.q, k), f.p, f.q)) ++k;
    const Polynom m = Modul(f.p, f.q, k);
    VergleicheMitReferenz(f.n, f.p, f.q, &m);
  }
}

TEST(OhneTabellen, RechnetWieDieTabellen) {
  // Every pair of every order up to 64 (every monic modulus up to 16, a few
  // above, reducible ones included), and rows of GF(1024) and GF(625).
  const auto vergleiche = [](std::int32_t n, std::int32_t p, std::int32_t q, const std::optional<Polynom>& m,
                             std::int32_t schritt) {
    // The two constructors are picked at run time by whether m holds a polynomial, hence the heap
    // object; the OhneTabellen tag builds the field that computes every result without tables.
    const auto tabellen = m ? std::make_unique<C_Galois>(n, p, q, *m) : std::make_unique<C_Galois>(n, p, q);
    const C_Galois& mit = *tabellen;
    const C_Galois ohne(n, p, q, m, OhneTabellen{});
    ASSERT_TRUE(mit.HatTabellen());
    ASSERT_FALSE(ohne.HatTabellen());
    EXPECT_EQ(ohne.Zuordnungen(), mit.Zuordnungen());
    const std::string name = "GF(" + std::to_string(n) + ") " + (m ? m->AlsText() : "");
    // Only every schritt-th first operand is tried, but each of them against every b; Division is
    // limited further below to keep large fields fast.
    for (std::int32_t a = 0; a < n; a += schritt)
      for (std::int32_t b = 0; b < n; ++b) {
        ASSERT_EQ(ohne.Addition(a, b), mit.Addition(a, b)) << name << " " << a << "+" << b;
        ASSERT_EQ(ohne.Multiplikation(a, b), mit.Multiplikation(a, b)) << name << " " << a << "*" << b;
        ASSERT_EQ(ohne.Subtraktion(a, b), mit.Subtraktion(a, b)) << name << " " << b << "-" << a;
        if (n <= 64 || b % 97 == 0) {
          ASSERT_EQ(ohne.Division(a, b), mit.Division(a, b)) << name << " " << b << "/" << a;
        }
      }
    // An operand outside 0 to n-1 gives an empty list on the tableless field.
    EXPECT_TRUE(ohne.Subtraktion(n, 0).empty() && ohne.Division(-1, 0).empty());
  };
  for (std::int32_t n = 2; n <= 64; ++n) {
    std::int32_t p, q;
    if (!Primzahlpotenz(n, p, q)) continue;
    if (q == 1) {
      vergleiche(n, p, q, std::nullopt, 1);
      continue;
    }
    // Every modulus up to order 16, above that every (n/5+1)-th, e.g. k = 0, 6, 12, ... for n =
    // 27.
    for (std::int32_t k = 0; k < n; k += n <= 16 ? 1 : n / 5 + 1) {
      vergleiche(n, p, q, Modul(p, q, k), 1);
      if (HasFatalFailure()) return;
    }
  }
  vergleiche(1024, 2, 10, Modul(2, 10, 9), 31);
  vergleiche(625, 5, 4, Modul(5, 4, 7), 17);
}

TEST(SchnellerAufbau, IrreduziblesPolynomErgibtEinenKoerper) {
  // Every non-zero element has exactly one inverse.
  std::int32_t k = 1;
  while (!IstIrreduzibel(Modul(3, 7, k), 3, 7)) ++k;
  // A single quotient for a/1 means a has exactly one inverse; 2187 = 3^7 elements all pass only
  // if the modulus found above is irreducible.
  const C_Galois gf(2187, 3, 7, Modul(3, 7, k));
  for (std::int32_t a = 1; a < gf.n(); ++a) ASSERT_EQ(gf.Division(a, 1).size(), 1u) << a;
}

// --- Large fields against independent integer arithmetic ---

// Primes by trial division, independent of the program's prime routines.
bool PrimDurchProbe(std::int32_t n) {
  if (n < 2) return false;
  // The loop stops at d*d > n, which stays far inside 32 bits for the primes used here.
  for (std::int32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

std::vector<std::int32_t> PrimzahlenZumPruefen() {
  std::vector<std::int32_t> primzahlen;
  for (std::int32_t p = 2; p < 600; ++p)
    if (PrimDurchProbe(p)) primzahlen.push_back(p);
  // Primes up to 16381 give tables with over a hundred million cells, which exercises the
  // large-table paths.
  for (std::int32_t p : {1009, 1021, 1031, 2039, 4093, 8191, 16381}) primzahlen.push_back(p);
  return primzahlen;
}

class Primkoerper : public testing::TestWithParam<std::int32_t> {};

// Every cell of both tables of GF(p), read back in storage order, so that a
// cell a row wrote past its end and the next row failed to overwrite shows.
TEST_P(Primkoerper, JedeZelleIstSummeUndProduktModuloP) {
  const std::int32_t p = GetParam();
  ASSERT_TRUE(PrimDurchProbe(p));
  const C_Galois gf(p, p, 1);
  const C_Tabelle& add = gf.AddTabelle();
  const C_Tabelle& mult = *gf.MultTabelle();
  for (std::int32_t i = 0; i < p; ++i)
    for (std::int32_t j = i; j < p; ++j) {
      // Reference values in 64 bits so that i*j cannot overflow for any prime in the list.
      const std::int64_t summe = (static_cast<std::int64_t>(i) + j) % p;
      const std::int64_t produkt = static_cast<std::int64_t>(i) * j % p;
      if (add.Ergebnis(i, j) != summe || mult.Ergebnis(i, j) != produkt) {
        ADD_FAILURE() << "GF(" << p << ") " << i << "," << j << ": " << add.Ergebnis(i, j) << " / "
                      << mult.Ergebnis(i, j) << " instead of " << summe << " / " << produkt;
        // One failure per prime is reported; a broken row would otherwise flood the output.
        return;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Primzahlen, Primkoerper, testing::ValuesIn(PrimzahlenZumPruefen()),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                           // Names the instances p2, p3, ... after their prime.
                           return "p" + std::to_string(info.param);
                         });

// GF(p^q) done by hand on digit vectors: schoolbook product, reduced by the
// monic modulus m (coefficients m[0 ... q-1], the leading 1 implied).
struct Ziffernrechnung {
  std::int32_t p, q;
  std::vector<std::int32_t> m;

  // The q base-p digits of e, lowest first, zero-padded to length q.
  std::vector<std::int64_t> Ziffern(std::int32_t e) const {
    std::vector<std::int64_t> z(static_cast<std::size_t>(q));
    for (std::int32_t t = 0; t < q; ++t, e /= p) z[static_cast<std::size_t>(t)] = e % p;
    return z;
  }
  // Horner from the top digit, the inverse of Ziffern.
  std::int32_t Zahl(const std::vector<std::int64_t>& z) const {
    std::int32_t e = 0;
    for (std::int32_t t = q - 1; t >= 0; --t)
      e = e * p + static_cast<std::int32_t>(z[static_cast<std::size_t>(t)]);
    return e;
  }
  std::int32_t Summe(std::int32_t a, std::int32_t b) const {
    std::vector<std::int64_t> x = Ziffern(a), y = Ziffern(b);
    for (std::size_t t = 0; t < x.size(); ++t) x[t] = (x[t] + y[t]) % p;
    return Zahl(x);
  }
  // The product of two degree < q polynomials has degree up to 2q-2 and fits in 2q slots. Folding
  // runs from the top down because x^q = -(m[0] + ... + m[q-1]x^(q-1)) moves coefficient c at
  // degree d to degrees d-q to d-1, which may still be q or more and are folded later. E.g. GF(4),
  // m = {1,1}: 2*2 gives r = {0,0,1,0}; folding d = 2 sets r[0] = r[1] = 1, i.e. 3.
  std::int32_t Produkt(std::int32_t a, std::int32_t b) const {
    const std::vector<std::int64_t> x = Ziffern(a), y = Ziffern(b);
    std::vector<std::int64_t> r(static_cast<std::size_t>(2 * q), 0);
    for (std::size_t s = 0; s < x.size(); ++s)
      for (std::size_t t = 0; t < y.size(); ++t) r[s + t] = (r[s + t] + x[s] * y[t]) % p;
    for (std::int32_t d = 2 * q - 1; d >= q; --d) {
      const std::int64_t c = r[static_cast<std::size_t>(d)];
      r[static_cast<std::size_t>(d)] = 0;
      for (std::int32_t t = 0; t < q; ++t) {
        std::int64_t& ziel = r[static_cast<std::size_t>(d - q + t)];
        // C++ % keeps the sign of the dividend, so adding p and taking % again brings a negative
        // value back into 0 to p-1.
        ziel = ((ziel - c * m[static_cast<std::size_t>(t)]) % p + p) % p;
      }
    }
    r.resize(static_cast<std::size_t>(q));
    return Zahl(r);
  }
};

struct Erweiterung {
  std::int32_t n, p, q;
  std::vector<std::int32_t> m;  // m[0 ... q-1] of the monic modulus
  const char* name;
};

void PrintTo(const Erweiterung& f, std::ostream* os) { *os << f.name; }

class GrosseErweiterung : public testing::TestWithParam<Erweiterung> {};

// Whole rows at the edges of the blocks the builder works in (0, 1, p-1, p,
// p^k - 1, p^k, ..., n-1) and about 50 rows spread over the table, each cell against the hand
// computation.
TEST_P(GrosseErweiterung, ZeilenWieVonHandGerechnet) {
  const Erweiterung& f = GetParam();
  // Appends the implied leading 1 to make the full monic modulus from m.
  IntArray koeffizienten(f.m.begin(), f.m.end());
  koeffizienten.push_back(1);
  const C_Galois gf(f.n, f.p, f.q, Polynom(koeffizienten));
  const Ziffernrechnung hand{f.p, f.q, f.m};
  // Rows 0, 1, n-2 and n-1, then each power of p and its two neighbours, where the builder's digit
  // blocks begin and end.
  std::vector<std::int32_t> zeilen = {0, 1, f.n - 2, f.n - 1};
  for (std::int32_t stelle = f.p; stelle < f.n; stelle *= f.p)
    for (std::int32_t d : {-1, 0, 1}) zeilen.push_back(stelle + d);
  // A step of n/53+1 spreads about 53 more rows over the table.
  for (std::int32_t i = 2; i < f.n; i += f.n / 53 + 1) zeilen.push_back(i);
  for (std::int32_t i : zeilen)
    for (std::int32_t j = 0; j < f.n; ++j) {
      if (gf.Addition(i, j) != hand.Summe(i, j) || gf.Multiplikation(i, j) != hand.Produkt(i, j)) {
        ADD_FAILURE() << f.name << " " << i << "," << j << ": " << gf.Addition(i, j) << " / "
                      << gf.Multiplikation(i, j) << " instead of " << hand.Summe(i, j) << " / "
                      << hand.Produkt(i, j);
        return;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Felder, GrosseErweiterung,
    testing::Values(Erweiterung{15625, 5, 6, {2, 0, 1, 0, 0, 0}, "GF5hoch6"},
                    Erweiterung{15625, 5, 6, {0, 0, 0, 0, 0, 0}, "GF5hoch6_x6"},
                    Erweiterung{6561, 3, 8, {2, 0, 0, 0, 1, 0, 0, 0}, "GF3hoch8"},
                    Erweiterung{2187, 3, 7, {1, 2, 0, 0, 0, 0, 0}, "GF3hoch7"},
                    Erweiterung{16129, 127, 2, {3, 1}, "GF127hoch2"},
                    Erweiterung{12167, 23, 3, {5, 0, 0}, "GF23hoch3"},
                    Erweiterung{14641, 11, 4, {2, 1, 0, 0}, "GF11hoch4"},
                    Erweiterung{3125, 5, 5, {3, 4, 0, 0, 0}, "GF5hoch5"},
                    Erweiterung{16384, 2, 14, {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, "GF2hoch14"},
                    Erweiterung{8192, 2, 13, {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "GF2hoch13"},
                    Erweiterung{2048, 2, 11, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "GF2hoch11"}),
    [](const testing::TestParamInfo<Erweiterung>& info) { return std::string(info.param.name); });

// A table rebuilt in place keeps its memory and gives the new results; a new
// polynomial on a large field replaces the table.
TEST(SchnellerAufbau, NeuaufbauUndNeuesPolynom) {
  C_Multtabelle t;
  // 4093 is prime, so q = 1 and no modulus; the second Aufbauen on the same object must give the
  // same cells.
  t.Aufbauen(4093, 4093, 1, nullptr);
  const std::int32_t vorher = t.Ergebnis(4092, 4092);
  t.Aufbauen(4093, 4093, 1, nullptr);
  EXPECT_EQ(t.Ergebnis(4092, 4092), vorher);
  EXPECT_EQ(vorher, 1);  // (-1)^2

  C_Galois gf(4096, 2, 12, Eingelesen("x^12+x^6+x^4+x+1", 2, 12));
  gf.SetzePolynom(Eingelesen("x^12+x^3+1", 2, 12));
  // {1,0,0,1,0,...} are the lower coefficients of x^12+x^3+1, the polynomial just set.
  const Ziffernrechnung hand{2, 12, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}};
  for (std::int32_t i : {1, 2, 4095, 2048, 1234})
    for (std::int32_t j = 0; j < 4096; j += 7)
      ASSERT_EQ(gf.Multiplikation(i, j), hand.Produkt(i, j)) << i << "*" << j;
}

// --- The collection ---

std::unique_ptr<C_Galois> Feld(std::int32_t n) {
  // The result of Primzahlpotenz is ignored; every caller passes a prime power.
  std::int32_t p, q;
  Primzahlpotenz(n, p, q);
  return std::make_unique<C_Galois>(n, p, q);
}

std::vector<std::int32_t> Ordnungen(const C_GFSammlung& s) {
  std::vector<std::int32_t> n;
  // Orders of the stored fields in index order, which shows the sort order.
  for (std::int32_t i = 0; i < s.Anzahl(); ++i) n.push_back(s.Element(i).n());
  return n;
}

TEST(C_GFSammlung, HaeltFelderNachOrdnung) {
  C_GFSammlung s;
  C_Galois* gefunden = nullptr;
  EXPECT_EQ(s.Anzahl(), 0);
  EXPECT_FALSE(s.Suchen(3, gefunden));
  EXPECT_EQ(gefunden, nullptr);

  // nullptr from Einfuegen means the field was taken and nothing displaced; the orders come out
  // sorted whatever the insertion order.
  for (std::int32_t n : {4, 2, 8}) EXPECT_EQ(s.Einfuegen(Feld(n), false), nullptr);
  EXPECT_EQ(Ordnungen(s), (std::vector<std::int32_t>{2, 4, 8}));
  for (std::int32_t n : {1, 3, 5, 9}) EXPECT_FALSE(s.Suchen(n, gefunden)) << n;
  EXPECT_EQ(gefunden, nullptr);
  ASSERT_TRUE(s.Suchen(8, gefunden));
  EXPECT_EQ(gefunden->n(), 8);
}

TEST(C_GFSammlung, ErsetzenOderAblehnen) {
  C_GFSammlung s;
  for (std::int32_t n : {4, 2, 8}) s.Einfuegen(Feld(n), false);
  C_Galois* alt = nullptr;
  s.Suchen(4, alt);

  auto zweites = Feld(4);
  C_Galois* neu = zweites.get();
  // With false, an order already present is refused and the very same object is handed back.
  auto abgelehnt = s.Einfuegen(std::move(zweites), false);
  EXPECT_EQ(abgelehnt.get(), neu);  // handed back to the caller
  C_Galois* gefunden = nullptr;
  s.Suchen(4, gefunden);
  EXPECT_EQ(gefunden, alt);

  // With true, the new field takes the old one's place (index 1, count still 3) and the displaced
  // field is returned.
  auto entfernt = s.Einfuegen(std::move(abgelehnt), true);
  EXPECT_EQ(entfernt.get(), alt);
  EXPECT_EQ(s.Anzahl(), 3);
  s.Suchen(4, gefunden);
  EXPECT_EQ(gefunden, neu);
  EXPECT_EQ(&s.Element(1), neu);

  // Replacing the first field.
  auto erstes = Feld(2);
  C_Galois* neuesErstes = erstes.get();
  s.Einfuegen(std::move(erstes), true);
  EXPECT_EQ(&s.Element(0), neuesErstes);
  EXPECT_EQ(Ordnungen(s), (std::vector<std::int32_t>{2, 4, 8}));
}

}  // namespace
