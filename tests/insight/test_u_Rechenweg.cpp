/*
 * Checks how a worked calculation is rendered as plain text and as a LaTeX align block, and how
 * the polynomials inside it are printed. A Rechenweg holds a title, steps that each have a heading
 * and formula parts, and a result line. Beispiel builds a shared three-step example: the text test
 * checks the numbering, indentation and parentheses around polynomials. The LaTeX test adds a step
 * with special characters to check escaping.
 */
#include <gtest/gtest.h>

#include "insight/u_Rechenweg.h"

namespace {

// x^3+x+1 over GF(2): x^2 * x^2 = x^4 = x * (x^3+x+1) + x^2+x.
Rechenweg Beispiel() {
  Rechenweg w;
  w.titel = "Multiplikation in GF(8) mit x^3+x+1";
  // Polynom({0,0,1}) is x^2; each polynomial part is printed in parentheses.
  w.schritte.push_back({"Produkt der Polynome",
                        {RwTeil::Poly(Polynom({0, 0, 1})), RwTeil::Op("·"), RwTeil::Poly(Polynom({0, 0, 1})),
                         RwTeil::Op("="), RwTeil::Poly(Polynom({0, 0, 0, 0, 1}))}});
  w.schritte.push_back(
      {"Rest bei Division durch das Polynom",
       {RwTeil::Poly(Polynom({0, 0, 0, 0, 1})), RwTeil::Op("≡"), RwTeil::Poly(Polynom({0, 1, 1})),
        RwTeil::Op("mod"), RwTeil::Poly(Polynom({1, 1, 0, 1}))}});
  // A step with no formula parts prints only its heading.
  w.schritte.push_back({"Ohne Formel", {}});
  w.ergebnis = "Ergebnis: 6";
  return w;
}

TEST(Rechenweg, PolynomTextWieAlsText) {
  // The cases cover a nonzero polynomial, a zero constant, an empty polynomial, trailing zero
  // coefficients and a lone constant, and the step renderer must match AlsText on each.
  const Polynom faelle[] = {Polynom({1, 1, 0, 1, 1, 0, 0, 0, 1}), Polynom({0}), Polynom({}),
                            Polynom({0, 2, 0, 0}), Polynom({4})};
  for (const Polynom& p : faelle) EXPECT_EQ(RwPolynomText(RwAusPolynom(p), RwForm::Text), p.AlsText());
  // Coefficients are decimal strings with the lowest first, so values beyond machine integers are
  // printed as given; the zero term is dropped and the leading 1 is not written.
  const RwPolynom gross{
      {"57896044618658097711785492504343953926634992332820282019728792003956564819948", "0", "1"}};
  EXPECT_EQ(RwPolynomText(gross, RwForm::Hochgestellt),
            "x²+57896044618658097711785492504343953926634992332820282019728792003956564819948");
  // LaTeX puts exponents in braces, so x^{11} stays one exponent; Hochgestellt writes them as
  // superscript digits.
  EXPECT_EQ(RwPolynomText(RwAusPolynom(Polynom({1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1})), RwForm::Latex),
            "x^{11}+3x^{2}+1");
  EXPECT_EQ(RwPolynomText(RwAusPolynom(Polynom({1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1})), RwForm::Hochgestellt),
            "x¹¹+3x²+1");
}

TEST(Rechenweg, AlsText) {
  EXPECT_EQ(RechenwegAlsText(Beispiel()),
            "Multiplikation in GF(8) mit x^3+x+1\n"
            "1. Produkt der Polynome\n"
            "   (x^2) · (x^2) = (x^4)\n"
            "2. Rest bei Division durch das Polynom\n"
            "   (x^4) ≡ (x^2+x) mod (x^3+x+1)\n"
            "3. Ohne Formel\n"
            "Ergebnis: 6\n");
}

TEST(Rechenweg, AlsLatex) {
  Rechenweg w = Beispiel();
  // The heading's %, &, # and _ must be escaped in LaTeX, as the ^ in the title becomes \^{}; the
  // ⁻¹ operator turns into ^{-1}.
  w.schritte.push_back(
      {"Inverses 50% & #1_x", {RwTeil::Zahl("3"), RwTeil::Op("⁻¹"), RwTeil::Op("="), RwTeil::Zahl("6")}});
  EXPECT_EQ(
      RechenwegAlsLatex(w),
      "% Multiplikation in GF(8) mit x^3+x+1\n"
      "\\begin{align*}\n"
      "&\\text{Multiplikation in GF(8) mit x\\^{}3+x+1}\\\\\n"
      "&\\text{Produkt der Polynome}\\\\\n"
      "&\\quad \\left(x^{2}\\right) \\cdot \\left(x^{2}\\right) = \\left(x^{4}\\right)\\\\\n"
      "&\\text{Rest bei Division durch das Polynom}\\\\\n"
      "&\\quad \\left(x^{4}\\right) \\equiv \\left(x^{2}+x\\right) \\bmod \\left(x^{3}+x+1\\right)\\\\\n"
      "&\\text{Ohne Formel}\\\\\n"
      "&\\text{Inverses 50\\% \\& \\#1\\_x}\\\\\n"
      "&\\quad 3^{-1} = 6\\\\\n"
      "&\\text{Ergebnis: 6}\n"
      "\\end{align*}\n");
}

}  // namespace
