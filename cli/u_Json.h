#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A small streaming JSON writer: commas and nesting are tracked, so callers
// only say what comes next. Output is compact UTF-8 on one line.
class JsonSchreiber {
 public:
  explicit JsonSchreiber(std::ostream& aus) : aus_(aus) {}

  void ObjektBeginnen();
  void ObjektEnden();
  void ListeBeginnen();
  void ListeEnden();
  // The key of the next value inside an object.
  void Schluessel(std::string_view name);

  void Text(std::string_view wert);
  void Zahl(std::int64_t wert);
  // An integer of any size given as its decimal digits (an optional leading
  // minus sign); written as a JSON number, not as a string.
  void Ganzzahl(std::string_view ziffern);
  void Wahrheitswert(bool wert);
  void Null();

  // The escaped JSON form of a string, quotes included; bytes that are not
  // UTF-8 come out as U+FFFD.
  static std::string Zitiert(std::string_view wert);

 private:
  void VorWert();

  std::ostream& aus_;
  // One entry per open object or list: whether it already holds a value.
  std::vector<bool> offen_;
  bool nachSchluessel_ = false;
};
