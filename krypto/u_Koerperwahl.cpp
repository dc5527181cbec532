#include "krypto/u_Koerperwahl.h"

#include <cctype>

#include "arithmetic/u_Text.h"

namespace {

std::string Saeubern(std::string_view text) {
  std::string t;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) t += c;
  return t;
}

bool NurZiffern(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// p and q with n = p^q from a plain number by trial division; nothing when n
// has two different prime factors or none below the bound.
std::optional<std::pair<FgZahl, std::int64_t>> PotenzZerlegen(FgZahl n) {
  constexpr std::int64_t Schranke = 1 << 20;
  for (std::int64_t d = 2; d <= Schranke && FgZahl(d) * FgZahl(d) <= n; d += (d == 2 ? 1 : 2)) {
    if (!n.TeilbarDurch(FgZahl(d))) continue;
    std::int64_t q = 0;
    while (n.TeilbarDurch(FgZahl(d))) {
      n = n.Quotient(FgZahl(d));
      ++q;
    }
    if (n == FgZahl(1)) return std::make_pair(FgZahl(d), q);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<C_GrosserKoerper> KoerperLesen(std::string_view text,
                                               const std::optional<std::string>& polynom) {
  const std::string t = Saeubern(text);
  const std::string zitat = "„" + Kurzfassung(text) + "“";
  if (t.empty()) throw Fehler("Bitte die Ordnung N = p^q des Körpers angeben.");
  FgZahl p;
  std::int64_t q = 1;
  try {
    p = GkPrimzahlLesen(t);
  } catch (const Fehler& alsPrimzahl) {
    bool gelesen = false;
    const auto hoch = t.rfind('^');
    if (hoch != std::string::npos && NurZiffern(t.substr(hoch + 1))) {
      try {
        p = GkPrimzahlLesen(t.substr(0, hoch));
        const std::string exponent = t.substr(hoch + 1);
        if (exponent.size() > 5 || std::stoll(exponent) < 1 || std::stoll(exponent) > GkMaxGrad)
          throw Fehler("Der Exponent in " + zitat + " liegt nicht zwischen 1 und " + IntToStr(GkMaxGrad) +
                       ".");
        q = std::stoll(exponent);
        gelesen = true;
      } catch (const Fehler&) {
        if (hoch != std::string::npos && NurZiffern(t.substr(0, hoch))) throw;
      }
    }
    if (!gelesen && NurZiffern(t)) {
      if (const auto zahl = FgZahl::AusDezimal(t); zahl && *zahl >= FgZahl(2)) {
        if (const auto potenz = PotenzZerlegen(*zahl)) {
          p = potenz->first;
          q = potenz->second;
          gelesen = true;
        } else {
          throw Fehler(
              "N = " + Kurzfassung(t) +
              " ist keine Primzahlpotenz p^q (oder ihre Primzahl ist zu groß, um sie so zu finden: dann "
              "bitte als P^Q schreiben); einen Körper GF(N) gibt es nur für N = p^q.");
        }
      }
    }
    if (!gelesen)
      throw Fehler(std::string(alsPrimzahl.what()) + " Für GF(p^q) N als Zahl oder als P^Q angeben.");
  }
  const bool ohnePolynom = !polynom || Saeubern(*polynom).empty() || Saeubern(*polynom) == "-";
  if (q == 1) {
    if (!ohnePolynom) throw Fehler("GF(p) ist ein Primkörper und braucht kein Polynom.");
    return std::make_unique<C_GrosserKoerper>(p, FgPolynom{FgZahl(0), FgZahl(1)});
  }
  if (ohnePolynom)
    throw Fehler("Für GF(" + Kurzfassung(p.Dezimal()) + "^" + IntToStr(q) +
                 ") wird ein irreduzibles Polynom vom Grad " + IntToStr(q) + " gebraucht.");
  auto koerper = std::make_unique<C_GrosserKoerper>(p.Dezimal(), *polynom);
  if (koerper->Q() != q)
    throw Fehler("Das Polynom hat den Grad " + IntToStr(koerper->Q()) + "; für GF(" +
                 Kurzfassung(p.Dezimal()) + "^" + IntToStr(q) + ") wird der Grad " + IntToStr(q) +
                 " gebraucht.");
  if (!koerper->IstKoerper())
    throw Fehler("Das Polynom " + Kurzfassung(koerper->ModulText()) + " ist reduzibel: " + koerper->Urteil() +
                 "; GF(" + Kurzfassung(p.Dezimal()) + ")[x]/(…) ist kein Körper.");
  return koerper;
}

FgZahl Koerperordnung(const C_GrosserKoerper& koerper) {
  return koerper.P().Potenz(static_cast<std::uint64_t>(koerper.Q()));
}

FgZahl ZufallsZahl(C_Zufall& zufall, const FgZahl& grenze) {
  const std::int64_t bits = (grenze - FgZahl(1)).Bits();
  if (bits == 0) return FgZahl(0);
  const auto stellen = static_cast<std::size_t>((bits + 3) / 4);
  static const char* ziffern = "0123456789abcdef";
  for (;;) {
    std::string hex;
    while (hex.size() < stellen) {
      const std::uint64_t z = zufall.Naechste();
      for (int i = 0; i < 16; ++i) hex += ziffern[(z >> (4 * i)) & 15];
    }
    hex.resize(stellen);
    const auto ueber = static_cast<int>(stellen * 4 - static_cast<std::size_t>(bits));
    const int oben = (hex[0] <= '9' ? hex[0] - '0' : hex[0] - 'a' + 10) & (0xf >> ueber);
    hex[0] = ziffern[oben];
    const FgZahl kandidat = *FgZahl::AusHex(hex);
    if (kandidat < grenze) return kandidat;
  }
}

FgElement ElementAusNummer(const C_GrosserKoerper& koerper, const FgZahl& nummer) {
  return koerper.Lesen(nummer.Dezimal()).wert;
}
