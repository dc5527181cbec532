// Cryptography over the fields: CRC-32 of a large buffer beside zlib's crc32,
// one AES-128 block with every step recorded, the whole S-box, and discrete
// logarithms in GF(2^64)* and GF(2^61 − 1)*, the latter beside PARI/GP's
// fflog and znlog when gp is installed.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/Parigp.h"
#include "krypto/u_Aes.h"
#include "krypto/u_Crc.h"
#include "krypto/u_Dlog.h"
#include "krypto/u_Koerperwahl.h"

namespace {

constexpr std::size_t Gross = std::size_t{256} << 20;

const std::vector<std::uint8_t>& Puffer() {
  static const std::vector<std::uint8_t> puffer = [] {
    std::vector<std::uint8_t> p(Gross);
    std::mt19937_64 zufall(1);
    for (std::size_t i = 0; i < p.size(); i += 8) {
      const std::uint64_t z = zufall();
      for (std::size_t k = 0; k < 8; ++k) p[i + k] = static_cast<std::uint8_t>(z >> (8 * k));
    }
    return p;
  }();
  return puffer;
}

void Crc32Zerlavik(benchmark::State& state) {
  const auto& p = Puffer();
  C_Crc crc(*CrcSuchen("CRC-32"));
  for (auto _ : state) benchmark::DoNotOptimize(crc.Berechnen(p.data(), p.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(p.size()));
}

void Crc32Zlib(benchmark::State& state) {
  const auto& p = Puffer();
  for (auto _ : state) {
    uLong c = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call; 256 MiB fit.
    c = crc32(c, p.data(), static_cast<uInt>(p.size()));
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(p.size()));
}

// A non-reflected CRC of the same length: the other table direction.
void Crc32Bzip2(benchmark::State& state) {
  const auto& p = Puffer();
  C_Crc crc(*CrcSuchen("CRC-32/BZIP2"));
  for (auto _ : state) benchmark::DoNotOptimize(crc.Berechnen(p.data(), p.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(p.size()));
}

void Aes128Block(benchmark::State& state) {
  const auto schluessel = HexBytesLesen("2b7e151628aed2a6abf7158809cf4f3c", "k");
  AesBlock block{};
  for (std::size_t i = 0; i < 16; ++i) block[i] = static_cast<std::uint8_t>(i * 17);
  AesVerschluesseln(block, schluessel);  // the field of AES is built once
  for (auto _ : state) {
    const AesLauf lauf = AesVerschluesseln(block, schluessel);
    benchmark::DoNotOptimize(lauf.runden.data());
    block[0] ^= lauf.ausgabe[0];
  }
}

// All 256 entries of the S-box and its inverse from a built GF(2^8).
void SboxTabelle(benchmark::State& state) {
  const C_AesFeld feld;
  std::array<std::uint8_t, 256> s{}, i{};
  for (auto _ : state) {
    SboxTabellenBerechnen(feld.Feld(), s, i);
    benchmark::DoNotOptimize(s.data());
  }
}

// The same with building GF(2^8) and its tables first.
void SboxMitKoerper(benchmark::State& state) {
  for (auto _ : state) {
    const C_AesFeld feld;
    benchmark::DoNotOptimize(feld.SboxTabelle().data());
  }
}

struct DlogFall {
  const char* name;
  const char* n;
  const char* polynom;
  const char* basis;
  const char* element;
};
const DlogFall Gf2hoch64{"GF(2^64)", "2^64", "x^64+x^4+x^3+x+1", "x", "0x123456789abcdef"};
const DlogFall Mersenne61{"GF(2^61-1)", "2^61-1", nullptr, "37", "123456789012345"};

void Dlog(benchmark::State& state, const DlogFall& f) {
  const auto k = KoerperLesen(f.n, f.polynom ? std::optional<std::string>(f.polynom) : std::nullopt);
  k->Gruppenfaktoren();  // the one factoring keeps p^q − 1 from the first call
  for (auto _ : state) {
    const DlogErgebnis e = DiskreterLogarithmus(*k, f.basis, f.element);
    if (!e.k) state.SkipWithError(e.grund.c_str());
    benchmark::DoNotOptimize(e.k);
  }
}

// ------------------------------------------------------------ beside zlib and PARI/GP

// Seconds per discrete logarithm in gp, same fields and operands.
std::map<std::string, double> ParigpMessen() {
  const std::string skript =
      "T(n, s) = (getabstime() - s) / 1000.0 / n;\n"
      "a = ffgen(Mod(1,2)*(x^64+x^4+x^3+x+1), 'a); e = subst(Pol(binary(0x123456789abcdef)), x, a);\n"
      "o = fforder(a); n = 200; s = getabstime(); for(i = 1, n, c = fflog(e, a)); printf(\"gf2 %.3f\\n\", "
      "T(n, s) * 1e9);\n"
      "p = 2^61-1; g = Mod(37, p); b = Mod(123456789012345, p); c = znlog(b, g);\n"
      "n = 200; s = getabstime(); for(i = 1, n, c = znlog(b, g)); printf(\"mersenne %.3f\\n\", T(n, s) * "
      "1e9);\n"
      "quit\n";
  return GpSkriptMessen(skript);
}

class Vergleich : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
        zeiten_[Name(r.benchmark_name())] = r.real_accumulated_time / static_cast<double>(r.iterations);
  }

  void Tabelle() const {
    const auto z = zeiten_.find("BM_Crc32/256MiB/Zerlavik"), l = zeiten_.find("BM_Crc32/256MiB/zlib");
    if (z != zeiten_.end() && l != zeiten_.end())
      std::printf(
          "\nCRC-32 von 256 MiB: Zerlavik %.1f ms, zlib %.1f ms: %.2f × die Geschwindigkeit von zlib "
          "(Ziel mindestens 0,8)\n",
          z->second * 1e3, l->second * 1e3, l->second / z->second);
    const std::pair<const char*, const char*> dlogs[] = {{"BM_Dlog/GF(2^64)", "gf2"},
                                                         {"BM_Dlog/GF(2^61-1)", "mersenne"}};
    bool gefragt = false;
    for (const auto& [zeile, _] : dlogs) gefragt = gefragt || zeiten_.count(zeile) > 0;
    if (!gefragt) return;
    const std::map<std::string, double> pari = ParigpMessen();
    std::printf("\n%-24s %12s %12s   (Ziel 10 ms)\n", "Zeile", "Zerlavik", pari.empty() ? "-" : "PARI/GP");
    for (const auto& [zeile, schluessel] : dlogs) {
      const auto it = zeiten_.find(zeile);
      if (it == zeiten_.end()) continue;
      const auto p = pari.find(schluessel);
      std::printf("%-24s %9.3f ms %9s\n", zeile, it->second * 1e3,
                  p == pari.end() ? "-" : (std::to_string(p->second * 1e3).substr(0, 6) + " ms").c_str());
    }
    if (pari.empty()) std::printf(GpVorhanden() ? "(gp gab keine Zahlen)\n" : "(gp ist nicht installiert)\n");
  }

 private:
  // The row's name without the suffix UseRealTime gives it.
  static std::string Name(std::string name) {
    const std::string suffix = "/real_time";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      name.resize(name.size() - suffix.size());
    return name;
  }
  std::map<std::string, double> zeiten_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  using benchmark::kMicrosecond;
  using benchmark::kMillisecond;
  benchmark::RegisterBenchmark("BM_Crc32/256MiB/Zerlavik", Crc32Zerlavik)->Unit(kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("BM_Crc32/256MiB/zlib", Crc32Zlib)->Unit(kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("BM_Crc32Bzip2/256MiB/Zerlavik", Crc32Bzip2)
      ->Unit(kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_Aes128Block/mit Runden", Aes128Block)->Unit(kMicrosecond);
  benchmark::RegisterBenchmark("BM_Sbox/256 Bytes", SboxTabelle)->Unit(kMicrosecond);
  benchmark::RegisterBenchmark("BM_Sbox/256 Bytes mit GF(2^8)", SboxMitKoerper)->Unit(kMicrosecond);
  benchmark::RegisterBenchmark("BM_Dlog/GF(2^64)", Dlog, Gf2hoch64)->Unit(kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("BM_Dlog/GF(2^61-1)", Dlog, Mersenne61)->Unit(kMillisecond)->UseRealTime();
  Vergleich bericht;
  benchmark::RunSpecifiedBenchmarks(&bericht);
  bericht.Tabelle();
  benchmark::Shutdown();
  return 0;
}
