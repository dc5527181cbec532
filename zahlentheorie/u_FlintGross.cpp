#include "zahlentheorie/u_FlintGross.h"

#include <flint/flint.h>
#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>
#include <flint/fmpz_mod.h>
#include <flint/fmpz_mod_poly.h>
#include <flint/fmpz_mod_poly_factor.h>
#include <flint/fmpz_poly.h>
#include <flint/fq.h>
#include <flint/fq_default.h>
#include <flint/fq_default_poly.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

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

void FaktorenSammeln(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_factor_t f, std::uint32_t mal) {
  for (slong i = 0; i < f->num; ++i) {
    FgZahl r;
    fmpz_set(Z(r), f->p + i);
    ziel[r] += static_cast<std::uint32_t>(f->exp[i]) * mal;
  }
}

// Cofactors up to this size go to FLINT's quadratic sieve (well below a
// second); larger composite cofactors count as infeasible.
constexpr ulong SiebBits = 128;
// Factors up to this size are searched with trial division and ECM.
constexpr slong GlattBits = 32;
constexpr ulong EcmMaxBits = 1024;

// Trial division by the primes below this bound comes first; it is cheap even
// for numbers of thousands of bits.
constexpr ulong ProbeGrenze = 1u << 16;

// Removes the prime factors below ProbeGrenze from rest and records them.
void Probedivision(std::map<FgZahl, std::uint32_t>& ziel, fmpz_t rest) {
  FgZahl r;
  for (ulong q = 2; q < ProbeGrenze && fmpz_cmp_ui(rest, 1) > 0; q = n_nextprime(q, 1)) {
    if (!fmpz_divisible_si(rest, static_cast<slong>(q))) continue;
    fmpz_set_ui(Z(r), q);
    const slong e = fmpz_remove(rest, rest, Z(r));
    ziel[FgZahl(static_cast<std::int64_t>(q))] += static_cast<std::uint32_t>(e);
  }
}

// Adds the factorisation of a cofactor without small factors to ziel; false
// when it cannot be completed.
bool CofaktorZerlegen(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_t n, std::uint32_t mal) {
  if (fmpz_cmp_ui(n, 1) <= 0) return true;
  if (fmpz_is_probabprime(n)) {
    FgZahl z;
    fmpz_set(Z(z), n);
    ziel[z] += mal;
    return true;
  }
  if (fmpz_bits(n) <= SiebBits) {
    Faktorliste voll;
    fmpz_factor(voll.f, n);
    FaktorenSammeln(ziel, voll.f, mal);
    return true;
  }
  // ECM rarely completes a cofactor this large, and a window waits on it.
  if (fmpz_bits(n) > EcmMaxBits) return false;
  Faktorliste glatt;
  fmpz_factor_smooth(glatt.f, n, GlattBits, 0);
  for (slong i = 0; i < glatt.f->num; ++i) {
    const fmpz* r = glatt.f->p + i;
    if (fmpz_equal(r, n)) return false;  // nothing split off
    if (!CofaktorZerlegen(ziel, r, mal * static_cast<std::uint32_t>(glatt.f->exp[i]))) return false;
  }
  return true;
}

bool FaktorisierenIn(std::map<FgZahl, std::uint32_t>& ziel, const fmpz_t n) {
  if (fmpz_cmp_ui(n, 1) <= 0) return true;
  FgZahl rest;
  fmpz_set(Z(rest), n);
  Probedivision(ziel, Z(rest));
  return CofaktorZerlegen(ziel, Z(rest), 1);
}

std::vector<FgFaktor> AlsListe(const std::map<FgZahl, std::uint32_t>& m) {
  std::vector<FgFaktor> erg;
  for (const auto& [r, e] : m) erg.push_back({r, e});
  return erg;
}

}  // namespace

// ------------------------------------------------------------ integers

FgPrimurteil FgPrimzahltest(const FgZahl& n) {
  if (fmpz_cmp_ui(ZC(n), 2) < 0) return FgPrimurteil::Zusammengesetzt;
  if (!fmpz_is_probabprime(ZC(n))) return FgPrimurteil::Zusammengesetzt;
  if (n.Bits() > FgBeweisBits) return FgPrimurteil::Wahrscheinlich;
  const int r = fmpz_is_prime(ZC(n));
  return r == 1 ? FgPrimurteil::Prim : r == 0 ? FgPrimurteil::Zusammengesetzt : FgPrimurteil::Wahrscheinlich;
}

