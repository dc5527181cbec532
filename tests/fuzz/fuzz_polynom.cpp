// libFuzzer target of the field polynomial reader (field change dialog and
// command line). The first byte picks p, the second the degree asked for
// (or any); the rest is the typed text. Beyond crashes it checks that an
// accepted polynomial is what the reader promises (monic, degree q,
// coefficients below p), reads back from its printed form, and that every
// refusal has a short German reason in valid UTF-8.

#include "Fuzzhilfen.h"
#include "arithmetic/u_Polynomtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 2) return 0;
  static const std::int32_t primzahlen[] = {2, 3, 5, 7, 13, 251, 65521, 2147483647};
  const std::int32_t p = primzahlen[daten[0] % std::size(primzahlen)];
  const std::int32_t q = daten[1] % 10 == 0 ? -1 : daten[1] % 10;
  const std::string_view text = Eingabe(daten + 2, groesse - 2);
  const Polynomlesung l = FeldpolynomLesen(text, p, q);
  if (!l.polynom) {
    Pruefen(!l.fehler.empty(), "Ablehnung ohne Grund", text);
    MeldungPruefen(l.fehler, 600, "Grund der Ablehnung");
    return 0;
  }
  Pruefen(l.fehler.empty(), "gelesen mit Grund", l.fehler);
  const Polynom& m = *l.polynom;
  const std::int32_t grad = m.Grad();
  Pruefen(grad >= 1 && grad <= MaxPolynomgrad && grad == l.grad && (q < 0 || grad == q), "Grad", text);
  Pruefen(m.Koeffizient(grad) == 1, "nicht normiert", text);
  for (std::int32_t i = 0; i <= grad; ++i)
    Pruefen(m.Koeffizient(i) >= 0 && m.Koeffizient(i) < p, "Koeffizient außerhalb von 0 ... p-1", text);
  // The printed form reads back as the same polynomial.
  const std::string gedruckt = m.AlsText();
  const Polynomlesung zurueck = FeldpolynomLesen(gedruckt, p, grad);
  Pruefen(zurueck.polynom && *zurueck.polynom == m, "Polynom liest sich anders zurück", gedruckt);
  return 0;
}
