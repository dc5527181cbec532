/*
 * Tests the large-field calculator C_GrosserKoerper against several independent sources: published
 * GCM vectors, products computed separately, algebraic identities, and the small-field table
 * calculator C_Galois. Each calculator is built from a prime text and a modulus text, where "-"
 * gives the prime field itself. Most checks go through Rechnen with an operation and operand
 * texts; the returned GkErgebnis carries result texts in werte, a display line, a primitivity flag
 * and optional worked steps. Some tests work directly in the FgRing from Ring() on FgElement
 * values read with Lesen. Refusals are expected as Fehler exceptions whose German message contains
 * a given fragment.
 */
#include "gross/u_GrosserKoerper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"

namespace {

// GCM modulus of degree 128; it is also the degree used to show that worked steps are left out
// above degree 16.
const char* const Gcm = "x^128+x^7+x^2+x+1";
// Degree-8 modulus that the verdict test shows to be irreducible but not primitive, because x has
// order 51 modulo it.
const char* const Aes = "x^8+x^4+x^3+x+1";
// The prime that fields built from "2^255-19" use, in decimal; tests compare Dezimal() output and
// the Curve25519 preset against it.
const char* const P25519 = "57896044618658097711785492504343953926634992332820282019728792003956564819949";

// Runs one operation and returns its single result text. A result count other than one is recorded
// as a non-fatal failure and an empty text is returned, so the caller's comparison fails visibly
// instead of indexing an empty vector. b stays empty for one-operand operations, and a nullopt
// form leaves the output form to Rechnen.
std::string Wert(const C_GrosserKoerper& k, GkOp op, const std::string& a, const std::string& b = {},
                 std::optional<GkForm> form = std::nullopt) {
  const GkErgebnis e = k.Rechnen(op, a, b, form);
  EXPECT_EQ(e.werte.size(), 1u);
  return e.werte.empty() ? std::string() : e.werte.front();
}

// GCM writes a block with the coefficient of x^0 in the most significant bit
// of its first byte (bit 0 of the block is the leftmost bit). Our hex form has
// the coefficient of x^i in bit i of the number, so a block's bits are
// reversed: block bit j = coefficient of x^j = our bit j.
std::string GcmBlock(const std::string& hex) {
  // bit[j] holds block bit j. Hex character n supplies bits 4n to 4n+3, most significant bit
  // first, so the text needs at least 32 hex digits or stoi throws. Example: a leading "8" (1000b)
  // sets bit[0] = 1 and bit[1..3] = 0.
  std::array<int, 128> bit{};
  for (int n = 0; n < 32; ++n) {
    const int nibble = std::stoi(hex.substr(static_cast<std::size_t>(n), 1), nullptr, 16);
    for (int k = 0; k < 4; ++k) bit[static_cast<std::size_t>(4 * n + k)] = (nibble >> (3 - k)) & 1;
  }
  std::string erg = "0x";
  bool fuehrend = true;
  // Writes the number starting from its top nibble. Nibble n gathers bits 4n+3 down to 4n, so
  // block bit j becomes bit j of the result, which is the coefficient of x^j.
  for (int n = 31; n >= 0; --n) {
    int nibble = 0;
    for (int k = 3; k >= 0; --k) nibble = 2 * nibble + bit[static_cast<std::size_t>(4 * n + k)];
    // Leading zero nibbles are dropped, but nibble 0 is always written. An all-zero block
    // therefore gives "0x0". Example: "80…0" has only bit[0] set, so nibble 0 is 1 and the result
    // is "0x1".
    if (nibble == 0 && fuehrend && n > 0) continue;
    fuehrend = false;
    erg += "0123456789abcdef"[nibble];
  }
  return erg;
}

}  // namespace

// The GHASH multiplications of the published GCM test case 2 (key and
// plaintext zero): H = E_K(0), C the one ciphertext block, L the length
// block; X1 = C·H and GHASH = (X1 ⊕ L)·H, which equals the published tag
// ab6e47d4… xor E_K(Y0) = 58e2fcce… (the tag of test case 1).
TEST(GrosserKoerperGcm, GhashDerNorm) {
  // Operands are given in hex, and the default result form follows the first operand. Results
  // therefore come back as hex text that compares directly with GcmBlock output.
  const C_GrosserKoerper k("2", Gcm);
  const std::string h = GcmBlock("66e94bd4ef8a2c3b884cfa59ca342b2e");
  const std::string c = GcmBlock("0388dace60b6a392f328c2b971b2fe78");
  const std::string l = GcmBlock("00000000000000000000000000000080");
  const std::string x1 = Wert(k, GkOp::Mal, c, h);
  EXPECT_EQ(x1, GcmBlock("5e2ec746917062882c85b0685353deb7"));
  // Addition in characteristic 2 is coefficientwise xor, which is the X1 ⊕ L of the comment above.
  const std::string summe = Wert(k, GkOp::Plus, x1, l);
  EXPECT_EQ(Wert(k, GkOp::Mal, summe, h), GcmBlock("f38cbb1ad69223dcc3457ae5b6b0f885"));
  // Multiplication commutes, and H·H⁻¹ = 1.
  EXPECT_EQ(Wert(k, GkOp::Mal, h, c), x1);
  // "0x1" is the unit in hex, because h, the first operand, was given in hex.
  EXPECT_EQ(Wert(k, GkOp::Mal, h, Wert(k, GkOp::Inv, h)), "0x1");
}