std::optional<FgZahl> FgKleinerFaktor(const FgZahl& n) {
  if (fmpz_cmp_ui(ZC(n), 3) <= 0) return std::nullopt;
  for (ulong q = 2; q < ProbeGrenze; q = n_nextprime(q, 1))
    if (fmpz_cmp_ui(ZC(n), q) > 0 && fmpz_divisible_si(ZC(n), static_cast<slong>(q)))
      return FgZahl(static_cast<std::int64_t>(q));
  Faktorliste f;
  fmpz_factor_smooth(f.f, ZC(n), GlattBits, 0);
  FgZahl kleinster;
  bool gefunden = false;
  for (slong i = 0; i < f.f->num; ++i) {
    const fmpz* r = f.f->p + i;
    if (fmpz_equal(r, ZC(n)) || !fmpz_is_probabprime(r)) continue;
    if (!gefunden || fmpz_cmp(r, ZC(kleinster)) < 0) fmpz_set(Z(kleinster), r);
    gefunden = true;
  }
  if (!gefunden) return std::nullopt;
  return kleinster;
}

std::optional<std::vector<FgFaktor>> FgFaktorisierenPotenzMinusEins(const FgZahl& p, std::int64_t q) {
  if (q < 1) return std::nullopt;
  std::map<FgZahl, std::uint32_t> m;
  FmpzPoly phi;
  FgZahl wert;
  bool ok = true;
  for (std::int64_t d = 1; d <= q && ok; ++d) {
    if (q % d != 0) continue;
    fmpz_poly_cyclotomic(phi.p, static_cast<ulong>(d));
    fmpz_poly_evaluate_fmpz(Z(wert), phi.p, ZC(p));
    ok = FaktorisierenIn(m, Z(wert));
  }
  if (!ok) return std::nullopt;
  return AlsListe(m);
}

// ------------------------------------------------------------ polynomials

