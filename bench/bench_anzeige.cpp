// Showing large fields in the main window: from "show the tables completely"
// to the painted field display, scrolling a complete table, the assignment
// list of the largest order, switching representation, colours and order of
// a complete table, and the verdict line of the field change dialog.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <cstdlib>
#include <memory>

#include "field/u_Galois.h"
#include "ui/u_Dialoge.h"
#include "ui/u_GFwechseln.h"
#include "ui/u_Gitter.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

// Nothing may ask the user anything while measuring.
class StilleDialoge : public Dialoge {
 public:
  void Meldung(const QString&, const QString&) override { std::abort(); }
  void Info(const QString&, const QStringList&) override { std::abort(); }
  void ZellInfo(const QString&, QStringList&, const QString&) override { std::abort(); }
  int Frage(const QString&, const QStringList&) override { std::abort(); }
  void FehlerZeigen(const QString&) override { std::abort(); }
};

struct Umgebung {
  StilleDialoge dialoge;
  Tfrm_GF fenster{dialoge};
  Umgebung() { fenster.show(); }

  void Zeigen(std::unique_ptr<C_Galois> feld) {
    C_Galois* neu = feld.get();
    GF_Sammlung->Einfuegen(std::move(feld), true);
    akt_GF = neu;
    fenster.CheckboxenZuruecksetzen();
    fenster.FeldAnzeigen();
  }
};

// Made after and released before the application object.
Umgebung* umgebung = nullptr;
Umgebung& Fenster() { return *umgebung; }

Polynom Modul(const char* text, std::int32_t p, std::int32_t q) {
  Polynom m;
  if (!PolynomEinlesen(m, text, p, q)) std::abort();
  return m;
}

std::unique_ptr<C_Galois> GF4096() {
  return std::make_unique<C_Galois>(4096, 2, 12, Modul("x^12+x^6+x^4+x+1", 2, 12));
}

// GF(4096) made current, its boxes set as given, the display refreshed.
void GF4096Zeigen(Umgebung& u, bool addition, bool multiplikation) {
  u.Zeigen(GF4096());
  u.fenster.cb_AnzeigeAddition->setChecked(addition);
  u.fenster.cb_AnzeigeMult->setChecked(multiplikation);
  u.fenster.FeldAnzeigen();
}

// Both boxes checked for GF(4096), then the field display painted once.
void BM_GF4096KomplettBisGemalt(benchmark::State& state) {
  Umgebung& u = Fenster();
  u.Zeigen(GF4096());
  for (auto _ : state) {
    state.PauseTiming();
    u.fenster.CheckboxenZuruecksetzen();
    u.fenster.FeldAnzeigen();
    u.fenster.Panel1->grab();
    state.ResumeTiming();
    u.fenster.cb_AnzeigeAddition->setChecked(true);
    u.fenster.cb_AnzeigeMult->setChecked(true);
    u.fenster.FeldAnzeigen();
    benchmark::DoNotOptimize(u.fenster.Panel1->grab());
  }
}
BENCHMARK(BM_GF4096KomplettBisGemalt)->Unit(benchmark::kMillisecond);

// One page down and one page right in the complete multiplication table of
// GF(4096), painted.
void BM_GF4096Blaettern(benchmark::State& state) {
  Umgebung& u = Fenster();
  GF4096Zeigen(u, false, true);
  TabellenGitter* g = u.fenster.StrGrid_Multiplikation;
  for (auto _ : state) {
    QScrollBar* v = g->verticalScrollBar();
    QScrollBar* h = g->horizontalScrollBar();
    v->setValue((v->value() + v->pageStep()) % v->maximum());
    h->setValue((h->value() + h->pageStep()) % h->maximum());
    benchmark::DoNotOptimize(g->grab());
  }
}
BENCHMARK(BM_GF4096Blaettern)->Unit(benchmark::kMillisecond);

// The refresh of a field of the largest order: 16384 lines of the
// assignment list, grids empty.
void BM_GF16384Anzeigen(benchmark::State& state) {
  Umgebung& u = Fenster();
  u.Zeigen(std::make_unique<C_Galois>(MaxOrdnung, 2, 14));
  for (auto _ : state) {
    u.fenster.FeldAnzeigen();
    benchmark::DoNotOptimize(u.fenster.list_Polynomzuordnung->grab());
  }
}
BENCHMARK(BM_GF16384Anzeigen)->Unit(benchmark::kMillisecond);

