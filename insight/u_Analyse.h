#pragma once

// What a modulus m over GF(p) gives: a field, a field whose x is primitive,
// or a ring; and which polynomials to take for GF(p^q).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/u_Polynome.h"
#include "zahlentheorie/u_Flint.h"

// Exact non-negative integers of any size as decimal text ("340282366920938463463374607431768211455").
using Grosszahl = std::string;

struct Modulanalyse {
  std::int32_t p = 0;
  std::int32_t grad = 0;
  bool irreduzibel = false;
  // Irreducible and x generates the group; absent when that cannot be
  // decided (p^q - 1 out of reach of the one factoring or of the budget).
  // A reducible modulus is never primitive.
  std::optional<bool> primitiv;
  // Sorted by degree, then by the number the lower coefficients form as base-p digits.
  std::vector<Flintfaktor> faktoren;
  // Multiplicative order of x modulo m; absent when gcd(x, m) != 1 or when
  // it cannot be had in reasonable time, with the German reason in
  // ordnungXGrund (empty when the order is there).
  std::optional<Grosszahl> ordnungX;
  std::string ordnungXGrund;
  // Number of units of GF(p)[x]/(m).
  Grosszahl einheiten;
  // "irreduzibel und primitiv", "irreduzibel, nicht primitiv",
  // "irreduzibel; ob primitiv, ist nicht feststellbar: …" or
  // "reduzibel: (x+1)^2*(x^2+x+1) – kein Körper".
  std::string urteil;
};

// Highest degree analysed over GF(p): the factorisation of m, which always
// comes, sets it (about a second at the limit).
std::int32_t AnalyseHoechstgrad(std::int32_t p);
// The same for a prime of the given number of bits (any size).
std::int32_t AnalyseHoechstgradBits(std::int64_t bits);

// m: monic, degree >= 1, coefficients in [0, p); p prime, p <= 2^31-1.
// Gives what is known: the factorisation always, the order of x and
// primitivity when p^d - 1 can be factored within the current time budget
// (see BudgetRahmen). Throws Fehler for a degree above AnalyseHoechstgrad and
// Abbruch when the budget is cancelled.
Modulanalyse ModulAnalysieren(const Polynom& m, std::int32_t p);

// "(x+1)^2*(x^2+x+1)"; a factor x is written "(x)".
std::string FaktorisierungText(const std::vector<Flintfaktor>& faktoren);

struct Vorschlaege {
  std::int32_t p = 0;
  std::int32_t q = 0;
  std::optional<Polynom> conway;
  Polynom kleinstesIrreduzibles;
  Polynom kleinstesPrimitives;
  Grosszahl anzahlIrreduzibel;  // monic irreducible polynomials of degree q
  Grosszahl anzahlPrimitiv;     // primitive polynomials of degree q
  std::vector<Polynom> irreduzible;  // the first `anzahl` in ascending order
};

// p prime, q >= 2, p^q <= MaxOrdnung (the CLI checks and reports).
// "Smallest" means the lowest number formed by the lower coefficients as
// base-p digits.
Vorschlaege VorschlaegeBerechnen(std::int32_t p, std::int32_t q, std::int32_t anzahl = 10);
