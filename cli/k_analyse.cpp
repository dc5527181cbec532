// zerlavik-cli analyse P POLYNOM: what a modulus gives, a field or a ring.
#include "arithmetic/u_Primzahlen.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "insight/u_Analyse.h"

namespace {

constexpr const char* kHilfe =
    "Aufruf: zerlavik-cli analyse P POLYNOM [--json]\n"
    "Untersucht ein normiertes Polynom über GF(P) (P eine Primzahl bis 2147483647):\n"
    "irreduzibel, primitiv, Faktorisierung, Ordnung von x, Zahl der Einheiten von\n"
    "GF(P)[x]/(POLYNOM) und ein Urteil in einer Zeile.\n"
    "Beispiel: zerlavik-cli analyse 2 x^8+x^4+x^3+x+1\n"
    "  --json  ein JSON-Objekt mit den Schlüsseln p, polynom, grad, irreduzibel,\n"
    "          primitiv, faktoren, ordnung_x, einheiten, urteil\n";

std::int32_t PrimzahlLesen(const std::string& text) {
  const auto p = static_cast<std::int32_t>(GanzzahlLesen(text, 2, 2147483647, "Die Primzahl"));
  if (!IstPrimzahl(p)) throw Fehler("Die Zahl " + text + " ist keine Primzahl.");
  return p;
}

int Analyse(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"}});
  a.AnzahlPruefen(2, 2);
  const std::int32_t p = PrimzahlLesen(a.Positionen()[0]);
  const Polynom m = FeldpolynomLesen(a.Positionen()[1], p, -1);
  const Modulanalyse e = ModulAnalysieren(m, p);

  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("p");
    j.Zahl(e.p);
    j.Schluessel("polynom");
    j.Text(m.AlsText());
    j.Schluessel("grad");
    j.Zahl(e.grad);
    j.Schluessel("irreduzibel");
    j.Wahrheitswert(e.irreduzibel);
    j.Schluessel("primitiv");
    j.Wahrheitswert(e.primitiv);
    j.Schluessel("faktoren");
    j.ListeBeginnen();
    for (const Flintfaktor& f : e.faktoren) {
      j.ObjektBeginnen();
      j.Schluessel("polynom");
      j.Text(f.polynom.AlsText());
      j.Schluessel("exponent");
      j.Zahl(f.exponent);
      j.ObjektEnden();
    }
    j.ListeEnden();
    j.Schluessel("ordnung_x");
    if (e.ordnungX)
      j.Ganzzahl(*e.ordnungX);
    else
      j.Null();
    j.Schluessel("einheiten");
    j.Ganzzahl(e.einheiten);
    j.Schluessel("urteil");
    j.Text(e.urteil);
    j.ObjektEnden();
    aus << "\n";
    return ExitErfolg;
  }
  aus << "Polynom:        " << m.AlsText() << " über GF(" << p << "), Grad " << e.grad << "\n"
      << "Irreduzibel:    " << (e.irreduzibel ? "ja" : "nein") << "\n"
      << "Primitiv:       " << (e.primitiv ? "ja" : "nein") << "\n"
      << "Faktorisierung: " << FaktorisierungText(e.faktoren) << "\n"
      << "Ordnung von x:  " << (e.ordnungX ? *e.ordnungX : "nicht definiert (x teilt das Polynom)") << "\n"
      << "Einheiten:      " << e.einheiten << "\n"
      << "Urteil:         " << e.urteil << "\n";
  return ExitErfolg;
}

const Registrierung registrierung({"analyse", "ein Polynom untersuchen: irreduzibel, primitiv, Faktoren",
                                   kHilfe, Analyse});

}  // namespace
