#pragma once

// The texts of an element in the representations of the menu "Ansicht" and
// of every export, and the orderings of rows and columns.

#include <cstdint>
#include <string>
#include <vector>

#include "insight/u_Element.h"

enum class Darstellung { Zahl, Polynom, Vektor, Potenz, Hex };

// Zahl and Polynom always; Vektor always; Potenz only in a field; Hex only for p = 2.
bool DarstellungMoeglich(Darstellung d, const C_Feldwissen& wissen);
// The same for a field without its facts: everything but Potenz.
bool DarstellungMoeglich(Darstellung d, const C_Galois& feld);

// "193", "x^7+x^6+1", "(1,0,0,0,0,0,1,1)" (lowest coefficient first),
// "0" / "1" / "α" / "α^5", "0xc1". An impossible representation falls back to Zahl.
std::string ElementText(const C_Feldwissen& wissen, std::int32_t k, Darstellung d);

// The same for a field without its facts, e.g. before the polynomial of
// GF(p^q) is given: Zahl, Polynom, Vektor and Hex (p = 2) need only the
// element number; Potenz falls back to Zahl.
std::string ElementText(const C_Galois& feld, std::int32_t k, Darstellung d);

// The same for LaTeX math mode: "x^{7}+x^{6}+1", "\alpha^{5}", "(1,0,1)".
std::string ElementLatex(const C_Feldwissen& wissen, std::int32_t k, Darstellung d);

enum class Reihenfolge { Zahlen, Potenzen };

// Element numbers in display order: 0 ... n-1, or 0, alpha^0, alpha^1, ...
// (Potenzen only in a field; otherwise numbers).
std::vector<std::int32_t> ElementReihenfolge(const C_Feldwissen& wissen, Reihenfolge r);

// Names as the menus, the command line and the export dialog use them.
const char* DarstellungName(Darstellung d);  // "Zahl", "Polynom", ...
