#pragma once

// FLINT for fields and rings GF(p)[x]/(m) of any size: p a multi-precision
// prime, m a monic polynomial of any degree. Every FLINT object lives in the
// .cpp behind RAII types; nothing here names a FLINT type.

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An integer of any size (FLINT's fmpz).
class FgZahl {
 public:
  FgZahl();
  FgZahl(std::int64_t wert);  // NOLINT: small numbers convert freely
  FgZahl(const FgZahl& andere);
  FgZahl(FgZahl&& andere) noexcept;
  FgZahl& operator=(const FgZahl& andere);
  FgZahl& operator=(FgZahl&& andere) noexcept;
  ~FgZahl();

  // Decimal digits with an optional leading '-'; nothing for anything else.
  static std::optional<FgZahl> AusDezimal(std::string_view text);
  // Hexadecimal digits (no prefix); nothing for anything else.
  static std::optional<FgZahl> AusHex(std::string_view text);

  std::string Dezimal() const;
  std::string Hex() const;  // lowercase digits, no prefix, "0" for zero
  // Number of bits of the absolute value; 0 for zero.
  std::int64_t Bits() const;
  int Vorzeichen() const;
  bool Bit(std::int64_t i) const;  // of a non-negative number
  // The value when it fits, otherwise nothing.
  std::optional<std::int64_t> AlsInt64() const;

  FgZahl operator+(const FgZahl& b) const;
  FgZahl operator-(const FgZahl& b) const;
  FgZahl operator*(const FgZahl& b) const;
  FgZahl operator-() const;
  // Floor division and the non-negative remainder; b != 0, b > 0 for Rest.
  FgZahl Quotient(const FgZahl& b) const;
  FgZahl Rest(const FgZahl& b) const;
  bool TeilbarDurch(const FgZahl& b) const;
  FgZahl Potenz(std::uint64_t e) const;

  bool operator==(const FgZahl& b) const;
  std::strong_ordering operator<=>(const FgZahl& b) const;

  struct Impl;
  Impl& Intern() { return *d_; }
  const Impl& Intern() const { return *d_; }

 private:
  std::unique_ptr<Impl> d_;
};

// A polynomial over GF(p) as coefficients, lowest power first, without zeros
// on top (the zero polynomial is empty).
using FgPolynom = std::vector<FgZahl>;

enum class FgPrimurteil {
  Zusammengesetzt,
  Prim,            // proven
  Wahrscheinlich,  // passed BPSW; too large to prove quickly
};
// Numbers up to FgBeweisBits bits are proven prime; larger ones get BPSW.
inline constexpr std::int64_t FgBeweisBits = 600;
FgPrimurteil FgPrimzahltest(const FgZahl& n);

// A prime factor of a composite n > 1 that trial division and the short
// searches (Pollard-Brent, elliptic curves) of FgFaktorisierenPotenzMinusEins's rule find;
// nothing otherwise. Checks the current time budget.
std::optional<FgZahl> FgKleinerFaktor(const FgZahl& n);

struct FgFaktor {
  FgZahl primzahl;
  std::uint32_t exponent = 1;
};
// The one factoring of p^q - 1 (p >= 2, q >= 1) that every caller uses: the
// complete factorisation when the rule in the .cpp completes it; nothing
// ("unknown") otherwise. Ascending by prime. The number is split along the
// cyclotomic values Phi_d(p), d | q (and their Aurifeuillean halves for
// p = 2, 3); each piece goes through trial division, BPSW, Pollard-Brent, a
// short fixed elliptic-curve search up to 1024 bits and the quadratic sieve
// up to 160 bits. Results are kept for the next call with the same (p, q).
// Checks the current time budget and throws Zeitueberschreitung or Abbruch
// when it is spent.
std::optional<std::vector<FgFaktor>> FgFaktorisierenPotenzMinusEins(const FgZahl& p, std::int64_t q);
// Forgets the kept factorisations, for measuring the first call.
void FgZwischenspeicherLeeren();
// The reason every caller gives when p^d - 1 is out of reach:
// "Die Gruppenordnung 2^830 − 1 lässt sich nicht in vertretbarer Zeit zerlegen."
std::string FgNichtZerlegbarText(const FgZahl& p, std::int64_t d);
// The verdict on an irreducible modulus whose primitivity stays open, because
// the group order cannot be factored or because the time limit was reached.
inline constexpr const char* FgUrteilOffenZerlegung =
    "irreduzibel; ob primitiv, ist nicht feststellbar: p^q − 1 lässt sich nicht in vertretbarer Zeit "
    "zerlegen";
inline constexpr const char* FgUrteilOffenZeit =
    "irreduzibel; ob primitiv, ist nicht feststellbar: die Zeitgrenze ist erreicht";

// Which library computes: for p = 2 packed GF(2)[x] (NTL) unless FLINT is
// asked for (the tests and benchmarks compare the two); FLINT for odd p.
enum class FgWeg { Automatisch, Flint };

// Polynomials over GF(p) (p prime), coefficients in [0, p).
bool FgIrreduzibel(const FgZahl& p, const FgPolynom& m, FgWeg weg = FgWeg::Automatisch);
struct FgPolyfaktor {
  FgPolynom polynom;  // monic
  std::int64_t exponent = 1;
};
// Monic irreducible factors of the monic m, sorted by degree, then by
// coefficients from the top.
std::vector<FgPolyfaktor> FgFaktorisierenPolynom(const FgZahl& p, const FgPolynom& m,
                                                 FgWeg weg = FgWeg::Automatisch);
// The Conway polynomial of GF(p^q) from FLINT's table, if it has one.
std::optional<FgPolynom> FgConway(const FgZahl& p, std::int64_t q);
// A random monic irreducible polynomial of degree q >= 1 (seeded by seed).
FgPolynom FgZufallIrreduzibel(const FgZahl& p, std::int64_t q, std::uint64_t seed);

class FgRing;

// One element of an FgRing; only valid with the ring that made it.
class FgElement {
 public:
  FgElement(const FgElement& andere);
  FgElement(FgElement&& andere) noexcept;
  FgElement& operator=(const FgElement& andere);
  FgElement& operator=(FgElement&& andere) noexcept;
  ~FgElement();

  struct Impl;

 private:
  friend class FgRing;
  explicit FgElement(std::unique_ptr<Impl> d);
  std::unique_ptr<Impl> d_;
};

// GF(p)[x]/(m). For p = 2 every operation runs on packed GF(2)[x] (NTL),
// irreducibility is decided when the ring is made. For odd p: small moduli
// are tested for irreducibility when the ring is made, and a field then
// computes through FLINT's fq_default. Large ones compute through
// fmpz_mod_poly arithmetic modulo m, which + - * and powers need no more;
// whether m is irreducible is decided when IstKoerper is first asked (under
// the current time budget) and kept; the field operations then borrow a
// field context. Safe to share between threads.
class FgRing {
 public:
  // p prime (the caller checks), m monic of degree >= 1 with coefficients in
  // [0, p). For GF(p) pass m = x.
  FgRing(const FgZahl& p, const FgPolynom& m, FgWeg weg = FgWeg::Automatisch);
  FgRing(const FgRing&) = delete;
  FgRing& operator=(const FgRing&) = delete;
  ~FgRing();

  const FgZahl& P() const;
  const FgPolynom& Modul() const;
  std::int64_t Grad() const;
  // Whether m is irreducible; decides it on first use (for large moduli in
  // steps that check the time budget, throwing Zeitueberschreitung or Abbruch).
  bool IstKoerper() const;
  // The verdict when it is already known, without deciding it.
  std::optional<bool> KoerperBekannt() const;

  FgElement Null() const;
  FgElement Eins() const;
  // Coefficients are reduced modulo p, the polynomial modulo m.
  FgElement AusPolynom(const FgPolynom& a) const;
  FgPolynom AlsPolynom(const FgElement& a) const;

  void Addieren(FgElement& erg, const FgElement& a, const FgElement& b) const;
  void Subtrahieren(FgElement& erg, const FgElement& a, const FgElement& b) const;
  void Multiplizieren(FgElement& erg, const FgElement& a, const FgElement& b) const;
  // False (erg unchanged) when a is not a unit.
  bool Invertieren(FgElement& erg, const FgElement& a) const;
  // a^e for e >= 0 (0^0 = 1); checks the time budget for large moduli.
  void Potenzieren(FgElement& erg, const FgElement& a, const FgZahl& e) const;
  // Fields only: a square root of a, if a is a square.
  bool Wurzel(FgElement& erg, const FgElement& a) const;
  // Fields only: trace and norm to GF(p).
  FgZahl Spur(const FgElement& a) const;
  FgZahl Norm(const FgElement& a) const;
  // a^p.
  void Frobenius(FgElement& erg, const FgElement& a) const;
  // Fields only: the monic minimal polynomial of a over GF(p), from 2q
  // powers of a and Berlekamp-Massey; checks the time budget.
  FgPolynom Minimalpolynom(const FgElement& a) const;
  // gcd(a, m), monic; m itself for a = 0.
  FgPolynom GgtMitModul(const FgElement& a) const;
  // The order of the unit a from a multiple of it, factored (ascending
  // primes). Throws std::invalid_argument when a^N != 1.
  FgZahl Ordnung(const FgElement& a, const std::vector<FgFaktor>& faktoren) const;

  bool Gleich(const FgElement& a, const FgElement& b) const;
  bool IstNull(const FgElement& a) const;
  bool IstEins(const FgElement& a) const;

  // Arithmetic of plain polynomials over GF(p), for worked steps.
  FgPolynom PolyMal(const FgPolynom& a, const FgPolynom& b) const;
  FgPolynom PolyMinus(const FgPolynom& a, const FgPolynom& b) const;
  // a = quotient * b + rest, b != 0.
  void PolyDivision(const FgPolynom& a, const FgPolynom& b, FgPolynom& quotient, FgPolynom& rest) const;
  // The inverse of a unit of GF(p).
  FgZahl ZahlInvers(const FgZahl& a) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};
