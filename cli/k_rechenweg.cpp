// zerlavik-cli rechenweg: the worked steps of one calculation.
#include <ostream>
#include <string>
#include <vector>

#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "insight/u_Rechenwege.h"

namespace {

// Usage text handed to the registration at the end of the file. It documents both positional
// layouts, with and without POLYNOM, which the index arithmetic in RechenwegKommando depends on.
const char* const Hilfe =
    "Aufruf: zerlavik-cli rechenweg N [POLYNOM] A OP B [--json | --latex | --hochgestellt]\n"
    "Rechnet A OP B in GF(N) Schritt für Schritt mit Polynomen vor; jede Zahl stimmt mit den\n"
    "Tabellen des Programms überein.\n"
    "  N         Ordnung p^q, 2 ... 16384\n"
    "  POLYNOM   normiertes Polynom vom Grad q über GF(p); entfällt für q = 1 und für + und -\n"
    "  A, B      Elementnummern 0 ... N-1\n"
    "  OP        +  Summe\n"
    "            -  Differenz: das z mit z + B = A\n"
    "            *  Produkt (in der Shell als '*' schreiben, oder ·)\n"
    "            /  Quotient A · B⁻¹: jedes z mit z · B = A. Ohne Inverses von B (reduzibles\n"
    "               Polynom oder B = 0) zeigt der ggT, warum es keine oder mehrere Lösungen gibt.\n"
    "               Der Taschenrechner des Programms rechnet dasselbe mit B im ersten und A im\n"
    "               zweiten Feld.\n"
    "  --json          ein JSON-Objekt: titel, schritte (erklaerung, formel, latex), ergebnis,\n"
    "                  ergebnisse (Elementnummern), anzahl (aller Lösungen)\n"
    "  --latex         eine align*-Umgebung für LaTeX (amsmath)\n"
    "  --hochgestellt  Exponenten hochgestellt (x⁸ statt x^8)\n";

// Only the first stream is written. All input errors leave as Aufruffehler or through the reading
// helpers, so nothing is printed before every argument has been checked.
int RechenwegKommando(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"}, {"--latex"}, {"--hochgestellt"}});
  // Four or five positional arguments: N A OP B, or N POLYNOM A OP B.
  a.AnzahlPruefen(4, 5);
  // Each Schalter result counts as 0 or 1, so a sum above 1 means at least two output modes were
  // requested together.
  if (a.Schalter("--json") + a.Schalter("--latex") + a.Schalter("--hochgestellt") > 1)
    throw Aufruffehler("Nur eine der Optionen --json, --latex und --hochgestellt ist möglich.");
  const auto& pos = a.Positionen();
  // A always sits three places from the end. With four positionals r = 1, so A is pos[1], OP is
  // pos[2] and B is pos[3]. With five, r = 2 and pos[1] is the polynomial.
  const std::size_t r = pos.size() - 3;  // index of A
  const std::optional<Rechenart> art = RechenartLesen(pos[r + 1]);
  if (!art) throw Aufruffehler("Unbekannte Rechenart \"" + pos[r + 1] + "\"; möglich sind +, -, * und /.");
  const Ordnung o = OrdnungLesen(pos[0]);
  const auto x = static_cast<std::int32_t>(GanzzahlLesen(pos[r], 0, o.n - 1, "Die Elementnummer"));
  const auto y = static_cast<std::int32_t>(GanzzahlLesen(pos[r + 2], 0, o.n - 1, "Die Elementnummer"));
  // A polynomial exists only in the five-argument layout, where it sits between N and A.
  const std::optional<std::string> polynom = r == 2 ? std::optional<std::string>(pos[1]) : std::nullopt;
  // The operation tells FeldAufbauen whether multiplication is needed. The help text lets POLYNOM
  // be left out for + and -.
  const bool mult = *art == Rechenart::Mal || *art == Rechenart::Durch;
  const auto feld = FeldAufbauen(o, polynom, mult);
  const Rechnung rechnung = RechenwegBerechnen(*feld, x, *art, y);

  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("titel");
    j.Text(rechnung.weg.titel);
    j.Schluessel("schritte");
    j.ListeBeginnen();
    // Each step writes its formula twice, once as plain text and once as LaTeX, so one JSON result
    // serves both renderings.
    for (const RwSchritt& s : rechnung.weg.schritte) {
      j.ObjektBeginnen();
      j.Schluessel("erklaerung");
      j.Text(s.erklaerung);
      j.Schluessel("formel");
      j.Text(RwFormelText(s.formel, RwForm::Text));
      j.Schluessel("latex");
      j.Text(RwFormelText(s.formel, RwForm::Latex));
      j.ObjektEnden();
    }
    j.ListeEnden();
    j.Schluessel("ergebnis");
    j.Text(rechnung.weg.ergebnis);
    j.Schluessel("ergebnisse");
    j.ListeBeginnen();
    // For / this list may be empty or hold several element numbers when B has no inverse.
    for (std::int32_t e : rechnung.ergebnisse) j.Zahl(e);
    j.ListeEnden();
    j.Schluessel("anzahl");
    // The solution count is written apart from the list, taken as RechenwegBerechnen reports it.
    j.Zahl(rechnung.anzahl);
    j.ObjektEnden();
    aus << "\n";
  } else if (a.Schalter("--latex")) {
    aus << RechenwegAlsLatex(rechnung.weg);
  } else {
    // Without a switch, the output is plain text. --hochgestellt changes only how exponents are
    // rendered.
    aus << RechenwegAlsText(rechnung.weg, a.Schalter("--hochgestellt") ? RwForm::Hochgestellt : RwForm::Text);
  }
  return ExitErfolg;
}

// A namespace-scope object, built during static initialisation, so the command is registered
// before main runs.
const Registrierung registrierung({"rechenweg", "Rechnung Schritt für Schritt (+ - * /)", Hilfe,
                                   RechenwegKommando});

}  // namespace
