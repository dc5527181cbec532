// zerlavik-cli teilen: Shamir's secret sharing over GF(p^q), and over
// GF(2^8) byte by byte; reconstruction by Lagrange interpolation at 0.
#include <ostream>
#include <string>
#include <vector>

#include "arithmetic/u_Text.h"
#include "arithmetic/u_Zeitbudget.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "krypto/u_Aes.h"
#include "krypto/u_Koerperwahl.h"
#include "krypto/u_Teilen.h"

namespace {

// Usage text for both subcommands. The exit codes it lists are ExitErfolg for success, including
// too few shares, and the codes that the thrown Aufruffehler and Fehler lead to.
const char* const Hilfe =
    "Aufruf: zerlavik-cli teilen N [POLYNOM] --geheimnis S --anteile n --schwelle t [--seed S]\n"
    "                            [--bytes] [--json] [--zeit SEKUNDEN]\n"
    "        zerlavik-cli teilen zusammen N [POLYNOM] x1:y1 x2:y2 … [--schwelle t] [--bytes]\n"
    "                            [--rechenweg] [--json] [--zeit SEKUNDEN]\n"
    "Geheimnisteilung nach Shamir in GF(N): das Geheimnis ist f(0) eines zufälligen Polynoms f vom\n"
    "Grad t − 1; Anteil i ist (i, f(i)). Je t Anteile ergeben das Geheimnis durch Lagrange-\n"
    "Interpolation an der Stelle 0, weniger verraten nichts.\n"
    "  N          Ordnung p^q: eine Primzahl beliebiger Größe (auch als Ausdruck wie 2^127-1), eine\n"
    "             Primzahlpotenz als Zahl (256) oder als P^Q (2^64)\n"
    "  POLYNOM    für q > 1 ein irreduzibles Polynom vom Grad q (für p = 2 auch hex, 0x11b)\n"
    "  S, x, y    Elemente: Elementnummer (dezimal), Polynom in x oder hex (p = 2)\n"
    "  --anteile n, --schwelle t   1 ≤ t ≤ n ≤ 1000 und n < N\n"
    "  --seed S   Startwert des Zufalls (Vorgabe 1): derselbe Seed gibt dieselben Anteile\n"
    "  --bytes    byteweise über GF(2^8) (N = 256): S ist ein Text, jedes Byte wird für sich geteilt;\n"
    "             ein Anteil ist x:HEX mit einem Byte je Byte des Geheimnisses\n"
    "  zusammen   setzt das Geheimnis aus den Anteilen x:y zusammen; mit --schwelle t und weniger\n"
    "             als t Anteilen die Meldung, dass noch jedes Geheimnis möglich ist, und für Körper\n"
    "             bis 256 Elemente zu jedem Geheimnis das passende Polynom\n"
    "  --rechenweg  die Schritte der Lagrange-Interpolation\n"
    "  --json     teilen: ein JSON-Objekt mit anteile (Liste von Paaren [x, y] der Elementnummern:\n"
    "             Zahlen bis N ≤ 2^53, darüber Dezimaltexte; mit --bytes [x, \"HEX\"]);\n"
    "             zusammen: geheimnis (wie y; mit --bytes HEX, dazu text, wenn es UTF-8 ist; null mit\n"
    "             grund bei zu wenigen Anteilen), grund, moeglich (die Vorführung: Liste von\n"
    "             {geheimnis, polynom}, Koeffizienten vom niedrigsten an; null, wo es keine gibt),\n"
    "             mit --rechenweg rechenweg (Text)\n"
    "Rückgabewerte: 0 Erfolg (auch bei zu wenigen Anteilen), 1 falscher Aufruf, 2 ungültige Eingabe.\n";

// Element numbers as JSON numbers while every one is exact in a double.
void NummerJson(JsonSchreiber& j, const std::string& nummer, bool alsZahl) {
  // With alsZahl the decimal string is written as a bare JSON integer. Otherwise it is quoted, so
  // large element numbers survive readers that parse numbers as doubles.
  if (alsZahl)
    j.Ganzzahl(nummer);
  else
    j.Text(nummer);
}

// True when Utf8Gueltig leaves the string unchanged, meaning it is already valid UTF-8.
bool Utf8(const std::string& s) { return Utf8Gueltig(s) == s; }

int Teilen(const Argumente& a, std::ostream& aus) {
  const auto& pos = a.Positionen();
  // Here the positionals are only N and an optional POLYNOM, since the secret and the counts come
  // as options.
  a.AnzahlPruefen(1, 2);
  const auto geheimnis = a.Wert("--geheimnis");
  const auto anteile = a.Wert("--anteile"), schwelle = a.Wert("--schwelle");
  if (!geheimnis) throw Aufruffehler("Es fehlt --geheimnis S.");
  if (!anteile || !schwelle) throw Aufruffehler("Es fehlen --anteile n und --schwelle t.");
  // n and t are each checked only against 1 … TeilenMaxAnteile here.
  const auto n =
      static_cast<std::int32_t>(GanzzahlLesen(*anteile, 1, TeilenMaxAnteile, "Die Zahl der Anteile"));
  const auto t = static_cast<std::int32_t>(GanzzahlLesen(*schwelle, 1, TeilenMaxAnteile, "Die Schwelle"));
  // Without --seed the seed is 1, so repeated calls give identical shares. A given seed must lie
  // in 0 … INT64_MAX.
  const std::uint64_t seed =
      a.Wert("--seed")
          ? static_cast<std::uint64_t>(GanzzahlLesen(*a.Wert("--seed"), 0, INT64_MAX, "Der Seed"))
          : 1;
  const Zeitbudget budget = ZeitbudgetLesen(a);
  // The frame covers reading the field as well as the splitting, since both can take long for
  // large N.
  const BudgetRahmen rahmen(budget);
  // A second positional is taken as the polynomial.
  const auto koerper =
      KoerperLesen(pos[0], pos.size() == 2 ? std::optional<std::string>(pos[1]) : std::nullopt);
  const bool json = a.Schalter("--json");
  if (a.Schalter("--bytes")) {
    // Longer secrets are refused before any splitting, with Fehler rather than Aufruffehler.
    if (geheimnis->size() > 1024) throw Fehler("Byteweise werden höchstens 1024 Bytes geteilt.");
    // The characters of the secret text are copied as raw bytes, so a UTF-8 character of several
    // bytes becomes several separate secrets.
    const std::vector<ByteAnteil> liste =
        BytesTeilen(*koerper, std::vector<std::uint8_t>(geheimnis->begin(), geheimnis->end()), n, t, seed);
    if (json) {
      JsonSchreiber j(aus);
      j.ObjektBeginnen();
      j.Schluessel("anteile");
      j.ListeBeginnen();
      for (const ByteAnteil& b : liste) {
        j.ListeBeginnen();
        // In byte mode x is a plain number and y is a hex string with one byte per byte of the
        // secret.
        j.Zahl(b.x);
        j.Text(BytesHex(b.y.data(), b.y.size()));
        j.ListeEnden();
      }
      j.ListeEnden();
      j.ObjektEnden();
      aus << "\n";
    } else {
      for (const ByteAnteil& b : liste) aus << b.x << ":" << BytesHex(b.y.data(), b.y.size()) << "\n";
    }
    return ExitErfolg;
  }
  const Teilung teilung = GeheimnisTeilen(*koerper, *geheimnis, n, t, seed);
  if (json) {
    // 2^53 is the largest range in which every integer is exact in a double. For N = 256 the
    // numbers are written bare; for N = 2^64 they become strings.
    const bool zahlen = Koerperordnung(*koerper) <= FgZahl(std::int64_t{1} << 53);
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("anteile");
    j.ListeBeginnen();
    for (const Anteil& x : teilung.anteile) {
      j.ListeBeginnen();
      NummerJson(j, x.x, zahlen);
      NummerJson(j, x.y, zahlen);
      j.ListeEnden();
    }
    j.ListeEnden();
    j.ObjektEnden();
    aus << "\n";
  } else {
    // The text form is one x:y line per share, the same shape that "zusammen" reads back.
    for (const Anteil& x : teilung.anteile) aus << x.x << ":" << x.y << "\n";
  }
  return ExitErfolg;
}

// pos[0] is the word "zusammen", so N is pos[1] and everything after it is a polynomial or a
// share.
int Zusammen(const Argumente& a, std::ostream& aus) {
  const auto& pos = a.Positionen();
  if (pos.size() < 3) throw Aufruffehler("Zu wenige Argumente: N und mindestens ein Anteil x:y.");
  std::optional<std::string> polynom;
  std::size_t erster = 2;
  // A third positional without a colon is the polynomial. For "zusammen 256 0x11b 1:5 2:9" the
  // polynomial is 0x11b and the shares start at index 3.
  if (pos[2].find(':') == std::string::npos) {
    polynom = pos[2];
    erster = 3;
  }
  std::vector<Anteil> anteile;
  for (std::size_t i = erster; i < pos.size(); ++i) {
    const auto doppelpunkt = pos[i].find(':');
    if (doppelpunkt == std::string::npos)
      throw Aufruffehler("„" + Kurzfassung(pos[i]) + "“ ist kein Anteil der Form x:y.");
    // The split happens at the first colon. Everything after it, including further colons, goes
    // into y.
    anteile.push_back({pos[i].substr(0, doppelpunkt), pos[i].substr(doppelpunkt + 1)});
  }
  // This happens when only N and a polynomial were given.
  if (anteile.empty()) throw Aufruffehler("Es fehlt mindestens ein Anteil x:y.");
  std::optional<std::int32_t> schwelle;
  // The threshold is optional. Without it the share count is never compared and reconstruction
  // always runs.
  if (const auto s = a.Wert("--schwelle"))
    schwelle = static_cast<std::int32_t>(GanzzahlLesen(*s, 1, TeilenMaxAnteile, "Die Schwelle"));
  const Zeitbudget budget = ZeitbudgetLesen(a);
  const BudgetRahmen rahmen(budget);
  const auto koerper = KoerperLesen(pos[1], polynom);
  const bool json = a.Schalter("--json"), rechenweg = a.Schalter("--rechenweg");
  // k counts the shares as given, including any repeated x.
  const auto k = static_cast<std::int32_t>(anteile.size());

  // Too few shares is not an error. The message and the optional demonstration end with
  // ExitErfolg.
  if (schwelle && k < *schwelle) {
    const std::string grund = ZuWenigeAnteileText(k, *schwelle);
    std::optional<std::vector<MoeglichesGeheimnis>> moeglich;
    // The demonstration of every possible secret is built only outside byte mode and only for
    // fields up to DemonstrationMaxOrdnung elements.
    if (!a.Schalter("--bytes") && Koerperordnung(*koerper) <= FgZahl(DemonstrationMaxOrdnung))
      moeglich = JedesGeheimnisMoeglich(*koerper, anteile);
    if (json) {
      JsonSchreiber j(aus);
      j.ObjektBeginnen();
      j.Schluessel("geheimnis");
      // geheimnis is null here, and grund explains why.
      j.Null();
      j.Schluessel("grund");
      j.Text(grund);
      j.Schluessel("moeglich");
      if (moeglich) {
        j.ListeBeginnen();
        for (const MoeglichesGeheimnis& m : *moeglich) {
          j.ObjektBeginnen();
          j.Schluessel("geheimnis");
          // Written as bare integers, because this branch only runs for small field orders.
          j.Ganzzahl(m.geheimnis);
          j.Schluessel("polynom");
          j.ListeBeginnen();
          for (const std::string& c : m.koeffizienten) j.Ganzzahl(c);
          j.ListeEnden();
          j.ObjektEnden();
        }
        j.ListeEnden();
      } else {
        j.Null();
      }
      j.ObjektEnden();
      aus << "\n";
    } else {
      aus << grund << "\n";
      if (moeglich) {
        aus << "Zu jedem möglichen Geheimnis s das Polynom durch (0, s) und die Anteile (Koeffizienten vom "
               "niedrigsten an):\n";
        for (const MoeglichesGeheimnis& m : *moeglich) {
          aus << "  s = " << m.geheimnis << ": (";
          for (std::size_t i = 0; i < m.koeffizienten.size(); ++i)
            aus << (i ? ", " : "") << m.koeffizienten[i];
          aus << ")\n";
        }
      }
    }
    // Exit code 0 even though no secret was found, as the help text states.
    return ExitErfolg;
  }

  if (a.Schalter("--bytes")) {
    std::vector<ByteAnteil> liste;
    for (const Anteil& x : anteile) {
      // In GF(2^8) x must be a nonzero element, 1 … 255. x = 0 is the point whose value is the
      // secret.
      const auto nummer = static_cast<std::int32_t>(GanzzahlLesen(x.x, 1, 255, "Das x eines Anteils"));
      liste.push_back({nummer, HexBytesLesen(x.y, "Der Anteil " + x.x)});
    }
    std::vector<Rechenweg> wege;
    // Worked paths are collected only with --rechenweg. Otherwise a null pointer tells
    // BytesZusammensetzen to skip them.
    const std::vector<std::uint8_t> geheimnis =
        BytesZusammensetzen(*koerper, liste, rechenweg ? &wege : nullptr);
    const std::string text(geheimnis.begin(), geheimnis.end());
    std::string weg;
    // One worked path per byte, each followed by a blank line.
    for (const Rechenweg& w : wege) weg += RechenwegAlsText(w, RwForm::Text) + "\n";
    if (json) {
      JsonSchreiber j(aus);
      j.ObjektBeginnen();
      j.Schluessel("geheimnis");
      j.Text(BytesHex(geheimnis.data(), geheimnis.size()));
      j.Schluessel("text");
      // The bytes are shown as text only when they form valid UTF-8. Otherwise text is null and
      // only the hex form remains.
      if (Utf8(text))
        j.Text(text);
      else
        j.Null();
      // grund and moeglich are always present, set to null, so readers find the same keys as in
      // the too-few-shares branch.
      j.Schluessel("grund");
      j.Null();
      j.Schluessel("moeglich");
      j.Null();
      if (rechenweg) {
        j.Schluessel("rechenweg");
        j.Text(weg);
      }
      j.ObjektEnden();
      aus << "\n";
    } else {
      aus << "Geheimnis: " << BytesHex(geheimnis.data(), geheimnis.size());
      // The quoted text is added only for valid UTF-8, so invalid byte sequences never reach the
      // output.
      if (Utf8(text)) aus << " („" << text << "“)";
      aus << "\n";
      if (rechenweg) aus << "\n" << weg;
    }
    return ExitErfolg;
  }

  const Zusammensetzung z = GeheimnisZusammensetzen(*koerper, anteile);
  // The worked path is rendered even when it will not be printed.
  const std::string weg = RechenwegAlsText(z.weg, RwForm::Text);
  if (json) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("geheimnis");
    // The same 2^53 rule decides whether the secret is written as a number or as a string.
    NummerJson(j, z.geheimnis, Koerperordnung(*koerper) <= FgZahl(std::int64_t{1} << 53));
    j.Schluessel("grund");
    j.Null();
    j.Schluessel("moeglich");
    j.Null();
    if (rechenweg) {
      j.Schluessel("rechenweg");
      j.Text(weg);
    }
    j.ObjektEnden();
    aus << "\n";
  } else {
    aus << "Geheimnis: " << z.geheimnis << "\n";
    if (rechenweg) aus << "\n" << weg;
  }
  return ExitErfolg;
}

