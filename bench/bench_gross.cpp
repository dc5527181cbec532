// The large-field calculator: one operation on prepared elements, and the
// whole path from typed text to result text that a keystroke in the window
// takes. Rows are named with their field. For the binary-field rows PARI/GP's
// figure (measured here by running gp once, when it is installed) or else the
// target is printed beside ours at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/Parigp.h"
#include "gross/u_GrosserKoerper.h"
#include "zahlentheorie/u_Gf2.h"

namespace {

struct Feld {
  const char* name;
  const char* p;
  const char* modul;
  const char* a;
  const char* b;
};

// Operands with every limb in use.
const Feld Gcm = {"GF(2^128)", "2", "x^128+x^7+x^2+x+1", "0x6513270e269e0d37f2a74de452e6b438",
                  "0xd23f0824128b2f330c5c7fd0a6a3a450"};
const Feld F25519 = {"GF(2^255-19)", "2^255-19", "-",
                     "28740435524415131694294057249772765043692605353952986724628956320790555982633",
                     "53463603451052231674657622681100784536382403748031557092301973469741389361492"};
const Feld P256 = {"GF(P-256)", "2^256-2^224+2^192+2^96-1", "-",
                   "48439561293906451759052585252797914202762949526041747995844080717082404635286",
                   "36134250956749795798585127919587881956611106672985015071877198253568414405109"};
const Feld Aes = {"GF(2^8)", "2", "x^8+x^4+x^3+x+1", "0x53", "0xca"};
const Feld* const Felder[] = {&Gcm, &F25519, &P256, &Aes};

// An element of GF(2^1279) with bits spread over the whole width.
const char* const Element1279 = "x^1278+x^1000+x^640+x^333+x^64+x^7+1";

// A degree-1000 polynomial over GF(2) with random lower coefficients
// (splitmix64 from seed 1, constant term 1), as the tests use it.
Gf2Bits Zufall1000() {
  std::uint64_t s = 1;
  Gf2Bits m;
  for (int i = 0; i < 16; ++i) {
    s += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    m.push_back(z ^ (z >> 31));
  }
  for (std::int64_t i = 1000; i < 1024; ++i) Gf2Setzen(m, i, false);
  Gf2Setzen(m, 1000, true);
  Gf2Setzen(m, 0, true);
  return m;
}

FgPolynom AlsFg(const Gf2Bits& a) {
  FgPolynom p;
  for (std::int64_t i = 0; i <= Gf2Grad(a); ++i) p.push_back(FgZahl(Gf2Koeffizient(a, i) ? 1 : 0));
  return p;
}

void Multiplizieren(benchmark::State& state, const Feld& f) {
  const C_GrosserKoerper k(f.p, f.modul);
  const FgRing& ring = k.Ring();
  const FgElement a = k.Lesen(f.a).wert, b = k.Lesen(f.b).wert;
  FgElement r = ring.Null();
  for (auto _ : state) {
    ring.Multiplizieren(r, a, b);
    benchmark::DoNotOptimize(r);
  }
}

void Invertieren(benchmark::State& state, const Feld& f) {
  const C_GrosserKoerper k(f.p, f.modul);
  const FgRing& ring = k.Ring();
  const FgElement a = k.Lesen(f.a).wert;
  FgElement r = ring.Null();
  for (auto _ : state) benchmark::DoNotOptimize(ring.Invertieren(r, a));
}

void Potenz(benchmark::State& state, const Feld& f) {
  const C_GrosserKoerper k(f.p, f.modul);
  const FgRing& ring = k.Ring();
  const FgElement a = k.Lesen(f.a).wert;
  const FgZahl e = k.P().Potenz(static_cast<std::uint64_t>(k.Q())) - FgZahl(2);
  FgElement r = ring.Null();
  for (auto _ : state) ring.Potenzieren(r, a, e);
  state.SetLabel("Exponent p^q-2");
}

// What one keystroke costs in the window: read both operands from text,
// multiply, write the result text (and the worked steps where q <= 16).
void TastendruckMal(benchmark::State& state, const Feld& f) {
  const C_GrosserKoerper k(f.p, f.modul);
  for (auto _ : state) benchmark::DoNotOptimize(k.Rechnen(GkOp::Mal, f.a, f.b));
}

void TastendruckInv(benchmark::State& state, const Feld& f) {
  const C_GrosserKoerper k(f.p, f.modul);
  for (auto _ : state) benchmark::DoNotOptimize(k.Rechnen(GkOp::Inv, f.a));
}

// Choosing a preset: parse p (primality proof), build the field and give
// the verdict (factoring p^q - 1 once).
void FeldMitUrteil(benchmark::State& state, const Feld& f) {
  for (auto _ : state) {
    const C_GrosserKoerper k(f.p, f.modul);
    benchmark::DoNotOptimize(k.Urteil());
  }
}

// The multiplicative order, group order already factored.
void Ordnung(benchmark::State& state, const Feld& f) {
  const C_GrosserKoerper k(f.p, f.modul);
  const FgElement a = k.Lesen(f.a).wert;
  k.Gruppenfaktoren();
  for (auto _ : state) benchmark::DoNotOptimize(k.Ordnung(a));
}

// The factorisation the calculator's verdict on a reducible modulus needs.
void Faktorisieren1000(benchmark::State& state) {
  const FgPolynom m = AlsFg(Zufall1000());
  for (auto _ : state) benchmark::DoNotOptimize(FgFaktorisierenPolynom(FgZahl(2), m));
}

void Minimalpolynom1279(benchmark::State& state) {
  const C_GrosserKoerper k("2", "x^1279+x^216+1");
  const FgElement a = k.Lesen(Element1279).wert;
  for (auto _ : state) benchmark::DoNotOptimize(k.Ring().Minimalpolynom(a));
}

// The same binary-field work through FLINT (one word a coefficient), the
// route p = 2 took before packed words; the minimal polynomial in
// GF(2^1279) is left out there (more than 30 s).
FgPolynom Gcm128() {
  FgPolynom m(129);
  for (int i : {0, 1, 2, 7, 128}) m[static_cast<std::size_t>(i)] = FgZahl(1);
  return m;
}

FgPolynom GcmOperand(const char* hex) {
  FgPolynom a;
  const FgZahl z = *FgZahl::AusHex(std::string(hex).substr(2));
  for (std::int64_t i = 0; i < z.Bits(); ++i) a.push_back(FgZahl(z.Bit(i) ? 1 : 0));
  return a;
}

void MultiplizierenFlint(benchmark::State& state) {
  const FgRing ring(FgZahl(2), Gcm128(), FgWeg::Flint);
  const FgElement a = ring.AusPolynom(GcmOperand(Gcm.a)), b = ring.AusPolynom(GcmOperand(Gcm.b));
  FgElement r = ring.Null();
  for (auto _ : state) {
    ring.Multiplizieren(r, a, b);
    benchmark::DoNotOptimize(r);
  }
}

void InvertierenFlint(benchmark::State& state) {
  const FgRing ring(FgZahl(2), Gcm128(), FgWeg::Flint);
  const FgElement a = ring.AusPolynom(GcmOperand(Gcm.a));
  FgElement r = ring.Null();
  for (auto _ : state) benchmark::DoNotOptimize(ring.Invertieren(r, a));
}

void OrdnungFlint(benchmark::State& state) {
  const FgRing ring(FgZahl(2), Gcm128(), FgWeg::Flint);
  const FgElement a = ring.AusPolynom(GcmOperand(Gcm.a));
  const auto faktoren = FgFaktorisierenPotenzMinusEins(FgZahl(2), 128);
  for (auto _ : state) benchmark::DoNotOptimize(ring.Ordnung(a, *faktoren));
}

void Faktorisieren1000Flint(benchmark::State& state) {
  const FgPolynom m = AlsFg(Zufall1000());
  for (auto _ : state) benchmark::DoNotOptimize(FgFaktorisierenPolynom(FgZahl(2), m, FgWeg::Flint));
}

// The one factoring of p^q - 1 from scratch, as a process's first question
// meets it (the kept results are forgotten before every call).
void PotenzMinusEins(benchmark::State& state, FgZahl p, std::int64_t q) {
  for (auto _ : state) {
    FgZwischenspeicherLeeren();
    benchmark::DoNotOptimize(FgFaktorisierenPotenzMinusEins(p, q));
  }
}

void PotenzMinusEinsAnmelden() {
  const FgZahl zwei(2);
  const FgZahl p25519 = zwei.Potenz(255) - FgZahl(19);
  const FgZahl p256 = zwei.Potenz(256) - zwei.Potenz(224) + zwei.Potenz(192) + zwei.Potenz(96) - FgZahl(1);
  const struct {
    const char* name;
    FgZahl p;
    std::int64_t q;
  } zeilen[] = {
      {"2^128-1", zwei, 128},
      {"2^126-2", zwei.Potenz(126) - FgZahl(1), 1},
      {"2^127-2", zwei.Potenz(127) - FgZahl(1), 1},
      {"2^163-1", zwei, 163},
      {"2^233-1", zwei, 233},
      {"3^100-1", FgZahl(3), 100},
      {"(2^255-19)-1", p25519, 1},
      {"P-256 - 1", p256, 1},
  };
  for (const auto& z : zeilen)
    benchmark::RegisterBenchmark((std::string("BM_FaktorisierenPotenzMinusEins/") + z.name).c_str(),
                                 PotenzMinusEins, z.p, z.q)
        ->Unit(benchmark::kMillisecond);
}

// ------------------------------------------------------------ PARI/GP beside

struct Vergleich {
  const char* zeile;     // our row
  const char* pariName;  // the key gp prints
  double ziel;           // seconds
};
const Vergleich Vergleiche[] = {
    {"BM_Multiplizieren/GF(2^128)", "mal", 0.3e-6},
    {"BM_Invertieren/GF(2^128)", "inv", 3.5e-6},
    {"BM_Ordnung/GF(2^128)", "ord", 0.4e-3},
    {"BM_Faktorisieren/GF(2)[x] Grad 1000", "fakt", 4e-3},
    {"BM_Minimalpolynom/GF(2^1279)", "minpoly", 2e-3},
    {"BM_FaktorisierenPotenzMinusEins/2^128-1", "fakt128", 3e-3},
    {"BM_FaktorisierenPotenzMinusEins/2^126-2", "fakt126", 3e-3},
};

// gp measures the same operations on the same operands; seconds per operation.
std::map<std::string, double> ParigpMessen() {
  const std::string f1000 = Gf2Hex(Zufall1000());
  const std::string skript =
      "default(parisizemax, 400000000);\n"
      "P(n) = Pol(binary(n))*Mod(1,2);\n"
      "T(n, s) = (getabstime() - s) / 1000.0 / n;\n"
      "g = ffgen(Mod(1,2)*(x^128+x^7+x^2+x+1), 't);\n"
      "a = subst(lift(P(" +
      std::string(Gcm.a) + ")), x, g); b = subst(lift(P(" + Gcm.b +
      ")), x, g);\n"
      "n = 400000; s = getabstime(); for(i = 1, n, c = a*b); printf(\"mal %.3f\\n\", T(n, s) * 1e9);\n"
      "n = 40000; s = getabstime(); for(i = 1, n, c = 1/a); printf(\"inv %.3f\\n\", T(n, s) * 1e9);\n"
      "N = 2^128 - 1; o = [N, factor(N)];\n"
      "n = 400; s = getabstime(); for(i = 1, n, c = fforder(a, o)); printf(\"ord %.3f\\n\", T(n, s) * 1e9);\n"
      "f = P(" +
      f1000 +
      ");\n"
      "n = 40; s = getabstime(); for(i = 1, n, c = factor(f)); printf(\"fakt %.3f\\n\", T(n, s) * 1e9);\n"
      "h = ffgen(Mod(1,2)*(x^1279+x^216+1), 'u); e = subst(" +
      Element1279 +
      ", x, h);\n"
      "n = 40; s = getabstime(); for(i = 1, n, c = minpoly(e)); printf(\"minpoly %.3f\\n\", T(n, s) * 1e9);\n"
      "n = 20; s = getabstime(); for(i = 1, n, c = factor(2^128 - 1)); printf(\"fakt128 %.3f\\n\", T(n, s) * "
      "1e9);\n"
      "n = 20; s = getabstime(); for(i = 1, n, c = factor(2^126 - 2)); printf(\"fakt126 %.3f\\n\", T(n, s) * "
      "1e9);\n"
      "quit\n";
  return GpSkriptMessen(skript);
}

// Passes every run to the reporter --benchmark_format asks for (console,
// json, csv) and keeps our time per operation of the rows that have a
// PARI/GP counterpart.
class MitParigp : public benchmark::BenchmarkReporter {
 public:
  MitParigp() : anzeige_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override {
    // The library sets the streams on this reporter only.
    anzeige_->SetOutputStream(&GetOutputStream());
    anzeige_->SetErrorStream(&GetErrorStream());
    return anzeige_->ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    anzeige_->ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
        unsere_[r.benchmark_name()] = r.cpu_accumulated_time / static_cast<double>(r.iterations);
  }

