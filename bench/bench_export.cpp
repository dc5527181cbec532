// Export speed and memory: the GF(16384) multiplication table as a picture
// (at most 4096 x 4096 px) and the text formats into a sink that only counts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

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

const C_Feldwissen& Gf16384() { return Feld(16384, "x^14+x^10+x^6+x+1", 14); }

// Kilobytes from /proc/self/status ("VmRSS", "VmHWM").
long StatusKb(const char* schluessel) {
  std::ifstream s("/proc/self/status");
  for (std::string zeile; std::getline(s, zeile);)
    if (zeile.rfind(schluessel, 0) == 0) return std::atol(zeile.c_str() + std::string(schluessel).size() + 1);
  return -1;
}

// Resets the peak resident size to the current one (Linux >= 4.0), so that
// the peak after a run is what the run itself needed on top of the field.
void SpitzeZuruecksetzen() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

void Speicher(benchmark::State& state, long vorherKb) {
  state.counters["MB_ueber_Feld"] = static_cast<double>(StatusKb("VmHWM:") - vorherKb) / 1024.0;
}

void BM_PngBild16384(benchmark::State& state) {
  const C_Feldwissen& w = Gf16384();
  SpitzeZuruecksetzen();
  const long vorher = StatusKb("VmRSS:");
  for (auto _ : state) {
    const QImage bild = TabellenBild(w, Exportinhalt::Multiplikation, Darstellung::Zahl, Reihenfolge::Zahlen);
    benchmark::DoNotOptimize(bild.constBits());
    state.counters["Breite"] = bild.width();
    state.counters["Hoehe"] = bild.height();
  }
  Speicher(state, vorher);
}
BENCHMARK(BM_PngBild16384)->Unit(benchmark::kMillisecond)->Iterations(3);

// Picture plus PNG encoding and the safe write, as the export does it.
void BM_PngDatei16384(benchmark::State& state) {
  const C_Feldwissen& w = Gf16384();
  const std::string datei = "/tmp/zerlavik_bench_export.png";
  SpitzeZuruecksetzen();
  const long vorher = StatusKb("VmRSS:");
  for (auto _ : state)
    PngSchreiben(datei,
                 TabellenBild(w, Exportinhalt::Multiplikation, Darstellung::Zahl, Reihenfolge::Potenzen));
  Speicher(state, vorher);
  std::remove(datei.c_str());
}
BENCHMARK(BM_PngDatei16384)->Unit(benchmark::kMillisecond)->Iterations(3);

void Text(benchmark::State& state, const C_Feldwissen& w, Exportformat format, Exportinhalt was) {
  Exportoptionen o;
  o.format = format;
  o.was = was;
  o.einfaerben = true;
  std::int64_t bytes = 0;
  SpitzeZuruecksetzen();
  const long vorher = StatusKb("VmRSS:");
  for (auto _ : state)
    Exportieren(w, o, [&](std::string_view s) { bytes += static_cast<std::int64_t>(s.size()); });
  state.SetBytesProcessed(bytes);
  Speicher(state, vorher);
}

void BM_SvgMult16384(benchmark::State& state) {
  Text(state, Gf16384(), Exportformat::Svg, Exportinhalt::Multiplikation);
}
BENCHMARK(BM_SvgMult16384)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CsvMult4096(benchmark::State& state) {
  Text(state, Feld(4096, "x^12+x^6+x^4+x+1", 12), Exportformat::Csv, Exportinhalt::Multiplikation);
}
BENCHMARK(BM_CsvMult4096)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HtmlAlles1024(benchmark::State& state) {
  Text(state, Feld(1024, "x^10+x^3+1", 10), Exportformat::Html, Exportinhalt::Alles);
}
BENCHMARK(BM_HtmlAlles1024)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
