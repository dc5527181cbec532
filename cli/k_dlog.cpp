// zerlavik-cli dlog: the discrete logarithm in GF(p^q)* by Pohlig–Hellman
// and baby-step giant-step, with the steps.
#include <ostream>
#include <string>
#include <vector>

#include "arithmetic/u_Text.h"
#include "arithmetic/u_Zeitbudget.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "krypto/u_Dlog.h"
#include "krypto/u_Koerperwahl.h"

namespace {

const char* const Hilfe =
    "Aufruf: zerlavik-cli dlog N [POLYNOM] BASIS ELEMENT [--rechenweg] [--zeit SEKUNDEN] [--json]\n"
    "Der diskrete Logarithmus: das kleinste k ≥ 0 mit BASIS^k = ELEMENT in GF(N)*, durch\n"
    "Pohlig–Hellman (k modulo jeder Primzahlpotenz der Ordnung von BASIS) und Babystep-Giantstep\n"
    "in den Untergruppen von Primzahlordnung; zuletzt der chinesische Restsatz.\n"
    "  N          Ordnung p^q: eine Primzahl beliebiger Größe (auch als Ausdruck wie 2^61-1), eine\n"
    "             Primzahlpotenz als Zahl (256) oder als P^Q (2^64)\n"
    "  POLYNOM    für q > 1 ein irreduzibles Polynom vom Grad q (für p = 2 auch hex, 0x11b)\n"
    "  BASIS, ELEMENT   Elemente ≠ 0: Elementnummer (dezimal), Polynom in x oder hex (p = 2)\n"
    "  --rechenweg  die Schritte: Gruppenordnung, Ordnung der Basis, jede Ziffer, Restsatz, Probe\n"
    "  --zeit     Zeitgrenze in Sekunden (Vorgabe 20); wird sie erreicht, kommen die bis dahin\n"
    "             gefundenen Kongruenzen\n"
    "  --json     ein JSON-Objekt mit k (Dezimaltext oder null), grund (warum k null ist, sonst\n"
    "             null), ordnung_basis (Dezimaltext oder null), zerlegung (von N − 1, Text oder null),\n"
    "             kongruenzen (Liste von {modul, rest} als Dezimaltexte: k ≡ rest mod modul),\n"
    "             zeitgrenze (true/false); mit --rechenweg rechenweg (Text)\n"
    "Reichweite: die Ordnung der Basis darf keinen Primfaktor über 2^40 haben, und N − 1 muss sich\n"
    "zerlegen lassen; sonst ist k null und grund nennt die Zerlegung.\n"
    "Rückgabewerte: 0 Antwort (auch: es gibt kein k), 1 falscher Aufruf, 2 ungültige Eingabe oder\n"
    "keine Antwort in Reichweite oder Zeit (das JSON-Objekt kommt dann trotzdem).\n";

int Dlog(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
  const Argumente a(args, {{"--json"}, {"--rechenweg"}, ZeitOption});
  a.AnzahlPruefen(3, 4);
  const auto& pos = a.Positionen();
  const Zeitbudget budget = ZeitbudgetLesen(a);
  const BudgetRahmen rahmen(budget);
  const bool mitPolynom = pos.size() == 4;
  const auto koerper = KoerperLesen(pos[0], mitPolynom ? std::optional<std::string>(pos[1]) : std::nullopt);
  const DlogErgebnis e = DiskreterLogarithmus(*koerper, pos[mitPolynom ? 2 : 1], pos[mitPolynom ? 3 : 2]);
  // No k for a reason of mathematics (β outside ⟨α⟩, β = 0) is an answer;
  // out of reach or out of time is not.
  const bool antwort = e.k || e.unmoeglich;
  const std::string weg = RechenwegAlsText(e.weg, RwForm::Text);
  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("k");
    if (e.k)
      j.Text(*e.k);
    else
      j.Null();
    j.Schluessel("grund");
    if (e.k)
      j.Null();
    else
      j.Text(e.grund);
    j.Schluessel("ordnung_basis");
    if (e.ordnungBasis)
      j.Text(*e.ordnungBasis);
    else
      j.Null();
    j.Schluessel("zerlegung");
    if (e.zerlegung.empty())
      j.Null();
    else
      j.Text(e.zerlegung);
    j.Schluessel("kongruenzen");
    j.ListeBeginnen();
    for (const DlogKongruenz& c : e.kongruenzen) {
      j.ObjektBeginnen();
      j.Schluessel("modul");
      j.Text(c.modul);
      j.Schluessel("rest");
      j.Text(c.rest);
      j.ObjektEnden();
    }
    j.ListeEnden();
    j.Schluessel("zeitgrenze");
    j.Wahrheitswert(e.zeitgrenze);
    if (a.Schalter("--rechenweg")) {
      j.Schluessel("rechenweg");
      j.Text(weg);
    }
    j.ObjektEnden();
    aus << "\n";
  } else {
    if (e.k)
      aus << "k = " << *e.k << "\n";
    else
      aus << "Kein k: " << e.grund << "\n";
    if (a.Schalter("--rechenweg")) aus << "\n" << weg;
  }
  if (!antwort) {
    fehler << "zerlavik-cli dlog: " << Utf8Gueltig(e.grund);
    if (e.zeitgrenze) fehler << " " << ZeitHinweis(CliZeit());
    fehler << "\n";
    return ExitEingabe;
  }
  return ExitErfolg;
}

const Registrierung registrierung({"dlog", "diskreter Logarithmus in GF(p^q)* mit Pohlig–Hellman", Hilfe,
                                   Dlog});

}  // namespace
