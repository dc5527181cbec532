#pragma once

// The one place that talks to FLINT for polynomials over GF(p), p < 2^31.
// No FLINT type leaves this unit: polynomials go in and out as Polynom
// (coefficients lowest first), big numbers as decimal text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/u_Polynome.h"

// One monic irreducible factor and how often it divides.
struct Flintfaktor {
  Polynom polynom;
  std::int32_t exponent = 1;
};

// m: monic, degree >= 1, coefficients in [0, p). p prime.
bool FlintIrreduzibel(const Polynom& m, std::int32_t p);
// Irreducible and x generates the multiplicative group of GF(p)[x]/(m).
bool FlintPrimitiv(const Polynom& m, std::int32_t p);
// The monic irreducible factors with multiplicities, in FLINT's order
// (the caller sorts).
std::vector<Flintfaktor> FlintFaktorisieren(const Polynom& m, std::int32_t p);
// The Conway polynomial of GF(p^q) from FLINT's table, if it has one.
std::optional<Polynom> FlintConway(std::int32_t p, std::int32_t q);
