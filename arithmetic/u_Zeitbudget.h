#pragma once

// One time budget for every potentially long computation: a deadline and a
// cancel flag. The computation checks it between steps (BudgetPruefen); the
// command line sets it from --zeit, a window's worker thread from its
// "Abbrechen" button.

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "arithmetic/u_Typen.h"

// Thrown when the budget's time is used up. Cancelling throws Abbruch.
// "Die Zeitgrenze von 20 s ist erreicht; die Rechnung wurde beendet."
class Zeitueberschreitung : public Fehler {
 public:
  explicit Zeitueberschreitung(double sekunden);
  // With a text that says what stayed open.
  Zeitueberschreitung(double sekunden, const std::string& text);
  double Sekunden() const { return sekunden_; }

 private:
  double sekunden_;
};

// "Zeitgrenze von 20 s", for messages.
std::string ZeitgrenzeSatz(double sekunden);

class Zeitbudget {
 public:
  using Uhr = std::chrono::steady_clock;

  // No deadline, only the cancel flag.
  Zeitbudget();
  explicit Zeitbudget(std::chrono::milliseconds dauer);
  static Zeitbudget Sekunden(double sekunden);

  // Copies share the cancel flag: a window keeps one copy, the worker the other.
  void Abbrechen() const { abbruch_->store(true, std::memory_order_relaxed); }
  bool Abgebrochen() const { return abbruch_->load(std::memory_order_relaxed); }
  bool Abgelaufen() const { return ende_ && Uhr::now() >= *ende_; }
  bool Erschoepft() const { return Abgebrochen() || Abgelaufen(); }
  // Throws Abbruch or Zeitueberschreitung when the budget is spent.
  void Pruefen() const;
  // The granted time in seconds; 0 without a deadline.
  double Dauer() const { return dauer_; }
  std::optional<Uhr::time_point> Ende() const { return ende_; }

 private:
  std::optional<Uhr::time_point> ende_;
  double dauer_ = 0;
  std::shared_ptr<std::atomic<bool>> abbruch_;
};

// Makes budget the current one of this thread for the scope's lifetime; the
// long computations below it check it without taking it as a parameter.
class BudgetRahmen {
 public:
  explicit BudgetRahmen(const Zeitbudget& budget);
  ~BudgetRahmen();
  BudgetRahmen(const BudgetRahmen&) = delete;
  BudgetRahmen& operator=(const BudgetRahmen&) = delete;

 private:
  const Zeitbudget* vorher_;
};

// The current thread's budget, null outside any BudgetRahmen.
const Zeitbudget* AktuellesBudget();
// Checks the current budget, if any (throws like Zeitbudget::Pruefen).
void BudgetPruefen();
// Whether the current budget is spent, without throwing.
bool BudgetErschoepft();
