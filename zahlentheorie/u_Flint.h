#pragma once

// The one place that talks to FLINT for polynomials over GF(p), p < 2^31.
// No FLINT type leaves this unit: polynomials go in and out as Polynom
// (coefficients lowest first), big numbers as decimal text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/u_Polynome.h"
#include "arithmetic/u_Typen.h"

// Thrown when an answer needs p^d - 1 factored and the one factoring's rule
// cannot complete it: the answer is unknown, not false.
class NichtBerechenbar : public Fehler {
 public:
  using Fehler::Fehler;
};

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

// Multiplicative order of x modulo m as decimal text; absent when x divides m.
// Throws NichtBerechenbar when a group order p^d - 1 of a factor is out of
// reach of the one factoring (the same holds for FlintPrimitiv), and
// Zeitueberschreitung or Abbruch when the current time budget is spent.
std::optional<std::string> FlintOrdnungX(const Polynom& m, std::int32_t p);
// The same from a factorisation FlintFaktorisieren gave; no factor may be x.
std::string FlintOrdnungXAusFaktoren(const std::vector<Flintfaktor>& faktoren, std::int32_t p);
// Number of units of GF(p)[x]/(m) from the factorisation of m, decimal text:
// the product over f^e of (p^deg f - 1) * p^(deg f * (e - 1)).
std::string FlintEinheiten(const std::vector<Flintfaktor>& faktoren, std::int32_t p);
// Number of monic irreducible polynomials of degree q over GF(p), exact.
std::string FlintAnzahlIrreduzibel(std::int32_t p, std::int32_t q);
// Number of primitive polynomials of degree q over GF(p): phi(p^q - 1) / q.
// Throws Fehler like FlintOrdnungX when p^q - 1 is too large to factor.
std::string FlintAnzahlPrimitiv(std::int32_t p, std::int32_t q);
// The factorisations of p^d - 1 are kept for the next call with the same
// (p, d). Forgets them, for measuring the first call.
void FlintZwischenspeicherLeeren();
