#include "zahlentheorie/u_FlintGross.h"

#include <flint/flint.h>
#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>
#include <flint/fmpz_mod.h>
#include <flint/fmpz_mod_poly.h>
#include <flint/fmpz_mod_poly_factor.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_vec.h>
#include <flint/fq.h>
#include <flint/fq_default.h>
#include <flint/fq_default_poly.h>
#include <flint/nmod_poly.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "arithmetic/u_Zeitbudget.h"
#include "zahlentheorie/u_FlintGross_p.h"
#include "zahlentheorie/u_Gf2.h"

// ---------------------------------------------------------------- FgZahl

FgZahl::FgZahl() : d_(std::make_unique<Impl>()) {}
FgZahl::FgZahl(std::int64_t wert) : d_(std::make_unique<Impl>()) { fmpz_set_si(d_->z, wert); }
FgZahl::FgZahl(const FgZahl& andere) : d_(std::make_unique<Impl>()) { fmpz_set(d_->z, andere.d_->z); }
// A moved-from number stays a valid zero.
FgZahl::FgZahl(FgZahl&& andere) noexcept : d_(std::make_unique<Impl>()) { fmpz_swap(d_->z, andere.d_->z); }
FgZahl& FgZahl::operator=(const FgZahl& andere) {
  if (this != &andere) fmpz_set(d_->z, andere.d_->z);
  return *this;
}
FgZahl& FgZahl::operator=(FgZahl&& andere) noexcept {
  fmpz_swap(d_->z, andere.d_->z);
  return *this;
}
FgZahl::~FgZahl() = default;

std::optional<FgZahl> FgZahl::AusDezimal(std::string_view text) {
  std::string_view ziffern = text;
  if (!ziffern.empty() && ziffern[0] == '-') ziffern.remove_prefix(1);
  if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  FgZahl z;
  const std::string kopie(text);
  if (fmpz_set_str(z.d_->z, kopie.c_str(), 10) != 0) return std::nullopt;
  return z;
}

std::optional<FgZahl> FgZahl::AusHex(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
    return std::nullopt;
  FgZahl z;
  const std::string kopie(text);
  if (fmpz_set_str(z.d_->z, kopie.c_str(), 16) != 0) return std::nullopt;
  return z;
}

std::string FgZahl::Dezimal() const {
  char* s = fmpz_get_str(nullptr, 10, d_->z);
  std::string text(s);
  flint_free(s);
  return text;
}

std::string FgZahl::Hex() const {
  char* s = fmpz_get_str(nullptr, 16, d_->z);
  std::string text(s);
  flint_free(s);
  return text;
}

std::int64_t FgZahl::Bits() const { return static_cast<std::int64_t>(fmpz_bits(d_->z)); }
int FgZahl::Vorzeichen() const { return fmpz_sgn(d_->z); }
bool FgZahl::Bit(std::int64_t i) const { return fmpz_tstbit(d_->z, static_cast<ulong>(i)) != 0; }
std::optional<std::int64_t> FgZahl::AlsInt64() const {
  if (!fmpz_fits_si(d_->z)) return std::nullopt;
  return static_cast<std::int64_t>(fmpz_get_si(d_->z));
}

FgZahl FgZahl::operator+(const FgZahl& b) const {
  FgZahl e;
  fmpz_add(e.d_->z, d_->z, b.d_->z);
  return e;
}
FgZahl FgZahl::operator-(const FgZahl& b) const {
  FgZahl e;
  fmpz_sub(e.d_->z, d_->z, b.d_->z);
  return e;
}
FgZahl FgZahl::operator*(const FgZahl& b) const {
  FgZahl e;
  fmpz_mul(e.d_->z, d_->z, b.d_->z);
  return e;
}
FgZahl FgZahl::operator-() const {
  FgZahl e;
  fmpz_neg(e.d_->z, d_->z);
  return e;
}
FgZahl FgZahl::Quotient(const FgZahl& b) const {
  if (fmpz_is_zero(b.d_->z)) throw std::invalid_argument("division by zero");
  FgZahl e;
  fmpz_fdiv_q(e.d_->z, d_->z, b.d_->z);
  return e;
}
FgZahl FgZahl::Rest(const FgZahl& b) const {
  if (fmpz_sgn(b.d_->z) <= 0) throw std::invalid_argument("modulus not positive");
  FgZahl e;
  fmpz_mod(e.d_->z, d_->z, b.d_->z);
  return e;
}
bool FgZahl::TeilbarDurch(const FgZahl& b) const {
  return !fmpz_is_zero(b.d_->z) && fmpz_divisible(d_->z, b.d_->z);
}
FgZahl FgZahl::Potenz(std::uint64_t e) const {
  FgZahl erg;
  fmpz_pow_ui(erg.d_->z, d_->z, e);
  return erg;
}
bool FgZahl::operator==(const FgZahl& b) const { return fmpz_equal(d_->z, b.d_->z); }
std::strong_ordering FgZahl::operator<=>(const FgZahl& b) const {
  const int c = fmpz_cmp(d_->z, b.d_->z);
  return c < 0   ? std::strong_ordering::less
         : c > 0 ? std::strong_ordering::greater
                 : std::strong_ordering::equal;
}

namespace {

// ------------------------------------------------------------ RAII helpers

struct ModKontext {
  fmpz_mod_ctx_t ctx;
  explicit ModKontext(const FgZahl& p) { fmpz_mod_ctx_init(ctx, ZC(p)); }
  ~ModKontext() { fmpz_mod_ctx_clear(ctx); }
  ModKontext(const ModKontext&) = delete;
  ModKontext& operator=(const ModKontext&) = delete;
};

struct ModPoly {
  fmpz_mod_poly_t p;
  const fmpz_mod_ctx_struct* ctx;
  explicit ModPoly(const fmpz_mod_ctx_t c) : ctx(c) { fmpz_mod_poly_init(p, ctx); }
  ~ModPoly() { fmpz_mod_poly_clear(p, ctx); }
  ModPoly(const ModPoly&) = delete;
  ModPoly& operator=(const ModPoly&) = delete;
};

struct Zufall {
  flint_rand_t s;
  Zufall() { flint_randinit(s); }
  ~Zufall() { flint_randclear(s); }
  Zufall(const Zufall&) = delete;
  Zufall& operator=(const Zufall&) = delete;
};

void PolySetzen(fmpz_mod_poly_t ziel, const FgPolynom& a, const fmpz_mod_ctx_t ctx) {
  fmpz_mod_poly_zero(ziel, ctx);
  FgZahl c;
  for (std::size_t i = 0; i < a.size(); ++i) {
    fmpz_mod(Z(c), ZC(a[i]), fmpz_mod_ctx_modulus(ctx));
    fmpz_mod_poly_set_coeff_fmpz(ziel, static_cast<slong>(i), Z(c), ctx);
  }
}

FgPolynom PolyLesen(const fmpz_mod_poly_struct* a) {
  FgPolynom erg(static_cast<std::size_t>(a->length));
  for (slong i = 0; i < a->length; ++i) fmpz_set(Z(erg[static_cast<std::size_t>(i)]), a->coeffs + i);
  while (!erg.empty() && erg.back().Vorzeichen() == 0) erg.pop_back();
  return erg;
}

// Ascending by degree, then by coefficients from the top.
bool PolyKleiner(const FgPolynom& a, const FgPolynom& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i];
  return false;
}

