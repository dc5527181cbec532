// zerlavik-cli datei erzeugen|pruefen: field files written and checked with
// the program's own writer and reader.
#include "arithmetic/u_Polynomtext.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "files/u_Datei.h"
#include "insight/u_Analyse.h"

namespace {

constexpr const char* kHilfe =
    "Aufruf: zerlavik-cli datei erzeugen N [POLYNOM] DATEI [--json]\n"
    "        zerlavik-cli datei pruefen DATEI [--json]\n"
    "erzeugen: baut GF(N) (N = p^q bis 16384; für q > 1 mit POLYNOM auch die\n"
    "          Multiplikationstafel) und schreibt die Körperdatei wie das Programm.\n"
    "          Eine vorhandene DATEI wird ohne Rückfrage ersetzt, aber erst, wenn\n"
    "          die neue vollständig geschrieben ist.\n"
    "pruefen:  liest DATEI wie das Programm und fasst sie kurz zusammen; eine\n"
    "          abgewiesene Datei gibt den Rückgabewert 2 und den Grund.\n"
    "Beispiel: zerlavik-cli datei erzeugen 8 x^3+x+1 gf8.xml\n"
    "  --json  ein JSON-Objekt mit den Schlüsseln datei, n, p, q, polynom,\n"
    "          multiplikation, urteil\n";

// The verdict on the field polynomial, absent for a prime field or a field
// without polynomial.
std::optional<std::string> Urteil(const C_Galois& feld) {
  if (feld.q() == 1 || !feld.IrrPolynom()) return std::nullopt;
  return ModulAnalysieren(*feld.IrrPolynom(), feld.p()).urteil;
}

void Beschreiben(const std::string& datei, const C_Galois& feld, bool json, std::ostream& aus) {
  const std::optional<std::string> urteil = Urteil(feld);
  if (json) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("datei");
    j.Text(datei);
    j.Schluessel("n");
    j.Zahl(feld.n());
    j.Schluessel("p");
    j.Zahl(feld.p());
    j.Schluessel("q");
    j.Zahl(feld.q());
    j.Schluessel("polynom");
    if (feld.IrrPolynom())
      j.Text(feld.IrrPolynom()->AlsText());
    else
      j.Null();
    j.Schluessel("multiplikation");
    j.Wahrheitswert(feld.HatMultiplikation());
    j.Schluessel("urteil");
    if (urteil)
      j.Text(*urteil);
    else
      j.Null();
    j.ObjektEnden();
    aus << "\n";
    return;
  }
  const std::string n = std::to_string(feld.n());
  aus << "Körper:  GF(" << n << ")";
  if (feld.q() > 1) aus << " = GF(" << feld.p() << "^" << feld.q() << ")";
  aus << "\nPolynom: ";
  if (feld.q() == 1)
    aus << "keines nötig (Primkörper)";
  else if (feld.IrrPolynom())
    aus << feld.IrrPolynom()->AlsText() << " (" << *urteil << ")";
  else
    aus << "keines";
  aus << "\nTafeln:  Addition " << n << " × " << n;
  if (feld.HatMultiplikation())
    aus << ", Multiplikation " << n << " × " << n;
  else
    aus << " (ohne Multiplikationstafel)";
  aus << "\n";
}

int Datei(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"}});
  const auto& pos = a.Positionen();
  if (pos.empty()) throw Aufruffehler("Es fehlt \"erzeugen\" oder \"pruefen\".");
  const bool json = a.Schalter("--json");
  if (pos[0] == "erzeugen") {
    a.AnzahlPruefen(3, 4);
    const Ordnung o = OrdnungLesen(pos[1]);
    const std::optional<std::string> polynom =
        pos.size() == 4 ? std::optional<std::string>(pos[2]) : std::nullopt;
    const std::string& datei = pos.back();
    if (datei.empty()) throw Fehler("Der Dateiname ist leer.");
    // "datei erzeugen 8 x^3+x+1" most likely lacks the file name; writing a
    // file called "x^3+x+1" would hide the mistake.
    if (!polynom && o.q > 1 && FeldpolynomLesen(std::string_view(datei), o.p, o.q).polynom)
      throw Aufruffehler("\"" + datei +
                         "\" ist ein Polynom; es fehlt der Dateiname (eine Datei dieses Namens als \"./" +
                         datei + "\" angeben).");
    const std::unique_ptr<C_Galois> feld = FeldAufbauen(o, polynom, false);
    FeldSpeichern(datei, *feld);
    if (!json) aus << "Geschrieben: " << datei << "\n";
    Beschreiben(datei, *feld, json, aus);
    return ExitErfolg;
  }
  if (pos[0] == "pruefen" || pos[0] == "prüfen") {
    a.AnzahlPruefen(2, 2);
    const std::unique_ptr<C_Galois> feld = FeldLaden(pos[1]);
    if (!json) aus << "Datei:   " << pos[1] << " ist gültig.\n";
    Beschreiben(pos[1], *feld, json, aus);
    return ExitErfolg;
  }
  throw Aufruffehler("Unbekannte Aktion \"" + pos[0] + "\"; erlaubt sind \"erzeugen\" und \"pruefen\".");
}

const Registrierung registrierung({"datei", "Körperdateien schreiben und prüfen", kHilfe, Datei});

}  // namespace
