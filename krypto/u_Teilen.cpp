#include "krypto/u_Teilen.h"

#include <set>

#include "arithmetic/u_Text.h"
#include "arithmetic/u_Zeitbudget.h"
#include "arithmetic/u_Zufall.h"
#include "krypto/u_Koerperwahl.h"

namespace {

RwTeil Z(const std::string& z) { return RwTeil::Zahl(z); }
RwTeil O(const char* o) { return RwTeil::Op(o); }
RwTeil W(std::string w) { return RwTeil::Wort(std::move(w)); }

std::string Nummer(const C_GrosserKoerper& k, const FgElement& e) { return k.Text(e, GkForm::Dez); }

FgElement Mal(const FgRing& r, const FgElement& a, const FgElement& b) {
  FgElement e = r.Null();
  r.Multiplizieren(e, a, b);
  return e;
}
FgElement Plus(const FgRing& r, const FgElement& a, const FgElement& b) {
  FgElement e = r.Null();
  r.Addieren(e, a, b);
  return e;
}
FgElement Minus(const FgRing& r, const FgElement& a, const FgElement& b) {
  FgElement e = r.Null();
  r.Subtrahieren(e, a, b);
  return e;
}

void NurKoerper(const C_GrosserKoerper& k) {
  if (!k.IstKoerper()) throw Fehler(k.Name() + " ist kein Körper: Geheimnisteilung braucht einen Körper.");
}

struct Punkt {
  FgElement x, y;
};

std::vector<Punkt> PunkteLesen(const C_GrosserKoerper& k, const std::vector<Anteil>& anteile) {
  std::vector<Punkt> punkte;
  std::set<std::string> gesehen;
  for (const Anteil& a : anteile) {
    Punkt p{k.Lesen(a.x).wert, k.Lesen(a.y).wert};
    const std::string x = Nummer(k, p.x);
    if (k.Ring().IstNull(p.x))
      throw Fehler("Ein Anteil hat x = 0; dort steht das Geheimnis selbst, Anteile haben x ≠ 0.");
    if (!gesehen.insert(x).second)
      throw Fehler("Zwei Anteile haben dasselbe x = " + Kurzfassung(x) +
                   "; jedes x darf nur einmal vorkommen.");
    punkte.push_back(std::move(p));
  }
  return punkte;
}

}  // namespace

Teilung GeheimnisTeilen(const C_GrosserKoerper& k, std::string_view geheimnis, std::int32_t n, std::int32_t t,
                        std::uint64_t seed) {
  NurKoerper(k);
  const FgRing& r = k.Ring();
  const FgZahl ordnung = Koerperordnung(k);
  const FgZahl hoechstens = std::min(FgZahl(TeilenMaxAnteile), ordnung - FgZahl(1));
  if (n < 1 || FgZahl(n) > hoechstens)
    throw Fehler(
        "Die Zahl der Anteile " + IntToStr(n) + " liegt nicht zwischen 1 und " + hoechstens.Dezimal() +
        (FgZahl(n) > ordnung - FgZahl(1) ? " (jeder Anteil braucht ein eigenes x ≠ 0 in " + k.Name() + ")"
                                         : "") +
        ".");
  if (t < 1 || t > n)
    throw Fehler("Die Schwelle " + IntToStr(t) + " liegt nicht zwischen 1 und der Zahl der Anteile " +
                 IntToStr(n) + ".");
  Teilung teilung;
  std::vector<FgElement> a{k.Lesen(geheimnis).wert};
  C_Zufall zufall(seed);
  for (std::int32_t i = 1; i < t; ++i) a.push_back(ElementAusNummer(k, ZufallsZahl(zufall, ordnung)));
  for (const FgElement& c : a) teilung.koeffizienten.push_back(Nummer(k, c));
  for (std::int32_t i = 1; i <= n; ++i) {
    BudgetPruefen();
    const FgElement x = ElementAusNummer(k, FgZahl(i));
    // Horner: f(x) = (…(a_(t−1) x + a_(t−2)) x + …) x + a_0.
    FgElement y = a.back();
    for (std::size_t j = a.size() - 1; j-- > 0;) y = Plus(r, Mal(r, y, x), a[j]);
    teilung.anteile.push_back({IntToStr(i), Nummer(k, y)});
  }
  return teilung;
}