// p = 2 goes to packed words: coefficients are taken modulo 2.
bool GfZwei(const FgZahl& p, FgWeg weg) { return weg == FgWeg::Automatisch && fmpz_equal_ui(ZC(p), 2); }

Gf2Bits AlsBits(const FgPolynom& a) {
  Gf2Bits b((a.size() + 63) / 64, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fmpz_is_odd(ZC(a[i]))) b[i / 64] |= std::uint64_t{1} << (i % 64);
  Gf2Trimmen(b);
  return b;
}

FgPolynom AusBits(const Gf2Bits& b) {
  FgPolynom a(static_cast<std::size_t>(Gf2Grad(b) + 1));
  for (std::size_t i = 0; i < a.size(); ++i)
    if ((b[i / 64] >> (i % 64)) & 1u) fmpz_one(Z(a[i]));
  return a;
}

Gf2Zahl AlsGf2Zahl(const FgZahl& z) { return *Gf2Zahl::AusHex(z.Hex()); }
FgZahl AusGf2Zahl(const Gf2Zahl& z) { return *FgZahl::AusHex(z.Hex()); }

void FaktorHinzu(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_t r, std::uint32_t mal) {
  FgZahl z;
  fmpz_set(Z(z), r);
  ziel[z] += mal;
}

void FaktorenSammeln(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_factor_t f, std::uint32_t mal) {
  for (slong i = 0; i < f->num; ++i) FaktorHinzu(ziel, f->p + i, static_cast<std::uint32_t>(f->exp[i]) * mal);
}

// Trial division by the primes below this bound comes first; it is cheap even
// for numbers of thousands of bits.
constexpr ulong ProbeGrenze = 1u << 16;
constexpr ulong ProbeAnzahl = 6542;  // primes below 2^16

// A word-size number by FLINT's n_factor (trial division, SQUFOF and
// Pollard-Brent on words; primes proven). Without prime factors below
// ProbeGrenze (ohneKleine), n < ProbeGrenze^2 is prime: that also spares
// the table of all primes below 10^6 that FLINT's n_is_prime builds on its
// first small argument (about a millisecond of every process).
void WortZerlegen(std::map<FgZahl, std::uint32_t>& ziel, ulong n, std::uint32_t mal, bool ohneKleine) {
  FgZahl q;
  if (n <= 1) return;
  if (ohneKleine && n < ProbeGrenze * ProbeGrenze) {
    fmpz_set_ui(Z(q), n);
    ziel[q] += mal;
    return;
  }
  n_factor_t f;
  n_factor_init(&f);
  n_factor(&f, n, 1);
  for (int i = 0; i < f.num; ++i) {
    fmpz_set_ui(Z(q), f.p[i]);  // a word prime may exceed 2^63
    ziel[q] += static_cast<std::uint32_t>(f.exp[i]) * mal;
  }
}

// The feasibility rule of every factoring here (p^d - 1 for the order of x,
// the group order of a field or ring, a factor named for a composite p).
// p^d - 1 is first split algebraically into the cyclotomic values
// Phi_k(p), k | d (Phi_k(2) and Phi_k(3) further along their Aurifeuillean
// factors where k allows); every piece is then factored on its own:
//   1. trial division by the primes below ProbeGrenze (for Phi_k(p) only
//      those dividing k or = 1 mod k can divide);
//   2. a cofactor below ProbeGrenze^2 is prime, one that passes BPSW is
//      taken as prime; a composite of at most 64 bits goes to FLINT's
//      word-size n_factor, a perfect power to its root;
//   3. Pollard-Brent (RhoVersuche runs of RhoSchritte steps), then, up to
//      EcmMaxBits, the elliptic curves of EcmStufen look for a factor; each
//      part found starts again at 2;
//   4. a composite cofactor up to SiebBits goes to FLINT's quadratic sieve;
//   5. anything else is out of reach: the answer is "unknown".
// The random choices of step 3 come from a fixed seed for every number, so
// the rule depends only on the number and every caller gets the same answer
// or none; the time budget can only turn an answer into "unknown".
constexpr ulong SiebBits = 160;
constexpr ulong EcmMaxBits = 1024;
// Rising bounds, each stage with a fair chance (about 1/3) to find a factor
// of the bits named, after FLINT's own tuning (B2 = 100 B1). The last stage
// is as strong as the single search of earlier versions (16 curves, B1 =
// 300), so nothing they completed is lost.
struct EcmStufe {
  int bits;
  ulong b1;
  int kurven;
};
constexpr EcmStufe EcmStufen[] = {{24, 32, 10}, {30, 102, 13}, {36, 293, 16}};
// Enough for factors up to about 2^26; ECM is cheaper beyond.
constexpr int RhoVersuche = 2;
constexpr ulong RhoSchritte = 1u << 12;

void Saeen(Zufall& z) { flint_randseed(z.s, 0x5a45524cUL, 0x4c41564bUL); }

// Removes the prime factors below ProbeGrenze from rest and records them.
// rest divides Phi_k(p) (k = 1: any number), so a prime q that does not
// divide k can only divide it when q = 1 mod k.
void Probedivision(std::map<FgZahl, std::uint32_t>& ziel, fmpz_t rest, std::uint32_t mal, ulong k) {
  const ulong* primzahlen = n_primes_arr_readonly(ProbeAnzahl);
  FgZahl r;
  std::uint32_t schritt = 0;
  for (ulong i = 0; i < ProbeAnzahl && fmpz_cmp_ui(rest, 1) > 0; ++i) {
    const ulong q = primzahlen[i];
    if (k > 1 && (q - 1) % k != 0 && k % q != 0) continue;
    if ((++schritt & 255) == 0) BudgetPruefen();
    if (!fmpz_divisible_si(rest, static_cast<slong>(q))) continue;
    fmpz_set_ui(Z(r), q);
    const slong e = fmpz_remove(rest, rest, Z(r));
    ziel[FgZahl(static_cast<std::int64_t>(q))] += static_cast<std::uint32_t>(e) * mal;
  }
}

// One proper factor of the odd composite n by Pollard-Brent; false when
// none is found. Short runs, so that the budget is checked often.
bool RhoFaktor(fmpz_t faktor, const fmpz_t n) {
  Zufall z;
  Saeen(z);
  FgZahl kopie;
  fmpz_set(Z(kopie), n);
  for (int k = 0; k < RhoVersuche; ++k) {
    BudgetPruefen();
    if (fmpz_factor_pollard_brent(faktor, z.s, Z(kopie), 1, RhoSchritte) && fmpz_cmp_ui(faktor, 1) > 0 &&
        fmpz_cmp(faktor, n) < 0)
      return true;
  }
  return false;
}