// Pins the bit reversal of GcmBlock itself, so that a fault there cannot hide behind matching
// field results. The first block bit is x^0, the second x^1 and the last x^127.
TEST(GrosserKoerperGcm, BitumkehrDesTestsSelbst) {
  EXPECT_EQ(GcmBlock("80000000000000000000000000000000"), "0x1");
  EXPECT_EQ(GcmBlock("40000000000000000000000000000000"), "0x2");
  EXPECT_EQ(GcmBlock("00000000000000000000000000000001"), "0x80000000000000000000000000000000");
}

// Products computed independently in Python: carry-less multiplication of
// the integers, then reduction by x^128+x^7+x^2+x+1 (bit i = x^i).
TEST(GrosserKoerperGcm, ProdukteWieUnabhaengigGerechnet) {
  // Values are hex, so results are compared as exact hex text: lower-case digits, as the expected
  // values show.
  const C_GrosserKoerper k("2", Gcm);
  struct Fall {
    const char *a, *b, *ab;
  };
  const Fall faelle[] = {
      {"0x6513270e269e0d37f2a74de452e6b438", "0xd23f0824128b2f330c5c7fd0a6a3a450",
       "0x260425e9442dc7418933db839c2b594d"},
      {"0x9531985d5d9dc9f81818e811892f902b", "0x36f675cc81e74ef5e8e25d940ed90475",
       "0xe4e99753e76ec6c094b1eebd7d3a4226"},
      {"0x6b0d549b6f03675a1600a35a099950d8", "0x8d116ece1738f7d93d9c172411e20b8f",
       "0x8d66f3ca5feccf27370e49ba023597c7"},
      {"0x90c192cfd3ac94af0f21ddb66cad4a26", "0xa170b33839263059f28c105d1fb17c23",
       "0xff80cb75e08d02e260dbc765affc5088"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Wert(k, GkOp::Mal, f.a, f.b), f.ab) << f.a;
    // Division is checked as the inverse of the product: ab / b must give back a, and every b
    // listed is nonzero.
    EXPECT_EQ(Wert(k, GkOp::Durch, f.ab, f.b), f.a) << f.a;
  }
  // x^128 reduces to x^7+x^2+x+1.
  EXPECT_EQ(Wert(k, GkOp::Plus, "x^128", "0"), "x^7+x^2+x+1");
}

// a·b mod p and a^(p-2) mod p from Python's integers.
TEST(GrosserKoerper25519, ProduktUndInversesWieUnabhaengigGerechnet) {
  // "-" as the modulus makes the prime field GF(p) itself; p is written as an expression that the
  // prime reader evaluates.
  const C_GrosserKoerper k("2^255-19", "-");
  struct Fall {
    const char *a, *b, *ab, *aInv;
  };
  const Fall faelle[] = {
      {"2871025067639997274607655230155069169171363933247124814679176006865122195125",
       "24266492740577285727199634512037192814044758714990412188236620208088204171980",
       "13501145032553697110783736609869239257399177339680742867919962596258656130607",
       "55237819176866161052085946234004977039466841022989706673914674420881649263461"},
      {"39485258659583971773155502423369987505176877560415206932462727122655579596452",
       "5640844991417399864255867367037591289344268712055335407064708278305977275787",
       "41844807400035426020668192130487849182390897173095064004212897779736692041835",
       "57137741044454174466727496337573081239665692609787606405078429183317672982855"},
      {"28740435524415131694294057249772765043692605353952986724628956320790555982633",
       "53463603451052231674657622681100784536382403748031557092301973469741389361492",
       "47480011300385118509136689764948980360056137572142880935041018815702280608293",
       "12211376482364716933755251273195504406066621100438954891545488947116285909446"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Wert(k, GkOp::Mal, f.a, f.b), f.ab);
    // Inv and Hoch with exponent -1 must agree. A negative exponent needs the inverse, as the ring
    // refusal for exponent -2 shows.
    EXPECT_EQ(Wert(k, GkOp::Inv, f.a), f.aInv);
    EXPECT_EQ(Wert(k, GkOp::Hoch, f.a, "-1"), f.aInv);
  }
}

// Fermat: a^(p-1) = 1. Euler: a^((p-1)/2) = 1 exactly for the squares, and
// then the two roots r, p - r square to a.
TEST(GrosserKoerper25519, FermatUndEuler) {
  const C_GrosserKoerper k("2^255-19", "-");
  // p as a library big integer, from which the exponents p-1 and (p-1)/2 are derived and passed to
  // Hoch as decimal text.
  const FgZahl p = *FgZahl::AusDezimal(P25519);
  const std::string pMinus1 = (p - FgZahl(1)).Dezimal();
  // Exact integer halving, since p is odd.
  const std::string halb = (p - FgZahl(1)).Quotient(FgZahl(2)).Dezimal();
  int quadrate = 0;
  for (const std::string a :
       {"2", "3", "4", "5", "9", "10", "12345678901234567890", "486662",
        "57896044618658097711785492504343953926634992332820282019728792003956564819948"}) {
    EXPECT_EQ(Wert(k, GkOp::Hoch, a, pMinus1), "1") << a;
    // Euler's criterion decides squareness independently of Wurzel and fixes how many roots Wurzel
    // must return: two for a square, none otherwise. The last candidate is p-1, which is -1 and a
    // square because p ≡ 1 mod 4.
    const bool quadrat = Wert(k, GkOp::Hoch, a, halb) == "1";
    const GkErgebnis w = k.Rechnen(GkOp::Wurzel, a);
    // ASSERT ends the test on a count mismatch, because werte[0] and werte[1] are read below.
    ASSERT_EQ(w.werte.size(), quadrat ? 2u : 0u) << a;
    if (!quadrat) {
      // A non-square reports "keine" in the display line, which repeats the operand text as typed.
      EXPECT_EQ(w.zeile, "√(" + std::string(a) + ") = keine");
      continue;
    }
    ++quadrate;
    const FgZahl r1 = *FgZahl::AusDezimal(w.werte[0]), r2 = *FgZahl::AusDezimal(w.werte[1]);
    // The two roots come sorted ascending and add up to p, so they are r and -r.
    EXPECT_LT(r1, r2);
    EXPECT_EQ(r1 + r2, p);
    // Each root squared gives back a, in decimal because the root was passed in decimal.
    for (const std::string& r : w.werte) EXPECT_EQ(Wert(k, GkOp::Mal, r, r), a);
  }
  // 4 and 9 are squares of integers, so at least two candidates must take the root branch and that
  // branch cannot go untested.
  EXPECT_GE(quadrate, 2);  // 4 and 9 at least
  // p ≡ 5 (mod 8): 2 is no square; -1 is one (p ≡ 1 mod 4).
  EXPECT_TRUE(k.Rechnen(GkOp::Wurzel, "2").werte.empty());
}

