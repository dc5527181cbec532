#include "krypto/u_Dlog.h"

#include <cmath>
#include <unordered_map>

#include "arithmetic/u_Text.h"
#include "arithmetic/u_Zeitbudget.h"
#include "arithmetic/u_Zufall.h"
#include "krypto/u_Koerperwahl.h"
#include "zahlentheorie/u_Flint.h"
#include "zahlentheorie/u_Gf2.h"

namespace {

RwTeil Z(const std::string& z) { return RwTeil::Zahl(z); }
RwTeil O(const char* o) { return RwTeil::Op(o); }
RwTeil W(std::string w) { return RwTeil::Wort(std::move(w)); }

// The arithmetic of the group through the large calculator's ring.
class FgRechnung {
 public:
  using E = FgElement;
  explicit FgRechnung(const C_GrosserKoerper& k) : r_(k.Ring()) {}
  E Eins() const { return r_.Eins(); }
  E Mal(const E& a, const E& b) const {
    E e = r_.Null();
    r_.Multiplizieren(e, a, b);
    return e;
  }
  E Pot(const E& a, const FgZahl& n) const {
    E e = r_.Null();
    r_.Potenzieren(e, a, n);
    return e;
  }
  bool Gleich(const E& a, const E& b) const { return r_.Gleich(a, b); }
  bool IstEins(const E& a) const { return r_.IstEins(a); }
  std::string Schluessel(const E& a) const {
    std::string s;
    for (const FgZahl& c : r_.AlsPolynom(a)) {
      if (const auto v = c.AlsInt64())
        s.append(reinterpret_cast<const char*>(&*v), sizeof(*v));
      else
        s += c.Hex() + "|";
    }
    return s;
  }
  E AusFg(const FgElement& a) const { return a; }
  FgElement AlsFg(const E& a) const { return a; }

 private:
  const FgRing& r_;
};

Gf2Bits BitsAus(const FgPolynom& a) {
  Gf2Bits b;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Vorzeichen() != 0) Gf2Setzen(b, static_cast<std::int64_t>(i), true);
  return b;
}

// For p = 2 the packed GF(2)[x] of the number-theory adapter: the baby steps
// compare 64 coefficients a word.
class Gf2Rechnung {
 public:
  using E = Gf2Element;
  explicit Gf2Rechnung(const C_GrosserKoerper& k) : k_(k), ring_(BitsAus(k.Ring().Modul())) {}
  E Eins() const { return ring_.Eins(); }
  E Mal(const E& a, const E& b) const {
    E e = ring_.Null();
    ring_.Multiplizieren(e, a, b);
    return e;
  }
  E Pot(const E& a, const FgZahl& n) const {
    E e = ring_.Null();
    ring_.Potenzieren(e, a, *Gf2Zahl::AusHex(n.Hex()));
    return e;
  }
  bool Gleich(const E& a, const E& b) const { return ring_.Gleich(a, b); }
  bool IstEins(const E& a) const { return ring_.IstEins(a); }
  std::string Schluessel(const E& a) const {
    const Gf2Bits b = ring_.AlsBits(a);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size() * sizeof(std::uint64_t));
  }
  E AusFg(const FgElement& a) const { return ring_.AusBits(BitsAus(k_.Ring().AlsPolynom(a))); }
  FgElement AlsFg(const E& a) const {
    const Gf2Bits b = ring_.AlsBits(a);
    FgPolynom p;
    for (std::int64_t i = 0; i <= Gf2Grad(b); ++i) p.push_back(FgZahl(Gf2Koeffizient(b, i) ? 1 : 0));
    return k_.Ring().AusPolynom(p);
  }

 private:
  const C_GrosserKoerper& k_;
  Gf2Ring ring_;
};

std::string FaktorenText(const std::vector<FgFaktor>& faktoren) {
  std::string t;
  for (const FgFaktor& f : faktoren) {
    if (f.exponent == 0) continue;
    if (!t.empty()) t += " · ";
    t += f.primzahl.Dezimal();
    if (f.exponent > 1) {
      t += '^';
      t += IntToStr(f.exponent);
    }
  }
  return t.empty() ? "1" : t;
}