// One factor of the composite n (no factor below ProbeGrenze) by the curves
// of step 3; false when none is found.
bool EcmFaktor(fmpz_t faktor, const fmpz_t n) {
  if (fmpz_bits(n) > EcmMaxBits) return false;
  Zufall z;
  Saeen(z);
  for (const EcmStufe& stufe : EcmStufen)
    for (int k = 0; k < stufe.kurven; ++k) {
      BudgetPruefen();
      if (fmpz_factor_ecm(faktor, 1, stufe.b1, 100 * stufe.b1, z.s, n) && fmpz_cmp_ui(faktor, 1) > 0 &&
          fmpz_cmp(faktor, n) < 0)
        return true;
    }
  return false;
}

// Adds the factorisation of a cofactor without factors below ProbeGrenze to
// ziel; false when the rule above cannot complete it.
bool CofaktorZerlegen(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_t n, std::uint32_t mal) {
  if (fmpz_cmp_ui(n, 1) <= 0) return true;
  if (fmpz_bits(n) <= FLINT_BITS) {
    WortZerlegen(ziel, fmpz_get_ui(n), mal, true);
    return true;
  }
  BudgetPruefen();
  if (fmpz_is_probabprime(n)) {
    FaktorHinzu(ziel, n, mal);
    return true;
  }
  FgZahl a, b;
  if (const int e = fmpz_is_perfect_power(Z(a), n); e > 1)
    return CofaktorZerlegen(ziel, Z(a), mal * static_cast<std::uint32_t>(e));
  if (RhoFaktor(Z(a), n) || EcmFaktor(Z(a), n)) {
    // Both parts may share primes; each is split on its own.
    fmpz_divexact(Z(b), n, Z(a));
    return CofaktorZerlegen(ziel, Z(a), mal) && CofaktorZerlegen(ziel, Z(b), mal);
  }
  if (fmpz_bits(n) > SiebBits) return false;
  BudgetPruefen();
  Faktorliste voll;
  fmpz_factor(voll.f, n);
  FaktorenSammeln(ziel, voll.f, mal);
  return true;
}

// n divides Phi_k(p) (k = 1: any number).
bool FaktorisierenIn(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_t n, ulong k = 1) {
  if (fmpz_cmp_ui(n, 1) <= 0) return true;
  FgZahl rest;
  fmpz_set(Z(rest), n);
  Probedivision(ziel, Z(rest), 1, k);
  return CofaktorZerlegen(ziel, Z(rest), 1);
}

// The Aurifeuillean halves L, M of Phi_k(p) for p = 2, k = 4m, and p = 3,
// k = 6m (m odd): Phi_k(p) divides p^(2m) + 1 = L * M, respectively
// 3^(3m) + 1 = (3^m + 1) * L * M, with L, M = p^m -+ p^((m+1)/2) + 1.
// False where no such split applies.
bool Aurifeuille(FgZahl& l, FgZahl& m, const fmpz_t p, ulong k) {
  ulong basis = 0;
  if (fmpz_equal_ui(p, 2) && k % 8 == 4)
    basis = 4;
  else if (fmpz_equal_ui(p, 3) && k % 12 == 6)
    basis = 6;
  if (basis == 0) return false;
  const ulong e = k / basis;
  FgZahl hoch, mitte;
  fmpz_pow_ui(Z(hoch), p, e);
  fmpz_pow_ui(Z(mitte), p, (e + 1) / 2);
  fmpz_add_ui(Z(hoch), Z(hoch), 1);
  fmpz_sub(Z(l), Z(hoch), Z(mitte));
  fmpz_add(Z(m), Z(hoch), Z(mitte));
  return true;
}

// Factors the piece Phi_k(p) (value wert), split along its Aurifeuillean
// halves first where they exist.
bool StueckZerlegen(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_t wert, const fmpz_t p, ulong k) {
  FgZahl l, m;
  if (!Aurifeuille(l, m, p, k)) return FaktorisierenIn(ziel, wert, k);
  // gcd(L, M) = 1; what divides neither (a prime of 3^m + 1) stays a third part.
  FgZahl g1, g2, rest;
  fmpz_gcd(Z(g1), wert, Z(l));
  fmpz_divexact(Z(rest), wert, Z(g1));
  fmpz_gcd(Z(g2), Z(rest), Z(m));
  fmpz_divexact(Z(rest), Z(rest), Z(g2));
  return FaktorisierenIn(ziel, Z(g1), k) && FaktorisierenIn(ziel, Z(g2), k) &&
         FaktorisierenIn(ziel, Z(rest), k);
}

std::vector<FgFaktor> AlsListe(const std::map<FgZahl, std::uint32_t>& m) {
  std::vector<FgFaktor> erg;
  for (const auto& [r, e] : m) erg.push_back({r, e});
  return erg;
}

}  // namespace

namespace {

// A proof for the odd n > 2^64 that passed BPSW from a partly factored
// n - 1 = F R: Pocklington's condition for every prime of F makes every
// prime of n = 1 mod F; with F^2 > n that proves n prime, with F^3 >= n the
// test of Brillhart, Lehmer and Selfridge decides (n = c2 F^2 + c1 F + 1 is
// prime iff c1^2 - 4 c2 is no square). F comes from the cheap steps of the
// rule (trial division, Pollard-Brent) and holds word primes only, which
// n_factor proves. 1: prime, 0: composite, -1: F too small, undecided.
// Much cheaper than FLINT's own proof where n - 1 is smooth enough (P-256).
int BeweisUeberNMinusEins(const fmpz_t n) {
  FgZahl nm1, rest, f, a, e, t;
  fmpz_sub_ui(Z(nm1), n, 1);
  fmpz_set(Z(rest), Z(nm1));
  std::vector<ulong> primzahlen;
  const auto abtrennen = [&](ulong q) {
    fmpz_set_ui(Z(t), q);
    if (fmpz_remove(Z(rest), Z(rest), Z(t)) > 0) primzahlen.push_back(q);
  };
  const ulong* klein = n_primes_arr_readonly(ProbeAnzahl);
  for (ulong i = 0; i < ProbeAnzahl && fmpz_cmp_ui(Z(rest), 1) > 0; ++i)
    if (fmpz_divisible_si(Z(rest), static_cast<slong>(klein[i]))) abtrennen(klein[i]);
  Zufall z;
  Saeen(z);
  while (fmpz_cmp_ui(Z(rest), 1) > 0) {
    if (fmpz_bits(Z(rest)) <= FLINT_BITS)
      fmpz_set(Z(f), Z(rest));
    else if (fmpz_is_probabprime(Z(rest)) ||
             !fmpz_factor_pollard_brent(Z(f), z.s, Z(rest), RhoVersuche, RhoSchritte) ||
             fmpz_bits(Z(f)) > FLINT_BITS)
      break;
    std::map<FgZahl, std::uint32_t> wort;
    WortZerlegen(wort, fmpz_get_ui(Z(f)), 1, true);
    const std::size_t vorher = primzahlen.size();
    for (const auto& [q, e] : wort) abtrennen(fmpz_get_ui(ZC(q)));
    if (primzahlen.size() == vorher) break;
  }
  FgZahl F, schranke;
  fmpz_divexact(Z(F), Z(nm1), Z(rest));
  fmpz_pow_ui(Z(schranke), Z(F), 3);
  if (fmpz_cmp(Z(schranke), n) < 0) return -1;
  for (const ulong q : primzahlen) {
    fmpz_divexact_ui(Z(e), Z(nm1), q);
    bool zeuge = false;
    for (ulong basis = 2; basis < 64 && !zeuge; ++basis) {
      fmpz_set_ui(Z(a), basis);
      fmpz_powm(Z(a), Z(a), Z(e), n);  // basis^((n-1)/q)
      fmpz_powm_ui(Z(t), Z(a), q, n);  // basis^(n-1)
      if (!fmpz_is_one(Z(t))) return 0;
      fmpz_sub_ui(Z(a), Z(a), 1);
      fmpz_gcd(Z(t), Z(a), n);
      if (fmpz_is_one(Z(t)))
        zeuge = true;
      else if (!fmpz_equal(Z(t), n))
        return 0;
    }
    if (!zeuge) return -1;
  }
  fmpz_mul(Z(schranke), Z(F), Z(F));
  if (fmpz_cmp(Z(schranke), n) > 0) return 1;
  FgZahl c1, c2;
  fmpz_tdiv_qr(Z(c2), Z(c1), Z(rest), Z(F));
  fmpz_mul(Z(t), Z(c1), Z(c1));
  fmpz_submul_ui(Z(t), Z(c2), 4);
  return fmpz_is_square(Z(t)) ? 0 : 1;
}

}  // namespace

