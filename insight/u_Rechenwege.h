#pragma once

// Worked steps of one calculation in a field or ring the program has built:
// the polynomial arithmetic a learner does by hand, with the numbers the
// tables give. The steps are data (insight/u_Rechenweg.h) for every renderer.

#include <cstdint>
#include <optional>
#include <string_view>

#include "field/u_Galois.h"
#include "insight/u_Rechenweg.h"

enum class Rechenart { Plus, Minus, Mal, Durch };

struct Rechnung {
  Rechenweg weg;
  // One element, or for a division every x with x * b = a as the table gives
  // them (ascending, at most the table's limit of 100); empty when none.
  IntArray ergebnisse;
  // Number of all results; for a division in a ring it may exceed the listed ones.
  std::int64_t anzahl = 0;
};

// a op b as written: Minus gives the x with x + b = a, Durch the x with
// x * b = a (a * b^-1). Mal and Durch need the multiplication table. Throws
// Fehler with a German text for element numbers outside 0 ... n-1, a missing
// table, or tables that contradict the polynomial arithmetic.
Rechnung RechenwegBerechnen(const C_Galois& feld, std::int32_t a, Rechenart art, std::int32_t b);

// "+", "-", "*", "/" and the typographic "−", "·", ":"; nothing for any other text.
std::optional<Rechenart> RechenartLesen(std::string_view text);
// "+", "−", "·", "/".
const char* RechenartZeichen(Rechenart art);
