// The task generator: kinds, levels, operands from SplitMix64, questions,
// solutions and worked solutions for table fields, rings and large fields.
#include "uebung/u_Aufgabe.h"

#include <algorithm>
#include <array>
#include <utility>

#include "arithmetic/u_Zufall.h"
#include "gross/u_GrosserKoerper.h"
#include "insight/u_Rechenwege.h"
#include "uebung/u_Uebungstext.h"
#include "zahlentheorie/u_Flint.h"

using namespace uebung;

namespace {

struct ArtInfo {
  Aufgabenart art;
  const char* name;
  const char* titel;
};
constexpr std::array<ArtInfo, AnzahlAufgabenarten> ArtTabelle = {{
    {Aufgabenart::Summe, "summe", "Summe"},
    {Aufgabenart::Differenz, "differenz", "Differenz"},
    {Aufgabenart::Produkt, "produkt", "Produkt"},
    {Aufgabenart::Quotient, "quotient", "Quotient"},
    {Aufgabenart::Inverses, "inverses", "Inverses"},
    {Aufgabenart::Potenz, "potenz", "Potenz"},
    {Aufgabenart::Ordnung, "ordnung", "Ordnung"},
    {Aufgabenart::Logarithmus, "logarithmus", "Logarithmus"},
    {Aufgabenart::Darstellung, "darstellung", "Darstellung"},
    {Aufgabenart::Irreduzibel, "irreduzibel", "Irreduzibel"},
    {Aufgabenart::Primitiv, "primitiv", "Primitiv"},
    {Aufgabenart::Tabelle, "tabelle", "Tabelle"},
    {Aufgabenart::Nullteiler, "nullteiler", "Nullteiler"},
}};

std::vector<std::int64_t> Primteiler(std::int64_t n) {
  std::vector<std::int64_t> t;
  for (std::int64_t d = 2; d * d <= n; ++d)
    if (n % d == 0) {
      t.push_back(d);
      while (n % d == 0) n /= d;
    }
  if (n > 1) t.push_back(n);
  return t;
}

// "15 = 3 · 5", "16 = 2^4".
std::string ZerlegungText(std::int64_t n) {
  std::string text;
  std::int64_t rest = n;
  for (std::int64_t r : Primteiler(n)) {
    int e = 0;
    while (rest % r == 0) rest /= r, ++e;
    if (!text.empty()) text += " · ";
    text += IntToStr(r);
    if (e > 1) text.append("^").append(IntToStr(e));
  }
  return text.empty() ? "1" : text;
}

std::int64_t InversModP(std::int64_t c, std::int64_t p) {
  std::int64_t e = 1, b = ((c % p) + p) % p;
  for (std::int64_t k = p - 2; k > 0; k >>= 1, b = b * b % p)
    if (k & 1) e = e * b % p;
  return e;
}

// a = quotient · b + rest over GF(p), b != 0.
std::pair<Poly, Poly> Teilen(Poly a, const Poly& b, std::int64_t p) {
  a = Reduziert(std::move(a), p);
  Poly quotient;
  if (Grad(a) >= Grad(b)) quotient.assign(static_cast<std::size_t>(Grad(a) - Grad(b) + 1), 0);
  const std::int64_t inv = InversModP(b.back(), p);
  while (!a.empty() && Grad(a) >= Grad(b)) {
    const std::int64_t c = a.back() * inv % p;
    const std::size_t versatz = a.size() - b.size();
    quotient[versatz] = c;
    for (std::size_t i = 0; i < b.size(); ++i) a[versatz + i] = ((a[versatz + i] - c * b[i]) % p + p) % p;
    Kuerzen(a);
  }
  Kuerzen(quotient);
  return {quotient, a};
}

Poly Normiert(Poly a, std::int64_t p) {
  if (a.empty()) return a;
  const std::int64_t inv = InversModP(a.back(), p);
  for (auto& c : a) c = c * inv % p;
  return a;
}

Poly Ggt(Poly a, Poly b, std::int64_t p) {
  a = Reduziert(std::move(a), p);
  b = Reduziert(std::move(b), p);
  while (!b.empty()) {
    Poly r = Teilen(a, b, p).second;
    a = std::move(b);
    b = std::move(r);
  }
  return Normiert(a, p);
}

// x^e modulo f over GF(p).
Poly XHoch(std::int64_t e, const Poly& f, std::int64_t p) {
  Poly erg{1}, basis = RestModM(Poly{0, 1}, f, p);
  for (; e > 0; e >>= 1) {
    if (e & 1) erg = RestModM(ProduktRoh(erg, basis), f, p);
    basis = RestModM(ProduktRoh(basis, basis), f, p);
  }
  return erg;
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t a = 0;
  while (a < text.size()) {
    std::size_t e = text.find('\n', a);
    if (e == std::string::npos) e = text.size();
    z.push_back(text.substr(a, e - a));
    a = e + 1;
  }
  return z;
}

RwTeil Pt(const Poly& a) { return RwTeil::Poly(AlsRw(a)); }
RwTeil Zt(std::int64_t z) { return RwTeil::Zahl(IntToStr(z)); }
RwTeil Ot(const char* o) { return RwTeil::Op(o); }

// A question in plain text and LaTeX at once.
struct Satz {
  std::string text, latex;
  Satz& T(std::string_view s) {
    text += s;
    latex += LatexEscape(s);
    return *this;
  }
  Satz& M(std::string_view plain, std::string_view tex) {
    text += plain;
    latex.append("$").append(tex).append("$");
    return *this;
  }
};

class Erzeuger {
 public:
  // versuch > 0: a further stream for the same task number (the first draw repeated an earlier task).
  Erzeuger(const C_Uebungsfeld& feld, const Uebungsauftrag& auftrag, std::int32_t nummer, Aufgabenart art,
           std::int32_t versuch)
      : uf_(feld),
        f_(feld.Intern()),
        z_(versuch == 0 ? AufgabenSeed(auftrag.seed, nummer)
                        : AufgabenSeed(auftrag.seed ^ (0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(versuch)),
                                       nummer)),
        stufe_(auftrag.stufe) {
    a_.nummer = nummer;
    a_.art = art;
    a_.stufe = auftrag.stufe;
    a_.seed = auftrag.seed;
  }

  Aufgabe Erzeugen();

 private:
  // Table fields.
  std::int64_t Zufall(std::int64_t von, std::int64_t bis) { return z_.Zwischen(von, bis); }
  std::int64_t Element() { return Zufall(0, f_.n - 1); }
  std::int64_t NichtNull() { return Zufall(1, f_.n - 1); }
  // An element of exactly degree d (q >= 2) or a number of the prime field.
  std::int64_t MitGrad(std::int32_t d) {
    std::int64_t pd = 1;
    for (int i = 0; i < d; ++i) pd *= f_.p;
    return Zufall(d == 0 ? 1 : pd, pd * f_.p - 1);
  }
  // Up to 300 draws until pruefen holds; the last draw otherwise.
  template <typename Ziehen, typename Pruefen>
  auto Waehle(Ziehen ziehen, Pruefen pruefen) {
    auto w = ziehen();
    for (int i = 0; i < 300 && !pruefen(w); ++i) w = ziehen();
    return w;
  }
  std::int64_t Einheit() {
    return Waehle([&] { return NichtNull(); }, [&](std::int64_t a) { return f_.Invers(a) >= 0; });
  }
  std::int32_t GradVon(std::int64_t k) const { return Grad(AusElement(k, f_.p)); }
  Poly Pol(std::int64_t k) const { return AusElement(k, f_.p); }

  void ElementText(Satz& s, std::int64_t k, Darstellung d) const {
    s.M(::ElementText(*f_.wissen, static_cast<std::int32_t>(k), d),
        ElementLatex(*f_.wissen, static_cast<std::int32_t>(k), d));
  }
  // An operand as the level shows it: a number, and for q >= 2 below level 3
  // its polynomial in a note; at level 3 only the polynomial.
  // vorExponent: a ⁻¹ follows, so "2x" needs brackets too.
  void Operand(Satz& s, std::int64_t k, bool vorExponent = false) const {
    if (f_.q >= 2 && stufe_ >= 3) {
      const Poly pk = Pol(k);
      const auto terme = std::count_if(pk.begin(), pk.end(), [](std::int64_t c) { return c != 0; });
      const bool klammer =
          terme > 1 ||
          (vorExponent &&
           ::ElementText(*f_.wissen, static_cast<std::int32_t>(k), Darstellung::Polynom).size() > 1);
      s.T(klammer ? "(" : "");
      ElementText(s, k, Darstellung::Polynom);
      s.T(klammer ? ")" : "");
    } else {
      ElementText(s, k, Darstellung::Zahl);
    }
  }
  void Hinweis(Satz& s, const std::vector<std::int64_t>& werte) const {
    if (f_.q < 2 || stufe_ >= 3) return;
    s.T(" (");
    bool erstes = true;
    for (std::int64_t k : werte) {
      if (!erstes) s.T(", ");
      erstes = false;
      ElementText(s, k, Darstellung::Zahl);
      s.M(" = ", "=");
      ElementText(s, k, Darstellung::Polynom);
    }
    s.T(")");
  }
  void Feld(Satz& s) const { s.text += uf_.Name(), s.latex += uf_.NameLatex(); }
  void Frage(const Satz& s) {
    a_.frage = s.text;
    a_.frageLatex = s.latex;
  }

