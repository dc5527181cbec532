#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/u_Polynome.h"

// Reading a typed field polynomial with a reason when it is refused, for the
// command line and the verdict line of the window. Accepts exactly what
// PolynomEinlesen accepts: monic x^q first, powers strictly descending,
// coefficients below p, no blanks or signs.
struct Polynomlesung {
  std::optional<Polynom> polynom;  // stored degree q when read
  std::int32_t grad = -1;          // highest power written, -1 when unreadable
  std::string fehler;              // German reason when refused, empty otherwise
};

// Highest degree read when any degree is accepted; keeps a typed "x^999999999"
// from allocating gigabytes.
inline constexpr std::int32_t MaxPolynomgrad = 100000;

// q < 0 accepts any degree >= 1 (the degree written first); q >= 1 demands it.
// p is a prime, 2 <= p <= 2^31-1.
Polynomlesung FeldpolynomLesen(std::string_view text, std::int32_t p, std::int32_t q);
