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
