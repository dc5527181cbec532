/*
 * Checks the viridis palette and its helpers: WertFarbe against published reference colours,
 * brightness order and clamping; NullteilerFarbe for distance from the palette; FarbeHex for text
 * output; and TextFarbe for readable contrast. Three local helpers do the checking: one parses
 * "#rrggbb" text, one measures the largest per-channel difference, and one computes relative
 * luminance.
 */
#include "export/u_Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Reads the two hex digits at offsets 1, 3 and 5 after the '#'. For example, "#ffab10" gives {255,
// 171, 16}, as the HexText test confirms in reverse.
Farbe AusHex(const std::string& h) {
  const auto teil = [&](int i) { return static_cast<std::uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)); };
  return {teil(1), teil(3), teil(5)};
}

int Abstand(Farbe a, Farbe b) {
  // The channels are promoted to int before subtracting, so a negative difference does not wrap.
  // The result is the largest difference over any one channel, not a sum.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

double Leuchtdichte(Farbe f) {
  // Converts an sRGB channel to linear light with the standard sRGB curve: a linear segment below
  // 0.04045 and a 2.4 power above it.
  auto lin = [](int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  // Relative luminance with the sRGB/WCAG weights; the result runs from 0 for black to 1 for
  // white.
  return 0.2126 * lin(f.r) + 0.7152 * lin(f.g) + 0.0722 * lin(f.b);
}

}  // namespace

// matplotlib's viridis at 0, 0.1, ..., 1 as published (viridis(np.linspace(0, 1, 11))).
TEST(Palette, FolgtDenVeroeffentlichtenViridisWerten) {
  const char* erwartet[] = {"#440154", "#482475", "#414487", "#355f8d", "#2a788e", "#21918c",
                            "#22a884", "#44bf70", "#7ad151", "#bddf26", "#fde725"};
  for (int i = 0; i <= 10; ++i) {
    // Index i of 11 colours is expected to match the published sample at i/10, with each channel
    // allowed to differ by up to 5.
    EXPECT_LE(Abstand(WertFarbe(i, 11), AusHex(erwartet[i])), 5) << i;
  }
  // Entries of the 256-colour table at a few indices.
  const std::pair<int, const char*> tabelle[] = {{32, "#472d7b"},  {64, "#3b528b"},  {96, "#2c728e"},
                                                 {160, "#28ae80"}, {192, "#5ec962"}, {224, "#addc30"}};
  for (const auto& [k, hex] : tabelle) EXPECT_LE(Abstand(WertFarbe(k, 256), AusHex(hex)), 5) << k;
  // The two ends of the 256-colour table must match exactly, not just within the tolerance.
  EXPECT_EQ(WertFarbe(0, 256), AusHex("#440154"));
  EXPECT_EQ(WertFarbe(255, 256), AusHex("#fde725"));
}

// Monotone up to the rounding to 8 bits per channel (the published table
// itself dips by that much twice).
TEST(Palette, HelligkeitSteigtMonoton) {
  // The sizes include the smallest useful n (2), odd sizes and a very large n (16384), so
  // interpolation between table entries is exercised as well as direct lookup.
  for (int n : {2, 3, 7, 256, 16384}) {
    double vorher = -1;
    for (int w = 0; w < n; ++w) {
      const double l = Leuchtdichte(WertFarbe(w, n));
      // ASSERT stops at the first drop. The 0.001 allowance covers the small dips that 8-bit
      // rounding causes.
      ASSERT_GE(l, vorher - 0.001) << "n=" << n << " w=" << w;
      vorher = l;
    }
  }
  double vorher = -1;
  for (int zehntel = 0; zehntel <= 10; ++zehntel) {
    const double l = Leuchtdichte(WertFarbe(zehntel, 11));
    // At 11 steps the slack is gone: each tenth must be brighter than the one before by more than
    // 0.01.
    EXPECT_GT(l, vorher + 0.01) << zehntel;
    vorher = l;
  }
}

TEST(Palette, RandfaelleBleibenImBereich) {
  // A single-colour palette and an empty one (n = 0) both yield the first viridis colour instead
  // of failing.
  EXPECT_EQ(WertFarbe(0, 1), AusHex("#440154"));
  // Values below 0 clamp to the first colour and values of n or more clamp to the last.
  EXPECT_EQ(WertFarbe(-5, 10), WertFarbe(0, 10));
  EXPECT_EQ(WertFarbe(99, 10), WertFarbe(9, 10));
  EXPECT_EQ(WertFarbe(0, 0), AusHex("#440154"));
}

TEST(Palette, NullteilerFarbeLiegtAusserhalbDerPalette) {
  const Farbe nt = NullteilerFarbe();
  // NullteilerFarbe must differ by more than 40 in at least one channel from every one of the 256
  // palette colours, so it cannot be mistaken for a value.
  for (int w = 0; w < 256; ++w) EXPECT_GT(Abstand(nt, WertFarbe(w, 256)), 40) << w;
}

TEST(Palette, HexText) {
  EXPECT_EQ(FarbeHex({0, 0, 0}), "#000000");
  EXPECT_EQ(FarbeHex({0x44, 0x01, 0x54}), "#440154");
  EXPECT_EQ(FarbeHex({255, 171, 16}), "#ffab10");
}

TEST(Palette, TextFarbeHatGenugKontrast) {
  const Farbe schwarz{0, 0, 0}, weiss{255, 255, 255};
  // Dark palette ends get white text, bright ends and NullteilerFarbe get black.
  EXPECT_EQ(TextFarbe(AusHex("#440154")), weiss);
  EXPECT_EQ(TextFarbe(AusHex("#fde725")), schwarz);
  EXPECT_EQ(TextFarbe(NullteilerFarbe()), schwarz);
  // Whatever is chosen reaches the WCAG contrast 4.5 on every palette colour.
  for (int w = 0; w < 256; ++w) {
    const Farbe f = WertFarbe(w, 256);
    const double lf = Leuchtdichte(f), lt = Leuchtdichte(TextFarbe(f));
    // The WCAG contrast ratio (lighter + 0.05) / (darker + 0.05). It runs from 1 for equal colours
    // to 21 for black on white.
    const double kontrast = (std::max(lf, lt) + 0.05) / (std::min(lf, lt) + 0.05);
    EXPECT_GE(kontrast, 4.5) << w;
  }
}
