#pragma once

// Long work of a command on a worker thread while the user-interface thread
// keeps a progress display alive (it paints and takes "Abbrechen"), so the
// window never freezes.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "arithmetic/u_Typen.h"
#include "ui/u_Dialoge.h"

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