// ------------------------------------------------------------ integers

FgPrimurteil FgPrimzahltest(const FgZahl& n) {
  if (fmpz_cmp_ui(ZC(n), 2) < 0) return FgPrimurteil::Zusammengesetzt;
  if (!fmpz_is_probabprime(ZC(n))) return FgPrimurteil::Zusammengesetzt;
  if (n.Bits() > FgBeweisBits) return FgPrimurteil::Wahrscheinlich;
  if (n.Bits() > FLINT_BITS) {
    const int beweis = BeweisUeberNMinusEins(ZC(n));
    if (beweis >= 0) return beweis == 1 ? FgPrimurteil::Prim : FgPrimurteil::Zusammengesetzt;
  }
  const int r = fmpz_is_prime(ZC(n));
  return r == 1 ? FgPrimurteil::Prim : r == 0 ? FgPrimurteil::Zusammengesetzt : FgPrimurteil::Wahrscheinlich;
}

std::optional<FgZahl> FgKleinerFaktor(const FgZahl& n) {
  if (fmpz_cmp_ui(ZC(n), 3) <= 0) return std::nullopt;
  const ulong* primzahlen = n_primes_arr_readonly(ProbeAnzahl);
  for (ulong i = 0; i < ProbeAnzahl; ++i)
    if (fmpz_cmp_ui(ZC(n), primzahlen[i]) > 0 && fmpz_divisible_si(ZC(n), static_cast<slong>(primzahlen[i])))
      return FgZahl(static_cast<std::int64_t>(primzahlen[i]));
  std::map<FgZahl, std::uint32_t> teile;
  if (fmpz_bits(ZC(n)) <= FLINT_BITS) {
    WortZerlegen(teile, fmpz_get_ui(ZC(n)), 1, true);
    if (teile.begin()->first == n) return std::nullopt;
    return teile.begin()->first;
  }
  // The searches of the one rule; a factor found may itself be composite.
  FgZahl faktor;
  if (!RhoFaktor(Z(faktor), ZC(n)) && !EcmFaktor(Z(faktor), ZC(n))) return std::nullopt;
  if (!CofaktorZerlegen(teile, ZC(faktor), 1) || teile.empty()) return std::nullopt;
  return teile.begin()->first;
}

namespace {

// The factorisations of p^d - 1 already found, and the (p, d) the rule
// cannot complete; a run cut short by the budget is not kept.
std::mutex ablageSperre;
std::map<std::pair<FgZahl, std::int64_t>, std::optional<std::vector<FgFaktor>>> ablage;

}  // namespace

std::optional<std::vector<FgFaktor>> FgFaktorisierenPotenzMinusEins(const FgZahl& p, std::int64_t q) {
  if (q < 1) return std::nullopt;
  {
    std::lock_guard<std::mutex> lock(ablageSperre);
    const auto it = ablage.find({p, q});
    if (it != ablage.end()) return it->second;
  }
  std::map<FgZahl, std::uint32_t> m;
  FmpzPoly phi;
  FgZahl wert;
  bool ok = true;
  // p^q - 1 is the product of the cyclotomic values Phi_d(p), d | q, which
  // are much smaller than the whole number.
  for (std::int64_t d = 1; d <= q && ok; ++d) {
    if (q % d != 0) continue;
    BudgetPruefen();
    fmpz_poly_cyclotomic(phi.p, static_cast<ulong>(d));
    fmpz_poly_evaluate_fmpz(Z(wert), phi.p, ZC(p));
    ok = StueckZerlegen(m, Z(wert), ZC(p), static_cast<ulong>(d));
  }
  std::optional<std::vector<FgFaktor>> erg;
  if (ok) erg = AlsListe(m);
  std::lock_guard<std::mutex> lock(ablageSperre);
  if (ablage.size() >= 4096) ablage.clear();  // a bound for long sessions; refilling is cheap
  ablage.emplace(std::make_pair(p, q), erg);
  return erg;
}

std::string FgNichtZerlegbarText(const FgZahl& p, std::int64_t d) {
  return "Die Gruppenordnung " + (p.Bits() <= 64 ? p.Dezimal() : std::string("p")) + "^" + std::to_string(d) +
         " − 1 lässt sich nicht in vertretbarer Zeit zerlegen.";
}

void FgZwischenspeicherLeeren() {
  std::lock_guard<std::mutex> lock(ablageSperre);
  ablage.clear();
}

// ------------------------------------------------------------ polynomials

static bool IrreduzibelSofort(const fmpz_mod_poly_t f, const fmpz_mod_ctx_t ctx);

bool FgIrreduzibel(const FgZahl& p, const FgPolynom& m, FgWeg weg) {
  if (GfZwei(p, weg)) return Gf2Irreduzibel(AlsBits(m));
  ModKontext k(p);
  ModPoly f(k.ctx);
  PolySetzen(f.p, m, k.ctx);
  if (fmpz_mod_poly_degree(f.p, k.ctx) < 1) return false;
  return IrreduzibelSofort(f.p, k.ctx);
}

