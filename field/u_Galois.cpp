#include "field/u_Galois.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Tables from this size on get huge pages. Below it 4 KiB pages cost less
// than zeroing a whole 2 MiB page (measured on a VM: about 2.4 us per 4 KiB
// page against about 0.1 ms per huge page), and a huge page would take up to
// four times the table's memory.
constexpr std::size_t Grossseite = std::size_t{2} << 20;
constexpr std::size_t GrossseitenAb = std::size_t{512} << 10;

// Cells are computed in bundles of a fixed number of lanes, one or two
// vectors, and a bundle may run over the end of a block or row into cells
// that are written later. Every table has Reserve spare cells at its end.
constexpr std::int32_t Buendel = 16;
constexpr std::int32_t Reserve = 32;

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
  Ziffernzeilen(std::int32_t p, const Polynom& modul)
      : p_(p), L_(Potenz(p, K)), H_(Potenz(p, Q - K)), buendel_((L_ + Buendel - 1) / Buendel) {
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
        z.kette[(static_cast<std::size_t>(x / Buendel) * Q + t) * Buendel + x % Buendel] = ziffer(x, 0, K, t);
    for (std::int32_t x = 0; x < H_; ++x)
      for (std::int32_t t = 0; t < Q; ++t) z.hochZ[static_cast<std::size_t>(t) * H_ + x] = ziffer(x, K, Q, t);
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

  static constexpr std::int32_t K = (Q + 1) / 2;  // digits of the low part
  std::int32_t p_, L_, H_, buendel_;
  std::int16_t minusM_[Q] = {};        // -m_t mod p: x^q = sum of minusM_[t] x^t
  std::int16_t stelle_[Q] = {};        // p^t
  std::int16_t gewicht_[Q] = {};       // p^(t+1)
  std::vector<Zeilendaten> schritte_;  // the rows of the steps, by the number of carries
  Zeilendaten zeile_;                  // the current row
};

