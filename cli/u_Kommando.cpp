#include "cli/u_Kommando.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <new>

#include "arithmetic/u_Polynomtext.h"
#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Text.h"

namespace {

std::vector<Kommando>& Kommandos() {
  static std::vector<Kommando> kommandos;
  return kommandos;
}

std::atomic<std::int64_t> notfrist{0};  // steady clock ticks; 0: none
std::atomic<double> zeit{StandardZeit};

void Uebersicht(std::ostream& aus) {
  aus << "Aufruf: zerlavik-cli BEFEHL [ARGUMENTE] [--json]\n"
         "Rechnen und Erklären in endlichen Körpern GF(p^q) ohne Fenster.\n\nBefehle:\n";
  std::vector<const Kommando*> liste;
  for (const Kommando& k : Kommandos()) liste.push_back(&k);
  std::sort(liste.begin(), liste.end(), [](const Kommando* a, const Kommando* b) { return a->name < b->name; });
  for (const Kommando* k : liste) aus << "  " << k->name << std::string(12 - std::min<std::size_t>(11, k->name.size()), ' ') << k->kurzbeschreibung << "\n";
  aus << "\n\"zerlavik-cli BEFEHL --help\" beschreibt einen Befehl.\n"
         "Rückgabewerte: 0 Erfolg, 1 falscher Aufruf, 2 ungültige Eingabe.\n";
}

}  // namespace

void KommandoRegistrieren(Kommando kommando) { Kommandos().push_back(std::move(kommando)); }

Argumente::Argumente(const std::vector<std::string>& args, const std::vector<Option>& optionen) {
  bool nurPositionen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (nurPositionen || a.empty() || a[0] != '-') {
      positionen_.push_back(a);
      continue;
    }
    if (a == "--") {
      nurPositionen = true;
      continue;
    }
    std::string name = a, wert;
    bool wertDabei = false;
    const bool lang = a.rfind("--", 0) == 0;
    if (const auto gleich = a.find('='); lang && gleich != std::string::npos) {
      name = a.substr(0, gleich);
      wert = a.substr(gleich + 1);
      wertDabei = true;
    }
    const auto option = std::find_if(optionen.begin(), optionen.end(), [&](const Option& o) { return o.name == name; });
    if (option == optionen.end()) {
      // Operands such as "-x+1", "-5" or "-" start with a minus too; only a
      // long name is surely meant as an option.
      if (!lang) {
        positionen_.push_back(a);
        continue;
      }
      throw Aufruffehler("Unbekannte Option \"" + Kurzfassung(name) + "\".");
    }
    if (option->mitWert && !wertDabei) {
      if (i + 1 >= args.size()) throw Aufruffehler("Die Option \"" + Kurzfassung(name) + "\" braucht einen Wert.");
      wert = args[++i];
    } else if (!option->mitWert && wertDabei) {
      throw Aufruffehler("Die Option \"" + Kurzfassung(name) + "\" nimmt keinen Wert.");
    }
    werte_[name] = wert;
  }
}

std::optional<std::string> Argumente::Wert(std::string_view name) const {
  const auto it = werte_.find(std::string(name));
  if (it == werte_.end()) return std::nullopt;
  return it->second;
}

void Argumente::AnzahlPruefen(std::size_t min, std::size_t max) const {
  if (positionen_.size() < min) throw Aufruffehler("Zu wenige Argumente.");
  if (positionen_.size() > max) throw Aufruffehler("Zu viele Argumente: \"" + Kurzfassung(positionen_[max]) + "\".");
}

