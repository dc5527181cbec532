#include "zahlentheorie/u_Flint.h"

#include <flint/flint.h>
#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>
#include <flint/fmpz_poly.h>
#include <flint/nmod_poly.h>
#include <flint/nmod_poly_factor.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "arithmetic/u_Typen.h"
#include "arithmetic/u_Zeitbudget.h"
#include "zahlentheorie/u_FlintGross.h"
#include "zahlentheorie/u_FlintGross_p.h"
#include "zahlentheorie/u_Gf2.h"

namespace {

// RAII holders of the polynomial types only this unit uses; the integer
// holders are shared (u_FlintGross_p.h). FLINT's types are one-element arrays
// that need init/clear.

class NmodPoly {
 public:
  explicit NmodPoly(ulong p) { nmod_poly_init(poly_, p); }
  NmodPoly(const NmodPoly&) = delete;
  NmodPoly& operator=(const NmodPoly&) = delete;
  ~NmodPoly() { nmod_poly_clear(poly_); }
  nmod_poly_struct* get() { return poly_; }
  const nmod_poly_struct* get() const { return poly_; }

 private:
  nmod_poly_t poly_;
};

class NmodFaktoren {
 public:
  NmodFaktoren() { nmod_poly_factor_init(fak_); }
  NmodFaktoren(const NmodFaktoren&) = delete;
  NmodFaktoren& operator=(const NmodFaktoren&) = delete;
  ~NmodFaktoren() { nmod_poly_factor_clear(fak_); }
  nmod_poly_factor_struct* get() { return fak_; }

