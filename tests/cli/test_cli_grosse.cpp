// Large computations on the command line: partial answers, the time budget,
// the lazy field verdict, messages. Expected values come from PARI/GP
// (computed once and written here), from published facts or from identities.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "arithmetic/u_Text.h"
#include "tests/cli/CliLauf.h"

namespace {

bool GueltigesUtf8(const std::string& t) { return Utf8Gueltig(t) == t; }

// Rows of the table, each with its independent answer.
struct Fall {
  const char* name;
  std::vector<std::string> args;
  int code;
  std::string aus;     // exact standard output, or "" when only fehler counts
  std::string fehler;  // a part of the error output that must be there
};

// -x+1 is 6x+1 modulo 7; an operand that starts with a minus is an operand.
// 2^1277 - 1 is a composite Mersenne number without a known factor
// (published), so no small factor can be named. PARI/GP: minpoly of
// x^5+x+1 modulo x^127+x+1 over GF(2); the product modulo x^200+x+1 over
// GF(2^127-1); fforder of x for x^167+x^6+1 (2^167 - 1, so primitive).
const Fall Faelle[] = {
    {"Minus als Operand", {"rechne", "7", "x^2+1", "-x+1", "+", "1"}, 0, "6x+1 + 1 = 6x+2\n", ""},
    {"Minus als Zahl", {"rechne", "7", "-", "-5", "+", "1"}, 0, "2 + 1 = 3\n", ""},
    {"lange Option bleibt Option", {"rechne", "7", "x^2+1", "1", "+", "1", "--jsn"}, 1, "",
     "Unbekannte Option \"--jsn\"."},
    {"0 hat kein Inverses", {"rechne", "7", "x^2+1", "0", "inv"}, 2, "", "rechne: 0 hat kein Inverses.\n"},
    {"durch 0", {"rechne", "7", "x^2+1", "1", "/", "0"}, 2, "", "rechne: 0 hat kein Inverses.\n"},
    {"ord als JSON", {"rechne", "2", "x^8+x^4+x^3+x+1", "x", "ord", "--json"}, 0,
     "{\"p\":2,\"modul\":\"x^8+x^4+x^3+x+1\",\"ergebnis\":\"51\",\"primitiv\":false}\n", ""},
    {"ord als JSON, primitiv", {"rechne", "2", "x^8+x^4+x^3+x^2+1", "x", "ord", "--json"}, 0,
     "{\"p\":2,\"modul\":\"x^8+x^4+x^3+x^2+1\",\"ergebnis\":\"255\",\"primitiv\":true}\n", ""},
    {"zusammengesetztes p ohne kleinen Teiler", {"rechne", "2^1277-1", "-", "1", "+", "1"}, 2, "",
     "„2^1277-1“ ist keine Primzahl (sie hat keinen kleinen Teiler, ist aber zusammengesetzt)."},
    {"zusammengesetztes p mit Teiler", {"rechne", "2^255-21", "-", "1", "+", "1"}, 2, "",
     "ist keine Primzahl: sie ist durch 11 teilbar."},
    {"Minimalpolynom ohne Konjugierte", {"rechne", "2", "x^127+x+1", "x^5+x+1", "minpoly"}, 0,
     "Minimalpolynom von x^5+x+1: "
     "x^127+x^126+x^125+x^124+x^123+x^122+x^121+x^120+x^119+x^118+x^117+x^116+x^115+x^114+x^113+x^112+x^111+"
     "x^110+x^109+x^108+x^107+x^106+x^105+x^104+x^103+x^102+x^101+x^99+x^98+x^95+x^94+x^93+x^92+x^91+x^90+x^89+"
     "x^88+x^87+x^86+x^85+x^84+x^83+x^82+x^81+x^80+x^79+x^78+x^77+x^71+x^70+x^69+x^67+x^66+x^63+x^62+x^61+x^60+"
     "x^59+x^58+x^57+x^56+x^55+x^54+x^53+x^52+x^51+x^47+x^46+x^44+x^41+x^39+x^37+x^35+x^32+x^31+x^30+x^29+x^28+"
     "x^27+x^24+x^23+x^22+x^21+x^20+x^17+x^15+x^14+x^11+x^10+x^8+1\n",
     ""},
    // The modulus is not tested for irreducibility: that alone would take
    // far longer than the half second granted.
    {"Produkt ohne Urteil",
     {"rechne", "2^127-1", "x^200+x+1", "x^190+5x+3", "*", "x^150+7", "--zeit", "0,5"},
     0,
     "(x^190+5x+3) · (x^150+7) = 7x^190+5x^151+3x^150+170141183460469231731687303715884105726x^141+"
     "170141183460469231731687303715884105726x^140+35x+21\n",
     ""},
    {"Summe ohne Urteil", {"rechne", "2^521-1", "x^1024+x+1", "1", "+", "1", "--zeit", "2"}, 0, "1 + 1 = 2\n",
     ""},
    {"ord von x^167+x^6+1", {"rechne", "2", "x^167+x^6+1", "x", "ord"}, 0,
     "ord(x) = 187072209578355573530071658587684226515959365500927 – primitiv\n", ""},
    {"Zeit keine Zahl", {"rechne", "7", "-", "1", "+", "1", "--zeit", "bald"}, 1, "",
     "Die Zeit \"bald\" ist keine Zahl von Sekunden"},
};

class CliGross : public ::testing::TestWithParam<Fall> {};

TEST_P(CliGross, WieUnabhaengigBerechnet) {
  const Fall& f = GetParam();
  const CliLauf l = Cli(f.args);
  EXPECT_EQ(l.code, f.code) << l.fehler;
  if (!f.aus.empty() || f.code == 0) {
    EXPECT_EQ(l.aus, f.aus);
  }
  if (!f.fehler.empty()) {
    EXPECT_NE(l.fehler.find(f.fehler), std::string::npos) << l.fehler;
  }
  if (f.code == 0) {
    EXPECT_EQ(l.fehler, "");
  }
  EXPECT_TRUE(GueltigesUtf8(l.aus));
  EXPECT_TRUE(GueltigesUtf8(l.fehler));
}

INSTANTIATE_TEST_SUITE_P(Tabelle, CliGross, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                           std::string n;
                           for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

// Whole characters on both streams: a lone byte of a multi-byte character
// never appears, also when the input itself is broken UTF-8.
TEST(CliGrossTexte, GanzeZeichen) {
  const CliLauf l = Cli({"rechne", "7", "x^2+1", "½", "+", "1"});
  EXPECT_EQ(l.code, 2);
  EXPECT_EQ(l.fehler, "zerlavik-cli rechne: „½“ ist kein Polynom in x: unerwartetes Zeichen „½“.\n");
  const CliLauf kaputt = Cli({"rechne", "7", "x^2+1", "x\xC3", "+", "1"});
  EXPECT_EQ(kaputt.code, 2);
  EXPECT_TRUE(GueltigesUtf8(kaputt.fehler)) << kaputt.fehler;
  EXPECT_NE(kaputt.fehler.find("\xEF\xBF\xBD"), std::string::npos);
  const CliLauf befehl = Cli({"r\xE2\x82", "1"});
  EXPECT_TRUE(GueltigesUtf8(befehl.fehler));
}

// Long arguments are cut at 60 characters (never inside a character) in
// every command's messages, not repeated whole.
TEST(CliGrossTexte, LangeArgumenteGekuerzt) {
  const std::string lang(100000, 'y');
  const std::string umlaute = std::string(59, 'a') + "äöü";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"rechne", "7", "x^2+1", lang, "+", "1"},
        std::vector<std::string>{"analyse", "7", lang}, std::vector<std::string>{"element", "8", lang, "1"},
        std::vector<std::string>{"element", lang, "1"}, std::vector<std::string>{"analyse", lang, "x+1"},
        std::vector<std::string>{"rechne", "7", "x^2+1", umlaute, "+", "1"}}) {
    const CliLauf l = Cli(args);
    EXPECT_NE(l.code, 0);
    EXPECT_LT(l.fehler.size(), 400u) << l.fehler.substr(0, 400);
    EXPECT_TRUE(GueltigesUtf8(l.fehler));
  }
  const CliLauf u = Cli({"rechne", "7", "x^2+1", umlaute, "+", "1"});
  EXPECT_NE(u.fehler.find(std::string(59, 'a') + "ä…"), std::string::npos) << u.fehler;
}