Zusammensetzung GeheimnisZusammensetzen(const C_GrosserKoerper& k, const std::vector<Anteil>& anteile) {
  NurKoerper(k);
  if (anteile.empty()) throw Fehler("Ohne Anteile lässt sich nichts zusammensetzen.");
  const FgRing& r = k.Ring();
  const std::vector<Punkt> punkte = PunkteLesen(k, anteile);
  Zusammensetzung z;
  Rechenweg& weg = z.weg;
  weg.titel = "Lagrange-Interpolation an der Stelle 0 in " + k.Name();
  weg.schritte.push_back(
      {"Das Geheimnis ist f(0) für das Polynom f vom Grad < " +
           IntToStr(static_cast<std::int64_t>(punkte.size())) +
           " durch die Anteile: f(0) = Σ y_i · L_i(0) mit L_i(0) = ∏ x_j / (x_j − x_i) über "
           "alle j ≠ i. Elemente als Nummern; gerechnet wird in " +
           k.Name() + ".",
       {}});
  FgElement summe = r.Null();
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    BudgetPruefen();
    FgElement zaehler = r.Eins(), nenner = r.Eins();
    std::vector<RwTeil> bruch{W("L_" + IntToStr(static_cast<std::int64_t>(i + 1)) + "(0)"), O("=")};
    std::vector<RwTeil> oben, unten;
    for (std::size_t j = 0; j < punkte.size(); ++j) {
      if (j == i) continue;
      zaehler = Mal(r, zaehler, punkte[j].x);
      nenner = Mal(r, nenner, Minus(r, punkte[j].x, punkte[i].x));
      if (!oben.empty()) oben.push_back(O("·"));
      oben.push_back(Z(Nummer(k, punkte[j].x)));
      if (!unten.empty()) unten.push_back(O("·"));
      unten.insert(unten.end(),
                   {O("("), Z(Nummer(k, punkte[j].x)), O("−"), Z(Nummer(k, punkte[i].x)), O(")")});
    }
    FgElement invers = r.Null();
    if (!r.Invertieren(invers, nenner)) throw Fehler("Der Nenner ist 0: zwei Anteile haben dasselbe x.");
    const FgElement basis = Mal(r, zaehler, invers);
    const FgElement summand = Mal(r, punkte[i].y, basis);
    summe = Plus(r, summe, summand);
    LagrangeTerm term{Nummer(k, punkte[i].x), Nummer(k, punkte[i].y), Nummer(k, zaehler), Nummer(k, nenner),
                      Nummer(k, invers),      Nummer(k, basis),       Nummer(k, summand)};
    if (oben.empty()) oben.push_back(Z("1"));
    if (unten.empty()) unten.push_back(Z("1"));
    bruch.insert(bruch.end(), oben.begin(), oben.end());
    bruch.push_back(O("/"));
    // Several factors below the fraction bar get brackets of their own.
    const bool klammern = punkte.size() > 2;
    if (klammern) bruch.push_back(O("("));
    bruch.insert(bruch.end(), unten.begin(), unten.end());
    if (klammern) bruch.push_back(O(")"));
    bruch.insert(bruch.end(), {O("="), Z(term.zaehler), O("/"), Z(term.nenner), O("="), Z(term.zaehler),
                               O("·"), Z(term.nenner), O("⁻¹"), O("="), Z(term.zaehler), O("·"),
                               Z(term.nennerInvers), O("="), Z(term.basis)});
    weg.schritte.push_back({"Anteil " + IntToStr(static_cast<std::int64_t>(i + 1)) + ": (x, y) = (" + term.x +
                                ", " + term.y + ").",
                            std::move(bruch)});
    weg.schritte.push_back(
        {"Sein Beitrag y · L(0):", {Z(term.y), O("·"), Z(term.basis), O("="), Z(term.summand)}});
    z.terme.push_back(std::move(term));
  }
  std::vector<RwTeil> f{W("f(0)"), O("=")};
  for (std::size_t i = 0; i < z.terme.size(); ++i) {
    if (i > 0) f.push_back(O("+"));
    f.push_back(Z(z.terme[i].summand));
  }
  z.geheimnis = Nummer(k, summe);
  f.insert(f.end(), {O("="), Z(z.geheimnis)});
  weg.schritte.push_back({"Die Beiträge addieren:", std::move(f)});
  weg.ergebnis = "Ergebnis: Geheimnis = " + z.geheimnis;
  return z;
}

std::string ZuWenigeAnteileText(std::int32_t k, std::int32_t t) {
  return "Mit " + IntToStr(k) + (k == 1 ? " Anteil" : " Anteilen") + " bei der Schwelle " + IntToStr(t) +
         " ist jedes Geheimnis noch möglich: durch die Anteile und jeden Wert an der Stelle 0 geht ein "
         "Polynom "
         "vom Grad < " +
         IntToStr(t) + ", und jedes ist gleich wahrscheinlich. Erst " + IntToStr(t) +
         " Anteile legen es fest.";
}

