// Element facts: the one-time preparation of a field (alpha, logarithms) and
// the facts of single elements after it; the command line for all elements.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "cli/u_Kommando.h"
#include "insight/u_Element.h"
#include "insight/u_Rechenwege.h"

namespace {

// x^14+x^10+x^6+x+1 is primitive (alpha = x); in GF(2^14) with x^14+x^5+1
// x is not primitive, so the preparation searches alpha.
const C_Galois& Gf2hoch14(bool xPrimitiv) {
  static std::unique_ptr<C_Galois> feld;
  static bool fuerPrimitiv = false;
  if (!feld || fuerPrimitiv != xPrimitiv) {
    feld.reset();
    const Polynom m = xPrimitiv ? Polynom({1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1})
                                : Polynom({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    feld = std::make_unique<C_Galois>(16384, 2, 14, m);
    fuerPrimitiv = xPrimitiv;
  }
  return *feld;
}

void BM_Vorbereitung_GF2hoch14(benchmark::State& state) {
  const C_Galois& feld = Gf2hoch14(state.range(0) != 0);
  for (auto _ : state) {
    C_Feldwissen wissen(feld);
    benchmark::DoNotOptimize(wissen.Alpha());
  }
}
BENCHMARK(BM_Vorbereitung_GF2hoch14)->ArgName("x_primitiv")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Elementfakten_GF2hoch14(benchmark::State& state) {
  const C_Galois& feld = Gf2hoch14(true);
  const C_Feldwissen wissen(feld);
  // Steps through the elements so that every call meets cold table rows.
  std::int32_t k = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ElementfaktenBerechnen(wissen, k));
    k = (k + 7919) % 16384;
  }
}
BENCHMARK(BM_Elementfakten_GF2hoch14)->Unit(benchmark::kMicrosecond);

void BM_Rechenweg_Division_GF2hoch14(benchmark::State& state) {
  const C_Galois& feld = Gf2hoch14(true);
  std::int32_t k = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RechenwegBerechnen(feld, 12345, Rechenart::Durch, k));
    k = k % 16383 + 1;
  }
}
BENCHMARK(BM_Rechenweg_Division_GF2hoch14)->Unit(benchmark::kMicrosecond);

// The subcommand in-process: building GF(2^12), preparing it and writing the
// JSON of all 4096 elements (the process itself is timed with `time`).
void BM_ElementAlle_GF2hoch12(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream aus, fehler;
    const int code = CliAusfuehren({"element", "4096", "x^12+x^6+x^4+x+1", "alle", "--json"}, aus, fehler);
    if (code != 0) state.SkipWithError("element failed");
    benchmark::DoNotOptimize(aus.str().size());
  }
}
BENCHMARK(BM_ElementAlle_GF2hoch12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