// p - 1 = 2^2 · 3 · 65147 · (a 236-bit prime), checked in Python with plain
// integers: 2 is a primitive root, 3 and 5 are not.
TEST(GrosserKoerper25519, OrdnungUndPrimitiv) {
  const C_GrosserKoerper k("2^255-19", "-");
  // Ordnung puts the order first in werte and sets primitiv; 2 must reach the full order p-1.
  const GkErgebnis zwei = k.Rechnen(GkOp::Ordnung, "2");
  EXPECT_EQ(zwei.werte.front(),
            "57896044618658097711785492504343953926634992332820282019728792003956564819948");
  EXPECT_EQ(zwei.primitiv, std::optional<bool>(true));
  // For 3, 5 and p-1 the returned order must divide p-1, and a raised to it must give 1.
  for (const std::string a :
       {"3", "5", "57896044618658097711785492504343953926634992332820282019728792003956564819948"}) {
    const GkErgebnis e = k.Rechnen(GkOp::Ordnung, a);
    EXPECT_EQ(e.primitiv, std::optional<bool>(false)) << a;
    const FgZahl ord = *FgZahl::AusDezimal(e.werte.front());
    EXPECT_TRUE((*FgZahl::AusDezimal(P25519) - FgZahl(1)).TeilbarDurch(ord));
    EXPECT_EQ(Wert(k, GkOp::Hoch, a, ord.Dezimal()), "1");
  }
  // p-1 is -1, whose order is 2.
  EXPECT_EQ(k.Rechnen(GkOp::Ordnung,
                      "57896044618658097711785492504343953926634992332820282019728792003956564819948")
                .werte.front(),
            "2");
}

// ---------------------------------------------------------------- identities

struct Identitaetsfall {
  // Case name, used in the generated test names and by PrintTo.
  const char* name;
  const char* p;
  const char* modul;
  // Element texts in any form that Lesen accepts: polynomial, hex (only for p = 2) or decimal
  // element number.
  std::vector<std::string> elemente;
};

// gtest prints the parameter through this overload, so failure messages name the case instead of
// dumping the struct's bytes.
void PrintTo(const Identitaetsfall& f, std::ostream* os) { *os << f.name; }

class GrosserKoerperIdentitaeten : public ::testing::TestWithParam<Identitaetsfall> {};

TEST_P(GrosserKoerperIdentitaeten, GeltenFuerJedesElement) {
  const Identitaetsfall& f = GetParam();
  const C_GrosserKoerper k(f.p, f.modul);
  // Every case must be a field, because inverses and the group identities below hold only then.
  ASSERT_TRUE(k.IstKoerper());
  const FgRing& ring = k.Ring();
  // Field size p^q as a big integer; Q() is signed and is cast for Potenz.
  const FgZahl ordnung = k.P().Potenz(static_cast<std::uint64_t>(k.Q()));
  // Order of the multiplicative group, which every element order must divide.
  const FgZahl gruppe = ordnung - FgZahl(1);
  for (const std::string& text : f.elemente) {
    SCOPED_TRACE(text);
    const FgElement a = k.Lesen(text).wert;
    // Scratch elements; the ring methods write their result into the first argument, and the
    // operands follow.
    FgElement t = ring.Null(), u = ring.Null();
    // a^(p^q) = a
    ring.Potenzieren(t, a, ordnung);
    // a^(p^q) = a also holds for zero, so this check comes before zero is skipped.
    EXPECT_TRUE(ring.Gleich(t, a));
    // Zero has no inverse and no multiplicative order, so the remaining identities start here.
    if (ring.IstNull(a)) continue;
    // a · a⁻¹ = 1
    ASSERT_TRUE(ring.Invertieren(t, a));
    ring.Multiplizieren(u, a, t);
    EXPECT_TRUE(ring.IstEins(u));
    // The order divides p^q - 1, and a^ord = 1.
    if (const auto ord = k.Ordnung(a)) {
      EXPECT_TRUE(gruppe.TeilbarDurch(*ord));
      ring.Potenzieren(t, a, *ord);
      EXPECT_TRUE(ring.IstEins(t));
    }
    // Trace = sum and norm = product of the q conjugates; Frobenius = a^p.
    FgElement konj = a, summe = ring.Null(), produkt = ring.Eins();
    for (std::int64_t i = 0; i < k.Q(); ++i) {
      ring.Addieren(summe, summe, konj);
      ring.Multiplizieren(produkt, produkt, konj);
      ring.Potenzieren(konj, konj, k.P());
    }
    // Spur and Norm give prime-field values; AusPolynom with a single coefficient turns each into
    // a constant element for the comparison.
    EXPECT_TRUE(ring.Gleich(summe, ring.AusPolynom({ring.Spur(a)})));
    EXPECT_TRUE(ring.Gleich(produkt, ring.AusPolynom({ring.Norm(a)})));
    ring.Frobenius(t, a);
    ring.Potenzieren(u, a, k.P());
    EXPECT_TRUE(ring.Gleich(t, u));
    // The minimal polynomial is monic, vanishes at a and its degree divides q.
    const FgPolynom mp = ring.Minimalpolynom(a);
    // Coefficients are stored lowest first: at least two entries means degree ≥ 1, and back() is
    // the leading coefficient.
    ASSERT_GE(mp.size(), 2u);
    EXPECT_EQ(mp.back(), FgZahl(1));
    // mp.size() - 1 is the degree, which must divide q.
    EXPECT_EQ(k.Q() % static_cast<std::int64_t>(mp.size() - 1), 0);
    FgElement wert = ring.Null();
    // Horner evaluation from the leading coefficient down; the i-- > 0 form reaches i = 0 without
    // unsigned wraparound. For mp = {c0, c1, 1} it computes (1·a + c1)·a + c0.
    for (std::size_t i = mp.size(); i-- > 0;) {
      ring.Multiplizieren(wert, wert, a);
      ring.Addieren(wert, wert, ring.AusPolynom({mp[i]}));
    }
    EXPECT_TRUE(ring.IstNull(wert));
  }
}

