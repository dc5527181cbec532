#include "field/u_Tabellenrechner.h"

#include <gtest/gtest.h>

#include "field/u_Galois.h"

namespace {

struct Fall {
  const char* name;
  Rechentaste taste;
  const char* op1;
  const char* op2;
  std::vector<std::int32_t> werte;
  const char* hinweis;
};

// GF(7): values worked by hand in Z/7. "-" and "/" solve x ∘ op1 = op2.
TEST(Tabellenrechner, PrimkoerperWieVonHand) {
  const C_Galois gf7(7, 7, 1);
  const Fall faelle[] = {
      {"3+5", Rechentaste::Plus, "3", "5", {1}, ""},
      {"x+3=5", Rechentaste::Minus, "3", "5", {2}, ""},
      {"x+5=3", Rechentaste::Minus, "5", "3", {5}, ""},
      {"3*5", Rechentaste::Mal, "3", "5", {1}, ""},
      // 3 * 4 = 12 = 5 (mod 7).
      {"x*3=5", Rechentaste::Durch, "3", "5", {4}, ""},
      {"x*6=1", Rechentaste::Durch, "6", "1", {6}, ""},
      {"x*0=1", Rechentaste::Durch, "0", "1", {}, "Kein Ergebnis --> Division durch 0"},
  };
  for (const Fall& f : faelle) {
    const Tabellenergebnis e = TabellenRechnen(&gf7, f.taste, f.op1, f.op2);
    EXPECT_TRUE(e.gerechnet) << f.name;
    EXPECT_EQ(e.werte, f.werte) << f.name;
    EXPECT_EQ(e.hinweis, f.hinweis) << f.name;
  }
}

// GF(2)[x]/(x^2), a ring: x = 2, x + 1 = 3; x * x = 0, (x+1)^2 = 1.
TEST(Tabellenrechner, RingMitMehrerenOderKeinenQuotienten) {
  const C_Galois ring(4, 2, 2, Polynom({0, 0, 1}));
  const Fall faelle[] = {
      {"x*x", Rechentaste::Mal, "2", "2", {0}, ""},
      {"(x+1)*(x+1)", Rechentaste::Mal, "3", "3", {1}, ""},
      // y * x = 0 for y = 0 and y = x.
      {"y*x=0", Rechentaste::Durch, "2", "0", {0, 2}, ""},
      // y * x is 0 or x, never 1: x is a zero divisor.
      {"y*x=1", Rechentaste::Durch, "2", "1", {}, "Kein Ergebnis --> Polynom nicht irreduzibel"},
      {"y*0=1", Rechentaste::Durch, "0", "1", {}, "Kein Ergebnis --> Division durch 0"},
      // Every y: 0 * y = 0.
      {"y*0=0", Rechentaste::Durch, "0", "0", {0, 1, 2, 3}, ""},
      {"y*(x+1)=x", Rechentaste::Durch, "3", "2", {2}, ""},
  };
  for (const Fall& f : faelle) {
    const Tabellenergebnis e = TabellenRechnen(&ring, f.taste, f.op1, f.op2);
    EXPECT_TRUE(e.gerechnet) << f.name;
    EXPECT_EQ(e.werte, f.werte) << f.name;
    EXPECT_EQ(e.hinweis, f.hinweis) << f.name;
  }
}

TEST(Tabellenrechner, OperandenPruefen) {
  const C_Galois gf7(7, 7, 1);
  EXPECT_EQ(OperandUrteilen("0", &gf7), Operandurteil::Gueltig);
  EXPECT_EQ(OperandUrteilen("6", &gf7), Operandurteil::Gueltig);
  EXPECT_EQ(OperandUrteilen("  3", &gf7), Operandurteil::Gueltig);
  EXPECT_EQ(OperandUrteilen("$6", &gf7), Operandurteil::Gueltig);  // Delphi's hexadecimal
  EXPECT_EQ(OperandUrteilen("7", &gf7), Operandurteil::NichtImFeld);
  EXPECT_EQ(OperandUrteilen("-1", &gf7), Operandurteil::NichtImFeld);
  EXPECT_EQ(OperandUrteilen("3", nullptr), Operandurteil::NichtImFeld);
  EXPECT_EQ(OperandUrteilen("", &gf7), Operandurteil::KeineZahl);
  EXPECT_EQ(OperandUrteilen("drei", &gf7), Operandurteil::KeineZahl);
  EXPECT_EQ(OperandUrteilen("2.5", &gf7), Operandurteil::KeineZahl);
  EXPECT_EQ(OperandMeldung(Operandurteil::Gueltig, &gf7), "");
  EXPECT_EQ(OperandMeldung(Operandurteil::NichtImFeld, &gf7),
            "Das aktuelle Galoisfeld ist: 7 Der eingegebene Wert gehört nicht zur Restklasse!");
  EXPECT_EQ(OperandMeldung(Operandurteil::KeineZahl, &gf7),
            "Es dürfen nur positive ganze Zahlen eingegeben werden!");

  // A wrong operand computes nothing, whichever key.
  for (Rechentaste t : {Rechentaste::Plus, Rechentaste::Minus, Rechentaste::Mal, Rechentaste::Durch}) {
    for (const auto& [a, b] : {std::pair{"", "3"}, std::pair{"3", "7"}, std::pair{"x", "1"}}) {
      const Tabellenergebnis e = TabellenRechnen(&gf7, t, a, b);
      EXPECT_FALSE(e.gerechnet);
      EXPECT_TRUE(e.werte.empty());
      EXPECT_EQ(e.hinweis, "fehlende oder falsche Eingabe!");
    }
  }
  const Tabellenergebnis ohneFeld = TabellenRechnen(nullptr, Rechentaste::Plus, "1", "1");
  EXPECT_FALSE(ohneFeld.gerechnet);
}

// GF(4) before its polynomial is given: addition only.
TEST(Tabellenrechner, OhneMultiplikationstabelle) {
  const C_Galois gf4(4, 2, 2);
  const Tabellenergebnis plus = TabellenRechnen(&gf4, Rechentaste::Plus, "3", "1");
  EXPECT_EQ(plus.werte, std::vector<std::int32_t>{2});  // (x+1) + 1 = x
  for (Rechentaste t : {Rechentaste::Mal, Rechentaste::Durch}) {
    try {
      TabellenRechnen(&gf4, t, "3", "1");
      FAIL() << "multiplied without a table";
    } catch (const Fehler& e) {
      EXPECT_STREQ(e.what(), "Für dieses Galoisfeld gibt es keine Multiplikationstabelle.");
    }
  }
}

}  // namespace