// a⁻¹ mod m for gcd(a, m) = 1, m ≥ 2: the extended Euclidean algorithm.
FgZahl InversModulo(const FgZahl& a, const FgZahl& m) {
  FgZahl r0 = m, r1 = a.Rest(m), t0 = 0, t1 = 1;
  while (r1 != FgZahl(0)) {
    const FgZahl q = r0.Quotient(r1);
    FgZahl r2 = r0 - q * r1, t2 = t0 - q * t1;
    r0 = std::move(r1), r1 = std::move(r2), t0 = std::move(t1), t1 = std::move(t2);
  }
  return t0.Rest(m);
}

template <class R>
class Logarithmus {
 public:
  using E = typename R::E;
  Logarithmus(const C_GrosserKoerper& k, const R& r, GkForm form, DlogErgebnis& e)
      : k_(k), r_(r), form_(form), e_(e) {}

  void Rechnen(const FgElement& basisFg, const FgElement& elementFg);

 private:
  std::string T(const E& a) const { return k_.Text(r_.AlsFg(a), form_); }
  void Schritt(std::string text, std::vector<RwTeil> f = {}) {
    e_.weg.schritte.push_back({std::move(text), std::move(f)});
  }
  // The d in [0, q) with γ^d = h, γ of prime order q.
  std::optional<FgZahl> BabyGiant(const E& gamma, const E& h, std::int64_t q);

  const C_GrosserKoerper& k_;
  const R& r_;
  GkForm form_;
  DlogErgebnis& e_;
};

template <class R>
std::optional<FgZahl> Logarithmus<R>::BabyGiant(const E& gamma, const E& h, std::int64_t q) {
  auto m = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(q))));
  while (m * m < q) ++m;
  std::unordered_map<std::string, std::int64_t> tabelle;
  tabelle.reserve(static_cast<std::size_t>(m));
  E e = r_.Eins();
  for (std::int64_t j = 0; j < m; ++j) {
    if ((j & 4095) == 4095) BudgetPruefen();
    tabelle.emplace(r_.Schluessel(e), j);  // keeps the smallest j
    e = r_.Mal(e, gamma);
  }
  // γ^(−m) = γ^(q − m mod q).
  const E schritt = r_.Pot(gamma, FgZahl((q - m % q) % q));
  E g = h;
  for (std::int64_t i = 0; i <= m; ++i) {
    if ((i & 4095) == 4095) BudgetPruefen();
    const auto treffer = tabelle.find(r_.Schluessel(g));
    if (treffer != tabelle.end()) {
      const std::int64_t d = (i * m + treffer->second) % q;
      Schritt("Babystep-Giantstep mit m = ⌈√" + IntToStr(q) + "⌉ = " + IntToStr(m) +
                  ": die Babysteps γ^j (j < " + IntToStr(m) + ") in eine Tabelle, dann h · γ^(−" +
                  IntToStr(m) + "·i) für i = 0, 1, …; Treffer bei i = " + IntToStr(i) +
                  ", j = " + IntToStr(treffer->second) + ":",
              {W("d"), O("="), Z(IntToStr(i)), O("·"), Z(IntToStr(m)), O("+"), Z(IntToStr(treffer->second)),
               O("="), Z(IntToStr(d)), O(","), W("γ^" + IntToStr(d)), O("="), Z(T(h))});
      return FgZahl(d);
    }
    g = r_.Mal(g, schritt);
  }
  return std::nullopt;
}