// The budget: a computation that would take minutes ends with the message
// within 20 % of a tiny limit (the verdict on a modulus of degree 1024 over
// GF(2^521 - 1) alone takes half a minute).
TEST(CliGrossZeit, GrenzeEingehalten) {
  const auto start = std::chrono::steady_clock::now();
  const CliLauf l = Cli({"rechne", "2^521-1", "x^1024+x+1", "x+1", "ord", "--zeit", "1"});
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(l.code, 2);
  // p^1024 - 1 is out of reach, so only a ring could answer; the verdict does
  // not come within the limit. (On a slow machine the limit may already end
  // the look at p^1024 - 1; the message then says only that.)
  EXPECT_EQ(l.fehler.rfind("zerlavik-cli rechne: Die ", 0), 0u) << l.fehler;
  EXPECT_NE(l.fehler.find("Zeitgrenze von 1 s"), std::string::npos) << l.fehler;
  EXPECT_NE(l.fehler.find("Mehr Zeit gibt die Option --zeit SEKUNDEN (etwa --zeit 3).\n"), std::string::npos);
  EXPECT_LT(sekunden, 1.2);
  const CliLauf mehr = Cli({"rechne", "2^521-1", "x^1024+x+1", "x+1", "ord", "--zeit", "3"});
  EXPECT_EQ(mehr.fehler,
            "zerlavik-cli rechne: Die Ordnung ist nicht in vertretbarer Zeit berechenbar: p^1024 − 1 lässt sich "
            "nicht zerlegen, und ob das Modul irreduzibel ist, entscheidet sich nicht innerhalb der Zeitgrenze von "
            "3 s. Mehr Zeit gibt die Option --zeit SEKUNDEN (etwa --zeit 9).\n");
}

