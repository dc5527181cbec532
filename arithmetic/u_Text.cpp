/*
 * Works on text character by character in UTF-8: Zeichenlaenge decides how many bytes the
 * character at a position takes, or 0 when the bytes there are broken. Utf8Gueltig copies a whole
 * text, Kurzfassung at most max characters with "…", and ZeichenAb a single character. All three
 * put the replacement character in place of each broken byte and go on with the next byte.
 */
#include "arithmetic/u_Text.h"

#include <algorithm>
#include <cstdint>

namespace {

// Length of the valid UTF-8 sequence at z[i], 0 when it is broken.
std::size_t Zeichenlaenge(std::string_view text, std::size_t i) {
  const auto* z = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const unsigned char c = z[i];
  // The lead byte fixes the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4. A continuation
  // byte or a larger lead gives 0.
  const std::size_t laenge = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  bool gut = laenge > 0 && i + laenge <= n;
  for (std::size_t k = 1; gut && k < laenge; ++k) gut = (z[i + k] & 0xC0) == 0x80;
  if (gut && laenge > 1) {
    // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
    std::uint32_t wert = c & (0x7F >> laenge);
    for (std::size_t k = 1; k < laenge; ++k) wert = (wert << 6) | (z[i + k] & 0x3F);
    const std::uint32_t mindestens[] = {0, 0, 0x80, 0x800, 0x10000};
    gut = wert >= mindestens[laenge] && wert <= 0x10FFFF && (wert < 0xD800 || wert > 0xDFFF);
  }
  return gut ? laenge : 0;
}

constexpr const char* Ersatz = "\xEF\xBF\xBD";

}  // namespace

std::string Utf8Gueltig(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t l = Zeichenlaenge(text, i);
    if (l > 0) {
      aus.append(text.substr(i, l));
      i += l;
    } else {
      aus += Ersatz;
      // Moving one byte lets the next valid character after a broken one be read again.
      ++i;
    }
  }
  return aus;
}

std::string Kurzfassung(std::string_view text, std::size_t max) {
  // Short ASCII, the common case, as it is.
  if (text.size() <= max &&
      std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  std::string aus;
  std::size_t zeichen = 0, i = 0;
  // A broken byte counts as one character toward max.
  for (; i < text.size() && zeichen < max; ++zeichen) {
    const std::size_t l = Zeichenlaenge(text, i);
    if (l > 0) {
      aus.append(text.substr(i, l));
      i += l;
    } else {
      aus += Ersatz;
      ++i;
    }
  }
  if (i < text.size()) aus += "…";
  return aus;
}

std::string ZeichenAb(std::string_view text, std::size_t i) {
  // A position past the end gives an empty string.
  if (i >= text.size()) return {};
  const std::size_t l = Zeichenlaenge(text, i);
  return l > 0 ? std::string(text.substr(i, l)) : std::string(Ersatz);
}
