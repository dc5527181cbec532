#include <gtest/gtest.h>

#include "arithmetic/u_Polynomtext.h"

namespace {

TEST(FeldpolynomLesen, AngenommenWieDasProgrammLiest) {
  struct Fall {
    const char* text;
    std::int32_t p, q;
    Polynom erwartet;
  };
  const Fall faelle[] = {
      {"x^8+x^4+x^3+x+1", 2, 8, Polynom({1, 1, 0, 1, 1, 0, 0, 0, 1})},
      {"x^2+2x+2", 3, -1, Polynom({2, 2, 1})},
      {"X^3+X", 5, 3, Polynom({0, 1, 0, 1})},
      {"x", 2, -1, Polynom({0, 1})},
      {"x^2+2147483646", 2147483647, 2, Polynom({2147483646, 0, 1})},
  };
  for (const Fall& f : faelle) {
    const Polynomlesung l = FeldpolynomLesen(f.text, f.p, f.q);
    ASSERT_TRUE(l.polynom) << f.text << ": " << l.fehler;
    EXPECT_EQ(*l.polynom, f.erwartet) << f.text;
    EXPECT_EQ(l.fehler, "");
    Polynom gelesen;
    if (std::string_view(f.text).size() >= 3) {
      EXPECT_TRUE(PolynomEinlesen(gelesen, f.text, f.p, l.grad)) << f.text;
      EXPECT_EQ(gelesen, f.erwartet);
    }
  }
}

TEST(FeldpolynomLesen, AbgewiesenMitGrund) {
  struct Fall {
    const char* text;
    std::int32_t p, q;
    const char* grund;
  };
  const Fall faelle[] = {
      {"", 2, 3, "kein Polynom"},
      {"x^3 + x + 1", 2, 3, "nicht lesbar"},
      {"x^3-x+1", 3, 3, "nicht lesbar"},
      {"x^", 2, -1, "nicht lesbar"},
      {"x^3+x+1", 2, 4, "Grad 4 erwartet, das Polynom hat Grad 3."},
      {"x+x^3+1", 2, 3, "normiert"},
      {"2x^3+1", 3, 3, "normiert"},
      {"1x^3+1", 3, 3, "normiert"},
      {"x^3+x^3+1", 2, 3, "absteigend"},
      {"x^3+1+x", 2, 3, "absteigend"},
      {"x^3+5x+1", 5, 3, "Der Koeffizient 5 ist nicht kleiner als p = 5."},
      {"7", 7, -1, "mindestens Grad 1"},
      {"x^999999999+1", 2, -1, "höchstens Grad 100000"},
  };
  for (const Fall& f : faelle) {
    const Polynomlesung l = FeldpolynomLesen(f.text, f.p, f.q);
    EXPECT_FALSE(l.polynom) << f.text;
    EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << f.text << ": " << l.fehler;
    Polynom gelesen;
    if (f.q > 0) {
      EXPECT_FALSE(PolynomEinlesen(gelesen, f.text, f.p, f.q)) << f.text;
    }
  }
}

}  // namespace
