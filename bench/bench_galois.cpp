// Building and looking up the operation tables.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

// --- Build time against the memory bound ---
//
// The bound: the same number of bytes written into fresh, 2 MiB-aligned
// anonymous memory advised for huge pages, one region per table, measured in
// the same process in turn with the build. "First": the build, and the bound,
// each as the first thing a fresh child process does; "warm": after an
// unmeasured build of the same field in this process.

struct Vergleichsfeld {
  const char* name;
  std::int32_t n, p, q;
};

constexpr Vergleichsfeld Vergleichsfelder[] = {
    {"GF(1021)", 1021, 1021, 1}, {"GF(1024)", 1024, 2, 10},  {"GF(4093)", 4093, 4093, 1},
    {"GF(4096)", 4096, 2, 12},   {"GF(15625)", 15625, 5, 6}, {"GF(16381)", 16381, 16381, 1},
    {"GF(16384)", 16384, 2, 14},
};
constexpr int Runden = 5;

std::optional<Polynom> VergleichsModul(const Vergleichsfeld& f) {
  if (f.q == 1) return std::nullopt;
  return ErstesIrreduzibles(f.p, f.q);
}

// Wall-clock and processor time of this thread (user and kernel, so that
// page faults count): on a shared machine the second shows what the work
// itself costs when other processes take turns on the cores.
struct Zeit {
  double wand = 0, cpu = 0;
};

Zeit Jetzt() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
          static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec)};
}

Zeit Dauer(const Zeit& von, const Zeit& bis) { return {bis.wand - von.wand, bis.cpu - von.cpu}; }

// Time of one build of the field, both tables, as the program does it.
Zeit Aufbauzeit(const Vergleichsfeld& f, const std::optional<Polynom>& modul) {
  const Zeit t0 = Jetzt();
  auto feld =
      modul ? std::make_unique<C_Galois>(f.n, f.p, f.q, *modul) : std::make_unique<C_Galois>(f.n, f.p, f.q);
  const Zeit t1 = Jetzt();
  benchmark::DoNotOptimize(feld->Multiplikation(f.n - 1, f.n - 1));
  return Dauer(t0, t1);
}

// Time to write the bytes of both tables into fresh huge-page memory.
Zeit Schrankenzeit(std::int32_t n) {
  constexpr std::size_t Seite = std::size_t{2} << 20;
  const std::size_t bytes = static_cast<std::size_t>(C_Tabelle::Zellenzahl(n)) * sizeof(std::uint16_t);
  const std::size_t laenge = (bytes + Seite - 1) / Seite * Seite + Seite;
  void* bereich[2] = {};
  const Zeit t0 = Jetzt();
  for (void*& b : bereich) {
    b = mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (b == MAP_FAILED) std::abort();
    auto* anfang =
        reinterpret_cast<unsigned char*>((reinterpret_cast<std::uintptr_t>(b) + Seite - 1) / Seite * Seite);
    madvise(anfang, laenge - Seite, MADV_HUGEPAGE);
    std::memset(anfang, 0x5a, bytes);
    benchmark::ClobberMemory();
  }
  const Zeit t1 = Jetzt();
  for (void* b : bereich) munmap(b, laenge);
  return Dauer(t0, t1);
}

double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const std::size_t m = werte.size() / 2;
  return werte.size() % 2 ? werte[m] : (werte[m - 1] + werte[m]) / 2;
}

// In a child process, as the first thing it does: one build, or the bound,
// as "<wall seconds> <processor seconds>".
int ErstesImKind(const char* art, const char* name) {
  for (const Vergleichsfeld& f : Vergleichsfelder)
    if (std::strcmp(f.name, name) == 0) {
      const bool aufbau = std::strcmp(art, "aufbau") == 0;
      const std::optional<Polynom> modul = aufbau ? VergleichsModul(f) : std::nullopt;
      const Zeit z = aufbau ? Aufbauzeit(f, modul) : Schrankenzeit(f.n);
      std::printf("%.9f %.9f\n", z.wand, z.cpu);
      return 0;
    }
  return 2;
}

