#include "arithmetic/u_Typen.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Testname.h"

namespace {

struct Umwandlung {
  const char* text;
  bool gueltig;
  std::int32_t wert;
};

class TextZuIntTest : public ::testing::TestWithParam<Umwandlung> {};

TEST_P(TextZuIntTest, LiefertWertOderFehlschlag) {
  const Umwandlung& fall = GetParam();
  std::int32_t wert = -12345;
  EXPECT_EQ(TextZuInt(fall.text, wert), fall.gueltig) << "'" << fall.text << "'";
  if (fall.gueltig) {
    EXPECT_EQ(wert, fall.wert) << "'" << fall.text << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TextZuIntTest,
    ::testing::Values(
        // decimal
        Umwandlung{"0", true, 0}, Umwandlung{"42", true, 42}, Umwandlung{"007", true, 7},
        Umwandlung{"  12", true, 12}, Umwandlung{"+5", true, 5}, Umwandlung{"-5", true, -5},
        Umwandlung{" -0", true, 0}, Umwandlung{"2147483647", true, INT_MAX},
        Umwandlung{"-2147483648", true, INT_MIN}, Umwandlung{"2147483648", false, 0},
        Umwandlung{"-2147483649", false, 0}, Umwandlung{"99999999999999999999", false, 0},
        // hexadecimal in its five introductions, read as a 32-bit pattern
        Umwandlung{"$FF", true, 255}, Umwandlung{"xff", true, 255}, Umwandlung{"X1a", true, 26},
        Umwandlung{"0x10", true, 16}, Umwandlung{"0X10", true, 16}, Umwandlung{"$FFFFFFFF", true, -1},
        Umwandlung{"$80000000", true, INT_MIN}, Umwandlung{"$000000001", true, 1},
        Umwandlung{"$123456789", false, 0}, Umwandlung{"-$10", true, -16},
        Umwandlung{" $7fffffff", true, INT_MAX},
        // everything else fails
        Umwandlung{"", false, 0}, Umwandlung{" ", false, 0}, Umwandlung{"-", false, 0},
        Umwandlung{"$", false, 0}, Umwandlung{"0x", false, 0}, Umwandlung{"12 ", false, 0},
        Umwandlung{"1 2", false, 0}, Umwandlung{"abc", false, 0}, Umwandlung{"12a", false, 0},
        Umwandlung{"$G", false, 0}, Umwandlung{"1.5", false, 0}, Umwandlung{"--1", false, 0},
        Umwandlung{"\t1", false, 0}),
    [](const auto& info) { return Testname(info.index, info.param.text); });

TEST(StrToInt, WirftDieDeutscheMeldungMitDemText) {
  EXPECT_EQ(StrToInt("17"), 17);
  for (const std::string text : {"abc", "", "12x"}) {
    try {
      StrToInt(text);
      FAIL() << "keine Ausnahme für '" << text << "'";
    } catch (const Fehler& f) {
      EXPECT_EQ(std::string(f.what()), "'" + text + "' ist kein gültiger Integerwert");
    }
  }
}

TEST(IntToStr, SchreibtDezimalziffern) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(4093), "4093");
  EXPECT_EQ(IntToStr(-17), "-17");
  EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(INT_MAX), "2147483647");
}

}  // namespace