// Partial answers: the factorisation always; the order of x unknown with
// its reason where p^d - 1 is out of reach. PARI/GP: factormod gives factors
// of degrees 12, 50, 108 and 830; 2^830 - 1 is not factored by the rule.
TEST(CliGrossAnalyse, TeilantwortMitGrund) {
  const CliLauf l = Cli({"analyse", "2", "x^1000+x^999+1", "--json"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  EXPECT_NE(l.aus.find("\"irreduzibel\":false,\"primitiv\":false,"), std::string::npos);
  EXPECT_NE(l.aus.find("\"ordnung_x\":null,\"ordnung_x_grund\":\"Die Gruppenordnung 2^830 − 1 lässt sich nicht in "
                       "vertretbarer Zeit zerlegen.\","),
            std::string::npos)
      << l.aus.substr(0, 300);
  for (const char* grad : {"{\"polynom\":\"x^12+", "{\"polynom\":\"x^50+", "{\"polynom\":\"x^108+", "{\"polynom\":\"x^830+"})
    EXPECT_NE(l.aus.find(grad), std::string::npos) << grad;
  const CliLauf text = Cli({"analyse", "2", "x^1000+x^999+1"});
  EXPECT_NE(text.aus.find("Ordnung von x:  unbekannt – Die Gruppenordnung 2^830 − 1"), std::string::npos);
}

// A degree the old limits refused (409 over GF(1009)); PARI/GP factormod:
// degrees 1, 1, 1, 2, 9, 10, 15, 68, 71, 152, 170.
TEST(CliGrossAnalyse, HoheGrade) {
  const CliLauf l = Cli({"analyse", "1009", "x^500+x+1", "--json"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  std::vector<int> grade;
  for (std::size_t i = l.aus.find("{\"polynom\":\""); i != std::string::npos; i = l.aus.find("{\"polynom\":\"", i + 1)) {
    const std::size_t anfang = i + 12;
    const std::string p = l.aus.substr(anfang, l.aus.find('"', anfang) - anfang);
    grade.push_back(p == "x" || p.rfind("x+", 0) == 0 ? 1 : std::stoi(p.substr(2)));
  }
  EXPECT_EQ(grade, (std::vector<int>{1, 1, 1, 2, 9, 10, 15, 68, 71, 152, 170}));
  const CliLauf hilfe = Cli({"analyse", "--help"});
  EXPECT_NE(hilfe.aus.find("Grad bis 2000 für P < 16"), std::string::npos);
  EXPECT_NE(Cli({"analyse", "1009", "x^1265+x+1"}).fehler.find("höchstens 1264"), std::string::npos);
}

// A reducible polynomial with factors of degree 1 and 19 over GF(1009):
// PARI/GP (ffinit, fforder, znorder) gives the order of x as the lcm of 504
// and the order modulo the factor of degree 19.
TEST(CliGrossAnalyse, Grad19Faktor) {
  const CliLauf l = Cli({"analyse", "1009",
                         "x^20+6x^19+924x^18+502x^17+741x^16+200x^15+850x^14+589x^13+888x^12+574x^11+376x^10+"
                         "476x^9+730x^8+491x^7+995x^6+380x^5+160x^4+652x^3+236x^2+357x+2",
                         "--json"});
  ASSERT_EQ(l.code, 0) << l.fehler;
  EXPECT_NE(l.aus.find("\"ordnung_x\":592791766360561562428433888572235987963792261636477645544,"
                       "\"ordnung_x_grund\":null,"
                       "\"einheiten\":1195068200982892109855722719361627751735005199459138933416704,"),
            std::string::npos)
      << l.aus;
  EXPECT_NE(l.aus.find("[{\"polynom\":\"x+5\",\"exponent\":1},{\"polynom\":\"x^19+x^18+919x^17+"), std::string::npos);
}

// One factoring, one answer: analyse and rechne … ord agree on the order of
// x (PARI/GP: fforder = 2^167 - 1), and on the verdict.
TEST(CliGrossAnalyse, EineAntwortUeberall) {
  const std::string ordnung = "187072209578355573530071658587684226515959365500927";
  const CliLauf a = Cli({"analyse", "2", "x^167+x^6+1", "--json"});
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_NE(a.aus.find("\"ordnung_x\":" + ordnung + ","), std::string::npos) << a.aus;
  EXPECT_NE(a.aus.find("\"urteil\":\"irreduzibel und primitiv\""), std::string::npos);
  const CliLauf r = Cli({"rechne", "2", "x^167+x^6+1", "x", "ord", "--json"});
  EXPECT_EQ(r.aus, "{\"p\":2,\"modul\":\"x^167+x^6+1\",\"ergebnis\":\"" + ordnung + "\",\"primitiv\":true}\n");
  // A modulus whose x is not primitive: both say so with the same order
  // (PARI/GP: fforder of x for x^8+x^4+x^3+x+1 is 51).
  EXPECT_NE(Cli({"analyse", "2", "x^8+x^4+x^3+x+1", "--json"}).aus.find("\"ordnung_x\":51,"), std::string::npos);
}

}  // namespace
