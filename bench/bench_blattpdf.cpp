// Worksheets as PDF: 30 variants x 20 tasks with solution sheets in GF(256)
// (every kind the field allows), generated and drawn with Qt's PDF writer.
// Also the PDF of a table (GF(256) multiplication, all pages).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "export/u_ExportPdf.h"
#include "uebung/u_Arbeitsblatt.h"
#include "uebung/u_Druckblatt.h"

namespace {

const C_Galois& Gf256() {
  static std::unique_ptr<C_Galois> feld;
  if (!feld) {
    Polynom m;
    if (!PolynomEinlesen(m, "x^8+x^4+x^3+x+1", 2, 8)) std::abort();
    feld = std::make_unique<C_Galois>(256, 2, 8, m);
  }
  return *feld;
}

Arbeitsblattauftrag Auftrag() {
  Arbeitsblattauftrag a;
  a.auftrag.anzahl = 20;
  a.auftrag.stufe = 2;
  a.auftrag.seed = 2026;
  a.varianten = 30;
  a.loesungen = true;
  return a;
}

void BM_Blatt_erzeugen(benchmark::State& state) {
  const C_Uebungsfeld feld(Gf256());
  for (auto _ : state) benchmark::DoNotOptimize(ArbeitsblattErzeugen(feld, Auftrag()));
}
BENCHMARK(BM_Blatt_erzeugen)->Unit(benchmark::kMillisecond);

void BM_Blatt_pdf_zeichnen(benchmark::State& state) {
  const C_Uebungsfeld feld(Gf256());
  const Druckblatt druck = AlsDruckblatt(ArbeitsblattErzeugen(feld, Auftrag()));
  std::size_t bytes = 0;
  for (auto _ : state) bytes = DruckblattPdfBytes(druck).size();
  state.counters["KB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_Blatt_pdf_zeichnen)->Unit(benchmark::kMillisecond);

// What the user waits for: generating and writing the PDF.
void BM_Blatt_pdf_gesamt(benchmark::State& state) {
  const C_Uebungsfeld feld(Gf256());
  for (auto _ : state) benchmark::DoNotOptimize(DruckblattPdfBytes(AlsDruckblatt(ArbeitsblattErzeugen(feld, Auftrag()))));
}
BENCHMARK(BM_Blatt_pdf_gesamt)->Unit(benchmark::kMillisecond);

void BM_Tabelle_pdf_gf256(benchmark::State& state) {
  const C_Feldwissen wissen(Gf256());
  std::size_t bytes = 0;
  for (auto _ : state)
    bytes = TabellenPdf(wissen, Exportinhalt::Multiplikation, Darstellung::Zahl, Reihenfolge::Zahlen).size();
  state.counters["KB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_Tabelle_pdf_gf256)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
