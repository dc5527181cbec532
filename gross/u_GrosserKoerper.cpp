/*
 * Implements a calculator for GF(p)[x]/(m): a prime field when m is x, an extension field when m
 * is irreducible, and otherwise a general quotient ring. Text for p is read as a small expression,
 * checked against a bit limit and tested for primality. The modulus is read from hex (for p = 2)
 * or as polynomial text, reduced mod p and required to be monic. C_GrosserKoerper wraps the
 * resulting FgRing. Rechnen reads operands in one of three forms, applies an operation and returns
 * its text, with worked steps when the degree is small. The factorisations of m and of the unit
 * group's order are computed on first use and cached under separate mutexes, and gruppenordnung_
 * is read only after Gruppenfaktoren has produced a list.
 */
#include "gross/u_GrosserKoerper.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <utility>

#include "arithmetic/u_Text.h"
#include "arithmetic/u_Typen.h"
#include "arithmetic/u_Zeitbudget.h"

namespace {

// Worked steps are shown up to this degree; beyond it nobody reads them.
constexpr std::int64_t RechenwegMaxGrad = 16;
// The highest power an element text may name before it is reduced.
constexpr std::int64_t MaxEingabeGrad = 100000;

// Quotes of input in messages: whole characters, the same length everywhere.
std::string Kurz(std::string_view text) { return Kurzfassung(text); }

// Blanks out, the typographic minus and the multiplication dot read as ASCII.
std::string Saeubern(std::string_view text) {
  // Walks the text byte by byte, so the multi-byte UTF-8 signs are matched as byte sequences; for
  // example "3 · x − 1" becomes "3*x-1".
  std::string erg;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    // U+2212 takes three bytes in UTF-8, so i += 2 together with the loop's ++i steps past all
    // three.
    if (text.substr(i, 3) == "−") {
      erg += '-';
      i += 2;
      continue;
    }
    // U+00B7 takes two bytes in UTF-8, so one extra step skips its second byte.
    if (text.substr(i, 2) == "·") {
      erg += '*';
      i += 1;
      continue;
    }
    erg += c;
  }
  return erg;
}

