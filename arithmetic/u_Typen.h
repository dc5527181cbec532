#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Zero-based sequence of 32-bit signed integers that carries its own length.
using IntArray = std::vector<std::int32_t>;

// Every error the program reports to the user carries a German text.
class Fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when a long operation was cancelled through its progress callback.
class Abbruch : public Fehler {
 public:
  Abbruch() : Fehler("Der Vorgang wurde abgebrochen.") {}
};

// Progress of a long operation: done out of total steps. Returning false
// asks the operation to stop; it then throws Abbruch.
using Fortschritt = std::function<bool(std::int64_t erledigt, std::int64_t gesamt)>;

// Reports progress to fortschritt, if any; throws Abbruch when it asks to stop.
inline void FortschrittMelden(const Fortschritt& fortschritt, std::int64_t erledigt, std::int64_t gesamt) {
  if (fortschritt && !fortschritt(erledigt, gesamt)) throw Abbruch();
}

// Strict text-to-integer conversion: leading blanks, an optional sign, then
// decimal digits within the 32-bit signed range, or a hexadecimal number of at
// most eight significant digits after "$", "x", "X", "0x" or "0X", read as a
// 32-bit pattern. Nothing may follow the number.
bool TextZuInt(std::string_view text, std::int32_t& wert);

// As TextZuInt, but throws Fehler "'<text>' ist kein gültiger Integerwert".
std::int32_t StrToInt(std::string_view text);

// The message of a failed conversion of text.
std::string KeinIntegerwertText(std::string_view text);

// Plain decimal digits, a leading minus sign for negative values.
std::string IntToStr(std::int64_t wert);
