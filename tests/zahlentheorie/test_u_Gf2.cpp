// Packed GF(2)[x]: checked against values PARI/GP computed (written in here),
// against published GCM values, and against the FLINT route on a table of
// moduli and operands.
#include "zahlentheorie/u_Gf2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/u_Polynome.h"
#include "insight/u_Analyse.h"
#include "zahlentheorie/u_Flint.h"
#include "zahlentheorie/u_FlintGross.h"

namespace {

// Parses hex. Bad text is recorded as a non-fatal failure and yields the zero polynomial (empty
// Gf2Bits, degree -1), so the test keeps going.
Gf2Bits Hex(const std::string& t) {
  const auto b = Gf2AusHex(t);
  EXPECT_TRUE(b.has_value()) << t;
  return b.value_or(Gf2Bits{});
}

// Sets the bits for x^n, x^k and 1. With k = 0 the same bit is set twice, which gives x^n+1; this
// is how Trinom(128, 0) serves as x^128+1.
Gf2Bits Trinom(std::int64_t n, std::int64_t k) {
  Gf2Bits m;
  Gf2Setzen(m, n, true);
  Gf2Setzen(m, k, true);
  Gf2Setzen(m, 0, true);
  return m;
}

// The same splitmix64 stream the benchmark uses: a degree-1000 polynomial
// with random lower coefficients and constant term 1.
Gf2Bits Zufall1000() {
  // The seed is fixed, so every call returns the same bits. WieFlint relies on this when it makes
  // langB from langA by flipping one bit.
  std::uint64_t s = 1;
  Gf2Bits m;
  // 16 words of 64 bits fill coefficients 0 to 1023.
  for (int i = 0; i < 16; ++i) {
    s += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    m.push_back(z ^ (z >> 31));
  }
  // Clears everything above x^1000 and then sets x^1000, so the degree is exactly 1000.
  for (std::int64_t i = 1000; i < 1024; ++i) Gf2Setzen(m, i, false);
  Gf2Setzen(m, 1000, true);
  Gf2Setzen(m, 0, true);
  return m;
}

// x^128 + x^7 + x^2 + x + 1.
Gf2Bits Gcm() { return Hex("0x100000000000000000000000000000087"); }

// Calls value() on the parse result, so an invalid literal throws instead of returning zero.
Gf2Zahl Dez(const std::string& t) { return Gf2Zahl::AusDezimal(t).value(); }

// 2^d - 1 factored: by trial division up to 2^32 for small d (plain integer
// arithmetic), from PARI/GP's factor() for the large ones used here.
Gf2Gruppe ZweiHochMinusEinsZerlegt(std::int64_t d) {
  // Known factorisations of 2^d-1 for the large d used here, as prime text and exponent.
  // Gf2OrdnungX receives this function as its source of factorisations.
  static const std::map<std::int64_t, std::vector<std::pair<const char*, std::uint32_t>>> gross = {
      {128,
       {{"3", 1}, {"5", 1}, {"17", 1}, {"257", 1}, {"641", 1}, {"65537", 1}, {"274177", 1}, {"6700417", 1},
        {"67280421310721", 1}}},
      {167, {{"2349023", 1}, {"79638304766856507377778616296087448490695649", 1}}},
  };
  Gf2Gruppe g;
  if (const auto it = gross.find(d); it != gross.end()) {
    for (const auto& [p, e] : it->second) g.push_back({Dez(p), e});
    return g;
  }
  // 2^1279-1 is prime, so it is its own single factor.
  if (d == 1279) return {{Gf2Zahl::ZweiHochMinusEins(1279), 1}};  // a Mersenne prime
  if (d > 60) throw std::runtime_error("no factorisation of 2^" + std::to_string(d) + " - 1 in the test");
  // d is at most 60 here, so the shift fits into 64 bits.
  std::uint64_t n = (std::uint64_t{1} << d) - 1;
  // Trial division, with n divided down as factors are found. For d=4: n=15 gives 3^1, leaves n=5,
  // and the loop stops at p=3 because 9 > 5. What is left over is then a prime (5).
  for (std::uint64_t p = 2; p * p <= n; ++p) {
    std::uint32_t e = 0;
    while (n % p == 0) {
      n /= p;
      ++e;
    }
    if (e > 0) g.push_back({Gf2Zahl(p), e});
  }
  if (n > 1) g.push_back({Gf2Zahl(n), 1});
  return g;
}

// ------------------------------------------------------------ FLINT route

FgPolynom AlsFg(const Gf2Bits& a) {
  // Lists coefficients from x^0 up to the degree. The zero polynomial (degree -1) becomes an empty
  // list.
  FgPolynom p;
  for (std::int64_t i = 0; i <= Gf2Grad(a); ++i) p.push_back(FgZahl(Gf2Koeffizient(a, i) ? 1 : 0));
  return p;
}

// Sets only the nonzero coefficients, so the packed result has no stray bits.
Gf2Bits AusFg(const FgPolynom& p) {
  Gf2Bits a;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] != FgZahl(0)) Gf2Setzen(a, static_cast<std::int64_t>(i), true);
  return a;
}

