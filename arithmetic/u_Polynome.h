#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/u_Typen.h"

// Polynomial in x with 32-bit signed integer coefficients, lowest power first.
// The stored degree is never trimmed: a zero on top stays until an operation
// builds a new polynomial. Arithmetic wraps around in 32 bits.
class Polynom {
 public:
  Polynom() = default;
  explicit Polynom(IntArray koeffizienten) : Koeffizienten(std::move(koeffizienten)) {}
  Polynom(std::initializer_list<std::int32_t> koeffizienten) : Koeffizienten(koeffizienten) {}

  // Highest stored index; -1 when there are no coefficients.
  std::int32_t Grad() const { return static_cast<std::int32_t>(Koeffizienten.size()) - 1; }
  // 0 for every index above Grad. Never called with a negative index.
  std::int32_t Koeffizient(std::int32_t i) const {
    return i <= Grad() ? Koeffizienten[static_cast<std::size_t>(i)] : 0;
  }
  const IntArray& AlleKoeffizienten() const { return Koeffizienten; }

  std::int32_t Wert(std::int32_t x) const;
  // Every coefficient to its least non-negative residue; Grad stays. p >= 1.
  void Modulo(std::int32_t p);
  // Highest power first, terms joined by "+", "0" for the zero polynomial.
  std::string AlsText() const;

  bool operator==(const Polynom&) const = default;

 private:
  IntArray Koeffizienten;
};

// Sum, product and remainder over the integers; callers reduce with Modulo.
class Polynomrechnung {
 public:
  Polynom Addieren(const Polynom& a, const Polynom& b) const;
  // Both operands need at least one coefficient.
  Polynom Multiplizieren(const Polynom& a, const Polynom& b) const;
  // Remainder of a by the modulus m (at least one coefficient). With a monic
  // m this is exact polynomial division. With any other m it stops as soon
  // as a pass cannot lower the degree, so it always terminates.
  Polynom Rest(const Polynom& a, const Polynom& m) const;
};

// True exactly for the characters "0" to "9".
bool IstZiffer(char c);

// Validates a typed irreducible polynomial for the prime p and degree q:
// monic x^q first, strictly descending powers, coefficients below p. On
// success aus gets a polynomial of stored degree q.
bool PolynomEinlesen(Polynom& aus, std::string_view text, std::int32_t p, std::int32_t q);

// Reads an element polynomial as AlsText writes it, without any check.
// Characters other than digits, "+", "x", "X" and "^" are ignored.
// Precondition: the text names no power above a few million.
Polynom PolynomAusText(std::string_view text);

// As above, but gives nothing when the text names a power above maxGrad, so a
// hostile text can never make it allocate more than maxGrad + 1 coefficients.
std::optional<Polynom> PolynomAusText(std::string_view text, std::int32_t maxGrad);
