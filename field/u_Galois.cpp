#include "field/u_Galois.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

// Field addition of element numbers without polynomials: the base-p digits
// are added one by one modulo p. Numbers are split into a high part and a low
// part of k digits, and each part is added through a small table, so a sum
// costs two look-ups.
class Ziffernaddition {
 public:
  Ziffernaddition(std::int32_t p, std::int32_t q) : p_(p) {
    std::int32_t k = (q + 1) / 2;
    L_ = 1;
    for (std::int32_t i = 0; i < k; ++i) L_ *= p;
    H_ = 1;
    for (std::int32_t i = k; i < q; ++i) H_ *= p;
    if (p_ != 2) {
      tabelleL_ = Tabelle(L_);
      tabelleH_ = Tabelle(H_);
    }
  }

  std::int32_t L() const { return L_; }
  std::int32_t H() const { return H_; }
  const std::uint16_t* ZeileL(std::int32_t x) const { return tabelleL_.data() + static_cast<std::size_t>(x) * L_; }
  const std::uint16_t* ZeileH(std::int32_t x) const { return tabelleH_.data() + static_cast<std::size_t>(x) * H_; }

  std::int32_t Plus(std::int32_t x, std::int32_t y) const {
    if (p_ == 2) return x ^ y;
    return ZeileH(x / L_)[y / L_] * L_ + ZeileL(x % L_)[y % L_];
  }

 private:
  std::vector<std::uint16_t> Tabelle(std::int32_t groesse) const {
    std::vector<std::uint16_t> t(static_cast<std::size_t>(groesse) * groesse);
    for (std::int32_t x = 0; x < groesse; ++x)
      for (std::int32_t y = 0; y < groesse; ++y) {
        std::int32_t summe = 0, stelle = 1;
        for (std::int32_t a = x, b = y; a > 0 || b > 0; a /= p_, b /= p_, stelle *= p_)
          summe += ((a % p_ + b % p_) % p_) * stelle;
        t[static_cast<std::size_t>(x) * groesse + y] = static_cast<std::uint16_t>(summe);
      }
    return t;
  }

  std::int32_t p_;
  std::int32_t L_ = 1;
  std::int32_t H_ = 1;
  std::vector<std::uint16_t> tabelleL_;
  std::vector<std::uint16_t> tabelleH_;
};

void Melden(const Fortschritt& fortschritt, std::int64_t erledigt, std::int64_t gesamt) {
  if (fortschritt && !fortschritt(erledigt, gesamt)) throw Abbruch();
}

// For 1 <= x < p^k: the place value of the leading base-p digit of x and its
// position.
void FuehrendeStellen(std::int32_t p, std::int32_t grenze, std::vector<std::int32_t>& wert,
                      std::vector<std::int32_t>& position) {
  wert.assign(static_cast<std::size_t>(grenze), 0);
  position.assign(static_cast<std::size_t>(grenze), 0);
  std::int32_t stelle = 1, pos = 0;
  for (std::int32_t x = 1; x < grenze; ++x) {
    if (x == stelle * p) {
      stelle *= p;
      ++pos;
    }
    wert[static_cast<std::size_t>(x)] = stelle;
    position[static_cast<std::size_t>(x)] = pos;
  }
}

}  // namespace

IntArray C_Tabelle::Urbilder(std::int32_t a, std::int32_t wert) const {
  IntArray ergebnis;
  if (a < 0 || a >= n_) return ergebnis;
  // Column a above the diagonal, then row a.
  for (std::int32_t x = 0; x < a; ++x) {
    if (zellen_[static_cast<std::size_t>(ZeilenAnfang(x) + (a - x))] == wert) {
      ergebnis.push_back(x);
      if (static_cast<std::int32_t>(ergebnis.size()) == kapazitaet_) return ergebnis;
    }
  }
  const Zelle* zeile = zellen_.get() + ZeilenAnfang(a);
  for (std::int32_t x = a; x < n_; ++x) {
    if (zeile[x - a] == wert) {
      ergebnis.push_back(x);
      if (static_cast<std::int32_t>(ergebnis.size()) == kapazitaet_) return ergebnis;
    }
  }
  return ergebnis;
}

