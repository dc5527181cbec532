#include "krypto/u_Dlog.h"

#include <gtest/gtest.h>

#include <chrono>

#include "arithmetic/u_Zeitbudget.h"
#include "krypto/u_Koerperwahl.h"

namespace {

struct DlogFall {
  const char* n;
  const char* polynom;
  const char* basis;
  const char* element;
  const char* k;  // PARI/GP: znlog or fflog
  const char* ordnung;
};

// Values from PARI/GP 2.15 (znlog, fflog, fforder; each checked there with g^k == a), written down here.
const DlogFall Faelle[] = {
    {"2^61-1", nullptr, "37", "123456789012345", "494470136465001398", "2305843009213693950"},
    {"2^64", "x^64+x^4+x^3+x+1", "x", "0x123456789abcdef", "16874625502340647630", "18446744073709551615"},
    {"2^64", "x^64+x^4+x^3+x+1", "0xb", "0xdeadbeefcafebabf", "1432433557151703320", "6148914691236517205"},
    {"256", "0x11b", "0x03", "0x53", "48", "255"},
    {"3^5", "x^5+2x+1", "x", "2x^4+x^2+1", "206", "242"},
    {"243", "x^5+2x+1", "3", "172", "206", "242"},
    {"1000000007", nullptr, "5", "1000", "145514843", "1000000006"},
    {"101", nullptr, "3", "2", "29", "100"},
    {"7", nullptr, "3", "1", "0", "6"},
};

TEST(Dlog, WerteVonParigp) {
  for (const DlogFall& f : Faelle) {
    const auto k = KoerperLesen(f.n, f.polynom ? std::optional<std::string>(f.polynom) : std::nullopt);
    const DlogErgebnis e = DiskreterLogarithmus(*k, f.basis, f.element);
    ASSERT_TRUE(e.k) << f.n << " " << f.element << ": " << e.grund;
    EXPECT_EQ(*e.k, f.k) << f.n << " " << f.element;
    EXPECT_EQ(e.ordnungBasis, f.ordnung) << f.n;
    // α^k = a by the calculator's power, another route than the one found.
    const GkErgebnis probe = k->Rechnen(GkOp::Hoch, f.basis, *e.k, GkForm::Dez);
    EXPECT_EQ(probe.werte.front(), k->Text(k->Lesen(f.element).wert, GkForm::Dez)) << f.n;
    EXPECT_NE(RechenwegAlsText(e.weg).find("Ergebnis: k = " + *e.k), std::string::npos);
  }
}

TEST(Dlog, KeinK) {
  // 10 is no power of 3 modulo 2^127 − 1 (PARI: znlog gives []).
  const auto m127 = KoerperLesen("2^127-1", std::nullopt);
  const DlogErgebnis e = DiskreterLogarithmus(*m127, "3", "10");
  EXPECT_FALSE(e.k);
  EXPECT_TRUE(e.unmoeglich);
  EXPECT_EQ(e.ordnungBasis, "56713727820156410577229101238628035242");
  EXPECT_NE(e.grund.find("nicht in der von α erzeugten Untergruppe"), std::string::npos);
  // PARI: (0xdeadbeefcafebabe)^ord(x^3+x+1) ≠ 1 in GF(2^64).
  const auto gf64 = KoerperLesen("2^64", std::string("x^64+x^4+x^3+x+1"));
  EXPECT_TRUE(DiskreterLogarithmus(*gf64, "0xb", "0xdeadbeefcafebabe").unmoeglich);
  const auto gf256 = KoerperLesen("256", std::string("0x11b"));
  EXPECT_TRUE(DiskreterLogarithmus(*gf256, "0x03", "0").unmoeglich);
  EXPECT_THROW(DiskreterLogarithmus(*gf256, "0", "0x03"), Fehler);
}

// A safe prime p = 2q + 1 with q near 2^49: out of reach, with the factorisation.
TEST(Dlog, GrosserPrimfaktorAusserReichweite) {
  const auto k = KoerperLesen("1125899906846567", std::nullopt);
  const DlogErgebnis e = DiskreterLogarithmus(*k, "5", "7");
  EXPECT_FALSE(e.k);
  EXPECT_FALSE(e.unmoeglich);
  EXPECT_NE(e.grund.find("562949953423283"), std::string::npos) << e.grund;
  EXPECT_NE(e.grund.find("2^40"), std::string::npos) << e.grund;
  EXPECT_EQ(e.zerlegung, "2 · 562949953423283");
}

// p − 1 = 2 · 3 · 5 · 7 · q with q near 2^39: the small primes come at once,
// q's baby steps take long; the time limit leaves the congruences found.
TEST(Dlog, ZeitgrenzeMitTeilantwort) {
  const auto k = KoerperLesen("115448723519431", std::nullopt);
  k->Gruppenfaktoren();  // factored outside the budget
  const BudgetRahmen rahmen(Zeitbudget(std::chrono::milliseconds(200)));
  const DlogErgebnis e = DiskreterLogarithmus(*k, "11", "123456789");
  ASSERT_FALSE(e.k);
  EXPECT_TRUE(e.zeitgrenze);
  ASSERT_EQ(e.kongruenzen.size(), 4u);
  // PARI: k = 55973577952268; its residues modulo 2, 3, 5, 7.
  const std::uint64_t k0 = 55973577952268ULL;
  for (const DlogKongruenz& c : e.kongruenzen)
    EXPECT_EQ(std::stoull(c.rest), k0 % std::stoull(c.modul)) << c.modul;
  EXPECT_NE(e.grund.find("k ≡ "), std::string::npos) << e.grund;
}

TEST(Dlog, DiffieHellman) {
  const auto k = KoerperLesen("23", std::nullopt);
  // The textbook example: α = 5, a = 6, b = 15 give A = 8, B = 19, K = 2.
  const DhLauf l = DiffieHellman(*k, "5", std::string("6"), std::string("15"), 1);
  EXPECT_EQ(l.A, "8");
  EXPECT_EQ(l.B, "19");
  EXPECT_EQ(l.schluesselA, "2");
  EXPECT_EQ(l.schluesselB, "2");
  const auto gf = KoerperLesen("2^64", std::string("x^64+x^4+x^3+x+1"));
  const DhLauf z1 = DiffieHellman(*gf, "x", std::nullopt, std::nullopt, 77);
  const DhLauf z2 = DiffieHellman(*gf, "x", std::nullopt, std::nullopt, 77);
  EXPECT_EQ(z1.a, z2.a);
  EXPECT_EQ(z1.schluesselA, z1.schluesselB);
  EXPECT_NE(z1.a, DiffieHellman(*gf, "x", std::nullopt, std::nullopt, 78).a);
  // The public value's logarithm is the secret a (α = x is primitive).
  EXPECT_EQ(DiskreterLogarithmus(*gf, "x", z1.A).k, z1.a);
  EXPECT_THROW(DiffieHellman(*k, "0", std::nullopt, std::nullopt, 1), Fehler);
  EXPECT_THROW(DiffieHellman(*k, "5", std::string("-3"), std::nullopt, 1), Fehler);
}

TEST(Dlog, FeldfehlerNennenEinGrossesPGekuerzt) {
  // p = 2^1279 - 1 has 386 digits; the messages quote it shortened, not whole.
  const std::string p =
      "104079321946643990819252403273640855386152622472667048053191123504036080596733602980122394417323241848"
      "424216139542810077913835662483234649081399066056773207629241295093892203457731833496615835504729594205"
      "476898112116936771475484788669625013844382602917323488853111608285384165850282556046662248318909188018"
      "47068222203140521026698435488732958028878050869736186900714720710555703168729087";
  for (const std::optional<std::string>& polynom :
       {std::optional<std::string>(), std::optional<std::string>("x^3+x+1")}) {
    try {
      KoerperLesen(p + "^2", polynom);
      ADD_FAILURE() << "no error";
    } catch (const Fehler& e) {
      EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
    }
  }
}

}  // namespace
