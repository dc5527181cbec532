#pragma once

// What the table calculator of the main window means, without Qt: two
// element numbers of a field (or ring) and the four operations, looked up in
// its tables. "-" and "/" give the x with x + a = b and x * a = b, that is
// b - a and b / a; in a ring "/" may have several answers or none. The
// window's Taschenrechner only shows what this unit answers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class C_Galois;

enum class Rechentaste { Plus, Minus, Mal, Durch };

// The verdict on an operand's text; the numbers are those the window's
// handlers have always used.
enum class Operandurteil : std::uint8_t {
  Gueltig = 0,
  KeineZahl = 1,    // not a whole number, the empty text included
  NichtImFeld = 2,  // a whole number outside 0 ... n - 1 (or no field)
};
Operandurteil OperandUrteilen(std::string_view text, const C_Galois* feld);
// The warning for a wrong operand; empty for Gueltig.
std::string OperandMeldung(Operandurteil urteil, const C_Galois* feld);

struct Tabellenergebnis {
  // False when an operand was missing or wrong; nothing was computed then.
  bool gerechnet = false;
  std::int32_t a = 0, b = 0;        // the operands read
  std::vector<std::int32_t> werte;  // one value, several (division in a ring) or none
  std::string hinweis;              // what stands in the result field when there is no value
};

// op1 and op2 as typed. Throws Fehler "Für dieses Galoisfeld gibt es keine
// Multiplikationstabelle." when * or / finds no complete multiplication table.
Tabellenergebnis TabellenRechnen(const C_Galois* feld, Rechentaste taste, std::string_view op1,
                                 std::string_view op2);
