// Modulus analysis and suggestions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "field/u_Galois.h"
#include "insight/u_Analyse.h"

namespace {

// A random monic polynomial of degree q over GF(p), irreducible if asked.
Polynom Zufallspolynom(std::int32_t p, std::int32_t q, bool irreduzibel, std::uint32_t saat) {
  std::mt19937 zufall(saat);
  std::uniform_int_distribution<std::int32_t> ziffer(0, p - 1);
  for (;;) {
    IntArray k(static_cast<std::size_t>(q) + 1);
    for (std::int32_t i = 0; i < q; ++i) k[static_cast<std::size_t>(i)] = ziffer(zufall);
    k[static_cast<std::size_t>(q)] = 1;
    Polynom m(k);
    if (FlintIrreduzibel(m, p) == irreduzibel) return m;
  }
}

// Degree-14 moduli over GF(127), GF(2) and GF(3): irreducible ones need the
// order of x and so the factorisation of p^14 - 1; the repeated-factor one
// needs orders modulo prime powers.
Polynom Fall(std::int64_t fall) {
  switch (fall) {
    case 0:
      return Zufallspolynom(127, 14, true, 1);
    case 1:
      return Zufallspolynom(127, 14, false, 2);
    case 2: {
      // (x^7+x+3)^2 over GF(127)
      const Polynomrechnung r;
      Polynom f = r.Multiplizieren(Polynom{3, 1, 0, 0, 0, 0, 0, 1}, Polynom{3, 1, 0, 0, 0, 0, 0, 1});
      f.Modulo(127);
      return f;
    }
    case 3:
      return Zufallspolynom(2, 14, true, 3);
    default:
      return Zufallspolynom(113, 13, true, 4);
  }
}

const char* FallName(std::int64_t fall) {
  static const char* namen[] = {"p127_q14_irreduzibel", "p127_q14_reduzibel", "p127_q14_quadrat",
                                "p2_q14_irreduzibel", "p113_q13_irreduzibel"};
  return namen[fall];
}

void BM_Analyse(benchmark::State& state) {
  const std::int32_t p = state.range(0) <= 2 ? 127 : (state.range(0) == 3 ? 2 : 113);
  const Polynom m = Fall(state.range(0));
  state.SetLabel(FallName(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ModulAnalysieren(m, p));
}
BENCHMARK(BM_Analyse)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The first analysis for a (p, q): p^q - 1 is factored anew each time.
void BM_AnalyseErstmals(benchmark::State& state) {
  const std::int32_t p = state.range(0) <= 2 ? 127 : (state.range(0) == 3 ? 2 : 113);
  const Polynom m = Fall(state.range(0));
  state.SetLabel(FallName(state.range(0)));
  for (auto _ : state) {
    FlintZwischenspeicherLeeren();
    benchmark::DoNotOptimize(ModulAnalysieren(m, p));
  }
}
BENCHMARK(BM_AnalyseErstmals)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Every order p^q <= MaxOrdnung with q >= 2, each first computation included.
void BM_Vorschlaege(benchmark::State& state) {
  const auto p = static_cast<std::int32_t>(state.range(0));
  const auto q = static_cast<std::int32_t>(state.range(1));
  for (auto _ : state) {
    FlintZwischenspeicherLeeren();
    benchmark::DoNotOptimize(VorschlaegeBerechnen(p, q, 10));
  }
}
void AlleOrdnungen(benchmark::internal::Benchmark* b) {
  for (std::int32_t p = 2; p * p <= MaxOrdnung; ++p) {
    bool prim = true;
    for (std::int32_t t = 2; t * t <= p; ++t) prim = prim && p % t != 0;
    if (!prim) continue;
    std::int64_t n = p;
    for (std::int32_t q = 2; n * p <= MaxOrdnung; ++q) {
      n *= p;
      b->Args({p, q});
    }
  }
}
BENCHMARK(BM_Vorschlaege)->Apply(AlleOrdnungen)->Unit(benchmark::kMicrosecond);

// A long list: all 1161 irreducible polynomials of degree 14 over GF(2).
void BM_VorschlaegeAlleIrreduziblen(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(VorschlaegeBerechnen(2, 14, MaxOrdnung));
}
BENCHMARK(BM_VorschlaegeAlleIrreduziblen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