std::unique_ptr<FgRing> FlintRing(const Gf2Bits& m) { return std::make_unique<FgRing>(FgZahl(2), AlsFg(m), FgWeg::Flint); }

}  // namespace

TEST(Gf2Bits, HexTextUndGrad) {
  EXPECT_EQ(Gf2Grad({}), -1);
  EXPECT_EQ(Gf2Hex({}), "0x0");
  EXPECT_EQ(Gf2Text({}), "0");
  const Gf2Bits aes = Hex("0x11B");
  // Bit i is the coefficient of x^i, so 0x11b fits in one word.
  EXPECT_EQ(aes, Gf2Bits{0x11b});
  EXPECT_EQ(Gf2Grad(aes), 8);
  EXPECT_EQ(Gf2Text(aes), "x^8+x^4+x^3+x+1");
  // Leading zero digits are accepted and dropped from the output.
  EXPECT_EQ(Gf2Hex(Hex("00000000000000000000000000000000000011b")), "0x11b");
  const Gf2Bits gcm = Trinom(128, 7);
  EXPECT_EQ(Gf2Grad(gcm), 128);
  // x^128 lies in the third 64-bit word, so three words are stored.
  EXPECT_EQ(gcm.size(), 3u);
  EXPECT_EQ(Gf2Hex(gcm), "0x100000000000000000000000000000081");
  EXPECT_EQ(Gf2Text(gcm), "x^128+x^7+1");
  for (const char* schlecht : {"", "0x", "0xg1", "12 3", "-1"}) EXPECT_FALSE(Gf2AusHex(schlecht)) << schlecht;
  Gf2Bits a = gcm;
  // Clearing the top bit trims the now empty high words, so the result equals a single word.
  Gf2Setzen(a, 128, false);
  EXPECT_EQ(a, Gf2Bits{0x81});
}

TEST(Gf2Zahl, DezimalUndHex) {
  const Gf2Zahl z = Gf2Zahl::ZweiHochMinusEins(128);
  EXPECT_EQ(z.Dezimal(), "340282366920938463463374607431768211455");
  EXPECT_EQ(z.Hex(), std::string(32, 'f'));
  EXPECT_EQ(z.Bits(), 128);
  EXPECT_EQ(Gf2Zahl::AusHex("0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF").value(), z);
  EXPECT_EQ(Gf2Zahl(0).Dezimal(), "0");
  EXPECT_EQ(Gf2Zahl(0).Hex(), "0");
  // (2^32+1)^2 = 2^64+2^33+1, a product wider than 64 bits.
  EXPECT_EQ((Gf2Zahl(4294967297u) * Gf2Zahl(4294967297u)).Hex(), "10000000200000001");
  for (const char* schlecht : {"", "-3", "1e5", "12 "}) EXPECT_FALSE(Gf2Zahl::AusDezimal(schlecht)) << schlecht;
}