void C_Tabelle::FuellenBeginnen(std::int32_t n) {
  if (zellen_ && n == n_) return;  // the same size again: the memory is reused
  // Large tables go into huge pages: touching fresh memory page by page costs
  // more than computing the cells.
  constexpr std::size_t Seite = std::size_t{2} << 20;
  std::size_t bytes = static_cast<std::size_t>(Zellenzahl(n)) * sizeof(Zelle);
  void* speicher = nullptr;
  if (bytes >= 2 * Seite) {
    bytes = (bytes + Seite - 1) / Seite * Seite;
    speicher = std::aligned_alloc(Seite, bytes);
    if (speicher) madvise(speicher, bytes, MADV_HUGEPAGE);
  } else {
    speicher = std::malloc(bytes);
  }
  if (!speicher) throw std::bad_alloc();
  zellen_.reset(static_cast<Zelle*>(speicher));
  n_ = n;
}

void C_Tabelle::Freigabe::operator()(Zelle* zellen) const { std::free(zellen); }

void C_Addtabelle::Aufbauen(std::int32_t n, std::int32_t p, std::int32_t q, const Fortschritt& fortschritt) {
  FuellenBeginnen(n);
  if (q == 1) {
    for (std::int32_t i = 0; i < n; ++i) {
      Melden(fortschritt, i, n);
      Zelle* aus = Zeile(i) - i;
      for (std::int32_t j = i; j < n; ++j) {
        const std::int32_t s = i + j;
        aus[j] = static_cast<Zelle>(s >= p ? s - p : s);
      }
    }
  } else if (p == 2) {
    for (std::int32_t i = 0; i < n; ++i) {
      Melden(fortschritt, i, n);
      Zelle* aus = Zeile(i) - i;
      for (std::int32_t j = i; j < n; ++j) aus[j] = static_cast<Zelle>(i ^ j);
    }
  } else {
    const Ziffernaddition plus(p, q);
    const std::int32_t L = plus.L(), H = plus.H();
    for (std::int32_t i = 0; i < n; ++i) {
      Melden(fortschritt, i, n);
      Zelle* aus = Zeile(i);
      const std::int32_t ih = i / L, il = i % L;
      const std::uint16_t* niedrig = plus.ZeileL(il);
      const std::uint16_t* hoch = plus.ZeileH(ih);
      for (std::int32_t jh = ih; jh < H; ++jh) {
        const std::int32_t basis = hoch[jh] * L;
        for (std::int32_t jl = jh == ih ? il : 0; jl < L; ++jl)
          *aus++ = static_cast<Zelle>(basis + niedrig[jl]);
      }
    }
  }
  Melden(fortschritt, n, n);
}

void C_Addtabelle::AufbauenReferenz(std::int32_t n, std::int32_t p, const PolyArray& Zuordnungen) {
  const Polynomrechnung Rechner;
  FuellenBeginnen(n);
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = i; j < n; ++j) {
      Polynom r = Rechner.Addieren(Zuordnungen[static_cast<std::size_t>(i)], Zuordnungen[static_cast<std::size_t>(j)]);
      r.Modulo(p);
      ZelleSetzen(i, j, r.Wert(p));
    }
}

