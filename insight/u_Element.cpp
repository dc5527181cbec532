/*
 * Derives per-element facts of GF(p^q) or GF(p)[x]/(m) from the multiplication and addition tables
 * of C_Galois. C_Feldwissen is built once per field: it checks the tables, decides irreducibility
 * with FLINT and, for a field, finds a generator alpha and builds exp, log and Zech tables, after
 * which Produkt and Summe work on exponents only. ElementfaktenBerechnen fills the number,
 * polynomial, vector and hex forms, then either field facts from the logs or ring facts from
 * scanning table rows. AlleElementfakten does this for all elements, sharing one table pass in the
 * ring case. Tables that contradict each other raise Fehler.
 */
#include "insight/u_Element.h"

#include <numeric>

#include "zahlentheorie/u_Flint.h"

namespace {

std::string Widerspruch(const C_Galois& feld) {
  return "Die Tabellen von GF(" + IntToStr(feld.n()) +
         ") widersprechen sich; die Elementfakten lassen sich nicht bestimmen.";
}

}  // namespace

// The do-while makes k = 0 give "0x0"; k = 193 gives "0xc1".
std::string HexText(std::int32_t k) {
  static const char ziffern[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), ziffern[k & 15]);
    k >>= 4;
  } while (k != 0);
  return "0x" + text;
}

C_Feldwissen::C_Feldwissen(const C_Galois& feld) : feld_(feld) {
  const std::int32_t n = feld.n();
  if (!feld.HatMultiplikation() ||
      (feld.HatTabellen() && (feld.MultTabelle() == nullptr || feld.MultTabelle()->Ordnung() != n ||
                              feld.AddTabelle().Ordnung() != n)))
    throw Fehler("GF(" + IntToStr(n) + ") hat keine vollständige Multiplikationstabelle.");
  // GF(p) with q = 1 is always a field; for q >= 2 the verdict comes from FLINT on the modulus,
  // not from the tables.
  istKoerper_ = feld.q() == 1 || FlintIrreduzibel(*feld.IrrPolynom(), feld.p());
  if (!istKoerper_) return;

  // Walks the powers of each candidate through the table; the first whose
  // cycle covers all n-1 units is alpha, and its walk is the exp table.
  exp_.assign(static_cast<std::size_t>(n - 1), 0);
  // Fills exp_ while walking and gives up as soon as a power returns to 1 before step n-1, i.e.
  // when the order of c is below n-1; so exp_ ends up holding the walk of the accepted candidate.
  auto kandidatPruefen = [&](std::int32_t c) {
    std::int32_t v = 1;
    exp_[0] = 1;
    for (std::int32_t e = 1; e < n - 1; ++e) {
      v = feld.Multiplikation(v, c);
      if (v == 1) return false;
      exp_[static_cast<std::size_t>(e)] = v;
    }
    return feld.Multiplikation(v, c) == 1;
  };
  // The polynomial x has element number p (coefficient 1 at x^1), so it is tried first and becomes
  // alpha whenever x is primitive.
  const std::int32_t x = feld.q() >= 2 ? feld.p() : -1;
  if (n == 2)
    alpha_ = 1;
  else if (x > 0 && kandidatPruefen(x))
    alpha_ = x;
  else
    for (std::int32_t c = 2; c < n && alpha_ < 0; ++c)
      if (c != x && kandidatPruefen(c)) alpha_ = c;
  if (alpha_ < 0) throw Fehler(Widerspruch(feld));
  // For GF(2) no walk runs, and exp_[0] would stay 0 from the assign.
  if (n == 2) exp_[0] = 1;

  log_.assign(static_cast<std::size_t>(n), -1);
  for (std::int32_t e = 0; e < n - 1; ++e) {
    const std::int32_t v = exp_[static_cast<std::size_t>(e)];
    // A value out of range or seen twice means the walk was not a permutation of the units;
    // log_[0] stays -1.
    if (v <= 0 || v >= n || log_[static_cast<std::size_t>(v)] >= 0) throw Fehler(Widerspruch(feld));
    log_[static_cast<std::size_t>(v)] = e;
  }
  // Row 1 of the addition table, read in order.
  zech_.assign(static_cast<std::size_t>(n - 1), -1);
  for (std::int32_t e = 0; e < n - 1; ++e) {
    const std::int32_t s = feld.Addition(1, exp_[static_cast<std::size_t>(e)]);
    // zech_[e] = log(1 + alpha^e); it stays -1 where 1 + alpha^e = 0, e.g. e = 0 when p = 2.
    if (s != 0) zech_[static_cast<std::size_t>(e)] = log_[static_cast<std::size_t>(s)];
  }
}