// Covers characteristic 2, 3 and 7 and two large primes, with boundary elements such as the
// all-ones 128-bit hex value, 16806 = 7^5 - 1 (the largest element number of GF(7^5)) and a
// coefficient p-1 over 2^127-1. The lambda names each instance after its case name, so every name
// must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Felder, GrosserKoerperIdentitaeten,
    ::testing::Values(Identitaetsfall{"GF2hoch128",
                                      "2",
                                      Gcm,
                                      {"0", "1", "x", "0x87", "0xffffffffffffffffffffffffffffffff",
                                       "x^100+x^3+1"}},
                      Identitaetsfall{"GF2hoch8", "2", Aes, {"1", "0x53", "x+1", "255", "x^7"}},
                      Identitaetsfall{"GF7hoch5", "7", "x^5+x+4", {"1", "3", "x", "6x^4+5x^3+x+2", "16806"}},
                      Identitaetsfall{"GFMersenne127hoch2",
                                      "2^127-1",
                                      "x^2+1",
                                      {"1", "x", "5x+7", "170141183460469231731687303715884105726x+3"}},
                      Identitaetsfall{"GF25519", "2^255-19", "-", {"0", "1", "2", "9", "486662"}},
                      Identitaetsfall{"GF3hoch20", "3", "x^20+x^3+2x+1", {"1", "x", "2x^19+x^7+1"}}),
    [](const ::testing::TestParamInfo<Identitaetsfall>& info) { return std::string(info.param.name); });

// --------------------------------------------------- agreement with the tables

struct Tabellenfall {
  const char* name;
  // n must equal p^q, as it does in every listed case.
  std::int32_t n, p, q;
  const char* modul;  // "" for q = 1
};

void PrintTo(const Tabellenfall& f, std::ostream* os) { *os << f.name; }

class GrosserKoerperTabellen : public ::testing::TestWithParam<Tabellenfall> {};

// Every pair of elements: sum, difference, product and quotient as the table
// calculator computes them (element number k = base-p digits = form "dez").
TEST_P(GrosserKoerperTabellen, StimmtMitDenTabellenUeberein) {
  const Tabellenfall& f = GetParam();
  // C_Galois takes a modulus only for q > 1; for q = 1 the large calculator gets "-" instead.
  const C_Galois feld = f.q == 1 ? C_Galois(f.n, f.p, f.q) : C_Galois(f.n, f.p, f.q, PolynomAusText(f.modul));
  const C_GrosserKoerper k(IntToStr(f.p), f.q == 1 ? "-" : f.modul);
  const FgRing& ring = k.Ring();
  std::vector<FgElement> e;
  // e[i] is element number i read from its decimal text, so the indices match the element numbers
  // of C_Galois.
  for (std::int32_t i = 0; i < f.n; ++i) e.push_back(k.Lesen(IntToStr(i)).wert);
  FgElement r = ring.Null(), inv = ring.Null();
  // The Dez form gives the element number as text, to compare with the integer results of
  // C_Galois.
  const auto nummer = [&](const FgElement& x) { return k.Text(x, GkForm::Dez); };
  for (std::int32_t a = 0; a < f.n; ++a) {
    // The inverse of a is computed once per row. einheit says whether a is a unit, and inv is only
    // used when it is.
    const bool einheit = ring.Invertieren(inv, e[static_cast<std::size_t>(a)]);
    for (std::int32_t b = 0; b < f.n; ++b) {
      const FgElement& ea = e[static_cast<std::size_t>(a)];
      const FgElement& eb = e[static_cast<std::size_t>(b)];
      ring.Addieren(r, ea, eb);
      // ASSERT stops at the first mismatch, instead of reporting up to n² failing pairs (65536 for
      // GF(256)).
      ASSERT_EQ(nummer(r), IntToStr(feld.Addition(a, b))) << a << "+" << b;
      ring.Multiplizieren(r, ea, eb);
      ASSERT_EQ(nummer(r), IntToStr(feld.Multiplikation(a, b))) << a << "*" << b;
      // Computes eb - ea, matching Subtraktion(a, b), which returns its result as a list; hence
      // the one-element IntArray.
      ring.Subtrahieren(r, eb, ea);
      ASSERT_EQ(IntArray{std::stoi(nummer(r))}, feld.Subtraktion(a, b)) << b << "-" << a;
      // b / a: one quotient exactly for a unit; for a non-unit none or
      // several (as many as a has annihilators).
      const IntArray quotienten = feld.Division(a, b);
      if (einheit) {
        ring.Multiplizieren(r, eb, inv);
        // For a unit, b·a⁻¹ must be the one and only quotient that the table lists.
        ASSERT_EQ(quotienten, IntArray{std::stoi(nummer(r))}) << b << "/" << a;
      } else {
        ASSERT_NE(quotienten.size(), 1u) << b << "/" << a;
      }
    }
  }
}