std::vector<FgPolyfaktor> FgFaktorisierenPolynom(const FgZahl& p, const FgPolynom& m, FgWeg weg) {
  if (GfZwei(p, weg)) {
    // Sorted like FLINT's below: the number the bits form is the order of
    // the coefficients from the top.
    std::vector<FgPolyfaktor> erg;
    for (const Gf2Faktor& f : Gf2Faktorisieren(AlsBits(m))) erg.push_back({AusBits(f.polynom), f.exponent});
    return erg;
  }
  ModKontext k(p);
  ModPoly f(k.ctx);
  PolySetzen(f.p, m, k.ctx);
  std::vector<FgPolyfaktor> erg;
  if (fmpz_mod_poly_degree(f.p, k.ctx) < 1) return erg;
  fmpz_mod_poly_factor_t fac;
  fmpz_mod_poly_factor_init(fac, k.ctx);
  fmpz_mod_poly_factor(fac, f.p, k.ctx);
  for (slong i = 0; i < fac->num; ++i)
    erg.push_back({PolyLesen(fac->poly + i), static_cast<std::int64_t>(fac->exp[i])});
  fmpz_mod_poly_factor_clear(fac, k.ctx);
  std::sort(erg.begin(), erg.end(),
            [](const FgPolyfaktor& a, const FgPolyfaktor& b) { return PolyKleiner(a.polynom, b.polynom); });
  return erg;
}

std::optional<FgPolynom> FgConway(const FgZahl& p, std::int64_t q) {
  // FLINT's table ends far below 2^20; larger primes never have an entry.
  if (q < 1 || p.Bits() > 20) return std::nullopt;
  fq_ctx_t ctx;
  if (!_fq_ctx_init_conway(ctx, ZC(p), static_cast<slong>(q), "x")) return std::nullopt;
  FgPolynom erg = PolyLesen(fq_ctx_modulus(ctx));
  fq_ctx_clear(ctx);
  return erg;
}

FgPolynom FgZufallIrreduzibel(const FgZahl& p, std::int64_t q, std::uint64_t seed) {
  if (GfZwei(p, FgWeg::Automatisch)) return AusBits(Gf2ZufallIrreduzibel(q, seed));
  ModKontext k(p);
  ModPoly f(k.ctx);
  Zufall z;
  flint_randseed(z.s, static_cast<ulong>(seed) | 1u, static_cast<ulong>(seed >> 17) + 12345u);
  fmpz_mod_poly_randtest_monic_irreducible(f.p, z.s, static_cast<slong>(q + 1), k.ctx);
  return PolyLesen(f.p);
}

// ------------------------------------------------------------ FgRing

// Irreducibility tests up to this size (degree times bits of p) run when the
// ring is made: FLINT needs well under a second for them. Larger moduli are
// decided only when an operation needs the answer (FgRing::IstKoerper).
constexpr std::int64_t SofortBits = 20000;

// Rabin's test in steps that check the time budget between them: f of degree
// n is irreducible iff x^(p^n) = x mod f and gcd(x^(p^(n/r)) - x, f) = 1 for
// every prime r | n. x^(p^k) comes from x^p by composition,
// x^(p^(a+b)) = x^(p^a)(x^(p^b)) mod f.
bool IrreduzibelInSchritten(const fmpz_mod_poly_t f, const fmpz_mod_ctx_t ctx) {
  const slong n = fmpz_mod_poly_degree(f, ctx);
  if (n <= 1) return n == 1;
  ModPoly finv(ctx), x(ctx), h(ctx), t(ctx);
  fmpz_mod_poly_reverse(finv.p, f, n + 1, ctx);
  fmpz_mod_poly_inv_series(finv.p, finv.p, n + 1, ctx);
  fmpz_mod_poly_set_coeff_ui(x.p, 1, 1, ctx);
  // h = x^p mod f, one squaring per step.
  const fmpz* p = fmpz_mod_ctx_modulus(ctx);
  fmpz_mod_poly_one(h.p, ctx);
  for (slong i = static_cast<slong>(fmpz_bits(p)) - 1; i >= 0; --i) {
    BudgetPruefen();
    fmpz_mod_poly_mulmod_preinv(h.p, h.p, h.p, f, finv.p, ctx);
    if (fmpz_tstbit(p, static_cast<ulong>(i))) {
      fmpz_mod_poly_shift_left(h.p, h.p, 1, ctx);
      fmpz_mod_poly_rem(h.p, h.p, f, ctx);
    }
  }
  // x^(p^k) for any k: binary method over compositions.
  const auto frobenius = [&](ModPoly& ziel, ulong k) {
    ModPoly basis(ctx), neu(ctx);
    fmpz_mod_poly_set(basis.p, h.p, ctx);
    fmpz_mod_poly_set(ziel.p, x.p, ctx);
    while (k > 0) {
      BudgetPruefen();
      if (k & 1) {
        fmpz_mod_poly_compose_mod_brent_kung_preinv(neu.p, basis.p, ziel.p, f, finv.p, ctx);
        fmpz_mod_poly_swap(ziel.p, neu.p, ctx);
      }
      k >>= 1;
      if (k > 0) {
        BudgetPruefen();
        fmpz_mod_poly_compose_mod_brent_kung_preinv(neu.p, basis.p, basis.p, f, finv.p, ctx);
        fmpz_mod_poly_swap(basis.p, neu.p, ctx);
      }
    }
  };
  frobenius(t, static_cast<ulong>(n));
  if (!fmpz_mod_poly_equal(t.p, x.p, ctx)) return false;
  ModPoly g(ctx);
  ulong rest = static_cast<ulong>(n);
  for (ulong r = 2; r <= rest; ++r) {
    if (rest % r != 0) continue;
    while (rest % r == 0) rest /= r;
    frobenius(t, static_cast<ulong>(n) / r);
    fmpz_mod_poly_sub(t.p, t.p, x.p, ctx);
    fmpz_mod_poly_gcd(g.p, t.p, f, ctx);
    if (fmpz_mod_poly_degree(g.p, ctx) != 0) return false;
  }
  return true;
}

// FLINT's test, on word-size coefficients when p fits a word (several times
// faster there).
static bool IrreduzibelSofort(const fmpz_mod_poly_t f, const fmpz_mod_ctx_t ctx) {
  const fmpz* p = fmpz_mod_ctx_modulus(ctx);
  if (!fmpz_abs_fits_ui(p)) return fmpz_mod_poly_is_irreducible(f, ctx) != 0;
  nmod_poly_t g;
  nmod_poly_init(g, fmpz_get_ui(p));
  for (slong i = 0; i < f->length; ++i) nmod_poly_set_coeff_ui(g, i, fmpz_get_ui(f->coeffs + i));
  const bool erg = nmod_poly_is_irreducible(g) != 0;
  nmod_poly_clear(g);
  return erg;
}

struct FgRing::Impl {
  FgZahl p;
  FgPolynom modul;
  std::int64_t grad = 0;
  // Elements are fq_default values (a field known when the ring was made)
  // or polynomials modulo m.
  bool feld = false;
  fmpz_mod_ctx_t mctx;
  fmpz_mod_poly_t m;
  fmpz_mod_poly_t minv;  // inverse of m's reversal, for fast reduction
  // The field context; made with the ring when feld, otherwise when a field
  // operation first needs it.
  fq_default_ctx_t fctx;
  bool fctxBereit = false;
  // Whether m is irreducible, once known; the lock makes the decision and the
  // late field context safe for several threads.
  mutable std::mutex sperre;
  std::optional<bool> urteil;
  // p = 2: every element operation on packed words; the verdict comes with
  // the ring (irreducibility of packed words takes milliseconds at most).
  std::unique_ptr<Gf2Ring> gf2;

