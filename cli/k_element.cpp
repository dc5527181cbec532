// zerlavik-cli element: the facts of one element, or of every element, of a
// field or ring the program builds.
#include <ostream>
#include <string>
#include <vector>

#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "insight/u_Darstellung.h"
#include "insight/u_Element.h"

namespace {

const char* const Hilfe =
    "Aufruf: zerlavik-cli element N [POLYNOM] K|alle [--json]\n"
    "Zeigt die Eigenschaften des Elements K von GF(N) (oder aller Elemente mit \"alle\"):\n"
    "Zahl, Polynom, Vektor, Hex (nur p = 2), additive Ordnung; im Körper Ordnung, Inverses,\n"
    "primitiv, Logarithmus zur Basis α, Minimalpolynom, Spur, Norm und Konjugierte; ist das\n"
    "Polynom reduzibel (ein Ring, kein Körper), ob K eine Einheit oder ein Nullteiler ist und\n"
    "wie viele y es mit K·y = 0 gibt.\n"
    "  N         Ordnung p^q, 2 ... 16384\n"
    "  POLYNOM   normiertes Polynom vom Grad q über GF(p), z. B. x^8+x^4+x^3+x+1; entfällt für q = 1\n"
    "  K         Elementnummer 0 ... N-1 oder \"alle\"\n"
    "  --json    ein JSON-Objekt (bei \"alle\" eine Liste von Objekten) mit den Schlüsseln zahl,\n"
    "            polynom, vektor, hex, additive_ordnung, einheit, ordnung, inverses, primitiv, log,\n"
    "            alpha, minimalpolynom, spur, norm, konjugierte, nullteiler, annihilatoren\n"
    "            (null, wo ein Schlüssel nicht zutrifft)\n";

void ZahlOderNull(JsonSchreiber& j, const char* schluessel, const std::optional<std::int32_t>& wert) {
  j.Schluessel(schluessel);
  if (wert)
    j.Zahl(*wert);
  else
    j.Null();
}

void WahrOderNull(JsonSchreiber& j, const char* schluessel, const std::optional<bool>& wert) {
  j.Schluessel(schluessel);
  if (wert)
    j.Wahrheitswert(*wert);
  else
    j.Null();
}

void JsonSchreiben(JsonSchreiber& j, const Elementfakten& f) {
  j.ObjektBeginnen();
  j.Schluessel("zahl");
  j.Zahl(f.zahl);
  j.Schluessel("polynom");
  j.Text(f.polynom);
  j.Schluessel("vektor");
  j.ListeBeginnen();
  for (std::int32_t c : f.vektor) j.Zahl(c);
  j.ListeEnden();
  j.Schluessel("hex");
  if (f.hex)
    j.Text(*f.hex);
  else
    j.Null();
  j.Schluessel("additive_ordnung");
  j.Zahl(f.additiveOrdnung);
  j.Schluessel("einheit");
  j.Wahrheitswert(f.einheit);
  ZahlOderNull(j, "ordnung", f.ordnung);
  ZahlOderNull(j, "inverses", f.inverses);
  WahrOderNull(j, "primitiv", f.primitiv);
  ZahlOderNull(j, "log", f.log);
  ZahlOderNull(j, "alpha", f.alpha);
  j.Schluessel("minimalpolynom");
  if (f.minimalpolynom)
    j.Text(*f.minimalpolynom);
  else
    j.Null();
  ZahlOderNull(j, "spur", f.spur);
  ZahlOderNull(j, "norm", f.norm);
  j.Schluessel("konjugierte");
  if (f.konjugierte) {
    j.ListeBeginnen();
    for (std::int32_t c : *f.konjugierte) j.Zahl(c);
    j.ListeEnden();
  } else {
    j.Null();
  }
  WahrOderNull(j, "nullteiler", f.nullteiler);
  ZahlOderNull(j, "annihilatoren", f.annihilatoren);
  j.ObjektEnden();
}

const char* JaNein(bool wert) { return wert ? "ja" : "nein"; }

void TextSchreiben(std::ostream& aus, const C_Feldwissen& w, const Elementfakten& f) {
  auto zeile = [&](const char* name, const std::string& wert) {
    aus << "  " << name << std::string(18 - std::string(name).size(), ' ') << wert << "\n";
  };
  aus << "Element " << f.zahl << "\n";
  zeile("Zahl:", IntToStr(f.zahl));
  zeile("Polynom:", f.polynom);
  zeile("Vektor:", ElementText(w, f.zahl, Darstellung::Vektor));
  if (f.hex) zeile("Hex:", *f.hex);
  if (w.IstKoerper()) zeile("Potenz:", ElementText(w, f.zahl, Darstellung::Potenz));
  zeile("Additive Ordnung:", IntToStr(f.additiveOrdnung));
  zeile("Einheit:", JaNein(f.einheit));
  if (f.ordnung) zeile("Ordnung:", IntToStr(*f.ordnung));
  if (f.inverses) zeile("Inverses:", IntToStr(*f.inverses));
  if (f.primitiv) zeile("Primitiv:", JaNein(*f.primitiv));
  if (f.log) zeile("Logarithmus:", IntToStr(*f.log) + " (zur Basis α = " + IntToStr(*f.alpha) + ")");
  if (f.minimalpolynom) zeile("Minimalpolynom:", *f.minimalpolynom);
  if (f.spur) zeile("Spur:", IntToStr(*f.spur));
  if (f.norm) zeile("Norm:", IntToStr(*f.norm));
  if (f.konjugierte) {
    std::string liste;
    for (std::int32_t c : *f.konjugierte) liste += (liste.empty() ? "" : ", ") + IntToStr(c);
    zeile("Konjugierte:", liste);
  }
  if (f.nullteiler) zeile("Nullteiler:", JaNein(*f.nullteiler));
  if (f.annihilatoren)
    zeile("Annihilatoren:", IntToStr(*f.annihilatoren) + " (y mit " + IntToStr(f.zahl) + "·y = 0)");
}

int Element(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"}});
  a.AnzahlPruefen(2, 3);
  const auto& pos = a.Positionen();
  const Ordnung o = OrdnungLesen(pos[0]);
  if (pos.size() == 2 && o.q >= 2)
    throw Aufruffehler("Für GF(" + IntToStr(o.n) + ") fehlt das Polynom oder die Elementnummer.");
  const std::optional<std::string> polynom =
      pos.size() == 3 ? std::optional<std::string>(pos[1]) : std::nullopt;
  const std::string& welches = pos.back();
  const bool alle = welches == "alle";
  // The element number is checked before the tables are built.
  const std::int32_t k =
      alle ? 0 : static_cast<std::int32_t>(GanzzahlLesen(welches, 0, o.n - 1, "Die Elementnummer"));
  const auto feld = FeldAufbauen(o, polynom, true);
  const C_Feldwissen wissen(*feld);

  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    if (alle) {
      j.ListeBeginnen();
      for (const Elementfakten& f : AlleElementfakten(wissen)) JsonSchreiben(j, f);
      j.ListeEnden();
    } else {
      JsonSchreiben(j, ElementfaktenBerechnen(wissen, k));
    }
    aus << "\n";
    return ExitErfolg;
  }
  aus << "GF(" << o.n << ")";
  if (feld->IrrPolynom()) aus << " mit " << feld->IrrPolynom()->AlsText();
  aus << (wissen.IstKoerper() ? " ist ein Körper; α = " + IntToStr(wissen.Alpha()) + "."
                              : " ist kein Körper: das Polynom ist reduzibel.")
      << "\n";
  const std::vector<Elementfakten> fakten =
      alle ? AlleElementfakten(wissen) : std::vector<Elementfakten>{ElementfaktenBerechnen(wissen, k)};
  for (const Elementfakten& f : fakten) {
    aus << "\n";
    TextSchreiben(aus, wissen, f);
  }
  return ExitErfolg;
}

const Registrierung registrierung({"element", "Eigenschaften eines Elements oder aller Elemente", Hilfe,
                                   Element});

}  // namespace