  void ElementLoesung(std::int64_t k) {
    a_.loesung.typ = Loesung::Typ::Element;
    a_.loesung.element = IntToStr(k);
    if (f_.q >= 2) {
      a_.loesungstext = PolyText(Pol(k)) + " (Zahl " + IntToStr(k) + ")";
      a_.loesungstextLatex = "$" + PolyLatex(Pol(k)) + "$ (Zahl " + IntToStr(k) + ")";
    } else {
      a_.loesungstext = IntToStr(k);
      a_.loesungstextLatex = "$" + IntToStr(k) + "$";
    }
  }
  void MengenLoesung(std::vector<std::int32_t> menge) {
    std::sort(menge.begin(), menge.end());
    a_.loesung.typ = Loesung::Typ::Menge;
    a_.loesung.menge = menge;
    if (menge.empty()) {
      a_.loesungstext = "keine";
      a_.loesungstextLatex = "keine";
      return;
    }
    std::string t, l;
    for (std::int32_t k : menge) {
      t += (t.empty() ? "" : ", ") + IntToStr(k);
      l += (l.empty() ? "" : ", ") + IntToStr(k);
    }
    a_.loesungstext = "{" + t + "}";
    a_.loesungstextLatex = "$\\{" + l + "\\}$";
  }
  void ZahlLoesung(std::int64_t z) {
    a_.loesung.typ = Loesung::Typ::Ganzzahl;
    a_.loesung.ganzzahl = z;
    a_.loesungstext = IntToStr(z);
    a_.loesungstextLatex = "$" + IntToStr(z) + "$";
  }
  void JaNeinLoesung(bool ja) {
    a_.loesung.typ = Loesung::Typ::JaNein;
    a_.loesung.ja = ja;
    a_.loesungstext = ja ? "ja" : "nein";
    a_.loesungstextLatex = a_.loesungstext;
  }

  void Summe(bool minus);
  void Produkt();
  void Quotient();
  void Inverses();
  void Potenz();
  void Ordnung();
  void Logarithmus();
  void DarstellungAufgabe();
  void Polynomfrage(bool primitiv);
  void Tabelle();
  void Nullteiler();
  void GrossAufgabe();

  // Worked steps of a^k by squaring and multiplying (table fields); returns a^k.
  std::int64_t PotenzSchritte(Rechenweg& weg, std::int64_t a, std::int64_t k, const std::string& name);
  void Weg(Rechenweg weg) {
    a_.weg = std::move(weg);
    a_.loesungsweg = Zeilen(RechenwegAlsText(a_.weg, RwForm::Text));
  }
  std::string Titel(const std::string& was) const { return was + " in " + uf_.Name(); }

  const C_Uebungsfeld& uf_;
  const C_Uebungsfeld::Impl& f_;
  C_Zufall z_;
  std::int32_t stufe_;
  Aufgabe a_;
};

void Erzeuger::Summe(bool minus) {
  const std::int64_t p = f_.p;
  // Level 1: no coefficient wraps around p; above: at least one does.
  const auto wrap = [&](std::pair<std::int64_t, std::int64_t> ab) {
    Poly x = Pol(ab.first), y = Pol(ab.second);
    x.resize(static_cast<std::size_t>(f_.q), 0), y.resize(static_cast<std::size_t>(f_.q), 0);
    for (std::size_t i = 0; i < x.size(); ++i)
      if (minus ? x[i] < y[i] : x[i] + y[i] >= p) return true;
    return false;
  };
  // Level 1 draws coefficient by coefficient with no wrap, so that the promise holds in large
  // tables too (a random pair has no wrap with probability (3/4)^q for p = 2).
  const auto ohneUeberlauf = [&] {
    Poly x(static_cast<std::size_t>(f_.q), 0), y(static_cast<std::size_t>(f_.q), 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] = Zufall(0, p - 1);
      y[i] = minus ? Zufall(0, x[i]) : Zufall(0, p - 1 - x[i]);
    }
    return std::pair{AlsElement(x, p), AlsElement(y, p)};
  };
  const auto ab = Waehle(
      [&] {
        return stufe_ == 1 ? ohneUeberlauf() : std::pair{NichtNull(), NichtNull()};
      },
      [&](auto w) {
        // Above level 1 neither operand is 1 where the field allows.
        const bool eins = stufe_ > 1 && f_.n > 4 && (w.first == 1 || w.second == 1);
        return (stufe_ == 1) != wrap(w) && w.first != w.second && w.first != 0 && w.second != 0 && !eins;
      });
  const std::int64_t a = ab.first, b = ab.second;
  a_.a = IntToStr(a);
  a_.b = IntToStr(b);
  Satz s;
  s.T("Berechne ");
  Operand(s, a);
  s.M(minus ? " − " : " + ", minus ? "-" : "+");
  Operand(s, b);
  s.T(" in ");
  Feld(s);
  Hinweis(s, {a, b});
  s.T(".");
  Frage(s);
  Rechnung r = RechenwegBerechnen(*f_.feld, static_cast<std::int32_t>(a),
                                  minus ? Rechenart::Minus : Rechenart::Plus, static_cast<std::int32_t>(b));
  r.weg.titel = Titel(minus ? "Subtraktion" : "Addition");
  ElementLoesung(r.ergebnisse.at(0));
  Weg(std::move(r.weg));
}

void Erzeuger::Produkt() {
  const std::int32_t q = f_.q;
  const auto ziehen = [&] { return std::pair{Zufall(2 % f_.n, f_.n - 1), Zufall(2 % f_.n, f_.n - 1)}; };
  // Above level 1 no a · a⁻¹ (the product 1).
  const auto nichtEins = [&](auto w) { return stufe_ == 1 || f_.Mal(w.first, w.second) != 1; };
  std::pair<std::int64_t, std::int64_t> ab;
  if (q >= 2) {
    // Level 1: deg a + deg b < q, nothing to reduce, drawn by degree (at random it is rare for large q);
    // 2: some reduction; 3: both of degree q − 1. Operands 0 and 1 only where nothing else fits level 1.
    if (stufe_ == 1) {
      ab = Waehle(
          [&] {
            const std::int32_t da = static_cast<std::int32_t>(Zufall(0, q - 1));
            const std::int32_t db = static_cast<std::int32_t>(Zufall(0, q - 1 - da));
            return z_.Bereich(2) ? std::pair{MitGrad(da), MitGrad(db)} : std::pair{MitGrad(db), MitGrad(da)};
          },
          [&](auto w) { return w.first >= 2 && w.second >= 2; });
    } else if (stufe_ == 2) {
      ab = Waehle(ziehen, [&](auto w) { return GradVon(w.first) + GradVon(w.second) >= q && nichtEins(w); });
    } else {
      ab = Waehle([&] { return std::pair{MitGrad(q - 1), MitGrad(q - 1)}; }, nichtEins);
    }
  } else if (stufe_ == 1) {
    // a · b < p by construction; in GF(2) and GF(3) only with a factor 1.
    ab = Waehle(
        [&] {
          const std::int64_t x = Zufall(2, std::max<std::int64_t>(2, (f_.p - 1) / 2));
          return std::pair{x, Zufall(2, std::max<std::int64_t>(2, (f_.p - 1) / x))};
        },
        [&](auto w) { return w.first * w.second < f_.p; });
    if (ab.first * ab.second >= f_.p) ab = {f_.p - 1, 1};
  } else {
    ab = Waehle(ziehen, [&](auto w) { return w.first * w.second >= f_.p && nichtEins(w); });
  }
  const std::int64_t a = ab.first, b = ab.second;
  a_.a = IntToStr(a);
  a_.b = IntToStr(b);
  Satz s;
  s.T("Berechne ");
  Operand(s, a);
  s.M(" · ", "\\cdot");
  Operand(s, b);
  s.T(" in ");
  Feld(s);
  Hinweis(s, {a, b});
  s.T(".");
  Frage(s);
  Rechnung r = RechenwegBerechnen(*f_.feld, static_cast<std::int32_t>(a), Rechenart::Mal,
                                  static_cast<std::int32_t>(b));
  r.weg.titel = Titel("Multiplikation");
  ElementLoesung(r.ergebnisse.at(0));
  Weg(std::move(r.weg));
}

void Erzeuger::Quotient() {
  std::int64_t a, b;
  const bool menge = !f_.koerper && stufe_ >= 3;
  if (stufe_ == 1) {
    // a = c · b with nothing to reduce: the quotient is c.
    // Drawn by degree (or size), so that the promise holds in large tables too.
    const auto cb = Waehle(
        [&] {
          if (f_.q >= 2) {
            const std::int32_t dc = static_cast<std::int32_t>(Zufall(0, f_.q - 1));
            return std::pair{MitGrad(dc), MitGrad(static_cast<std::int32_t>(Zufall(0, f_.q - 1 - dc)))};
          }
          const std::int64_t c = Zufall(1, std::max<std::int64_t>(1, (f_.p - 1) / 2));
          return std::pair{c, Zufall(1, std::max<std::int64_t>(1, (f_.p - 1) / c))};
        },
        [&](auto w) {
          if (f_.Invers(w.second) < 0) return false;
          const bool ohne = f_.q >= 2 ? GradVon(w.first) + GradVon(w.second) < f_.q : w.first * w.second < f_.p;
          return ohne && (w.first >= 2 || f_.n <= 4) && (w.second >= 2 || f_.n <= 4);
        });
    b = cb.second;
    a = f_.Mal(cb.first, b);
  } else if (menge) {
    // Mostly a zero divisor b: then there are several solutions or none.
    const bool teiler = z_.Bereich(4) != 0;
    b = Waehle([&] { return NichtNull(); },
               [&](std::int64_t x) { return x >= 2 && (f_.Invers(x) < 0) == teiler; });
    a = Element();
  } else {
    b = Waehle([&] { return Einheit(); }, [&](std::int64_t x) { return x >= 2 || f_.n <= 2; });
    if (stufe_ == 3 && f_.q >= 2)
      b = Waehle([&] { return Einheit(); }, [&](std::int64_t x) { return GradVon(x) == f_.q - 1; });
    // Not b · b⁻¹: the quotient 1 is trivial.
    a = Waehle([&] { return NichtNull(); }, [&](std::int64_t x) { return (x != b && x >= 2) || f_.n <= 3; });
  }
  a_.a = IntToStr(a);
  a_.b = IntToStr(b);
  Satz s;
  if (menge) {
    s.T("Bestimme alle z mit z ");
    s.M("·", "\\cdot");
    s.T(" ");
    Operand(s, b);
    s.T(" = ");
    Operand(s, a);
    s.T(" in ");
    Feld(s);
    Hinweis(s, {a, b});
    s.T(" (als Menge; „keine“, wenn es keines gibt).");
  } else {
    s.T("Berechne ");
    Operand(s, a);
    s.M(" · ", "\\cdot");
    Operand(s, b, true);
    s.M("⁻¹", "^{-1}");
    s.T(" in ");
    Feld(s);
    Hinweis(s, {a, b});
    s.T(".");
  }
  Frage(s);
  Rechnung r = RechenwegBerechnen(*f_.feld, static_cast<std::int32_t>(a), Rechenart::Durch,
                                  static_cast<std::int32_t>(b));
  r.weg.titel = Titel("Division");
  if (menge) {
    std::vector<std::int32_t> alle;
    for (std::int64_t x = 0; x < f_.n; ++x)
      if (f_.Mal(x, b) == a) alle.push_back(static_cast<std::int32_t>(x));
    MengenLoesung(std::move(alle));
  } else {
    ElementLoesung(r.ergebnisse.at(0));
  }
  Weg(std::move(r.weg));
}