// Accepts only unsigned ASCII digits, so "-5" is not decimal here; in Lesen it falls through to
// polynomial parsing.
bool IstDezimal(std::string_view t) {
  return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

bool HatHexPraefix(std::string_view t) {
  return t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
}

// Drops zero coefficients from the top so that size() - 1 is the degree; the zero polynomial
// becomes empty, which callers test for with empty().
FgPolynom Trimmen(FgPolynom a) {
  while (!a.empty() && a.back().Vorzeichen() == 0) a.pop_back();
  return a;
}

// A polynomial in x over the integers: terms with "+" or "-" between them,
// each a coefficient, x, x^e or c*x^e / cx^e. Repeated powers add up.
FgPolynom PolynomParsen(std::string_view original, std::int64_t maxGrad) {
  // Parses the cleaned text but quotes the original in every message, so the user sees exactly
  // what they typed.
  const std::string t = Saeubern(original);
  const std::string zitat = "„" + Kurz(original) + "“";
  // Keyed by exponent, so repeated powers merge and the result can be laid out in ascending order
  // afterwards.
  std::map<std::int64_t, FgZahl> terme;
  std::size_t i = 0;
  const auto fehler = [&](const std::string& grund) {
    throw Fehler(zitat + " ist kein Polynom in x: " + grund);
  };
  if (t.empty()) fehler("die Eingabe ist leer.");
  bool erster = true;
  while (i < t.size()) {
    // Only the first term may go without a sign; "x^2 3x" fails at the second term because neither
    // "+" nor "-" comes before it.
    int vorzeichen = 1;
    if (t[i] == '+' || t[i] == '-') {
      vorzeichen = t[i] == '-' ? -1 : 1;
      ++i;
    } else if (!erster) {
      fehler("zwischen zwei Termen fehlt „+“ oder „-“.");
    }
    erster = false;
    const std::size_t start = i;
    while (i < t.size() && IstZiffer(t[i])) ++i;
    // A term without leading digits has the implicit coefficient 1, so "x^3" and "-x" get 1 and
    // -1.
    FgZahl koeffizient(1);
    const bool mitZahl = i > start;
    if (mitZahl) koeffizient = *FgZahl::AusDezimal(std::string_view(t).substr(start, i - start));
    std::int64_t potenz = 0;
    // "*" is only allowed between a number and x: "3*x" is read, while "*x" and "3*2" are refused.
    if (i < t.size() && t[i] == '*') {
      if (!mitZahl) fehler("vor „*“ fehlt eine Zahl.");
      ++i;
      if (i >= t.size() || (t[i] != 'x' && t[i] != 'X')) fehler("nach „*“ muss x folgen.");
    }
    // A bare x means power 1; "^" must be followed by digits.
    if (i < t.size() && (t[i] == 'x' || t[i] == 'X')) {
      ++i;
      potenz = 1;
      if (i < t.size() && t[i] == '^') {
        ++i;
        const std::size_t e = i;
        while (i < t.size() && IstZiffer(t[i])) ++i;
        if (i == e) fehler("nach „^“ fehlt der Exponent.");
        const std::string_view ziffern = std::string_view(t).substr(e, i - e);
        // An exponent too large for int64 gives an empty value, and that is refused in the same
        // way as one above maxGrad.
        const auto wert = FgZahl::AusDezimal(ziffern)->AlsInt64();
        if (!wert || *wert > maxGrad)
          fehler("der Exponent " + Kurz(ziffern) + " ist zu groß (höchstens " + IntToStr(maxGrad) + ").");
        potenz = *wert;
      }
    } else if (!mitZahl) {
      if (i < t.size())
        fehler("unerwartetes Zeichen „" + ZeichenAb(t, i) + "“.");
      else
        fehler("am Ende fehlt ein Term.");
    }
    // Coefficients add up with their signs and may become negative or zero; "3x+2x-1" gives {0:
    // -1, 1: 5}.
    auto& k = terme[potenz];
    k = vorzeichen < 0 ? k - koeffizient : k + koeffizient;
  }
  // terme is never empty here, because each pass through the loop either records a term or throws.
  // The vector is sized by the highest exponent named and is not trimmed, so "x^2-x^2" yields
  // three zero slots.
  FgPolynom erg(static_cast<std::size_t>(terme.rbegin()->first + 1));
  for (auto& [e, k] : terme) erg[static_cast<std::size_t>(e)] = k;
  return erg;
}

// Base-p digits of k, lowest first; nothing when k needs more than q digits.
std::optional<FgPolynom> Ziffern(FgZahl k, const FgZahl& p, std::int64_t q) {
  // Repeated division by p gives digits lowest first; k = 0 gives the empty polynomial. With p = 3
  // and q = 2, k = 7 yields {1, 2}, that is 2x + 1, while k = 9 needs three digits and yields
  // nothing.
  FgPolynom erg;
  while (k.Vorzeichen() > 0) {
    // The check comes before the push, so exactly q digits are still allowed.
    if (static_cast<std::int64_t>(erg.size()) >= q) return std::nullopt;
    erg.push_back(k.Rest(p));
    k = k.Quotient(p);
  }
  return erg;
}

// ------------------------------------------------------------- expressions for p

class Ausdruck {
 public:
  // A recursive descent over the cleaned text with one shared cursor i_. Lesen handles + and -,
  // Produkt handles *, and Potenz handles a single ^ between two plain numbers. So ^ binds tighter
  // than *, which binds tighter than + and -, and each level associates to the left, as in
  // "2^255-19".
  explicit Ausdruck(std::string text, std::string_view original)
      : t_(std::move(text)), zitat_("„" + Kurz(original) + "“") {}

  FgZahl Lesen() {
    // An empty text gets its own message, which asks for p rather than reporting a syntax error.
    if (t_.empty()) throw Fehler("Bitte eine Primzahl p eingeben.");
    FgZahl wert = Produkt();
    while (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) {
      const char op = t_[i_++];
      const FgZahl rechts = Produkt();
      wert = op == '+' ? wert + rechts : wert - rechts;
      // Every intermediate sum or product is capped at GkMaxBits + 64 bits so that a long chain
      // cannot grow without bound; the exact limit on p itself is checked later in
      // PrimzahlMitUrteilLesen.
      Pruefen(wert);
    }
    // Anything left after the last term, such as a closing bracket, is refused with the character
    // at that point.
    if (i_ < t_.size()) Fehlerhaft("unerwartetes Zeichen „" + ZeichenAb(t_, i_) + "“");
    return wert;
  }

 private:
  [[noreturn]] void Fehlerhaft(const std::string& grund) {
    throw Fehler(zitat_ + " ist keine Zahl: " + grund +
                 ". Erlaubt sind Dezimalzahlen, +, -, * und ^, etwa „2^255-19“.");
  }
  void Pruefen(const FgZahl& wert) {
    if (wert.Bits() > GkMaxBits + 64)
      throw Fehler(zitat_ + " ist zu groß: p darf höchstens " + IntToStr(GkMaxBits) + " Bits haben.");
  }
  FgZahl Zahl() {
    const std::size_t start = i_;
    while (i_ < t_.size() && IstZiffer(t_[i_])) ++i_;
    if (i_ == start)
      Fehlerhaft(i_ < t_.size() ? "unerwartetes Zeichen „" + ZeichenAb(t_, i_) + "“"
                                : "am Ende fehlt eine Zahl");
    // Caps the digit count before conversion; a decimal number with more than GkMaxBits digits is
    // far above the bit limit in any case.
    if (i_ - start > static_cast<std::size_t>(GkMaxBits)) Fehlerhaft("zu viele Ziffern");
    return *FgZahl::AusDezimal(std::string_view(t_).substr(start, i_ - start));
  }
  FgZahl Potenz() {
    FgZahl basis = Zahl();
    if (i_ < t_.size() && t_[i_] == '^') {
      ++i_;
      const FgZahl e = Zahl();
      const auto exponent = e.AlsInt64();
      // basis is at least 2^bits, so basis^e has at least e·bits bits; an exponent above
      // (GkMaxBits + 64) / bits is refused before the power is computed. For base 0 or 1, bits is
      // 0 and any exponent passes, since their powers stay small.
      const std::int64_t bits = std::max<std::int64_t>(basis.Bits() - 1, 0);
      if (!exponent || (bits > 0 && *exponent > (GkMaxBits + 64) / bits))
        throw Fehler(zitat_ + " ist zu groß: p darf höchstens " + IntToStr(GkMaxBits) + " Bits haben.");
      basis = basis.Potenz(static_cast<std::uint64_t>(*exponent));
    }
    return basis;
  }
  FgZahl Produkt() {
    FgZahl wert = Potenz();
    while (i_ < t_.size() && t_[i_] == '*') {
      ++i_;
      wert = wert * Potenz();
      Pruefen(wert);
    }
    return wert;
  }

  // The cleaned input; i_ indexes into it.
  std::string t_;
  // The quoted original input, used as the prefix of every error message.
  std::string zitat_;
  std::size_t i_ = 0;
};

// The multiplicative order of the unit a in a group whose order n has the
// factorisation faktoren.
FgZahl OrdnungIn(const FgRing& ring, const FgElement& a, const FgZahl& /*n*/,
                 const std::vector<FgFaktor>& faktoren) {
  // Delegates to the ring, which finds the order from the prime factors of the group order.
  return ring.Ordnung(a, faktoren);
}

FgZahl Produkt(const std::vector<FgFaktor>& faktoren) {
  // Multiplies a factorisation out; {2^3, 3^1} gives 24, and an empty list gives 1.
  FgZahl n(1);
  for (const FgFaktor& f : faktoren) n = n * f.primzahl.Potenz(f.exponent);
  return n;
}

RwPolynom RwAus(const FgPolynom& a) {
  // Decimal coefficients, lowest first, for the worked-step display; the zero polynomial shows as
  // a single "0".
  RwPolynom erg;
  for (const FgZahl& k : a) erg.koeffizienten.push_back(k.Dezimal());
  if (erg.koeffizienten.empty()) erg.koeffizienten.push_back("0");
  return erg;
}

FgPolynom Monom(const FgZahl& c, std::int64_t grad) {
  // Builds c·x^grad; for example Monom(5, 2) is {0, 0, 5}.
  FgPolynom m(static_cast<std::size_t>(grad + 1));
  m[static_cast<std::size_t>(grad)] = c;
  return m;
}

std::string Potenzname(const FgZahl& p, std::int64_t q) {
  // A p of at most 64 bits is printed as its value, and a larger one as the letter p; p = 7, q = 3
  // gives "7^3".
  if (q == 1) return p.Bits() <= 64 ? p.Dezimal() : "p";
  return (p.Bits() <= 64 ? p.Dezimal() : "p") + "^" + IntToStr(q);
}

}  // namespace

// ------------------------------------------------------------- names

const char* GkFormName(GkForm form) {
  // Any form other than Hex or Dez is named "poly".
  switch (form) {
    case GkForm::Hex:
      return "hex";
    case GkForm::Dez:
      return "dez";
    default:
      return "poly";
  }
}

std::optional<GkForm> GkFormAusName(std::string_view name) {
  if (name == "poly") return GkForm::Poly;
  if (name == "hex") return GkForm::Hex;
  if (name == "dez") return GkForm::Dez;
  return std::nullopt;
}

namespace {
// A single table serves both directions, so GkOpName and GkOpAusName cannot disagree.
constexpr std::array<std::pair<GkOp, const char*>, 12> OpNamen = {{
    {GkOp::Plus, "+"},
    {GkOp::Minus, "-"},
    {GkOp::Mal, "*"},
    {GkOp::Durch, "/"},
    {GkOp::Hoch, "^"},
    {GkOp::Inv, "inv"},
    {GkOp::Wurzel, "sqrt"},
    {GkOp::Ordnung, "ord"},
    {GkOp::Spur, "tr"},
    {GkOp::Norm, "norm"},
    {GkOp::Minpoly, "minpoly"},
    {GkOp::Frob, "frob"},
}};
}  // namespace

