#include "ui/u_Hintergrund.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "arithmetic/u_Typen.h"

namespace {

// The budgets of the computations still running, so that quitting can
// cancel them all.
std::mutex laufendeSperre;
std::map<std::uint64_t, Zeitbudget>& Laufende() {
  static std::map<std::uint64_t, Zeitbudget> laufende;
  return laufende;
}

// A pool of its own: a cancelled computation stuck in one long library call
// must not keep the next one waiting for a free thread. When the program
// quits, every computation is cancelled and ends at its next budget check;
// one stuck in a single long library call must not keep the program alive,
// so after a grace period the process ends without waiting for it.
QThreadPool& Pool() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool(QCoreApplication::instance());
    p->setMaxThreadCount(8);
    p->setExpiryTimeout(30000);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, p, [p] {
      {
        std::lock_guard<std::mutex> lock(laufendeSperre);
        for (const auto& [nummer, budget] : Laufende()) budget.Abbrechen();
      }
      if (!p->waitForDone(3000)) std::_Exit(0);
    });
    return p;
  }();
  return *pool;
}

std::uint64_t Anmelden(const Zeitbudget& budget) {
  static std::uint64_t zaehler = 0;
  std::lock_guard<std::mutex> lock(laufendeSperre);
  Laufende().emplace(++zaehler, budget);
  return zaehler;
}

void Abmelden(std::uint64_t schluessel) {
  std::lock_guard<std::mutex> lock(laufendeSperre);
  Laufende().erase(schluessel);
}

}  // namespace

Hintergrundrechnung::Hintergrundrechnung(QObject* eltern, double sekunden) : QObject(eltern), sekunden_(sekunden) {}

Hintergrundrechnung::~Hintergrundrechnung() {
  if (budget_) budget_->Abbrechen();
}

void Hintergrundrechnung::Starten(std::function<void(const Melder& melden)> arbeit,
                                  std::function<void(const QString&)> fehler) {
  if (budget_) budget_->Abbrechen();
  const std::uint64_t nummer = ++nummer_;
  const Zeitbudget budget = sekunden_ > 0 ? Zeitbudget::Sekunden(sekunden_) : Zeitbudget();
  budget_ = budget;
  if (!laeuft_) {
    laeuft_ = true;
    emit laeuftGeaendert(true);
  }
  // Steps are posted to the application object, which outlives every window;
  // there they run only while this object exists and the computation is the
  // newest.
  const QPointer<Hintergrundrechnung> selbst(this);
  const Melder melden = [selbst, nummer](std::function<void()> schritt) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [selbst, nummer, schritt = std::move(schritt)] {
          if (selbst && selbst->nummer_ == nummer) schritt();
        },
        Qt::QueuedConnection);
  };
  const std::uint64_t schluessel = Anmelden(budget);
  Pool().start([arbeit = std::move(arbeit), fehler = std::move(fehler), budget, melden, selbst, nummer, schluessel] {
    std::optional<QString> text;
    {
      const BudgetRahmen rahmen(budget);
      try {
        arbeit(melden);
      } catch (const Abbruch&) {
      } catch (const Fehler& e) {
        text = QString::fromUtf8(e.what());
      } catch (const std::bad_alloc&) {
        text = QStringLiteral("Nicht genügend Arbeitsspeicher für diese Rechnung.");
      } catch (const std::exception& e) {
        text = QStringLiteral("Die Rechnung ist fehlgeschlagen: %1").arg(QString::fromLocal8Bit(e.what()));
      }
    }
    Abmelden(schluessel);
    if (text) melden([fehler, t = *text] { fehler(t); });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [selbst, nummer] {
          if (selbst) selbst->Fertig(nummer);
        },
        Qt::QueuedConnection);
  });
}

void Hintergrundrechnung::Fertig(std::uint64_t nummer) {
  if (nummer != nummer_ || !laeuft_) return;
  laeuft_ = false;
  emit laeuftGeaendert(false);
}

void Hintergrundrechnung::Abbrechen() {
  if (!laeuft_) return;
  if (budget_) budget_->Abbrechen();
  ++nummer_;
  laeuft_ = false;
  emit laeuftGeaendert(false);
}

void Hintergrundrechnung::AbbrechenDurchNutzer() {
  if (!laeuft_) return;
  Abbrechen();
  emit abgebrochen();
}

Arbeitsanzeige::Arbeitsanzeige(QWidget* eltern, const QString& text) : QWidget(eltern) {
  setObjectName(QStringLiteral("Arbeitsanzeige"));
  balken = new QProgressBar(this);
  balken->setRange(0, 0);  // moves without a known end
  balken->setTextVisible(false);
  balken->setMaximumWidth(120);
  balken->setAccessibleName(QStringLiteral("Rechnung läuft"));
  lb_Text = new QLabel(text, this);
  btn_Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  btn_Abbrechen->setObjectName(QStringLiteral("btn_RechnungAbbrechen"));
  btn_Abbrechen->setAccessibleName(QStringLiteral("Rechnung abbrechen"));
  btn_Abbrechen->setAutoDefault(false);
  auto* zeile = new QHBoxLayout(this);
  zeile->setContentsMargins(0, 0, 0, 0);
  zeile->addWidget(balken);
  zeile->addWidget(lb_Text);
  zeile->addStretch();
  zeile->addWidget(btn_Abbrechen);
  verzoegerung_ = new QTimer(this);
  verzoegerung_->setSingleShot(true);
  verzoegerung_->setInterval(150);
  connect(verzoegerung_, &QTimer::timeout, this, [this] { setVisible(Laeuft()); });
  connect(btn_Abbrechen, &QPushButton::clicked, this, [this] {
    for (Hintergrundrechnung* r : rechnungen_) r->AbbrechenDurchNutzer();
  });
  setVisible(false);
}

void Arbeitsanzeige::Beobachten(Hintergrundrechnung* rechnung) {
  rechnungen_.push_back(rechnung);
  connect(rechnung, &Hintergrundrechnung::laeuftGeaendert, this, [this] { Aktualisieren(); });
}

bool Arbeitsanzeige::Laeuft() const {
  for (const Hintergrundrechnung* r : rechnungen_)
    if (r->Laeuft()) return true;
  return false;
}

void Arbeitsanzeige::Aktualisieren() {
  if (!Laeuft()) {
    verzoegerung_->stop();
    setVisible(false);
  } else if (!isVisible() && !verzoegerung_->isActive()) {
    verzoegerung_->start();
  }
}
