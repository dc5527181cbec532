#pragma once

// Shamir's secret sharing over a finite field GF(p^q) of any size (the large
// calculator's fields: any prime p, any irreducible modulus) and over GF(2^8)
// byte by byte: a random polynomial of degree t − 1 with the secret as its
// value at 0; share i is (x_i, f(x_i)) with x_i = i; any t shares give the
// secret back by Lagrange interpolation at 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gross/u_GrosserKoerper.h"
#include "insight/u_Rechenweg.h"

// Elements travel as decimal element numbers (sum c_i p^i), for any size.
struct Anteil {
  std::string x;
  std::string y;
};

struct Teilung {
  std::vector<std::string> koeffizienten;  // a_0 = secret, a_1 … a_(t−1), element numbers
  std::vector<Anteil> anteile;             // x = 1 … n
};

// Highest number of shares a split makes.
inline constexpr std::int32_t TeilenMaxAnteile = 1000;

// geheimnis as the large calculator reads elements (number, polynomial, hex);
// 1 ≤ t ≤ n ≤ min(TeilenMaxAnteile, p^q − 1). The coefficients come from the
// seeded SplitMix64: the same seed gives the same shares. Throws Fehler for a
// ring that is no field and for bad counts.
Teilung GeheimnisTeilen(const C_GrosserKoerper& koerper, std::string_view geheimnis, std::int32_t n,
                        std::int32_t t, std::uint64_t seed);

// One term y_i · L_i(0) of the Lagrange interpolation at 0, with
// L_i(0) = ∏_(j≠i) x_j / (x_j − x_i).
struct LagrangeTerm {
  std::string x, y;
  std::string zaehler;       // ∏ x_j
  std::string nenner;        // ∏ (x_j − x_i)
  std::string nennerInvers;  // nenner⁻¹
  std::string basis;         // L_i(0) = zaehler · nenner⁻¹
  std::string summand;       // y_i · L_i(0)
};

struct Zusammensetzung {
  std::string geheimnis;  // element number
  std::vector<LagrangeTerm> terme;
  Rechenweg weg;
};

// The value at 0 of the polynomial of degree < k through the k given shares
// (x and y as the large calculator reads elements). Throws Fehler for no
// share, x = 0, or two shares with the same x.
Zusammensetzung GeheimnisZusammensetzen(const C_GrosserKoerper& koerper, const std::vector<Anteil>& anteile);

// With k shares and a threshold t > k: every secret is still possible. The
// German message says so.
std::string ZuWenigeAnteileText(std::int32_t k, std::int32_t t);

// The demonstration for a small field (at most DemonstrationMaxOrdnung
// elements): for every candidate secret s the polynomial of degree ≤ k through
// (0, s) and the k shares; each of them is a possible dealer's polynomial.
inline constexpr std::int64_t DemonstrationMaxOrdnung = 256;
struct MoeglichesGeheimnis {
  std::string geheimnis;
  std::vector<std::string> koeffizienten;  // lowest first, element numbers
};
// Throws Fehler for a field above DemonstrationMaxOrdnung elements.
std::vector<MoeglichesGeheimnis> JedesGeheimnisMoeglich(const C_GrosserKoerper& koerper,
                                                        const std::vector<Anteil>& anteile);

// Byte by byte over GF(2^8) (any irreducible polynomial of degree 8): share
// i is x = i and one byte per secret byte; each byte has its own polynomial.
struct ByteAnteil {
  std::int32_t x = 0;
  std::vector<std::uint8_t> y;
};
// koerper: a field GF(2^8). 1 ≤ t ≤ n ≤ 255.
std::vector<ByteAnteil> BytesTeilen(const C_GrosserKoerper& koerper,
                                    const std::vector<std::uint8_t>& geheimnis, std::int32_t n,
                                    std::int32_t t, std::uint64_t seed);
// The secret from the shares, byte by byte; the steps of every byte in weg.
std::vector<std::uint8_t> BytesZusammensetzen(const C_GrosserKoerper& koerper,
                                              const std::vector<ByteAnteil>& anteile,
                                              std::vector<Rechenweg>* wege = nullptr);
