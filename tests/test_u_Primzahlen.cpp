#include "arithmetic/u_Primzahlen.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "Testname.h"

namespace {

TEST(IstPrimzahl, KleineZahlenUndQuadrate) {
  for (std::int32_t n : {2, 3, 5, 7, 11, 13, 4093, 16381, 65521, 2147483647})
    EXPECT_TRUE(IstPrimzahl(n)) << n;
  // The square root of a square is itself tried as a divisor.
  for (std::int32_t n : {0, 1, 4, 9, 25, 49, 121, 4087}) EXPECT_FALSE(IstPrimzahl(n)) << n;
  EXPECT_FALSE(IstPrimzahl(2147395600));  // 46340^2
  EXPECT_FALSE(IstPrimzahl(-7));
}

TEST(Primzahlen, ListetAllePrimzahlenBisN) {
  EXPECT_EQ(Primzahlen(0), IntArray{});
  EXPECT_EQ(Primzahlen(1), IntArray{});
  EXPECT_EQ(Primzahlen(2), (IntArray{2}));
  EXPECT_EQ(Primzahlen(3), (IntArray{2, 3}));
  EXPECT_EQ(Primzahlen(10), (IntArray{2, 3, 5, 7}));
  EXPECT_EQ(Primzahlen(11), (IntArray{2, 3, 5, 7, 11}));
  const IntArray bis1000 = Primzahlen(1000);
  EXPECT_EQ(bis1000.size(), 168u);
  for (std::int32_t p : bis1000) EXPECT_TRUE(IstPrimzahl(p)) << p;
}

struct Zerlegung {
  std::int32_t n;
  bool ergebnis;
  std::int32_t p, q;
};

class PrimzahlpotenzTest : public ::testing::TestWithParam<Zerlegung> {};

TEST_P(PrimzahlpotenzTest, ZerlegtWieErwartet) {
  const Zerlegung& fall = GetParam();
  std::int32_t p = -1, q = -1;
  EXPECT_EQ(Primzahlpotenz(fall.n, p, q), fall.ergebnis) << fall.n;
  EXPECT_EQ(p, fall.p) << fall.n;
  EXPECT_EQ(q, fall.q) << fall.n;
}

INSTANTIATE_TEST_SUITE_P(Faelle, PrimzahlpotenzTest,
                         ::testing::Values(Zerlegung{1, true, 0, 0}, Zerlegung{0, false, 0, 0},
                                           Zerlegung{-8, false, 0, 0}, Zerlegung{2, true, 2, 1},
                                           Zerlegung{7, true, 7, 1}, Zerlegung{8, true, 2, 3},
                                           Zerlegung{9, true, 3, 2}, Zerlegung{1024, true, 2, 10},
                                           Zerlegung{6, false, 2, 1}, Zerlegung{12, false, 2, 2},
                                           Zerlegung{45, false, 3, 2}, Zerlegung{1073741824, true, 2, 30},
                                           Zerlegung{2147483647, true, 2147483647, 1},
                                           Zerlegung{2147483646, false, 2, 1}),
                         [](const auto& info) { return Testname(info.index, std::to_string(info.param.n)); });

// The walk over the prime list as the original procedure does it: primes in
// ascending order, stopping after the first that divides n.
bool PrimzahlpotenzDurchListe(std::int32_t n, const IntArray& primzahlen, std::int32_t& p, std::int32_t& q) {
  p = 0;
  q = 0;
  bool gefunden = false;
  for (std::size_t k = 0; k < primzahlen.size() && primzahlen[k] <= n && !gefunden; ++k) {
    p = primzahlen[k];
    if (n % p == 0) gefunden = true;
    while (n != 1 && n % p == 0) {
      ++q;
      n /= p;
    }
  }
  return n == 1;
}

TEST(Primzahlpotenz, StimmtMitDemGangDurchDiePrimzahllisteUeberein) {
  const IntArray primzahlen = Primzahlen(100000);
  for (std::int32_t n = 0; n <= 100000; ++n) {
    std::int32_t p1, q1, p2, q2;
    const bool schnell = Primzahlpotenz(n, p1, q1);
    const bool liste = PrimzahlpotenzDurchListe(n, primzahlen, p2, q2);
    ASSERT_EQ(std::make_tuple(schnell, p1, q1), std::make_tuple(liste, p2, q2)) << n;
  }
}

TEST(Primzahlpotenz, StimmtNahe2Hoch31MitDerListeUeberein) {
  // Near 2^31 the list walk is shortened: once no prime up to the square
  // root divides n, the list's next divisor is n itself.
  const IntArray wurzelprimzahlen = Primzahlen(46341);
  for (std::int32_t n = INT_MAX; n > INT_MAX - 3000; --n) {
    std::int32_t p1, q1, p2, q2;
    const bool schnell = Primzahlpotenz(n, p1, q1);
    bool liste = PrimzahlpotenzDurchListe(n, wurzelprimzahlen, p2, q2);
    bool teilbar = false;
    for (std::int32_t t : wurzelprimzahlen) teilbar = teilbar || n % t == 0;
    if (!teilbar) {
      p2 = n;
      q2 = 1;
      liste = true;
    }
    ASSERT_EQ(std::make_tuple(schnell, p1, q1), std::make_tuple(liste, p2, q2)) << n;
  }
}

}  // namespace
