/*
 * Checks the element and rechenweg subcommands. element describes one number of GF(n), or of the
 * ring given by a polynomial, or all of them with alle, as JSON or as text. Properties that exist
 * only in a field are null for ring elements, and ring-only ones are null in a field. rechenweg
 * prints the worked steps of one operation and ends with a result line. The error tables share
 * FehlerPruefen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliLauf.h"

namespace {

// The AES modulus, used by most GF(256) calls below.
const char* const Aes = "x^8+x^4+x^3+x+1";

// Restarts the search one past each hit, so overlapping matches are counted too: "aaa" with "aa"
// gives 2.
std::size_t Vorkommen(const std::string& text, const std::string& teil) {
  std::size_t anzahl = 0;
  for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++anzahl;
  return anzahl;
}

// 83 = 0x53 = x^6+x^4+x+1, and the vector lists coefficients from x^0 upward. Its order 85 divides
// 255 with 255/85 = 3, so it is not primitive. It has eight conjugates, matching the degree 8.
TEST(CliElement, JsonEinesKoerperelements) {
  // {53} in the AES field: inverse {ca}; values from tests/insight/elementwerte.py.
  const CliLauf l = Cli({"element", "256", Aes, "83", "--json"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(
      l.aus,
      "{\"zahl\":83,\"polynom\":\"x^6+x^4+x+1\",\"vektor\":[1,1,0,0,1,0,1,0],\"hex\":\"0x53\","
      "\"additive_ordnung\":2,\"einheit\":true,\"ordnung\":85,\"inverses\":202,\"primitiv\":false,\"log\":48,"
      "\"alpha\":3,\"minimalpolynom\":\"x^8+x^6+x^5+x^4+x^2+x+1\",\"spur\":0,\"norm\":1,"
      "\"konjugierte\":[83,181,252,22,15,85,161,247],\"nullteiler\":null,\"annihilatoren\":null}\n");
  EXPECT_EQ(l.fehler, "");
}

TEST(CliElement, JsonEinesRingelementsUndDerNull) {
  // x^4+1 = (x+1)^4 over GF(2): x+1 (3) is a zero divisor with 2 annihilators.
  const CliLauf l = Cli({"element", "16", "x^4+1", "3", "--json"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(
      l.aus,
      "{\"zahl\":3,\"polynom\":\"x+1\",\"vektor\":[1,1,0,0],\"hex\":\"0x3\",\"additive_ordnung\":2,"
      "\"einheit\":false,\"ordnung\":null,\"inverses\":null,\"primitiv\":null,\"log\":null,\"alpha\":null,"
      "\"minimalpolynom\":null,\"spur\":null,\"norm\":null,\"konjugierte\":null,\"nullteiler\":true,"
      "\"annihilatoren\":2}\n");
  // Zero in the field GF(9) has additive order 1, minimal polynomial x, norm 0 and a single
  // conjugate. hex stays null because p is 3, and primitiv is false rather than null because the
  // structure is a field.
  const CliLauf null = Cli({"element", "9", "x^2+1", "0", "--json"});
  EXPECT_EQ(
      null.aus,
      "{\"zahl\":0,\"polynom\":\"0\",\"vektor\":[0,0],\"hex\":null,\"additive_ordnung\":1,\"einheit\":false,"
      "\"ordnung\":null,\"inverses\":null,\"primitiv\":false,\"log\":null,\"alpha\":4,\"minimalpolynom\":"
      "\"x\","
      "\"spur\":0,\"norm\":0,\"konjugierte\":[0],\"nullteiler\":null,\"annihilatoren\":null}\n");
}

// alle gives one JSON array with one object per element, so counting zahl keys counts elements. In
// GF(7) there are φ(6) = 2 primitive elements.
TEST(CliElement, AlleAlsEineListe) {
  const CliLauf l = Cli({"element", "7", "alle", "--json"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  ASSERT_GE(l.aus.size(), 3u);
  EXPECT_EQ(l.aus.substr(0, 2), "[{");
  EXPECT_EQ(l.aus.substr(l.aus.size() - 3), "}]\n");
  EXPECT_EQ(Vorkommen(l.aus, "\"zahl\":"), 7u);
  // 3 generates GF(7)*: the only primitive elements are 3 and 5.
  EXPECT_EQ(Vorkommen(l.aus, "\"primitiv\":true"), 2u);
  EXPECT_NE(l.aus.find("\"zahl\":5,\"polynom\":\"5\",\"vektor\":[5],\"hex\":null"), std::string::npos);
  const CliLauf gf256 = Cli({"element", "256", Aes, "alle", "--json"});
  EXPECT_EQ(Vorkommen(gf256.aus, "\"zahl\":"), 256u);
  EXPECT_EQ(Vorkommen(gf256.aus, "\"primitiv\":true"), 128u);  // phi(255)
}

// In text form the first line names the structure and α. For a ring the power line is absent,
// since there is no α.
TEST(CliElement, LesbarerText) {
  const CliLauf l = Cli({"element", "256", Aes, "83"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(l.aus.substr(0, l.aus.find('\n')), "GF(256) mit x^8+x^4+x^3+x+1 ist ein Körper; α = 3.");
  for (const char* zeile :
       {"  Inverses:         202\n", "  Potenz:           α^48\n", "  Hex:              0x53\n",
        "  Logarithmus:      48 (zur Basis α = 3)\n", "  Primitiv:         nein\n"})
    EXPECT_NE(l.aus.find(zeile), std::string::npos) << zeile << l.aus;
  const CliLauf ring = Cli({"element", "16", "x^4+1", "3"});
  EXPECT_NE(ring.aus.find("ist kein Körper: das Polynom ist reduzibel."), std::string::npos) << ring.aus;
  EXPECT_NE(ring.aus.find("  Nullteiler:       ja\n"), std::string::npos) << ring.aus;
  EXPECT_EQ(ring.aus.find("Potenz"), std::string::npos);
}

// One failing call: its arguments, the expected exit code and a part of the error message.
struct Fehlerfall {
  std::vector<std::string> args;
  int code;
  std::string meldung;
};

void FehlerPruefen(const std::vector<Fehlerfall>& faelle) {
  for (const Fehlerfall& f : faelle) {
    const CliLauf l = Cli(f.args);
    EXPECT_EQ(l.code, f.code) << f.args.back() << ": " << l.fehler;
    // An empty message would match at position 0 of any error text, so each case must name one.
    ASSERT_FALSE(f.meldung.empty()) << "every case names the message it expects";
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    EXPECT_EQ(l.aus, "");
  }
}

// 256 lies outside 0..255, 32768 is above 16384, x^7+x+1 has the wrong degree for GF(256), a
// leading 2 is not monic, and GF(7) is a prime field that takes no polynomial. A wrong argument
// count and an unknown option are call errors.
TEST(CliElement, FehlerMitDeutscherMeldungUndExitcode) {
  FehlerPruefen({
      {{"element", "256", Aes, "256"}, ExitEingabe, "Die Elementnummer 256 liegt nicht zwischen 0 und 255."},
      {{"element", "256", Aes, "-1"}, ExitEingabe, "liegt nicht zwischen 0 und 255"},
      {{"element", "256", Aes, "drei"}, ExitEingabe, "ist keine ganze Zahl"},
      {{"element", "12", "3"}, ExitEingabe, "keine Primzahlpotenz"},
      {{"element", "32768", "x^15+x+1", "3"}, ExitEingabe, "nicht zwischen 2 und 16384"},
      {{"element", "256", "x^7+x+1", "3"}, ExitEingabe, "Grad"},
      {{"element", "256", "2x^8+x+1", "3"}, ExitEingabe, "muss normiert sein"},
      {{"element", "256", "x^8+y", "3"}, ExitEingabe, "ist nicht lesbar"},
      {{"element", "7", "x+1", "3"}, ExitEingabe, "braucht kein Polynom"},
      {{"element", "256", "3"}, ExitAufruf, "fehlt das Polynom"},
      {{"element", "256"}, ExitAufruf, "Zu wenige Argumente"},
      {{"element", "256", Aes, "3", "4"}, ExitAufruf, "Zu viele Argumente"},
      {{"element", "256", Aes, "3", "--latex"}, ExitAufruf, "Unbekannte Option"},
  });
}

// 87 · 131 = 193 is 0x57 · 0x83 = 0xc1: the unreduced product of degree 13 reduces to x^7+x^6+1 =
// 193. The last 26 bytes are the result line, because · takes two bytes in UTF-8.
TEST(CliRechenweg, ProduktNachFips197) {
  const CliLauf l = Cli({"rechenweg", "256", Aes, "87", "*", "131"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(l.aus.substr(0, l.aus.find('\n')), "Multiplikation in GF(256) mit x^8+x^4+x^3+x+1");
  EXPECT_NE(l.aus.find("(x^13+x^11+x^9+x^8+x^6+x^5+x^4+x^3+1) ≡ (x^7+x^6+1) mod (x^8+x^4+x^3+x+1)"),
            std::string::npos);
  EXPECT_EQ(l.aus.substr(l.aus.size() - 26), "Ergebnis: 87 · 131 = 193\n");
  // Both * and · are accepted as the operator. --hochgestellt writes exponents as superscripts, so
  // no x^ is left after the title line.
  const std::string hoch = Cli({"rechenweg", "256", Aes, "87", "·", "131", "--hochgestellt"}).aus;
  EXPECT_EQ(hoch.find("x^", hoch.find('\n')), std::string::npos) << hoch;
  EXPECT_NE(hoch.find("(x¹³+x¹¹+x⁹+x⁸+x⁶+x⁵+x⁴+x³+1) ≡ (x⁷+x⁶+1)"), std::string::npos) << hoch;
  const std::string latex = Cli({"rechenweg", "256", Aes, "87", "*", "131", "--latex"}).aus;
  EXPECT_NE(latex.find("\\begin{align*}"), std::string::npos);
  EXPECT_NE(latex.find("\\equiv"), std::string::npos);
}

TEST(CliRechenweg, OperandenWieGeschrieben) {
  // "A / B" is A · B⁻¹ (the calculator's "/" with B first): 1 / 2 = 3 and
  // 2 / 1 = 2 in GF(5); "A - B" is the x with x + B = A.
  const std::pair<std::vector<std::string>, std::string> faelle[] = {
      {{"rechenweg", "5", "1", "/", "2"}, "Ergebnis: 1 / 2 = 3\n"},
      {{"rechenweg", "5", "2", "/", "1"}, "Ergebnis: 2 / 1 = 2\n"},
      {{"rechenweg", "5", "1", "-", "2"}, "Ergebnis: 1 - 2 = 4\n"},
      {{"rechenweg", "5", "2", "+", "4"}, "Ergebnis: 2 + 4 = 1\n"},
      {{"rechenweg", "256", Aes, "1", "/", "83"}, "Ergebnis: 1 / 83 = 202\n"},
      {{"rechenweg", "16", "5", "-", "3"}, "Ergebnis: 5 - 3 = 6\n"},  // no polynomial needed for + and -
      {{"rechenweg", "4", "x^2+1", "3", "/", "3"}, "Ergebnis: 3 / 3 hat 2 Lösungen: 1, 2\n"},
      {{"rechenweg", "4", "x^2+1", "1", "/", "3"}, "Ergebnis: 1 / 3 hat keine Lösung.\n"},
  };
  // Only the closing result line is compared. In GF(4) with x^2+1 = (x+1)^2, 3 = x+1 is a zero
  // divisor: y·3 = 3 holds for y = 1 and y = x = 2, and y·3 = 1 has no solution.
  for (const auto& [args, ende] : faelle) {
    const CliLauf l = Cli(args);
    EXPECT_EQ(l.code, 0) << l.fehler;
    ASSERT_GE(l.aus.size(), ende.size());
    EXPECT_EQ(l.aus.substr(l.aus.size() - ende.size()), ende) << l.aus;
  }
}

// 0 / 3 in the same ring: y·(x+1) = 0 for y = 0 and y = 3, since (x+1)^2 = x^2+1 = 0, so the JSON
// lists both. The latex string carries its backslash escaped.
TEST(CliRechenweg, Json) {
  const CliLauf l = Cli({"rechenweg", "4", "x^2+1", "0", "/", "3", "--json"});
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(l.aus.rfind("{\"titel\":\"Division in GF(4) mit x^2+1\",\"schritte\":[{\"erklaerung\":", 0), 0u)
      << l.aus;
  EXPECT_NE(l.aus.find("\"ergebnisse\":[0,3],\"anzahl\":2}\n"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("\"latex\":\"\\\\text{ggT}"), std::string::npos) << l.aus;
}

// --help exits 0 and opens with a usage line naming N and the optional polynomial.
TEST(CliElement, HilfeAufDerStandardausgabe) {
  for (const char* befehl : {"element", "rechenweg"}) {
    const CliLauf l = Cli({befehl, "--help"});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus.rfind(std::string("Aufruf: zerlavik-cli ") + befehl + " N [POLYNOM] ", 0), 0u) << l.aus;
  }
}

// With only three arguments after N, the polynomial is read as the first operand, so 87 becomes
// the operator. --json and --latex exclude each other, a coefficient 2 is not below p = 2, and 100
// is not a prime power.
TEST(CliRechenweg, FehlerMitDeutscherMeldungUndExitcode) {
  FehlerPruefen({
      {{"rechenweg", "256", Aes, "87", "%", "131"}, ExitAufruf, "Unbekannte Rechenart \"%\""},
      {{"rechenweg", "256", Aes, "87", "*"}, ExitAufruf, "Unbekannte Rechenart \"87\""},
      {{"rechenweg", "256", "87", "*"}, ExitAufruf, "Zu wenige Argumente"},
      {{"rechenweg", "256", Aes, "87", "*", "131", "--json", "--latex"}, ExitAufruf, "Nur eine der Optionen"},
      {{"rechenweg", "256", Aes, "87", "*", "256"},
       ExitEingabe,
       "Die Elementnummer 256 liegt nicht zwischen"},
      {{"rechenweg", "256", "87", "*", "131"}, ExitEingabe, "wird ein Polynom vom Grad 8 gebraucht"},
      {{"rechenweg", "256", "x^8+x+2", "87", "*", "131"}, ExitEingabe, "nicht kleiner als p = 2"},
      {{"rechenweg", "100", "1", "+", "2"}, ExitEingabe, "keine Primzahlpotenz"},
  });
}

}  // namespace
