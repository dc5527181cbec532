#pragma once

// Diffie–Hellman in GF(p^q)* and discrete logarithms by baby-step
// giant-step and Pohlig–Hellman, with the steps, under the time budget.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gross/u_GrosserKoerper.h"
#include "insight/u_Rechenweg.h"

// A key exchange: Alice picks a, Bob b; A = α^a and B = α^b are public; both
// get the key K = B^a = A^b.
struct DhLauf {
  std::string alpha;        // as the elements are written (the form of α)
  std::string a, b;         // private exponents, decimal
  std::string A, B;         // public values
  std::string schluesselA;  // B^a, Alice's key
  std::string schluesselB;  // A^b, Bob's key
  Rechenweg weg;
};
// alpha: an element ≠ 0 as the large calculator reads it; a and b decimal
// exponents ≥ 1, or absent: then drawn from the seeded SplitMix64 in
// [1, p^q − 2]. Throws Fehler for a ring that is no field, α = 0 or bad
// exponents.
DhLauf DiffieHellman(const C_GrosserKoerper& koerper, std::string_view alpha,
                     const std::optional<std::string>& a, const std::optional<std::string>& b,
                     std::uint64_t seed);

// Groups whose order has a prime factor above 2^DlogMaxPrimfaktorBits are
// out of reach of baby-step giant-step.
inline constexpr std::int64_t DlogMaxPrimfaktorBits = 40;

// What one prime power of the order gave: k ≡ rest mod modul.
struct DlogKongruenz {
  std::string primzahl;
  std::uint32_t exponent = 1;
  std::string modul;  // primzahl^exponent
  std::string rest;
};

struct DlogErgebnis {
  // The smallest k ≥ 0 with basis^k = element, decimal; absent with grund.
  std::optional<std::string> k;
  std::string grund;
  std::optional<std::string> ordnungBasis;  // decimal, when known
  std::string zerlegung;                    // of p^q − 1, "2^3 · 3 · 5"; empty when unknown
  std::vector<DlogKongruenz> kongruenzen;   // found so far, also when the time ran out
  bool unmoeglich = false;                  // proven: there is no such k
  bool zeitgrenze = false;
  Rechenweg weg;
};
// basis ≠ 0 and element as the large calculator reads them. Throws Fehler
// for a ring that is no field and for basis 0; Abbruch when cancelled. When
// the budget's time runs out the answer is partial (zeitgrenze, grund).
DlogErgebnis DiskreterLogarithmus(const C_GrosserKoerper& koerper, std::string_view basis,
                                  std::string_view element);