// Four fields and three rings with reducible moduli (x^4+1 over GF(2), x^2+2 over GF(3), x^2 over
// GF(5)), so the non-unit branch of the division check is reached too.
INSTANTIATE_TEST_SUITE_P(
    Felder, GrosserKoerperTabellen,
    ::testing::Values(Tabellenfall{"GF256_AES", 256, 2, 8, Aes}, Tabellenfall{"GF81", 81, 3, 4, "x^4+x+2"},
                      Tabellenfall{"GF125", 125, 5, 3, "x^3+3x+2"}, Tabellenfall{"GF13", 13, 13, 1, ""},
                      Tabellenfall{"Ring16_x4plus1", 16, 2, 4, "x^4+1"},
                      Tabellenfall{"Ring9_x2plus2", 9, 3, 2, "x^2+2"},
                      Tabellenfall{"Ring25_x2", 25, 5, 2, "x^2"}),
    [](const ::testing::TestParamInfo<Tabellenfall>& info) { return std::string(info.param.name); });

// Orders from the tables by repeated multiplication.
TEST(GrosserKoerperTabellenOrdnung, WieDurchWiederholtesMultiplizieren) {
  // Each tuple holds n, p, q and the modulus; every entry has q > 1, so the modulus is always
  // passed to C_Galois.
  for (const auto& [n, p, q, modul] : std::vector<std::tuple<int, int, int, const char*>>{
           {256, 2, 8, Aes}, {81, 3, 4, "x^4+x+2"}, {16, 2, 4, "x^4+1"}}) {
    const C_Galois feld(n, p, q, PolynomAusText(modul));
    const C_GrosserKoerper k(IntToStr(p), modul);
    for (std::int32_t a = 1; a < n; ++a) {
      // Multiplies by a until 1 is reached, with ord counting the factors. The bound ord <= n ends
      // the loop for a non-unit, leaving ord = n + 1.
      std::int32_t y = a, ord = 1;
      while (y != 1 && ord <= n) {
        y = feld.Multiplikation(y, a);
        ++ord;
      }
      const FgElement e = k.Lesen(IntToStr(a)).wert;
      FgElement inv = k.Ring().Null();
      if (!k.Ring().Invertieren(inv, e)) {
        EXPECT_GT(ord, n) << "a non-unit never reaches 1: " << a;
        continue;
      }
      // For a unit, the decimal order from Ordnung must equal the count from the table loop.
      EXPECT_EQ(k.Ordnung(e)->Dezimal(), IntToStr(ord)) << modul << ": " << a;
    }
  }
}

// ----------------------------------------------------------- presets, verdicts

TEST(GrosserKoerperVorlagen, PrimzahlenUndModuln) {
  // Exactly five presets in this fixed order; each must build a field whose p is proven prime, not
  // only probably prime.
  const auto& v = GkVorlagen();
  ASSERT_EQ(v.size(), 5u);
  const std::vector<std::string> namen = {"AES GF(2^8)", "GCM GF(2^128)", "Curve25519 GF(2^255−19)", "P-256",
                                          "BN254"};
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].name, namen[i]);
    const C_GrosserKoerper k(v[i].p, v[i].modul);
    EXPECT_TRUE(k.IstKoerper());
    EXPECT_FALSE(k.NurWahrscheinlichPrim());
    EXPECT_EQ(FgPrimzahltest(k.P()), FgPrimurteil::Prim) << v[i].name;
  }
  // BN254: p = 36u^4 + 36u^3 + 24u^2 + 6u + 1 with u = 4965661367192848881.
  const FgZahl u = *FgZahl::AusDezimal("4965661367192848881");
  // BN254 prime evaluated from its formula with the big integer and compared with what the
  // preset's p text reads as.
  const FgZahl bn = FgZahl(36) * u.Potenz(4) + FgZahl(36) * u.Potenz(3) + FgZahl(24) * u.Potenz(2) +
                    FgZahl(6) * u + FgZahl(1);
  EXPECT_EQ(bn, GkPrimzahlLesen(v[4].p));
  EXPECT_EQ(GkPrimzahlLesen(v[2].p).Dezimal(), P25519);
  EXPECT_EQ(GkPrimzahlLesen(v[3].p).Dezimal(),
            "115792089210356248762697446949407573530086143415290314195533631308867097853951");
}