const char* GkOpName(GkOp op) {
  for (const auto& [o, n] : OpNamen)
    if (o == op) return n;
  return "?";
}

std::optional<GkOp> GkOpAusName(std::string_view name) {
  for (const auto& [o, n] : OpNamen)
    if (name == n) return o;
  // The typographic signs and the letter x are accepted on input only; GkOpName always returns the
  // ASCII names.
  if (name == "·" || name == "x") return GkOp::Mal;
  if (name == "−") return GkOp::Minus;
  return std::nullopt;
}

// Tells Rechnen whether a second operand is read.
bool GkOpZweistellig(GkOp op) {
  return op == GkOp::Plus || op == GkOp::Minus || op == GkOp::Mal || op == GkOp::Durch || op == GkOp::Hoch;
}

// ------------------------------------------------------------- p, presets, suggestions

namespace {

// The prime and the verdict of its test; the test (a proof up to 600 bits)
// is the costly part of reading p and runs once.
std::pair<FgZahl, FgPrimurteil> PrimzahlMitUrteilLesen(std::string_view text) {
  // The order of checks: parse the expression, apply the bit limit, require p ≥ 2, then run the
  // costly primality test. A composite p is then searched for a small divisor so the message can
  // name it.
  const std::string t = Saeubern(text);
  FgZahl p = Ausdruck(t, text).Lesen();
  const std::string zitat = "„" + Kurz(text) + "“";
  if (p.Bits() > GkMaxBits)
    throw Fehler(zitat + " ist zu groß: p darf höchstens " + IntToStr(GkMaxBits) + " Bits haben.");
  if (p < FgZahl(2))
    throw Fehler("p = " + Kurz(p.Dezimal()) + " ist keine Primzahl: p muss mindestens 2 sein.");
  const FgPrimurteil urteil = FgPrimzahltest(p);
  // A probable prime is accepted as well; its verdict goes back to the caller so the result can be
  // marked as unproven.
  if (urteil != FgPrimurteil::Zusammengesetzt) return {std::move(p), urteil};
  if (const auto teiler = FgKleinerFaktor(p))
    throw Fehler(zitat + " ist keine Primzahl: sie ist durch " + teiler->Dezimal() + " teilbar.");
  throw Fehler(zitat + " ist keine Primzahl (sie hat keinen kleinen Teiler, ist aber zusammengesetzt).");
}

}  // namespace

// Returns the prime and discards the verdict.
FgZahl GkPrimzahlLesen(std::string_view text) { return PrimzahlMitUrteilLesen(text).first; }

const std::vector<GkVorlage>& GkVorlagen() {
  // Each preset gives a name, the text for p and the modulus text; "-" as the modulus means no
  // polynomial, which ModulLesen reads as x, giving the prime field.
  static const std::vector<GkVorlage> vorlagen = {
      {"AES GF(2^8)", "2", "x^8+x^4+x^3+x+1"},
      {"GCM GF(2^128)", "2", "x^128+x^7+x^2+x+1"},
      {"Curve25519 GF(2^255−19)", "2^255-19", "-"},
      {"P-256", "2^256-2^224+2^192+2^96-1", "-"},
      {"BN254", "21888242871839275222246405745257275088696311157297823662689037894645226208583", "-"},
  };
  return vorlagen;
}

const char* GkVorschlagName(GkVorschlagArt art) {
  switch (art) {
    case GkVorschlagArt::Conway:
      return "Conway-Polynom";
    case GkVorschlagArt::KleinstesIrreduzibles:
      return "kleinstes irreduzibles";
    case GkVorschlagArt::KleinstesPrimitives:
      return "kleinstes primitives";
    default:
      return "zufälliges irreduzibles";
  }
}

std::optional<FgPolynom> GkVorschlagen(const FgZahl& p, std::int64_t q, GkVorschlagArt art,
                                       std::uint64_t seed) {
  // Conway and random polynomials are delegated. The two "smallest" searches share the loop below,
  // and the primitive one additionally needs p^q - 1 factored, because x's order is compared with
  // n.
  if (q < 1) return std::nullopt;
  if (art == GkVorschlagArt::Conway) return FgConway(p, q);
  if (art == GkVorschlagArt::Zufall) return FgZufallIrreduzibel(p, q, seed);
  std::optional<std::vector<FgFaktor>> faktoren;
  FgZahl n;
  if (art == GkVorschlagArt::KleinstesPrimitives) {
    faktoren = FgFaktorisierenPotenzMinusEins(p, q);
    if (!faktoren) return std::nullopt;
    n = Produkt(*faktoren);
  }
  // Candidates x^q + (k as base-p digits) for k = 0, 1, 2, ...; about one in
  // q is irreducible, so the search normally ends fast. A time limit keeps
  // the window responsive when it does not.
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // Each pass calls BudgetPruefen and also checks the two-second deadline of its own.
  for (FgZahl k(0);; k = k + FgZahl(1)) {
    BudgetPruefen();
    if (std::chrono::steady_clock::now() > ende) return std::nullopt;
    auto ziffern = Ziffern(k, p, q);
    // Once k has more than q base-p digits, every monic candidate of degree q has been tried. For
    // p = 2, q = 2, k = 0..3 gives x^2, x^2+1, x^2+x and x^2+x+1, and k = 4 ends the search.
    if (!ziffern) return std::nullopt;
    FgPolynom m = *ziffern;
    // Pads the digits to q coefficients and sets the leading one, so every candidate is monic of
    // degree exactly q.
    m.resize(static_cast<std::size_t>(q + 1));
    m[static_cast<std::size_t>(q)] = FgZahl(1);
    // For q > 1 a zero constant term means x divides the candidate, so it cannot be irreducible.
    // For q = 1 the candidate x itself is allowed.
    if (q > 1 && m[0].Vorzeichen() == 0) continue;
    if (!FgIrreduzibel(p, m)) continue;
    if (art == GkVorschlagArt::KleinstesIrreduzibles) return m;
    const FgRing ring(p, m);
    const FgElement x = ring.AusPolynom({FgZahl(0), FgZahl(1)});
    // With the modulus x (q = 1, k = 0), x reduces to zero and cannot generate the group.
    if (ring.IstNull(x)) continue;
    // faktoren is set here, because only KleinstesPrimitives gets this far. x is primitive when
    // its order equals p^q - 1.
    if (OrdnungIn(ring, x, n, *faktoren) == n) return m;
  }
}

std::string GkPolynomText(const FgPolynom& a) {
  // Writes the highest term first, skips zero coefficients, and leaves out a coefficient of 1
  // except on the constant; {3, 2} gives "2x+3", {1, 0, 1} gives "x^2+1", and an empty polynomial
  // gives "0".
  std::string text;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i].Vorzeichen() == 0) continue;
    std::string term;
    const std::string k = a[i].Dezimal();
    if (i == 0)
      term = k;
    else
      term = (k == "1" ? std::string() : k) + (i == 1 ? "x" : "x^" + IntToStr(static_cast<std::int64_t>(i)));
    if (!text.empty()) text += '+';
    text += term;
  }
  return text.empty() ? "0" : text;
}