  Impl(const FgZahl& p_, const FgPolynom& m_, FgWeg weg) : p(p_), modul(m_) {
    fmpz_mod_ctx_init(mctx, ZC(p));
    fmpz_mod_poly_init(m, mctx);
    fmpz_mod_poly_init(minv, mctx);
    PolySetzen(m, modul, mctx);
    grad = fmpz_mod_poly_degree(m, mctx);
    if (grad < 1 || !fmpz_is_one(fmpz_mod_poly_lead(m, mctx))) {
      fmpz_mod_poly_clear(minv, mctx);
      fmpz_mod_poly_clear(m, mctx);
      fmpz_mod_ctx_clear(mctx);
      throw std::invalid_argument("modulus must be monic of degree >= 1");
    }
    modul = PolyLesen(m);
    fmpz_mod_poly_reverse(minv, m, grad + 1, mctx);
    fmpz_mod_poly_inv_series(minv, minv, grad + 1, mctx);
    if (GfZwei(p, weg)) {
      gf2 = std::make_unique<Gf2Ring>(AlsBits(modul));
      urteil = gf2->IstKoerper();
      return;
    }
    if (grad == 1 || grad * static_cast<std::int64_t>(fmpz_bits(ZC(p))) <= SofortBits) {
      urteil = grad == 1 || IrreduzibelSofort(m, mctx);
      feld = *urteil;
      if (feld) FeldkontextMachen();
    }
  }
  void FeldkontextMachen() {
    // Zech logarithms would need x to be primitive; the polynomial types
    // take any irreducible modulus.
    const bool klein = fmpz_abs_fits_ui(ZC(p));
    const int typ = grad == 1 ? (klein ? FQ_DEFAULT_NMOD : FQ_DEFAULT_FMPZ_MOD)
                              : (klein ? FQ_DEFAULT_FQ_NMOD : FQ_DEFAULT_FQ);
    // FLINT 2.9 reads an uninitialised value when a degree-1 context is
    // made from a modulus; elements are reduced before they enter, so the
    // plain prime field (modulus x) serves every linear modulus.
    if (grad == 1)
      fq_default_ctx_init_type(fctx, ZC(p), 1, "x", typ);
    else
      fq_default_ctx_init_modulus_type(fctx, m, mctx, "x", typ);
    fctxBereit = true;
  }
  bool Koerper() {
    std::lock_guard<std::mutex> lock(sperre);
    if (!urteil) urteil = IrreduzibelInSchritten(m, mctx);
    return *urteil;
  }
  // The field context for a ring whose elements are polynomials; m is known
  // to be irreducible.
  const fq_default_ctx_struct* Feldkontext() {
    std::lock_guard<std::mutex> lock(sperre);
    if (!fctxBereit) FeldkontextMachen();
    return fctx;
  }
  ~Impl() {
    if (fctxBereit) fq_default_ctx_clear(fctx);
    fmpz_mod_poly_clear(minv, mctx);
    fmpz_mod_poly_clear(m, mctx);
    fmpz_mod_ctx_clear(mctx);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};

struct FgElement::Impl {
  const FgRing::Impl* ring;
  fq_default_t f;
  fmpz_mod_poly_t r;
  std::optional<Gf2Element> g;  // p = 2