void Erzeuger::Inverses() {
  std::int64_t a;
  const auto ziehen = [&] { return f_.koerper ? NichtNull() : NichtNull(); };
  if (stufe_ == 1)
    a = Waehle(
        [&] {
          return f_.q >= 2 ? MitGrad(static_cast<std::int32_t>(Zufall(1, std::max(1, f_.q / 2))))
                           : Zufall(std::min<std::int64_t>(2, f_.n - 1), std::min<std::int64_t>(12, f_.n - 1));
        },
        [&](std::int64_t x) {
      return (f_.q >= 2 ? GradVon(x) >= 1 && GradVon(x) <= std::max(1, f_.q / 2) : x >= 2 && x <= 12) &&
             (f_.Invers(x) >= 0);
    });
  else if (stufe_ == 2)
    a = Waehle(ziehen, [&](std::int64_t x) { return x >= 2 || f_.n <= 2; });
  else
    a = Waehle(ziehen, [&](std::int64_t x) { return f_.q >= 2 ? GradVon(x) == f_.q - 1 : 2 * x >= f_.n; });
  a_.a = IntToStr(a);
  Satz s;
  s.T(f_.koerper ? "Berechne " : "Bestimme ");
  Operand(s, a, true);
  s.M("⁻¹", "^{-1}");
  s.T(" in ");
  Feld(s);
  Hinweis(s, {a});
  s.T(f_.koerper ? "." : " oder schreibe „keine“, wenn es kein Inverses gibt.");
  Frage(s);
  Rechnung r = RechenwegBerechnen(*f_.feld, 1, Rechenart::Durch, static_cast<std::int32_t>(a));
  r.weg.titel = Titel("Inverses");
  const std::int64_t inv = f_.Invers(a);
  if (f_.koerper)
    ElementLoesung(inv);
  else
    MengenLoesung(inv >= 0 ? std::vector<std::int32_t>{static_cast<std::int32_t>(inv)}
                           : std::vector<std::int32_t>{});
  Weg(std::move(r.weg));
}

std::int64_t Erzeuger::PotenzSchritte(Rechenweg& weg, std::int64_t a, std::int64_t k,
                                      const std::string& name) {
  const std::int64_t p = f_.p;
  const auto mal = [&](std::int64_t x, std::int64_t y, const std::string& erkl) {
    const std::int64_t r = f_.Mal(x, y);
    if (f_.q == 1) {
      weg.schritte.push_back(
          {erkl, {Zt(x), Ot("·"), Zt(y), Ot("="), Zt(x * y), Ot("≡"), Zt(r), Ot("mod"), Zt(p)}});
    } else {
      const Poly roh = Reduziert(ProduktRoh(Pol(x), Pol(y)), p);
      std::vector<RwTeil> f{Pt(Pol(x)), Ot("·"), Pt(Pol(y)), Ot("=")};
      f.push_back(Pt(roh));
      if (Grad(roh) >= f_.q) f.insert(f.end(), {Ot("≡"), Pt(Pol(r)), Ot("mod"), Pt(f_.m)});
      f.insert(f.end(), {Ot("="), Zt(r)});
      weg.schritte.push_back({erkl, std::move(f)});
    }
    return r;
  };
  if (k == 0) {
    weg.schritte.push_back({name + "^0 = 1 für jedes Element.", {}});
    return 1;
  }
  std::string binaer;
  for (std::int64_t e = k; e > 0; e >>= 1) binaer.insert(binaer.begin(), static_cast<char>('0' + (e & 1)));
  std::string summe;
  for (std::int64_t bit = std::int64_t{1} << (binaer.size() - 1); bit > 0; bit >>= 1)
    if (k & bit) summe += (summe.empty() ? "" : " + ") + IntToStr(bit);
  weg.schritte.push_back(
      {"Den Exponenten zerlegen: " + IntToStr(k) + " = " + summe + " (binär " + binaer + ").", {}});
  std::vector<std::int64_t> quadrate{a};
  for (std::size_t i = 1; i < binaer.size(); ++i) {
    const std::int64_t e = std::int64_t{1} << i;
    quadrate.push_back(mal(quadrate.back(), quadrate.back(),
                           "Quadrieren: " + name + "^" + IntToStr(e) + " = " + name + "^" + IntToStr(e / 2) +
                               " · " + name + "^" + IntToStr(e / 2) + ":"));
  }
  std::int64_t erg = -1, ex = 0;
  for (std::size_t i = 0; i < quadrate.size(); ++i) {
    if (!(k & (std::int64_t{1} << i))) continue;
    const std::int64_t e = std::int64_t{1} << i;
    if (erg < 0) {
      erg = quadrate[i];
      ex = e;
      continue;
    }
    erg = mal(erg, quadrate[i],
              "Multiplizieren: " + name + "^" + IntToStr(ex + e) + " = " + name + "^" + IntToStr(ex) + " · " +
                  name + "^" + IntToStr(e) + ":");
    ex += e;
  }
  return erg;
}

void Erzeuger::Potenz() {
  std::int64_t a, k;
  if (stufe_ == 1) {
    // By construction: deg a · k < q, or a^k < p in a prime field (1^k only where nothing else fits).
    const auto ak = Waehle(
        [&] {
          const std::int64_t kk = Zufall(2, 3);
          if (f_.q >= 2) return std::pair{MitGrad(static_cast<std::int32_t>(Zufall(0, (f_.q - 1) / kk))), kk};
          std::int64_t basis = 2;
          while ((basis + 1) * (basis + 1) * (kk == 3 ? basis + 1 : 1) < f_.p) ++basis;
          return std::pair{Zufall(1, basis), kk};
        },
        [&](auto w) {
          if (w.first < 2 && f_.n > 4) return false;
          if (f_.q >= 2) return GradVon(w.first) * w.second < f_.q;
          std::int64_t v = 1;
          for (int i = 0; i < w.second; ++i) v *= w.first;
          return v < f_.p;
        });
    a = ak.first, k = ak.second;
    if (f_.q == 1 && (k == 3 ? a * a * a : a * a) >= f_.p) a = 1;
  } else if (stufe_ == 2) {
    a = Zufall(std::min<std::int64_t>(2, f_.n - 1), f_.n - 1);
    k = Zufall(4, 12);
  } else {
    a = Zufall(std::min<std::int64_t>(2, f_.n - 1), f_.n - 1);
    k = Zufall(13, std::max<std::int64_t>(13, 3 * f_.n));
  }
  a_.a = IntToStr(a);
  a_.k = IntToStr(k);
  Satz s;
  s.T("Berechne ");
  const Poly pa = Pol(a);
  if (f_.q >= 2 && stufe_ >= 3 &&
      (std::count_if(pa.begin(), pa.end(), [](std::int64_t c) { return c != 0; }) > 1 ||
       ::ElementText(*f_.wissen, static_cast<std::int32_t>(a), Darstellung::Polynom).size() > 1)) {
    s.M("(" + ::ElementText(*f_.wissen, static_cast<std::int32_t>(a), Darstellung::Polynom) + ")^" +
            IntToStr(k),
        "\\left(" + ElementLatex(*f_.wissen, static_cast<std::int32_t>(a), Darstellung::Polynom) +
            "\\right)^{" + IntToStr(k) + "}");
  } else if (f_.q >= 2 && stufe_ >= 3) {
    s.M(::ElementText(*f_.wissen, static_cast<std::int32_t>(a), Darstellung::Polynom) + "^" + IntToStr(k),
        "{" + ElementLatex(*f_.wissen, static_cast<std::int32_t>(a), Darstellung::Polynom) + "}^{" +
            IntToStr(k) + "}");
  } else {
    s.M(IntToStr(a) + "^" + IntToStr(k), IntToStr(a) + "^{" + IntToStr(k) + "}");
  }
  s.T(" in ");
  Feld(s);
  Hinweis(s, {a});
  s.T(".");
  Frage(s);
  Rechenweg weg;
  weg.titel = Titel("Potenz");
  std::int64_t e = k;
  if (f_.koerper && k >= f_.n - 1) {
    e = k % (f_.n - 1);
    weg.schritte.push_back({"In einem Körper mit " + IntToStr(f_.n) + " Elementen gilt a^" +
                                IntToStr(f_.n - 1) + " = 1 für a ≠ 0: der Exponent darf modulo " +
                                IntToStr(f_.n - 1) + " genommen werden.",
                            {Zt(k), Ot("≡"), Zt(e), Ot("mod"), Zt(f_.n - 1)}});
  }
  const std::int64_t r = PotenzSchritte(weg, a, e, IntToStr(a));
  if (r != f_.Hoch(a, k)) throw Fehler("Die Potenz widerspricht der Tabelle.");
  weg.ergebnis = "Ergebnis: " + IntToStr(a) + "^" + IntToStr(k) + " = " + IntToStr(r);
  ElementLoesung(r);
  Weg(std::move(weg));
}