// Runs this program as a child for one first build or bound; false if it
// failed.
bool ImKind(const char* art, const Vergleichsfeld& f, Zeit& zeit) {
  int rohr[2];
  if (pipe(rohr) != 0) return false;
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
  char programm[] = "/proc/self/exe";
  char schalter[] = "--erstes";
  std::string artname = art, feldname = f.name;
  char* argumente[] = {programm, schalter, artname.data(), feldname.data(), nullptr};
  pid_t kind = 0;
  const int fehler = posix_spawn(&kind, programm, &aktionen, nullptr, argumente, environ);
  posix_spawn_file_actions_destroy(&aktionen);
  close(rohr[1]);
  std::string ausgabe;
  char puffer[256];
  for (ssize_t gelesen; fehler == 0 && (gelesen = read(rohr[0], puffer, sizeof puffer)) > 0;)
    ausgabe.append(puffer, static_cast<std::size_t>(gelesen));
  close(rohr[0]);
  int status = 0;
  if (fehler != 0 || waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  return std::sscanf(ausgabe.c_str(), "%lf %lf", &zeit.wand, &zeit.cpu) == 2;
}

struct Verhaeltniszeile {
  std::string name;
  Zeit erstAufbau, erstSchranke, warmAufbau, warmSchranke;
};

// Medians of wall and processor time, each on its own.
Zeit Median(const std::vector<Zeit>& zeiten) {
  std::vector<double> wand, cpu;
  for (const Zeit& z : zeiten) {
    wand.push_back(z.wand);
    cpu.push_back(z.cpu);
  }
  return {Median(wand), Median(cpu)};
}
std::vector<Verhaeltniszeile> Verhaeltnisse;

void BM_Schranke(benchmark::State& state, const Vergleichsfeld f) {
  const std::optional<Polynom> modul = VergleichsModul(f);
  for (auto _ : state) {
    std::vector<Zeit> erstA, erstS, warmA, warmS;
    for (int r = 0; r < Runden; ++r) {
      Zeit a, s;
      if (!ImKind("schranke", f, s) || !ImKind("aufbau", f, a)) {
        state.SkipWithError("a first build or bound in a child process failed");
        return;
      }
      erstA.push_back(a);
      erstS.push_back(s);
    }
    Aufbauzeit(f, modul);
    for (int r = 0; r < Runden; ++r) {
      warmS.push_back(Schrankenzeit(f.n));
      warmA.push_back(Aufbauzeit(f, modul));
    }
    const Verhaeltniszeile z{f.name, Median(erstA), Median(erstS), Median(warmA), Median(warmS)};
    state.SetIterationTime(z.warmAufbau.wand);
    state.counters["erst_ms"] = 1000 * z.erstAufbau.wand;
    state.counters["erst_Schranke_ms"] = 1000 * z.erstSchranke.wand;
    state.counters["erst_Faktor"] = z.erstAufbau.wand / z.erstSchranke.wand;
    state.counters["warm_ms"] = 1000 * z.warmAufbau.wand;
    state.counters["warm_Schranke_ms"] = 1000 * z.warmSchranke.wand;
    state.counters["warm_Faktor"] = z.warmAufbau.wand / z.warmSchranke.wand;
    Verhaeltnisse.push_back(z);
  }
}

void VerhaeltnisseDrucken() {
  if (Verhaeltnisse.empty()) return;
  auto tabelle = [](const char* titel, double Zeit::*art) {
    std::printf("\n%s (median of %d rounds; first = fresh process)\n", titel, Runden);
    std::printf("%-10s %12s %12s %7s %12s %12s %7s\n", "field", "first ms", "bound ms", "ratio", "warm ms",
                "bound ms", "ratio");
    for (const Verhaeltniszeile& z : Verhaeltnisse)
      std::printf("%-10s %12.3f %12.3f %7.2f %12.3f %12.3f %7.2f\n", z.name.c_str(),
                  1000 * (z.erstAufbau.*art), 1000 * (z.erstSchranke.*art),
                  z.erstAufbau.*art / (z.erstSchranke.*art), 1000 * (z.warmAufbau.*art),
                  1000 * (z.warmSchranke.*art), z.warmAufbau.*art / (z.warmSchranke.*art));
  };
  tabelle("Build against the memory bound, wall-clock time", &Zeit::wand);
  tabelle("The same in processor time of the measuring thread", &Zeit::cpu);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--erstes") == 0) return ErstesImKind(argv[2], argv[3]);
  for (const Vergleichsfeld& f : Vergleichsfelder)
    benchmark::RegisterBenchmark((std::string("BM_Schranke/") + f.name).c_str(), BM_Schranke, f)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  VerhaeltnisseDrucken();
  return 0;
}
