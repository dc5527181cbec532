#pragma once

// Helpers the units of uebung/ share; not part of the API.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "insight/u_Element.h"
#include "insight/u_GrosserKoerper.h"
#include "uebung/u_Aufgabe.h"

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

struct C_Uebungsfeld::Impl {
  // Table field or ring.
  const C_Galois* feld = nullptr;
  std::unique_ptr<C_Feldwissen> wissen;
  // Large field.
  std::unique_ptr<C_GrosserKoerper> gross;

  std::int64_t n = 0, p = 0;  // table fields
  std::int32_t q = 0;
  uebung::Poly m;             // the modulus for q >= 2
  bool koerper = false;
  std::int64_t einheiten = 0;                 // order of the unit group
  std::vector<std::int64_t> einheitenPrim;    // its prime factors, ascending

  // Table arithmetic.
  std::int64_t Plus(std::int64_t a, std::int64_t b) const { return feld->Addition(int32(a), int32(b)); }
  std::int64_t Mal(std::int64_t a, std::int64_t b) const { return feld->Multiplikation(int32(a), int32(b)); }
  std::int64_t Minus(std::int64_t a, std::int64_t b) const;  // a − b
  // The inverse, or -1 for a non-unit.
  std::int64_t Invers(std::int64_t a) const;
  std::int64_t Hoch(std::int64_t a, std::int64_t k) const;
  // Multiplicative order of a unit.
  std::int64_t Ordnung(std::int64_t a) const;
  static std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }
};