void Erzeuger::Ordnung() {
  std::int64_t a;
  if (stufe_ == 1)
    a = Waehle([&] { return Zufall(2, std::min<std::int64_t>(f_.n - 1, 10)); },
               [&](std::int64_t x) { return f_.Invers(x) >= 0; });
  else
    a = Waehle([&] { return Einheit(); }, [&](std::int64_t x) { return x >= 2; });
  a_.a = IntToStr(a);
  Satz s;
  s.T("Bestimme die multiplikative Ordnung von ");
  Operand(s, a);
  s.T(" in ");
  Feld(s);
  Hinweis(s, {a});
  s.T(".");
  Frage(s);
  Rechenweg weg;
  weg.titel = Titel("Ordnung von " + IntToStr(a));
  const std::int64_t N = f_.einheiten;
  weg.schritte.push_back({(f_.koerper ? "Die Ordnung teilt die Zahl der Elemente ungleich 0: n − 1 = "
                                      : "Die Ordnung teilt die Zahl der Einheiten des Rings: ") +
                              IntToStr(N) + " = " + ZerlegungText(N) + ".",
                          {}});
  std::int64_t e = N;
  for (std::int64_t r : f_.einheitenPrim) {
    while (e % r == 0) {
      const std::int64_t v = f_.Hoch(a, e / r);
      if (v == 1) {
        weg.schritte.push_back({IntToStr(a) + "^" + IntToStr(e / r) + " = 1: der Faktor " + IntToStr(r) +
                                    " fällt weg, die Ordnung teilt " + IntToStr(e / r) + ".",
                                {}});
        e /= r;
      } else {
        weg.schritte.push_back({IntToStr(a) + "^" + IntToStr(e / r) + " = " + IntToStr(v) +
                                    " ≠ 1: der Faktor " + IntToStr(r) + " bleibt.",
                                {}});
        break;
      }
    }
  }
  weg.ergebnis = "Ergebnis: ord(" + IntToStr(a) + ") = " + IntToStr(e);
  if (e != f_.Ordnung(a)) throw Fehler("Die Ordnung widerspricht der Tabelle.");
  ZahlLoesung(e);
  Weg(std::move(weg));
}

void Erzeuger::Logarithmus() {
  const std::int64_t n1 = f_.n - 1;
  std::int64_t k;
  if (stufe_ == 1)
    k = Zufall(1, std::max<std::int64_t>(1, std::min<std::int64_t>(std::max<std::int64_t>(f_.q, 6), n1 - 1)));
  else if (stufe_ == 2)
    k = Zufall(std::min<std::int64_t>(2, n1 - 1),
               std::max<std::int64_t>(0, std::min<std::int64_t>(30, n1 - 1)));
  else
    k = Zufall(std::min<std::int64_t>(1, n1 - 1), n1 - 1);
  if (n1 == 1) k = 0;
  const std::int64_t alpha = f_.wissen->Alpha();
  const std::int64_t a = f_.wissen->Exp(static_cast<std::int32_t>(k));
  a_.a = IntToStr(a);
  Satz s;
  s.T("Bestimme k mit ");
  s.M("α^k = ", "\\alpha^{k} = ");
  Operand(s, a);
  s.T(" in ");
  Feld(s);
  s.T(", ");
  s.M("0 ≤ k < " + IntToStr(n1), "0 \\leq k < " + IntToStr(n1));
  s.T("; dabei ist ");
  s.M("α = ", "\\alpha = ");
  ElementText(s, alpha, f_.q >= 2 ? Darstellung::Polynom : Darstellung::Zahl);
  if (f_.q >= 2 && stufe_ < 3) Hinweis(s, {a});
  s.T(".");
  Frage(s);
  Rechenweg weg;
  weg.titel = Titel("Logarithmus zur Basis α = " + IntToStr(alpha));
  if (k <= 24) {
    weg.schritte.push_back({"Die Potenzen von α der Reihe nach, bis " + IntToStr(a) + " erscheint:", {}});
    std::int64_t v = 1;
    for (std::int64_t j = 1; j <= k; ++j) {
      const std::int64_t w = f_.Mal(v, alpha);
      std::vector<RwTeil> fo;
      if (f_.q >= 2)
        fo = {Pt(Pol(v)), Ot("·"), Pt(Pol(alpha)), Ot("≡"), Pt(Pol(w)), Ot("="), Zt(w)};
      else
        fo = {Zt(v), Ot("·"), Zt(alpha), Ot("≡"), Zt(w), Ot("mod"), Zt(f_.p)};
      weg.schritte.push_back({"α^" + IntToStr(j) + ":", std::move(fo)});
      v = w;
    }
  } else {
    weg.schritte.push_back({"Die Logarithmentafel (die Potenzen von α) nennt k = " + IntToStr(k) +
                                ". Probe durch Quadrieren und Multiplizieren:",
                            {}});
    if (PotenzSchritte(weg, alpha, k, "α") != a) throw Fehler("Der Logarithmus widerspricht der Tabelle.");
  }
  weg.ergebnis = "Ergebnis: α^" + IntToStr(k) + " = " + IntToStr(a) + ", also k = " + IntToStr(k);
  ZahlLoesung(k);
  Weg(std::move(weg));
}

const char* DarstellungAkkusativ(Darstellung d) {
  switch (d) {
    case Darstellung::Zahl:
      return "Zahl";
    case Darstellung::Polynom:
      return "Polynom";
    case Darstellung::Vektor:
      return "Vektor (Koeffizienten, der niedrigste zuerst)";
    case Darstellung::Potenz:
      return "Potenz von α";
    case Darstellung::Hex:
      return "Hex-Zahl";
  }
  return "";
}

void Erzeuger::DarstellungAufgabe() {
  const C_Feldwissen& w = *f_.wissen;
  std::vector<std::pair<Darstellung, Darstellung>> paare, alle;
  const std::array<Darstellung, 5> ds = {Darstellung::Zahl, Darstellung::Polynom, Darstellung::Vektor,
                                         Darstellung::Potenz, Darstellung::Hex};
  const auto stufeVon = [](Darstellung d) {
    return d == Darstellung::Zahl || d == Darstellung::Polynom ? 1 : d == Darstellung::Potenz ? 3 : 2;
  };
  for (Darstellung von : ds)
    for (Darstellung nach : ds) {
      if (von == nach || !DarstellungMoeglich(von, w) || !DarstellungMoeglich(nach, w)) continue;
      // In a prime field Zahl, Polynom and Vektor read alike: the number stands for them.
      if (f_.q == 1 && ((von != Darstellung::Potenz && von != Darstellung::Zahl) ||
                        (nach != Darstellung::Potenz && nach != Darstellung::Zahl)))
        continue;
      alle.push_back({von, nach});
      if (std::max(stufeVon(von), stufeVon(nach)) == stufe_) paare.push_back({von, nach});
    }
  if (paare.empty()) paare = alle;
  const auto [von, nach] = paare[z_.Bereich(paare.size())];
  // With q >= 2 an element of degree >= 1, so that number and polynomial differ.
  const bool potenz = von == Darstellung::Potenz || nach == Darstellung::Potenz;
  const std::int64_t a =
      Waehle([&] { return potenz ? NichtNull() : Zufall(std::min<std::int64_t>(2, f_.n - 1), f_.n - 1); },
             [&](std::int64_t x) { return f_.q == 1 || x >= f_.p; });
  a_.a = IntToStr(a);
  a_.von = von;
  a_.nach = nach;
  // As a power of α, 1 is α^0 (the table's power form writes it "1").
  const auto text = [&](Darstellung d) {
    return d == Darstellung::Potenz && a == 1 ? std::string("α^0")
                                              : ::ElementText(w, static_cast<std::int32_t>(a), d);
  };
  const auto latex = [&](Darstellung d) {
    return d == Darstellung::Potenz && a == 1 ? std::string("\\alpha^{0}")
                                              : ElementLatex(w, static_cast<std::int32_t>(a), d);
  };
  Satz s;
  s.T("Schreibe das Element ");
  s.M(text(von), latex(von));
  s.T(" von ");
  Feld(s);
  s.T(" als ");
  s.T(DarstellungAkkusativ(nach));
  if (nach == Darstellung::Potenz || von == Darstellung::Potenz) {
    s.T("; dabei ist ");
    s.M("α = ", "\\alpha = ");
    ElementText(s, w.Alpha(), f_.q >= 2 ? Darstellung::Polynom : Darstellung::Zahl);
  }
  s.T(".");
  Frage(s);
  Rechenweg weg;
  weg.titel = Titel("Darstellung von " + IntToStr(a));
  const std::string von_t = text(von);
  const Poly pa = Pol(a);
  std::string ziffern;
  for (std::int32_t i = f_.q - 1; i >= 0; --i)
    ziffern += IntToStr(i < static_cast<std::int32_t>(pa.size()) ? pa[static_cast<std::size_t>(i)] : 0) +
               " · " + IntToStr(f_.p) + "^" + IntToStr(i) + (i > 0 ? " + " : "");
  switch (von) {
    case Darstellung::Zahl:
      break;
    case Darstellung::Polynom:
      weg.schritte.push_back(
          {"x = " + IntToStr(f_.p) + " einsetzen gibt die Zahl:", {Pt(pa), Ot("="), Zt(a)}});
      break;
    case Darstellung::Vektor:
      weg.schritte.push_back({"Der Vektor " + von_t + " nennt die Koeffizienten, den niedrigsten zuerst: " +
                                  IntToStr(a) + " = " + ziffern + ".",
                              {}});
      break;
    case Darstellung::Hex:
      weg.schritte.push_back({von_t + " sind die Bits der Koeffizienten (Bit i gehört zu x^i): " + von_t +
                                  " = " + IntToStr(a) + ".",
                              {}});
      break;
    case Darstellung::Potenz: {
      const std::int64_t l = w.Log(static_cast<std::int32_t>(a));
      Rechenweg probe;
      weg.schritte.push_back({"α^" + IntToStr(l) + " ausrechnen:", {}});
      if (PotenzSchritte(weg, w.Alpha(), l, "α") != a) throw Fehler("Die Potenz widerspricht der Tabelle.");
      break;
    }
  }
  switch (nach) {
    case Darstellung::Zahl:
      if (von == Darstellung::Potenz && f_.q >= 2)
        weg.schritte.push_back(
            {"x = " + IntToStr(f_.p) + " einsetzen gibt die Zahl:", {Pt(pa), Ot("="), Zt(a)}});
      break;
    case Darstellung::Polynom:
      if (von != Darstellung::Potenz)
        weg.schritte.push_back({"Die Ziffern zur Basis " + IntToStr(f_.p) +
                                    " sind die Koeffizienten: " + IntToStr(a) + " = " + ziffern + ".",
                                {Zt(a), Ot("="), Pt(pa)}});
      break;
    case Darstellung::Vektor:
      weg.schritte.push_back(
          {"Die " + IntToStr(f_.q) + " Koeffizienten, der niedrigste (von x^0) zuerst.", {}});
      break;
    case Darstellung::Hex:
      weg.schritte.push_back({"Die Koeffizienten als Bits (Bit i gehört zu x^i), in Hex: " +
                                  ::ElementText(w, static_cast<std::int32_t>(a), Darstellung::Hex) + ".",
                              {}});
      break;
    case Darstellung::Potenz: {
      const std::int64_t l = w.Log(static_cast<std::int32_t>(a));
      weg.schritte.push_back({"Die Logarithmentafel nennt den Exponenten " + IntToStr(l) + "; Probe:", {}});
      if (PotenzSchritte(weg, w.Alpha(), l, "α") != a) throw Fehler("Die Potenz widerspricht der Tabelle.");
      break;
    }
  }
  const std::string ziel = text(nach);
  weg.ergebnis = "Ergebnis: " + von_t + " = " + ziel;
  a_.loesung.typ = Loesung::Typ::Text;
  a_.loesung.text = ziel;
  a_.loesungstext = ziel;
  a_.loesungstextLatex = "$" + latex(nach) + "$";
  Weg(std::move(weg));
}