TEST(GrosserKoerperUrteil, Moduln) {
  // x has order 51 modulo the AES polynomial; the GCM polynomial is primitive.
  EXPECT_EQ(C_GrosserKoerper("2", Aes).Urteil(), "irreduzibel, nicht primitiv");
  EXPECT_EQ(C_GrosserKoerper("2", Aes).Rechnen(GkOp::Ordnung, "x").werte.front(), "51");
  EXPECT_EQ(C_GrosserKoerper("2", Gcm).Urteil(), "irreduzibel und primitiv");
  // Hex modulus text with bit i as the coefficient of x^i: 0x11d is x^8+x^4+x^3+x^2+1.
  EXPECT_EQ(C_GrosserKoerper("2", "0x11d").Urteil(), "irreduzibel und primitiv");
  // A reducible modulus is factored in the verdict, with repeated factors written as powers, and
  // marked as no field.
  EXPECT_EQ(C_GrosserKoerper("3", "x^4+x^2+1").Urteil(), "reduzibel: (x+1)^2*(x+2)^2 – kein Körper");
  EXPECT_EQ(C_GrosserKoerper("2", "x^4+1").Urteil(), "reduzibel: (x+1)^4 – kein Körper");
  EXPECT_EQ(C_GrosserKoerper("2^255-19", "-").Urteil(), "Primkörper GF(p), kein Polynom nötig");
  // Name gives GF(p^q) for a field and GF(p)[x]/(m) for a ring.
  EXPECT_EQ(C_GrosserKoerper("2", Gcm).Name(), "GF(2^128)");
  EXPECT_EQ(C_GrosserKoerper("3", "x^2+2").Name(), "GF(3)[x]/(x^2+2)");
}

TEST(GrosserKoerperVorschlag, BekannteModuln) {
  // "keins" stands in for an empty optional, so a missing suggestion appears as text in the
  // failure message.
  const auto text = [](const std::optional<FgPolynom>& m) {
    return m ? GkPolynomText(*m) : std::string("keins");
  };
  // For GF(2^8) the smallest irreducible polynomial is the AES modulus, while the smallest
  // primitive polynomial and the Conway polynomial coincide.
  EXPECT_EQ(text(GkVorschlagen(FgZahl(2), 8, GkVorschlagArt::KleinstesIrreduzibles)), Aes);
  EXPECT_EQ(text(GkVorschlagen(FgZahl(2), 8, GkVorschlagArt::KleinstesPrimitives)), "x^8+x^4+x^3+x^2+1");
  EXPECT_EQ(text(GkVorschlagen(FgZahl(2), 8, GkVorschlagArt::Conway)), "x^8+x^4+x^3+x^2+1");
  EXPECT_EQ(text(GkVorschlagen(FgZahl(2), 128, GkVorschlagArt::KleinstesIrreduzibles)), Gcm);
  EXPECT_EQ(text(GkVorschlagen(FgZahl(3), 2, GkVorschlagArt::KleinstesIrreduzibles)), "x^2+1");
  EXPECT_EQ(text(GkVorschlagen(FgZahl(3), 2, GkVorschlagArt::KleinstesPrimitives)), "x^2+x+2");
  // No Conway polynomials for 255-bit primes.
  EXPECT_FALSE(GkVorschlagen(GkPrimzahlLesen("2^255-19"), 2, GkVorschlagArt::Conway));
  // Random suggestions over 2^127-1 for three seeds; each must be a monic cubic (four
  // coefficients) that is irreducible.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const auto m = GkVorschlagen(GkPrimzahlLesen("2^127-1"), 3, GkVorschlagArt::Zufall, seed);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->size(), 4u);
    EXPECT_EQ(m->back(), FgZahl(1));
    EXPECT_TRUE(FgIrreduzibel(GkPrimzahlLesen("2^127-1"), *m));
  }
}

// ---------------------------------------------------------------- forms

TEST(GrosserKoerperFormen, ErgebnisInDerFormDesErstenOperanden) {
  // The result form follows the first operand unless a form is passed: hex in gives hex out, a
  // polynomial gives a polynomial, a decimal gives an element number.
  const C_GrosserKoerper k("2", Aes);
  EXPECT_EQ(Wert(k, GkOp::Mal, "0x53", "x^7+x^6+x^3+x"), "0x1");
  EXPECT_EQ(Wert(k, GkOp::Mal, "x^6+x^4+x+1", "0xca"), "1");
  EXPECT_EQ(Wert(k, GkOp::Mal, "83", "202"), "1");
  // Adding 0 only converts between forms: 193 = 0xc1 = x^7+x^6+1.
  EXPECT_EQ(Wert(k, GkOp::Plus, "193", "0", GkForm::Poly), "x^7+x^6+1");
  EXPECT_EQ(Wert(k, GkOp::Plus, "x^7+x^6+1", "0", GkForm::Hex), "0xc1");
  EXPECT_EQ(Wert(k, GkOp::Plus, "0xc1", "0", GkForm::Dez), "193");
  // Blanks, "*", the typographic minus and sums of equal powers.
  EXPECT_EQ(Wert(k, GkOp::Plus, "x^2 + 1*x + x", "0"), "x^2");
  const C_GrosserKoerper f7("7", "x^3+3");
  // Over GF(7), −x becomes 6x and 12 becomes 5.
  EXPECT_EQ(Wert(f7, GkOp::Plus, "3x^2−x+12", "0"), "3x^2+6x+5");
  // x^3 reduces by x^3+3 to -3, which is 4.
  EXPECT_EQ(Wert(f7, GkOp::Plus, "x^3", "0"), "4");
  // Element numbers are base-p digits: 342 = 666 in base 7, which is 6x^2+6x+6.
  EXPECT_EQ(Wert(f7, GkOp::Plus, "342", "0", GkForm::Poly), "6x^2+6x+6");
  // q = 1: element number and number agree.
  const C_GrosserKoerper g("13", "-");
  // 7·9 = 63 = 4·13 + 11.
  EXPECT_EQ(Wert(g, GkOp::Mal, "7", "9"), "11");
  // 1/5 = 8, because 5·8 = 40 = 3·13 + 1.
  EXPECT_EQ(Wert(g, GkOp::Durch, "1", "5"), "8");
  EXPECT_EQ(Wert(g, GkOp::Hoch, "2", "-3"), "5");  // 8⁻¹ = 5 mod 13
}

