// The large-field calculator: one operation on prepared elements (FLINT
// through our wrapper), and the whole path from typed text to result text
// that a keystroke in the window takes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gross/u_GrosserKoerper.h"

namespace {

struct Feld {
  const char* p;
  const char* modul;
  const char* a;
  const char* b;
};

// Operands with every limb in use.
const Feld Gcm = {"2", "x^128+x^7+x^2+x+1", "0x6513270e269e0d37f2a74de452e6b438",
                  "0xd23f0824128b2f330c5c7fd0a6a3a450"};
const Feld F25519 = {"2^255-19", "-",
                     "28740435524415131694294057249772765043692605353952986724628956320790555982633",
                     "53463603451052231674657622681100784536382403748031557092301973469741389361492"};
const Feld P256 = {"2^256-2^224+2^192+2^96-1", "-",
                   "48439561293906451759052585252797914202762949526041747995844080717082404635286",
                   "36134250956749795798585127919587881956611106672985015071877198253568414405109"};
const Feld Aes = {"2", "x^8+x^4+x^3+x+1", "0x53", "0xca"};

const Feld& Waehlen(int i) {
  static const std::vector<const Feld*> felder = {&Gcm, &F25519, &P256, &Aes};
  return *felder[static_cast<std::size_t>(i)];
}

void Namen(benchmark::internal::Benchmark* b) { b->ArgNames({"feld"})->Arg(0)->Arg(1)->Arg(2)->Arg(3); }

void BM_Multiplizieren(benchmark::State& state) {
  const Feld& f = Waehlen(static_cast<int>(state.range(0)));
  const C_GrosserKoerper k(f.p, f.modul);
  const FgRing& ring = k.Ring();
  const FgElement a = k.Lesen(f.a).wert, b = k.Lesen(f.b).wert;
  FgElement r = ring.Null();
  for (auto _ : state) {
    ring.Multiplizieren(r, a, b);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(k.Name());
}
BENCHMARK(BM_Multiplizieren)->Apply(Namen);

void BM_Invertieren(benchmark::State& state) {
  const Feld& f = Waehlen(static_cast<int>(state.range(0)));
  const C_GrosserKoerper k(f.p, f.modul);
  const FgRing& ring = k.Ring();
  const FgElement a = k.Lesen(f.a).wert;
  FgElement r = ring.Null();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ring.Invertieren(r, a));
  }
  state.SetLabel(k.Name());
}
BENCHMARK(BM_Invertieren)->Apply(Namen);

void BM_Potenz(benchmark::State& state) {
  const Feld& f = Waehlen(static_cast<int>(state.range(0)));
  const C_GrosserKoerper k(f.p, f.modul);
  const FgRing& ring = k.Ring();
  const FgElement a = k.Lesen(f.a).wert;
  const FgZahl e = k.P().Potenz(static_cast<std::uint64_t>(k.Q())) - FgZahl(2);
  FgElement r = ring.Null();
  for (auto _ : state) ring.Potenzieren(r, a, e);
  state.SetLabel(k.Name() + ", Exponent p^q-2");
}
BENCHMARK(BM_Potenz)->Apply(Namen)->Unit(benchmark::kMicrosecond);

// What one keystroke costs in the window: read both operands from text,
// multiply, write the result text (and the worked steps where q <= 16).
void BM_TastendruckMal(benchmark::State& state) {
  const Feld& f = Waehlen(static_cast<int>(state.range(0)));
  const C_GrosserKoerper k(f.p, f.modul);
  for (auto _ : state) benchmark::DoNotOptimize(k.Rechnen(GkOp::Mal, f.a, f.b));
  state.SetLabel(k.Name());
}
BENCHMARK(BM_TastendruckMal)->Apply(Namen)->Unit(benchmark::kMicrosecond);

void BM_TastendruckInv(benchmark::State& state) {
  const Feld& f = Waehlen(static_cast<int>(state.range(0)));
  const C_GrosserKoerper k(f.p, f.modul);
  for (auto _ : state) benchmark::DoNotOptimize(k.Rechnen(GkOp::Inv, f.a));
  state.SetLabel(k.Name());
}
BENCHMARK(BM_TastendruckInv)->Apply(Namen)->Unit(benchmark::kMicrosecond);

// Choosing a preset: parse p (primality proof), build the field and give
// the verdict (factoring p^q - 1 once).
void BM_FeldMitUrteil(benchmark::State& state) {
  const Feld& f = Waehlen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const C_GrosserKoerper k(f.p, f.modul);
    benchmark::DoNotOptimize(k.Urteil());
  }
}
BENCHMARK(BM_FeldMitUrteil)->Apply(Namen)->Unit(benchmark::kMillisecond);

// The multiplicative order, group order already factored.
void BM_Ordnung(benchmark::State& state) {
  const Feld& f = Waehlen(static_cast<int>(state.range(0)));
  const C_GrosserKoerper k(f.p, f.modul);
  const FgElement a = k.Lesen(f.a).wert;
  k.Gruppenfaktoren();
  for (auto _ : state) benchmark::DoNotOptimize(k.Ordnung(a));
}
BENCHMARK(BM_Ordnung)->Apply(Namen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