void Erzeuger::Polynomfrage(bool primitiv) {
  const std::int64_t p = f_.p;
  const std::int32_t d = std::max<std::int32_t>(f_.q, 2);
  const auto zufallsPolynom = [&] {
    Poly f(static_cast<std::size_t>(d) + 1, 0);
    for (std::int32_t i = 0; i < d; ++i) f[static_cast<std::size_t>(i)] = Zufall(0, p - 1);
    f.back() = 1;
    if (f[0] == 0 && z_.Bereich(4) != 0) f[0] = Zufall(1, p - 1);  // a factor x only now and then
    return f;
  };
  const auto irreduzibel = [&](const Poly& f) {
    return FlintIrreduzibel(AlsPolynom(f), static_cast<std::int32_t>(p));
  };
  std::int64_t N = 1;
  for (int i = 0; i < d; ++i) N *= p;
  N -= 1;
  const std::vector<std::int64_t> prim = Primteiler(N);
  const auto ordnungX = [&](const Poly& f) {
    std::int64_t e = N;
    for (std::int64_t r : prim)
      while (e % r == 0 && XHoch(e / r, f, p) == Poly{1}) e /= r;
    return e;
  };
  Poly f;
  if (!primitiv) {
    const bool ja = z_.Bereich(2) == 0;
    f = Waehle(zufallsPolynom, [&](const Poly& g) {
      if (irreduzibel(g) != ja) return false;
      if (ja || d < 4) return true;
      // Reducible ones: level 1 with a root (the root test finds it), level 3 without.
      bool wurzel = false;
      for (std::int64_t c = 0; c < std::min<std::int64_t>(p, 64) && !wurzel; ++c) {
        std::int64_t v = 0;
        for (std::size_t i = g.size(); i-- > 0;) v = (v * c + g[i]) % p;
        wurzel = v == 0;
      }
      return stufe_ == 1 ? wurzel : stufe_ == 3 ? !wurzel : true;
    });
  } else {
    const std::uint64_t wurf = z_.Bereich(4);
    // Half primitive, a quarter irreducible but not primitive (where such exist), the rest reducible
    // (level 1) or irreducible.
    if (wurf < 2)
      f = Waehle(zufallsPolynom, [&](const Poly& g) { return irreduzibel(g) && ordnungX(g) == N; });
    else if (wurf == 2 || stufe_ >= 2)
      f = Waehle(zufallsPolynom, [&](const Poly& g) { return irreduzibel(g) && ordnungX(g) != N; });
    else
      f = Waehle(zufallsPolynom, [&](const Poly& g) { return !irreduzibel(g); });
  }
  const std::string ft = PolyText(f);
  a_.polynom = ft;
  Satz s;
  s.T("Ist das Polynom ");
  s.M("f = " + ft, "f = " + PolyLatex(f));
  s.T(" über GF(" + IntToStr(p) + ") " + std::string(primitiv ? "primitiv" : "irreduzibel") + "? (ja/nein)");
  Frage(s);
  Rechenweg weg;
  weg.titel =
      std::string(primitiv ? "Primitiv" : "Irreduzibel") + ": " + ft + " über GF(" + IntToStr(p) + ")";
  const bool irr = irreduzibel(f);
  if (d <= 3 && p <= 16) {
    std::string werte, nullstellen;
    for (std::int64_t c = 0; c < p; ++c) {
      std::int64_t v = 0;
      for (std::size_t i = f.size(); i-- > 0;) v = (v * c + f[i]) % p;
      werte += (werte.empty() ? "" : ", ") + std::string("f(") + IntToStr(c) + ") = " + IntToStr(v);
      if (v == 0) nullstellen += (nullstellen.empty() ? "" : ", ") + IntToStr(c);
    }
    weg.schritte.push_back(
        {"Ein Polynom vom Grad 2 oder 3 ist genau dann reduzibel, wenn es eine Nullstelle in GF(" +
             IntToStr(p) + ") hat: " + werte + ".",
         {}});
    weg.schritte.push_back({nullstellen.empty() ? "Keine Nullstelle: f ist irreduzibel."
                                                : "Nullstelle " + nullstellen + ": f ist reduzibel.",
                            {}});
  } else {
    const auto faktoren = FlintFaktorisieren(AlsPolynom(f), static_cast<std::int32_t>(p));
    if (irr) {
      weg.schritte.push_back({"f hat keinen Teiler vom Grad 1 bis " + IntToStr(d / 2) +
                                  " (Test: ggT(f, x^(p^i) − x) = 1 für i ≤ Grad/2): f ist irreduzibel.",
                              {}});
    } else {
      std::vector<std::pair<Poly, std::int32_t>> fs;
      for (const auto& t : faktoren) fs.push_back({AusPolynom(t.polynom), t.exponent});
      std::sort(fs.begin(), fs.end(), [](const auto& x, const auto& y) {
        return x.first.size() != y.first.size()
                   ? x.first.size() < y.first.size()
                   : std::lexicographical_compare(x.first.rbegin(), x.first.rend(), y.first.rbegin(),
                                                  y.first.rend());
      });
      std::string z;
      for (const auto& [g, e] : fs) z += "(" + PolyText(g) + ")" + (e > 1 ? "^" + IntToStr(e) : "");
      weg.schritte.push_back({"f zerfällt: f = " + z + ", also ist f reduzibel.", {}});
    }
  }
  bool ja = irr;
  if (primitiv) {
    if (!irr) {
      weg.schritte.push_back({"Ein reduzibles Polynom ist nicht primitiv.", {}});
    } else {
      weg.schritte.push_back({"f ist primitiv, wenn x modulo f die Ordnung p^" + IntToStr(d) +
                                  " − 1 = " + IntToStr(N) + " = " + ZerlegungText(N) +
                                  " hat, d. h. x^(N/r) ≢ 1 für jeden Primteiler r:",
                              {}});
      for (std::int64_t r : prim) {
        const Poly v = XHoch(N / r, f, p);
        weg.schritte.push_back(
            {"x^" + IntToStr(N / r) + " mod f:", {Pt(v), Ot(v == Poly{1} ? "=" : "≠"), Zt(1)}});
      }
      ja = ordnungX(f) == N;
      weg.schritte.push_back({ja ? "Kein Test ergibt 1: x hat die volle Ordnung, f ist primitiv."
                                 : "Ein Test ergibt 1: die Ordnung von x ist " + IntToStr(ordnungX(f)) +
                                       " < " + IntToStr(N) + ", f ist nicht primitiv.",
                              {}});
    }
  }
  weg.ergebnis = std::string("Ergebnis: ") + (ja ? "ja" : "nein");
  JaNeinLoesung(ja);
  Weg(std::move(weg));
}

