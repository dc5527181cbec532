#include "field/u_Galois.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Field addition of element numbers for odd p without polynomials: the
// base-p digits are added one by one modulo p. Numbers are split into a high
// part and a low part of k digits, and each part is added through a small
// table, so that a row of the addition table is a run of copied low parts.
class Ziffernaddition {
 public:
  Ziffernaddition(std::int32_t p, std::int32_t q) : p_(p) {
    std::int32_t k = (q + 1) / 2;
    L_ = 1;
    for (std::int32_t i = 0; i < k; ++i) L_ *= p;
    H_ = 1;
    for (std::int32_t i = k; i < q; ++i) H_ *= p;
    tabelleL_ = Tabelle(L_);
    tabelleH_ = Tabelle(H_);
  }

  std::int32_t L() const { return L_; }
  std::int32_t H() const { return H_; }
  const std::uint16_t* ZeileL(std::int32_t x) const {
    return tabelleL_.data() + static_cast<std::size_t>(x) * L_;
  }
  const std::uint16_t* ZeileH(std::int32_t x) const {
    return tabelleH_.data() + static_cast<std::size_t>(x) * H_;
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

// Tables from this size on get huge pages. Below it 4 KiB pages cost less
// than zeroing a whole 2 MiB page (measured on a VM: about 2.4 us per 4 KiB
// page against about 0.1 ms per huge page), and a huge page would take up to
// four times the table's memory.
constexpr std::size_t Grossseite = std::size_t{2} << 20;
constexpr std::size_t GrossseitenAb = std::size_t{512} << 10;

// Row i of GF(p), the cells i*j mod p for j = i ... p-1, written to aus.
// Lanes of consecutive j advance together by Breite*i mod p without
// branches, so the compiler turns each step into a few vector operations.
void PrimzeileMultiplizieren(std::uint16_t* aus, std::int32_t i, std::int32_t p) {
  constexpr std::int32_t Breite = 32;
  const std::int32_t laenge = p - i;
  std::int32_t k = 0;
  if (laenge >= Breite) {
    std::int16_t spur[Breite];
    std::int32_t r = static_cast<std::int32_t>(static_cast<std::int64_t>(i) * i % p);
    for (std::int32_t l = 0; l < Breite; ++l) {
      spur[l] = static_cast<std::int16_t>(r);
      r += i;
      if (r >= p) r -= p;
    }
    // p < 2^14, so a lane plus a step stays inside int16.
    const std::int16_t schritt = static_cast<std::int16_t>(static_cast<std::int64_t>(Breite) * i % p - p);
    const std::int16_t modul = static_cast<std::int16_t>(p);
    for (; k + Breite <= laenge; k += Breite) {
      for (std::int32_t l = 0; l < Breite; ++l) aus[k + l] = static_cast<std::uint16_t>(spur[l]);
      for (std::int32_t l = 0; l < Breite; ++l) {
        const std::int16_t t = static_cast<std::int16_t>(spur[l] + schritt);
        spur[l] = static_cast<std::int16_t>(t + ((t >> 15) & modul));
      }
    }
  }
  std::int32_t r = static_cast<std::int32_t>(static_cast<std::int64_t>(i) * (i + k) % p);
  for (; k < laenge; ++k) {
    aus[k] = static_cast<std::uint16_t>(r);
    r += i;
    if (r >= p) r -= p;
  }
}

void Melden(const Fortschritt& fortschritt, std::int64_t erledigt, std::int64_t gesamt) {
  if (fortschritt && !fortschritt(erledigt, gesamt)) throw Abbruch();
}

// Cells of the odd-p rows are computed in bundles of this many lanes, one or
// two vectors. Every table has this many spare cells at its end, so that a
// bundle may run over the end of a block into cells written later.
constexpr std::int32_t Buendel = 16;

std::int32_t Potenz(std::int32_t p, std::int32_t e) {
  std::int32_t r = 1;
  for (std::int32_t t = 0; t < e; ++t) r *= p;
  return r;
}

// The rows of the multiplication table of GF(p^q), q = Q, for odd p, worked
// on the base-p digits so that nothing needs a division or a table look-up
// per cell. The field sum of a and b is a + b as integers, less p^(t+1) for
// every digit t where a_t + b_t >= p; the digits of a run of elements are
// kept digit by digit, so that each test is one vector comparison for a
// bundle of cells.
//
// Row i consists of the run b_jl = i*jl of the L = p^k low-part elements and
// the block values a_jh = i*(jh x^k) of the H = p^(q-k) high parts; cell
// (i, j) is a_jh + b_jl. Rows are linear in i, so row i is row i-1 plus the
// row of the step from i-1 to i: a digit-wise addition of whole arrays.
template <std::int32_t Q>
class Ziffernzeilen {
 public:
  Ziffernzeilen(std::int32_t p, std::int32_t k, const Polynom& modul)
      : p_(p), k_(k), L_(Potenz(p, k)), H_(Potenz(p, Q - k)), buendel_((L_ + Buendel - 1) / Buendel) {
    for (std::int32_t t = 0; t < Q; ++t) {
      std::int64_t mt = modul.Koeffizient(t) % p;
      if (mt < 0) mt += p;
      minusM_[t] = static_cast<std::int16_t>((p - mt) % p);
      stelle_[t] = static_cast<std::int16_t>(Potenz(p, t));
      gewicht_[t] = static_cast<std::int16_t>(Potenz(p, t + 1));
    }
    // Going from i-1 to i turns the m lowest digits from p-1 to 0 and raises
    // digit m by one: digit-wise, the step is 1 at the digits 0 ... m.
    for (std::int32_t m = 0, schritt = 1; m < Q; ++m, schritt = schritt * p + 1)
      schritte_.push_back(Berechnen(schritt));
    zeile_ = Berechnen(0);
  }

  // Moves from row i-1 to row i.
  [[gnu::always_inline]] void Weiter(std::int32_t i) {
    std::int32_t m = 0;
    for (std::int32_t v = i - 1; v % p_ == p_ - 1; v /= p_) ++m;
    const Zeilendaten& schritt = schritte_[static_cast<std::size_t>(m)];
    Addieren(zeile_.kette, schritt.kette);
    Addieren(zeile_.hochZ, schritt.hochZ);
    Werte(zeile_);
  }

  // Writes the cells j = i ... n-1 of the current row i to aus; up to
  // Buendel-1 cells after them are overwritten with values of no meaning.
  [[gnu::always_inline]] void Schreiben(std::uint16_t* aus, std::int32_t i) const {
    const std::int32_t ih = i / L_, il = i % L_;
    const std::int16_t* __restrict lauf = zeile_.niedrig.data();
    const std::int16_t* __restrict kette = zeile_.kette.data();
    std::int16_t g[Q];
    for (std::int32_t t = 0; t < Q; ++t) g[t] = gewicht_[t];
    for (std::int32_t jh = ih; jh < H_; ++jh) {
      // A digit of b above its threshold p - a_t - 1 overflows; a_t = 0
      // gives p - 1, which no digit exceeds.
      std::int16_t s[Q];
      std::int16_t a = 0;
      for (std::int32_t t = 0; t < Q; ++t) {
        const std::int16_t ziffer = zeile_.hochZ[static_cast<std::size_t>(t) * H_ + jh];
        s[t] = static_cast<std::int16_t>(p_ - 1 - ziffer);
        a = static_cast<std::int16_t>(a + ziffer * stelle_[t]);
      }
      const std::int32_t start = jh == ih ? il : 0;
      std::int16_t v[Buendel];
      auto buendel = [&](std::int32_t c) {
        const std::int16_t* z = kette + static_cast<std::size_t>(c) * Q * Buendel;
        const std::int16_t* b = lauf + static_cast<std::size_t>(c) * Buendel;
        for (std::int32_t l = 0; l < Buendel; ++l) {
          std::int16_t abzug = 0;
          for (std::int32_t t = 0; t < Q; ++t)
            abzug = static_cast<std::int16_t>(abzug +
                                              (g[t] & -static_cast<std::int16_t>(z[t * Buendel + l] > s[t])));
          v[l] = static_cast<std::int16_t>(a + b[l] - abzug);
        }
      };
      std::int32_t c = start / Buendel;
      if (start % Buendel != 0) {
        // The lanes before start are cells of the row before: left alone.
        buendel(c);
        for (std::int32_t l = start % Buendel; l < Buendel; ++l)
          aus[c * Buendel + l - start] = static_cast<std::uint16_t>(v[l]);
        ++c;
      }
      for (; c < buendel_; ++c) {
        buendel(c);
        for (std::int32_t l = 0; l < Buendel; ++l)
          aus[c * Buendel + l - start] = static_cast<std::uint16_t>(v[l]);
      }
      aus += L_ - start;
    }
  }

 private:
  static_assert(2 * MaxOrdnung <= 32768, "the sum of two element numbers fits in int16");

  struct Zeilendaten {
    std::vector<std::int16_t> kette;    // digit t of b_x at (c*Q + t)*Buendel + l, x = c*Buendel + l
    std::vector<std::int16_t> niedrig;  // b_x, padded to whole bundles with 0
    std::vector<std::int16_t> hochZ;    // digit t of a_jh at t*H + jh
  };

  // The row of element e from its definition: e*x^s for every s, and every
  // combination of them with base-p digits as coefficients.
  Zeilendaten Berechnen(std::int32_t e) const {
    std::int16_t basis[Q][Q] = {};  // digits of e * x^s
    for (std::int32_t t = 0, rest = e; t < Q; ++t, rest /= p_)
      basis[0][t] = static_cast<std::int16_t>(rest % p_);
    for (std::int32_t s = 1; s < Q; ++s) {
      const std::int32_t oben = basis[s - 1][Q - 1];
      for (std::int32_t t = 0; t < Q; ++t)
        basis[s][t] = static_cast<std::int16_t>(((t > 0 ? basis[s - 1][t - 1] : 0) + oben * minusM_[t]) % p_);
    }
    // Digit t of entry x of a span over basis[von ... bis-1]: the sum of
    // x_s * basis[von+s][t].
    auto ziffer = [&](std::int32_t x, std::int32_t von, std::int32_t bis, std::int32_t t) {
      std::int32_t summe = 0;
      for (std::int32_t s = von; s < bis; ++s, x /= p_) summe += (x % p_) * basis[s][t];
      return static_cast<std::int16_t>(summe % p_);
    };
    Zeilendaten z;
    z.kette.assign(static_cast<std::size_t>(buendel_) * Q * Buendel, 0);
    z.niedrig.assign(static_cast<std::size_t>(buendel_) * Buendel, 0);
    z.hochZ.assign(static_cast<std::size_t>(Q) * H_, 0);
    for (std::int32_t x = 0; x < L_; ++x)
      for (std::int32_t t = 0; t < Q; ++t)
        z.kette[(static_cast<std::size_t>(x / Buendel) * Q + t) * Buendel + x % Buendel] =
            ziffer(x, 0, k_, t);
    for (std::int32_t x = 0; x < H_; ++x)
      for (std::int32_t t = 0; t < Q; ++t)
        z.hochZ[static_cast<std::size_t>(t) * H_ + x] = ziffer(x, k_, Q, t);
    Werte(z);
    return z;
  }

  // Digit-wise a += b modulo p.
  [[gnu::always_inline]] void Addieren(std::vector<std::int16_t>& a,
                                       const std::vector<std::int16_t>& b) const {
    const std::int16_t p = static_cast<std::int16_t>(p_);
    std::int16_t* __restrict ziel = a.data();
    const std::int16_t* __restrict summand = b.data();
    const std::size_t anzahl = a.size();
    for (std::size_t x = 0; x < anzahl; ++x) {
      const std::int16_t summe = static_cast<std::int16_t>(ziel[x] + summand[x]);
      ziel[x] = static_cast<std::int16_t>(summe - (summe >= p ? p : 0));
    }
  }

  // The run's element numbers from its digits.
  [[gnu::always_inline]] void Werte(Zeilendaten& z) const {
    std::int16_t* __restrict niedrig = z.niedrig.data();
    const std::int16_t* __restrict kette = z.kette.data();
    std::int16_t st[Q];
    for (std::int32_t t = 0; t < Q; ++t) st[t] = stelle_[t];
    for (std::int32_t c = 0; c < buendel_; ++c) {
      const std::int16_t* ziffern = kette + static_cast<std::size_t>(c) * Q * Buendel;
      for (std::int32_t l = 0; l < Buendel; ++l) {
        std::int16_t summe = 0;
        for (std::int32_t t = 0; t < Q; ++t)
          summe =
              static_cast<std::int16_t>(summe + static_cast<std::int16_t>(ziffern[t * Buendel + l] * st[t]));
        niedrig[c * Buendel + l] = summe;
      }
    }
  }

  std::int32_t p_, k_, L_, H_, buendel_;
  std::int16_t minusM_[Q] = {};        // -m_t mod p: x^q = sum of minusM_[t] x^t
  std::int16_t stelle_[Q] = {};        // p^t
  std::int16_t gewicht_[Q] = {};       // p^(t+1)
  std::vector<Zeilendaten> schritte_;  // the rows of the steps, by the number of carries
  Zeilendaten zeile_;                  // the current row
};

// The multiplication table of GF(p^Q), odd p, row after row into zellen.
template <std::int32_t Q>
[[gnu::always_inline]] inline void UngeradeTabelle(std::uint16_t* zellen, std::int32_t n, std::int32_t p,
                                                   const Polynom& modul, const Fortschritt& fortschritt) {
  Ziffernzeilen<Q> zeilen(p, (Q + 1) / 2, modul);
  std::uint16_t* aus = zellen;
  for (std::int32_t i = 0; i < n; ++i) {
    Melden(fortschritt, i, n);
    if (i > 0) zeilen.Weiter(i);
    zeilen.Schreiben(aus, i);
    aus += n - i;
  }
}

using TabellenFunktion = void (*)(std::uint16_t*, std::int32_t, std::int32_t, const Polynom&,
                                  const Fortschritt&);

template <std::int32_t Q>
void UngeradeStandard(std::uint16_t* zellen, std::int32_t n, std::int32_t p, const Polynom& modul,
                      const Fortschritt& fortschritt) {
  UngeradeTabelle<Q>(zellen, n, p, modul, fortschritt);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same loops with twice the lanes where the processor has them.
template <std::int32_t Q>
[[gnu::target("avx2")]] void UngeradeAvx2(std::uint16_t* zellen, std::int32_t n, std::int32_t p,
                                          const Polynom& modul, const Fortschritt& fortschritt) {
  UngeradeTabelle<Q>(zellen, n, p, modul, fortschritt);
}
#endif

template <std::int32_t Q>
TabellenFunktion UngeradeFuer() {
#if defined(__GNUC__) && defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return UngeradeAvx2<Q>;
#endif
  return UngeradeStandard<Q>;
}

// GF(3^8) has the most digits among odd p within MaxOrdnung.
TabellenFunktion UngeradeFuer(std::int32_t q) {
  switch (q) {
    case 2:
      return UngeradeFuer<2>();
    case 3:
      return UngeradeFuer<3>();
    case 4:
      return UngeradeFuer<4>();
    case 5:
      return UngeradeFuer<5>();
    case 6:
      return UngeradeFuer<6>();
    case 7:
      return UngeradeFuer<7>();
    case 8:
      return UngeradeFuer<8>();
    default:
      throw std::invalid_argument("GF(p^q) with odd p and q > 8 exceeds MaxOrdnung");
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
  const std::size_t bytes = static_cast<std::size_t>(Zellenzahl(n) + Buendel) * sizeof(Zelle);
  if (bytes < GrossseitenAb) {
    void* speicher = std::malloc(bytes);
    if (!speicher) throw std::bad_alloc();
    zellen_ = std::unique_ptr<Zelle[], Freigabe>(static_cast<Zelle*>(speicher), Freigabe{});
  } else {
    // A mapping of its own, aligned to and advised for huge pages, so that a
    // fresh table costs one fault per 2 MiB instead of one per 4 KiB.
    const std::size_t laenge = (bytes + Grossseite - 1) / Grossseite * Grossseite;
    void* roh =
        mmap(nullptr, laenge + Grossseite, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED) throw std::bad_alloc();
    const std::uintptr_t anfang = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t ausgerichtet = (anfang + Grossseite - 1) / Grossseite * Grossseite;
    if (ausgerichtet > anfang) munmap(roh, ausgerichtet - anfang);
    if (anfang + Grossseite > ausgerichtet)
      munmap(reinterpret_cast<void*>(ausgerichtet + laenge), anfang + Grossseite - ausgerichtet);
    void* speicher = reinterpret_cast<void*>(ausgerichtet);
    madvise(speicher, laenge, MADV_HUGEPAGE);
    zellen_ = std::unique_ptr<Zelle[], Freigabe>(static_cast<Zelle*>(speicher), Freigabe{laenge});
  }
  n_ = n;
}

void C_Tabelle::Freigabe::operator()(Zelle* zellen) const {
  if (abbildung)
    munmap(zellen, abbildung);
  else
    std::free(zellen);
}

void C_Addtabelle::Aufbauen(std::int32_t n, std::int32_t p, std::int32_t q, const Fortschritt& fortschritt) {
  FuellenBeginnen(n);
  if (q == 1) {
    // Row i is i+j up to the first wrap at j = p-i and i+j-p after it. The
    // runs count in 16 bits, which the compiler keeps in 16-bit lanes.
    for (std::int32_t i = 0; i < n; ++i) {
      Melden(fortschritt, i, n);
      Zelle* aus = Zeile(i) - i;
      const std::int32_t umbruch = std::clamp(p - i, i, n);
      Zelle wert = static_cast<Zelle>(2 * i);
      for (std::int32_t j = i; j < umbruch; ++j) aus[j] = wert++;
      wert = static_cast<Zelle>(i + umbruch - p);
      for (std::int32_t j = umbruch; j < n; ++j) aus[j] = wert++;
    }
  } else if (p == 2) {
    for (std::int32_t i = 0; i < n; ++i) {
      Melden(fortschritt, i, n);
      Zelle* aus = Zeile(i);
      const Zelle zi = static_cast<Zelle>(i);
      Zelle j = zi;
      const std::int32_t laenge = n - i;
      for (std::int32_t k = 0; k < laenge; ++k) aus[k] = static_cast<Zelle>(zi ^ j++);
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
        const Zelle basis = static_cast<Zelle>(hoch[jh] * L);
        const std::int32_t start = jh == ih ? il : 0;
        for (std::int32_t jl = start; jl < L; ++jl) aus[jl - start] = static_cast<Zelle>(basis + niedrig[jl]);
        aus += L - start;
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
      Polynom r = Rechner.Addieren(Zuordnungen[static_cast<std::size_t>(i)],
                                   Zuordnungen[static_cast<std::size_t>(j)]);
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
      PrimzeileMultiplizieren(Zeile(i), i, p);
    }
    Melden(fortschritt, n, n);
    return;
  }

  // Multiplying by a fixed element is linear over GF(p): with j split into a
  // high part jh (digits k ... q-1) and a low part jl (digits 0 ... k-1),
  // i*j = i*(jh x^k) + i*jl. Both halves come from the images of the powers
  // of x, so each row costs O(sqrt n) set-up and one field addition per cell.
  const std::int32_t k = (q + 1) / 2;
  if (p != 2) {
    UngeradeFuer(q)(Zeile(0), n, p, *IrrPolynom, fortschritt);
    Melden(fortschritt, n, n);
    return;
  }

  // For p = 2 the field sum is the exclusive or of the element numbers.
  const std::int32_t L = std::int32_t{1} << k, H = n / L;
  std::int32_t m = 0;  // x^q = m
  for (std::int32_t t = 0; t < q; ++t)
    if (IrrPolynom->Koeffizient(t) % 2 != 0) m |= std::int32_t{1} << t;
  std::vector<std::int32_t> basis(static_cast<std::size_t>(q));
  std::vector<Zelle> niedrig(static_cast<std::size_t>(L)), hoch(static_cast<std::size_t>(H));
  for (std::int32_t i = 0; i < n; ++i) {
    Melden(fortschritt, i, n);
    // basis[t] = i * x^t
    basis[0] = i;
    for (std::int32_t t = 1; t < q; ++t) {
      const std::int32_t v = basis[static_cast<std::size_t>(t - 1)] << 1;
      basis[static_cast<std::size_t>(t)] = v & n ? (v ^ n) ^ m : v;
    }
    // Entry x is entry x - 2^s plus basis[s] for the leading bit s of x.
    niedrig[0] = 0;
    for (std::int32_t s = 0; s < k; ++s)
      for (std::int32_t y = 0; y < (1 << s); ++y)
        niedrig[static_cast<std::size_t>((1 << s) + y)] =
            static_cast<Zelle>(niedrig[static_cast<std::size_t>(y)] ^ basis[static_cast<std::size_t>(s)]);
    hoch[0] = 0;
    for (std::int32_t s = 0; s < q - k; ++s)
      for (std::int32_t y = 0; y < (1 << s); ++y)
        hoch[static_cast<std::size_t>((1 << s) + y)] =
            static_cast<Zelle>(hoch[static_cast<std::size_t>(y)] ^ basis[static_cast<std::size_t>(k + s)]);

    Zelle* aus = Zeile(i);
    const std::int32_t ih = i / L, il = i % L;
    for (std::int32_t jh = ih; jh < H; ++jh) {
      const Zelle hv = hoch[static_cast<std::size_t>(jh)];
      const std::int32_t start = jh == ih ? il : 0;
      const Zelle* __restrict lauf = niedrig.data();
      for (std::int32_t jl = start; jl < L; ++jl) aus[jl - start] = static_cast<Zelle>(hv ^ lauf[jl]);
      aus += L - start;
    }
  }
  Melden(fortschritt, n, n);
}

void C_Multtabelle::AufbauenReferenz(std::int32_t n, std::int32_t p, std::int32_t q,
                                     const Polynom* IrrPolynom, const PolyArray& Zuordnungen) {
  const Polynomrechnung Rechner;
  FuellenBeginnen(n);
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = i; j < n; ++j) {
      Polynom r = Rechner.Multiplizieren(Zuordnungen[static_cast<std::size_t>(i)],
                                         Zuordnungen[static_cast<std::size_t>(j)]);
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

C_Galois::C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, Polynom IrrPolynom,
                   const Fortschritt& fortschritt)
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
  const auto stelle =
      std::lower_bound(Felder_.begin(), Felder_.end(), feld->n(),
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
  const auto stelle =
      std::lower_bound(Felder_.begin(), Felder_.end(), n,
                       [](const std::unique_ptr<C_Galois>& f, std::int32_t m) { return f->n() < m; });
  if (stelle == Felder_.end() || (*stelle)->n() != n) return false;
  feld = stelle->get();
  return true;
}
