#pragma once

// Readable, stable names for the cases of parameterised suites: the case's
// position, then its input text with every character GoogleTest does not
// allow in a name spelled out or replaced.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

inline std::string Testname(std::size_t position, std::string_view text) {
  std::string name;
  if (position < 10) name += '0';
  name += std::to_string(position);
  name += '_';
  if (text.empty()) return name + "leer";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) && u < 128) {
      name += c;
      continue;
    }
    switch (c) {
      case '+':
        name += "plus";
        break;
      case '-':
        name += "minus";
        break;
      case '^':
        name += "hoch";
        break;
      case '$':
        name += "hex";
        break;
      case '*':
        name += "mal";
        break;
      default:
        if (name.back() != '_') name += '_';
    }
  }
  return name;
}