// Adds logs modulo n-1; for n = 8, log a = 5 and log b = 4 give Exp(9 mod 7) = Exp(2). The 64-bit
// sum avoids overflow.
std::int32_t C_Feldwissen::Produkt(std::int32_t a, std::int32_t b) const {
  if (a == 0 || b == 0) return 0;
  const std::int64_t m = feld_.n() - 1;
  return Exp(static_cast<std::int32_t>((static_cast<std::int64_t>(Log(a)) + Log(b)) % m));
}

std::int32_t C_Feldwissen::Summe(std::int32_t a, std::int32_t b) const {
  if (a == 0) return b;
  if (b == 0) return a;
  // a + b = a * (1 + b/a).
  const std::int32_t m = feld_.n() - 1;
  const std::int32_t la = Log(a);
  // The index is log(b/a) = log b - log a, kept non-negative by adding m; a Zech value of -1 means
  // b = -a, so the sum is 0.
  const std::int32_t z = zech_[static_cast<std::size_t>((Log(b) - la + m) % m)];
  return z < 0 ? 0 : Exp(static_cast<std::int32_t>((static_cast<std::int64_t>(la) + z) % m));
}

// Counts exponents coprime to n-1, i.e. Euler's phi of n-1; n = 8 gives 6. A ring has no primitive
// elements, so the result is 0.
std::int32_t C_Feldwissen::AnzahlPrimitive() const {
  if (!istKoerper_) return 0;
  const std::int32_t m = feld_.n() - 1;
  std::int32_t anzahl = 0;
  for (std::int32_t e = 0; e < m; ++e)
    if (std::gcd(e, m) == 1) ++anzahl;
  return m == 1 ? 1 : anzahl;
}