// The addition table of GF(p): row i is (2i + k) mod p for k = 0 ... p-1-i,
// a piece of the run 0, 1, ..., p-1, 0, 1, ..., p-1.
void PrimAddition(std::uint16_t* zellen, std::int32_t n, std::int32_t p, const Fortschritt& fortschritt) {
  std::vector<std::uint16_t> lauf(2 * static_cast<std::size_t>(p));
  for (std::int32_t x = 0; x < 2 * p; ++x)
    lauf[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(x % p);
  std::uint16_t* aus = zellen;
  for (std::int32_t i = 0; i < n; ++i) {
    FortschrittMelden(fortschritt, i, n);
    std::memcpy(aus, &lauf[static_cast<std::size_t>(2 * i % p)],
                static_cast<std::size_t>(n - i) * sizeof *aus);
    aus += n - i;
  }
}

// The multiplication table of GF(p): row i is i*j mod p for j = i ... p-1.
// Lanes of consecutive j advance together by Breite*i mod p without branches,
// so that each step is a few vector operations; from row to row the lanes
// move on by (i*(i+l) - (i-1)*(i-1+l)) = 2i - 1 + l.
[[gnu::always_inline]] inline void PrimMultiplikation(std::uint16_t* zellen, std::int32_t n, std::int32_t p,
                                                      const Fortschritt& fortschritt) {
  constexpr std::int32_t Breite = 32;
  static_assert(Breite <= Reserve, "a bundle runs at most Reserve cells beyond the table");
  // p < 2^14, so a lane plus a step stays inside int16.
  const std::int16_t modul = static_cast<std::int16_t>(p);
  std::int16_t spur[Breite] = {};  // lane l of row i: i*(i+l) mod p
  std::int16_t versatz[Breite];    // l mod p
  for (std::int32_t l = 0; l < Breite; ++l) versatz[l] = static_cast<std::int16_t>(l % p);
  std::int32_t schritt = 0;  // Breite*i mod p
  std::uint16_t* aus = zellen;
  for (std::int32_t i = 0; i < n; ++i) {
    FortschrittMelden(fortschritt, i, n);
    if (i > 0) {
      const std::int16_t d = static_cast<std::int16_t>((2 * i - 1) % p - p);
      for (std::int32_t l = 0; l < Breite; ++l) {
        std::int16_t t = static_cast<std::int16_t>(spur[l] + d);
        t = static_cast<std::int16_t>(t + ((t >> 15) & modul) + versatz[l] - modul);
        spur[l] = static_cast<std::int16_t>(t + ((t >> 15) & modul));
      }
      schritt = (schritt + Breite) % p;
    }
    std::int16_t wert[Breite];
    for (std::int32_t l = 0; l < Breite; ++l) wert[l] = spur[l];
    const std::int16_t s = static_cast<std::int16_t>(schritt - p);
    const std::int32_t laenge = n - i;
    for (std::int32_t k = 0; k < laenge; k += Breite) {
      for (std::int32_t l = 0; l < Breite; ++l) aus[k + l] = static_cast<std::uint16_t>(wert[l]);
      for (std::int32_t l = 0; l < Breite; ++l) {
        const std::int16_t t = static_cast<std::int16_t>(wert[l] + s);
        wert[l] = static_cast<std::int16_t>(t + ((t >> 15) & modul));
      }
    }
    aus += laenge;
  }
}

// One block of a row: cells start ... L-1 of the run r, each combined with
// the block value hv (exclusive or for p = 2, a sum otherwise), written from
// aus on in whole bundles; returns where the next block begins.
template <bool Exklusiv>
[[gnu::always_inline]] inline std::uint16_t* BlockSchreiben(std::uint16_t* aus,
                                                            const std::uint16_t* __restrict r,
                                                            std::uint16_t hv, std::int32_t start,
                                                            std::int32_t L) {
  const auto zelle = [hv](std::uint16_t x) { return static_cast<std::uint16_t>(Exklusiv ? hv ^ x : hv + x); };
  std::uint16_t* __restrict ziel = aus - start;
  std::int32_t c = start / Buendel * Buendel;
  if (c < start) {
    // The cells before start belong to the row before: left alone.
    for (std::int32_t x = start; x < c + Buendel && x < L; ++x) ziel[x] = zelle(r[x]);
    c += Buendel;
  }
  for (; c < L; c += Buendel)
    for (std::int32_t l = 0; l < Buendel; ++l) ziel[c + l] = zelle(r[c + l]);
  return aus + (L - start);
}

// The addition table of GF(2^q): the exclusive or of the element numbers.
// With j split into a high part jh and a low part jl of k bits, block jh of
// row i is the run il xor jl, xor (ih xor jh) * 2^k.
[[gnu::always_inline]] inline void ZweiAddition(std::uint16_t* zellen, std::int32_t n, std::int32_t q,
                                                const Fortschritt& fortschritt) {
  const std::int32_t k = std::min(q, 6);
  const std::int32_t L = std::int32_t{1} << k, H = n / L;
  const std::int32_t breite = (L + Buendel - 1) / Buendel * Buendel;
  std::vector<std::uint16_t> lauf(static_cast<std::size_t>(breite), 0);
  std::uint16_t* aus = zellen;
  for (std::int32_t i = 0; i < n; ++i) {
    FortschrittMelden(fortschritt, i, n);
    const std::int32_t ih = i / L, il = i % L;
    std::uint16_t* __restrict r = lauf.data();
    for (std::int32_t x = 0; x < L; ++x) r[x] = static_cast<std::uint16_t>(il ^ x);
    for (std::int32_t jh = ih; jh < H; ++jh)
      aus = BlockSchreiben<true>(aus, r, static_cast<std::uint16_t>((ih ^ jh) << k), jh == ih ? il : 0, L);
  }
}

// The addition table of GF(p^q), odd p: digits added one by one modulo p.
// With the numbers split into k low and q-k high digits, block jh of row i
// is the low-part row of i plus (ih + jh) * L.
[[gnu::always_inline]] inline void UngeradeAddition(std::uint16_t* zellen, std::int32_t n, std::int32_t p,
                                                    std::int32_t q, const Fortschritt& fortschritt) {
  const std::int32_t k = (q + 1) / 2, L = Potenz(p, k), H = Potenz(p, q - k);
  // Sum tables of the low and of the high parts; the rows of the low one are
  // padded to whole bundles. Row x of a table over d digits: x + y less
  // p^(t+1) for every digit t where x_t + y_t >= p.
  auto summentabelle = [p](std::int32_t d, std::int32_t breite, std::int32_t faktor) {
    const std::int32_t groesse = Potenz(p, d);
    std::vector<std::int16_t> ziffern(static_cast<std::size_t>(d) * breite,
                                      0);  // digit t of y at t*breite + y
    for (std::int32_t y = 0; y < groesse; ++y)
      for (std::int32_t t = 0, rest = y; t < d; ++t, rest /= p)
        ziffern[static_cast<std::size_t>(t) * breite + y] = static_cast<std::int16_t>(rest % p);
    std::vector<std::uint16_t> tabelle(static_cast<std::size_t>(groesse) * breite);
    for (std::int32_t x = 0; x < groesse; ++x) {
      std::uint16_t* __restrict zeile = &tabelle[static_cast<std::size_t>(x) * breite];
      for (std::int32_t y = 0; y < breite; ++y) zeile[y] = static_cast<std::uint16_t>(x + y);
      for (std::int32_t t = 0, rest = x, stelle = p; t < d; ++t, rest /= p, stelle *= p) {
        const std::int16_t schwelle = static_cast<std::int16_t>(p - 1 - rest % p);
        const std::uint16_t abzug = static_cast<std::uint16_t>(stelle);
        const std::int16_t* __restrict z = &ziffern[static_cast<std::size_t>(t) * breite];
        for (std::int32_t y = 0; y < breite; ++y)
          zeile[y] = static_cast<std::uint16_t>(zeile[y] - (z[y] > schwelle ? abzug : 0));
      }
      for (std::int32_t y = 0; y < breite; ++y) zeile[y] = static_cast<std::uint16_t>(zeile[y] * faktor);
    }
    return tabelle;
  };
  const std::int32_t breite = (L + Buendel - 1) / Buendel * Buendel;
  const std::vector<std::uint16_t> niedrig = summentabelle(k, breite, 1);
  const std::vector<std::uint16_t> hoch = summentabelle(q - k, H, L);

  std::uint16_t* aus = zellen;
  for (std::int32_t i = 0; i < n; ++i) {
    FortschrittMelden(fortschritt, i, n);
    const std::int32_t ih = i / L, il = i % L;
    const std::uint16_t* __restrict lauf = &niedrig[static_cast<std::size_t>(il) * breite];
    const std::uint16_t* zeileH = &hoch[static_cast<std::size_t>(ih) * H];
    for (std::int32_t jh = ih; jh < H; ++jh)
      aus = BlockSchreiben<false>(aus, lauf, zeileH[jh], jh == ih ? il : 0, L);
  }
}

// The multiplication table of GF(2^q). Row i is split like j into a run of
// L = 2^k low-part products i*jl and H block values i*(jh x^k); a cell is
// their exclusive or. Rows are linear in i: row i is row i-1 plus the row of
// i xor (i-1), one of q masks 2^(m+1) - 1.
[[gnu::always_inline]] inline void ZweiMultiplikation(std::uint16_t* zellen, std::int32_t n, std::int32_t m,
                                                      std::int32_t q, const Fortschritt& fortschritt) {
  const std::int32_t k = std::min(q, std::max((q + 1) / 2, 4));
  const std::int32_t L = std::int32_t{1} << k, H = n / L;
  const std::int32_t breite = (L + Buendel - 1) / Buendel * Buendel;
  // The run and block values of the row of element e, from the images of
  // the powers of x (m is x^q reduced).
  auto zeileVon = [&](std::int32_t e, std::uint16_t* lauf, std::uint16_t* block) {
    std::int32_t basis[16];
    basis[0] = e;
    for (std::int32_t t = 1; t < q; ++t) {
      const std::int32_t v = basis[t - 1] << 1;
      basis[t] = v & n ? (v ^ n) ^ m : v;
    }
    lauf[0] = 0;
    for (std::int32_t s = 0; s < k; ++s)
      for (std::int32_t y = 0; y < (1 << s); ++y)
        lauf[(1 << s) + y] = static_cast<std::uint16_t>(lauf[y] ^ basis[s]);
    block[0] = 0;
    for (std::int32_t s = 0; s < q - k; ++s)
      for (std::int32_t y = 0; y < (1 << s); ++y)
        block[(1 << s) + y] = static_cast<std::uint16_t>(block[y] ^ basis[k + s]);
  };
  std::vector<std::uint16_t> schrittLauf(static_cast<std::size_t>(q) * breite, 0);
  std::vector<std::uint16_t> schrittBlock(static_cast<std::size_t>(q) * H, 0);
  for (std::int32_t t = 0; t < q; ++t)
    zeileVon((std::int32_t{2} << t) - 1, &schrittLauf[static_cast<std::size_t>(t) * breite],
             &schrittBlock[static_cast<std::size_t>(t) * H]);
  std::vector<std::uint16_t> lauf(static_cast<std::size_t>(breite), 0), block(static_cast<std::size_t>(H), 0);

  std::uint16_t* aus = zellen;
  for (std::int32_t i = 0; i < n; ++i) {
    FortschrittMelden(fortschritt, i, n);
    if (i > 0) {
      const std::int32_t t = __builtin_ctz(static_cast<unsigned>(i));
      const std::uint16_t* __restrict sl = &schrittLauf[static_cast<std::size_t>(t) * breite];
      const std::uint16_t* __restrict sb = &schrittBlock[static_cast<std::size_t>(t) * H];
      std::uint16_t* __restrict l = lauf.data();
      std::uint16_t* __restrict b = block.data();
      for (std::int32_t x = 0; x < breite; ++x) l[x] = static_cast<std::uint16_t>(l[x] ^ sl[x]);
      for (std::int32_t x = 0; x < H; ++x) b[x] = static_cast<std::uint16_t>(b[x] ^ sb[x]);
    }
    const std::uint16_t* __restrict r = lauf.data();
    const std::int32_t ih = i / L, il = i % L;
    for (std::int32_t jh = ih; jh < H; ++jh)
      aus = BlockSchreiben<true>(aus, r, block[static_cast<std::size_t>(jh)], jh == ih ? il : 0, L);
  }
}

// Every table routine once for the baseline and once with the twice as wide
// vectors of AVX2, chosen when the program runs.
template <auto R, class... A>
void Standard(A... a) {
  R(a...);
}

#if defined(__GNUC__) && defined(__x86_64__)
template <auto R, class... A>
[[gnu::target("avx2")]] void MitAvx2(A... a) {
  R(a...);
}
#endif

// ZERLAVIK_OHNE_AVX2 in the environment keeps the baseline loops, so that the
// tests cover them on a processor that has AVX2 too.
bool Avx2Nutzen() {
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool nutzen = __builtin_cpu_supports("avx2") && std::getenv("ZERLAVIK_OHNE_AVX2") == nullptr;
  return nutzen;
#else
  return false;
#endif
}

template <auto R, class... A>
auto Waehlen(void (*)(A...)) -> void (*)(A...) {
#if defined(__GNUC__) && defined(__x86_64__)
  if (Avx2Nutzen()) return MitAvx2<R, A...>;
#endif
  return Standard<R, A...>;
}

// The variant of the routine R for this processor, with the signature of R.
template <auto R>
auto Auswahl() {
  return Waehlen<R>(R);
}

// The multiplication table of GF(p^Q), odd p, row after row into zellen.
template <std::int32_t Q>
[[gnu::always_inline]] inline void UngeradeTabelle(std::uint16_t* zellen, std::int32_t n, std::int32_t p,
                                                   const Polynom& modul, const Fortschritt& fortschritt) {
  Ziffernzeilen<Q> zeilen(p, modul);
  std::uint16_t* aus = zellen;
  for (std::int32_t i = 0; i < n; ++i) {
    FortschrittMelden(fortschritt, i, n);
    if (i > 0) zeilen.Weiter(i);
    zeilen.Schreiben(aus, i);
    aus += n - i;
  }
}

using TabellenFunktion = void (*)(std::uint16_t*, std::int32_t, std::int32_t, const Polynom&,
                                  const Fortschritt&);

// GF(3^8) has the most digits among odd p within MaxOrdnung.
TabellenFunktion UngeradeFuer(std::int32_t q) {
  switch (q) {
    case 2:
      return Auswahl<UngeradeTabelle<2>>();
    case 3:
      return Auswahl<UngeradeTabelle<3>>();
    case 4:
      return Auswahl<UngeradeTabelle<4>>();
    case 5:
      return Auswahl<UngeradeTabelle<5>>();
    case 6:
      return Auswahl<UngeradeTabelle<6>>();
    case 7:
      return Auswahl<UngeradeTabelle<7>>();
    case 8:
      return Auswahl<UngeradeTabelle<8>>();
    default:
      throw std::invalid_argument("Die Ordnung übersteigt die größte, die das Programm aufbaut.");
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
  const std::size_t bytes = static_cast<std::size_t>(Zellenzahl(n) + Reserve) * sizeof(Zelle);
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
  if (q == 1)
    PrimAddition(Zeile(0), n, p, fortschritt);
  else if (p == 2)
    Auswahl<ZweiAddition>()(Zeile(0), n, q, fortschritt);
  else
    Auswahl<UngeradeAddition>()(Zeile(0), n, p, q, fortschritt);
  FortschrittMelden(fortschritt, n, n);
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
  // Multiplying by a fixed element is linear over GF(p): with j split into a
  // high part jh (digits k ... q-1) and a low part jl (digits 0 ... k-1),
  // i*j = i*(jh x^k) + i*jl. Both halves come from the images of the powers
  // of x, and a row follows from the one before by one more linear step.
  if (q == 1) {
    Auswahl<PrimMultiplikation>()(Zeile(0), n, p, fortschritt);
  } else if (p == 2) {
    std::int32_t m = 0;  // x^q reduced modulo the polynomial
    for (std::int32_t t = 0; t < q; ++t)
      if (IrrPolynom->Koeffizient(t) % 2 != 0) m |= std::int32_t{1} << t;
    Auswahl<ZweiMultiplikation>()(Zeile(0), n, m, q, fortschritt);
  } else {
    UngeradeFuer(q)(Zeile(0), n, p, *IrrPolynom, fortschritt);
  }
  FortschrittMelden(fortschritt, n, n);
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
  // The digits of j counted up in base p, so that each polynomial is one
  // allocation of its exact size.
  PolyArray elemente;
  elemente.reserve(static_cast<std::size_t>(n));
  IntArray ziffern(static_cast<std::size_t>(std::max(q, 1)) + 1, 0);
  std::size_t laenge = 1;
  for (std::int32_t j = 0; j < n; ++j) {
    elemente.emplace_back(IntArray(ziffern.begin(), ziffern.begin() + static_cast<std::ptrdiff_t>(laenge)));
    for (std::size_t t = 0;; ++t) {
      if (t == ziffern.size()) ziffern.push_back(0);
      if (++ziffern[t] < p) {
        laenge = std::max(laenge, t + 1);
        break;
      }
      ziffern[t] = 0;
    }
  }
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

C_Galois::C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, std::optional<Polynom> IrrPolynom,
                   OhneTabellen)
    : rechnend_(true),
      AddTabelle_(std::make_unique<C_Addtabelle>()),
      n_(n),
      p_(p),
      q_(q),
      IrrPolynom_(std::move(IrrPolynom)),
      Zuordnungen_(Elemente(n, p, q)) {}

std::int32_t C_Galois::SummeRechnen(std::int32_t a, std::int32_t b) const {
  // Digit by digit, base p, without carries.
  std::int32_t summe = 0;
  for (std::int32_t stelle = 1; a > 0 || b > 0; stelle *= p_, a /= p_, b /= p_)
    summe += (a % p_ + b % p_) % p_ * stelle;
  return summe;
}

std::int32_t C_Galois::ProduktRechnen(std::int32_t a, std::int32_t b) const {
  if (q_ == 1) return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b % p_);
  // Schoolbook product of the digit polynomials, then the remainder by the
  // monic modulus from the top down; q <= 14, so this stays small.
  std::int64_t x[32] = {}, y[32] = {}, c[64] = {};
  for (std::int32_t i = 0; i < q_; ++i, a /= p_, b /= p_) x[i] = a % p_, y[i] = b % p_;
  for (std::int32_t i = 0; i < q_; ++i)
    for (std::int32_t j = 0; j < q_; ++j) c[i + j] = (c[i + j] + x[i] * y[j]) % p_;
  const Polynom& m = *IrrPolynom_;
  for (std::int32_t d = 2 * q_ - 2; d >= q_; --d) {
    const std::int64_t f = c[d] % p_;
    if (f == 0) continue;
    for (std::int32_t i = 0; i <= q_; ++i)
      c[d - q_ + i] = ((c[d - q_ + i] - f * m.Koeffizient(i)) % p_ + p_) % p_;
  }
  std::int64_t wert = 0;
  for (std::int32_t i = q_ - 1; i >= 0; --i) wert = wert * p_ + c[i];
  return static_cast<std::int32_t>(wert);
}

IntArray C_Galois::Subtraktion(std::int32_t a, std::int32_t b) const {
  if (!rechnend_) return AddTabelle_->Urbilder(a, b);
  if (a < 0 || a >= n_ || b < 0 || b >= n_) return {};
  // b - a: a's digits negated, then added.
  std::int32_t minusA = 0;
  for (std::int32_t stelle = 1, r = a; r > 0; stelle *= p_, r /= p_) minusA += (p_ - r % p_) % p_ * stelle;
  return {SummeRechnen(b, minusA)};
}

IntArray C_Galois::Division(std::int32_t a, std::int32_t b) const {
  if (!rechnend_) return MultTabelle_->Urbilder(a, b);
  IntArray ergebnis;
  if (a < 0 || a >= n_) return ergebnis;
  for (std::int32_t x = 0; x < n_ && static_cast<std::int32_t>(ergebnis.size()) < C_Multtabelle::MaxUrbilder;
       ++x)
    if (ProduktRechnen(x, a) == b) ergebnis.push_back(x);
  return ergebnis;
}

void C_Galois::SetzePolynom(Polynom P, const Fortschritt& fortschritt) {
  if (rechnend_) {
    IrrPolynom_ = std::move(P);
    return;
  }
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