// GF(2^128) with the GCM modulus; operands a, b as bits (x^i = bit i).
// Every value below is PARI/GP's (ffgen(Mod(1,2)*m), fforder, minpoly).
TEST(Gf2Ring, GcmWieParigp) {
  const Gf2Ring k(Gcm());
  ASSERT_TRUE(k.IstKoerper());
  const Gf2Element a = k.AusBits(Hex("6513270e269e0d37f2a74de452e6b438"));
  const Gf2Element b = k.AusBits(Hex("d23f0824128b2f330c5c7fd0a6a3a450"));
  Gf2Element r = k.Null();
  k.Multiplizieren(r, a, b);
  EXPECT_EQ(Gf2Hex(k.AlsBits(r)), "0x260425e9442dc7418933db839c2b594d");
  k.Quadrieren(r, a);
  EXPECT_EQ(Gf2Hex(k.AlsBits(r)), "0x31f3c18c06ba7fbe074938b86c25919d");
  ASSERT_TRUE(k.Invertieren(r, a));
  EXPECT_EQ(Gf2Hex(k.AlsBits(r)), "0x6dbeb4b2673e1ccbb844beda0c6410cf");
  k.Potenzieren(r, a, Dez("123456789123456789123456789"));
  EXPECT_EQ(Gf2Hex(k.AlsBits(r)), "0x42c6fe676022508580597054545f54b1");
  k.Wurzel(r, a);
  EXPECT_EQ(Gf2Hex(k.AlsBits(r)), "0xf6f4f5df51976e76ae2f385631037883");
  EXPECT_EQ(Gf2Hex(k.Minimalpolynom(a)), "0x11c291adf6ee696332e4651c5e74a8819");
  // The trace of 1 is the degree 128 taken mod 2.
  EXPECT_EQ(k.Spur(a), 0);
  EXPECT_EQ(k.Spur(b), 0);
  EXPECT_EQ(k.Spur(k.Eins()), 0);  // q even
  // The prime factorisation of 2^128-1, which every element order divides; Ordnung works from it.
  const Gf2Gruppe n = ZweiHochMinusEinsZerlegt(128);
  // a has the full order 2^128-1, so it generates the multiplicative group.
  EXPECT_EQ(k.Ordnung(a, n).Dezimal(), "340282366920938463463374607431768211455");
  EXPECT_EQ(k.Ordnung(b, n).Dezimal(), "68056473384187692692674921486353642291");
  EXPECT_EQ(k.Ordnung(k.Eins(), n).Dezimal(), "1");
  // Zero has no multiplicative order.
  EXPECT_THROW(k.Ordnung(k.Null(), n), std::invalid_argument);
  // A multiple that a's order does not divide.
  EXPECT_THROW(k.Ordnung(a, Gf2Gruppe{{Gf2Zahl(3), 1}, {Gf2Zahl(5), 1}}), std::invalid_argument);
}

// The GHASH multiplications of GCM test case 2 (key and plaintext zero):
// X1 = C·H, GHASH = (X1 + L)·H equals the published tag ab6e47d4… plus
// E_K(Y0) = 58e2fcce… (the tag of test case 1). Blocks are bit-reversed
// into our form: block bit j is the coefficient of x^j.
TEST(Gf2Ring, GcmTestfall2) {
  // Nibble bit 3-k goes to position 4n+k. The top bit of the first byte becomes x^0, which is the
  // GCM bit order.
  auto block = [](const std::string& hex) {
    Gf2Bits a;
    for (int n = 0; n < 32; ++n) {
      const int nibble = std::stoi(hex.substr(static_cast<std::size_t>(n), 1), nullptr, 16);
      for (int k = 0; k < 4; ++k)
        if ((nibble >> (3 - k)) & 1) Gf2Setzen(a, 4 * n + k, true);
    }
    return a;
  };
  const Gf2Ring k(Gcm());
  const Gf2Element h = k.AusBits(block("66e94bd4ef8a2c3b884cfa59ca342b2e"));
  const Gf2Element c = k.AusBits(block("0388dace60b6a392f328c2b971b2fe78"));
  // The GHASH length block: zero additional data and a ciphertext of 128 bits (0x80).
  const Gf2Element l = k.AusBits(block("00000000000000000000000000000080"));
  Gf2Element x = k.Null();
  k.Multiplizieren(x, c, h);
  // Addition in GF(2^128) is bitwise XOR, so adding the length block is the GHASH XOR step.
  k.Addieren(x, x, l);
  k.Multiplizieren(x, x, h);
  Gf2Element erwartet = k.AusBits(block("ab6e47d42cec13bdf53a67b21257bddf"));
  // The tag equals GHASH plus E_K(Y0), and adding E_K(Y0) again removes it, so the expected GHASH
  // is tag plus E_K(Y0).
  k.Addieren(erwartet, erwartet, k.AusBits(block("58e2fccefa7e3061367f1d57a4e7455a")));
  EXPECT_TRUE(k.Gleich(x, erwartet)) << Gf2Hex(k.AlsBits(x));
}

