#include "insight/u_Rechenwege.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Koeff = std::vector<std::int64_t>;

Koeff AusRw(const RwTeil& t) {
  Koeff k;
  for (const std::string& z : t.polynom.koeffizienten) k.push_back(std::stoll(z));
  return k;
}

Koeff Normal(Koeff a, std::int64_t p) {
  for (auto& c : a) c = ((c % p) + p) % p;
  while (!a.empty() && a.back() == 0) a.pop_back();
  return a;
}

Koeff Ohne0(Koeff a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
  return a;
}

Koeff Mal(const Koeff& a, const Koeff& b) {
  Koeff c(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
  return c;
}

Koeff Plus(const Koeff& a, const Koeff& b, std::int64_t vorzeichen = 1) {
  Koeff c(std::max(a.size(), b.size()), 0);
  for (std::size_t i = 0; i < a.size(); ++i) c[i] += a[i];
  for (std::size_t i = 0; i < b.size(); ++i) c[i] += vorzeichen * b[i];
  return c;
}

bool Ist(const std::vector<RwTeil>& f, std::size_t i, RwTeil::Art art, const char* op = nullptr) {
  return i < f.size() && f[i].art == art && (op == nullptr || f[i].text == op);
}

// Checks the polynomial identities the formulas state, over GF(p), with our
// own arithmetic: Euclid steps "r = Q · s + t", elimination steps
// "r − T · m ≡ s mod p", products "a · b = c [≡ d mod p]", sums and
// differences; returns how many formulas it checked.
int FormelnPruefen(const Rechenweg& weg, std::int64_t p) {
  using A = RwTeil::Art;
  int geprueft = 0;
  for (const RwSchritt& s : weg.schritte) {
    const auto& f = s.formel;
    if (!Ist(f, 0, A::Polynom)) continue;
    const Koeff a = AusRw(f[0]);
    if (Ist(f, 1, A::Operator, "=") && Ist(f, 3, A::Operator, "·") && Ist(f, 5, A::Operator, "+")) {
      EXPECT_EQ(Normal(a, p), Normal(Plus(Mal(AusRw(f[2]), AusRw(f[4])), AusRw(f[6])), p)) << s.erklaerung;
      ++geprueft;
    } else if (Ist(f, 1, A::Operator, "−") && Ist(f, 3, A::Operator, "·")) {
      EXPECT_EQ(Normal(Plus(a, Mal(AusRw(f[2]), AusRw(f[4])), -1), p), Normal(AusRw(f[6]), p))
          << s.erklaerung;
      ++geprueft;
    } else if (Ist(f, 1, A::Operator, "·") && Ist(f, 3, A::Operator, "=")) {
      EXPECT_EQ(Ohne0(Mal(a, AusRw(f[2]))), Ohne0(AusRw(f[4]))) << s.erklaerung;  // over the integers
      if (Ist(f, 5, A::Operator, "≡")) {
        EXPECT_EQ(Normal(AusRw(f[4]), p), Normal(AusRw(f[6]), p));
      }
      ++geprueft;
    } else if ((Ist(f, 1, A::Operator, "+") || Ist(f, 1, A::Operator, "−")) && Ist(f, 2, A::Polynom)) {
      const Koeff rechts = AusRw(f[4]);
      EXPECT_EQ(Normal(Plus(a, AusRw(f[2]), f[1].text == "+" ? 1 : -1), p), Normal(rechts, p))
          << s.erklaerung;
      ++geprueft;
    }
  }
  return geprueft;
}

// Every character of a LaTeX rendering must be one pdflatex knows without
// extra packages: ASCII or Latin-1 (umlauts, ß, the middle dot).
bool NurLatin1(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) continue;
    if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

struct Feldfall {
  std::string name;
  std::int32_t n, p, q;
  Polynom modul;
};

void PrintTo(const Feldfall& f, std::ostream* os) { *os << f.name; }

std::unique_ptr<C_Galois> Bauen(const Feldfall& f) {
  if (f.q == 1) return std::make_unique<C_Galois>(f.n, f.p, f.q);
  return std::make_unique<C_Galois>(f.n, f.p, f.q, f.modul);
}

class AllePaare : public ::testing::TestWithParam<Feldfall> {};

// The worked steps of every pair and every operation agree with the tables,
// and every formula they state holds.
TEST_P(AllePaare, StimmenMitDenTabellenUeberein) {
  const Feldfall& fall = GetParam();
  const auto feld = Bauen(fall);
  for (std::int32_t a = 0; a < fall.n; ++a) {
    for (std::int32_t b = 0; b < fall.n; ++b) {
      SCOPED_TRACE(IntToStr(a) + ", " + IntToStr(b));
      const Rechnung plus = RechenwegBerechnen(*feld, a, Rechenart::Plus, b);
      EXPECT_EQ(plus.ergebnisse, IntArray{feld->Addition(a, b)});
      const Rechnung minus = RechenwegBerechnen(*feld, a, Rechenart::Minus, b);
      ASSERT_EQ(minus.ergebnisse.size(), 1u);
      EXPECT_EQ(feld->Addition(minus.ergebnisse[0], b), a);
      const Rechnung mal = RechenwegBerechnen(*feld, a, Rechenart::Mal, b);
      EXPECT_EQ(mal.ergebnisse, IntArray{feld->Multiplikation(a, b)});
      const Rechnung durch = RechenwegBerechnen(*feld, a, Rechenart::Durch, b);
      IntArray loesungen;
      for (std::int32_t x = 0; x < fall.n; ++x)
        if (feld->Multiplikation(x, b) == a) loesungen.push_back(x);
      EXPECT_EQ(durch.ergebnisse, loesungen);
      EXPECT_EQ(durch.anzahl, static_cast<std::int64_t>(loesungen.size()));
      for (const Rechnung* r : {&plus, &minus, &mal, &durch}) {
        FormelnPruefen(r->weg, fall.p);
        EXPECT_TRUE(NurLatin1(RechenwegAlsLatex(r->weg))) << RechenwegAlsLatex(r->weg);
        // The last number of the closing line is a result the table gives.
        if (!r->ergebnisse.empty()) {
          const std::string& e = r->weg.ergebnis;
          EXPECT_NE(e.find(IntToStr(r->ergebnisse.back())), std::string::npos) << e;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Felder, AllePaare,
                         ::testing::Values(Feldfall{"GF16", 16, 2, 4, Polynom({1, 1, 0, 0, 1})},
                                           Feldfall{"GF9", 9, 3, 2, Polynom({1, 0, 1})},
                                           Feldfall{"GF25", 25, 5, 2, Polynom({2, 1, 1})},
                                           Feldfall{"GF7", 7, 7, 1, Polynom()},
                                           Feldfall{"Ring16_x4p1", 16, 2, 4, Polynom({1, 0, 0, 0, 1})},
                                           Feldfall{"Ring27_x3p2x", 27, 3, 3, Polynom({0, 2, 0, 1})},
                                           Feldfall{"Ring8_x3px", 8, 2, 3, Polynom({0, 1, 0, 1})}),
                         [](const ::testing::TestParamInfo<Feldfall>& info) { return info.param.name; });

const C_Galois& Aes() {
  static const C_Galois feld(256, 2, 8, Polynom({1, 1, 0, 1, 1, 0, 0, 0, 1}));
  return feld;
}

TEST(Rechenwege, Fips197Multiplikation) {
  // FIPS-197, 4.2: {57} · {83} = {c1}, with the product before reduction.
  const Rechnung r = RechenwegBerechnen(Aes(), 0x57, Rechenart::Mal, 0x83);
  EXPECT_EQ(r.ergebnisse, IntArray{0xc1});
  const std::string text = RechenwegAlsText(r.weg);
  EXPECT_NE(text.find("(x^6+x^4+x^2+x+1) · (x^7+x+1) = (x^13+x^11+x^9+x^8+2x^7+x^6+x^5+x^4+x^3+2x^2+2x+1) ≡ "
                      "(x^13+x^11+x^9+x^8+x^6+x^5+x^4+x^3+1) mod 2"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("(x^13+x^11+x^9+x^8+x^6+x^5+x^4+x^3+1) ≡ (x^7+x^6+1) mod (x^8+x^4+x^3+x+1)"),
            std::string::npos)
      << text;
  EXPECT_EQ(r.weg.titel, "Multiplikation in GF(256) mit x^8+x^4+x^3+x+1");
  EXPECT_EQ(r.weg.ergebnis, "Ergebnis: 87 · 131 = 193");
  // The product, the eliminations of x^13 and x^11, and product = quotient · m + remainder.
  EXPECT_EQ(FormelnPruefen(r.weg, 2), 1 + 2 + 1);
  EXPECT_NE(text.find("= (x^5+x^3) · (x^8+x^4+x^3+x+1) + (x^7+x^6+1)"), std::string::npos) << text;
}

TEST(Rechenwege, AesInversesMitEuklid) {
  // The AES S-box example: {53}^-1 = {ca}.
  const Rechnung r = RechenwegBerechnen(Aes(), 1, Rechenart::Durch, 0x53);
  EXPECT_EQ(r.ergebnisse, IntArray{0xca});
  const std::string text = RechenwegAlsText(r.weg);
  EXPECT_NE(text.find("83⁻¹ = (x^7+x^6+x^3+x) = 202"), std::string::npos) << text;
  EXPECT_NE(text.find("(x^2) = (x+1) · (x+1) + 1, t(4) = (x^2+1) − (x+1) · (x^6+x^2+1) ≡ (x^7+x^6+x^3+x)"),
            std::string::npos)
      << text;
  EXPECT_EQ(r.weg.ergebnis, "Ergebnis: 1 / 83 = 202");
  EXPECT_GE(FormelnPruefen(r.weg, 2), 3);
}

TEST(Rechenwege, PrimkoerperWieImTaschenrechner) {
  // The calculator's examples in GF(5): x + 2 = 1 gives 4, x · 2 = 1 gives 3.
  const C_Galois gf5(5, 5, 1);
  EXPECT_EQ(RechenwegBerechnen(gf5, 1, Rechenart::Minus, 2).ergebnisse, IntArray{4});
  const Rechnung d = RechenwegBerechnen(gf5, 1, Rechenart::Durch, 2);
  EXPECT_EQ(d.ergebnisse, IntArray{3});
  EXPECT_EQ(
      RechenwegAlsText(d.weg),
      "Division in GF(5)\n"
      "1. Gesucht ist z mit z · 2 = 1, also 1 mal dem Inversen von 2. Das Inverse liefert der erweiterte "
      "euklidische Algorithmus: r(0) = 5, r(1) = 2, t(0) = 0, t(1) = 1, dann r(i-1) = Q · r(i) + r(i+1) und "
      "t(i+1) = t(i-1) - Q · t(i) modulo 5.\n"
      "2. Schritt 1:\n"
      "   5 = 2 · 2 + 1, t(2) = 0 − 2 · 1 ≡ 3\n"
      "3. Der Rest r(2) ist 1, also ist t(2) das Inverse:\n"
      "   2⁻¹ = 3\n"
      "4. Multiplikation modulo 5:\n"
      "   1 · 3 = 3 ≡ 3 mod 5\n"
      "Ergebnis: 1 / 2 = 3\n");
}

TEST(Rechenwege, RingGibtGgTUndAlleLoesungen) {
  // x^2+1 = (x+1)^2 over GF(2): x+1 (3) has no inverse.
  const C_Galois ring(4, 2, 2, Polynom({1, 0, 1}));
  const Rechnung zwei = RechenwegBerechnen(ring, 3, Rechenart::Durch, 3);
  EXPECT_EQ(zwei.ergebnisse, (IntArray{1, 2}));
  EXPECT_EQ(zwei.anzahl, 2);
  EXPECT_EQ(zwei.weg.ergebnis, "Ergebnis: 3 / 3 hat 2 Lösungen: 1, 2");
  EXPECT_NE(RechenwegAlsText(zwei.weg).find("ggT((x+1), (x^2+1)) = (x+1)"), std::string::npos)
      << RechenwegAlsText(zwei.weg);
  const Rechnung keine = RechenwegBerechnen(ring, 1, Rechenart::Durch, 3);
  EXPECT_TRUE(keine.ergebnisse.empty());
  EXPECT_EQ(keine.anzahl, 0);
  EXPECT_EQ(keine.weg.ergebnis, "Ergebnis: 1 / 3 hat keine Lösung.");
}

TEST(Rechenwege, MehrLoesungenAlsDieTabelleListet) {
  // Modulus x^8, b = x^7: gcd x^7, so 0 / b has 2^7 = 128 solutions; the
  // table lists its first 100.
  const C_Galois ring(256, 2, 8, Polynom({0, 0, 0, 0, 0, 0, 0, 0, 1}));
  const Rechnung r = RechenwegBerechnen(ring, 0, Rechenart::Durch, 128);
  EXPECT_EQ(r.anzahl, 128);
  ASSERT_EQ(r.ergebnisse.size(), 100u);
  EXPECT_EQ(r.ergebnisse[1], 2);
  EXPECT_EQ(r.weg.ergebnis.substr(r.weg.ergebnis.size() - 5), ", ...");
  const Rechnung null = RechenwegBerechnen(ring, 0, Rechenart::Durch, 0);
  EXPECT_EQ(null.anzahl, 256);
  EXPECT_EQ(null.ergebnisse.size(), 100u);
  EXPECT_EQ(RechenwegBerechnen(ring, 5, Rechenart::Durch, 0).anzahl, 0);
}

TEST(Rechenwege, FehlerMitDeutscherMeldung) {
  const C_Galois ohnePolynom(16, 2, 4);
  EXPECT_EQ(RechenwegBerechnen(ohnePolynom, 3, Rechenart::Plus, 5).ergebnisse, IntArray{6});
  for (Rechenart art : {Rechenart::Mal, Rechenart::Durch})
    EXPECT_THROW(RechenwegBerechnen(ohnePolynom, 3, art, 5), Fehler);
  try {
    RechenwegBerechnen(Aes(), 3, Rechenart::Plus, 256);
    ADD_FAILURE();
  } catch (const Fehler& e) {
    EXPECT_STREQ(e.what(), "Die Elementnummer 256 liegt nicht zwischen 0 und 255.");
  }
}

TEST(Rechenwege, RechenartLesen) {
  const std::pair<const char*, std::optional<Rechenart>> faelle[] = {
      {"+", Rechenart::Plus}, {"-", Rechenart::Minus}, {"−", Rechenart::Minus}, {"*", Rechenart::Mal},
      {"·", Rechenart::Mal},  {"/", Rechenart::Durch}, {":", Rechenart::Durch}, {"x", std::nullopt},
      {"", std::nullopt},     {"++", std::nullopt},
  };
  for (const auto& [text, art] : faelle) EXPECT_EQ(RechenartLesen(text), art) << text;
}

}  // namespace
