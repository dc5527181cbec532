// libFuzzer target of the table calculator's operands. The first byte picks
// the field (with and without tables, a ring, one without multiplication)
// and the key; the operands are the rest, one a line. Beyond crashes it
// checks the verdicts against the results: an operand is valid exactly when
// the calculation runs, a valid operand reads back from its printed number,
// and every result solves its equation.

#include <memory>

#include "Fuzzhilfen.h"
#include "field/u_Galois.h"
#include "field/u_Tabellenrechner.h"

namespace {

const std::vector<std::unique_ptr<C_Galois>>& Felder() {
  static const std::vector<std::unique_ptr<C_Galois>> f = [] {
    std::vector<std::unique_ptr<C_Galois>> v;
    v.push_back(std::make_unique<C_Galois>(16, 2, 4, Polynom{1, 1, 0, 0, 1}));  // GF(16)
    v.push_back(std::make_unique<C_Galois>(7, 7, 1));
    v.push_back(std::make_unique<C_Galois>(9, 3, 2, Polynom{1, 2, 1}));  // (x+1)^2: a ring
    v.push_back(std::make_unique<C_Galois>(8, 2, 3));                    // no multiplication
    v.push_back(
        std::make_unique<C_Galois>(9, 3, 2, std::optional<Polynom>(Polynom{1, 0, 1}), OhneTabellen{}));
    return v;
  }();
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 1) return 0;
  const auto& felder = Felder();
  const std::size_t wahl = daten[0] % (felder.size() + 1);
  // The last choice: no field at all.
  const C_Galois* feld = wahl < felder.size() ? felder[wahl].get() : nullptr;
  const auto taste = static_cast<Rechentaste>((daten[0] / 8) % 4);
  const auto [op1, op2] = Zeilenteilung(Eingabe(daten + 1, groesse - 1));

  const Operandurteil u1 = OperandUrteilen(op1, feld), u2 = OperandUrteilen(op2, feld);
  for (Operandurteil u : {u1, u2}) {
    const std::string meldung = OperandMeldung(u, feld);
    Pruefen(meldung.empty() == (u == Operandurteil::Gueltig), "Meldung passt nicht zum Urteil", meldung);
    MeldungPruefen(meldung, 200, "Operandmeldung");
  }
  Tabellenergebnis e;
  try {
    e = TabellenRechnen(feld, taste, op1, op2);
  } catch (const Fehler& f) {
    Pruefen(feld && !feld->HatMultiplikation() && (taste == Rechentaste::Mal || taste == Rechentaste::Durch),
            "Fehler ohne Grund", f.what());
    return 0;
  }
  const bool gueltig = u1 == Operandurteil::Gueltig && u2 == Operandurteil::Gueltig;
  Pruefen(e.gerechnet == gueltig, "gerechnet passt nicht zu den Urteilen");
  MeldungPruefen(e.hinweis, 200, "Hinweis");
  if (!gueltig) return 0;
  const std::int32_t n = feld->n(), a = e.a, b = e.b;
  Pruefen(a >= 0 && a < n && b >= 0 && b < n, "Operand außerhalb des Feldes");
  // The operands read back from their printed numbers.
  Pruefen(OperandUrteilen(IntToStr(a), feld) == Operandurteil::Gueltig &&
              TabellenRechnen(feld, Rechentaste::Plus, IntToStr(a), IntToStr(b)).a == a &&
              TabellenRechnen(feld, Rechentaste::Plus, IntToStr(a), IntToStr(b)).b == b,
          "Operand liest sich anders zurück");
  for (std::int32_t w : e.werte) Pruefen(w >= 0 && w < n, "Ergebnis außerhalb des Feldes");
  switch (taste) {
    case Rechentaste::Plus:
      Pruefen(e.werte.size() == 1 && feld->Addition(e.werte[0], 0) == e.werte[0] &&
                  feld->Subtraktion(a, e.werte[0]) == IntArray{b},
              "Summe");
      break;
    case Rechentaste::Minus:
      Pruefen(e.werte.size() == 1 && feld->Addition(e.werte[0], a) == b, "Differenz");
      break;
    case Rechentaste::Mal:
      Pruefen(e.werte.size() == 1 && feld->Multiplikation(a, b) == e.werte[0], "Produkt");
      break;
    case Rechentaste::Durch:
      for (std::int32_t w : e.werte) Pruefen(feld->Multiplikation(w, a) == b, "Quotient");
      Pruefen(!e.werte.empty() || !e.hinweis.empty(), "Quotient ohne Wert und Hinweis");
      break;
  }
  return 0;
}