// Both subcommands share one option set, so the checks below decide which options belong to which.
int TeilenKommando(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"},
                           {"--rechenweg"},
                           {"--bytes"},
                           {"--geheimnis", true},
                           {"--anteile", true},
                           {"--schwelle", true},
                           {"--seed", true},
                           ZeitOption});
  // A first positional of "zusammen" selects reconstruction. Any other first positional is taken
  // as N for splitting.
  if (!a.Positionen().empty() && a.Positionen()[0] == "zusammen") {
    // Options that only make sense when splitting are refused instead of being silently ignored.
    if (a.Wert("--geheimnis") || a.Wert("--anteile") || a.Wert("--seed"))
      throw Aufruffehler("--geheimnis, --anteile und --seed gelten nur beim Teilen.");
    return Zusammen(a, aus);
  }
  // Worked steps exist only for the Lagrange interpolation, so splitting refuses the switch.
  if (a.Schalter("--rechenweg")) throw Aufruffehler("--rechenweg gilt für „zusammen“.");
  return Teilen(a, aus);
}

// Registration object for the "teilen" command, built at static initialisation.
const Registrierung registrierung({"teilen", "Geheimnisteilung nach Shamir: teilen und zusammensetzen", Hilfe,
                                   TeilenKommando});

}  // namespace
