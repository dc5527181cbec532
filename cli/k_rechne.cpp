// zerlavik-cli rechne: the large-field calculator on the command line.
#include <ostream>

#include "arithmetic/u_Text.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "gross/u_GrosserKoerper.h"
#include "insight/u_Rechenweg.h"

namespace {

// Usage text for the registration below. OP names and the --form values listed here are resolved
// by GkOpAusName and GkFormAusName.
const char* const Hilfe =
    "Aufruf: zerlavik-cli rechne P MODUL A OP [B] [--json] [--form poly|hex|dez] [--rechenweg]\n"
    "                            [--zeit SEKUNDEN]\n"
    "Rechnet in GF(p)[x]/(MODUL) ohne Tabellen, für beliebig große Primzahlen p und\n"
    "beliebige normierte Moduln; ist MODUL reduzibel, im Restklassenring.\n"
    "  P       Primzahl, dezimal oder als Ausdruck wie 2^255-19\n"
    "  MODUL   normiertes Polynom in x (für p = 2 auch hex, etwa 0x11b); \"-\" für q = 1\n"
    "  A, B    Elemente: 0x… (hex, p = 2: Bit i ist der Koeffizient von x^i),\n"
    "          Polynom in x (\"3x^2+x+5\") oder Dezimalzahl (Elementnummer, für q = 1 die Zahl)\n"
    "  OP      + - * / ^ inv sqrt ord tr norm minpoly frob (B nur bei + - * / ^;\n"
    "          bei ^ ist B ein ganzzahliger Exponent, negativ für Potenzen des Inversen)\n"
    "  --form       Ausgabeform; ohne sie die Form von A\n"
    "  --json       ein JSON-Objekt mit p, modul, ergebnis, form; bei ord statt form\n"
    "               primitiv (true/false; false auch im Restklassenring)\n"
    "  --rechenweg  für ·, / und inv bei q ≤ 16 auch den Rechenweg ausgeben (nicht mit --json)\n"
    "  --zeit       Zeitgrenze in Sekunden (Vorgabe 20); wird sie erreicht, endet der Befehl\n"
    "               mit einer Meldung\n"
    "Grenzen: p bis 8192 Bit (über 600 Bit nur wahrscheinlich prim nach BPSW), Grad des Moduls\n"
    "bis 4096. + - * / ^ inv und frob fragen nicht, ob MODUL irreduzibel ist; sqrt, ord, tr,\n"
    "norm und minpoly prüfen es einmal. ord braucht die Zerlegung von p^q − 1; ist sie nicht in\n"
    "vertretbarer Zeit zu finden, endet der Befehl mit einer Meldung.\n";

int Rechne(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  // --form takes a value. ZeitOption adds the time limit that ZeitbudgetLesen reads.
  const Argumente a(args, {{"--json"}, {"--form", true}, {"--rechenweg"}, ZeitOption});
  // P MODUL A OP and an optional B: four or five positionals.
  a.AnzahlPruefen(4, 5);
  const Zeitbudget budget = ZeitbudgetLesen(a);
  const auto& pos = a.Positionen();
  // OP is always the fourth positional. An unknown name is echoed only in shortened form.
  const auto op = GkOpAusName(pos[3]);
  if (!op) throw Aufruffehler("Unbekannte Rechenart \"" + Kurzfassung(pos[3]) + "\".");
  // The arity of OP decides whether B must be present or absent, so the positional count has to
  // match it exactly.
  if (GkOpZweistellig(*op) && pos.size() != 5)
    throw Aufruffehler("Die Rechenart \"" + pos[3] + "\" braucht einen zweiten Operanden.");
  if (!GkOpZweistellig(*op) && pos.size() != 4)
    throw Aufruffehler("Die Rechenart \"" + pos[3] + "\" nimmt keinen zweiten Operanden.");
  std::optional<GkForm> form;
  // Without --form the optional stays empty, and the choice of form is left to Rechnen.
  if (const auto name = a.Wert("--form")) {
    form = GkFormAusName(*name);
    if (!form) throw Aufruffehler("Unbekannte Form \"" + Kurzfassung(*name) + "\"; erlaubt sind poly, hex und dez.");
  }

  // The frame lives until the function returns, so it spans both the field construction and the
  // calculation below.
  const BudgetRahmen rahmen(budget);
  // P and MODUL are passed as text. Parsing and range checks of both happen in the constructor.
  const C_GrosserKoerper koerper(pos[0], pos[1]);
  // Unary operations get an empty string as B.
  const GkErgebnis e = koerper.Rechnen(*op, pos[2], pos.size() == 5 ? pos[4] : std::string(), form);

  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("p");
    // p is written as a JSON integer from its decimal string, so even numbers of several thousand
    // bits stay exact digits, not a floating-point value.
    j.Ganzzahl(koerper.P().Dezimal());
    j.Schluessel("modul");
    // For q = 1 the modulus given as "-" becomes JSON null instead of the string "-".
    if (koerper.Q() == 1 && koerper.ModulText() == "-")
      j.Null();
    else
      j.Text(koerper.ModulText());
    j.Schluessel("ergebnis");
    // sqrt returns a list of roots, which may be empty. Every other operation is taken from the
    // first value only.
    if (*op == GkOp::Wurzel) {
      j.ListeBeginnen();
      for (const std::string& w : e.werte) j.Text(w);
      j.ListeEnden();
    } else {
      j.Text(e.werte.front());
    }
    if (*op == GkOp::Ordnung) {
      // An order is a number, not an element: no form, but whether the
      // element generates the group of the field.
      j.Schluessel("primitiv");
      // A missing primitivity answer is written as false.
      j.Wahrheitswert(e.primitiv.value_or(false));
    } else {
      j.Schluessel("form");
      j.Text(GkFormName(e.form));
    }
    j.ObjektEnden();
    aus << "\n";
  } else {
    // The line is passed through Utf8Gueltig before printing.
    aus << Utf8Gueltig(e.zeile) << "\n";
  }
  // JSON stays one object; the worked steps belong to the text output.
  if (a.Schalter("--rechenweg") && !a.Schalter("--json")) {
    // Only some results carry a worked path. Otherwise a fixed note is printed, and the exit code
    // stays success.
    if (e.weg)
      aus << RechenwegAlsText(*e.weg, RwForm::Text);
    else
      aus << "Einen Rechenweg gibt es für ·, / und inv bei q ≤ 16.\n";
  }
  return ExitErfolg;
}

// Registration object for the "rechne" command, built at static initialisation.
const Registrierung registrierung({"rechne", "rechnen in großen Körpern GF(p^q) ohne Tabellen", Hilfe,
                                   Rechne});

}  // namespace