void Erzeuger::Tabelle() {
  const bool mal = stufe_ == 1 ? false : stufe_ == 3 ? true : z_.Bereich(2) == 1;
  const std::int64_t n = f_.n;
  const std::int64_t gewuenscht = stufe_ == 1 ? 3 : stufe_ == 2 ? 6 : 10;
  const std::int64_t luecken = std::max<std::int64_t>(1, std::min(gewuenscht, n * n / 2));
  std::vector<std::int64_t> zellen(static_cast<std::size_t>(n * n));
  for (std::int64_t i = 0; i < n * n; ++i) zellen[static_cast<std::size_t>(i)] = i;
  // Partial Fisher–Yates: the first `luecken` entries are the blanks.
  for (std::int64_t i = 0; i < luecken; ++i)
    std::swap(zellen[static_cast<std::size_t>(i)], zellen[static_cast<std::size_t>(Zufall(i, n * n - 1))]);
  std::vector<std::int64_t> leer(zellen.begin(), zellen.begin() + luecken);
  std::sort(leer.begin(), leer.end());
  const Darstellung d = f_.q >= 2 && stufe_ >= 3 ? Darstellung::Polynom : Darstellung::Zahl;
  Tabellenbild bild;
  bild.multiplikation = mal;
  for (std::int64_t i = 0; i < n; ++i) {
    bild.elemente.push_back(static_cast<std::int32_t>(i));
    bild.kopf.push_back(::ElementText(*f_.wissen, static_cast<std::int32_t>(i), d));
  }
  Rechenweg weg;
  weg.titel = Titel(mal ? "Multiplikationstabelle" : "Additionstabelle");
  a_.loesung.typ = Loesung::Typ::Tabelle;
  std::string text, latex;
  for (std::int64_t z = 0; z < n * n; ++z) {
    const std::int64_t i = z / n, j = z % n;
    const std::int64_t v = mal ? f_.Mal(i, j) : f_.Plus(i, j);
    const bool blank = std::binary_search(leer.begin(), leer.end(), z);
    bild.zellen.push_back(blank ? "" : ::ElementText(*f_.wissen, static_cast<std::int32_t>(v), d));
    if (!blank) continue;
    a_.loesung.zellen.push_back(
        {static_cast<std::int32_t>(i), static_cast<std::int32_t>(j), static_cast<std::int32_t>(v)});
    const std::string vt = ::ElementText(*f_.wissen, static_cast<std::int32_t>(v), d);
    text += (text.empty() ? "" : ", ") + vt;
    latex += (latex.empty() ? "" : ", ") + ElementLatex(*f_.wissen, static_cast<std::int32_t>(v), d);
    std::vector<RwTeil> fo;
    const char* op = mal ? "·" : "+";
    if (f_.q >= 2) {
      const Poly roh =
          mal ? Reduziert(ProduktRoh(Pol(i), Pol(j)), f_.p) : Reduziert(uebung::Summe(Pol(i), Pol(j)), f_.p);
      fo = {Pt(Pol(i)), Ot(op), Pt(Pol(j)), Ot("=")};
      fo.push_back(Pt(roh));
      if (Grad(roh) >= f_.q) fo.insert(fo.end(), {Ot("≡"), Pt(Pol(v)), Ot("mod"), Pt(f_.m)});
      fo.insert(fo.end(), {Ot("="), Zt(v)});
    } else {
      fo = {Zt(i), Ot(op), Zt(j), Ot("="), Zt(mal ? i * j : i + j), Ot("≡"), Zt(v), Ot("mod"), Zt(f_.p)};
    }
    weg.schritte.push_back({"Zeile " + IntToStr(i) + ", Spalte " + IntToStr(j) + ":", std::move(fo)});
  }
  weg.ergebnis = "Ergebnis (zeilenweise): " + text;
  a_.loesungstext = text;
  a_.loesungstextLatex = "$" + latex + "$";
  a_.tabelle = std::move(bild);
  Satz s;
  s.T(std::string("Fülle die ") + IntToStr(luecken) + " leeren Felder der " +
      (mal ? "Multiplikationstabelle" : "Additionstabelle") + " von ");
  Feld(s);
  s.T(" aus; trage die Werte zeilenweise ein, durch Kommas getrennt.");
  Frage(s);
  Weg(std::move(weg));
}

void Erzeuger::Nullteiler() {
  const auto nullteiler = [&](std::int64_t x) { return x != 0 && f_.Invers(x) < 0; };
  const std::uint64_t wurf = z_.Bereich(4);
  const bool teiler = stufe_ == 1 || (stufe_ == 2 ? wurf != 0 : wurf < 2);
  const std::int64_t a =
      Waehle([&] { return NichtNull(); }, [&](std::int64_t x) { return nullteiler(x) == teiler; });
  a_.a = IntToStr(a);
  Satz s;
  s.T("Nenne ein ");
  s.M("b ≠ 0", "b \\neq 0");
  s.T(" mit ");
  Operand(s, a);
  s.M(" · b = 0", "\\cdot b = 0");
  s.T(" in ");
  Feld(s);
  Hinweis(s, {a});
  s.T(" oder schreibe „keine“, wenn es keines gibt.");
  Frage(s);
  std::vector<std::int32_t> menge;
  for (std::int64_t b = 1; b < f_.n; ++b)
    if (f_.Mal(a, b) == 0) menge.push_back(static_cast<std::int32_t>(b));
  Rechenweg weg;
  weg.titel = Titel("Nullteiler");
  const Poly A = Pol(a);
  const Poly g = Ggt(A, f_.m, f_.p);
  weg.schritte.push_back({IntToStr(a) +
                              " · b = 0 heißt: das Modulpolynom m teilt das Produkt der Polynome. "
                              "Entscheidend ist der ggT des Polynoms von " +
                              IntToStr(a) + " mit m:",
                          {RwTeil::Wort("ggT"), Ot("("), Pt(A), Ot(","), Pt(f_.m), Ot(")"), Ot("="), Pt(g)}});
  if (Grad(g) == 0) {
    weg.schritte.push_back(
        {"Der ggT ist 1: " + IntToStr(a) + " ist eine Einheit, aus " + IntToStr(a) + " · b = 0 folgt b = 0.",
         {}});
    weg.ergebnis = "Ergebnis: keine";
  } else {
    const Poly h = Teilen(f_.m, g, f_.p).first;
    std::string liste;
    for (std::int32_t b : menge) liste += (liste.empty() ? "" : ", ") + IntToStr(b);
    weg.schritte.push_back({"m / ggT = h; genau die Vielfachen b von h (ungleich 0, Grad < " +
                                IntToStr(f_.q) + ") geben " + IntToStr(a) + " · b = 0:",
                            {RwTeil::Wort("h"), Ot("="), Pt(h), Ot("="), Zt(AlsElement(h, f_.p))}});
    weg.ergebnis = "Ergebnis: jedes b aus {" + liste + "}";
  }
  MengenLoesung(std::move(menge));
  Weg(std::move(weg));
}