bool FgIrreduzibel(const FgZahl& p, const FgPolynom& m, FgWeg weg) {
  if (GfZwei(p, weg)) return Gf2Irreduzibel(AlsBits(m));
  ModKontext k(p);
  ModPoly f(k.ctx);
  PolySetzen(f.p, m, k.ctx);
  if (fmpz_mod_poly_degree(f.p, k.ctx) < 1) return false;
  return fmpz_mod_poly_is_irreducible(f.p, k.ctx) != 0;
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

struct FgRing::Impl {
  FgZahl p;
  FgPolynom modul;
  std::int64_t grad = 0;
  bool koerper = false;
  fmpz_mod_ctx_t mctx;
  fmpz_mod_poly_t m;
  fq_default_ctx_t fctx;
  // p = 2: every element operation on packed words.
  std::unique_ptr<Gf2Ring> gf2;

  Impl(const FgZahl& p_, const FgPolynom& m_, FgWeg weg) : p(p_), modul(m_) {
    fmpz_mod_ctx_init(mctx, ZC(p));
    fmpz_mod_poly_init(m, mctx);
    PolySetzen(m, modul, mctx);
    grad = fmpz_mod_poly_degree(m, mctx);
    if (grad < 1 || !fmpz_is_one(fmpz_mod_poly_lead(m, mctx))) {
      fmpz_mod_poly_clear(m, mctx);
      fmpz_mod_ctx_clear(mctx);
      throw std::invalid_argument("modulus must be monic of degree >= 1");
    }
    modul = PolyLesen(m);
    if (GfZwei(p, weg)) {
      gf2 = std::make_unique<Gf2Ring>(AlsBits(modul));
      koerper = gf2->IstKoerper();
      return;
    }
    koerper = grad == 1 || fmpz_mod_poly_is_irreducible(m, mctx);
    if (koerper) {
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
    }
  }
  ~Impl() {
    if (koerper && !gf2) fq_default_ctx_clear(fctx);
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
    else if (ring->koerper)
      fq_default_init(f, ring->fctx);
    else
      fmpz_mod_poly_init(r, ring->mctx);
  }
  Impl(const Impl& a) : Impl(a.ring) { Setzen(a); }
  void Setzen(const Impl& a) {
    if (ring->gf2)
      *g = *a.g;
    else if (ring->koerper)
      fq_default_set(f, a.f, ring->fctx);
    else
      fmpz_mod_poly_set(r, a.r, ring->mctx);
  }
  ~Impl() {
    if (ring->gf2) return;
    if (ring->koerper)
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
bool FgRing::IstKoerper() const { return d_->koerper; }

FgElement FgRing::Null() const { return FgElement(std::make_unique<FgElement::Impl>(d_.get())); }

FgElement FgRing::Eins() const {
  FgElement e = Null();
  if (d_->gf2)
    *e.d_->g = d_->gf2->Eins();
  else if (d_->koerper)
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
  if (d_->koerper)
    fq_default_set_fmpz_mod_poly(e.d_->f, t.p, d_->fctx);
  else
    fmpz_mod_poly_set(e.d_->r, t.p, d_->mctx);
  return e;
}

FgPolynom FgRing::AlsPolynom(const FgElement& a) const {
  if (d_->gf2) return AusBits(d_->gf2->AlsBits(*a.d_->g));
  if (!d_->koerper) return PolyLesen(a.d_->r);
  ModPoly t(d_->mctx);
  fq_default_get_fmpz_mod_poly(t.p, a.d_->f, d_->fctx);
  return PolyLesen(t.p);
}

void FgRing::Addieren(FgElement& erg, const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Addieren(*erg.d_->g, *a.d_->g, *b.d_->g);
  if (d_->koerper)
    fq_default_add(erg.d_->f, a.d_->f, b.d_->f, d_->fctx);
  else
    fmpz_mod_poly_add(erg.d_->r, a.d_->r, b.d_->r, d_->mctx);
}

void FgRing::Subtrahieren(FgElement& erg, const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Addieren(*erg.d_->g, *a.d_->g, *b.d_->g);
  if (d_->koerper)
    fq_default_sub(erg.d_->f, a.d_->f, b.d_->f, d_->fctx);
  else
    fmpz_mod_poly_sub(erg.d_->r, a.d_->r, b.d_->r, d_->mctx);
}

void FgRing::Multiplizieren(FgElement& erg, const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Multiplizieren(*erg.d_->g, *a.d_->g, *b.d_->g);
  if (d_->koerper)
    fq_default_mul(erg.d_->f, a.d_->f, b.d_->f, d_->fctx);
  else
    fmpz_mod_poly_mulmod(erg.d_->r, a.d_->r, b.d_->r, d_->m, d_->mctx);
}

bool FgRing::Invertieren(FgElement& erg, const FgElement& a) const {
  // FLINT aborts on an inverse of zero; zero is no unit in any ring here.
  if (IstNull(a)) return false;
  if (d_->gf2) return d_->gf2->Invertieren(*erg.d_->g, *a.d_->g);
  if (d_->koerper) {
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
  if (d_->koerper) {
    fq_default_pow(erg.d_->f, a.d_->f, ZC(e), d_->fctx);
    return;
  }
  if (e.Vorzeichen() == 0) {
    fmpz_mod_poly_one(erg.d_->r, d_->mctx);
    return;
  }
  fmpz_mod_poly_powmod_fmpz_binexp(erg.d_->r, a.d_->r, ZC(e), d_->m, d_->mctx);
}

bool FgRing::Wurzel(FgElement& erg, const FgElement& a) const {
  if (!d_->koerper) throw std::logic_error("square roots only in fields");
  // In characteristic 2 every element has exactly one square root.
  if (d_->gf2) {
    d_->gf2->Wurzel(*erg.d_->g, *a.d_->g);
    return true;
  }
  FgElement t = Null();
  if (!fq_default_sqrt(t.d_->f, a.d_->f, d_->fctx)) return false;
  erg = std::move(t);
  return true;
}

FgZahl FgRing::Spur(const FgElement& a) const {
  if (!d_->koerper) throw std::logic_error("trace only in fields");
  if (d_->gf2) return FgZahl(d_->gf2->Spur(*a.d_->g));
  FgZahl z;
  fq_default_trace(Z(z), a.d_->f, d_->fctx);
  return z;
}

FgZahl FgRing::Norm(const FgElement& a) const {
  if (!d_->koerper) throw std::logic_error("norm only in fields");
  // The norm to GF(2) of a non-zero element is 1.
  if (d_->gf2) return FgZahl(d_->gf2->IstNull(*a.d_->g) ? 0 : 1);
  FgZahl z;
  fq_default_norm(Z(z), a.d_->f, d_->fctx);
  return z;
}

void FgRing::Frobenius(FgElement& erg, const FgElement& a) const {
  if (d_->gf2) return d_->gf2->Quadrieren(*erg.d_->g, *a.d_->g);
  if (d_->koerper)
    fq_default_frobenius(erg.d_->f, a.d_->f, 1, d_->fctx);
  else
    Potenzieren(erg, a, d_->p);
}

FgPolynom FgRing::Minimalpolynom(const FgElement& a) const {
  if (!d_->koerper) throw std::logic_error("minimal polynomials only in fields");
  if (d_->gf2) return AusBits(d_->gf2->Minimalpolynom(*a.d_->g));
  const fq_default_ctx_struct* ctx = d_->fctx;
  // Product of (X - c) over the distinct conjugates c = a^(p^i).
  fq_default_poly_t produkt, faktor;
  fq_default_poly_init(produkt, ctx);
  fq_default_poly_init(faktor, ctx);
  fq_default_poly_one(produkt, ctx);
  fq_default_t c, neg, eins;
  fq_default_init(c, ctx);
  fq_default_init(neg, ctx);
  fq_default_init(eins, ctx);
  fq_default_one(eins, ctx);
  fq_default_set(c, a.d_->f, ctx);
  do {
    fq_default_poly_zero(faktor, ctx);
    fq_default_neg(neg, c, ctx);
    fq_default_poly_set_coeff(faktor, 0, neg, ctx);
    fq_default_poly_set_coeff(faktor, 1, eins, ctx);
    fq_default_poly_mul(produkt, produkt, faktor, ctx);
    fq_default_frobenius(c, c, 1, ctx);
  } while (!fq_default_equal(c, a.d_->f, ctx));
  // Every coefficient lies in GF(p): its constant term is the coefficient.
  FgPolynom erg;
  ModPoly t(d_->mctx);
  const slong laenge = fq_default_poly_length(produkt, ctx);
  for (slong i = 0; i < laenge; ++i) {
    fq_default_poly_get_coeff(c, produkt, i, ctx);
    fq_default_get_fmpz_mod_poly(t.p, c, ctx);
    if (fmpz_mod_poly_degree(t.p, d_->mctx) > 0) throw std::logic_error("minimal polynomial outside GF(p)");
    FgZahl k;
    fmpz_mod_poly_get_coeff_fmpz(Z(k), t.p, 0, d_->mctx);
    erg.push_back(k);
  }
  fq_default_clear(c, ctx);
  fq_default_clear(neg, ctx);
  fq_default_clear(eins, ctx);
  fq_default_poly_clear(faktor, ctx);
  fq_default_poly_clear(produkt, ctx);
  return erg;
}

FgPolynom FgRing::GgtMitModul(const FgElement& a) const {
  if (IstNull(a)) return d_->modul;
  if (d_->gf2) return AusBits(d_->gf2->GgtMitModul(*a.d_->g));
  ModPoly t(d_->mctx), g(d_->mctx);
  if (d_->koerper)
    fq_default_get_fmpz_mod_poly(t.p, a.d_->f, d_->fctx);
  else
    fmpz_mod_poly_set(t.p, a.d_->r, d_->mctx);
  fmpz_mod_poly_gcd(g.p, d_->m, t.p, d_->mctx);
  return PolyLesen(g.p);
}

bool FgRing::Gleich(const FgElement& a, const FgElement& b) const {
  if (d_->gf2) return d_->gf2->Gleich(*a.d_->g, *b.d_->g);
  if (d_->koerper) return fq_default_equal(a.d_->f, b.d_->f, d_->fctx) != 0;
  return fmpz_mod_poly_equal(a.d_->r, b.d_->r, d_->mctx) != 0;
}

bool FgRing::IstNull(const FgElement& a) const {
  if (d_->gf2) return d_->gf2->IstNull(*a.d_->g);
  if (d_->koerper) return fq_default_is_zero(a.d_->f, d_->fctx) != 0;
  return fmpz_mod_poly_is_zero(a.d_->r, d_->mctx) != 0;
}

bool FgRing::IstEins(const FgElement& a) const {
  if (d_->gf2) return d_->gf2->IstEins(*a.d_->g);
  if (d_->koerper) return fq_default_is_one(a.d_->f, d_->fctx) != 0;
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
