#pragma once

#include <cstdint>

#include "arithmetic/u_Typen.h"

// Trial division up to the truncated square root; false for n <= 1.
bool IstPrimzahl(std::int32_t n);

// All primes <= n, ascending; empty for n < 2.
IntArray Primzahlen(std::int32_t n);

// n = p^q with p the smallest prime factor of n and q its multiplicity; true
// when nothing else divides n. n = 1 gives true with p = q = 0; n <= 0 gives
// false with p = q = 0. p and q are always written.
bool Primzahlpotenz(std::int32_t n, std::int32_t& p, std::int32_t& q);
