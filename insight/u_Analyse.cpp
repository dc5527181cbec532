#include "insight/u_Analyse.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Typen.h"
#include "arithmetic/u_Zeitbudget.h"
#include "field/u_Galois.h"
#include "zahlentheorie/u_FlintGross.h"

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

// Largest modulus analysed. Only the factorisation of m has to come; FLINT's
// time for it grows about as degree^2 * bits(p) (measured: GF(2) degree 2000
// and GF(1009) degree 1000 in about a second), so that product is bounded.
constexpr double MaxAnalyseaufwand = 16e6;
constexpr std::int32_t MaxAnalysegrad = 2000;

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

std::int32_t AnalyseHoechstgradBits(std::int64_t bits) {
  const auto grad =
      static_cast<std::int32_t>(std::sqrt(MaxAnalyseaufwand / static_cast<double>(std::max<std::int64_t>(bits, 4))));
  return std::min(MaxAnalysegrad, grad);
}

std::int32_t AnalyseHoechstgrad(std::int32_t p) {
  std::int32_t bits = 0;
  for (std::uint32_t r = static_cast<std::uint32_t>(std::max(p, 2)); r != 0; r >>= 1) ++bits;
  return AnalyseHoechstgradBits(bits);
}

Modulanalyse ModulAnalysieren(const Polynom& m, std::int32_t p) {
  if (p >= 2 && m.Grad() > AnalyseHoechstgrad(p))
    throw Fehler("Der Grad " + std::to_string(m.Grad()) + " ist über GF(" + std::to_string(p) +
                 ") zu groß für die Analyse (höchstens " + std::to_string(AnalyseHoechstgrad(p)) + ").");
  Modulanalyse a;
  a.p = p;
  a.grad = m.Grad();
  a.faktoren = FlintFaktorisieren(m, p);
  std::sort(a.faktoren.begin(), a.faktoren.end(), FaktorVor);
  a.irreduzibel = a.faktoren.size() == 1 && a.faktoren.front().exponent == 1;
  a.einheiten = FlintEinheiten(a.faktoren, p);
  bool zeitUm = false;
  if (m.Koeffizient(0) == 0) {
    a.ordnungXGrund = "x teilt das Polynom; x ist keine Einheit";
  } else {
    // The order needs p^d - 1 factored for every factor's degree d; what
    // cannot be had in time stays unknown, the rest of the answer stands.
    try {
      a.ordnungX = FlintOrdnungXAusFaktoren(a.faktoren, p);
    } catch (const NichtBerechenbar& e) {
      a.ordnungXGrund = e.what();
    } catch (const Zeitueberschreitung& e) {
      a.ordnungXGrund = e.what();
      zeitUm = true;
    }
  }
  // In a field the units are the p^q - 1 non-zero elements; x is primitive
  // exactly when its order is all of them.
  if (!a.irreduzibel)
    a.primitiv = false;
  else if (a.ordnungX)
    a.primitiv = *a.ordnungX == a.einheiten;
  else if (m.Koeffizient(0) == 0)
    a.primitiv = false;  // m = x: GF(p) with x = 0
  if (!a.irreduzibel)
    a.urteil = "reduzibel: " + FaktorisierungText(a.faktoren) + " – kein Körper";
  else if (!a.primitiv)
    a.urteil = zeitUm ? FgUrteilOffenZeit : FgUrteilOffenZerlegung;
  else
    a.urteil = *a.primitiv ? "irreduzibel und primitiv" : "irreduzibel, nicht primitiv";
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