template <class R>
void Logarithmus<R>::Rechnen(const FgElement& basisFg, const FgElement& elementFg) {
  const E alpha = r_.AusFg(basisFg), beta = r_.AusFg(elementFg);
  const std::string a = T(alpha), b = T(beta);
  e_.weg.titel = "Diskreter Logarithmus in " + k_.Name() +
                 "*: gesucht ist das kleinste k ≥ 0 mit α^k = β, α = " + Kurzfassung(a) +
                 ", β = " + Kurzfassung(b);
  std::vector<DlogKongruenz>& kongruenzen = e_.kongruenzen;
  try {
    const auto& gruppe = k_.Gruppenfaktoren();
    if (!gruppe) {
      e_.grund = FgNichtZerlegbarText(k_.P(), k_.Q()) + " Ohne die Zerlegung gibt es kein Pohlig–Hellman.";
      return;
    }
    const FgZahl n = Koerperordnung(k_) - FgZahl(1);
    e_.zerlegung = FaktorenText(*gruppe);
    Schritt("Die Gruppe " + k_.Name() + "* hat p^q − 1 Elemente:", {Z(n.Dezimal()), O("="), Z(e_.zerlegung)});
    // The order of α: remove every prime as long as α^(ord/p) = 1.
    std::vector<FgFaktor> ordnung = *gruppe;
    FgZahl ord = n;
    for (FgFaktor& f : ordnung) {
      while (f.exponent > 0) {
        const FgZahl kleiner = ord.Quotient(f.primzahl);
        if (!r_.IstEins(r_.Pot(alpha, kleiner))) break;
        ord = kleiner;
        --f.exponent;
      }
    }
    e_.ordnungBasis = ord.Dezimal();
    Schritt(ord == n ? "α ist primitiv: seine Ordnung ist die ganze Gruppenordnung."
                     : "Die Ordnung von α (Primfaktoren streichen, solange α^(ord/p) = 1 bleibt):",
            {W("ord(α)"), O("="), Z(ord.Dezimal()), O("="), Z(FaktorenText(ordnung))});
    if (!r_.IstEins(r_.Pot(beta, ord))) {
      e_.grund = "β liegt nicht in der von α erzeugten Untergruppe (β^" + Kurzfassung(ord.Dezimal()) +
                 " ≠ 1): es gibt kein k mit α^k = β.";
      e_.unmoeglich = true;
      Schritt(e_.grund);
      return;
    }
    for (const FgFaktor& f : ordnung)
      if (f.exponent > 0 && f.primzahl.Bits() > DlogMaxPrimfaktorBits)
        throw NichtBerechenbar(
            "Die Ordnung von α hat den Primfaktor " + Kurzfassung(f.primzahl.Dezimal()) + " über 2^" +
            IntToStr(DlogMaxPrimfaktorBits) +
            ": Babystep-Giantstep bräuchte etwa seine Quadratwurzel an Schritten. Zerlegung von "
            "p^q − 1 = " +
            Kurzfassung(e_.zerlegung, 400) + ".");
    Schritt(
        "Pohlig–Hellman: k wird modulo jeder Primzahlpotenz q^e der Ordnung bestimmt, Ziffer für Ziffer zur "
        "Basis q (k = d_0 + d_1 q + …), jede Ziffer als Logarithmus in der Untergruppe der Ordnung q.");
    for (const FgFaktor& f : ordnung) {
      if (f.exponent == 0) continue;
      const std::int64_t q = *f.primzahl.AlsInt64();
      const FgZahl ordDurchQ = ord.Quotient(f.primzahl);
      const E gamma = r_.Pot(alpha, ordDurchQ);
      Schritt("Primzahlpotenz " + FaktorenText({f}) + ": γ = α^(ord/" + IntToStr(q) + ") hat die Ordnung " +
                  IntToStr(q) + ".",
              {W("γ"), O("="), Z(T(gamma))});
      FgZahl x = 0, qj = 1;
      for (std::uint32_t j = 0; j < f.exponent; ++j) {
        // h_j = (β · α^(−x))^(ord / q^(j+1)).
        const E rest = r_.Mal(beta, r_.Pot(alpha, (ord - x).Rest(ord)));
        const FgZahl hoch = ord.Quotient(qj * f.primzahl);
        const E h = r_.Pot(rest, hoch);
        Schritt("Ziffer d_" + IntToStr(j) + ": h = (β · α^(−" + x.Dezimal() + "))^(ord/" + IntToStr(q) + "^" +
                    IntToStr(j + 1) + "):",
                {W("h"), O("="), Z(T(h))});
        const auto d = BabyGiant(gamma, h, q);
        if (!d)
          throw Fehler(
              "Babystep-Giantstep fand keinen Logarithmus in der Untergruppe; die Rechnung ist falsch.");
        x = x + *d * qj;
        qj = qj * f.primzahl;
      }
      kongruenzen.push_back({f.primzahl.Dezimal(), f.exponent, qj.Dezimal(), x.Dezimal()});
      Schritt("Also:", {W("k"), O("≡"), Z(x.Dezimal()), O("mod"), Z(qj.Dezimal())});
    }
    // The Chinese remainder theorem, one congruence after the other.
    FgZahl k = 0, m = 1;
    std::vector<RwTeil> liste;
    for (const DlogKongruenz& c : kongruenzen) {
      const FgZahl mi = *FgZahl::AusDezimal(c.modul), ri = *FgZahl::AusDezimal(c.rest);
      k = k + m * ((ri - k).Rest(mi) * InversModulo(m, mi)).Rest(mi);
      m = m * mi;
      if (!liste.empty()) liste.push_back(O(","));
      liste.insert(liste.end(), {W("k"), O("≡"), Z(c.rest), O("mod"), Z(c.modul)});
    }
    liste.insert(liste.end(), {O(","), W("also"), W("k"), O("="), Z(k.Dezimal())});
    Schritt("Chinesischer Restsatz: das kleinste k ≥ 0, das alle Kongruenzen erfüllt (modulo ord(α) = " +
                Kurzfassung(ord.Dezimal()) + "):",
            std::move(liste));
    if (!r_.Gleich(r_.Pot(alpha, k), beta))
      throw Fehler("Die Probe α^k = β ging nicht auf; die Rechnung ist falsch.");
    Schritt("Probe:", {W("α^" + k.Dezimal()), O("="), Z(b)});
    e_.k = k.Dezimal();
    e_.weg.ergebnis = "Ergebnis: k = " + k.Dezimal();
  } catch (const NichtBerechenbar& f) {
    e_.grund = f.what();
  } catch (const Zeitueberschreitung& z) {
    e_.zeitgrenze = true;
    std::string teile;
    for (const DlogKongruenz& c : kongruenzen)
      teile += (teile.empty() ? "" : ", ") + std::string("k ≡ ") + c.rest + " mod " + c.modul;
    e_.grund = std::string(z.what()) + (teile.empty() ? " Bis dahin wurde keine Kongruenz gefunden."
                                                      : " Bis dahin gefunden: " + teile + ".");
  }
  if (!e_.k) e_.weg.ergebnis = "Kein Ergebnis: " + e_.grund;
}

}  // namespace