 private:
  nmod_poly_factor_t fak_;
};

void Pruefen(const Polynom& m, std::int32_t p) {
  if (p < 2 || !n_is_prime(static_cast<ulong>(p))) throw Fehler(std::to_string(p) + " ist keine Primzahl.");
  if (m.Grad() < 1 || m.Koeffizient(m.Grad()) != 1)
    throw Fehler("Das Polynom muss normiert sein und mindestens Grad 1 haben.");
  for (std::int32_t k : m.AlleKoeffizienten())
    if (k < 0 || k >= p) throw Fehler("Die Koeffizienten müssen zwischen 0 und p − 1 liegen.");
}

void NachFlint(NmodPoly& ziel, const Polynom& m) {
  nmod_poly_zero(ziel.get());
  for (std::int32_t i = 0; i <= m.Grad(); ++i)
    if (m.Koeffizient(i) != 0) nmod_poly_set_coeff_ui(ziel.get(), i, static_cast<ulong>(m.Koeffizient(i)));
}

Polynom AusFlint(const nmod_poly_struct* f) {
  IntArray k(static_cast<std::size_t>(nmod_poly_length(f)));
  for (slong i = 0; i < nmod_poly_length(f); ++i)
    k[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(nmod_poly_get_coeff_ui(f, i));
  return Polynom(std::move(k));
}

// Prime factorisation of p^d - 1 as (prime, exponent), from the one
// factoring all callers share (which also keeps the results).
using Primzerlegung = std::vector<std::pair<FgZahl, ulong>>;

std::string ZuGrossText(std::int32_t p, slong d) { return FgNichtZerlegbarText(FgZahl(p), d); }

std::shared_ptr<const Primzerlegung> GruppenordnungZerlegen(std::int32_t p, slong d) {
  const auto faktoren = FgFaktorisierenPotenzMinusEins(FgZahl(p), d);
  if (!faktoren) throw NichtBerechenbar(ZuGrossText(p, d));
  auto zerlegung = std::make_shared<Primzerlegung>();
  for (const FgFaktor& f : *faktoren) zerlegung->emplace_back(f.primzahl, f.exponent);
  return zerlegung;
}

// x^e mod f.
void XHoch(NmodPoly& ziel, const fmpz* e, const NmodPoly& f, ulong p) {
  NmodPoly x(p);
  nmod_poly_set_coeff_ui(x.get(), 1, 1);
  if (nmod_poly_degree(f.get()) <= 1) nmod_poly_rem(x.get(), x.get(), f.get());
  nmod_poly_powmod_fmpz_binexp(ziel.get(), x.get(), const_cast<fmpz*>(e), f.get());
}

bool IstEins(const NmodPoly& a) { return nmod_poly_is_one(a.get()) != 0; }

// A modulus with the inverse of its reversal, which makes FLINT's reduction
// a multiplication.
struct Modul {
  explicit Modul(const NmodPoly& m) : f(m.get()->mod.n), finv(m.get()->mod.n) {
    nmod_poly_set(f.get(), m.get());
    nmod_poly_reverse(finv.get(), f.get(), nmod_poly_length(f.get()));
    nmod_poly_inv_series(finv.get(), finv.get(), nmod_poly_length(f.get()));
  }
  NmodPoly f, finv;
};

// basis^e mod f; basis is reduced modulo f.
void Hoch(NmodPoly& ziel, const NmodPoly& basis, const fmpz* e, const Modul& m) {
  const nmod_poly_struct* b = basis.get();
  // Powers of x itself go through FLINT's sliding window, where each
  // multiplication by x is a shift.
  const bool istX =
      b->length == 2 && b->coeffs[0] == 0 && b->coeffs[1] == 1 && nmod_poly_length(m.f.get()) > 2;
  if (istX)
    nmod_poly_powmod_x_fmpz_preinv(ziel.get(), const_cast<fmpz*>(e), m.f.get(), m.finv.get());
  else
    nmod_poly_powmod_fmpz_binexp_preinv(ziel.get(), b, const_cast<fmpz*>(e), m.f.get(), m.finv.get());
}

// For the prime powers teile[a, b) of the group order N, with g = x^(N / the
// product of teile[a, b)): multiplies into ordnung the part r^k of the order
// of x that belongs to each r^e. The tree halves the list, so the costly
// powers number about log2(#primes) per level instead of one per prime.
void OrdnungsTeile(const NmodPoly& g, const std::vector<std::pair<FgZahl, ulong>>& teile, std::size_t a,
                   std::size_t b, const std::vector<FgZahl>& potenzen, const Modul& f, FgZahl& ordnung) {
  const ulong p = f.f.get()->mod.n;
  BudgetPruefen();
  if (b - a == 1) {
    NmodPoly y(p), t(p);
    nmod_poly_set(y.get(), g.get());
    const fmpz* r = Z(teile[a].first);
    // y^(r^e) = 1, so after e - 1 steps a y != 1 needs no further power.
    for (ulong k = 0; k < teile[a].second && !IstEins(y); ++k) {
      fmpz_mul(Z(ordnung), Z(ordnung), r);
      if (k + 1 == teile[a].second) break;
      Hoch(t, y, r, f);
      nmod_poly_swap(y.get(), t.get());
    }
    return;
  }
  // Split where the halves carry about equal numbers of bits: each bit of an
  // exponent costs a squaring on every level above its leaf.
  flint_bitcnt_t gesamt = 0, links = 0;
  for (std::size_t i = a; i < b; ++i) gesamt += fmpz_bits(Z(potenzen[i]));
  std::size_t mitte = a + 1;
  links = fmpz_bits(Z(potenzen[a]));
  while (mitte + 1 < b && 2 * (links + fmpz_bits(Z(potenzen[mitte]))) <= gesamt)
    links += fmpz_bits(Z(potenzen[mitte++]));
  FgZahl produktLinks(1), produktRechts(1);
  for (std::size_t i = a; i < mitte; ++i) fmpz_mul(Z(produktLinks), Z(produktLinks), Z(potenzen[i]));
  for (std::size_t i = mitte; i < b; ++i)
    fmpz_mul(Z(produktRechts), Z(produktRechts), Z(potenzen[i]));
  NmodPoly h(p);
  Hoch(h, g, Z(produktRechts), f);
  OrdnungsTeile(h, teile, a, mitte, potenzen, f, ordnung);
  Hoch(h, g, Z(produktLinks), f);
  OrdnungsTeile(h, teile, mitte, b, potenzen, f, ordnung);
}

// Order of x modulo the irreducible f (f != x), a divisor of p^d - 1.
FgZahl OrdnungModIrreduzibel(const NmodPoly& f, std::int32_t p) {
  const slong d = nmod_poly_degree(f.get());
  const std::shared_ptr<const Primzerlegung> zerlegung = GruppenordnungZerlegen(p, d);
  FgZahl ordnung(1);
  if (zerlegung->empty()) return ordnung;  // p = 2, d = 1: the group is trivial
  std::vector<FgZahl> potenzen(zerlegung->size());
  for (std::size_t i = 0; i < zerlegung->size(); ++i)
    fmpz_pow_ui(Z(potenzen[i]), Z((*zerlegung)[i].first), (*zerlegung)[i].second);
  NmodPoly x(static_cast<ulong>(p));
  nmod_poly_set_coeff_ui(x.get(), 1, 1);
  nmod_poly_rem(x.get(), x.get(), f.get());
  OrdnungsTeile(x, *zerlegung, 0, zerlegung->size(), potenzen, Modul(f), ordnung);
  return ordnung;
}

// p = 2 goes to packed words (u_Gf2); coefficients are already in [0, 2).
Gf2Bits Gf2Aus(const Polynom& m) {
  Gf2Bits b;
  for (std::int32_t i = 0; i <= m.Grad(); ++i)
    if (m.Koeffizient(i) != 0) Gf2Setzen(b, i, true);
  return b;
}

Polynom PolynomAus(const Gf2Bits& b) {
  IntArray k(static_cast<std::size_t>(Gf2Grad(b) + 1), 0);
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = Gf2Koeffizient(b, static_cast<std::int64_t>(i)) ? 1 : 0;
  return Polynom(std::move(k));
}

// 2^d - 1 factored by the one factoring above (its cache and its limit).
Gf2Gruppe Gf2Gruppenordnung(std::int64_t d) {
  Gf2Gruppe g;
  const auto zerlegung = GruppenordnungZerlegen(2, static_cast<slong>(d));
  for (const auto& [r, e] : *zerlegung)
    g.push_back({*Gf2Zahl::AusHex(r.Hex()), static_cast<std::uint32_t>(e)});
  return g;
}

}  // namespace

bool FlintIrreduzibel(const Polynom& m, std::int32_t p) {
  Pruefen(m, p);
  if (p == 2) return Gf2Irreduzibel(Gf2Aus(m));
  NmodPoly f(static_cast<ulong>(p));
  NachFlint(f, m);
  return nmod_poly_is_irreducible(f.get()) != 0;
}

bool FlintPrimitiv(const Polynom& m, std::int32_t p) {
  Pruefen(m, p);
  if (p == 2) {
    const Gf2Bits f = Gf2Aus(m);
    if (!Gf2Irreduzibel(f) || m.Koeffizient(0) == 0) return false;
    return Gf2OrdnungXAusFaktoren({{f, 1}}, Gf2Gruppenordnung) == Gf2Zahl::ZweiHochMinusEins(m.Grad());
  }
  NmodPoly f(static_cast<ulong>(p));
  NachFlint(f, m);
  if (!nmod_poly_is_irreducible(f.get())) return false;
  if (m.Koeffizient(0) == 0) return false;  // m = x: x is 0 in GF(p), no unit
  // x is primitive exactly when its order is the whole group order p^d - 1.
  FgZahl gruppe;
  fmpz_set_ui(Z(gruppe), static_cast<ulong>(p));
  fmpz_pow_ui(Z(gruppe), Z(gruppe), static_cast<ulong>(m.Grad()));
  fmpz_sub_ui(Z(gruppe), Z(gruppe), 1);
  return fmpz_equal(Z(OrdnungModIrreduzibel(f, p)), Z(gruppe)) != 0;
}

std::vector<Flintfaktor> FlintFaktorisieren(const Polynom& m, std::int32_t p) {
  Pruefen(m, p);
  if (p == 2) {
    const Gf2Bits f = Gf2Aus(m);
    if (Gf2Irreduzibel(f)) return {{m, 1}};
    std::vector<Flintfaktor> ergebnis;
    for (const Gf2Faktor& g : Gf2Faktorisieren(f))
      ergebnis.push_back({PolynomAus(g.polynom), static_cast<std::int32_t>(g.exponent)});
    return ergebnis;
  }
  NmodPoly f(static_cast<ulong>(p));
  NachFlint(f, m);
  // The irreducibility test costs about half a full factorisation, and a
  // field modulus, the common case, needs no more.
  if (nmod_poly_is_irreducible(f.get())) return {{m, 1}};
  NmodFaktoren fak;
  nmod_poly_factor(fak.get(), f.get());
  std::vector<Flintfaktor> ergebnis;
  for (slong i = 0; i < fak.get()->num; ++i)
    ergebnis.push_back({AusFlint(fak.get()->p + i), static_cast<std::int32_t>(fak.get()->exp[i])});
  return ergebnis;
}

std::optional<Polynom> FlintConway(std::int32_t p, std::int32_t q) {
  if (p < 2 || q < 1) return std::nullopt;
  const std::optional<FgPolynom> conway = FgConway(FgZahl(p), q);
  if (!conway) return std::nullopt;
  IntArray k;
  for (const FgZahl& c : *conway) k.push_back(static_cast<std::int32_t>(*c.AlsInt64()));
  return Polynom(std::move(k));
}

std::optional<std::string> FlintOrdnungX(const Polynom& m, std::int32_t p) {
  Pruefen(m, p);
  if (m.Koeffizient(0) == 0) return std::nullopt;  // x divides m
  return FlintOrdnungXAusFaktoren(FlintFaktorisieren(m, p), p);
}

std::string FlintOrdnungXAusFaktoren(const std::vector<Flintfaktor>& faktoren, std::int32_t p) {
  if (p == 2) {
    std::vector<Gf2Faktor> g;
    for (const Flintfaktor& faktor : faktoren) {
      Pruefen(faktor.polynom, p);
      if (faktor.polynom.Grad() == 1 && faktor.polynom.Koeffizient(0) == 0)
        throw Fehler("x teilt den Modul; x hat dann keine multiplikative Ordnung.");
      g.push_back({Gf2Aus(faktor.polynom), faktor.exponent});
    }
    return Gf2OrdnungXAusFaktoren(g, Gf2Gruppenordnung).Dezimal();
  }
  const ulong pu = static_cast<ulong>(p);
  FgZahl gesamt(1);
  for (const Flintfaktor& faktor : faktoren) {
    Pruefen(faktor.polynom, p);
    if (faktor.polynom.Grad() == 1 && faktor.polynom.Koeffizient(0) == 0)
      throw Fehler("x teilt den Modul; x hat dann keine multiplikative Ordnung.");
    NmodPoly f(pu);
    NachFlint(f, faktor.polynom);
    FgZahl ordnung = OrdnungModIrreduzibel(f, p);
    if (faktor.exponent > 1) {
      // Modulo f^e the order is ord_f(x) times the least power of p that
      // takes x^ord_f(x) = 1 + (multiple of f) to 1.
      NmodPoly fe(pu);
      nmod_poly_pow(fe.get(), f.get(), static_cast<ulong>(faktor.exponent));
      NmodPoly y(pu);
      XHoch(y, Z(ordnung), fe, pu);
      // p^k >= e suffices, so k < e; the bound only guards against a fault.
      for (std::int32_t k = 0; !IstEins(y); ++k) {
        if (k >= faktor.exponent) throw Fehler("Interner Fehler bei der Ordnung von x.");
        nmod_poly_powmod_ui_binexp(y.get(), y.get(), pu, fe.get());
        fmpz_mul_ui(Z(ordnung), Z(ordnung), pu);
      }
    }
    fmpz_lcm(Z(gesamt), Z(gesamt), Z(ordnung));
  }
  return gesamt.Dezimal();
}

void FlintZwischenspeicherLeeren() { FgZwischenspeicherLeeren(); }

std::string FlintEinheiten(const std::vector<Flintfaktor>& faktoren, std::int32_t p) {
  FgZahl gesamt(1), teil;
  for (const Flintfaktor& f : faktoren) {
    const ulong d = static_cast<ulong>(f.polynom.Grad());
    fmpz_set_ui(Z(teil), static_cast<ulong>(p));
    fmpz_pow_ui(Z(teil), Z(teil), d);
    fmpz_sub_ui(Z(teil), Z(teil), 1);
    fmpz_mul(Z(gesamt), Z(gesamt), Z(teil));
    fmpz_set_ui(Z(teil), static_cast<ulong>(p));
    fmpz_pow_ui(Z(teil), Z(teil), d * static_cast<ulong>(f.exponent - 1));
    fmpz_mul(Z(gesamt), Z(gesamt), Z(teil));
  }
  return gesamt.Dezimal();
}

std::string FlintAnzahlIrreduzibel(std::int32_t p, std::int32_t q) {
  if (p < 2 || !n_is_prime(static_cast<ulong>(p))) throw Fehler(std::to_string(p) + " ist keine Primzahl.");
  if (q < 1) throw Fehler("Der Grad muss mindestens 1 sein.");
  // (1/q) * sum over d | q of mu(d) p^(q/d).
  FgZahl summe, term;
  for (std::int32_t d = 1; d <= q; ++d) {
    if (q % d != 0) continue;
    const int mu = n_moebius_mu(static_cast<ulong>(d));
    if (mu == 0) continue;
    fmpz_set_ui(Z(term), static_cast<ulong>(p));
    fmpz_pow_ui(Z(term), Z(term), static_cast<ulong>(q / d));
    if (mu > 0)
      fmpz_add(Z(summe), Z(summe), Z(term));
    else
      fmpz_sub(Z(summe), Z(summe), Z(term));
  }
  fmpz_divexact_ui(Z(summe), Z(summe), static_cast<ulong>(q));
  return summe.Dezimal();
}

std::string FlintAnzahlPrimitiv(std::int32_t p, std::int32_t q) {
  if (p < 2 || !n_is_prime(static_cast<ulong>(p))) throw Fehler(std::to_string(p) + " ist keine Primzahl.");
  if (q < 1) throw Fehler("Der Grad muss mindestens 1 sein.");
  // phi(p^q - 1) / q, phi from the prime factorisation of the group order.
  const std::shared_ptr<const Primzerlegung> zerlegung = GruppenordnungZerlegen(p, q);
  FgZahl phi(1), teil;
  for (const auto& [r, e] : *zerlegung) {
    fmpz_pow_ui(Z(teil), Z(r), e - 1);
    fmpz_mul(Z(phi), Z(phi), Z(teil));
    fmpz_sub_ui(Z(teil), Z(r), 1);
    fmpz_mul(Z(phi), Z(phi), Z(teil));
  }
  fmpz_divexact_ui(Z(phi), Z(phi), static_cast<ulong>(q));
  return phi.Dezimal();
}
