#include "export/u_Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// matplotlib's viridis table (256 entries), every 15th entry; linear
// interpolation between them stays within 5 of every entry of the table and
// keeps lightness monotone.
constexpr std::array<Farbe, 18> Stufen = {{
    {0x44, 0x01, 0x54},
    {0x48, 0x17, 0x69},
    {0x47, 0x2a, 0x7a},
    {0x43, 0x3d, 0x84},
    {0x3d, 0x4e, 0x8a},
    {0x35, 0x5e, 0x8d},
    {0x2e, 0x6d, 0x8e},
    {0x29, 0x7b, 0x8e},
    {0x23, 0x89, 0x8e},
    {0x1f, 0x97, 0x8b},
    {0x21, 0xa5, 0x85},
    {0x2e, 0xb3, 0x7c},
    {0x46, 0xc0, 0x6f},
    {0x65, 0xcb, 0x5e},
    {0x89, 0xd5, 0x48},
    {0xb0, 0xdd, 0x2f},
    {0xd8, 0xe2, 0x19},
    {0xfd, 0xe7, 0x25},
}};

std::uint8_t Mischen(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// Relative luminance after WCAG 2.
double Leuchtdichte(Farbe f) {
  auto linear = [](std::uint8_t c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(f.r) + 0.7152 * linear(f.g) + 0.0722 * linear(f.b);
}

}  // namespace

Farbe WertFarbe(std::int32_t wert, std::int32_t n) {
  if (n <= 1) return Stufen.front();
  const std::int32_t w = std::clamp(wert, std::int32_t{0}, n - 1);
  const double lage = static_cast<double>(w) / (n - 1) * (Stufen.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(lage), Stufen.size() - 2);
  const double t = lage - static_cast<double>(i);
  const Farbe& a = Stufen[i];
  const Farbe& b = Stufen[i + 1];
  return {Mischen(a.r, b.r, t), Mischen(a.g, b.g, t), Mischen(a.b, b.b, t)};
}

// A light neutral grey: no viridis colour is unsaturated, so it stands out
// for every kind of colour vision.
Farbe NullteilerFarbe() { return {0xd0, 0xd0, 0xd0}; }

std::string FarbeHex(Farbe f) {
  static constexpr char Ziffern[] = "0123456789abcdef";
  std::string s = "#";
  for (std::uint8_t c : {f.r, f.g, f.b}) {
    s += Ziffern[c >> 4];
    s += Ziffern[c & 0xf];
  }
  return s;
}

Farbe TextFarbe(Farbe f) {
  // Contrast ratios against white and black; the larger one wins.
  const double l = Leuchtdichte(f);
  const double gegenWeiss = 1.05 / (l + 0.05);
  const double gegenSchwarz = (l + 0.05) / 0.05;
  return gegenSchwarz >= gegenWeiss ? Farbe{0, 0, 0} : Farbe{255, 255, 255};
}