void C_Multtabelle::Aufbauen(std::int32_t n, std::int32_t p, std::int32_t q, const Polynom* IrrPolynom,
                             const Fortschritt& fortschritt) {
  FuellenBeginnen(n);
  if (q == 1) {
    for (std::int32_t i = 0; i < n; ++i) {
      Melden(fortschritt, i, n);
      Zelle* aus = Zeile(i) - i;
      std::int32_t r = static_cast<std::int32_t>(static_cast<std::int64_t>(i) * i % p);
      for (std::int32_t j = i; j < n; ++j) {
        aus[j] = static_cast<Zelle>(r);
        r += i;
        if (r >= p) r -= p;
      }
    }
    Melden(fortschritt, n, n);
    return;
  }

  // Multiplying by a fixed element is linear over GF(p): with j split into a
  // high part jh (digits k ... q-1) and a low part jl (digits 0 ... k-1),
  // i*j = i*(jh x^k) + i*jl. Both halves come from the images of the powers
  // of x, so each row costs O(sqrt n) set-up and one addition per cell.
  const Ziffernaddition plus(p, q);
  const std::int32_t L = plus.L(), H = plus.H();
  std::int32_t k = 0;
  for (std::int32_t s = 1; s < L; s *= p) ++k;
  std::int32_t oberste = 1;  // place value of the digit q-1
  for (std::int32_t t = 1; t < q; ++t) oberste *= p;

  // minusM[c]: the element -c*(m - x^q), the value of c*x^q modulo m.
  std::vector<std::int32_t> minusM(static_cast<std::size_t>(p), 0);
  for (std::int32_t c = 0; c < p; ++c) {
    std::int32_t wert = 0, stelle = 1;
    for (std::int32_t t = 0; t < q; ++t, stelle *= p) {
      std::int64_t mk = IrrPolynom->Koeffizient(t) % p;
      if (mk < 0) mk += p;
      wert += static_cast<std::int32_t>((p - (c * mk) % p) % p) * stelle;
    }
    minusM[static_cast<std::size_t>(c)] = wert;
  }

  std::vector<std::int32_t> stellenwert, stellenposition;
  FuehrendeStellen(p, L, stellenwert, stellenposition);

  std::vector<std::int32_t> basis(static_cast<std::size_t>(q));
  std::vector<std::int32_t> niedrig(static_cast<std::size_t>(L)), hoch(static_cast<std::size_t>(H));
  std::vector<std::uint16_t> niedrigL(static_cast<std::size_t>(L)), niedrigH(static_cast<std::size_t>(L));

  for (std::int32_t i = 0; i < n; ++i) {
    Melden(fortschritt, i, n);
    // basis[t] = i * x^t
    basis[0] = i;
    for (std::int32_t t = 1; t < q; ++t) {
      const std::int32_t v = basis[static_cast<std::size_t>(t - 1)];
      const std::int32_t top = v / oberste;
      basis[static_cast<std::size_t>(t)] = plus.Plus((v % oberste) * p, minusM[static_cast<std::size_t>(top)]);
    }
    niedrig[0] = 0;
    for (std::int32_t x = 1; x < L; ++x)
      niedrig[static_cast<std::size_t>(x)] =
          plus.Plus(niedrig[static_cast<std::size_t>(x - stellenwert[static_cast<std::size_t>(x)])],
                    basis[static_cast<std::size_t>(stellenposition[static_cast<std::size_t>(x)])]);
    hoch[0] = 0;
    for (std::int32_t x = 1; x < H; ++x)
      hoch[static_cast<std::size_t>(x)] =
          plus.Plus(hoch[static_cast<std::size_t>(x - stellenwert[static_cast<std::size_t>(x)])],
                    basis[static_cast<std::size_t>(k + stellenposition[static_cast<std::size_t>(x)])]);

    Zelle* aus = Zeile(i);
    const std::int32_t ih = i / L, il = i % L;
    if (p == 2) {
      for (std::int32_t jh = ih; jh < H; ++jh) {
        const std::int32_t hv = hoch[static_cast<std::size_t>(jh)];
        const std::int32_t start = jh == ih ? il : 0;
        for (std::int32_t jl = start; jl < L; ++jl)
          *aus++ = static_cast<Zelle>(hv ^ niedrig[static_cast<std::size_t>(jl)]);
      }
    } else {
      for (std::int32_t x = 0; x < L; ++x) {
        niedrigH[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(niedrig[static_cast<std::size_t>(x)] / L);
        niedrigL[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(niedrig[static_cast<std::size_t>(x)] % L);
      }
      for (std::int32_t jh = ih; jh < H; ++jh) {
        const std::int32_t hv = hoch[static_cast<std::size_t>(jh)];
        const std::uint16_t* zeileH = plus.ZeileH(hv / L);
        const std::uint16_t* zeileL = plus.ZeileL(hv % L);
        const std::int32_t start = jh == ih ? il : 0;
        for (std::int32_t jl = start; jl < L; ++jl)
          *aus++ = static_cast<Zelle>(zeileH[niedrigH[static_cast<std::size_t>(jl)]] * L +
                                      zeileL[niedrigL[static_cast<std::size_t>(jl)]]);
      }
    }
  }
  Melden(fortschritt, n, n);
}

void C_Multtabelle::AufbauenReferenz(std::int32_t n, std::int32_t p, std::int32_t q, const Polynom* IrrPolynom,
                                     const PolyArray& Zuordnungen) {
  const Polynomrechnung Rechner;
  FuellenBeginnen(n);
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = i; j < n; ++j) {
      Polynom r = Rechner.Multiplizieren(Zuordnungen[static_cast<std::size_t>(i)], Zuordnungen[static_cast<std::size_t>(j)]);
      r.Modulo(p);
      if (q > 1) {
        r = Rechner.Rest(r, *IrrPolynom);
        r.Modulo(p);
      }
      ZelleSetzen(i, j, r.Wert(p));
    }
}

Polynom Elementpolynom(std::int32_t j, std::int32_t p) {
  IntArray ziffern;
  do {
    ziffern.push_back(j % p);
    j /= p;
  } while (j > 0);
  return Polynom(std::move(ziffern));
}

PolyArray Elemente(std::int32_t n, std::int32_t p, std::int32_t q) {
  (void)q;  // n = p^q: the digits of n - 1 never exceed q
  PolyArray elemente;
  elemente.reserve(static_cast<std::size_t>(n));
  for (std::int32_t j = 0; j < n; ++j) elemente.push_back(Elementpolynom(j, p));
  return elemente;
}

C_Galois::C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, const Fortschritt& fortschritt)
    : AddTabelle_(std::make_unique<C_Addtabelle>()), n_(n), p_(p), q_(q), Zuordnungen_(Elemente(n, p, q)) {
  TabellenAufbauen(fortschritt);
}

