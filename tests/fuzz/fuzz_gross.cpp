// libFuzzer target of the large calculator's readers. The first byte picks
// what is read: a field (p and modulus, one a line), an element of one of a
// few fixed fields and rings, or a calculation (operation from the second
// byte, operands one a line). Beyond crashes it checks that an accepted
// field and every accepted element read back from their printed forms, that
// results read back as elements and that every message is valid UTF-8 and
// short.

#include <memory>

#include "Fuzzhilfen.h"
#include "arithmetic/u_Zeitbudget.h"
#include "gross/u_GrosserKoerper.h"

namespace {

const std::vector<std::unique_ptr<C_GrosserKoerper>>& Koerper() {
  static const std::vector<std::unique_ptr<C_GrosserKoerper>> k = [] {
    std::vector<std::unique_ptr<C_GrosserKoerper>> v;
    v.push_back(std::make_unique<C_GrosserKoerper>("2", "0x11b"));              // AES GF(2^8)
    v.push_back(std::make_unique<C_GrosserKoerper>("3", "x^5+2x+1"));           // GF(3^5)
    v.push_back(std::make_unique<C_GrosserKoerper>("5", "x^2+4"));              // a ring
    v.push_back(std::make_unique<C_GrosserKoerper>("2", "x^128+x^7+x^2+x+1"));  // GF(2^128)
    v.push_back(std::make_unique<C_GrosserKoerper>("2^255-19", "-"));           // a large prime field
    return v;
  }();
  return k;
}

void ElementPruefen(const C_GrosserKoerper& k, std::string_view text) {
  std::optional<GkLesung> l;
  try {
    l = k.Lesen(text);
  } catch (const Fehler& f) {
    MeldungPruefen(f.what(), 1000, "Meldung des Elementlesers");
    return;
  }
  const std::string dez = k.Text(l->wert, GkForm::Dez);
  std::vector<GkForm> formen = {GkForm::Poly, GkForm::Dez};
  if (k.P() == FgZahl(2)) formen.push_back(GkForm::Hex);
  for (GkForm form : formen) {
    const std::string t = k.Text(l->wert, form);
    Pruefen(Utf8Ok(t), "Elementtext", t);
    try {
      Pruefen(k.Text(k.Lesen(t).wert, GkForm::Dez) == dez, "Element liest sich anders zurück", t);
    } catch (const Fehler& f) {
      Pruefen(false, "gedrucktes Element ist unlesbar", t + "\n" + f.what());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 2) return 0;
  const std::string_view rest = Eingabe(daten + 2, groesse - 2);
  const auto& koerper = Koerper();
  // A second per input at most: what takes longer ends in Zeitueberschreitung.
  const Zeitbudget budget(std::chrono::milliseconds(1000));
  const BudgetRahmen rahmen(budget);
  switch (daten[0] % 3) {
    case 0: {
      const auto [p, modul] = Zeilenteilung(rest);
      std::unique_ptr<C_GrosserKoerper> k;
      try {
        k = std::make_unique<C_GrosserKoerper>(p, modul);
      } catch (const Fehler& f) {
        MeldungPruefen(f.what(), 1000, "Meldung des Körperlesers");
        return 0;
      }
      Pruefen(k->P().Bits() <= GkMaxBits && k->Q() >= 1 && k->Q() <= GkMaxGrad, "Grenzen des Körpers");
      MeldungPruefen(k->NameOhneNeuesUrteil(), 100000, "Name");
      // The printed p and modulus give the same ring.
      try {
        const C_GrosserKoerper zurueck(k->P().Dezimal(), k->ModulText());
        Pruefen(zurueck.ModulText() == k->ModulText() && zurueck.P() == k->P(),
                "Körper liest sich anders zurück", k->ModulText());
      } catch (const Zeitueberschreitung&) {
      } catch (const Fehler& f) {
        Pruefen(false, "gedruckter Körper ist unlesbar", f.what());
      }
      return 0;
    }
    case 1:
      ElementPruefen(*koerper[daten[1] % koerper.size()], rest);
      return 0;
    default: {
      // Calculations in the small ones.
      const C_GrosserKoerper& k = *koerper[daten[1] % 3];
      const auto op = static_cast<GkOp>((daten[1] / 3) % 12);
      const auto [a, b] = Zeilenteilung(rest);
      GkErgebnis e;
      try {
        e = k.Rechnen(op, a, b);
      } catch (const Fehler& f) {
        MeldungPruefen(f.what(), 1000, "Meldung des Rechners");
        return 0;
      }
      MeldungPruefen(e.zeile, 4000, "Rechenzeile");
      const bool element = op == GkOp::Plus || op == GkOp::Minus || op == GkOp::Mal || op == GkOp::Durch ||
                           op == GkOp::Hoch || op == GkOp::Inv || op == GkOp::Wurzel || op == GkOp::Frob;
      for (const std::string& w : e.werte) {
        MeldungPruefen(w, 4000, "Ergebnis");
        if (!element) continue;
        try {
          k.Lesen(w);
        } catch (const Fehler& f) {
          Pruefen(false, "Ergebnis ist kein lesbares Element", w + "\n" + f.what());
        }
      }
      return 0;
    }
  }
}