  explicit Impl(const FgRing::Impl* ring_) : ring(ring_) {
    if (ring->gf2)
      g.emplace(ring->gf2->Null());
    else if (ring->feld)
      fq_default_init(f, ring->fctx);
    else
      fmpz_mod_poly_init(r, ring->mctx);
  }
  Impl(const Impl& a) : Impl(a.ring) { Setzen(a); }
  void Setzen(const Impl& a) {
    if (ring->gf2)
      *g = *a.g;
    else if (ring->feld)
      fq_default_set(f, a.f, ring->fctx);
    else
      fmpz_mod_poly_set(r, a.r, ring->mctx);
  }
  ~Impl() {
    if (ring->gf2) return;
    if (ring->feld)
      fq_default_clear(f, ring->fctx);
    else
      fmpz_mod_poly_clear(r, ring->mctx);
  }
  Impl& operator=(const Impl&) = delete;
};

FgElement::FgElement(std::unique_ptr<Impl> d) : d_(std::move(d)) {}
FgElement::FgElement(const FgElement& andere) : d_(std::make_unique<Impl>(*andere.d_)) {}
FgElement::FgElement(FgElement&& andere) noexcept : d_(std::move(andere.d_)) {}
FgElement& FgElement::operator=(const FgElement& andere) {
  if (this == &andere) return *this;
  if (d_ && d_->ring == andere.d_->ring)
    d_->Setzen(*andere.d_);
  else
    d_ = std::make_unique<Impl>(*andere.d_);
  return *this;
}
FgElement& FgElement::operator=(FgElement&& andere) noexcept {
  std::swap(d_, andere.d_);
  return *this;
}
FgElement::~FgElement() = default;

FgRing::FgRing(const FgZahl& p, const FgPolynom& m, FgWeg weg) : d_(std::make_unique<Impl>(p, m, weg)) {}
FgRing::~FgRing() = default;

const FgZahl& FgRing::P() const { return d_->p; }
const FgPolynom& FgRing::Modul() const { return d_->modul; }
std::int64_t FgRing::Grad() const { return d_->grad; }
bool FgRing::IstKoerper() const { return d_->Koerper(); }
std::optional<bool> FgRing::KoerperBekannt() const {
  std::lock_guard<std::mutex> lock(d_->sperre);
  return d_->urteil;
}

FgElement FgRing::Null() const { return FgElement(std::make_unique<FgElement::Impl>(d_.get())); }

FgElement FgRing::Eins() const {
  FgElement e = Null();
  if (d_->gf2)
    *e.d_->g = d_->gf2->Eins();
  else if (d_->feld)
    fq_default_one(e.d_->f, d_->fctx);
  else
    fmpz_mod_poly_one(e.d_->r, d_->mctx);
  return e;
}

FgElement FgRing::AusPolynom(const FgPolynom& a) const {
  FgElement e = Null();
  if (d_->gf2) {
    *e.d_->g = d_->gf2->AusBits(AlsBits(a));
    return e;
  }
  ModPoly t(d_->mctx);
  PolySetzen(t.p, a, d_->mctx);
  if (fmpz_mod_poly_length(t.p, d_->mctx) > d_->grad) fmpz_mod_poly_rem(t.p, t.p, d_->m, d_->mctx);
  if (d_->feld)
    fq_default_set_fmpz_mod_poly(e.d_->f, t.p, d_->fctx);
  else
    fmpz_mod_poly_set(e.d_->r, t.p, d_->mctx);
  return e;
}

FgPolynom FgRing::AlsPolynom(const FgElement& a) const {
  if (d_->gf2) return AusBits(d_->gf2->AlsBits(*a.d_->g));
  if (!d_->feld) return PolyLesen(a.d_->r);
  ModPoly t(d_->mctx);
  fq_default_get_fmpz_mod_poly(t.p, a.d_->f, d_->fctx);
  return PolyLesen(t.p);
}

void FgRing::Addieren(FgElement& erg, const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Addieren(*erg.d_->g, *a.d_->g, *b.d_->g);
  if (d_->feld)
    fq_default_add(erg.d_->f, a.d_->f, b.d_->f, d_->fctx);
  else
    fmpz_mod_poly_add(erg.d_->r, a.d_->r, b.d_->r, d_->mctx);
}

void FgRing::Subtrahieren(FgElement& erg, const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Addieren(*erg.d_->g, *a.d_->g, *b.d_->g);
  if (d_->feld)
    fq_default_sub(erg.d_->f, a.d_->f, b.d_->f, d_->fctx);
  else
    fmpz_mod_poly_sub(erg.d_->r, a.d_->r, b.d_->r, d_->mctx);
}

void FgRing::Multiplizieren(FgElement& erg, const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Multiplizieren(*erg.d_->g, *a.d_->g, *b.d_->g);
  if (d_->feld)
    fq_default_mul(erg.d_->f, a.d_->f, b.d_->f, d_->fctx);
  else
    fmpz_mod_poly_mulmod_preinv(erg.d_->r, a.d_->r, b.d_->r, d_->m, d_->minv, d_->mctx);
}

bool FgRing::Invertieren(FgElement& erg, const FgElement& a) const {
  // FLINT aborts on an inverse of zero; zero is no unit in any ring here.
  if (IstNull(a)) return false;
  if (d_->gf2) return d_->gf2->Invertieren(*erg.d_->g, *a.d_->g);
  if (d_->feld) {
    fq_default_inv(erg.d_->f, a.d_->f, d_->fctx);
    return true;
  }
  ModPoly t(d_->mctx);
  if (!fmpz_mod_poly_invmod(t.p, a.d_->r, d_->m, d_->mctx)) return false;
  fmpz_mod_poly_swap(erg.d_->r, t.p, d_->mctx);
  return true;
}

void FgRing::Potenzieren(FgElement& erg, const FgElement& a, const FgZahl& e) const {
  if (e.Vorzeichen() < 0) throw std::invalid_argument("negative exponent");
  if (d_->gf2) return d_->gf2->Potenzieren(*erg.d_->g, *a.d_->g, AlsGf2Zahl(e));
  if (d_->feld) {
    fq_default_pow(erg.d_->f, a.d_->f, ZC(e), d_->fctx);
    return;
  }
  // Square and multiply, one step at a time: for large moduli a power takes
  // long, and the time budget is checked between the steps.
  ModPoly r(d_->mctx);
  fmpz_mod_poly_one(r.p, d_->mctx);
  for (std::int64_t i = e.Bits() - 1; i >= 0; --i) {
    BudgetPruefen();
    fmpz_mod_poly_mulmod_preinv(r.p, r.p, r.p, d_->m, d_->minv, d_->mctx);
    if (e.Bit(i)) fmpz_mod_poly_mulmod_preinv(r.p, r.p, a.d_->r, d_->m, d_->minv, d_->mctx);
  }
  fmpz_mod_poly_swap(erg.d_->r, r.p, d_->mctx);
}

namespace {

// An element of a ring whose elements are polynomials, as a value of the late
// field context (the ring is known to be a field).
struct Feldwert {
  const fq_default_ctx_struct* ctx;
  fq_default_t w;
  Feldwert(const fq_default_ctx_struct* c, const fmpz_mod_poly_t a) : ctx(c) {
    fq_default_init(w, ctx);
    fq_default_set_fmpz_mod_poly(w, a, ctx);
  }
  ~Feldwert() { fq_default_clear(w, ctx); }
  Feldwert(const Feldwert&) = delete;
  Feldwert& operator=(const Feldwert&) = delete;
};

}  // namespace

bool FgRing::Wurzel(FgElement& erg, const FgElement& a) const {
  if (!IstKoerper()) throw std::logic_error("square roots only in fields");
  // In characteristic 2 every element has exactly one square root.
  if (d_->gf2) {
    d_->gf2->Wurzel(*erg.d_->g, *a.d_->g);
    return true;
  }
  if (d_->feld) {
    FgElement t = Null();
    if (!fq_default_sqrt(t.d_->f, a.d_->f, d_->fctx)) return false;
    erg = std::move(t);
    return true;
  }
  BudgetPruefen();
  const fq_default_ctx_struct* ctx = d_->Feldkontext();
  Feldwert w(ctx, a.d_->r), t(ctx, a.d_->r);
  if (!fq_default_sqrt(t.w, w.w, ctx)) return false;
  fq_default_get_fmpz_mod_poly(erg.d_->r, t.w, ctx);
  return true;
}

FgZahl FgRing::Spur(const FgElement& a) const {
  if (!IstKoerper()) throw std::logic_error("trace only in fields");
  if (d_->gf2) return FgZahl(d_->gf2->Spur(*a.d_->g));
  FgZahl z;
  if (d_->feld) {
    fq_default_trace(Z(z), a.d_->f, d_->fctx);
  } else {
    const fq_default_ctx_struct* ctx = d_->Feldkontext();
    Feldwert w(ctx, a.d_->r);
    fq_default_trace(Z(z), w.w, ctx);
  }
  return z;
}

FgZahl FgRing::Norm(const FgElement& a) const {
  if (!IstKoerper()) throw std::logic_error("norm only in fields");
  // The norm to GF(2) of a non-zero element is 1.
  if (d_->gf2) return FgZahl(d_->gf2->IstNull(*a.d_->g) ? 0 : 1);
  FgZahl z;
  if (d_->feld) {
    fq_default_norm(Z(z), a.d_->f, d_->fctx);
  } else {
    const fq_default_ctx_struct* ctx = d_->Feldkontext();
    Feldwert w(ctx, a.d_->r);
    fq_default_norm(Z(z), w.w, ctx);
  }
  return z;
}

void FgRing::Frobenius(FgElement& erg, const FgElement& a) const {
  if (d_->gf2) return d_->gf2->Quadrieren(*erg.d_->g, *a.d_->g);
  if (d_->feld)
    fq_default_frobenius(erg.d_->f, a.d_->f, 1, d_->fctx);
  else
    Potenzieren(erg, a, d_->p);
}

FgPolynom FgRing::Minimalpolynom(const FgElement& a) const {
  if (!IstKoerper()) throw std::logic_error("minimal polynomials only in fields");
  if (d_->gf2) return AusBits(d_->gf2->Minimalpolynom(*a.d_->g));
  // The sequence s_i = (constant coefficient of a^i), i < 2q, satisfies the
  // recurrence of the minimal polynomial mu of a; Berlekamp-Massey (FLINT)
  // finds its least recurrence g, which divides mu. mu is irreducible and
  // s_0 = 1, so g is not 1 and g = mu. 2q multiplications instead of a
  // product over q conjugates.
  const slong laenge = 2 * static_cast<slong>(d_->grad);
  fmpz* folge = _fmpz_vec_init(laenge);
  FgElement potenz = Eins();
  ModPoly t(d_->mctx);
  try {
    for (slong i = 0; i < laenge; ++i) {
      if ((i & 15) == 0) BudgetPruefen();
      if (d_->feld) {
        // Only the constant coefficient, straight from the representation.
        const fq_default_struct* w = potenz.d_->f;
        switch (fq_default_ctx_type(d_->fctx)) {
          case FQ_DEFAULT_FQ_NMOD:
            fmpz_set_ui(folge + i, nmod_poly_get_coeff_ui(w->fq_nmod, 0));
            break;
          case FQ_DEFAULT_FQ:
            fmpz_poly_get_coeff_fmpz(folge + i, w->fq, 0);
            break;
          case FQ_DEFAULT_NMOD:
            fmpz_set_ui(folge + i, w->nmod);
            break;
          case FQ_DEFAULT_FMPZ_MOD:
            fmpz_set(folge + i, w->fmpz_mod);
            break;
          default:
            fq_default_get_fmpz_mod_poly(t.p, w, d_->fctx);
            fmpz_mod_poly_get_coeff_fmpz(folge + i, t.p, 0, d_->mctx);
        }
      } else {
        fmpz_mod_poly_get_coeff_fmpz(folge + i, potenz.d_->r, 0, d_->mctx);
      }
      if (i + 1 < laenge) Multiplizieren(potenz, potenz, a);
    }
  } catch (...) {
    _fmpz_vec_clear(folge, laenge);
    throw;
  }
  ModPoly mu(d_->mctx);
  fmpz_mod_poly_minpoly(mu.p, folge, laenge, d_->mctx);
  _fmpz_vec_clear(folge, laenge);
  return PolyLesen(mu.p);
}

FgPolynom FgRing::GgtMitModul(const FgElement& a) const {
  if (IstNull(a)) return d_->modul;
  if (d_->gf2) return AusBits(d_->gf2->GgtMitModul(*a.d_->g));
  ModPoly t(d_->mctx), g(d_->mctx);
  if (d_->feld)
    fq_default_get_fmpz_mod_poly(t.p, a.d_->f, d_->fctx);
  else
    fmpz_mod_poly_set(t.p, a.d_->r, d_->mctx);
  fmpz_mod_poly_gcd(g.p, d_->m, t.p, d_->mctx);
  return PolyLesen(g.p);
}

bool FgRing::Gleich(const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Gleich(*a.d_->g, *b.d_->g);
  if (d_->feld) return fq_default_equal(a.d_->f, b.d_->f, d_->fctx) != 0;
  return fmpz_mod_poly_equal(a.d_->r, b.d_->r, d_->mctx) != 0;
}

bool FgRing::IstNull(const FgElement& a) const {
  if (d_->gf2) return d_->gf2->IstNull(*a.d_->g);
  if (d_->feld) return fq_default_is_zero(a.d_->f, d_->fctx) != 0;
  return fmpz_mod_poly_is_zero(a.d_->r, d_->mctx) != 0;
}

bool FgRing::IstEins(const FgElement& a) const {
  if (d_->gf2) return d_->gf2->IstEins(*a.d_->g);
  if (d_->feld) return fq_default_is_one(a.d_->f, d_->fctx) != 0;
  return fmpz_mod_poly_is_one(a.d_->r, d_->mctx) != 0;
}

namespace {

// The order of a dividing prod teile[von, bis) times the rest: the list is
// halved, so that the exponentiations of a level add up to about the bits of
// the group order instead of that much for every prime.
void OrdnungTeil(const FgRing& ring, const FgElement& b, const std::vector<FgFaktor>& teile, std::size_t von,
                 std::size_t bis, FgZahl& ordnung) {
  if (bis - von == 1) {
    FgElement c = b, t = ring.Null();
    for (std::uint32_t k = 0; !ring.IstEins(c); ++k) {
      BudgetPruefen();
      if (k == teile[von].exponent)
        throw std::invalid_argument("the element's order does not divide the given multiple");
      ring.Potenzieren(t, c, teile[von].primzahl);
      std::swap(c, t);
      ordnung = ordnung * teile[von].primzahl;
    }
    return;
  }
  const std::size_t mitte = (von + bis) / 2;
  FgZahl links(1), rechts(1);
  for (std::size_t i = von; i < mitte; ++i) links = links * teile[i].primzahl.Potenz(teile[i].exponent);
  for (std::size_t i = mitte; i < bis; ++i) rechts = rechts * teile[i].primzahl.Potenz(teile[i].exponent);
  BudgetPruefen();
  FgElement c = ring.Null();
  ring.Potenzieren(c, b, rechts);
  OrdnungTeil(ring, c, teile, von, mitte, ordnung);
  ring.Potenzieren(c, b, links);
  OrdnungTeil(ring, c, teile, mitte, bis, ordnung);
}

}  // namespace

FgZahl FgRing::Ordnung(const FgElement& a, const std::vector<FgFaktor>& faktoren) const {
  if (d_->gf2) {
    Gf2Gruppe n;
    for (const FgFaktor& f : faktoren) n.push_back({AlsGf2Zahl(f.primzahl), f.exponent});
    return AusGf2Zahl(d_->gf2->Ordnung(*a.d_->g, n));
  }
  FgZahl ordnung(1);
  if (faktoren.empty()) {
    if (!IstEins(a)) throw std::invalid_argument("the element's order does not divide the given multiple");
    return ordnung;
  }
  OrdnungTeil(*this, a, faktoren, 0, faktoren.size(), ordnung);
  return ordnung;
}

FgPolynom FgRing::PolyMal(const FgPolynom& a, const FgPolynom& b) const {
  ModPoly x(d_->mctx), y(d_->mctx);
  PolySetzen(x.p, a, d_->mctx);
  PolySetzen(y.p, b, d_->mctx);
  fmpz_mod_poly_mul(x.p, x.p, y.p, d_->mctx);
  return PolyLesen(x.p);
}

FgPolynom FgRing::PolyMinus(const FgPolynom& a, const FgPolynom& b) const {
  ModPoly x(d_->mctx), y(d_->mctx);
  PolySetzen(x.p, a, d_->mctx);
  PolySetzen(y.p, b, d_->mctx);
  fmpz_mod_poly_sub(x.p, x.p, y.p, d_->mctx);
  return PolyLesen(x.p);
}

void FgRing::PolyDivision(const FgPolynom& a, const FgPolynom& b, FgPolynom& quotient,
                          FgPolynom& rest) const {
  ModPoly x(d_->mctx), y(d_->mctx), q(d_->mctx), r(d_->mctx);
  PolySetzen(x.p, a, d_->mctx);
  PolySetzen(y.p, b, d_->mctx);
  if (fmpz_mod_poly_is_zero(y.p, d_->mctx)) throw std::invalid_argument("division by the zero polynomial");
  fmpz_mod_poly_divrem(q.p, r.p, x.p, y.p, d_->mctx);
  quotient = PolyLesen(q.p);
  rest = PolyLesen(r.p);
}

FgZahl FgRing::ZahlInvers(const FgZahl& a) const {
  FgZahl r;
  FgZahl t;
  fmpz_mod(Z(t), ZC(a), ZC(d_->p));
  if (fmpz_is_zero(Z(t))) throw std::invalid_argument("zero has no inverse");
  fmpz_invmod(Z(r), Z(t), ZC(d_->p));
  return r;
}