C_Galois::C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, Polynom IrrPolynom, const Fortschritt& fortschritt)
    : AddTabelle_(std::make_unique<C_Addtabelle>()),
      n_(n),
      p_(p),
      q_(q),
      IrrPolynom_(std::move(IrrPolynom)),
      Zuordnungen_(Elemente(n, p, q)) {
  TabellenAufbauen(fortschritt);
}

void C_Galois::TabellenAufbauen(const Fortschritt& fortschritt) {
  // Both tables share one progress range.
  const bool mitMult = HatMultiplikation();
  const std::int64_t gesamt = mitMult ? 2LL * n_ : n_;
  auto abschnitt = [&](std::int64_t versatz) {
    return fortschritt ? Fortschritt([&fortschritt, versatz, gesamt](std::int64_t e, std::int64_t) {
      return fortschritt(versatz + e, gesamt);
    })
                       : Fortschritt();
  };
  AddTabelle_->Aufbauen(n_, p_, q_, abschnitt(0));
  if (mitMult) {
    MultTabelle_ = std::make_unique<C_Multtabelle>();
    MultTabelle_->Aufbauen(n_, p_, q_, IrrPolynom_ ? &*IrrPolynom_ : nullptr, abschnitt(n_));
  }
}

C_Galois::C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, std::optional<Polynom> IrrPolynom,
                   std::unique_ptr<C_Addtabelle> AddTabelle, std::unique_ptr<C_Multtabelle> MultTabelle,
                   PolyArray Zuordnungen)
    : AddTabelle_(std::move(AddTabelle)),
      MultTabelle_(std::move(MultTabelle)),
      n_(n),
      p_(p),
      q_(q),
      IrrPolynom_(std::move(IrrPolynom)),
      Zuordnungen_(std::move(Zuordnungen)) {}

void C_Galois::SetzePolynom(Polynom P, const Fortschritt& fortschritt) {
  // Built aside first, so that a cancel or a lack of memory changes nothing.
  auto neu = std::make_unique<C_Multtabelle>();
  neu->Aufbauen(n_, p_, q_, &P, fortschritt);
  MultTabelle_ = std::move(neu);
  IrrPolynom_ = std::move(P);
}

std::unique_ptr<C_Galois> C_GFSammlung::Einfuegen(std::unique_ptr<C_Galois> feld, bool ersetzen) {
  const auto stelle = std::lower_bound(Felder_.begin(), Felder_.end(), feld->n(),
                                       [](const std::unique_ptr<C_Galois>& f, std::int32_t n) { return f->n() < n; });
  if (stelle != Felder_.end() && (*stelle)->n() == feld->n()) {
    if (!ersetzen) return feld;
    std::swap(*stelle, feld);
    return feld;
  }
  Felder_.insert(stelle, std::move(feld));
  return nullptr;
}

bool C_GFSammlung::Suchen(std::int32_t n, C_Galois*& feld) const {
  const auto stelle = std::lower_bound(Felder_.begin(), Felder_.end(), n,
                                       [](const std::unique_ptr<C_Galois>& f, std::int32_t m) { return f->n() < m; });
  if (stelle == Felder_.end() || (*stelle)->n() != n) return false;
  feld = stelle->get();
  return true;
}