namespace {

std::int32_t Mal(const C_Feldwissen& w, std::int32_t a, std::int32_t b) { return w.Produkt(a, b); }

void KoerperfaktenBerechnen(const C_Feldwissen& w, std::int32_t k, Elementfakten& f) {
  const C_Galois& feld = w.Feld();
  const std::int32_t n = feld.n(), p = feld.p(), q = feld.q();
  const std::int64_t m = n - 1;
  f.alpha = w.Alpha();
  f.einheit = k != 0;
  f.primitiv = false;

  // Frobenius orbit: log(k^p) = p * log(k) mod (n-1).
  std::vector<std::int32_t> konj{k};
  if (k != 0) {
    // Order is m/gcd(l, m) and the inverse is alpha^(m-l); for n = 16 and l = 6, gcd 3 gives order
    // 5 and inverse Exp(9).
    const std::int64_t l = w.Log(k);
    const std::int64_t g = std::gcd(l, m);
    f.log = static_cast<std::int32_t>(l);
    f.ordnung = static_cast<std::int32_t>(m / g);
    f.inverses = w.Exp(static_cast<std::int32_t>((m - l) % m));
    f.primitiv = g == 1;
    std::int64_t e = l;
    // Multiplying the log by p is the Frobenius map; the walk stops when it returns to l, so the
    // orbit size d divides q. For k = 0 the orbit is just {0}.
    for (std::int32_t i = 1; i < q; ++i) {
      e = e * p % m;
      if (e == l) break;
      konj.push_back(w.Exp(static_cast<std::int32_t>(e)));
    }
  }
  const std::size_t d = konj.size();

  // Trace and norm over all q Frobenius images; the orbit repeats q/d times.
  std::int32_t spur = 0, norm = 1;
  // For k = 0 both trace and norm come out 0, since every image is 0.
  for (std::int32_t i = 0; i < q; ++i) {
    const std::int32_t c = konj[static_cast<std::size_t>(i) % d];
    spur = w.Summe(spur, c);
    norm = Mal(w, norm, c);
  }

  // Minimal polynomial: product of (X - c) over the orbit, coefficients as
  // element numbers, lowest first.
  const std::int32_t minusEins = p - 1;  // the constant polynomial p-1 is element p-1
  std::vector<std::int32_t> koeff{1};
  for (std::int32_t c : konj) {
    // In characteristic 2, -c = c.
    const std::int32_t negc = p == 2 ? c : Mal(w, minusEins, c);
    std::vector<std::int32_t> neu(koeff.size() + 1, 0);
    for (std::size_t j = 0; j < koeff.size(); ++j) {
      // Multiplying by (X - c): each coefficient moves up one place, and -c times it is added in
      // place.
      neu[j + 1] = w.Summe(neu[j + 1], koeff[j]);
      neu[j] = w.Summe(neu[j], Mal(w, negc, koeff[j]));
    }
    koeff = std::move(neu);
  }
  // The minimal polynomial, trace and norm must lie in GF(p), i.e. have element numbers below p;
  // anything else means the tables are inconsistent.
  for (std::int32_t c : koeff)
    if (c >= p) throw Fehler(Widerspruch(feld));
  if (spur >= p || norm >= p) throw Fehler(Widerspruch(feld));

  f.minimalpolynom = Polynom(std::move(koeff)).AlsText();
  f.spur = spur;
  f.norm = norm;
  f.konjugierte = std::move(konj);
}

// Ring facts of k from the annihilator count, an inverse (or -1) and the
// multiplicative order (0 when unknown yet).
void RingfaktenSetzen(Elementfakten& f, std::int32_t nullen, std::int32_t inverses, std::int32_t ordnung) {
  f.annihilatoren = nullen;
  // y = 0 always annihilates, so more than one zero means a zero divisor; the element 0 keeps its
  // default.
  if (f.zahl != 0) f.nullteiler = nullen > 1;
  f.einheit = inverses >= 0;
  // A non-unit keeps the default inverse and order.
  if (!f.einheit) return;
  f.inverses = inverses;
  f.ordnung = ordnung;
}

// The powers k, k^2, ..., 1 of a unit through the table.
std::vector<std::int32_t> Potenzen(const C_Galois& feld, std::int32_t k) {
  std::vector<std::int32_t> potenzen{k};
  while (potenzen.back() != 1) {
    potenzen.push_back(feld.Multiplikation(potenzen.back(), k));
    // More than n powers without reaching 1 cannot happen for a unit, so the table contradicts
    // itself.
    if (static_cast<std::int32_t>(potenzen.size()) > feld.n()) throw Fehler(Widerspruch(feld));
  }
  return potenzen;
}

void RingfaktenBerechnen(const C_Galois& feld, std::int32_t k, Elementfakten& f) {
  const std::int32_t n = feld.n();
  std::int32_t nullen = 0, inverses = -1;
  for (std::int32_t y = 0; y < n; ++y) {
    // Scans row k: counts y with k·y = 0, including y = 0, and keeps the first y with k·y = 1.
    const std::int32_t z = feld.Multiplikation(k, y);
    if (z == 0) ++nullen;
    if (z == 1 && inverses < 0) inverses = y;
  }
  const std::int32_t ordnung = inverses >= 0 ? static_cast<std::int32_t>(Potenzen(feld, k).size()) : 0;
  RingfaktenSetzen(f, nullen, inverses, ordnung);
}

Elementfakten Grundfakten(const C_Feldwissen& wissen, std::int32_t k) {
  const C_Galois& feld = wissen.Feld();
  const std::int32_t n = feld.n(), p = feld.p(), q = feld.q();
  if (k < 0 || k >= n)
    throw Fehler("Die Elementnummer " + IntToStr(k) + " liegt nicht zwischen 0 und " + IntToStr(n - 1) + ".");
  Elementfakten f;
  f.zahl = k;
  f.polynom = Elementpolynom(k, p).AlsText();
  f.vektor.reserve(static_cast<std::size_t>(q));
  // The same base-p digits as the element number, lowest first.
  for (std::int32_t i = 0, r = k; i < q; ++i, r /= p) f.vektor.push_back(r % p);
  if (p == 2) f.hex = HexText(k);
  // Every non-zero element has additive order p in characteristic p.
  f.additiveOrdnung = k == 0 ? 1 : p;
  return f;
}

}  // namespace