// GF(2^1279), x^1279 + x^216 + 1: PARI/GP's values.
TEST(Gf2Ring, Grad1279WieParigp) {
  const Gf2Bits m = Trinom(1279, 216);
  EXPECT_TRUE(Gf2Irreduzibel(m));
  const Gf2Ring k(m);
  ASSERT_TRUE(k.IstKoerper());
  Gf2Bits cb;
  // A sparse operand spread across the whole 1279-bit range, so the reduction by the trinomial is
  // exercised in several words.
  for (int i : {1278, 1000, 640, 333, 64, 7, 0}) Gf2Setzen(cb, i, true);
  const Gf2Element c = k.AusBits(cb);
  Gf2Element r = k.Null();
  k.Multiplizieren(r, c, k.AusBits(Hex("123456789abcdef")));
  EXPECT_EQ(Gf2Hex(k.AlsBits(r)),
            "0x4000000000000000000000000000000000000000000000000000000123456789abcdef000000000000000000000000000000"
            "000000000000000000000000000000000000000000000123456789abcdef0000000000000000000000000000000000000000"
            "00000000000000000000002468acf13579bde00000000000000091a2b3c4d5e6f700000000000000000000000123456789ab"
            "cdef901054109898dc98");
  ASSERT_TRUE(k.Invertieren(r, c));
  EXPECT_EQ(Gf2Hex(k.AlsBits(r)),
            "0x66aa1e484801ce8970d5f69e5ea9f08ef1a351885dbb609e3cd6c3f243caede1a5dea3cf418d7ceceeb39d809fdbf64d9400"
            "97e2a13216365075dbf5cabb548d31b600c6e9e054b07e945ca4a10e50d01c2ce66b60e94089507711a757e087bba25a8bfa"
            "205b22d3c509671d3b05ce617802e5aae705d176e3bdcda5c42698d330dcbd80a33b98acd98beca6465cccccfa3c4f179dfb"
            "0578df57192d4d060d23");
  // PARI: minpoly(c), as the number its bits form.
  EXPECT_EQ(Gf2Hex(k.Minimalpolynom(c)),
            "0xe3f0f4a9f2520c6ac49e862ad65181389bec88ec6ce2cf89bdde751f84e08e18cf841276ec58d78cc41423908be471f19ca3"
            "e5b98eb6502394dcd8ede8bf29fae93878110bbe7f3f36a0ff6507ded5c399ec2a51c95bce1fc96b3f3eff92a89dfe4da8b0"
            "aad74bf4131188835a448fa90f96f242af15229765a50b79e5b679340825ae79a8790772ce327cb9ebf84e8dabcd856e399c"
            "da4390a3b5e2039294f5");
  // x generates: 2^1279 - 1 is prime.
  EXPECT_EQ(Gf2OrdnungX(m, ZweiHochMinusEinsZerlegt).value(), Gf2Zahl::ZweiHochMinusEins(1279));
}

// Constants (0 and 1) are not irreducible, while x and x+1 are.
TEST(Gf2Polynome, IrreduzibelTabelle) {
  struct Fall {
    const char* hex;
    bool irreduzibel;
  };
  // x^4+x+1, AES, GCM, x^8+1 = (x+1)^8, x^4+x^2+1 = (x^2+x+1)^2, x, x+1, 1, 0.
  for (const Fall& f : {Fall{"0x13", true}, Fall{"0x11b", true}, Fall{"0x100000000000000000000000000000087", true},
                        Fall{"0x101", false}, Fall{"0x15", false}, Fall{"0x2", true}, Fall{"0x3", true},
                        Fall{"0x1", false}, Fall{"0x0", false}})
    EXPECT_EQ(Gf2Irreduzibel(Hex(f.hex)), f.irreduzibel) << f.hex;
  // Reducible: its factor degrees, listed in FaktorisierenGrossWieParigp, add up to 2000.
  EXPECT_FALSE(Gf2Irreduzibel(Trinom(2000, 1)));
  EXPECT_TRUE(Gf2Irreduzibel(Trinom(167, 6)));
}

