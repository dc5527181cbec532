#pragma once

// Helpers the units of uebung/ share; not part of the API.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/u_Polynome.h"
#include "insight/u_Rechenweg.h"

namespace uebung {

// A polynomial over the integers for showing and diagnosing: coefficients
// lowest first, no zero on top, the zero polynomial empty.
using Poly = std::vector<std::int64_t>;

void Kuerzen(Poly& a);
std::int32_t Grad(const Poly& a);
Poly AusElement(std::int64_t k, std::int64_t p);
std::int64_t AlsElement(const Poly& a, std::int64_t p);  // a reduced mod p
Poly Reduziert(Poly a, std::int64_t p);
Poly Summe(const Poly& a, const Poly& b);
Poly ProduktRoh(const Poly& a, const Poly& b);
// Remainder of a (reduced mod p) by the monic m.
Poly RestModM(Poly a, const Poly& m, std::int64_t p);
Poly AusPolynom(const Polynom& m);
Polynom AlsPolynom(const Poly& a);
RwPolynom AlsRw(const Poly& a);
std::string PolyText(const Poly& a);
std::string PolyLatex(const Poly& a);

// Escapes for the writers.
std::string LatexEscape(std::string_view text);
// Plain UTF-8 text with α, ·, −, ⁻¹, superscripts into LaTeX text mode.
std::string LatexAusText(std::string_view text);
std::string XmlEscape(std::string_view text);
std::string JsonText(std::string_view text);  // quoted, escaped, broken UTF-8 as U+FFFD

}  // namespace uebung
