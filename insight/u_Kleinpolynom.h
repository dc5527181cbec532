#pragma once

// Polynomials as plain coefficient vectors, for the school algorithms whose
// steps are shown and for diagnosing answers: coefficients lowest first, no
// zero on top, the zero polynomial empty.

#include <cstdint>
#include <vector>

#include "arithmetic/u_Polynome.h"

namespace kleinpoly {

using Poly = std::vector<std::int64_t>;

void Kuerzen(Poly& a);
std::int32_t Grad(const Poly& a);
// The polynomial of element k: the base-p digits of k.
Poly AusElement(std::int64_t k, std::int64_t p);
// The element number of a polynomial reduced mod p.
std::int64_t AlsElement(const Poly& a, std::int64_t p);
Poly Reduziert(Poly a, std::int64_t p);
// The integer product before reduction mod p, as one writes it first.
Poly ProduktRoh(const Poly& a, const Poly& b);
Poly AusPolynom(const Polynom& m);
Polynom AlsPolynom(const Poly& a);

}  // namespace kleinpoly