// Large fields: produkt, inverses, potenz through the large calculator.
void Erzeuger::GrossAufgabe() {
  const C_GrosserKoerper& g = *f_.gross;
  const FgRing& ring = g.Ring();
  const FgZahl& p = g.P();
  const std::int64_t q = g.Q();
  const auto koeffizient = [&](std::int64_t obergrenze) -> FgZahl {
    // Uniform below min(p, obergrenze) when that fits 64 bits; otherwise 64 more bits than p, reduced.
    const auto klein = p.AlsInt64();
    if (obergrenze > 0 && (!klein || *klein > obergrenze)) return FgZahl(z_.Zwischen(0, obergrenze - 1));
    if (klein) return FgZahl(static_cast<std::int64_t>(z_.Bereich(static_cast<std::uint64_t>(*klein))));
    std::string hex;
    for (std::int64_t b = 0; b < p.Bits() + 64; b += 64) {
      static const char* ziffern = "0123456789abcdef";
      std::uint64_t w = z_.Naechste();
      for (int i = 0; i < 16; ++i, w >>= 4) hex += ziffern[w & 15];
    }
    return FgZahl::AusHex(hex)->Rest(p);
  };
  const auto element = [&](std::int64_t grad, std::int64_t obergrenze) {
    FgPolynom k;
    for (std::int64_t i = 0; i <= grad; ++i) k.push_back(koeffizient(obergrenze));
    if (grad >= 1 && k.back().Vorzeichen() == 0) k.back() = FgZahl(1);
    while (!k.empty() && k.back().Vorzeichen() == 0) k.pop_back();
    // Never 0 or 1 (0 · b, 1⁻¹, 1^k are trivial): a constant becomes x (q >= 2) or 2 and above.
    if (k.size() <= 1 && (k.empty() || k[0] == FgZahl(1))) {
      if (q >= 2)
        k = {FgZahl(0), FgZahl(1)};
      else
        k = {FgZahl(2) + FgZahl(static_cast<std::int64_t>(z_.Bereich(std::max<std::int64_t>(1, obergrenze))))};
    }
    return ring.AusPolynom(k);
  };
  const auto text = [&](const FgElement& e) { return g.Text(e, q >= 2 ? GkForm::Poly : GkForm::Dez); };
  const auto latex = [&](const FgElement& e) {
    if (q == 1) return g.Text(e, GkForm::Dez);
    RwPolynom r;
    for (const FgZahl& c : ring.AlsPolynom(e)) r.koeffizienten.push_back(c.Dezimal());
    return RwPolynomText(r, RwForm::Latex);
  };
  const auto klammer = [&](const FgElement& e, bool tex) {
    const std::string t = tex ? latex(e) : text(e);
    if (q == 1 || ring.AlsPolynom(e).size() <= 1) return t;
    return tex ? "\\left(" + t + "\\right)" : "(" + t + ")";
  };
  const auto loesung = [&](const FgElement& e) {
    a_.loesung.typ = Loesung::Typ::Element;
    a_.loesung.element = g.Text(e, GkForm::Dez);
    a_.loesungstext = text(e);
    a_.loesungstextLatex = "$" + latex(e) + "$";
    if (q >= 2) {
      const std::string zusatz =
          p == FgZahl(2) ? "Hex " + g.Text(e, GkForm::Hex) : "Zahl " + a_.loesung.element;
      if (a_.loesung.element.size() <= 40 || p == FgZahl(2)) {
        a_.loesungstext += " (" + zusatz + ")";
        a_.loesungstextLatex += " (" + LatexEscape(zusatz) + ")";
      }
    }
  };
  // Level 1: small polynomials (a few terms, by hand), nothing to reduce; 2: any; 3: full degree.
  const std::int64_t grad1 = std::min<std::int64_t>(4, std::max<std::int64_t>(0, (q - 1) / 2));
  const std::int64_t grenze1 = q == 1 ? 100 : 4;
  Satz s;
  Rechenweg weg;
  FgElement erg = ring.Null();
  const auto grad = [&](bool voll) {
    return stufe_ == 1 ? z_.Zwischen(0, grad1) : voll || stufe_ == 3 ? q - 1 : z_.Zwischen(0, q - 1);
  };
  const std::int64_t obergrenze = stufe_ == 1 ? grenze1 : 0;
  switch (a_.art) {
    case Aufgabenart::Produkt: {
      const FgElement x = element(grad(false), obergrenze), y = element(grad(false), obergrenze);
      a_.a = g.Text(x, GkForm::Dez);
      a_.b = g.Text(y, GkForm::Dez);
      ring.Multiplizieren(erg, x, y);
      s.T("Berechne ")
          .M(klammer(x, false) + " · " + klammer(y, false), klammer(x, true) + " \\cdot " + klammer(y, true));
      if (q <= 16) {
        weg = g.RechenwegProdukt(x, y);
      } else {
        // Too long to show every division step: the outline with the degrees.
        const std::int64_t gx = static_cast<std::int64_t>(ring.AlsPolynom(x).size()) - 1;
        const std::int64_t gy = static_cast<std::int64_t>(ring.AlsPolynom(y).size()) - 1;
        weg.schritte.push_back({"Die Polynome multiplizieren, Koeffizienten modulo " + g.P().Dezimal() +
                                    ": das Produkt hat den Grad " + IntToStr(gx + gy) + ".",
                                {}});
        weg.schritte.push_back(
            {gx + gy < q ? "Der Grad ist kleiner als " + IntToStr(q) + ": es ist nichts zu reduzieren."
                         : "Durch das Modulpolynom " + g.ModulText() + " teilen; der Rest (Grad < " +
                               IntToStr(q) + ") ist das Produkt.",
             {}});
      }
      break;
    }
    case Aufgabenart::Inverses: {
      FgElement x = element(grad(true), obergrenze);
      FgElement inv = ring.Null();
      for (int i = 0; i < 100 && !ring.Invertieren(inv, x); ++i) x = element(grad(true), obergrenze);
      a_.a = g.Text(x, GkForm::Dez);
      erg = inv;
      s.T("Berechne ").M(klammer(x, false) + "⁻¹", klammer(x, true) + "^{-1}");
      if (q <= 16) {
        weg = g.RechenwegInverses(x);
      } else {
        weg.schritte.push_back({"Der erweiterte euklidische Algorithmus mit dem Modulpolynom " +
                                    g.ModulText() + " gibt ggT = 1 und t mit t · a ≡ 1; t ist das Inverse.",
                                {}});
        FgElement probe = ring.Null();
        ring.Multiplizieren(probe, x, inv);
        weg.schritte.push_back({std::string("Probe: a · a⁻¹ = ") + g.Text(probe, GkForm::Poly) + ".", {}});
      }
      break;
    }
    default: {  // Potenz
      // Level 1: a small base whose power needs no reduction (deg · k < q, or base^k < p).
      const std::uint64_t k = stufe_ == 1   ? z_.Zwischen(2, 3)
                              : stufe_ == 2 ? z_.Zwischen(4, 1000)
                                            : z_.Naechste() | 1u << 20;
      const auto klein = [&]() {
        const auto ki = static_cast<std::int64_t>(k);
        if (q >= 2 && (q - 1) / ki >= 1) return element(z_.Zwischen(1, std::min<std::int64_t>(4, (q - 1) / ki)), 4);
        for (int i = 0; i < 50; ++i) {
          const FgElement x = element(0, 999);
          const FgPolynom c = ring.AlsPolynom(x);
          if (c.size() == 1 && c[0].Potenz(k) < p) return x;
        }
        return ring.AusPolynom({FgZahl(2)});
      };
      const FgElement x = stufe_ == 1 ? klein() : element(grad(false), 0);
      const std::string kt = std::to_string(k);
      a_.a = g.Text(x, GkForm::Dez);
      a_.k = kt;
      ring.Potenzieren(erg, x, FgZahl::AusDezimal(kt).value());
      s.T("Berechne ").M(klammer(x, false) + "^" + kt, klammer(x, true) + "^{" + kt + "}");
      std::string binaer;
      for (std::uint64_t e = k; e > 0; e >>= 1)
        binaer.insert(binaer.begin(), static_cast<char>('0' + (e & 1)));
      std::size_t einsen = static_cast<std::size_t>(std::count(binaer.begin(), binaer.end(), '1'));
      weg.schritte.push_back({"Den Exponenten binär schreiben: " + kt + " = " + binaer + " (binär).", {}});
      weg.schritte.push_back(
          {"Quadrieren und Multiplizieren: " + IntToStr(static_cast<std::int64_t>(binaer.size() - 1)) +
               " Quadrierungen und " + IntToStr(static_cast<std::int64_t>(einsen - 1)) +
               " Multiplikationen, jede modulo dem Modulpolynom (Koeffizienten modulo p).",
           {}});
    }
  }
  s.T(" in ");
  Feld(s);
  s.T(".");
  // Above level 1 the operands are long: said in the task, so nobody tries it by hand unasked.
  if (stufe_ >= 2) s.T(" Hilfsmittel: ein Rechner für große Zahlen und Polynome (z. B. der Große Rechner).");
  Frage(s);
  loesung(erg);
  if (weg.titel.empty()) weg.titel = Titel(AufgabenartTitel(a_.art));
  if (weg.ergebnis.empty()) weg.ergebnis = "Ergebnis: " + a_.loesungstext;
  Weg(std::move(weg));
}

Aufgabe Erzeuger::Erzeugen() {
  if (uf_.IstGross()) {
    GrossAufgabe();
    return std::move(a_);
  }
  switch (a_.art) {
    case Aufgabenart::Summe:
      Summe(false);
      break;
    case Aufgabenart::Differenz:
      Summe(true);
      break;
    case Aufgabenart::Produkt:
      Produkt();
      break;
    case Aufgabenart::Quotient:
      Quotient();
      break;
    case Aufgabenart::Inverses:
      Inverses();
      break;
    case Aufgabenart::Potenz:
      Potenz();
      break;
    case Aufgabenart::Ordnung:
      Ordnung();
      break;
    case Aufgabenart::Logarithmus:
      Logarithmus();
      break;
    case Aufgabenart::Darstellung:
      DarstellungAufgabe();
      break;
    case Aufgabenart::Irreduzibel:
      Polynomfrage(false);
      break;
    case Aufgabenart::Primitiv:
      Polynomfrage(true);
      break;
    case Aufgabenart::Tabelle:
      Tabelle();
      break;
    case Aufgabenart::Nullteiler:
      Nullteiler();
      break;
  }
  return std::move(a_);
}

}  // namespace

const char* AufgabenartName(Aufgabenart art) { return ArtTabelle[static_cast<std::size_t>(art)].name; }
const char* AufgabenartTitel(Aufgabenart art) { return ArtTabelle[static_cast<std::size_t>(art)].titel; }

std::optional<Aufgabenart> AufgabenartAusName(std::string_view name) {
  for (const ArtInfo& i : ArtTabelle)
    if (name == i.name) return i.art;
  return std::nullopt;
}

const std::vector<Aufgabenart>& AlleAufgabenarten() {
  static const std::vector<Aufgabenart> alle = [] {
    std::vector<Aufgabenart> v;
    for (const ArtInfo& i : ArtTabelle) v.push_back(i.art);
    return v;
  }();
  return alle;
}

// ---- the field ----

std::int64_t C_Uebungsfeld::Impl::Minus(std::int64_t a, std::int64_t b) const {
  return feld->Subtraktion(int32(b), int32(a)).at(0);
}

std::int64_t C_Uebungsfeld::Impl::Invers(std::int64_t a) const {
  if (a == 0) return -1;
  if (koerper) return wissen->Exp(static_cast<std::int32_t>((n - 1 - wissen->Log(int32(a))) % (n - 1)));
  // A unit exactly when its polynomial is prime to m; then a^(|units| − 1)
  // is the inverse (no scan of a row, which a field without tables computes).
  if (Grad(Ggt(AusElement(a, p), m, p)) > 0) return -1;
  return Hoch(a, einheiten - 1);
}

std::int64_t C_Uebungsfeld::Impl::Hoch(std::int64_t a, std::int64_t k) const {
  std::int64_t e = 1, b = a;
  for (; k > 0; k >>= 1, b = Mal(b, b))
    if (k & 1) e = Mal(e, b);
  return e;
}

std::int64_t C_Uebungsfeld::Impl::Ordnung(std::int64_t a) const {
  std::int64_t e = einheiten;
  for (std::int64_t r : einheitenPrim)
    while (e % r == 0 && Hoch(a, e / r) == 1) e /= r;
  return e;
}

C_Uebungsfeld::C_Uebungsfeld(const C_Galois& feld) : d_(std::make_unique<Impl>()) {
  if (!feld.HatMultiplikation() ||
      (feld.HatTabellen() && (!feld.MultTabelle() || feld.MultTabelle()->Ordnung() != feld.n())))
    throw Fehler("Für Übungen braucht GF(" + IntToStr(feld.n()) +
                 ") eine Multiplikationstabelle: bitte zuerst das Polynom angeben.");
  Impl& d = *d_;
  d.feld = &feld;
  d.wissen = std::make_unique<C_Feldwissen>(feld);
  d.n = feld.n();
  d.p = feld.p();
  d.q = feld.q();
  if (d.q >= 2) d.m = AusPolynom(*feld.IrrPolynom());
  d.koerper = d.wissen->IstKoerper();
  if (d.koerper) {
    d.einheiten = d.n - 1;
  } else {
    const std::string e = FlintEinheiten(FlintFaktorisieren(*feld.IrrPolynom(), feld.p()), feld.p());
    d.einheiten = std::stoll(e);
  }
  d.einheitenPrim = Primteiler(d.einheiten);
}

