#pragma once

// The frame of zerlavik-cli: subcommands register themselves, the dispatcher
// parses options, prints help and maps errors to exit codes.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/u_Typen.h"
#include "arithmetic/u_Zeitbudget.h"
#include "field/u_Galois.h"

// Exit codes of the command line.
inline constexpr int ExitErfolg = 0;
inline constexpr int ExitAufruf = 1;   // wrong use: unknown subcommand, option or argument count
inline constexpr int ExitEingabe = 2;  // bad input: numbers, polynomials, files

// A wrong call (exit code 1). Bad input throws Fehler (exit code 2).
class Aufruffehler : public Fehler {
 public:
  using Fehler::Fehler;
};

// An option a subcommand accepts: "--json", or with a value "--anzahl K".
// Short names such as "-o" are allowed too. Options are known by name: any
// other argument that starts with a single minus ("-", "-5", "-x+1") is a
// positional argument; an unknown "--name" is refused; "--" ends the options.
struct Option {
  std::string name;
  bool mitWert = false;
};

class Argumente {
 public:
  // Throws Aufruffehler for an unknown option or a missing value.
  Argumente(const std::vector<std::string>& args, const std::vector<Option>& optionen);

  bool Schalter(std::string_view name) const { return werte_.count(std::string(name)) > 0; }
  std::optional<std::string> Wert(std::string_view name) const;
  const std::vector<std::string>& Positionen() const { return positionen_; }
  // Throws Aufruffehler unless there are between min and max positional arguments.
  void AnzahlPruefen(std::size_t min, std::size_t max) const;

 private:
  std::map<std::string, std::string> werte_;
  std::vector<std::string> positionen_;
};

// One subcommand. ausfuehren gets the arguments after the subcommand's name
// and writes its result to aus; it reports failures by throwing Aufruffehler
// or Fehler (the dispatcher prints the German text to the error stream).
struct Kommando {
  std::string name;
  std::string kurzbeschreibung;  // one line for the overview
  std::string hilfe;             // the full --help text, usage line first
  int (*ausfuehren)(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler);
};

// Registers a subcommand; used through a static Registrierung object in the
// subcommand's own source file.
void KommandoRegistrieren(Kommando kommando);
struct Registrierung {
  explicit Registrierung(Kommando kommando) { KommandoRegistrieren(std::move(kommando)); }
};

// Runs the command line with args (without the program name): dispatches to
// the subcommand and turns every error into its German message and exit code.
int CliAusfuehren(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler);

// Shared readers of arguments; each throws Fehler with a German text.

// A decimal integer in [min, max]; name says what it is ("Die Ordnung").
std::int64_t GanzzahlLesen(const std::string& text, std::int64_t min, std::int64_t max, const std::string& name);

// Order n = p^q with 2 <= n <= MaxOrdnung.
struct Ordnung {
  std::int32_t n, p, q;
};
Ordnung OrdnungLesen(const std::string& text);

// A field polynomial for GF(p^q) as the program reads it: monic of degree q,
// powers descending, coefficients below p. The message says which of these
// is broken.
Polynom FeldpolynomLesen(const std::string& text, std::int32_t p, std::int32_t q);

// Builds the field GF(n) with the optional polynomial (required for q > 1
// when mitMultiplikation is set). mitTabellen false: a field OhneTabellen,
// for commands that need only a few operations.
std::unique_ptr<C_Galois> FeldAufbauen(const Ordnung& ordnung, const std::optional<std::string>& polynom,
                                       bool mitMultiplikation, bool mitTabellen = true);

// The option "--zeit SEKUNDEN" every long-running subcommand accepts.
inline constexpr double StandardZeit = 20.0;
inline const Option ZeitOption{"--zeit", true};
// The budget "--zeit" asks for (StandardZeit without it). Also arms the
// process's last-resort deadline that main() enforces for computations that
// cannot check the budget themselves. Throws Aufruffehler for a bad value.
Zeitbudget ZeitbudgetLesen(const Argumente& argumente);
// The moment after which main() ends the process, if a budget was read.
std::optional<Zeitbudget::Uhr::time_point> CliNotfrist();
// The seconds of the budget last read.
double CliZeit();
// The German message when the time limit of the budget was reached, with the
// hint how to raise it.
std::string ZeitgrenzeText(double sekunden);
// Only the hint: "Mehr Zeit gibt die Option --zeit SEKUNDEN (etwa --zeit 60)."
std::string ZeitHinweis(double sekunden);
