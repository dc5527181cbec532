/*
 * Converts between text and 32-bit integers. TextZuInt parses strictly and reports success.
 * StrToInt turns a failure into Fehler, using KeinIntegerwertText for the message. IntToStr
 * formats a value with std::to_chars.
 */
#include "arithmetic/u_Typen.h"

#include <charconv>

namespace {

// -1 marks a character that is no hexadecimal digit.
int HexZiffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool TextZuInt(std::string_view text, std::int32_t& wert) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negativ = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negativ = text[pos] == '-';
    ++pos;
  }
  std::string_view rest = text.substr(pos);
  if (rest.empty()) return false;

  bool hex = false;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
    hex = true;
    rest.remove_prefix(1);
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hex = true;
    rest.remove_prefix(2);
  }
  // A prefix alone, such as "0x", is refused.
  if (rest.empty()) return false;

  if (hex) {
    std::uint32_t muster = 0;
    int signifikant = 0;
    for (char c : rest) {
      const int z = HexZiffer(c);
      if (z < 0) return false;
      // Leading zeros do not count, so "0x000000FF" is accepted; a ninth significant digit would
      // not fit 32 bits.
      if (signifikant > 0 || z != 0) ++signifikant;
      if (signifikant > 8) return false;
      muster = muster * 16u + static_cast<std::uint32_t>(z);
    }
    // The pattern is taken as a 32-bit value; a sign negates it modulo 2^32.
    if (negativ) muster = 0u - muster;
    wert = static_cast<std::int32_t>(muster);
    return true;
  }

  std::int64_t betrag = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return false;
    betrag = betrag * 10 + (c - '0');
    // Stops above 2^31, so betrag never overflows and "-2147483648" can still be read.
    if (betrag > 2147483648LL) return false;
  }
  if (negativ) betrag = -betrag;
  // "2147483648" is refused here, and its negative is accepted.
  if (betrag > 2147483647LL) return false;
  wert = static_cast<std::int32_t>(betrag);
  return true;
}

std::string KeinIntegerwertText(std::string_view text) {
  std::string meldung;
  meldung.reserve(text.size() + 40);
  meldung.append(1, '\'').append(text).append("' ist kein gültiger Integerwert");
  return meldung;
}

std::int32_t StrToInt(std::string_view text) {
  std::int32_t wert = 0;
  if (!TextZuInt(text, wert)) throw Fehler(KeinIntegerwertText(text));
  return wert;
}

std::string IntToStr(std::int64_t wert) {
  // 24 bytes hold any 64-bit value with its sign.
  char puffer[24];
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, ergebnis.ptr);
}
