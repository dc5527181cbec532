// Field files: saving and loading GF(2^10) with the polynomial x^10+x^3+1
// (both tables, about 50 MB of XML), and the memory that loading needs on top
// of the field it builds.
//
// Memory is measured two ways in BM_LadenSpeicher:
// - "new_*": a counting replacement of the global operator new/delete, which
//   sees every C++ allocation of the reader (tables, polynomials, texts);
// - "rss_*": the process's resident set from /proc/self/status, with the
//   peak (VmHWM) reset through /proc/self/clear_refs before loading, which
//   also covers expat's own buffers (allocated with malloc).
// In both, "ueber_Feld" is the peak during the load minus what the loaded
// field still holds afterwards.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "files/u_Datei.h"

namespace {

std::atomic<std::int64_t> belegt{0};
std::atomic<std::int64_t> spitze{0};

void Zaehlen(std::int64_t delta) {
  const std::int64_t jetzt = belegt.fetch_add(delta) + delta;
  std::int64_t alt = spitze.load();
  while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
  }
}

}  // namespace

// Each block carries its size in front, so that delete can count it.
void* operator new(std::size_t groesse) {
  auto* block = static_cast<std::size_t*>(std::malloc(groesse + 16));
  if (block == nullptr) throw std::bad_alloc();
  *block = groesse;
  Zaehlen(static_cast<std::int64_t>(groesse));
  return reinterpret_cast<char*>(block) + 16;
}
void* operator new[](std::size_t groesse) { return operator new(groesse); }
void operator delete(void* zeiger) noexcept {
  if (zeiger == nullptr) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(zeiger) - 16);
  Zaehlen(-static_cast<std::int64_t>(*block));
  std::free(block);
}
void operator delete[](void* zeiger) noexcept { operator delete(zeiger); }
void operator delete(void* zeiger, std::size_t) noexcept { operator delete(zeiger); }
void operator delete[](void* zeiger, std::size_t) noexcept { operator delete(zeiger); }

namespace {

const std::string Dateiname = "/tmp/zerlavik_bench_GF_1024_" + std::to_string(::getpid()) + ".xml";
const std::string& Datei() { return Dateiname; }

const C_Galois& Feld1024() {
  static const C_Galois feld = [] {
    Polynom P;
    if (!PolynomEinlesen(P, "x^10+x^3+1", 2, 10)) std::abort();
    return C_Galois(1024, 2, 10, P);
  }();
  return feld;
}

void DateiAnlegen() {
  static bool angelegt = false;
  if (!angelegt) FeldSpeichern(Datei(), Feld1024());
  angelegt = true;
}

// A value in kB of /proc/self/status, in bytes.
std::int64_t Status(const char* schluessel) {
  std::ifstream ein("/proc/self/status");
  std::string zeile;
  const std::string prefix = std::string(schluessel) + ":";
  while (std::getline(ein, zeile))
    if (zeile.rfind(prefix, 0) == 0) return std::atoll(zeile.c_str() + prefix.size()) * 1024;
  return -1;
}

void BM_Speichern(benchmark::State& state) {
  const C_Galois& feld = Feld1024();
  for (auto _ : state) FeldSpeichern(Datei(), feld);
  std::ifstream ein(Datei(), std::ios::binary | std::ios::ate);
  state.counters["MB"] = static_cast<double>(ein.tellg()) / 1e6;
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_Laden(benchmark::State& state) {
  DateiAnlegen();
  for (auto _ : state) {
    auto feld = FeldLaden(Datei());
    benchmark::DoNotOptimize(feld.get());
  }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_LadenSpeicher(benchmark::State& state) {
  DateiAnlegen();
  for (auto _ : state) {
    ::malloc_trim(0);
    {
      std::ofstream zuruecksetzen("/proc/self/clear_refs");
      zuruecksetzen << "5";
    }
    const std::int64_t rssVorher = Status("VmRSS");
    const std::int64_t newVorher = belegt.load();
    spitze.store(newVorher);

    auto feld = FeldLaden(Datei());

    const std::int64_t newSpitze = spitze.load() - newVorher;
    const std::int64_t newFeld = belegt.load() - newVorher;
    const std::int64_t rssSpitze = Status("VmHWM") - rssVorher;
    ::malloc_trim(0);
    const std::int64_t rssFeld = Status("VmRSS") - rssVorher;
    state.counters["new_Feld_MB"] = static_cast<double>(newFeld) / 1e6;
    state.counters["new_ueber_Feld_MB"] = static_cast<double>(newSpitze - newFeld) / 1e6;
    state.counters["rss_Feld_MB"] = static_cast<double>(rssFeld) / 1e6;
    state.counters["rss_ueber_Feld_MB"] = static_cast<double>(rssSpitze - rssFeld) / 1e6;
    benchmark::DoNotOptimize(feld.get());
  }
}
BENCHMARK(BM_LadenSpeicher)->Iterations(1)->Unit(benchmark::kMillisecond);

// Removes the file when the program ends.
struct Aufraeumen {
  ~Aufraeumen() { std::remove(Datei().c_str()); }
} aufraeumen;

}  // namespace

BENCHMARK_MAIN();