C_Uebungsfeld::C_Uebungsfeld(std::string_view p, std::string_view modul) : d_(std::make_unique<Impl>()) {
  d_->gross = std::make_unique<C_GrosserKoerper>(p, modul);
  // Exercises need quick answers; tasks in larger fields would only be long lines.
  // The limit is bits of p times q; named as the user reads it: the largest degree for this p.
  const std::int64_t bits = d_->gross->P().Bits();
  if (bits * d_->gross->Q() > MaxUebungsbits) {
    const std::int64_t maxGrad = MaxUebungsbits / bits;
    throw Fehler("Für Übungen ist " + d_->gross->Name() + " zu groß: " +
                 (maxGrad < 1 ? "p darf höchstens " + IntToStr(MaxUebungsbits) + " Bit haben, hier sind es " +
                                    IntToStr(bits) + "."
                  : bits <= 64
                      ? "bei p = " + d_->gross->P().Dezimal() + " ist der Grad höchstens " + IntToStr(maxGrad) + "."
                      : "bei diesem p (" + IntToStr(bits) + " Bit) ist der Grad höchstens " + IntToStr(maxGrad) +
                            "."));
  }
  if (!d_->gross->IstKoerper())
    throw Fehler("Übungen im großen Körper brauchen ein irreduzibles Modulpolynom; " + d_->gross->Name() +
                 " ist kein Körper.");
  d_->koerper = true;
}

C_Uebungsfeld::~C_Uebungsfeld() = default;

bool C_Uebungsfeld::IstGross() const { return d_->gross != nullptr; }
bool C_Uebungsfeld::IstKoerper() const { return d_->koerper; }
const C_Galois& C_Uebungsfeld::Feld() const {
  if (!d_->feld) throw Fehler("Ein großer Körper hat keine Tabellen.");
  return *d_->feld;
}
const C_Feldwissen& C_Uebungsfeld::Wissen() const {
  if (!d_->wissen) throw Fehler("Ein großer Körper hat keine Tabellen.");
  return *d_->wissen;
}

std::string C_Uebungsfeld::P() const { return d_->gross ? d_->gross->P().Dezimal() : IntToStr(d_->p); }
std::int64_t C_Uebungsfeld::Q() const { return d_->gross ? d_->gross->Q() : d_->q; }
std::string C_Uebungsfeld::Modul() const {
  if (d_->gross) return d_->gross->ModulText();
  return d_->q >= 2 ? PolyText(d_->m) : "-";
}

namespace {
std::string TabellenfeldName(std::int64_t n, std::int64_t p, std::int32_t q, const Poly& m, bool koerper) {
  if (q == 1) return "GF(" + IntToStr(n) + ")";
  if (!koerper) return "GF(" + IntToStr(p) + ")[x]/(" + PolyText(m) + ")";
  return "GF(" + IntToStr(n) + ") mit " + PolyText(m);
}
}  // namespace

std::string UebungsfeldName(const C_Galois& feld) {
  if (feld.q() == 1 || !feld.IrrPolynom()) return "GF(" + IntToStr(feld.n()) + ")";
  return TabellenfeldName(feld.n(), feld.p(), feld.q(), AusPolynom(*feld.IrrPolynom()),
                          FlintIrreduzibel(*feld.IrrPolynom(), feld.p()));
}

std::string C_Uebungsfeld::Name() const {
  if (d_->gross) return d_->gross->Name() + (d_->gross->Q() >= 2 ? " mit " + d_->gross->ModulText() : "");
  return TabellenfeldName(d_->n, d_->p, d_->q, d_->m, d_->koerper);
}

std::string C_Uebungsfeld::NameVoll() const {
  if (!d_->gross || d_->gross->P().Bits() <= 64) return Name();
  const C_GrosserKoerper& g = *d_->gross;
  const std::string pt = g.P().Dezimal();
  if (g.Q() == 1) return "GF(" + pt + ")";
  return "GF(" + pt + "^" + IntToStr(g.Q()) + ") mit " + g.ModulText();
}

std::string C_Uebungsfeld::NameLatex() const {
  if (d_->gross) {
    const C_GrosserKoerper& g = *d_->gross;
    std::string pt = g.P().Dezimal();
    if (g.Q() == 1) return "$\\mathrm{GF}(" + pt + ")$";
    RwPolynom r;
    for (const FgZahl& c : g.Ring().Modul()) r.koeffizienten.push_back(c.Dezimal());
    return "$\\mathrm{GF}(" + pt + "^{" + IntToStr(g.Q()) + "})$ mit $" + RwPolynomText(r, RwForm::Latex) +
           "$";
  }
  if (d_->q == 1) return "$\\mathrm{GF}(" + IntToStr(d_->n) + ")$";
  if (!d_->koerper) return "$\\mathrm{GF}(" + IntToStr(d_->p) + ")[x]/(" + PolyLatex(d_->m) + ")$";
  return "$\\mathrm{GF}(" + IntToStr(d_->n) + ")$ mit $" + PolyLatex(d_->m) + "$";
}

bool C_Uebungsfeld::Moeglich(Aufgabenart art) const {
  if (d_->gross)
    return art == Aufgabenart::Produkt || art == Aufgabenart::Inverses || art == Aufgabenart::Potenz;
  switch (art) {
    case Aufgabenart::Logarithmus:
      return d_->koerper && d_->n >= 3;
    case Aufgabenart::Nullteiler:
      return !d_->koerper;
    case Aufgabenart::Tabelle:
      return d_->n <= 16;
    case Aufgabenart::Darstellung:
      return d_->q >= 2 || d_->n >= 3;
    case Aufgabenart::Ordnung:
      return d_->n >= 3;
    default:
      return true;
  }
}

std::vector<Aufgabenart> C_Uebungsfeld::MoeglicheArten() const {
  std::vector<Aufgabenart> v;
  for (Aufgabenart a : AlleAufgabenarten())
    if (Moeglich(a)) v.push_back(a);
  return v;
}

// ---- the generator ----

void AuftragPruefen(const C_Uebungsfeld& feld, const Uebungsauftrag& auftrag) {
  if (auftrag.stufe < 1 || auftrag.stufe > 3)
    throw Fehler("Die Stufe muss 1, 2 oder 3 sein, nicht " + IntToStr(auftrag.stufe) + ".");
  if (auftrag.anzahl < 1 || auftrag.anzahl > MaxAufgaben)
    throw Fehler("Die Zahl der Aufgaben muss zwischen 1 und " + IntToStr(MaxAufgaben) + " liegen, nicht " +
                 IntToStr(auftrag.anzahl) + ".");
  for (Aufgabenart a : auftrag.arten) {
    if (feld.Moeglich(a)) continue;
    std::string grund;
    if (feld.IstGross())
      grund = "im großen Körper gibt es nur produkt, inverses und potenz";
    else if (a == Aufgabenart::Logarithmus)
      grund = "Logarithmen gibt es nur in einem Körper";
    else if (a == Aufgabenart::Nullteiler)
      grund = "ein Körper hat keine Nullteiler";
    else if (a == Aufgabenart::Tabelle)
      grund = "Tabellen zum Ausfüllen gibt es bis 16 Elemente";
    else
      grund = "dafür ist " + feld.Name() + " zu klein";
    throw Fehler("Die Aufgabenart „" + std::string(AufgabenartName(a)) + "“ geht in " + feld.Name() +
                 " nicht: " + grund + ".");
  }
  if (feld.MoeglicheArten().empty()) throw Fehler("In " + feld.Name() + " gibt es keine Aufgaben.");
}

std::string AufgabenKennung(const Aufgabe& aufgabe) {
  std::string k = aufgabe.frage;
  if (aufgabe.tabelle)
    for (const std::string& z : aufgabe.tabelle->zellen) k.append("\x1f").append(z);
  return k;
}

Aufgabe AufgabeErzeugen(const C_Uebungsfeld& feld, const Uebungsauftrag& auftrag, std::int32_t nummer,
                        std::vector<std::string>& bisher) {
  AuftragPruefen(feld, auftrag);
  const std::vector<Aufgabenart> arten = auftrag.arten.empty() ? feld.MoeglicheArten() : auftrag.arten;
  const Aufgabenart art =
      arten[static_cast<std::size_t>((nummer - 1) % static_cast<std::int32_t>(arten.size()))];
  // Further streams until the task is new; a large field's task costs more, and repeats there only
  // where the level keeps the operands small. Once a kind found nothing new its space is spent (the
  // list only grows): a marker in the list keeps later tries of that kind short.
  const std::string erschoepft = std::string("\x1e") + AufgabenartName(art);
  const bool leer = std::find(bisher.begin(), bisher.end(), erschoepft) != bisher.end();
  const std::int32_t versuche = leer ? 4 : feld.IstGross() ? 24 : 60;
  std::optional<Aufgabe> erste;
  for (std::int32_t versuch = 0; versuch < versuche; ++versuch) {
    Aufgabe a = Erzeuger(feld, auftrag, nummer, art, versuch).Erzeugen();
    const std::string kennung = AufgabenKennung(a);
    if (std::find(bisher.begin(), bisher.end(), kennung) == bisher.end()) {
      bisher.push_back(kennung);
      return a;
    }
    if (!erste) erste = std::move(a);
  }
  erste->wiederholt = true;
  bisher.push_back(AufgabenKennung(*erste));
  if (!leer) bisher.push_back(erschoepft);
  return std::move(*erste);
}

Aufgabe AufgabeErzeugen(const C_Uebungsfeld& feld, const Uebungsauftrag& auftrag, std::int32_t nummer) {
  std::vector<std::string> bisher;
  for (std::int32_t i = 1; i < nummer; ++i) AufgabeErzeugen(feld, auftrag, i, bisher);
  return AufgabeErzeugen(feld, auftrag, nummer, bisher);
}

std::vector<Aufgabe> AufgabenErzeugen(const C_Uebungsfeld& feld, const Uebungsauftrag& auftrag) {
  AuftragPruefen(feld, auftrag);
  std::vector<Aufgabe> v;
  std::vector<std::string> bisher;
  for (std::int32_t i = 1; i <= auftrag.anzahl; ++i) v.push_back(AufgabeErzeugen(feld, auftrag, i, bisher));
  return v;
}