std::string GkFaktorisierungText(const std::vector<FgPolyfaktor>& faktoren) {
  // Factors are bracketed and joined with "*", and exponents above 1 are appended, as in
  // "(x+1)^2*(x^2+x+1)".
  std::string text;
  for (const FgPolyfaktor& f : faktoren) {
    if (!text.empty()) text += '*';
    // Appending keeps GCC 12 from a false -Wrestrict alarm.
    text.append("(").append(GkPolynomText(f.polynom)).append(")");
    if (f.exponent > 1) text.append("^").append(IntToStr(f.exponent));
  }
  return text;
}

// ------------------------------------------------------------- the calculator

C_GrosserKoerper::C_GrosserKoerper(const FgZahl& p, const FgPolynom& modul) {
  // Checks p again because this constructor takes p directly; a probable prime is only recorded,
  // and a composite one is refused.
  const FgPrimurteil urteil = FgPrimzahltest(p);
  if (urteil == FgPrimurteil::Zusammengesetzt)
    throw Fehler("p = " + Kurz(p.Dezimal()) + " ist keine Primzahl.");
  wahrscheinlich_ = urteil == FgPrimurteil::Wahrscheinlich;
  // Trims the modulus before the degree check, so high zero coefficients cannot hide a constant
  // modulus.
  const FgPolynom m = Trimmen(modul);
  if (m.size() < 2) throw Fehler("Das Modul muss mindestens den Grad 1 haben.");
  ring_ = std::make_unique<FgRing>(p, m);
}

namespace {

FgPolynom ModulLesen(const FgZahl& p, std::string_view text) {
  const std::string t = Saeubern(text);
  // An empty modulus or "-" stands for x, which makes the ring GF(p) with q = 1.
  if (t.empty() || t == "-") return {FgZahl(0), FgZahl(1)};
  const std::string zitat = "„" + Kurz(text) + "“";
  FgPolynom m;
  // In hex, bit i is the coefficient of x^i; for example 0x11b gives x^8+x^4+x^3+x+1. The highest
  // set bit gives the degree, hence Bits() - 1.
  if (HatHexPraefix(t)) {
    if (p != FgZahl(2)) throw Fehler("Ein Modul in Hex gibt es nur für p = 2.");
    const auto wert = FgZahl::AusHex(std::string_view(t).substr(2));
    if (!wert) throw Fehler(zitat + " ist keine Hex-Zahl.");
    if (wert->Bits() - 1 > GkMaxGrad)
      throw Fehler("Das Modul " + zitat + " hat einen zu hohen Grad (höchstens " + IntToStr(GkMaxGrad) +
                   ").");
    for (std::int64_t i = 0; i < wert->Bits(); ++i) m.push_back(FgZahl(wert->Bit(i) ? 1 : 0));
  } else {
    // PolynomParsen cleans the raw text itself, so it gets the original for its quotes; each
    // coefficient is then reduced mod p.
    m = PolynomParsen(text, GkMaxGrad);
    for (FgZahl& k : m) k = k.Rest(p);
  }
  // The leading coefficient may vanish after reduction; with p = 2, "2x^3+x+1" trims to x+1 of
  // degree 1.
  m = Trimmen(m);
  if (m.size() < 2) throw Fehler("Das Modul " + zitat + " muss mindestens den Grad 1 haben.");
  // The modulus must be monic after reduction; with p = 5, "3x^2+1" is refused with the message
  // that the leading coefficient is 3.
  if (m.back() != FgZahl(1))
    throw Fehler("Das Modul " + zitat + " muss normiert sein: der Koeffizient von x^" +
                 IntToStr(static_cast<std::int64_t>(m.size()) - 1) + " ist modulo p " +
                 Kurz(m.back().Dezimal()) + ", nicht 1.");
  return m;
}

}  // namespace

C_GrosserKoerper::C_GrosserKoerper(std::string_view p, std::string_view modul) {
  // Reads p with its verdict in one go, so the costly primality test does not run a second time in
  // the FgRing setup.
  const auto [primzahl, urteil] = PrimzahlMitUrteilLesen(p);
  wahrscheinlich_ = urteil == FgPrimurteil::Wahrscheinlich;
  ring_ = std::make_unique<FgRing>(primzahl, ModulLesen(primzahl, modul));
}

std::string C_GrosserKoerper::ModulText() const {
  // The modulus x is shown as "-", the same text ModulLesen reads as its default, so the text can
  // be read back.
  return Q() == 1 && Ring().Modul().front().Vorzeichen() == 0 ? "-" : GkPolynomText(Ring().Modul());
}

std::string C_GrosserKoerper::Name() const {
  // The GF names are used only once the modulus is known to be irreducible; a reducible one is
  // shown as a quotient ring. A p over 64 bits is shortened.
  const std::string pText = P().Bits() <= 64 ? P().Dezimal() : Kurz(P().Dezimal());
  if (!IstKoerper()) return "GF(" + pText + ")[x]/(" + GkPolynomText(Ring().Modul()) + ")";
  if (Q() == 1) return "GF(" + pText + ")";
  return "GF(" + pText + "^" + IntToStr(Q()) + ")";
}

std::string C_GrosserKoerper::NameOhneNeuesUrteil() const {
  // Uses Name only when the ring already knows whether it is a field; otherwise it shows the ring
  // form, so that no irreducibility decision is started just for a title.
  if (Ring().KoerperBekannt()) return Name();
  const std::string pText = P().Bits() <= 64 ? P().Dezimal() : Kurz(P().Dezimal());
  return "GF(" + pText + ")[x]/(" + Kurz(GkPolynomText(Ring().Modul())) + ")";
}

std::string C_GrosserKoerper::Urteil() const {
  // The BPSW note is appended to every verdict whenever p passed only the probable-prime test.
  const std::string bpsw =
      wahrscheinlich_ ? " (p ist wahrscheinlich prim: BPSW-Test bestanden, nicht bewiesen)" : "";
  if (!IstKoerper()) return "reduzibel: " + GkFaktorisierungText(Modulfaktoren()) + " – kein Körper" + bpsw;
  if (Q() == 1) return "Primkörper GF(p), kein Polynom nötig" + bpsw;
  const auto& faktoren = Gruppenfaktoren();
  // When the group order cannot be factored, primitivity stays open; otherwise gruppenordnung_ has
  // been set by Gruppenfaktoren.
  if (!faktoren) return FgUrteilOffenZerlegung + bpsw;
  const FgElement x = Ring().AusPolynom({FgZahl(0), FgZahl(1)});
  const bool primitiv = OrdnungIn(Ring(), x, *gruppenordnung_, *faktoren) == *gruppenordnung_;
  return std::string(primitiv ? "irreduzibel und primitiv" : "irreduzibel, nicht primitiv") + bpsw;
}