// Factorisations and orders of x modulo reducible moduli, PARI/GP's values
// (factor, and the order of x found by stepping through its powers).
TEST(Gf2Polynome, ReduzibleModulnWieParigp) {
  struct Fall {
    const char* modul;
    std::vector<std::pair<const char*, std::int64_t>> faktoren;
    std::uint64_t ordnungX;
  };
  // The order of x is the lcm over the factors. For 0xb27: x has order 7 mod x^3+x+1 and 15 mod
  // x^4+x+1, the square doubles that to 30, and lcm(7, 30) = 210.
  const std::vector<Fall> faelle = {
      {"0xb27", {{"0xb", 1}, {"0x13", 2}}, 210},              // (x^3+x+1)(x^4+x+1)^2
      {"0x101", {{"0x3", 8}}, 8},                             // (x+1)^8
      {"0xb6d", {{"0x3", 5}, {"0x7", 3}}, 24},                // (x+1)^5 (x^2+x+1)^3
      {"0x1089", {{"0x3", 5}, {"0xf7", 1}}, 1016},            // x^12+x^7+x^3+1
      {"0x1843", {{"0x7", 1}, {"0x25", 1}, {"0x29", 1}}, 93},  // three distinct factors
  };
  for (const Fall& f : faelle) {
    const std::vector<Gf2Faktor> faktoren = Gf2Faktorisieren(Hex(f.modul));
    // ASSERT stops the row before indexing if the counts differ. The factors are then compared
    // position by position, so their order matters.
    ASSERT_EQ(faktoren.size(), f.faktoren.size()) << f.modul;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
      EXPECT_EQ(Gf2Hex(faktoren[i].polynom), f.faktoren[i].first) << f.modul;
      EXPECT_EQ(faktoren[i].exponent, f.faktoren[i].second) << f.modul;
    }
    EXPECT_EQ(Gf2OrdnungX(Hex(f.modul), ZweiHochMinusEinsZerlegt).value(), Gf2Zahl(f.ordnungX)) << f.modul;
  }
  // x divides the modulus: x has no order.
  EXPECT_FALSE(Gf2OrdnungX(Hex("0x16"), ZweiHochMinusEinsZerlegt));
  // The constant 1 has no irreducible factors.
  EXPECT_TRUE(Gf2Faktorisieren(Hex("0x1")).empty());
}

TEST(Gf2Polynome, OrdnungXGrad167WieParigp) {
  EXPECT_EQ(Gf2OrdnungX(Trinom(167, 6), ZweiHochMinusEinsZerlegt)->Dezimal(),
            "187072209578355573530071658587684226515959365500927");
}

// Degrees and multiplicities PARI/GP's factor() gives.
TEST(Gf2Polynome, FaktorisierenGrossWieParigp) {
  struct Fall {
    Gf2Bits m;
    std::vector<std::pair<std::int64_t, std::int64_t>> grade;
  };
  // The degrees with multiplicity add up to the modulus degree: 3·1+9+13+…+312 = 1000, and
  // 2+3+…+640 = 2000.
  const std::vector<Fall> faelle = {
      {Zufall1000(),
       {{1, 3}, {9, 1}, {13, 1}, {29, 1}, {32, 1}, {37, 1}, {90, 1}, {171, 1}, {304, 1}, {312, 1}}},
      {Trinom(2000, 1), {{2, 1}, {3, 1}, {40, 1}, {78, 1}, {320, 1}, {401, 1}, {516, 1}, {640, 1}}},
  };
  for (const Fall& f : faelle) {
    const std::vector<Gf2Faktor> faktoren = Gf2Faktorisieren(f.m);
    ASSERT_EQ(faktoren.size(), f.grade.size());
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
      EXPECT_EQ(Gf2Grad(faktoren[i].polynom), f.grade[i].first);
      EXPECT_EQ(faktoren[i].exponent, f.grade[i].second);
      EXPECT_TRUE(Gf2Irreduzibel(faktoren[i].polynom));
    }
  }
}

