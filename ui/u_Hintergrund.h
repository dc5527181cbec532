#pragma once

// Long computations of a window run on a worker thread: the user-interface
// thread only starts them and shows what they report. A newer computation of
// the same kind cancels the older one, whose results are never shown.

#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "arithmetic/u_Zeitbudget.h"
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include "arithmetic/u_Typen.h"
#include "ui/u_Dialoge.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The time limit of a window's computation, as on the command line.
inline constexpr double FensterZeit = 20.0;

// Hands a step to the user-interface thread; it runs there only while its
// computation is still the newest one.
using Melder = std::function<void(std::function<void()>)>;

class Hintergrundrechnung : public QObject {
  Q_OBJECT

 public:
  explicit Hintergrundrechnung(QObject* eltern, double sekunden = FensterZeit);
  ~Hintergrundrechnung() override;

  // Runs arbeit on a worker thread under a fresh time budget (BudgetRahmen)
  // and cancels the computation this object ran before. arbeit must not
  // touch widgets; it reports through melden. A Fehler it throws reaches
  // fehler (on the user-interface thread) as German text; a cancelled
  // computation reports nothing.
  void Starten(std::function<void(const Melder& melden)> arbeit, std::function<void(const QString&)> fehler);
  // Cancels the running computation: the worker stops at its next check,
  // and nothing it reports any more is shown.
  void Abbrechen();
  // The same when the user asked for it ("Abbrechen"): also signals abgebrochen.
  void AbbrechenDurchNutzer();
  bool Laeuft() const { return laeuft_; }

 signals:
  void laeuftGeaendert(bool laeuft);
  void abgebrochen();

 private:
  void Fertig(std::uint64_t nummer);

  std::uint64_t nummer_ = 0;
  bool laeuft_ = false;
  std::optional<Zeitbudget> budget_;
  double sekunden_;
};

// The busy sign of a window: a moving bar, a short text and "Abbrechen",
// visible while one of the watched computations runs (after a short delay,
// so quick answers do not flicker).
class Arbeitsanzeige : public QWidget {
  Q_OBJECT

 public:
  explicit Arbeitsanzeige(QWidget* eltern, const QString& text = QStringLiteral("Rechnet …"));
  void Beobachten(Hintergrundrechnung* rechnung);
  // Whether one of the watched computations runs.
  bool Laeuft() const;

  QProgressBar* balken;
  QLabel* lb_Text;
  QPushButton* btn_Abbrechen;

 private:
  void Aktualisieren();
  std::vector<Hintergrundrechnung*> rechnungen_;
  QTimer* verzoegerung_;
};

// Work of a command (saving a worksheet, printing) that reports progress: the
// user-interface thread keeps a progress display alive meanwhile.
// Runs arbeit(fortschritt) on a worker thread and returns its result. The
// calling thread reports the worker's progress to anzeige about every 30 ms;
// when anzeige asks to cancel, the worker's fortschritt answers false, so the
// worker throws Abbruch, which is rethrown here like any other exception of
// the worker. arbeit must not touch widgets.
template <class Arbeit>
auto ImHintergrund(Fortschrittsanzeige& anzeige, Arbeit&& arbeit) {
  using Ergebnis = decltype(arbeit(Fortschritt{}));
  std::atomic<std::int64_t> erledigt{0}, gesamt{0};
  std::atomic<bool> abbrechen{false};
  std::mutex sperre;
  std::condition_variable signal;
  bool fertig = false;
  std::exception_ptr fehler;
  std::optional<std::conditional_t<std::is_void_v<Ergebnis>, bool, Ergebnis>> ergebnis;

  std::thread arbeiter([&] {
    const Fortschritt f = [&](std::int64_t e, std::int64_t g) {
      erledigt = e;
      gesamt = g;
      return !abbrechen.load();
    };
    try {
      if constexpr (std::is_void_v<Ergebnis>) {
        arbeit(f);
        ergebnis.emplace(true);
      } else {
        ergebnis.emplace(arbeit(f));
      }
    } catch (...) {
      fehler = std::current_exception();
    }
    std::lock_guard<std::mutex> l(sperre);
    fertig = true;
    signal.notify_all();
  });
  // The first report at once: a cancel before the work has begun is heard.
  for (bool erste = true;; erste = false) {
    if (erste) {
      if (!anzeige.Melden(0, 0)) abbrechen = true;
    }
    {
      std::unique_lock<std::mutex> l(sperre);
      if (signal.wait_for(l, std::chrono::milliseconds(30), [&] { return fertig; })) break;
    }
    if (!anzeige.Melden(erledigt.load(), gesamt.load())) abbrechen = true;
  }
  arbeiter.join();
  if (fehler) std::rethrow_exception(fehler);
  if constexpr (!std::is_void_v<Ergebnis>) return std::move(*ergebnis);
}
