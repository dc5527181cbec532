#pragma once

// What the fuzz targets check besides crashes: a broken invariant prints
// what broke and aborts, so that libFuzzer keeps the input.

#include <expat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/u_Text.h"

inline void Pruefen(bool gut, const char* was, std::string_view text = {}) {
  if (gut) return;
  std::fprintf(stderr, "Invariante verletzt: %s\n%.*s\n", was, static_cast<int>(text.size()), text.data());
  std::abort();
}

// The input as a string: libFuzzer's bytes, any of them.
inline std::string_view Eingabe(const std::uint8_t* daten, std::size_t groesse) {
  return {reinterpret_cast<const char*>(daten), groesse};
}

// Splits at the first line break: {before, after}.
inline std::pair<std::string_view, std::string_view> Zeilenteilung(std::string_view s) {
  const std::size_t i = s.find('\n');
  if (i == std::string_view::npos) return {s, {}};
  return {s.substr(0, i), s.substr(i + 1)};
}

inline bool Utf8Ok(std::string_view s) { return Utf8Gueltig(s) == s; }

// A text a user reads: valid UTF-8 and not longer than grenze bytes,
// whatever the input's length.
inline void MeldungPruefen(std::string_view meldung, std::size_t grenze, const char* was) {
  Pruefen(Utf8Ok(meldung), was, meldung);
  Pruefen(meldung.size() <= grenze, was, meldung);
}

// A small strict JSON reader (RFC 8259) that keeps the tree.
struct JsonWert {
  enum class Typ { Null, Wahr, Falsch, Zahl, Text, Liste, Objekt } typ = Typ::Null;
  std::string text;  // Text: decoded; Zahl: as written
  std::vector<JsonWert> liste;
  // Objekt: the keys in order, their values in werte.
  std::vector<std::string> schluessel;
  std::vector<JsonWert> werte;
  const JsonWert* Feld(std::string_view name) const {
    for (std::size_t i = 0; i < schluessel.size(); ++i)
      if (schluessel[i] == name) return &werte[i];
    return nullptr;
  }
};

class JsonLeser {
 public:
  explicit JsonLeser(std::string_view s) : s_(s) {}
  std::optional<JsonWert> Lesen() {
    JsonWert w;
    if (!Wert(w, 0)) return std::nullopt;
    Leer();
    if (i_ != s_.size()) return std::nullopt;
    return w;
  }

 private:
  void Leer() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool Wort(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  static void Utf8Anhaengen(std::string& aus, std::uint32_t c) {
    if (c < 0x80) {
      aus += static_cast<char>(c);
    } else if (c < 0x800) {
      aus += static_cast<char>(0xC0 | (c >> 6));
      aus += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      aus += static_cast<char>(0xE0 | (c >> 12));
      aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      aus += static_cast<char>(0xF0 | (c >> 18));
      aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  bool Hex4(std::uint32_t& c) {
    if (i_ + 4 > s_.size()) return false;
    c = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = s_[i_++];
      c <<= 4;
      if (h >= '0' && h <= '9')
        c |= static_cast<std::uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        c |= static_cast<std::uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        c |= static_cast<std::uint32_t>(h - 'A' + 10);
      else
        return false;
    }
    return true;
  }
  bool Text(std::string& aus) {
    if (!Wort("\"")) return false;
    while (i_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[i_++]);
      if (c == '"') return Utf8Ok(aus);
      if (c < 0x20) return false;
      if (c != '\\') {
        aus += static_cast<char>(c);
        continue;
      }
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      switch (e) {
        case '"':
          aus += '"';
          break;
        case '\\':
          aus += '\\';
          break;
        case '/':
          aus += '/';
          break;
        case 'b':
          aus += '\b';
          break;
        case 'f':
          aus += '\f';
          break;
        case 'n':
          aus += '\n';
          break;
        case 'r':
          aus += '\r';
          break;
        case 't':
          aus += '\t';
          break;
        case 'u': {
          std::uint32_t c1 = 0;
          if (!Hex4(c1)) return false;
          if (c1 >= 0xDC00 && c1 <= 0xDFFF) return false;
          if (c1 >= 0xD800 && c1 <= 0xDBFF) {
            std::uint32_t c2 = 0;
            if (!Wort("\\u") || !Hex4(c2) || c2 < 0xDC00 || c2 > 0xDFFF) return false;
            c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
          }
          Utf8Anhaengen(aus, c1);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }
  bool Zahl(std::string& aus) {
    const std::size_t a = i_;
    Wort("-");
    if (Wort("0")) {
    } else if (i_ < s_.size() && s_[i_] >= '1' && s_[i_] <= '9') {
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
    } else {
      return false;
    }
    if (Wort(".")) {
      const std::size_t z = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      if (i_ == z) return false;
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      const std::size_t z = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      if (i_ == z) return false;
    }
    aus = std::string(s_.substr(a, i_ - a));
    return true;
  }
  bool Wert(JsonWert& w, int tiefe) {
    if (tiefe > 64) return false;
    Leer();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '{') {
      ++i_;
      w.typ = JsonWert::Typ::Objekt;
      Leer();
      if (Wort("}")) return true;
      for (;;) {
        Leer();
        std::string k;
        if (!Text(k)) return false;
        Leer();
        if (!Wort(":")) return false;
        JsonWert v;
        if (!Wert(v, tiefe + 1)) return false;
        w.schluessel.push_back(std::move(k));
        w.werte.push_back(std::move(v));
        Leer();
        if (Wort("}")) return true;
        if (!Wort(",")) return false;
      }
    }
    if (c == '[') {
      ++i_;
      w.typ = JsonWert::Typ::Liste;
      Leer();
      if (Wort("]")) return true;
      for (;;) {
        JsonWert v;
        if (!Wert(v, tiefe + 1)) return false;
        w.liste.push_back(std::move(v));
        Leer();
        if (Wort("]")) return true;
        if (!Wort(",")) return false;
      }
    }
    if (c == '"') {
      w.typ = JsonWert::Typ::Text;
      return Text(w.text);
    }
    if (Wort("true")) return w.typ = JsonWert::Typ::Wahr, true;
    if (Wort("false")) return w.typ = JsonWert::Typ::Falsch, true;
    if (Wort("null")) return w.typ = JsonWert::Typ::Null, true;
    w.typ = JsonWert::Typ::Zahl;
    return Zahl(w.text);
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

inline std::optional<JsonWert> JsonLesen(std::string_view s) { return JsonLeser(s).Lesen(); }

// Whether expat reads the document as well-formed XML 1.0.
inline bool XmlWohlgeformt(std::string_view s) {
  XML_Parser p = XML_ParserCreate("UTF-8");
  const bool gut = XML_Parse(p, s.data(), static_cast<int>(s.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(p);
  return gut;
}