// The same moduli and operands through FLINT (one word a coefficient) and
// through packed words: every operation agrees.
TEST(Gf2Ring, WieFlint) {
  struct Fall {
    const char* name;
    Gf2Bits modul;
    Gf2Bits a, b;
  };
  Gf2Bits langA = Zufall1000(), langB = Zufall1000();
  // Flips the x^7 coefficient so that langB differs from langA, which is otherwise equal to it.
  Gf2Setzen(langB, 7, !Gf2Koeffizient(langB, 7));
  const std::vector<Fall> faelle = {
      {"AES", Hex("0x11b"), Hex("0x53"), Hex("0xca")},
      {"GCM", Gcm(), Hex("6513270e269e0d37f2a74de452e6b438"),
       Hex("d23f0824128b2f330c5c7fd0a6a3a450")},
      {"1279", Trinom(1279, 216), langA, langB},
      {"x^128+1", Trinom(128, 0), Hex("6513270e269e0d37f2a74de452e6b438"), Hex("d23f0824128b2f330c5c7fd0a6a3a451")},
      {"(x^3+x+1)(x^4+x+1)^2", Hex("0xb27"), Hex("0x5a1"), Hex("0x13")},
      {"x^2000+x+1", Trinom(2000, 1), langA, langB},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Gf2Ring k(f.modul);
    const auto flint = FlintRing(f.modul);
    EXPECT_EQ(k.IstKoerper(), flint->IstKoerper());
    EXPECT_EQ(k.Grad(), flint->Grad());
    const Gf2Element a = k.AusBits(f.a), b = k.AusBits(f.b);
    const FgElement fa = flint->AusPolynom(AlsFg(f.a)), fb = flint->AusPolynom(AlsFg(f.b));
    EXPECT_EQ(k.AlsBits(a), AusFg(flint->AlsPolynom(fa)));
    Gf2Element r = k.Null();
    FgElement fr = flint->Null();
    k.Multiplizieren(r, a, b);
    flint->Multiplizieren(fr, fa, fb);
    EXPECT_EQ(k.AlsBits(r), AusFg(flint->AlsPolynom(fr)));
    k.Addieren(r, a, b);
    flint->Addieren(fr, fa, fb);
    EXPECT_EQ(k.AlsBits(r), AusFg(flint->AlsPolynom(fr)));
    k.Quadrieren(r, b);
    // Squaring is checked against a plain FLINT product of b with itself.
    flint->Multiplizieren(fr, fb, fb);
    EXPECT_EQ(k.AlsBits(r), AusFg(flint->AlsPolynom(fr)));
    for (const Gf2Element* x : {&a, &b}) {
      // Picks the FLINT twin of the current operand by comparing addresses.
      const FgElement& fx = x == &a ? fa : fb;
      const bool einheit = k.Invertieren(r, *x);
      EXPECT_EQ(einheit, flint->Invertieren(fr, fx));
      // Results are compared only when both sides report a unit.
      if (einheit) {
        EXPECT_EQ(k.AlsBits(r), AusFg(flint->AlsPolynom(fr)));
      }
      EXPECT_EQ(k.GgtMitModul(*x), AusFg(flint->GgtMitModul(fx)));
    }
    const char* e = "98765432109876543210987654321";
    k.Potenzieren(r, a, Dez(e));
    flint->Potenzieren(fr, fa, *FgZahl::AusDezimal(e));
    EXPECT_EQ(k.AlsBits(r), AusFg(flint->AlsPolynom(fr)));
    // The zeroth power gives one for every operand, including non-units.
    k.Potenzieren(r, a, Gf2Zahl(0));
    EXPECT_TRUE(k.IstEins(r));
    // Among these rows only the AES and GCM moduli are fields of degree at most 128; the 1279
    // field and the reducible moduli skip these checks.
    if (k.IstKoerper() && k.Grad() <= 128) {
      EXPECT_EQ(k.Minimalpolynom(a), AusFg(flint->Minimalpolynom(fa)));
      EXPECT_EQ(k.Spur(a), flint->Spur(fa) == FgZahl(1) ? 1 : 0);
      FgElement fw = flint->Null();
      ASSERT_TRUE(flint->Wurzel(fw, fa));
      k.Wurzel(r, a);
      EXPECT_EQ(k.AlsBits(r), AusFg(flint->AlsPolynom(fw)));
    }
  }
}

TEST(Gf2Ring, FaktorisierenWieFlint) {
  for (const Gf2Bits& m : {Zufall1000(), Hex("0xb27"), Hex("0x1089"), Trinom(128, 0)}) {
    // Factors are compared position by position, so both routes must list them in the same order.
    const std::vector<Gf2Faktor> ntl = Gf2Faktorisieren(m);
    const std::vector<FgPolyfaktor> flint = FgFaktorisierenPolynom(FgZahl(2), AlsFg(m), FgWeg::Flint);
    ASSERT_EQ(ntl.size(), flint.size()) << Gf2Hex(m);
    for (std::size_t i = 0; i < ntl.size(); ++i) {
      EXPECT_EQ(ntl[i].polynom, AusFg(flint[i].polynom)) << Gf2Hex(m);
      EXPECT_EQ(ntl[i].exponent, flint[i].exponent) << Gf2Hex(m);
    }
    EXPECT_EQ(Gf2Irreduzibel(m), FgIrreduzibel(FgZahl(2), AlsFg(m), FgWeg::Flint));
  }
}

