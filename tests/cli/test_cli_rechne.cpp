#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliLauf.h"

namespace {
const char* const Aes = "x^8+x^4+x^3+x+1";
}

TEST(CliRechne, JsonMitFestenSchluesseln) {
  const CliLauf l = Cli({"rechne", "2", Aes, "0x53", "inv", "--json"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(l.aus, "{\"p\":2,\"modul\":\"x^8+x^4+x^3+x+1\",\"ergebnis\":\"0xca\",\"form\":\"hex\"}\n");
  EXPECT_EQ(l.fehler, "");
}

TEST(CliRechne, FormSetztNurDieAusgabe) {
  EXPECT_EQ(Cli({"rechne", "2", Aes, "0x53", "*", "0xca", "--json", "--form", "dez"}).aus,
            "{\"p\":2,\"modul\":\"x^8+x^4+x^3+x+1\",\"ergebnis\":\"1\",\"form\":\"dez\"}\n");
  EXPECT_EQ(Cli({"rechne", "2", "0x11b", "83", "inv", "--form=poly"}).aus,
            "(x^6+x^4+x+1)⁻¹ = x^7+x^6+x^3+x\n");
  EXPECT_EQ(Cli({"rechne", "2", Aes, "x^7", "^", "2", "--form", "hex"}).aus, "0x80^2 = 0x9a\n");
}

// Square roots in GF(13): 10 = 6^2 = 7^2; 2 is no square. JSON lists the
// roots ascending, [] when there is none; q = 1 has no modulus (null).
TEST(CliRechne, WurzelnAlsListe) {
  EXPECT_EQ(Cli({"rechne", "13", "-", "10", "sqrt", "--json"}).aus,
            "{\"p\":13,\"modul\":null,\"ergebnis\":[\"6\",\"7\"],\"form\":\"dez\"}\n");
  EXPECT_EQ(Cli({"rechne", "13", "-", "2", "sqrt", "--json"}).aus,
            "{\"p\":13,\"modul\":null,\"ergebnis\":[],\"form\":\"dez\"}\n");
  EXPECT_EQ(Cli({"rechne", "13", "-", "2", "sqrt"}).aus, "√(2) = keine\n");
}

TEST(CliRechne, GrosseKoerper) {
  // P-256 as an expression; p - 1 in GF(p) is -1, whose square is 1.
  const CliLauf l = Cli({"rechne", "2^256-2^224+2^192+2^96-1", "-",
                         "115792089210356248762697446949407573530086143415290314195533631308867097853950",
                         "^", "2", "--json"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(
      l.aus,
      "{\"p\":115792089210356248762697446949407573530086143415290314195533631308867097853951,\"modul\":null,"
      "\"ergebnis\":\"1\",\"form\":\"dez\"}\n");
  // The GCM polynomial is primitive: x has order 2^128 - 1.
  EXPECT_EQ(Cli({"rechne", "2", "x^128+x^7+x^2+x+1", "x", "ord"}).aus,
            "ord(x) = 340282366920938463463374607431768211455 – primitiv\n");
  EXPECT_EQ(Cli({"rechne", "2", "x^128+x^7+x^2+x+1", "x^127", "frob"}).aus,
            "(x^127)^p = x^127+x^126+x^12+x^6+x^5+x^2+x+1\n");
  EXPECT_EQ(Cli({"rechne", "2", Aes, "x", "minpoly"}).aus, "Minimalpolynom von x: x^8+x^4+x^3+x+1\n");
  EXPECT_EQ(Cli({"rechne", "3", "x^2+1", "x", "tr"}).aus, "Tr(x) = 0\n");
  EXPECT_EQ(Cli({"rechne", "3", "x^2+1", "x", "norm"}).aus, "N(x) = 1\n");
}

TEST(CliRechne, Rechenweg) {
  const CliLauf l = Cli({"rechne", "2", Aes, "0x53", "inv", "--rechenweg"});
  EXPECT_EQ(l.code, 0);
  EXPECT_NE(l.aus.find("Inverses in GF(2^8) mit x^8+x^4+x^3+x+1\n"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("Ergebnis: x^7+x^6+x^3+x\n"), std::string::npos) << l.aus;
  // JSON stays a single object.
  const CliLauf j = Cli({"rechne", "2", Aes, "0x53", "inv", "--rechenweg", "--json"});
  EXPECT_EQ(j.aus.find('\n'), j.aus.size() - 1);
}

struct CliFehlerfall {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* meldung;
};

void PrintTo(const CliFehlerfall& f, std::ostream* os) { *os << f.name; }

class CliRechneFehler : public ::testing::TestWithParam<CliFehlerfall> {};

TEST_P(CliRechneFehler, CodeUndMeldung) {
  const CliFehlerfall& f = GetParam();
  std::vector<std::string> args = {"rechne"};
  args.insert(args.end(), f.args.begin(), f.args.end());
  const CliLauf l = Cli(args);
  EXPECT_EQ(l.code, f.code) << l.fehler;
  EXPECT_EQ(l.aus, "");
  EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CliRechneFehler,
    ::testing::Values(
        CliFehlerfall{"UnbekannteRechenart", {"7", "-", "3", "mod", "2"}, 1, "Unbekannte Rechenart \"mod\""},
        CliFehlerfall{"ZweiterOperandFehlt", {"7", "-", "3", "+"}, 1, "braucht einen zweiten Operanden"},
        CliFehlerfall{
            "ZweiterOperandZuviel", {"7", "-", "3", "inv", "2"}, 1, "nimmt keinen zweiten Operanden"},
        CliFehlerfall{
            "UnbekannteForm", {"7", "-", "3", "inv", "--form", "okt"}, 1, "Unbekannte Form \"okt\""},
        CliFehlerfall{"ZuWenige", {"7", "-"}, 1, "Zu wenige Argumente"},
        CliFehlerfall{"Zusammengesetzt", {"2^255-21", "-", "5", "inv"}, 2, "durch 11 teilbar"},
        CliFehlerfall{"KeinInverses", {"3", "x^2+2", "x+1", "inv"}, 2, "kein Inverses: ggT(a, m) = x+1"},
        CliFehlerfall{"HexBeiP7", {"7", "x^2+1", "x", "+", "1", "--form", "hex"}, 2, "nur für p = 2"},
        CliFehlerfall{"ZahlZuGross", {"7", "-", "7", "inv"}, 2, "zu groß"}),
    [](const ::testing::TestParamInfo<CliFehlerfall>& info) { return std::string(info.param.name); });