Elementfakten ElementfaktenBerechnen(const C_Feldwissen& wissen, std::int32_t k) {
  Elementfakten f = Grundfakten(wissen, k);
  if (wissen.IstKoerper())
    KoerperfaktenBerechnen(wissen, k, f);
  else
    RingfaktenBerechnen(wissen.Feld(), k, f);
  return f;
}

std::vector<Elementfakten> AlleElementfakten(const C_Feldwissen& wissen) {
  const C_Galois& feld = wissen.Feld();
  const std::int32_t n = feld.n();
  std::vector<Elementfakten> alle;
  alle.reserve(static_cast<std::size_t>(n));
  if (wissen.IstKoerper()) {
    for (std::int32_t k = 0; k < n; ++k) alle.push_back(ElementfaktenBerechnen(wissen, k));
    return alle;
  }
  // One pass over the stored half of the table, row by row, instead of a
  // row and a column per element.
  std::vector<std::int32_t> nullen(static_cast<std::size_t>(n), 0), inverse(static_cast<std::size_t>(n), -1);
  for (std::int32_t i = 0; i < n; ++i) {
    // Only j >= i is read, which relies on the multiplication being commutative; a diagonal zero
    // is counted once.
    for (std::int32_t j = i; j < n; ++j) {
      const std::int32_t z = feld.Multiplikation(i, j);
      if (z == 0) {
        ++nullen[static_cast<std::size_t>(i)];
        if (j != i) ++nullen[static_cast<std::size_t>(j)];
      } else if (z == 1) {
        // In a ring an inverse is unique, so overwriting from a later pair changes nothing.
        inverse[static_cast<std::size_t>(i)] = j;
        inverse[static_cast<std::size_t>(j)] = i;
      }
    }
  }
  // A walk through the powers of k also gives the order of every power
  // k^i with gcd(i, ord k) = 1.
  std::vector<std::int32_t> ordnungen(static_cast<std::size_t>(n), 0);
  for (std::int32_t k = 0; k < n; ++k) {
    // Non-units are skipped, as are elements whose order an earlier walk already set.
    if (inverse[static_cast<std::size_t>(k)] < 0 || ordnungen[static_cast<std::size_t>(k)] > 0) continue;
    const std::vector<std::int32_t> potenzen = Potenzen(feld, k);
    const auto ordnung = static_cast<std::int32_t>(potenzen.size());
    // potenzen[i-1] is k^i, whose order is ord/gcd(i, ord); with ord = 6, i = 1 and i = 5 both get
    // 6.
    for (std::int32_t i = 1; i <= ordnung; ++i)
      if (std::gcd(i, ordnung) == 1)
        ordnungen[static_cast<std::size_t>(potenzen[static_cast<std::size_t>(i - 1)])] = ordnung;
  }
  for (std::int32_t k = 0; k < n; ++k) {
    Elementfakten f = Grundfakten(wissen, k);
    const auto i = static_cast<std::size_t>(k);
    // Non-units pass inverse -1 and order 0, which RingfaktenSetzen leaves unset.
    RingfaktenSetzen(f, nullen[i], inverse[i], ordnungen[i]);
    alle.push_back(std::move(f));
  }
  return alle;
}