// The same refresh with a modulus: the reducible note and the field facts
// the menu "Ansicht" needs are prepared on every refresh.
void BM_GF16384MitPolynomAnzeigen(benchmark::State& state) {
  Umgebung& u = Fenster();
  u.Zeigen(std::make_unique<C_Galois>(MaxOrdnung, 2, 14, Modul("x^14+x^10+x^6+x+1", 2, 14)));
  for (auto _ : state) {
    u.fenster.FeldAnzeigen();
    benchmark::DoNotOptimize(u.fenster.list_Polynomzuordnung->grab());
  }
}
BENCHMARK(BM_GF16384MitPolynomAnzeigen)->Unit(benchmark::kMillisecond);

// Both tables of GF(4096) complete and painted; one iteration switches the
// representation (Zahl -> arg) and paints both grids, then switches back and
// paints again, so each iteration is two switches.
void BM_GF4096DarstellungWechseln(benchmark::State& state) {
  Umgebung& u = Fenster();
  GF4096Zeigen(u, true, true);
  u.fenster.Panel1->grab();
  const auto d = static_cast<Darstellung>(state.range(0));
  for (auto _ : state) {
    u.fenster.DarstellungWaehlen(d);
    benchmark::DoNotOptimize(u.fenster.Panel1->grab());
    u.fenster.DarstellungWaehlen(Darstellung::Zahl);
    benchmark::DoNotOptimize(u.fenster.Panel1->grab());
  }
  state.SetLabel(DarstellungName(d));
}
BENCHMARK(BM_GF4096DarstellungWechseln)
    ->Arg(static_cast<int>(Darstellung::Polynom))
    ->Arg(static_cast<int>(Darstellung::Potenz))
    ->Arg(static_cast<int>(Darstellung::Hex))
    ->Unit(benchmark::kMillisecond);

// Colouring on and off (two switches an iteration), painted.
void BM_GF4096Einfaerben(benchmark::State& state) {
  Umgebung& u = Fenster();
  GF4096Zeigen(u, true, true);
  u.fenster.Panel1->grab();
  for (auto _ : state) {
    u.fenster.EinfaerbenSetzen(true);
    benchmark::DoNotOptimize(u.fenster.Panel1->grab());
    u.fenster.EinfaerbenSetzen(false);
    benchmark::DoNotOptimize(u.fenster.Panel1->grab());
  }
}
BENCHMARK(BM_GF4096Einfaerben)->Unit(benchmark::kMillisecond);

// Ordering by powers on and off (two switches an iteration), painted.
void BM_GF4096NachPotenzen(benchmark::State& state) {
  Umgebung& u = Fenster();
  GF4096Zeigen(u, false, true);
  u.fenster.Panel1->grab();
  for (auto _ : state) {
    u.fenster.PotenzordnungSetzen(true);
    benchmark::DoNotOptimize(u.fenster.Panel1->grab());
    u.fenster.PotenzordnungSetzen(false);
    benchmark::DoNotOptimize(u.fenster.Panel1->grab());
  }
}
BENCHMARK(BM_GF4096NachPotenzen)->Unit(benchmark::kMillisecond);

// One keystroke in the polynomial edit of the field change dialog: the
// verdict line judges the new text (the last key turns a reducible
// polynomial of degree 14 into an irreducible one and back).
void BM_Urteilszeile(benchmark::State& state) {
  StilleDialoge dialoge;
  Tfrm_wechseln w(dialoge);
  w.ed_GF->setText(QStringLiteral("16384"));
  w.ed_irrPolynom->setEnabled(true);
  const QString reduzibel = QStringLiteral("x^14+x^10+x^6+x");
  const QString irreduzibel = QStringLiteral("x^14+x^10+x^6+x+1");
  for (auto _ : state) {
    w.ed_irrPolynom->setText(irreduzibel);
    w.ed_irrPolynom->setText(reduzibel);
  }
  if (w.lb_Urteil->text().isEmpty()) state.SkipWithError("kein Urteil");
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_Urteilszeile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  umgebung = new Umgebung;
  benchmark::RunSpecifiedBenchmarks();
  delete umgebung;
  benchmark::Shutdown();
  return 0;
}
