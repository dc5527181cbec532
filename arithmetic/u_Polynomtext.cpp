/*
 * Reads a typed monic field polynomial and gives a German reason for each refusal. TermeLesen only
 * splits the text into coefficient and power per term. FeldpolynomLesen then checks degree, size
 * limit, monic first term, descending powers and coefficient bounds in that order, so the first
 * failing rule decides the message. grad is set as soon as the terms are read, even when a later
 * check refuses. The coefficient array is allocated only after every check has passed.
 */
#include "arithmetic/u_Polynomtext.h"

#include <algorithm>

#include "arithmetic/u_Text.h"
#include <vector>

namespace {

// koeffizientGeschrieben separates "x^3" from "1x^3"; the monic check refuses a written leading
// coefficient even when it is 1.
struct Term {
  std::int64_t koeffizient = 1;
  bool koeffizientGeschrieben = false;
  std::int64_t exponent = 0;
};

// Numbers stop growing just above the 32-bit range, as in the program's parser.
constexpr std::int64_t Zuviel = 2147483648LL;

// Splits the text into terms; false when a term is not of the form
// [c][x[^e]].
bool TermeLesen(std::string_view text, std::vector<Term>& terme) {
  std::size_t i = 0;
  // Consumes digits at i, capped at Zuviel, and tells whether any digit was read.
  auto zahlLesen = [&](std::int64_t& zahl) {
    const std::size_t anfang = i;
    zahl = 0;
    while (i < text.size() && IstZiffer(text[i])) {
      zahl = std::min<std::int64_t>(zahl * 10 + (text[i] - '0'), Zuviel);
      ++i;
    }
    return i > anfang;
  };
  while (true) {
    Term t;
    std::int64_t zahl = 0;
    if (zahlLesen(zahl)) {
      t.koeffizient = zahl;
      t.koeffizientGeschrieben = true;
    }
    if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
      ++i;
      t.exponent = 1;
      if (i < text.size() && text[i] == '^') {
        ++i;
        if (!zahlLesen(zahl)) return false;
        t.exponent = zahl;
      }
    } else if (!t.koeffizientGeschrieben) {
      return false;
    }
    terme.push_back(t);
    if (i == text.size()) return true;
    // Any other character, such as a blank or a minus, ends the reading with a refusal.
    if (text[i] != '+') return false;
    ++i;
  }
}

}  // namespace

Polynomlesung FeldpolynomLesen(std::string_view text, std::int32_t p, std::int32_t q) {
  Polynomlesung lesung;
  std::vector<Term> terme;
  if (text.empty()) {
    lesung.fehler = "Es wurde kein Polynom eingegeben.";
    return lesung;
  }
  if (!TermeLesen(text, terme)) {
    lesung.fehler = "Das Polynom \"" + Kurzfassung(text) +
                    "\" ist nicht lesbar; erwartet ist z. B. x^3+2x+1 (Potenzen absteigend, ohne Leerzeichen).";
    return lesung;
  }
  std::int64_t hoechste = 0;
  for (const Term& t : terme) hoechste = std::max(hoechste, t.exponent);
  // Capped exponents are Zuviel, one above the 32-bit range, so grad is clamped to 2147483647.
  lesung.grad = static_cast<std::int32_t>(std::min<std::int64_t>(hoechste, 2147483647));
  const std::string grad = IntToStr(q);
  // A demanded degree is compared before the size limit, so a wrong degree is reported as such.
  if (q >= 1 && hoechste != q) {
    lesung.fehler = "Grad " + grad + " erwartet, das Polynom hat Grad " + IntToStr(hoechste) + ".";
    return lesung;
  }
  // Checked before the array of hoechste + 1 coefficients is made below.
  if (hoechste > MaxPolynomgrad) {
    lesung.fehler = "Das Polynom hat Grad " + IntToStr(hoechste) + "; höchstens Grad " + IntToStr(MaxPolynomgrad) +
                    " wird gelesen.";
    return lesung;
  }
  if (hoechste < 1) {
    lesung.fehler = "Das Polynom muss mindestens Grad 1 haben.";
    return lesung;
  }
  // Example "2x^3+1" or "x+x^3" is refused here.
  if (terme.front().exponent != hoechste || terme.front().koeffizientGeschrieben) {
    lesung.fehler = "Das Polynom muss normiert sein und mit x^" + IntToStr(hoechste) + " beginnen.";
    return lesung;
  }
  for (std::size_t k = 1; k < terme.size(); ++k) {
    // Equal powers are refused too, so each array cell is written at most once.
    if (terme[k].exponent >= terme[k - 1].exponent) {
      lesung.fehler = "Die Potenzen müssen absteigend geordnet sein, jede höchstens einmal.";
      return lesung;
    }
  }
  for (const Term& t : terme) {
    // Unwritten coefficients are 1, which every prime p exceeds.
    if (t.koeffizientGeschrieben && t.koeffizient >= p) {
      lesung.fehler = "Der Koeffizient " + IntToStr(t.koeffizient) + " ist nicht kleiner als p = " + IntToStr(p) + ".";
      return lesung;
    }
  }
  // The checks above are exactly those of PolynomEinlesen, which only also
  // refuses the shortest text "x"; the tests hold the two together.
  IntArray koeffizienten(static_cast<std::size_t>(hoechste) + 1, 0);
  // Every exponent is at most hoechste, and every coefficient is below p, so the index and the
  // cast both fit.
  for (const Term& t : terme) koeffizienten[static_cast<std::size_t>(t.exponent)] = static_cast<std::int32_t>(t.koeffizient);
  Polynom gelesen(std::move(koeffizienten));
  lesung.polynom = std::move(gelesen);
  return lesung;
}