TEST(GrosserKoerperRing, EinheitenUndNullteiler) {
  const C_GrosserKoerper k("3", "x^2+2");  // (x+1)(x+2)
  EXPECT_FALSE(k.IstKoerper());
  // x² = -2 = 1 modulo x^2+2 over GF(3), so x is its own inverse and has order 2.
  EXPECT_EQ(Wert(k, GkOp::Mal, "x", "x"), "1");
  EXPECT_EQ(Wert(k, GkOp::Inv, "x"), "x");
  // (x+1)(x+2) = x²+3x+2 = x²+2 ≡ 0: a pair of zero divisors.
  EXPECT_EQ(Wert(k, GkOp::Mal, "x+1", "x+2"), "0");
  EXPECT_EQ(Wert(k, GkOp::Ordnung, "x"), "2");
  // (x+1)^3 = x^3 + 1 in characteristic 3, and x^3 = x·x² = x, so the Frobenius image is x+1
  // again.
  EXPECT_EQ(Wert(k, GkOp::Frob, "x+1"), "x+1");
  // A ring also yields worked steps; (x+1)·x = x² + x = 1 + x.
  const GkErgebnis weg = k.Rechnen(GkOp::Mal, "x+1", "x");
  ASSERT_TRUE(weg.weg);
  EXPECT_EQ(weg.weg->ergebnis, "Ergebnis: x+1");
  // For a non-unit, RechenwegInverses ends by naming the gcd with the modulus.
  EXPECT_EQ(k.RechenwegInverses(k.Lesen("x+1").wert).ergebnis, "kein Inverses: ggT(a, m) = x+1");
  // GF(5)[x]/(x^2): units are the elements with a non-zero constant.
  const C_GrosserKoerper r("5", "x^2");
  // (x+2)(x+3) = x²+5x+6 = 1 mod 5, because x² = 0.
  EXPECT_EQ(Wert(r, GkOp::Inv, "x+2"), "x+3");
  // (x+1)^k = 1 + kx because x² = 0, so the first power equal to 1 is k = 5.
  EXPECT_EQ(Wert(r, GkOp::Ordnung, "x+1"), "5");
}

// ---------------------------------------------------------------- worked steps

TEST(GrosserKoerperRechenweg, ProduktUndInverses) {
  const C_GrosserKoerper k("2", Aes);
  const GkErgebnis mal = k.Rechnen(GkOp::Mal, "x^7+x", "x^6+1");
  ASSERT_TRUE(mal.weg);
  EXPECT_EQ(mal.weg->titel, "Multiplikation in GF(2^8) mit x^8+x^4+x^3+x+1");
  // The closing line of the steps repeats the first result value after "Ergebnis: ".
  EXPECT_EQ(mal.weg->ergebnis, "Ergebnis: " + mal.werte.front());
  // Product x^13+x^7+x^7+x = x^13+x, then degrees 13 ... 8 are removed.
  EXPECT_EQ(RwFormelText(mal.weg->schritte.front().formel, RwForm::Text), "(x^7+x) · (x^6+1) = (x^13+x)");
  EXPECT_GE(mal.weg->schritte.size(), 3u);

  const GkErgebnis inv = k.Rechnen(GkOp::Inv, "0x53");
  ASSERT_TRUE(inv.weg);
  EXPECT_EQ(inv.werte.front(), "0xca");  // the AES S-box inverse of 0x53
  EXPECT_EQ(inv.weg->ergebnis, "Ergebnis: x^7+x^6+x^3+x");
  // Step index 1 divides the modulus by a = x^6+x^4+x+1 (the value 0x53): the quotient is x^2+1
  // and the remainder x^2.
  EXPECT_EQ(RwFormelText(inv.weg->schritte[1].formel, RwForm::Text),
            "(x^8+x^4+x^3+x+1) = (x^2+1) · (x^6+x^4+x+1) + (x^2)");

  const C_GrosserKoerper g("13", "-");
  EXPECT_EQ(g.Rechnen(GkOp::Inv, "5").weg->ergebnis, "Ergebnis: 8");
  // The last part of the last step's formula is the result itself.
  EXPECT_EQ(g.Rechnen(GkOp::Mal, "7", "9").weg->schritte.back().formel.back().text, "11");
  // Above degree 16 nobody reads the steps.
  EXPECT_FALSE(C_GrosserKoerper("2", Gcm).Rechnen(GkOp::Mal, "x", "x").weg);
  // Degree 16 still gets steps, so the limit is inclusive.
  EXPECT_TRUE(C_GrosserKoerper("2", "x^16+x^5+x^3+x+1").Rechnen(GkOp::Mal, "x", "x").weg);
}

// ---------------------------------------------------------------- refusals

struct Ablehnung {
  const char* name;
  const char* p;
  const char* modul;
  // Operand texts; b is empty for one-operand operations.
  const char* a;
  GkOp op;
  const char* b;
  const char* meldung;  // a part of the German text
};

// 200000 decimal digits: refused at once, not after thousands of divisions.
const std::string Riesig(200000, '9');

void PrintTo(const Ablehnung& f, std::ostream* os) { *os << f.name; }