std::vector<MoeglichesGeheimnis> JedesGeheimnisMoeglich(const C_GrosserKoerper& k,
                                                        const std::vector<Anteil>& anteile) {
  NurKoerper(k);
  const FgZahl ordnung = Koerperordnung(k);
  if (ordnung > FgZahl(DemonstrationMaxOrdnung))
    throw Fehler("Die Vorführung gibt es für Körper bis " + IntToStr(DemonstrationMaxOrdnung) +
                 " Elemente; " + k.Name() + " hat " + Kurzfassung(ordnung.Dezimal()) + ".");
  const FgRing& r = k.Ring();
  std::vector<Punkt> punkte = PunkteLesen(k, anteile);
  punkte.insert(punkte.begin(), Punkt{r.Null(), r.Null()});
  const std::size_t m = punkte.size();
  // The Lagrange basis polynomials of the points once, as coefficient lists.
  std::vector<std::vector<FgElement>> basis;
  for (std::size_t i = 0; i < m; ++i) {
    std::vector<FgElement> b{r.Eins()};
    FgElement nenner = r.Eins();
    for (std::size_t j = 0; j < m; ++j) {
      if (j == i) continue;
      // b · (x − x_j)
      std::vector<FgElement> neu(b.size() + 1, r.Null());
      for (std::size_t g = 0; g < b.size(); ++g) {
        neu[g + 1] = Plus(r, neu[g + 1], b[g]);
        neu[g] = Minus(r, neu[g], Mal(r, b[g], punkte[j].x));
      }
      b = std::move(neu);
      nenner = Mal(r, nenner, Minus(r, punkte[i].x, punkte[j].x));
    }
    FgElement invers = r.Null();
    r.Invertieren(invers, nenner);
    for (FgElement& c : b) c = Mal(r, c, invers);
    basis.push_back(std::move(b));
  }
  // The part of the shares is the same for every secret.
  std::vector<FgElement> fest(m, r.Null());
  for (std::size_t i = 1; i < m; ++i)
    for (std::size_t g = 0; g < m; ++g) fest[g] = Plus(r, fest[g], Mal(r, punkte[i].y, basis[i][g]));
  std::vector<MoeglichesGeheimnis> liste;
  const std::int64_t n = *ordnung.AlsInt64();
  for (std::int64_t s = 0; s < n; ++s) {
    const FgElement geheimnis = ElementAusNummer(k, FgZahl(s));
    MoeglichesGeheimnis mg{Nummer(k, geheimnis), {}};
    for (std::size_t g = 0; g < m; ++g)
      mg.koeffizienten.push_back(Nummer(k, Plus(r, fest[g], Mal(r, geheimnis, basis[0][g]))));
    liste.push_back(std::move(mg));
  }
  return liste;
}

namespace {

void BytefeldPruefen(const C_GrosserKoerper& k) {
  NurKoerper(k);
  if (k.P() != FgZahl(2) || k.Q() != 8)
    throw Fehler("Byteweise geteilt wird über GF(2^8); " + k.Name() + " ist ein anderer Körper.");
}

}  // namespace

std::vector<ByteAnteil> BytesTeilen(const C_GrosserKoerper& k, const std::vector<std::uint8_t>& geheimnis,
                                    std::int32_t n, std::int32_t t, std::uint64_t seed) {
  BytefeldPruefen(k);
  if (geheimnis.empty()) throw Fehler("Das Geheimnis ist leer.");
  std::vector<ByteAnteil> anteile(static_cast<std::size_t>(std::max(n, 0)));
  for (std::size_t b = 0; b < geheimnis.size(); ++b) {
    // Every byte its own stream, so byte i is the same whatever the length.
    const Teilung teilung = GeheimnisTeilen(k, IntToStr(geheimnis[b]), n, t,
                                            AufgabenSeed(seed, static_cast<std::int32_t>(b + 1)));
    for (std::size_t i = 0; i < teilung.anteile.size(); ++i) {
      anteile[i].x = static_cast<std::int32_t>(i + 1);
      anteile[i].y.push_back(static_cast<std::uint8_t>(std::stoi(teilung.anteile[i].y)));
    }
  }
  return anteile;
}

std::vector<std::uint8_t> BytesZusammensetzen(const C_GrosserKoerper& k,
                                              const std::vector<ByteAnteil>& anteile,
                                              std::vector<Rechenweg>* wege) {
  BytefeldPruefen(k);
  if (anteile.empty()) throw Fehler("Ohne Anteile lässt sich nichts zusammensetzen.");
  const std::size_t laenge = anteile.front().y.size();
  for (const ByteAnteil& a : anteile)
    if (a.y.size() != laenge)
      throw Fehler("Die Anteile sind verschieden lang (" + IntToStr(static_cast<std::int64_t>(laenge)) +
                   " und " + IntToStr(static_cast<std::int64_t>(a.y.size())) +
                   " Bytes); sie gehören nicht zusammen.");
  std::vector<std::uint8_t> geheimnis;
  for (std::size_t b = 0; b < laenge; ++b) {
    std::vector<Anteil> spalte;
    for (const ByteAnteil& a : anteile) spalte.push_back({IntToStr(a.x), IntToStr(a.y[b])});
    Zusammensetzung z = GeheimnisZusammensetzen(k, spalte);
    z.weg.titel += ", Byte " + IntToStr(static_cast<std::int64_t>(b + 1));
    geheimnis.push_back(static_cast<std::uint8_t>(std::stoi(z.geheimnis)));
    if (wege) wege->push_back(std::move(z.weg));
  }
  return geheimnis;
}
