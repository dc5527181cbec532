#include "insight/u_Kleinpolynom.h"

#include <utility>

namespace kleinpoly {

void Kuerzen(Poly& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

std::int32_t Grad(const Poly& a) { return static_cast<std::int32_t>(a.size()) - 1; }

Poly AusElement(std::int64_t k, std::int64_t p) {
  Poly a;
  for (; k > 0; k /= p) a.push_back(k % p);
  return a;
}

std::int64_t AlsElement(const Poly& a, std::int64_t p) {
  std::int64_t k = 0;
  for (std::size_t i = a.size(); i-- > 0;) k = k * p + a[i];
  return k;
}

Poly Reduziert(Poly a, std::int64_t p) {
  for (std::int64_t& c : a) c = ((c % p) + p) % p;
  Kuerzen(a);
  return a;
}

Poly ProduktRoh(const Poly& a, const Poly& b) {
  if (a.empty() || b.empty()) return {};
  Poly c(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
  Kuerzen(c);
  return c;
}

Poly AusPolynom(const Polynom& m) {
  Poly a(m.AlleKoeffizienten().begin(), m.AlleKoeffizienten().end());
  Kuerzen(a);
  return a;
}

Polynom AlsPolynom(const Poly& a) {
  if (a.empty()) return Polynom({0});
  IntArray k;
  for (std::int64_t c : a) k.push_back(static_cast<std::int32_t>(c));
  return Polynom(std::move(k));
}

}  // namespace kleinpoly
