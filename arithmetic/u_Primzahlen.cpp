#include "arithmetic/u_Primzahlen.h"

#include <cmath>
#include <vector>

namespace {

// Truncated square root, exact for every 32-bit value.
std::int32_t Wurzel(std::int32_t n) {
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return static_cast<std::int32_t>(r);
}

}  // namespace

bool IstPrimzahl(std::int32_t n) {
  if (n <= 1) return false;
  const std::int32_t r = Wurzel(n);
  for (std::int32_t i = 2; i <= r; ++i)
    if (n % i == 0) return false;
  return true;
}

IntArray Primzahlen(std::int32_t n) {
  if (n < 2) return {};
  // A sieve lists the same primes as testing every odd number one by one.
  std::vector<bool> zusammengesetzt(static_cast<std::size_t>(n) + 1, false);
  IntArray primzahlen{2};
  for (std::int64_t j = 3; j <= n; j += 2) {
    if (zusammengesetzt[static_cast<std::size_t>(j)]) continue;
    primzahlen.push_back(static_cast<std::int32_t>(j));
    for (std::int64_t k = j * j; k <= n; k += 2 * j) zusammengesetzt[static_cast<std::size_t>(k)] = true;
  }
  return primzahlen;
}

bool Primzahlpotenz(std::int32_t n, std::int32_t& p, std::int32_t& q) {
  p = 0;
  q = 0;
  if (n < 2) return n == 1;
  // The walk over the prime list stops at the smallest prime factor, which is
  // the smallest divisor above 1; trial division finds it without the list.
  std::int32_t teiler = n;
  const std::int32_t r = Wurzel(n);
  for (std::int32_t d = 2; d <= r; d += (d == 2 ? 1 : 2)) {
    if (n % d == 0) {
      teiler = d;
      break;
    }
  }
  p = teiler;
  while (n != 1 && n % p == 0) {
    ++q;
    n /= p;
  }
  return n == 1;
}