GkAnalyse C_GrosserKoerper::Analysieren() const {
  GkAnalyse a;
  a.irreduzibel = IstKoerper();
  a.faktoren = a.irreduzibel ? std::vector<FgPolyfaktor>{{Ring().Modul(), 1}} : Modulfaktoren();
  // Units of GF(p)[x]/(prod f^e): prod p^(d(e-1)) (p^d - 1), d = deg f.
  a.einheiten = FgZahl(1);
  // For example, the modulus (x+1)^2 over p = 2 has d = 1 and e = 2, giving (2 - 1)·2^1 = 2 units
  // (1 and x). An irreducible modulus of degree q gives p^q - 1.
  for (const FgPolyfaktor& f : a.faktoren) {
    const auto d = static_cast<std::uint64_t>(f.polynom.size() - 1);
    a.einheiten = a.einheiten * (P().Potenz(d) - FgZahl(1)) * P().Potenz(d * static_cast<std::uint64_t>(f.exponent - 1));
  }
  const FgElement x = Ring().AusPolynom({FgZahl(0), FgZahl(1)});
  bool zeitUm = false;
  // A zero constant term means x divides the modulus, so x has no inverse and no order.
  if (Ring().Modul().front().Vorzeichen() == 0) {
    a.ordnungXGrund = "x teilt das Polynom; x ist keine Einheit";
  } else {
    try {
      // Ordnung returns no value when the group order cannot be factored; the loop then finds the
      // first degree d whose p^d - 1 resists, to give the reason.
      a.ordnungX = Ordnung(x);
      if (!a.ordnungX) {
        for (const FgPolyfaktor& f : a.faktoren) {
          const auto d = static_cast<std::int64_t>(f.polynom.size() - 1);
          if (!FgFaktorisierenPotenzMinusEins(P(), d)) {
            a.ordnungXGrund = FgNichtZerlegbarText(P(), d);
            break;
          }
        }
      }
    } catch (const Zeitueberschreitung& e) {
      // A timeout is not passed on; it becomes the reason text, and zeitUm selects the verdict for
      // an answer left open by time.
      a.ordnungXGrund = e.what();
      zeitUm = true;
    }
  }
  if (!a.irreduzibel || Ring().Modul().front().Vorzeichen() == 0)
    a.primitiv = false;
  else if (a.ordnungX)
    a.primitiv = *a.ordnungX == a.einheiten;
  if (!a.irreduzibel)
    a.urteil = "reduzibel: " + GkFaktorisierungText(a.faktoren) + " – kein Körper";
  else if (!a.primitiv)
    a.urteil = zeitUm ? FgUrteilOffenZeit : FgUrteilOffenZerlegung;
  else
    a.urteil = *a.primitiv ? "irreduzibel und primitiv" : "irreduzibel, nicht primitiv";
  if (wahrscheinlich_) a.urteil += " (p ist wahrscheinlich prim: BPSW-Test bestanden, nicht bewiesen)";
  return a;
}

const std::vector<FgPolyfaktor>& C_GrosserKoerper::Modulfaktoren() const {
  // Factors the modulus once under faktorSperre_; every later call returns the cached vector.
  std::lock_guard<std::mutex> lock(faktorSperre_);
  if (!modulfaktoren_) modulfaktoren_ = FgFaktorisierenPolynom(P(), Ring().Modul());
  return *modulfaktoren_;
}

const std::optional<std::vector<FgFaktor>>& C_GrosserKoerper::Gruppenfaktoren() const {
  // IstKoerper and Modulfaktoren run before gruppenSperre_ is taken, so the two locks are never
  // held together here.
  const bool koerper = IstKoerper();
  const std::vector<FgPolyfaktor>* modulfaktoren = koerper ? nullptr : &Modulfaktoren();
  std::lock_guard<std::mutex> lock(gruppenSperre_);
  // A missing factor list is cached like a found one. A throw during factoring leaves before
  // gruppeBerechnet_ is set, so the next call tries again.
  if (gruppeBerechnet_) return gruppe_;
  // Kept only when complete: a run the budget cut short leaves no trace.
  std::optional<std::vector<FgFaktor>> gruppe;
  if (koerper) {
    gruppe = FgFaktorisierenPotenzMinusEins(P(), Q());
  } else {
    // Units of GF(p)[x]/(prod f^e): prod p^(d(e-1)) (p^d - 1), d = deg f.
    std::map<FgZahl, std::uint32_t> alle;
    // Prime powers from all factors are merged. For p = 2 and modulus (x+1)^2·(x^2+x+1), the
    // result is {2: 1, 3: 1}, a group order of 6.
    std::int64_t pExponent = 0;
    bool ok = true;
    for (const FgPolyfaktor& f : *modulfaktoren) {
      const auto d = static_cast<std::int64_t>(f.polynom.size()) - 1;
      pExponent += d * (f.exponent - 1);
      const auto teil = FgFaktorisierenPotenzMinusEins(P(), d);
      if (!teil) {
        ok = false;
        break;
      }
      for (const FgFaktor& t : *teil) alle[t.primzahl] += t.exponent;
    }
    if (ok) {
      if (pExponent > 0) alle[P()] += static_cast<std::uint32_t>(pExponent);
      std::vector<FgFaktor> liste;
      for (const auto& [r, e] : alle) liste.push_back({r, e});
      gruppe = std::move(liste);
    }
  }
  gruppe_ = std::move(gruppe);
  // gruppenordnung_ is set only together with a factor list, which is why readers check the list
  // first.
  if (gruppe_) gruppenordnung_ = Produkt(*gruppe_);
  gruppeBerechnet_ = true;
  return gruppe_;
}

FgZahl C_GrosserKoerper::Elementnummer(const FgElement& a) const {
  // Horner's scheme from the top coefficient, reading the element as a base-p number; with p = 3,
  // 2x+1 has the number 2·3 + 1 = 7. This is the inverse of Ziffern in Lesen.
  const FgPolynom k = Ring().AlsPolynom(a);
  FgZahl n(0);
  for (std::size_t i = k.size(); i-- > 0;) n = n * P() + k[i];
  return n;
}

std::string C_GrosserKoerper::Text(const FgElement& a, GkForm form) const {
  switch (form) {
    case GkForm::Dez:
      return Elementnummer(a).Dezimal();
    case GkForm::Hex:
      // Hex is the number in base 16, which for p = 2 gives each coefficient as one bit; x^2+1
      // becomes the number 5.
      if (P() != FgZahl(2)) throw Fehler("Die Form Hex gibt es nur für p = 2.");
      return "0x" + Elementnummer(a).Hex();
    default:
      return GkPolynomText(Ring().AlsPolynom(a));
  }
}