DlogErgebnis DiskreterLogarithmus(const C_GrosserKoerper& koerper, std::string_view basis,
                                  std::string_view element) {
  if (!koerper.IstKoerper()) throw Fehler(koerper.Name() + " ist kein Körper.");
  const GkLesung b = koerper.Lesen(basis);
  const GkLesung e = koerper.Lesen(element);
  if (koerper.Ring().IstNull(b.wert))
    throw Fehler("Die Basis ist 0; sie muss in der Gruppe " + koerper.Name() + "* liegen, also ≠ 0 sein.");
  DlogErgebnis ergebnis;
  if (koerper.Ring().IstNull(e.wert)) {
    ergebnis.grund = "0 ist keine Potenz eines Elements ≠ 0: es gibt kein k.";
    ergebnis.unmoeglich = true;
    ergebnis.weg.titel = "Diskreter Logarithmus in " + koerper.Name() + "*";
    ergebnis.weg.ergebnis = "Kein Ergebnis: " + ergebnis.grund;
    return ergebnis;
  }
  if (koerper.P() == FgZahl(2)) {
    const Gf2Rechnung r(koerper);
    Logarithmus<Gf2Rechnung>(koerper, r, b.form, ergebnis).Rechnen(b.wert, e.wert);
  } else {
    const FgRechnung r(koerper);
    Logarithmus<FgRechnung>(koerper, r, b.form, ergebnis).Rechnen(b.wert, e.wert);
  }
  return ergebnis;
}