TEST(Gf2Ring, Randfaelle) {
  // Zero and the constant 1 have degree below 1 and cannot serve as a modulus.
  EXPECT_THROW(Gf2Ring(Gf2Bits{}), std::invalid_argument);
  EXPECT_THROW(Gf2Ring(Gf2Bits{1}), std::invalid_argument);
  // GF(2) as GF(2)[x]/(x+1): x is 1.
  const Gf2Ring g2(Hex("0x3"));
  EXPECT_TRUE(g2.IstKoerper());
  // Modulo x+1, x is congruent to 1.
  EXPECT_TRUE(g2.IstEins(g2.X()));
  // GF(2)[x]/(x^2): x is a zero divisor.
  const Gf2Ring r(Hex("0x4"));
  EXPECT_FALSE(r.IstKoerper());
  Gf2Element t = r.Eins();
  EXPECT_FALSE(r.Invertieren(t, r.X()));
  // A failed inversion leaves the target as it was.
  EXPECT_TRUE(r.IstEins(t));  // unchanged
  EXPECT_FALSE(r.Invertieren(t, r.Null()));
  EXPECT_THROW(r.Wurzel(t, r.X()), std::logic_error);
  // gcd(0, m) is m itself.
  EXPECT_EQ(r.GgtMitModul(r.Null()), Hex("0x4"));
  // Reduction on the way in.
  const Gf2Ring aes(Hex("0x11b"));
  EXPECT_EQ(aes.AlsBits(aes.AusBits(Hex("0x11b"))), Gf2Bits{});
  // x^8 reduces to x^4+x^3+x+1, which is 0x1b.
  EXPECT_EQ(aes.AlsBits(aes.AusBits(Hex("0x100"))), Gf2Bits{0x1b});
}

// The analysis takes p = 2 through packed words: its factors, orders of x
// and verdicts are PARI/GP's (factor, and stepping through the powers of x).
TEST(Gf2Analyse, WieParigp) {
  struct Fall {
    const char* modul;  // as bits
    const char* faktorisierung;
    const char* ordnungX;  // "" when x divides m
    bool primitiv;
  };
  // 0x1089 = (x+1)^5 times an irreducible factor of degree 7. x has order 8 modulo (x+1)^5 and 127
  // modulo the second factor (127 is prime), so lcm(8, 127) = 1016.
  const std::vector<Fall> faelle = {
      {"0xb27", "(x^3+x+1)*(x^4+x+1)^2", "210", false},
      {"0x101", "(x+1)^8", "8", false},
      {"0xb6d", "(x+1)^5*(x^2+x+1)^3", "24", false},
      {"0x1089", "(x+1)^5*(x^7+x^6+x^5+x^4+x^2+x+1)", "1016", false},
      {"0x13", "(x^4+x+1)", "15", true},
      {"0x1f", "(x^4+x^3+x^2+x+1)", "5", false},
      {"0x26", "(x)*(x^4+x+1)", "", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.modul);
    Polynom m;
    const Gf2Bits bits = Hex(f.modul);
    // Takes the bits through text into a Polynom over GF(2) of the same degree, so
    // ModulAnalysieren sees the modulus in its usual form.
    ASSERT_TRUE(PolynomEinlesen(m, Gf2Text(bits), 2, static_cast<std::int32_t>(Gf2Grad(bits))));
    const Modulanalyse a = ModulAnalysieren(m, 2);
    EXPECT_EQ(FaktorisierungText(a.faktoren), f.faktorisierung);
    // An empty order, where x divides m, is mapped to "" to match the table.
    EXPECT_EQ(a.ordnungX.value_or(""), f.ordnungX);
    EXPECT_EQ(a.primitiv, f.primitiv);
    EXPECT_EQ(FlintIrreduzibel(m, 2), a.irreduzibel);
    EXPECT_EQ(FlintPrimitiv(m, 2), f.primitiv);
  }
}