int CliAusfuehren(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
  if (args.empty()) {
    Uebersicht(fehler);
    return ExitAufruf;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "hilfe") {
    Uebersicht(aus);
    return ExitErfolg;
  }
  const auto& kommandos = Kommandos();
  const auto k = std::find_if(kommandos.begin(), kommandos.end(), [&](const Kommando& c) { return c.name == args[0]; });
  if (k == kommandos.end()) {
    fehler << "zerlavik-cli: Unbekannter Befehl \"" << Kurzfassung(args[0]) << "\".\n";
    Uebersicht(fehler);
    return ExitAufruf;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // After "--" a "--help" is typed text (a message, an element), not the option.
  const auto optionenEnde = std::find(rest.begin(), rest.end(), "--");
  if (std::find(rest.begin(), optionenEnde, "--help") != optionenEnde) {
    aus << k->hilfe;
    return ExitErfolg;
  }
  try {
    return k->ausfuehren(rest, aus, fehler);
  } catch (const Aufruffehler& e) {
    fehler << "zerlavik-cli " << k->name << ": " << Utf8Gueltig(e.what()) << "\n" << k->hilfe;
    return ExitAufruf;
  } catch (const Zeitueberschreitung& e) {
    fehler << "zerlavik-cli " << k->name << ": " << Utf8Gueltig(e.what()) << " " << ZeitHinweis(e.Sekunden()) << "\n";
    return ExitEingabe;
  } catch (const Fehler& e) {
    fehler << "zerlavik-cli " << k->name << ": " << Utf8Gueltig(e.what()) << "\n";
    return ExitEingabe;
  } catch (const std::bad_alloc&) {
    fehler << "zerlavik-cli " << k->name << ": Nicht genügend Arbeitsspeicher.\n";
    return ExitEingabe;
  }
}

std::int64_t GanzzahlLesen(const std::string& text, std::int64_t min, std::int64_t max, const std::string& name) {
  std::int64_t wert = 0;
  const char* ende = text.data() + text.size();
  const auto [zeiger, fehlercode] = std::from_chars(text.data(), ende, wert);
  if (text.empty() || fehlercode != std::errc() || zeiger != ende)
    throw Fehler(name + " \"" + Kurzfassung(text) + "\" ist keine ganze Zahl.");
  if (wert < min || wert > max)
    throw Fehler(name + " " + Kurzfassung(text) + " liegt nicht zwischen " + IntToStr(min) + " und " + IntToStr(max) + ".");
  return wert;
}

Ordnung OrdnungLesen(const std::string& text) {
  const auto n = static_cast<std::int32_t>(GanzzahlLesen(text, 2, MaxOrdnung, "Die Ordnung"));
  Ordnung o{n, 0, 0};
  if (!Primzahlpotenz(n, o.p, o.q))
    throw Fehler("Die Ordnung " + Kurzfassung(text) + " ist keine Primzahlpotenz; einen Körper GF(n) gibt es nur für n = p^q.");
  return o;
}

Polynom FeldpolynomLesen(const std::string& text, std::int32_t p, std::int32_t q) {
  Polynomlesung lesung = FeldpolynomLesen(std::string_view(text), p, q);
  if (!lesung.polynom) throw Fehler(lesung.fehler);
  return std::move(*lesung.polynom);
}

std::unique_ptr<C_Galois> FeldAufbauen(const Ordnung& o, const std::optional<std::string>& polynom,
                                       bool mitMultiplikation, bool mitTabellen) {
  std::optional<Polynom> p;
  if (o.q == 1) {
    if (polynom) throw Fehler("GF(" + IntToStr(o.n) + ") ist ein Primkörper und braucht kein Polynom.");
  } else if (!polynom) {
    if (mitMultiplikation)
      throw Fehler("Für GF(" + IntToStr(o.n) + ") = GF(" + IntToStr(o.p) + "^" + IntToStr(o.q) +
                   ") wird ein Polynom vom Grad " + IntToStr(o.q) + " gebraucht.");
  } else {
    p = FeldpolynomLesen(*polynom, o.p, o.q);
  }
  if (!mitTabellen) return std::make_unique<C_Galois>(o.n, o.p, o.q, std::move(p), OhneTabellen{});
  if (p) return std::make_unique<C_Galois>(o.n, o.p, o.q, std::move(*p));
  return std::make_unique<C_Galois>(o.n, o.p, o.q);
}

Zeitbudget ZeitbudgetLesen(const Argumente& argumente) {
  double sekunden = StandardZeit;
  if (const auto text = argumente.Wert(ZeitOption.name)) {
    std::string t = *text;
    std::replace(t.begin(), t.end(), ',', '.');
    double wert = 0;
    const auto [ende, fehlercode] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (t.empty() || fehlercode != std::errc() || ende != t.data() + t.size() || !std::isfinite(wert) ||
        wert <= 0 || wert > 86400)
      throw Aufruffehler("Die Zeit \"" + Kurzfassung(*text) + "\" ist keine Zahl von Sekunden zwischen 0 und 86400.");
    sekunden = wert;
  }
  Zeitbudget budget = Zeitbudget::Sekunden(sekunden);
  // Steps that cannot check the budget get a little more before the process
  // is ended from outside.
  const auto nachfrist = std::chrono::milliseconds(200 + static_cast<std::int64_t>(sekunden * 150));
  zeit = sekunden;
  notfrist = (*budget.Ende() + nachfrist).time_since_epoch().count();
  return budget;
}

std::optional<Zeitbudget::Uhr::time_point> CliNotfrist() {
  const std::int64_t t = notfrist.load();
  if (t == 0) return std::nullopt;
  return Zeitbudget::Uhr::time_point(Zeitbudget::Uhr::duration(t));
}

std::string ZeitHinweis(double sekunden) {
  return "Mehr Zeit gibt die Option --zeit SEKUNDEN (etwa --zeit " +
         std::to_string(static_cast<long>(std::ceil(sekunden * 3))) + ").";
}

std::string ZeitgrenzeText(double sekunden) {
  return std::string(Zeitueberschreitung(sekunden).what()) + " " + ZeitHinweis(sekunden);
}

double CliZeit() { return zeit.load(); }