  void Finalize() override { anzeige_->Finalize(); }

  // After the usual output; on stderr when stdout carries JSON or CSV.
  void Tabelle(std::FILE* aus) const {
    bool gefragt = false;
    for (const Vergleich& v : Vergleiche) gefragt = gefragt || unsere_.count(v.zeile) > 0;
    if (!gefragt) return;
    const std::map<std::string, double> pari = ParigpMessen();
    std::fprintf(aus, "\n%-40s %12s %12s %10s %12s\n", "Zeile", "Zerlavik", pari.empty() ? "-" : "PARI/GP",
                 pari.empty() ? "" : "PARI÷wir", "Ziel");
    for (const Vergleich& v : Vergleiche) {
      const auto it = unsere_.find(v.zeile);
      if (it == unsere_.end()) continue;
      const auto p = pari.find(v.pariName);
      if (p != pari.end())
        std::fprintf(aus, "%-40s %12s %12s %10.2f %12s\n", v.zeile, Zeit(it->second).c_str(),
                     Zeit(p->second).c_str(), p->second / it->second, Zeit(v.ziel).c_str());
      else
        std::fprintf(aus, "%-40s %12s %12s %10s %12s\n", v.zeile, Zeit(it->second).c_str(), "-", "",
                     Zeit(v.ziel).c_str());
    }
    if (pari.empty())
      std::fprintf(aus, GpVorhanden() ? "(gp gab keine Zahlen: statt PARI/GP die Ziele)\n"
                                      : "(gp ist nicht installiert: statt PARI/GP die Ziele)\n");
  }