GkLesung C_GrosserKoerper::Lesen(std::string_view text) const {
  // The three forms are tried in order: hex prefix, plain decimal, then polynomial text. The form
  // found is returned so the answer can use the same notation.
  const std::string t = Saeubern(text);
  const std::string zitat = "„" + Kurz(text) + "“";
  if (t.empty()) throw Fehler("Bitte ein Element eingeben.");
  const std::string bereich = Q() == 1 ? "Elemente von GF(p) sind die Zahlen 0 bis p − 1"
                                       : "Elemente haben die Nummern 0 bis " + Potenzname(P(), Q()) + " − 1";
  if (HatHexPraefix(t)) {
    if (P() != FgZahl(2)) throw Fehler("Hex-Eingaben wie " + zitat + " gibt es nur für p = 2.");
    const auto wert = FgZahl::AusHex(std::string_view(t).substr(2));
    if (!wert) throw Fehler(zitat + " ist keine Hex-Zahl.");
    // A hex value must fit q bits; with q = 8, values up to 0xff are allowed.
    if (wert->Bits() > Q())
      throw Fehler(zitat + " hat mehr als " + IntToStr(Q()) + " Bits: " + bereich + ".");
    FgPolynom k;
    for (std::int64_t i = 0; i < wert->Bits(); ++i) k.push_back(FgZahl(wert->Bit(i) ? 1 : 0));
    return {Ring().AusPolynom(k), GkForm::Hex};
  }
  if (IstDezimal(t)) {
    const auto zahl = FgZahl::AusDezimal(t);
    // p^q has at most q * bits(p) bits; a longer number is refused before
    // q divisions of a huge number.
    if (zahl->Bits() > Q() * P().Bits()) throw Fehler("Die Zahl " + zitat + " ist zu groß: " + bereich + ".");
    // The bit test before this only bounds the size cheaply; the exact limit p^q - 1 is enforced
    // by the digit count.
    const auto ziffern = Ziffern(*zahl, P(), Q());
    if (!ziffern) throw Fehler("Die Zahl " + zitat + " ist zu groß: " + bereich + ".");
    return {Ring().AusPolynom(*ziffern), GkForm::Dez};
  }
  // Polynomial input may name powers up to at least twice the degree q; higher powers are reduced
  // by the ring.
  return {Ring().AusPolynom(PolynomParsen(text, std::max<std::int64_t>(MaxEingabeGrad, 2 * Q()))),
          GkForm::Poly};
}

std::string C_GrosserKoerper::KeinInversesText(const FgElement& a, const char* name) const {
  // Zero gets its own message; for other elements the gcd with the modulus shows the common
  // factor. name labels the operand, "a" or "b".
  if (Ring().IstNull(a)) return "0 hat kein Inverses.";
  return std::string("kein Inverses: ggT(") + name + ", m) = " + GkPolynomText(Ring().GgtMitModul(a));
}

FgElement C_GrosserKoerper::Inverses(const FgElement& a, const char* name) const {
  // Throws instead of returning when Invertieren fails, so callers that use the result always get
  // a unit's inverse.
  FgElement erg = Ring().Null();
  if (!Ring().Invertieren(erg, a)) throw Fehler(KeinInversesText(a, name));
  return erg;
}

void C_GrosserKoerper::NurKoerper(const char* was) const {
  // Stops operations such as square roots, trace, norm and minimal polynomial on a reducible
  // modulus.
  if (!IstKoerper())
    throw Fehler(std::string(was) + " gibt es nur in einem Körper; das Modul " +
                 GkPolynomText(Ring().Modul()) + " ist reduzibel.");
}

std::optional<FgZahl> C_GrosserKoerper::Ordnung(const FgElement& a) const {
  // Zero and non-units are refused with their own messages; probe only serves the unit test. No
  // value is returned when the group order cannot be factored.
  if (Ring().IstNull(a)) throw Fehler("0 hat keine multiplikative Ordnung.");
  FgElement probe = Ring().Null();
  if (!Ring().Invertieren(probe, a))
    throw Fehler("Das Element ist keine Einheit (ggT(a, m) = " + GkPolynomText(Ring().GgtMitModul(a)) +
                 ") und hat keine multiplikative Ordnung.");
  const auto& faktoren = Gruppenfaktoren();
  if (!faktoren) return std::nullopt;
  return OrdnungIn(Ring(), a, *gruppenordnung_, *faktoren);
}

