#pragma once

// Facts about the elements of a field or ring the program has built, looked
// up in its tables. C_Feldwissen prepares a field once (logarithms, alpha);
// every fact after that is O(1) or O(q) where the tables allow.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "field/u_Galois.h"

class C_Feldwissen {
 public:
  // feld must have a multiplication table (HatMultiplikation()) and outlive
  // this object. Whether it is a field is decided by the modulus (FLINT),
  // not guessed from the tables.
  explicit C_Feldwissen(const C_Galois& feld);

  const C_Galois& Feld() const { return feld_; }
  bool IstKoerper() const { return istKoerper_; }
  // The element x (number p) when x is primitive, otherwise the smallest
  // primitive element by number; -1 in a ring.
  std::int32_t Alpha() const { return alpha_; }
  // Discrete logarithm to base alpha of k != 0 (fields only), in [0, n-2].
  std::int32_t Log(std::int32_t k) const { return log_[static_cast<std::size_t>(k)]; }
  // alpha^e for e in [0, n-2] (fields only).
  std::int32_t Exp(std::int32_t e) const { return exp_[static_cast<std::size_t>(e)]; }
  // Number of primitive elements (fields), phi(n-1).
  std::int32_t AnzahlPrimitive() const;
  // a + b and a * b of a field through the logarithms (and Zech logarithms
  // read once from the addition table): the same values as the tables, from
  // arrays that stay in the cache. Fields only.
  std::int32_t Summe(std::int32_t a, std::int32_t b) const;
  std::int32_t Produkt(std::int32_t a, std::int32_t b) const;

 private:
  const C_Galois& feld_;
  bool istKoerper_ = false;
  std::int32_t alpha_ = -1;
  std::vector<std::int32_t> log_;
  std::vector<std::int32_t> exp_;
  std::vector<std::int32_t> zech_;  // log(1 + alpha^e), -1 where that sum is 0
};

struct Elementfakten {
  std::int32_t zahl = 0;
  std::string polynom;               // as Polynom::AlsText writes it
  std::vector<std::int32_t> vektor;  // q coefficients, lowest first
  std::optional<std::string> hex;    // "0x57", p = 2 only
  std::int32_t additiveOrdnung = 1;
  bool einheit = false;
  std::optional<std::int32_t> ordnung;                   // multiplicative; units only
  std::optional<std::int32_t> inverses;                  // units only
  std::optional<bool> primitiv;                          // fields only
  std::optional<std::int32_t> log;                       // fields, k != 0
  std::optional<std::int32_t> alpha;                     // fields
  std::optional<std::string> minimalpolynom;             // fields
  std::optional<std::int32_t> spur;                      // fields, in GF(p)
  std::optional<std::int32_t> norm;                      // fields, in GF(p)
  std::optional<std::vector<std::int32_t>> konjugierte;  // fields: k, k^p, k^(p^2), ... distinct
  std::optional<bool> nullteiler;                        // rings, k != 0
  std::optional<std::int32_t> annihilatoren;             // rings: number of y with k*y = 0

  bool operator==(const Elementfakten&) const = default;
};

// k >= 0 in hexadecimal with the prefix, "0xc1": the Hex text of an element
// of a field with p = 2. Here rather than in u_Darstellung, which builds on
// this unit.
std::string HexText(std::int32_t k);

// 0 <= k < feld.n().
Elementfakten ElementfaktenBerechnen(const C_Feldwissen& wissen, std::int32_t k);
// The facts of every element in number order; for a ring one pass over the
// multiplication table instead of a row and a column per element.
std::vector<Elementfakten> AlleElementfakten(const C_Feldwissen& wissen);
