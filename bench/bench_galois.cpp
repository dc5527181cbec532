// Building and looking up the operation tables.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "field/u_Galois.h"

namespace {

Polynom Modul(const char* text, std::int32_t p, std::int32_t q) {
  Polynom m;
  if (!PolynomEinlesen(m, text, p, q)) std::abort();
  return m;
}

// Monic polynomial of degree q whose lower coefficients are the digits of k.
Polynom ModulNr(std::int32_t p, std::int32_t q, std::int32_t k) {
  IntArray c(static_cast<std::size_t>(q) + 1, 0);
  for (std::int32_t i = 0; i < q; ++i, k /= p) c[static_cast<std::size_t>(i)] = k % p;
  c[static_cast<std::size_t>(q)] = 1;
  return Polynom(c);
}

// The first irreducible monic polynomial of degree q over GF(p), by trial
// division with every monic polynomial of degree 1 ... q/2.
Polynom ErstesIrreduzibles(std::int32_t p, std::int32_t q) {
  const Polynomrechnung r;
  for (std::int32_t k = 1;; ++k) {
    const Polynom m = ModulNr(p, q, k);
    bool irreduzibel = true;
    for (std::int32_t d = 1; d <= q / 2 && irreduzibel; ++d) {
      std::int32_t anzahl = 1;
      for (std::int32_t i = 0; i < d; ++i) anzahl *= p;
      for (std::int32_t t = 0; t < anzahl && irreduzibel; ++t) {
        Polynom rest = r.Rest(m, ModulNr(p, d, t));
        rest.Modulo(p);
        irreduzibel = rest.Wert(p) != 0;
      }
    }
    if (irreduzibel) return m;
  }
}

void Feldaufbau(benchmark::State& state, std::int32_t n, std::int32_t p, std::int32_t q,
                std::optional<Polynom> modul) {
  std::int64_t bytes = 0;
  for (auto _ : state) {
    std::unique_ptr<C_Galois> feld =
        modul ? std::make_unique<C_Galois>(n, p, q, *modul) : std::make_unique<C_Galois>(n, p, q);
    bytes = feld->AddTabelle().Speicherbedarf() + feld->MultTabelle()->Speicherbedarf();
    benchmark::DoNotOptimize(feld->Multiplikation(n - 1, n - 1));
  }
  const double zellen = 2.0 * static_cast<double>(C_Tabelle::Zellenzahl(n));
  state.counters["Zellen"] = zellen;
  state.counters["Bytes_je_Zelle"] = static_cast<double>(bytes) / zellen;
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_GF256(benchmark::State& s) { Feldaufbau(s, 256, 2, 8, Modul("x^8+x^4+x^3+x+1", 2, 8)); }
void BM_GF4096(benchmark::State& s) { Feldaufbau(s, 4096, 2, 12, Modul("x^12+x^6+x^4+x+1", 2, 12)); }
void BM_GF4093(benchmark::State& s) { Feldaufbau(s, 4093, 4093, 1, std::nullopt); }
void BM_GF2187(benchmark::State& s) { Feldaufbau(s, 2187, 3, 7, ErstesIrreduzibles(3, 7)); }
void BM_GF16384(benchmark::State& s) { Feldaufbau(s, 16384, 2, 14, ErstesIrreduzibles(2, 14)); }
void BM_GF16381(benchmark::State& s) { Feldaufbau(s, 16381, 16381, 1, std::nullopt); }
void BM_GF15625(benchmark::State& s) { Feldaufbau(s, 15625, 5, 6, ErstesIrreduzibles(5, 6)); }
BENCHMARK(BM_GF256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GF4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GF4093)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GF2187)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GF16384)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GF16381)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GF15625)->Unit(benchmark::kMillisecond)->Iterations(3);

// Fast builder against the polynomial route on GF(2^10), both tables, in the
// same run; the ratio is printed by the second benchmark.

void BM_GF1024_Referenz(benchmark::State& state) {
  const Polynom m = Modul("x^10+x^3+1", 2, 10);
  const PolyArray elemente = Elemente(1024, 2, 10);
  for (auto _ : state) {
    C_Addtabelle a;
    C_Multtabelle t;
    a.AufbauenReferenz(1024, 2, elemente);
    t.AufbauenReferenz(1024, 2, 10, &m, elemente);
    benchmark::DoNotOptimize(t.Ergebnis(1023, 1023));
  }
}

void BM_GF1024_Schnell(benchmark::State& state) {
  const Polynom m = Modul("x^10+x^3+1", 2, 10);
  for (auto _ : state) {
    C_Addtabelle a;
    C_Multtabelle t;
    a.Aufbauen(1024, 2, 10);
    t.Aufbauen(1024, 2, 10, &m);
    benchmark::DoNotOptimize(t.Ergebnis(1023, 1023));
  }
}

// Both builders timed inside one benchmark, so the ratio comes from one run.
void BM_GF1024_Verhaeltnis(benchmark::State& state) {
  const Polynom m = Modul("x^10+x^3+1", 2, 10);
  const PolyArray elemente = Elemente(1024, 2, 10);
  double referenz = 0, schnell = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    {
      C_Addtabelle a;
      C_Multtabelle t;
      a.AufbauenReferenz(1024, 2, elemente);
      t.AufbauenReferenz(1024, 2, 10, &m, elemente);
      benchmark::DoNotOptimize(t.Ergebnis(1023, 1023));
    }
    auto t1 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) {
      C_Addtabelle a;
      C_Multtabelle t;
      a.Aufbauen(1024, 2, 10);
      t.Aufbauen(1024, 2, 10, &m);
      benchmark::DoNotOptimize(t.Ergebnis(1023, 1023));
    }
    auto t2 = std::chrono::steady_clock::now();
    referenz += std::chrono::duration<double>(t1 - t0).count();
    schnell += std::chrono::duration<double>(t2 - t1).count() / 20;
  }
  state.counters["Referenz_ms"] = 1000 * referenz / static_cast<double>(state.iterations());
  state.counters["Schnell_ms"] = 1000 * schnell / static_cast<double>(state.iterations());
  state.counters["Faktor"] = referenz / schnell;
}
BENCHMARK(BM_GF1024_Referenz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GF1024_Schnell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GF1024_Verhaeltnis)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Ergebnis(benchmark::State& state) {
  const C_Galois gf(4096, 2, 12, Modul("x^12+x^6+x^4+x+1", 2, 12));
  std::mt19937 zufall(1);
  std::vector<std::int32_t> a(4096), b(4096);
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i] = static_cast<std::int32_t>(zufall() % 4096);
    b[i] = static_cast<std::int32_t>(zufall() % 4096);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gf.Multiplikation(a[i], b[i]));
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_Ergebnis);

}  // namespace

BENCHMARK_MAIN();
