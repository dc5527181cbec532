/*
 * Polynomial arithmetic on 32-bit coefficients plus two text readers. Every sum and product goes
 * through the wrapping helpers, so overflow wraps modulo 2^32 instead of being undefined.
 * Polynomrechnung adds coefficient by coefficient, multiplies term by term and takes remainders by
 * long division. Results are handed back as new Polynom objects. PolynomEinlesen checks a typed
 * monic polynomial of degree q strictly and builds it only once the whole text is accepted.
 * PolynomAusText reads AlsText output loosely and bounds the degree before it resizes anything.
 */
#include "arithmetic/u_Polynome.h"

#include <algorithm>
#include <vector>

namespace {

// 32-bit signed arithmetic that wraps like the hardware instead of being
// undefined on overflow.
std::int32_t PlusW(std::int32_t a, std::int32_t b) {
  // Unsigned arithmetic is defined modulo 2^32; converting back to int32 keeps the wrapped bit
  // pattern.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t MinusW(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t MalW(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Numbers of a polynomial text stop growing just above the 32-bit range, so
// that "too large" stays too large and never folds back.
constexpr std::int64_t Zuviel = 2147483648LL;

std::int64_t Weiterzaehlen(std::int64_t zahl, int ziffer) {
  // zahl never exceeds Zuviel, so zahl * 10 + 9 fits easily in 64 bits; once capped it stays at
  // Zuviel.
  return std::min(zahl * 10 + ziffer, Zuviel);
}

}  // namespace

std::int32_t Polynom::Wert(std::int32_t x) const {
  std::int32_t summe = 0;
  std::int32_t potenz = 1;
  // Coefficients run lowest first, so the running power x^i meets c_i. Example {1,0,1} at x = 2: 1
  // + 0 + 4 = 5.
  for (std::int32_t c : Koeffizienten) {
    summe = PlusW(summe, MalW(c, potenz));
    potenz = MalW(potenz, x);
  }
  return summe;
}

void Polynom::Modulo(std::int32_t p) {
  // A non-positive p leaves every coefficient unchanged.
  if (p <= 0) return;
  for (std::int32_t& c : Koeffizienten) {
    // Same residue as adding p until non-negative, then taking the remainder.
    const std::int32_t r = c % p;
    // % truncates toward zero, so r has the sign of c. Example c = -7, p = 5: r = -2, stored as 3.
    c = r < 0 ? r + p : r;
  }
}

std::string Polynom::AlsText() const {
  std::string text;
  // Terms are built from the lowest power up and each is put in front, so the text reads highest
  // first. Example {1,0,2,1} gives "x^3+2x^2+1".
  for (std::int32_t i = 0; i <= Grad(); ++i) {
    const std::int32_t c = Koeffizienten[static_cast<std::size_t>(i)];
    if (c == 0) continue;
    std::string term;
    if (i == 0) {
      term = IntToStr(c);
    } else {
      if (c != 1) term = IntToStr(c);
      term += i == 1 ? "x" : "x^" + IntToStr(i);
    }
    text = text.empty() ? term : term + "+" + text;
  }
  return text.empty() ? "0" : text;
}

Polynom Polynomrechnung::Addieren(const Polynom& a, const Polynom& b) const {
  const std::int32_t grad = std::max(a.Grad(), b.Grad());
  // Size is the larger stored degree plus one; two empty operands give an empty result, and
  // Koeffizient supplies 0 beyond a shorter operand.
  IntArray summe(static_cast<std::size_t>(grad + 1));
  for (std::int32_t i = 0; i <= grad; ++i)
    summe[static_cast<std::size_t>(i)] = PlusW(a.Koeffizient(i), b.Koeffizient(i));
  return Polynom(std::move(summe));
}

Polynom Polynomrechnung::Multiplizieren(const Polynom& a, const Polynom& b) const {
  // An operand without coefficients gives the empty polynomial.
  if (a.Grad() < 0 || b.Grad() < 0) return Polynom();
  // Length is the sum of the stored degrees plus one, so a zero on top of either operand stays in
  // the product.
  IntArray produkt(static_cast<std::size_t>(a.Grad() + b.Grad() + 1), 0);
  const IntArray& ka = a.AlleKoeffizienten();
  const IntArray& kb = b.AlleKoeffizienten();
  for (std::size_t i = 0; i < ka.size(); ++i)
    for (std::size_t j = 0; j < kb.size(); ++j)
      produkt[i + j] = PlusW(produkt[i + j], MalW(ka[i], kb[j]));
  return Polynom(std::move(produkt));
}

Polynom Polynomrechnung::Rest(const Polynom& a, const Polynom& m) const {
  // Works on a copy of a; w shrinks as leading zeros are dropped.
  IntArray w = a.AlleKoeffizienten();
  const std::int32_t g = m.Grad();
  // A modulus with no coefficients returns a unchanged.
  if (g < 0) return Polynom(std::move(w));
  const IntArray& km = m.AlleKoeffizienten();
  const std::int32_t mg = km[static_cast<std::size_t>(g)];
  std::int32_t s = static_cast<std::int32_t>(w.size()) - 1;
  while (s >= g) {
    // Quotient truncated toward zero; a zero top coefficient of m allows none.
    const std::int32_t t = mg == 0 ? 0 : (mg == -1 ? MinusW(0, w[static_cast<std::size_t>(s)])
                                                   : w[static_cast<std::size_t>(s)] / mg);
    const std::int32_t d = s - g;
    bool nurNullen = true;
    // Subtracts t * x^d * m from the top down. Zeros met before the first nonzero difference are
    // cut off, so w never keeps a zero on top and ends empty when all cancels. Example a = x^2+1,
    // m = x+1: the first pass leaves {1,-1}, the second {2}.
    for (std::int32_t i = s; i >= 0; --i) {
      const std::int32_t produkt = i >= d ? MalW(km[static_cast<std::size_t>(i - d)], t) : 0;
      const std::int32_t differenz = MinusW(w[static_cast<std::size_t>(i)], produkt);
      if (nurNullen && differenz == 0) {
        w.resize(static_cast<std::size_t>(i));
      } else {
        nurNullen = false;
        w[static_cast<std::size_t>(i)] = differenz;
      }
    }
    const std::int32_t neu = static_cast<std::int32_t>(w.size()) - 1;
    // Only a modulus that is not monic can leave the top in place; stop
    // rather than loop for ever.
    if (neu >= s) break;
    s = neu;
  }
  return Polynom(std::move(w));
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

bool PolynomEinlesen(Polynom& aus, std::string_view text, std::int32_t p, std::int32_t q) {
  // The shortest acceptable text is of the form "x+1", with three characters.
  if (text.size() < 3) return false;
  const char letztes = text.back();
  if (!IstZiffer(letztes) && letztes != 'x' && letztes != 'X') return false;
  if (text.front() != 'x' && text.front() != 'X') return false;
  if (q < 0) return false;

  // The terms written, as (power, coefficient); powers strictly descend, so
  // no cell is written twice and the array is made only once accepted.
  std::vector<std::pair<std::int64_t, std::int64_t>> terme;
  // A term starts with coefficient 1, and the text starts with x, hence exponent 1. schranke = q +
  // 1 lets the first power be at most q. Each accepted term lowers the bound to its own power, so
  // powers strictly descend.
  std::int64_t koeffizient = 1;
  std::int64_t zahl = 0;
  std::int64_t exponent = 1;
  std::int64_t schranke = static_cast<std::int64_t>(q) + 1;
  bool nachX = false, nachPlus = false, nachDach = false, inZahl = false;

  for (char c : text) {
    if (c == '+') {
      // A '+' must follow a number or an x, and the term it ends must lie below the previous
      // power.
      if ((!inZahl && !nachX) || exponent >= schranke) return false;
      terme.emplace_back(exponent, koeffizient);
      schranke = exponent;
      // A term stays at power 0 until an x appears, so a lone number is the constant.
      exponent = 0;
      koeffizient = 1;
      nachPlus = true;
      nachX = nachDach = inZahl = false;
    } else if (c == 'x' || c == 'X') {
      if (nachDach || nachX) return false;
      exponent = 1;
      nachX = true;
      nachPlus = nachDach = inZahl = false;
    } else if (c == '^') {
      if (!nachX) return false;
      nachDach = true;
      nachX = nachPlus = inZahl = false;
    } else if (IstZiffer(c)) {
      // "x2" is refused; a coefficient must come before its x.
      if (nachX) return false;
      const int ziffer = c - '0';
      zahl = inZahl ? Weiterzaehlen(zahl, ziffer) : ziffer;
      if (nachPlus) {
        koeffizient = zahl;
        // Only digits after '+' are coefficients and checked against p; nachPlus stays set across
        // the digits, so the whole number is checked.
        if (zahl >= p) return false;
      }
      if (nachDach) exponent = zahl;
      inZahl = true;
      nachX = false;
    } else {
      return false;
    }
  }
  // The last term, which has no '+' after it, gets the same bound check.
  if (exponent >= schranke) return false;
  terme.emplace_back(exponent, koeffizient);

  // Monic of degree q: the first term must be x^q itself.
  if (terme.front().first != q) return false;
  IntArray koeffizienten(static_cast<std::size_t>(q) + 1, 0);
  for (const auto& [potenz, wert] : terme)
    koeffizienten[static_cast<std::size_t>(potenz)] = static_cast<std::int32_t>(wert);
  aus = Polynom(std::move(koeffizienten));
  return true;
}

std::optional<Polynom> PolynomAusText(std::string_view text, std::int32_t maxGrad) {
  // Power 0 is always present. Later terms overwrite or extend the array.
  IntArray koeffizienten(1, 0);
  std::int64_t koeffizient = 1;
  std::int64_t exponent = 0;
  std::int64_t zahl = 0;
  bool inZahl = false, nachPlus = false, nachDach = false, fuehrendeZahl = false;

  auto speichern = [&]() -> bool {
    // Refused before any resize, so at most maxGrad + 1 coefficients are allocated.
    if (exponent > maxGrad) return false;
    if (koeffizienten.size() < static_cast<std::size_t>(exponent) + 1)
      koeffizienten.resize(static_cast<std::size_t>(exponent) + 1, 0);
    koeffizienten[static_cast<std::size_t>(exponent)] = static_cast<std::int32_t>(koeffizient);
    return true;
  };

  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '+') {
      if (!speichern()) return std::nullopt;
      exponent = 0;
      koeffizient = 1;
      nachPlus = true;
      inZahl = nachDach = fuehrendeZahl = false;
    } else if (c == 'x' || c == 'X') {
      exponent = 1;
      inZahl = nachPlus = nachDach = fuehrendeZahl = false;
    } else if (c == '^') {
      nachDach = true;
      inZahl = nachPlus = fuehrendeZahl = false;
    } else if (IstZiffer(c)) {
      // Only a number that opens the text or follows '+' is a coefficient, as in "5" or "3x";
      // digits after '^' set the power.
      if (k == 0) fuehrendeZahl = true;
      const int ziffer = c - '0';
      zahl = inZahl ? Weiterzaehlen(zahl, ziffer) : ziffer;
      // A coefficient beyond the 32-bit range is kept at its largest value.
      if (nachPlus || fuehrendeZahl) koeffizient = std::min<std::int64_t>(zahl, 2147483647);
      if (nachDach) exponent = zahl;
      inZahl = true;
    }
  }
  if (!speichern()) return std::nullopt;
  return Polynom(std::move(koeffizienten));
}

Polynom PolynomAusText(std::string_view text) {
  // 2147483646 keeps exponent + 1 within 32 bits; a refused text gives the empty polynomial.
  return PolynomAusText(text, 2147483646).value_or(Polynom());
}