DhLauf DiffieHellman(const C_GrosserKoerper& k, std::string_view alpha, const std::optional<std::string>& a,
                     const std::optional<std::string>& b, std::uint64_t seed) {
  if (!k.IstKoerper()) throw Fehler(k.Name() + " ist kein Körper.");
  const FgRing& r = k.Ring();
  const GkLesung basis = k.Lesen(alpha);
  if (r.IstNull(basis.wert)) throw Fehler("α = 0 erzeugt keine Gruppe; α muss ≠ 0 sein.");
  const FgZahl n = Koerperordnung(k) - FgZahl(1);
  C_Zufall zufall(seed);
  auto Exponent = [&](const std::optional<std::string>& text, const char* name) {
    if (!text) return n > FgZahl(2) ? FgZahl(1) + ZufallsZahl(zufall, n - FgZahl(1)) : FgZahl(1);
    const auto wert = FgZahl::AusDezimal(*text);
    if (!wert || *wert < FgZahl(1))
      throw Fehler(std::string("Der geheime Exponent ") + name + " = „" + Kurzfassung(*text) +
                   "“ ist keine ganze Zahl ≥ 1.");
    return *wert;
  };
  const FgZahl ea = Exponent(a, "a"), eb = Exponent(b, "b");
  auto Pot = [&](const FgElement& x, const FgZahl& e) {
    FgElement y = r.Null();
    r.Potenzieren(y, x, e);
    return y;
  };
  const FgElement A = Pot(basis.wert, ea), B = Pot(basis.wert, eb);
  const FgElement KA = Pot(B, ea), KB = Pot(A, eb);
  DhLauf lauf;
  const auto T = [&](const FgElement& x) { return k.Text(x, basis.form); };
  lauf.alpha = T(basis.wert);
  lauf.a = ea.Dezimal();
  lauf.b = eb.Dezimal();
  lauf.A = T(A);
  lauf.B = T(B);
  lauf.schluesselA = T(KA);
  lauf.schluesselB = T(KB);
  if (!r.Gleich(KA, KB)) throw Fehler("Die beiden Schlüssel sind verschieden; die Rechnung ist falsch.");
  Rechenweg& weg = lauf.weg;
  weg.titel = "Diffie–Hellman in " + k.Name() + "* mit α = " + Kurzfassung(lauf.alpha);
  weg.schritte.push_back(
      {"Alice wählt geheim a, Bob geheim b" +
           std::string(a && b ? "." : " (gezogen mit dem Seed " + std::to_string(seed) + ")."),
       {W("a"), O("="), Z(lauf.a), O(","), W("b"), O("="), Z(lauf.b)}});
  weg.schritte.push_back({"Alice schickt A = α^a:", {W("α^" + lauf.a), O("="), Z(lauf.A)}});
  weg.schritte.push_back({"Bob schickt B = α^b:", {W("α^" + lauf.b), O("="), Z(lauf.B)}});
  weg.schritte.push_back(
      {"Alice rechnet B^a:", {W("(" + lauf.B + ")^" + lauf.a), O("="), Z(lauf.schluesselA)}});
  weg.schritte.push_back(
      {"Bob rechnet A^b:", {W("(" + lauf.A + ")^" + lauf.b), O("="), Z(lauf.schluesselB)}});
  weg.schritte.push_back(
      {"Beide haben denselben Schlüssel, denn B^a = α^(ab) = A^b. Wer nur α, A und B kennt, "
       "müsste einen diskreten Logarithmus finden.",
       {}});
  weg.ergebnis = "Ergebnis: gemeinsamer Schlüssel " + lauf.schluesselA;
  return lauf;
}