class GrosserKoerperAblehnung : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(GrosserKoerperAblehnung, MitDeutscherMeldung) {
  const Ablehnung& f = GetParam();
  try {
    // Construction and the operation both sit inside the try, so a refusal may come from either.
    // FAIL marks any case that gets through both.
    const C_GrosserKoerper k(f.p, f.modul);
    k.Rechnen(f.op, f.a, f.b);
    FAIL() << "angenommen";
  } catch (const Fehler& e) {
    // The message only has to contain the fragment, not match it exactly.
    EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
  }
}

// Cases cover bad primes (with the divisor found named in the message), element texts too large or
// malformed for the field (256 and 0x100 exceed GF(2^8)), bad moduli, non-units in a ring, zero,
// and an order that cannot be computed for a p of 4423 bits.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GrosserKoerperAblehnung,
    ::testing::Values(
        Ablehnung{"PZusammengesetzt", "2^255-21", "-", "5", GkOp::Inv, "",
                  "ist keine Primzahl: sie ist durch 11 teilbar"},
        Ablehnung{"PFuenfzehn", "15", "-", "5", GkOp::Inv, "", "durch 3 teilbar"},
        Ablehnung{"PGrosserTeiler", "1000003*1000033", "-", "5", GkOp::Inv, "", "durch 1000003 teilbar"},
        Ablehnung{"PEins", "1", "-", "0", GkOp::Inv, "", "mindestens 2"},
        Ablehnung{"PKeineZahl", "2^x", "-", "0", GkOp::Inv, "", "ist keine Zahl"},
        Ablehnung{"PZuGross", "2^100000+1", "-", "0", GkOp::Inv, "", "höchstens 8192 Bits"},
        Ablehnung{"HexNichtP2", "7", "x^2+1", "0x3", GkOp::Plus, "1", "nur für p = 2"},
        Ablehnung{"ZahlZuGross", "2", Aes, "256", GkOp::Plus, "1", "zu groß"},
        Ablehnung{"ZahlRiesig", "7", "x^2+1", Riesig.c_str(), GkOp::Plus, "1", "zu groß"},
        Ablehnung{"HexZuLang", "2", Aes, "0x100", GkOp::Plus, "1", "mehr als 8 Bits"},
        Ablehnung{"KeinPolynom", "2", Aes, "x^^2", GkOp::Plus, "1", "ist kein Polynom in x"},
        Ablehnung{"ExponentRiesig", "2", Aes, "x^99999999999", GkOp::Plus, "1", "zu groß"},
        Ablehnung{"LeeresElement", "2", Aes, " ", GkOp::Inv, "", "Bitte ein Element eingeben"},
        Ablehnung{"ModulNichtNormiert", "3", "2x^2+1", "1", GkOp::Plus, "1", "normiert"},
        Ablehnung{"ModulKonstant", "3", "1", "1", GkOp::Plus, "1", "mindestens den Grad 1"},
        Ablehnung{"RingKeinInverses", "3", "x^2+2", "x+1", GkOp::Inv, "", "kein Inverses: ggT(a, m) = x+1"},
        Ablehnung{"RingDivision", "3", "x^2+2", "1", GkOp::Durch, "2x+2", "kein Inverses: ggT(b, m) = x+1"},
        Ablehnung{"RingNegativePotenz", "3", "x^2+2", "x+1", GkOp::Hoch, "-2", "kein Inverses"},
        Ablehnung{"RingWurzel", "3", "x^2+2", "x", GkOp::Wurzel, "", "nur in einem Körper"},
        Ablehnung{"NullInvers", "5", "x^2+2", "0", GkOp::Inv, "", "0 hat kein Inverses."},
        Ablehnung{"DurchNull", "13", "-", "5", GkOp::Durch, "0", "kein Inverses"},
        Ablehnung{"NullOrdnung", "7", "-", "0", GkOp::Ordnung, "", "keine multiplikative Ordnung"},
        Ablehnung{"ExponentKeineZahl", "7", "-", "3", GkOp::Hoch, "1.5", "keine ganze Dezimalzahl"},
        Ablehnung{"OrdnungUnerreichbar", "2^4423-1", "-", "3", GkOp::Ordnung, "", "nicht berechenbar"}),
    [](const ::testing::TestParamInfo<Ablehnung>& info) { return std::string(info.param.name); });

TEST(GrosserKoerperAblehnungForm, HexNurFuerZwei) {
  const C_GrosserKoerper k("3", "x^2+1");
  // Asking for hex output is refused for p ≠ 2 as well, not only hex input.
  EXPECT_THROW(k.Rechnen(GkOp::Plus, "x", "1", GkForm::Hex), Fehler);
}

// p of 4423 bits (the Mersenne prime 2^4423 - 1): accepted as probably prime,
// and the arithmetic holds.
TEST(GrosserKoerperRiesig, Mersenne4423) {
  // This p passes only as probably prime, and the verdict text says so.
  const C_GrosserKoerper k("2^4423-1", "-");
  EXPECT_TRUE(k.NurWahrscheinlichPrim());
  EXPECT_NE(k.Urteil().find("wahrscheinlich prim"), std::string::npos);
  const std::string a = "12345678901234567890123456789";
  const std::string inv = Wert(k, GkOp::Inv, a);
  EXPECT_EQ(Wert(k, GkOp::Mal, a, inv), "1");
  EXPECT_EQ(Wert(k, GkOp::Hoch, "3", (k.P() - FgZahl(1)).Dezimal()), "1");
  // 2·2^4422 = 2^4423 = p + 1 ≡ 1.
  EXPECT_EQ(Wert(k, GkOp::Mal, "2", FgZahl(2).Potenz(4422).Dezimal()), "1");
}