GkErgebnis C_GrosserKoerper::Rechnen(GkOp op, std::string_view aText, std::string_view bText,
                                     std::optional<GkForm> gewuenscht) const {
  const FgRing& ring = Ring();
  // The answer's form is the requested one if given, otherwise the form a was typed in.
  const GkLesung a = Lesen(aText);
  GkErgebnis e;
  e.op = op;
  e.form = gewuenscht.value_or(a.form);
  if (e.form == GkForm::Hex && P() != FgZahl(2)) throw Fehler("Die Form Hex gibt es nur für p = 2.");
  const std::string at = Text(a.wert, e.form);
  // Brackets any operand that contains "+", so that "x+1" times x reads "(x+1) · x".
  const auto klammer = [](const std::string& t) {
    return t.find_first_of("+") == std::string::npos ? t : "(" + t + ")";
  };
  // The base of a power needs brackets unless it is a single number or x.
  const auto basis = [](const std::string& t) {
    return t == "x" || IstDezimal(t) || HatHexPraefix(t) ? t : "(" + t + ")";
  };
  FgElement r = ring.Null();
  const auto einfach = [&](const std::string& zeile) {
    e.werte = {Text(r, e.form)};
    e.zeile = zeile + e.werte.front();
  };
  // Worked steps are built only up to RechenwegMaxGrad, since each step prints whole polynomials.
  const bool kleinGenug = Q() <= RechenwegMaxGrad;

  if (GkOpZweistellig(op)) {
    // An empty second operand is refused before any parsing, with a message that fits the
    // operation.
    if (Saeubern(bText).empty())
      throw Fehler(op == GkOp::Hoch ? "Bitte einen Exponenten eingeben."
                                    : "Bitte den zweiten Operanden eingeben.");
    if (op == GkOp::Hoch) {
      const std::string t = Saeubern(bText);
      const auto exponent = FgZahl::AusDezimal(t);
      if (!exponent) throw Fehler("Der Exponent „" + Kurz(bText) + "“ ist keine ganze Dezimalzahl.");
      // A negative exponent raises the inverse instead: a^-3 = (a^-1)^3. This throws when a is not
      // a unit.
      if (exponent->Vorzeichen() >= 0) {
        ring.Potenzieren(r, a.wert, *exponent);
      } else {
        const FgElement inv = Inverses(a.wert, "a");
        ring.Potenzieren(r, inv, -*exponent);
      }
      einfach(basis(at) + "^" + exponent->Dezimal() + " = ");
      return e;
    }
    // b may be typed in any form; it is shown in a's output form.
    const GkLesung b = Lesen(bText);
    const std::string bt = Text(b.wert, e.form);
    switch (op) {
      case GkOp::Plus:
        ring.Addieren(r, a.wert, b.wert);
        einfach(at + " + " + bt + " = ");
        break;
      case GkOp::Minus:
        ring.Subtrahieren(r, a.wert, b.wert);
        einfach(at + " − " + klammer(bt) + " = ");
        break;
      case GkOp::Mal:
        ring.Multiplizieren(r, a.wert, b.wert);
        einfach(klammer(at) + " · " + klammer(bt) + " = ");
        if (kleinGenug) e.weg = RechenwegProdukt(a.wert, b.wert);
        break;
      // GkOpZweistellig admits five operations and four are handled above, so the default is
      // division. Its worked steps show how b's inverse is found.
      default: {  // Durch: a · b⁻¹
        const FgElement inv = Inverses(b.wert, "b");
        ring.Multiplizieren(r, a.wert, inv);
        einfach(klammer(at) + " / " + klammer(bt) + " = ");
        if (kleinGenug) e.weg = RechenwegInverses(b.wert);
      }
    }
    return e;
  }

  switch (op) {
    case GkOp::Inv:
      r = Inverses(a.wert, "a");
      einfach(basis(at) + "⁻¹ = ");
      if (kleinGenug) e.weg = RechenwegInverses(a.wert);
      break;
    case GkOp::Wurzel: {
      NurKoerper("Quadratwurzeln");
      FgElement w = ring.Null();
      // Besides w, its negative is also a root; the two coincide when w = -w, for example when p =
      // 2 or w = 0. Sorting by element number makes the output stable, and no root gives "keine".
      if (ring.Wurzel(w, a.wert)) {
        std::vector<FgElement> wurzeln{w};
        FgElement neg = ring.Null();
        ring.Subtrahieren(neg, ring.Null(), w);
        if (!ring.Gleich(neg, w)) wurzeln.push_back(neg);
        std::sort(wurzeln.begin(), wurzeln.end(), [&](const FgElement& x, const FgElement& y) {
          return Elementnummer(x) < Elementnummer(y);
        });
        for (const FgElement& x : wurzeln) e.werte.push_back(Text(x, e.form));
      }
      std::string liste;
      for (const std::string& w2 : e.werte) liste += (liste.empty() ? "" : ", ") + w2;
      e.zeile = "√(" + at + ") = " + (liste.empty() ? "keine" : liste);
      break;
    }
    case GkOp::Ordnung: {
      // When p^q - 1 is out of reach, a field cannot answer; only a ring
      // could, and deciding which it is may outlast the time limit. Then the
      // message says both.
      if (!Ring().KoerperBekannt() && !FgFaktorisierenPotenzMinusEins(P(), Q())) {
        try {
          // Called only so that a timeout in the irreducibility decision surfaces here, where it
          // can be reported with both causes; the returned value is not used.
          IstKoerper();
        } catch (const Zeitueberschreitung& z) {
          throw Zeitueberschreitung(
              z.Sekunden(), "Die Ordnung ist nicht in vertretbarer Zeit berechenbar: " + Potenzname(P(), Q()) +
                                " − 1 lässt sich nicht zerlegen, und ob das Modul irreduzibel ist, entscheidet sich "
                                "nicht innerhalb der " +
                                ZeitgrenzeSatz(z.Sekunden()) + ".");
        }
      }
      // A non-unit or zero element throws inside Ordnung; an unfactorable group order gives no
      // value.
      const auto ordnung = Ordnung(a.wert);
      if (!ordnung)
        throw Fehler("Die Ordnung ist nicht berechenbar: die Gruppenordnung (" + Potenzname(P(), Q()) +
                     " − 1) lässt sich nicht in vertretbarer Zeit faktorisieren.");
      e.werte = {ordnung->Dezimal()};
      e.zeile = "ord(" + at + ") = " + ordnung->Dezimal();
      // Ordnung returned a value, so gruppenordnung_ is set; primitivity is reported only for
      // fields.
      if (IstKoerper()) {
        e.primitiv = *ordnung == *gruppenordnung_;
        e.zeile += *e.primitiv ? " – primitiv" : " – nicht primitiv";
      }
      break;
    }
    case GkOp::Spur:
      NurKoerper("Die Spur");
      // Trace and norm lie in GF(p); they are wrapped as constant elements so that Text formats
      // them in the chosen form.
      r = ring.AusPolynom({ring.Spur(a.wert)});
      einfach("Tr(" + at + ") = ");
      break;
    case GkOp::Norm:
      NurKoerper("Die Norm");
      r = ring.AusPolynom({ring.Norm(a.wert)});
      einfach("N(" + at + ") = ");
      break;
    case GkOp::Minpoly:
      NurKoerper("Das Minimalpolynom");
      e.werte = {GkPolynomText(ring.Minimalpolynom(a.wert))};
      e.zeile = "Minimalpolynom von " + at + ": " + e.werte.front();
      break;
    case GkOp::Frob:
      // Raises a to the power p, which is why the line shows "^p".
      ring.Frobenius(r, a.wert);
      einfach(basis(at) + "^p = ");
      break;
    default:
      throw Fehler("Unbekannte Rechenart.");
  }
  return e;
}

// ------------------------------------------------------------- worked steps

Rechenweg C_GrosserKoerper::RechenwegProdukt(const FgElement& aE, const FgElement& bE) const {
  // For q = 1 the steps are integer multiplication and the remainder mod p. Otherwise the
  // polynomial product is reduced by long division by m.
  const FgRing& ring = Ring();
  Rechenweg weg;
  weg.titel = "Multiplikation in " + Name() + (Q() > 1 ? " mit " + GkPolynomText(ring.Modul()) : "");
  FgElement erg = ring.Null();
  ring.Multiplizieren(erg, aE, bE);
  const FgPolynom a = ring.AlsPolynom(aE), b = ring.AlsPolynom(bE);
  if (Q() == 1) {
    // An empty polynomial is the zero element.
    const FgZahl aZ = a.empty() ? FgZahl(0) : a[0], bZ = b.empty() ? FgZahl(0) : b[0];
    const FgZahl produkt = aZ * bZ;
    weg.schritte.push_back({"Produkt der Zahlen",
                            {RwTeil::Zahl(aZ.Dezimal()), RwTeil::Op("·"), RwTeil::Zahl(bZ.Dezimal()),
                             RwTeil::Op("="), RwTeil::Zahl(produkt.Dezimal())}});
    weg.schritte.push_back({"Rest bei Division durch p",
                            {RwTeil::Zahl(produkt.Dezimal()), RwTeil::Op("mod"), RwTeil::Zahl(P().Dezimal()),
                             RwTeil::Op("="), RwTeil::Zahl(produkt.Rest(P()).Dezimal())}});
    weg.ergebnis = "Ergebnis: " + Text(erg, GkForm::Dez);
    return weg;
  }
  const FgPolynom& m = ring.Modul();
  FgPolynom rest = ring.PolyMal(a, b);
  weg.schritte.push_back({"Produkt der Polynome, Koeffizienten modulo " + Potenzname(P(), 1),
                          {RwTeil::Poly(RwAus(a)), RwTeil::Op("·"), RwTeil::Poly(RwAus(b)), RwTeil::Op("="),
                           RwTeil::Poly(RwAus(rest))}});
  // Long division by m, one leading term at a time.
  while (static_cast<std::int64_t>(rest.size()) - 1 >= Q()) {
    const auto grad = static_cast<std::int64_t>(rest.size()) - 1;
    // Each step subtracts lead·x^(grad - q)·m. With p = 2 and m = x^2+x+1, x·x = x^2 gives the
    // term 1, and x^2 - m = x+1.
    const FgPolynom term = Monom(rest.back(), grad - Q());
    const FgPolynom abzug = ring.PolyMal(term, m);
    const FgPolynom neu = ring.PolyMinus(rest, abzug);
    weg.schritte.push_back(
        {"Grad " + IntToStr(grad) + " ≥ " + IntToStr(Q()) + ": " + GkPolynomText(term) + " · m abziehen",
         {RwTeil::Poly(RwAus(rest)), RwTeil::Op("−"), RwTeil::Poly(RwAus(term)), RwTeil::Op("·"),
          RwTeil::Poly(RwAus(m)), RwTeil::Op("="), RwTeil::Poly(RwAus(neu))}});
    rest = neu;
  }
  weg.schritte.push_back({"Rest der Division durch m",
                          {RwTeil::Poly(RwAus(a)), RwTeil::Op("·"), RwTeil::Poly(RwAus(b)), RwTeil::Op("≡"),
                           RwTeil::Poly(RwAus(rest)), RwTeil::Op("mod"), RwTeil::Poly(RwAus(m))}});
  weg.ergebnis = "Ergebnis: " + GkPolynomText(ring.AlsPolynom(erg));
  return weg;
}

