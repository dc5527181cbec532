// zerlavik-cli analyse P POLYNOM: what a modulus gives, a field or a ring.
#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Text.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "insight/u_Analyse.h"

namespace {

constexpr const char* kHilfe =
    "Aufruf: zerlavik-cli analyse P POLYNOM [--json] [--zeit SEKUNDEN]\n"
    "Untersucht ein normiertes Polynom über GF(P) (P eine Primzahl bis 2147483647):\n"
    "irreduzibel, primitiv, Faktorisierung, Ordnung von x, Zahl der Einheiten von\n"
    "GF(P)[x]/(POLYNOM) und ein Urteil in einer Zeile.\n"
    "Die Faktorisierung kommt immer. Ordnung von x und Primitivität brauchen die\n"
    "Zerlegung von P^d − 1 für die Grade d der Faktoren; ist sie nicht in vertretbarer\n"
    "Zeit zu haben, heißen sie \"unbekannt\" (mit Grund), der Rest der Antwort bleibt.\n"
    "Grenzen: Grad bis 2000 für P < 16, bis 1264 für P um 1000, bis 718 für P nahe 2^31\n"
    "(Grad² · Bits von P höchstens 16 000 000).\n"
    "Beispiel: zerlavik-cli analyse 2 x^8+x^4+x^3+x+1\n"
    "  --json   ein JSON-Objekt mit den Schlüsseln p, polynom, grad, irreduzibel,\n"
    "           primitiv (null: nicht feststellbar), faktoren, ordnung_x (null: nicht\n"
    "           definiert oder unbekannt), ordnung_x_grund (warum ordnung_x null ist),\n"
    "           einheiten, urteil\n"
    "  --zeit   Zeitgrenze in Sekunden (Vorgabe 20)\n";

std::int32_t PrimzahlLesen(const std::string& text) {
  const auto p = static_cast<std::int32_t>(GanzzahlLesen(text, 2, 2147483647, "Die Primzahl"));
  if (!IstPrimzahl(p)) throw Fehler("Die Zahl " + Kurzfassung(text) + " ist keine Primzahl.");
  return p;
}

int Analyse(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"}, ZeitOption});
  a.AnzahlPruefen(2, 2);
  const Zeitbudget budget = ZeitbudgetLesen(a);
  const std::int32_t p = PrimzahlLesen(a.Positionen()[0]);
  const Polynom m = FeldpolynomLesen(a.Positionen()[1], p, -1);
  const BudgetRahmen rahmen(budget);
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
    if (e.primitiv)
      j.Wahrheitswert(*e.primitiv);
    else
      j.Null();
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
    j.Schluessel("ordnung_x_grund");
    if (e.ordnungX)
      j.Null();
    else
      j.Text(e.ordnungXGrund);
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
      << "Primitiv:       " << (!e.primitiv ? "unbekannt" : *e.primitiv ? "ja" : "nein") << "\n"
      << "Faktorisierung: " << FaktorisierungText(e.faktoren) << "\n"
      << "Ordnung von x:  "
      << (e.ordnungX                 ? *e.ordnungX
          : m.Koeffizient(0) == 0 ? std::string("nicht definiert (x teilt das Polynom)")
                                  : "unbekannt – " + e.ordnungXGrund)
      << "\n"
      << "Einheiten:      " << e.einheiten << "\n"
      << "Urteil:         " << e.urteil << "\n";
  return ExitErfolg;
}

const Registrierung registrierung({"analyse", "ein Polynom untersuchen: irreduzibel, primitiv, Faktoren",
                                   kHilfe, Analyse});

}  // namespace
