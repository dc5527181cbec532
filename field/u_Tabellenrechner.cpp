/*
 * Checks the two operand texts of the table calculator against the current field and then answers
 * one of the four operations through that field. OperandUrteilen gives the verdict that
 * OperandMeldung turns into a warning and that TabellenRechnen checks first. Numbers are read only
 * after both operands pass, and * or / is refused with a Fehler before anything is computed when
 * no complete multiplication table can answer it.
 */
#include "field/u_Tabellenrechner.h"

#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"

Operandurteil OperandUrteilen(std::string_view text, const C_Galois* feld) {
  std::int32_t v = 0;
  if (!TextZuInt(text, v)) return Operandurteil::KeineZahl;
  // A null field yields NichtImFeld even for a valid number, which is why TabellenRechnen may use
  // feld without a null test once both operands pass. In GF(9) the values 0 to 8 pass and 9 does
  // not.
  if (!feld || v < 0 || v >= feld->n()) return Operandurteil::NichtImFeld;
  return Operandurteil::Gueltig;
}

std::string OperandMeldung(Operandurteil urteil, const C_Galois* feld) {
  switch (urteil) {
    case Operandurteil::Gueltig:
      break;
    case Operandurteil::KeineZahl:
      return "Es dürfen nur positive ganze Zahlen eingegeben werden!";
    case Operandurteil::NichtImFeld:
      return "Das aktuelle Galoisfeld ist: " + (feld ? IntToStr(feld->n()) : std::string()) +
             " Der eingegebene Wert gehört nicht zur Restklasse!";
  }
  return {};
}

Tabellenergebnis TabellenRechnen(const C_Galois* feld, Rechentaste taste, std::string_view op1,
                                 std::string_view op2) {
  Tabellenergebnis e;
  if (OperandUrteilen(op1, feld) != Operandurteil::Gueltig ||
      OperandUrteilen(op2, feld) != Operandurteil::Gueltig) {
    e.hinweis = "fehlende oder falsche Eingabe!";
    return e;
  }
  const std::int32_t a = StrToInt(op1);
  const std::int32_t b = StrToInt(op2);
  // A field with q > 1 and no polynomial fails HatMultiplikation. A field with tables also fails
  // when its multiplication table has fewer rows than n, as with the empty one a loaded field may
  // carry (Ordnung 0). A field built OhneTabellen passes without any table.
  if ((taste == Rechentaste::Mal || taste == Rechentaste::Durch) &&
      (!feld->HatMultiplikation() ||
       (feld->HatTabellen() && (!feld->MultTabelle() || feld->MultTabelle()->Ordnung() != feld->n()))))
    throw Fehler("Für dieses Galoisfeld gibt es keine Multiplikationstabelle.");
  e.gerechnet = true;
  e.a = a;
  e.b = b;
  switch (taste) {
    case Rechentaste::Plus:
      e.werte = {feld->Addition(a, b)};
      break;
    case Rechentaste::Mal:
      e.werte = {feld->Multiplikation(a, b)};
      break;
    case Rechentaste::Minus: {
      const IntArray r = feld->Subtraktion(a, b);
      // Only an incomplete addition table could leave b - a without a value.
      if (r.empty())
        e.hinweis = "Kein Ergebnis";
      else
        e.werte = {r.front()};
      break;
    }
    case Rechentaste::Durch: {
      // In a ring x * a = b may have several solutions; all of them are copied in ascending order.
      const IntArray r = feld->Division(a, b);
      // 0 has no inverse in any ring, so a = 0 with b != 0 says nothing
      // about the polynomial.
      if (r.empty() && a == 0)
        e.hinweis = "Kein Ergebnis --> Division durch 0";
      else if (r.empty())
        e.hinweis = "Kein Ergebnis --> Polynom nicht irreduzibel";
      else
        e.werte.assign(r.begin(), r.end());
      break;
    }
  }
  return e;
}
