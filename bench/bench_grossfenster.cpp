// One keystroke in the window "Großer Rechner": the operand edit changes, the
// last operation runs again and the result and worked steps are shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "ui/u_GrosserRechner.h"

namespace {

struct Fall {
  int vorlage;
  GkOp op;
  const char* a;
  const char* b1;
  const char* b2;
};

const Fall Faelle[] = {
    {1, GkOp::Mal, "0x6513270e269e0d37f2a74de452e6b438", "0xd23f0824128b2f330c5c7fd0a6a3a450",
     "0xd23f0824128b2f330c5c7fd0a6a3a451"},
    {2, GkOp::Mal, "28740435524415131694294057249772765043692605353952986724628956320790555982633",
     "53463603451052231674657622681100784536382403748031557092301973469741389361492",
     "53463603451052231674657622681100784536382403748031557092301973469741389361493"},
    {2, GkOp::Inv, "28740435524415131694294057249772765043692605353952986724628956320790555982633", "", ""},
    {0, GkOp::Mal, "0x53", "0xca", "0xcb"},
};

// Each iteration types one more character into an operand (alternating
// between two texts), which recomputes and repaints the result.
void BM_Tastendruck(benchmark::State& state) {
  const Fall& f = Faelle[state.range(0)];
  GrosserRechner fenster;
  fenster.show();
  fenster.VorlageWaehlen(f.vorlage);
  fenster.ed_A->setText(QString::fromLatin1(f.a));
  fenster.ed_B->setText(QString::fromLatin1(f.b1));
  for (auto& [op, knopf] : fenster.knoepfe)
    if (op == f.op) knopf->click();
  QLineEdit* ziel = f.op == GkOp::Inv ? fenster.ed_A : fenster.ed_B;
  const QString t1 = QString::fromLatin1(f.op == GkOp::Inv ? f.a : f.b1);
  const QString t2 = f.op == GkOp::Inv ? t1 + QLatin1Char('1') : QString::fromLatin1(f.b2);
  bool wechsel = false;
  for (auto _ : state) {
    ziel->setText((wechsel = !wechsel) ? t2 : t1);
    QApplication::processEvents();
  }
  state.SetLabel(fenster.Koerper()->Name().substr(0, 24) + " " + GkOpName(f.op));
}
BENCHMARK(BM_Tastendruck)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