Rechenweg C_GrosserKoerper::RechenwegInverses(const FgElement& aE) const {
  // An extended Euclidean algorithm that records every step. For q = 1 it runs on the numbers p
  // and a, held as one-element polynomials.
  const FgRing& ring = Ring();
  Rechenweg weg;
  weg.titel = "Inverses in " + Name() + (Q() > 1 ? " mit " + GkPolynomText(ring.Modul()) : "");
  const bool zahlen = Q() == 1;
  // With q = 1 the same extended Euclid runs on the numbers p and a.
  const FgPolynom m = zahlen ? FgPolynom{P()} : ring.Modul();
  const FgPolynom a = ring.AlsPolynom(aE);
  const auto teil = [&](const FgPolynom& x) {
    if (!zahlen) return RwTeil::Poly(RwAus(x));
    return RwTeil::Zahl(x.empty() ? "0" : x[0].Dezimal());
  };
  const auto text = [&](const FgPolynom& x) {
    return zahlen ? (x.empty() ? "0" : x[0].Dezimal()) : GkPolynomText(x);
  };
  // The zero element has no inverse, so the steps stop at once.
  if (a.empty()) {
    weg.schritte.push_back({"0 hat kein Inverses", {}});
    weg.ergebnis = KeinInversesText(aE, "a");
    return weg;
  }
  // Invariant: s_i · a ≡ r_i (mod m).
  FgPolynom rAlt = m, r = a, sAlt, s = {FgZahl(1)};
  weg.schritte.push_back({zahlen ? "Erweiterter euklidischer Algorithmus mit p und a; s · a ≡ r (mod p)"
                                 : "Erweiterter euklidischer Algorithmus mit m und a; s · a ≡ r (mod m)",
                          {}});
  while (!r.empty()) {
    FgPolynom quotient, rest;
    if (zahlen) {
      const FgZahl x = rAlt.empty() ? FgZahl(0) : rAlt[0], y = r[0];
      // Trimmen makes a zero remainder empty, so the same rest.empty() test ends the integer case
      // too.
      quotient = Trimmen({x.Quotient(y)});
      rest = Trimmen({x.Rest(y)});
    } else {
      ring.PolyDivision(rAlt, r, quotient, rest);
    }
    weg.schritte.push_back({"Division mit Rest",
                            {teil(rAlt), RwTeil::Op("="), teil(quotient), RwTeil::Op("·"), teil(r),
                             RwTeil::Op("+"), teil(rest)}});
    // Once the remainder is zero, r is the last non-zero remainder; it moves into rAlt with its
    // factor s.
    if (rest.empty()) {
      rAlt = std::move(r);
      sAlt = std::move(s);
      break;
    }
    FgPolynom sNeu;
    if (zahlen) {
      const FgZahl s0 = sAlt.empty() ? FgZahl(0) : sAlt[0], s1 = s.empty() ? FgZahl(0) : s[0];
      // Worked example with p = 7 and a = 3: 7 = 2·3 + 1 gives s = 0 - 2·1 = -2 ≡ 5 (mod 7). Next,
      // 3 = 3·1 + 0 ends the loop with rAlt = 1 and sAlt ≡ 5, and 5·3 = 15 ≡ 1.
      sNeu = Trimmen({(s0 - quotient.front() * s1).Rest(P())});
    } else {
      sNeu = ring.PolyMinus(sAlt, ring.PolyMal(quotient, s));
    }
    weg.schritte.push_back({"Neuer Hilfsfaktor s = s_alt − Quotient · s",
                            {RwTeil::Wort("s"), RwTeil::Op("="), teil(sAlt), RwTeil::Op("−"), teil(quotient),
                             RwTeil::Op("·"), teil(s), RwTeil::Op("="), teil(sNeu)}});
    rAlt = std::move(r);
    r = std::move(rest);
    sAlt = std::move(s);
    s = std::move(sNeu);
  }
  // rAlt is the last non-zero remainder, sAlt its factor.
  if (rAlt.size() != 1) {
    // A gcd of degree at least 1 means a shares a factor with m, so there is no inverse.
    weg.schritte.push_back({"Der letzte Rest ungleich 0 ist der ggT; er ist nicht konstant",
                            {RwTeil::Wort("ggT"), RwTeil::Op("="), teil(rAlt)}});
    weg.ergebnis = KeinInversesText(aE, "a");
    return weg;
  }
  const FgZahl c = rAlt[0];
  // A constant gcd c is scaled to 1 by multiplying by c⁻¹ in GF(p); s·c⁻¹ is then the inverse of
  // a.
  const FgZahl cInv = ring.ZahlInvers(c);
  const FgPolynom inv = zahlen ? Trimmen({((sAlt.empty() ? FgZahl(0) : sAlt[0]) * cInv).Rest(P())})
                               : ring.PolyMal(sAlt, {cInv});
  weg.schritte.push_back({"Der letzte Rest " + c.Dezimal() + " ist konstant; mit seinem Inversen " +
                              cInv.Dezimal() + " malnehmen",
                          {teil(a), RwTeil::Op("⁻¹"), RwTeil::Op("="), RwTeil::Zahl(cInv.Dezimal()),
                           RwTeil::Op("·"), teil(sAlt), RwTeil::Op("="), teil(inv)}});
  weg.ergebnis = "Ergebnis: " + text(inv);
  return weg;
}
