// "Tabelle kopieren" and "Bild kopieren" of the main window's grids: the
// largest table the clipboard takes as text (GF(1024)) and pictures up to
// GF(4096), each put on the (offscreen) clipboard as the context menu does.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>
#include <map>
#include <memory>

#include "export/u_Export.h"
#include "export/u_ExportBild.h"

namespace {

const C_Feldwissen& Feld(std::int32_t n, const char* modul, std::int32_t q) {
  static std::map<std::int32_t, std::pair<std::unique_ptr<C_Galois>, std::unique_ptr<C_Feldwissen>>> felder;
  auto& f = felder[n];
  if (!f.first) {
    Polynom m;
    if (!PolynomEinlesen(m, modul, 2, q)) std::abort();
    f.first = std::make_unique<C_Galois>(n, 2, q, m);
    f.second = std::make_unique<C_Feldwissen>(*f.first);
  }
  return *f.second;
}

const C_Feldwissen& Gf256() { return Feld(256, "x^8+x^4+x^3+x^2+1", 8); }
const C_Feldwissen& Gf1024() { return Feld(1024, "x^10+x^3+1", 10); }
const C_Feldwissen& Gf4096() { return Feld(4096, "x^12+x^6+x^4+x+1", 12); }

void TextKopieren(benchmark::State& state, const C_Feldwissen& w, Darstellung d, Reihenfolge r) {
  for (auto _ : state) {
    const QString text = TabelleAlsTsv(w, Exportinhalt::Multiplikation, d, r);
    QGuiApplication::clipboard()->setText(text);
    state.counters["MB"] = double(text.size()) * 2 / (1024 * 1024);
  }
}

void BildKopieren(benchmark::State& state, const C_Feldwissen& w) {
  for (auto _ : state) {
    const QImage bild = TabellenBild(w, Exportinhalt::Multiplikation, Darstellung::Zahl, Reihenfolge::Zahlen);
    QGuiApplication::clipboard()->setImage(bild);
    state.counters["Breite"] = bild.width();
    state.counters["Hoehe"] = bild.height();
  }
}

void BM_TabelleKopieren256Polynom(benchmark::State& state) {
  TextKopieren(state, Gf256(), Darstellung::Polynom, Reihenfolge::Potenzen);
}
BENCHMARK(BM_TabelleKopieren256Polynom)->Unit(benchmark::kMillisecond);

void BM_TabelleKopieren1024(benchmark::State& state) {
  TextKopieren(state, Gf1024(), Darstellung::Zahl, Reihenfolge::Zahlen);
}
BENCHMARK(BM_TabelleKopieren1024)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TabelleKopieren1024Polynom(benchmark::State& state) {
  TextKopieren(state, Gf1024(), Darstellung::Polynom, Reihenfolge::Zahlen);
}
BENCHMARK(BM_TabelleKopieren1024Polynom)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BildKopieren256(benchmark::State& state) { BildKopieren(state, Gf256()); }
BENCHMARK(BM_BildKopieren256)->Unit(benchmark::kMillisecond);

void BM_BildKopieren4096(benchmark::State& state) { BildKopieren(state, Gf4096()); }
BENCHMARK(BM_BildKopieren4096)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
