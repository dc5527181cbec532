/*
 * Turns an element number k into the text of a chosen representation and decides which
 * representations apply. The C_Galois overloads need only p, q and n, so Potenz falls back to the
 * plain number there. The C_Feldwissen overloads add the power form α^e through the log table, and
 * only when the ring is a field. ElementLatex first replaces an impossible representation or an
 * out-of-range k by Zahl, then formats. ElementReihenfolge gives the row order, either plain
 * numbers or 0 followed by the powers of alpha.
 */
#include "insight/u_Darstellung.h"

#include "insight/u_Rechenweg.h"

namespace {

// Reads k as base-p digits, lowest first, padded to q entries; k = 6, p = 2, q = 3 gives
// "(0,1,1)".
std::string VektorText(const C_Galois& feld, std::int32_t k) {
  std::string text = "(";
  for (std::int32_t i = 0; i < feld.q(); ++i, k /= feld.p()) {
    if (i > 0) text += ',';
    text += IntToStr(k % feld.p());
  }
  return text + ")";
}

// The exponent of k to base alpha, or -1 for 0.
std::int32_t Exponent(const C_Feldwissen& w, std::int32_t k) { return k == 0 ? -1 : w.Log(k); }

}  // namespace

// Potenz needs the log table, which only C_Feldwissen has, so it is refused here; the other
// overload decides Potenz itself and delegates the rest.
bool DarstellungMoeglich(Darstellung d, const C_Galois& feld) {
  switch (d) {
    case Darstellung::Potenz:
      return false;
    case Darstellung::Hex:
      return feld.p() == 2;
    default:
      return true;
  }
}

bool DarstellungMoeglich(Darstellung d, const C_Feldwissen& wissen) {
  return d == Darstellung::Potenz ? wissen.IstKoerper() : DarstellungMoeglich(d, wissen.Feld());
}

std::string ElementText(const C_Galois& feld, std::int32_t k, Darstellung d) {
  // A number outside 0..n-1 prints as decimal in every representation, so callers can pass
  // unchecked values.
  if (k < 0 || k >= feld.n()) return IntToStr(k);
  switch (d) {
    case Darstellung::Polynom:
      return Elementpolynom(k, feld.p()).AlsText();
    case Darstellung::Vektor:
      return VektorText(feld, k);
    case Darstellung::Hex:
      if (feld.p() == 2) return HexText(k);
      break;
    case Darstellung::Potenz:
    case Darstellung::Zahl:
      break;
  }
  return IntToStr(k);
}

std::string ElementText(const C_Feldwissen& wissen, std::int32_t k, Darstellung d) {
  const C_Galois& feld = wissen.Feld();
  // Anything but a valid Potenz in a field goes to the C_Galois text, which also covers the Hex
  // fallback for p != 2.
  if (d != Darstellung::Potenz || !wissen.IstKoerper() || k < 0 || k >= feld.n())
    return ElementText(feld, k, d);
  const std::int32_t e = Exponent(wissen, k);
  if (e < 0) return "0";
  if (e == 0) return "1";
  if (e == 1) return "α";
  return "α^" + IntToStr(e);
}

std::string ElementLatex(const C_Feldwissen& wissen, std::int32_t k, Darstellung d) {
  const C_Galois& feld = wissen.Feld();
  // After this check Hex is only reached for p = 2 and Potenz only in a field, so the cases below
  // need no own guards.
  if (!DarstellungMoeglich(d, wissen) || k < 0 || k >= feld.n()) d = Darstellung::Zahl;
  switch (d) {
    case Darstellung::Polynom:
      return RwPolynomText(RwAusPolynom(Elementpolynom(k, feld.p())), RwForm::Latex);
    case Darstellung::Vektor:
      return VektorText(feld, k);
    case Darstellung::Hex:
      return "\\mathtt{" + HexText(k) + "}";
    case Darstellung::Potenz: {
      const std::int32_t e = Exponent(wissen, k);
      if (e < 0) return "0";
      if (e == 0) return "1";
      if (e == 1) return "\\alpha";
      return "\\alpha^{" + IntToStr(e) + "}";
    }
    case Darstellung::Zahl:
      break;
  }
  return IntToStr(k);
}

std::vector<std::int32_t> ElementReihenfolge(const C_Feldwissen& wissen, Reihenfolge r) {
  const std::int32_t n = wissen.Feld().n();
  std::vector<std::int32_t> folge;
  folge.reserve(static_cast<std::size_t>(n));
  // Exp(0..n-2) lists every unit exactly once, because the constructor refuses an exp table with
  // repeats, so the order is a permutation of all n elements.
  if (r == Reihenfolge::Potenzen && wissen.IstKoerper()) {
    folge.push_back(0);
    for (std::int32_t e = 0; e < n - 1; ++e) folge.push_back(wissen.Exp(e));
  } else {
    for (std::int32_t k = 0; k < n; ++k) folge.push_back(k);
  }
  return folge;
}

const char* DarstellungName(Darstellung d) {
  switch (d) {
    case Darstellung::Zahl:
      return "Zahl";
    case Darstellung::Polynom:
      return "Polynom";
    case Darstellung::Vektor:
      return "Vektor";
    case Darstellung::Potenz:
      return "Potenz";
    case Darstellung::Hex:
      return "Hex";
  }
  return "Zahl";
}
