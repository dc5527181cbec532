/*
 * Runs the per-thread time budget. A BudgetRahmen puts a pointer to its budget into a thread-local
 * slot and puts the previous pointer back when it ends, so frames can nest. BudgetPruefen and
 * BudgetErschoepft look only at the budget current on the calling thread. A budget compares the
 * steady clock with its deadline and reads a cancel flag shared by all its copies.
 */
#include "arithmetic/u_Zeitbudget.h"

#include <cmath>
#include <cstdio>

namespace {

// Thread-local, so a worker thread sees only the budget it set itself.
thread_local const Zeitbudget* aktuell = nullptr;

std::string SekundenText(double s) {
  char puffer[32];
  // Whole seconds print without decimals, others with one decimal and a German comma: 20 gives
  // "20", 2.5 gives "2,5".
  if (std::abs(s - std::round(s)) < 1e-9)
    std::snprintf(puffer, sizeof puffer, "%.0f", s);
  else
    std::snprintf(puffer, sizeof puffer, "%.1f", s);
  std::string t = puffer;
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

}  // namespace

Zeitueberschreitung::Zeitueberschreitung(double sekunden)
    : Fehler("Die Zeitgrenze von " + SekundenText(sekunden) + " s ist erreicht; die Rechnung wurde beendet."),
      sekunden_(sekunden) {}

Zeitueberschreitung::Zeitueberschreitung(double sekunden, const std::string& text)
    : Fehler(text), sekunden_(sekunden) {}

std::string ZeitgrenzeSatz(double sekunden) { return "Zeitgrenze von " + SekundenText(sekunden) + " s"; }

Zeitbudget::Zeitbudget() : abbruch_(std::make_shared<std::atomic<bool>>(false)) {}

Zeitbudget::Zeitbudget(std::chrono::milliseconds dauer)
    : ende_(Uhr::now() + dauer),
      dauer_(static_cast<double>(dauer.count()) / 1000.0),
      abbruch_(std::make_shared<std::atomic<bool>>(false)) {}

Zeitbudget Zeitbudget::Sekunden(double sekunden) {
  // Rounds to the nearest millisecond.
  return Zeitbudget(std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(sekunden * 1000.0))));
}

void Zeitbudget::Pruefen() const {
  // Cancelling is checked first, so a budget both cancelled and expired throws Abbruch.
  if (Abgebrochen()) throw Abbruch();
  if (Abgelaufen()) throw Zeitueberschreitung(dauer_);
}

// Only the address is kept; budget must outlive the frame.
BudgetRahmen::BudgetRahmen(const Zeitbudget& budget) : vorher_(aktuell) { aktuell = &budget; }
BudgetRahmen::~BudgetRahmen() { aktuell = vorher_; }

const Zeitbudget* AktuellesBudget() { return aktuell; }

void BudgetPruefen() {
  if (aktuell) aktuell->Pruefen();
}

bool BudgetErschoepft() { return aktuell && aktuell->Erschoepft(); }
