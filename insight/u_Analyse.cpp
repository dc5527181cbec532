#include "insight/u_Analyse.h"

#include <algorithm>

#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"

namespace {

// Factors of one degree compare by the number their lower coefficients form
// as base-p digits: the highest lower coefficient decides first.
bool FaktorVor(const Flintfaktor& a, const Flintfaktor& b) {
  const std::int32_t ga = a.polynom.Grad(), gb = b.polynom.Grad();
  if (ga != gb) return ga < gb;
  for (std::int32_t i = ga - 1; i >= 0; --i)
    if (a.polynom.Koeffizient(i) != b.polynom.Koeffizient(i))
      return a.polynom.Koeffizient(i) < b.polynom.Koeffizient(i);
  return false;
}

// Largest modulus analysed: degree times the bits of p. Beyond it FLINT's
// factorisation takes seconds, and the order of x would need p^d - 1
// factored for a factor of large degree, which fails far earlier.
constexpr std::int32_t MaxAnalysebits = 4096;
constexpr std::int32_t MaxAnalysegrad = 2000;

std::int32_t HoechsterGrad(std::int32_t p) {
  std::int32_t bits = 0;
  for (std::uint32_t r = static_cast<std::uint32_t>(p); r != 0; r >>= 1) ++bits;
  return std::min(MaxAnalysegrad, MaxAnalysebits / bits);
}

// The monic polynomial of degree q whose lower coefficients are the base-p
// digits of nummer.
Polynom Kandidat(std::int64_t nummer, std::int32_t p, std::int32_t q) {
  IntArray k(static_cast<std::size_t>(q) + 1, 0);
  for (std::int32_t i = 0; i < q; ++i) {
    k[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(nummer % p);
    nummer /= p;
  }
  k[static_cast<std::size_t>(q)] = 1;
  return Polynom(std::move(k));
}

}  // namespace

std::string FaktorisierungText(const std::vector<Flintfaktor>& faktoren) {
  std::string text;
  for (const Flintfaktor& f : faktoren) {
    if (!text.empty()) text += '*';
    text += '(' + f.polynom.AlsText() + ')';
    if (f.exponent > 1) text += '^' + std::to_string(f.exponent);
  }
  return text;
}

Modulanalyse ModulAnalysieren(const Polynom& m, std::int32_t p) {
  if (p >= 2 && m.Grad() > HoechsterGrad(p))
    throw Fehler("Der Grad " + std::to_string(m.Grad()) + " ist über GF(" + std::to_string(p) +
                 ") zu groß für die Analyse (höchstens " + std::to_string(HoechsterGrad(p)) + ").");
  Modulanalyse a;
  a.p = p;
  a.grad = m.Grad();
  a.faktoren = FlintFaktorisieren(m, p);
  std::sort(a.faktoren.begin(), a.faktoren.end(), FaktorVor);
  a.irreduzibel = a.faktoren.size() == 1 && a.faktoren.front().exponent == 1;
  if (m.Koeffizient(0) != 0) a.ordnungX = FlintOrdnungXAusFaktoren(a.faktoren, p);
  a.einheiten = FlintEinheiten(a.faktoren, p);
  // In a field the units are the p^q - 1 non-zero elements; x is primitive
  // exactly when its order is all of them.
  a.primitiv = a.irreduzibel && a.ordnungX && *a.ordnungX == a.einheiten;
  if (a.irreduzibel)
    a.urteil = a.primitiv ? "irreduzibel und primitiv" : "irreduzibel, nicht primitiv";
  else
    a.urteil = "reduzibel: " + FaktorisierungText(a.faktoren) + " – kein Körper";
  return a;
}

Vorschlaege VorschlaegeBerechnen(std::int32_t p, std::int32_t q, std::int32_t anzahl) {
  if (p < 2 || !IstPrimzahl(p)) throw Fehler(std::to_string(p) + " ist keine Primzahl.");
  if (q < 2) throw Fehler("Vorschläge gibt es erst ab Grad 2.");
  std::int64_t ordnung = 1;
  for (std::int32_t i = 0; i < q; ++i) {
    ordnung *= p;
    if (ordnung > MaxOrdnung)
      throw Fehler("Die Ordnung " + std::to_string(p) + "^" + std::to_string(q) + " ist größer als " +
                   std::to_string(MaxOrdnung) + ".");
  }
  if (anzahl < 0) throw Fehler("Die Anzahl darf nicht negativ sein.");

  Vorschlaege v;
  v.p = p;
  v.q = q;
  v.conway = FlintConway(p, q);
  v.anzahlIrreduzibel = FlintAnzahlIrreduzibel(p, q);
  v.anzahlPrimitiv = FlintAnzahlPrimitiv(p, q);
  // Walk the monic polynomials in ascending order until the smallest
  // irreducible, the smallest primitive and the first `anzahl` are found.
  // Every degree q >= 1 has a primitive polynomial, so the walk ends.
  bool irreduziblesGefunden = false, primitivesGefunden = false;
  for (std::int64_t nummer = 0; nummer < ordnung; ++nummer) {
    if (irreduziblesGefunden && primitivesGefunden &&
        static_cast<std::int32_t>(v.irreduzible.size()) >= anzahl)
      break;
    Polynom kandidat = Kandidat(nummer, p, q);
    if (!FlintIrreduzibel(kandidat, p)) continue;
    if (!irreduziblesGefunden) {
      v.kleinstesIrreduzibles = kandidat;
      irreduziblesGefunden = true;
    }
    if (!primitivesGefunden && FlintPrimitiv(kandidat, p)) {
      v.kleinstesPrimitives = kandidat;
      primitivesGefunden = true;
    }
    if (static_cast<std::int32_t>(v.irreduzible.size()) < anzahl)
      v.irreduzible.push_back(std::move(kandidat));
  }
  return v;
}