 private:
  static std::string Zeit(double s) {
    char b[32];
    if (s < 1e-3)
      std::snprintf(b, sizeof b, "%.3g µs", s * 1e6);
    else
      std::snprintf(b, sizeof b, "%.3g ms", s * 1e3);
    return b;
  }
  std::unique_ptr<benchmark::BenchmarkReporter> anzeige_;
  std::map<std::string, double> unsere_;
};

void Anmelden() {
  using benchmark::kMicrosecond;
  using benchmark::kMillisecond;
  using benchmark::kNanosecond;
  struct Art {
    const char* name;
    void (*fn)(benchmark::State&, const Feld&);
    benchmark::TimeUnit einheit;
  };
  const Art arten[] = {
      {"BM_Multiplizieren", Multiplizieren, kNanosecond},
      {"BM_Invertieren", Invertieren, kNanosecond},
      {"BM_Potenz", Potenz, kMicrosecond},
      {"BM_TastendruckMal", TastendruckMal, kMicrosecond},
      {"BM_TastendruckInv", TastendruckInv, kMicrosecond},
      {"BM_FeldMitUrteil", FeldMitUrteil, kMillisecond},
      {"BM_Ordnung", Ordnung, kMicrosecond},
  };
  for (const Art& art : arten)
    for (const Feld* f : Felder)
      benchmark::RegisterBenchmark((std::string(art.name) + "/" + f->name).c_str(), art.fn, *f)
          ->Unit(art.einheit);
  benchmark::RegisterBenchmark("BM_Faktorisieren/GF(2)[x] Grad 1000", Faktorisieren1000)->Unit(kMillisecond);
  benchmark::RegisterBenchmark("BM_Minimalpolynom/GF(2^1279)", Minimalpolynom1279)->Unit(kMillisecond);
  benchmark::RegisterBenchmark("BM_Multiplizieren/GF(2^128)/FLINT", MultiplizierenFlint)->Unit(kNanosecond);
  benchmark::RegisterBenchmark("BM_Invertieren/GF(2^128)/FLINT", InvertierenFlint)->Unit(kNanosecond);
  benchmark::RegisterBenchmark("BM_Ordnung/GF(2^128)/FLINT", OrdnungFlint)->Unit(kMicrosecond);
  benchmark::RegisterBenchmark("BM_Faktorisieren/GF(2)[x] Grad 1000/FLINT", Faktorisieren1000Flint)
      ->Unit(kMillisecond);
  PotenzMinusEinsAnmelden();
}

}  // namespace

int main(int argc, char** argv) {
  // Initialize takes the flags out of argv; a JSON or CSV reader of stdout
  // gets only that format.
  bool konsole = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--benchmark_format=", 0) == 0) konsole = a == "--benchmark_format=console";
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Anmelden();
  MitParigp bericht;
  benchmark::RunSpecifiedBenchmarks(&bericht);
  bericht.Tabelle(konsole ? stdout : stderr);
  benchmark::Shutdown();
  return 0;
}
