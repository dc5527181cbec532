// zerlavik-cli vorschlag P Q: which polynomial to take for GF(P^Q).
#include "arithmetic/u_Primzahlen.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "field/u_Galois.h"
#include "insight/u_Analyse.h"

namespace {

constexpr const char* kHilfe =
    "Aufruf: zerlavik-cli vorschlag P Q [--anzahl K] [--json]\n"
    "Schlägt Polynome für GF(P^Q) vor (P eine Primzahl, Q ab 2, P^Q höchstens 16384):\n"
    "das Conway-Polynom, das kleinste irreduzible und das kleinste primitive\n"
    "Polynom vom Grad Q, die Anzahl der irreduziblen und der primitiven Polynome\n"
    "und die ersten K irreduziblen (aufsteigend; Vorgabe 10).\n"
    "\"Kleinstes\" heißt: die niedrigste Zahl, die die unteren Koeffizienten als\n"
    "Ziffern zur Basis P bilden.\n"
    "Beispiel: zerlavik-cli vorschlag 2 8 --anzahl 5\n"
    "  --anzahl K  wie viele irreduzible Polynome aufgelistet werden (0 bis 16384)\n"
    "  --json      ein JSON-Objekt mit den Schlüsseln p, q, conway,\n"
    "              kleinstes_irreduzibles, kleinstes_primitives, anzahl_irreduzibel,\n"
    "              anzahl_primitiv, irreduzible\n";

int Vorschlag(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"}, {"--anzahl", true}});
  a.AnzahlPruefen(2, 2);
  const auto p = static_cast<std::int32_t>(GanzzahlLesen(a.Positionen()[0], 2, MaxOrdnung, "Die Primzahl"));
  if (!IstPrimzahl(p)) throw Fehler("Die Zahl " + a.Positionen()[0] + " ist keine Primzahl.");
  const auto q = static_cast<std::int32_t>(GanzzahlLesen(a.Positionen()[1], 2, 14, "Der Grad"));
  const auto anzahl = static_cast<std::int32_t>(
      GanzzahlLesen(a.Wert("--anzahl").value_or("10"), 0, MaxOrdnung, "Die Anzahl"));
  const Vorschlaege v = VorschlaegeBerechnen(p, q, anzahl);

  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("p");
    j.Zahl(v.p);
    j.Schluessel("q");
    j.Zahl(v.q);
    j.Schluessel("conway");
    if (v.conway)
      j.Text(v.conway->AlsText());
    else
      j.Null();
    j.Schluessel("kleinstes_irreduzibles");
    j.Text(v.kleinstesIrreduzibles.AlsText());
    j.Schluessel("kleinstes_primitives");
    j.Text(v.kleinstesPrimitives.AlsText());
    j.Schluessel("anzahl_irreduzibel");
    j.Ganzzahl(v.anzahlIrreduzibel);
    j.Schluessel("anzahl_primitiv");
    j.Ganzzahl(v.anzahlPrimitiv);
    j.Schluessel("irreduzible");
    j.ListeBeginnen();
    for (const Polynom& m : v.irreduzible) j.Text(m.AlsText());
    j.ListeEnden();
    j.ObjektEnden();
    aus << "\n";
    return ExitErfolg;
  }
  std::int64_t n = 1;
  for (std::int32_t i = 0; i < q; ++i) n *= p;
  aus << "Vorschläge für GF(" << p << "^" << q << ") = GF(" << n << ")\n";
  aus << "Conway-Polynom:                " << (v.conway ? v.conway->AlsText() : "keines in der Tabelle")
      << "\n"
      << "Kleinstes irreduzibles:        " << v.kleinstesIrreduzibles.AlsText() << "\n"
      << "Kleinstes primitives:          " << v.kleinstesPrimitives.AlsText() << "\n"
      << "Anzahl irreduzibler Polynome:  " << v.anzahlIrreduzibel << "\n"
      << "Anzahl primitiver Polynome:    " << v.anzahlPrimitiv << "\n";
  if (!v.irreduzible.empty()) {
    aus << "Die ersten " << v.irreduzible.size() << " irreduziblen Polynome:\n";
    for (const Polynom& m : v.irreduzible) aus << "  " << m.AlsText() << "\n";
  }
  return ExitErfolg;
}

const Registrierung registrierung({"vorschlag",
                                   "Polynome für GF(p^q) vorschlagen: Conway, kleinste, Anzahlen", kHilfe,
                                   Vorschlag});

}  // namespace
