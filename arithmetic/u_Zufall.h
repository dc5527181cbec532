#pragma once

// The one seeded random source (exercises, secret sharing): SplitMix64 (Steele, Lea, Flood
// 2014; constants as published) with our own range mapping, so that the
// same seed gives the same tasks on every machine and with every standard
// library (std::*_distribution differ between implementations).

#include <cstdint>

class C_Zufall {
 public:
  explicit C_Zufall(std::uint64_t seed) : zustand_(seed) {}

  // The next 64 bits of SplitMix64.
  std::uint64_t Naechste() {
    std::uint64_t z = (zustand_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, n), n >= 1: rejection of the top partial block, then the
  // remainder, so every value is equally likely.
  std::uint64_t Bereich(std::uint64_t n) {
    if (n <= 1) return 0;
    const std::uint64_t grenze = (0 - n) % n;  // 2^64 mod n
    for (;;) {
      const std::uint64_t z = Naechste();
      if (z >= grenze) return z % n;
    }
  }

  // Uniform in [von, bis], von <= bis.
  std::int64_t Zwischen(std::int64_t von, std::int64_t bis) {
    return von + static_cast<std::int64_t>(Bereich(static_cast<std::uint64_t>(bis - von) + 1));
  }

 private:
  std::uint64_t zustand_;
};

// The seed of task number nummer (1-based) of a set with seed seed: every
// task has its own stream, so task i is the same whatever the count.
inline std::uint64_t AufgabenSeed(std::uint64_t seed, std::int32_t nummer) {
  C_Zufall z(seed ^ (0x632be59bd9b4e019ULL * static_cast<std::uint64_t>(nummer)));
  return z.Naechste();
}
