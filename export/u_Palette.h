#pragma once

// Colours for tables coloured by value: a colour-blind-safe sequential
// palette (viridis), shared by the window and every export.

#include <cstdint>
#include <string>

struct Farbe {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Farbe&) const = default;
};

// The colour of value wert among n values (0 <= wert < n, n >= 1): dark for
// 0, bright for n-1, monotone in lightness.
Farbe WertFarbe(std::int32_t wert, std::int32_t n);
// A colour outside the palette for zero divisors (a*b = 0 with a, b != 0).
Farbe NullteilerFarbe();
// "#rrggbb"
std::string FarbeHex(Farbe f);
// Black or white, whichever reads better on f.
Farbe TextFarbe(Farbe f);
