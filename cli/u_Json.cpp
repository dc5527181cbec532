#include "cli/u_Json.h"

#include <cstdint>
#include <cstdio>

#include "arithmetic/u_Typen.h"

void JsonSchreiber::VorWert() {
  if (nachSchluessel_) {
    nachSchluessel_ = false;
    return;
  }
  if (!offen_.empty()) {
    if (offen_.back()) aus_ << ',';
    offen_.back() = true;
  }
}

void JsonSchreiber::ObjektBeginnen() {
  VorWert();
  aus_ << '{';
  offen_.push_back(false);
}

void JsonSchreiber::ObjektEnden() {
  offen_.pop_back();
  aus_ << '}';
}

void JsonSchreiber::ListeBeginnen() {
  VorWert();
  aus_ << '[';
  offen_.push_back(false);
}

void JsonSchreiber::ListeEnden() {
  offen_.pop_back();
  aus_ << ']';
}

void JsonSchreiber::Schluessel(std::string_view name) {
  VorWert();
  aus_ << Zitiert(name) << ':';
  nachSchluessel_ = true;
}

void JsonSchreiber::Text(std::string_view wert) {
  VorWert();
  aus_ << Zitiert(wert);
}

void JsonSchreiber::Zahl(std::int64_t wert) {
  VorWert();
  aus_ << wert;
}

void JsonSchreiber::Ganzzahl(std::string_view ziffern) {
  std::string_view rest = ziffern;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  bool gueltig = !rest.empty() && (rest.size() == 1 || rest.front() != '0');
  for (char c : rest) gueltig = gueltig && c >= '0' && c <= '9';
  // A caller's slip must not produce a document that no reader accepts.
  if (!gueltig) throw Fehler("Interner Fehler: '" + std::string(ziffern) + "' ist keine ganze Zahl.");
  VorWert();
  aus_ << ziffern;
}

void JsonSchreiber::Wahrheitswert(bool wert) {
  VorWert();
  aus_ << (wert ? "true" : "false");
}

void JsonSchreiber::Null() {
  VorWert();
  aus_ << "null";
}

namespace {

// Texts reach JSON from anywhere (file names are any bytes the system hands
// over); every byte of a broken UTF-8 sequence becomes U+FFFD so that the
// document stays valid.
std::string AlsUtf8(std::string_view text) {
  std::string aus;
  const auto* z = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = z[i];
    std::size_t laenge = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool gut = laenge > 0 && i + laenge <= n;
    for (std::size_t k = 1; gut && k < laenge; ++k) gut = (z[i + k] & 0xC0) == 0x80;
    if (gut && laenge > 1) {
      // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
      std::uint32_t wert = c & (0x7F >> laenge);
      for (std::size_t k = 1; k < laenge; ++k) wert = (wert << 6) | (z[i + k] & 0x3F);
      const std::uint32_t mindestens[] = {0, 0, 0x80, 0x800, 0x10000};
      gut = wert >= mindestens[laenge] && wert <= 0x10FFFF && (wert < 0xD800 || wert > 0xDFFF);
    }
    if (gut) {
      aus.append(text.substr(i, laenge));
      i += laenge;
    } else {
      aus += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return aus;
}

}  // namespace

std::string JsonSchreiber::Zitiert(std::string_view wert) {
  std::string ergebnis = "\"";
  for (unsigned char c : AlsUtf8(wert)) {
    switch (c) {
      case '"': ergebnis += "\\\""; break;
      case '\\': ergebnis += "\\\\"; break;
      case '\n': ergebnis += "\\n"; break;
      case '\r': ergebnis += "\\r"; break;
      case '\t': ergebnis += "\\t"; break;
      default:
        if (c < 0x20) {
          char puffer[8];
          std::snprintf(puffer, sizeof puffer, "\\u%04x", c);
          ergebnis += puffer;
        } else {
          ergebnis += static_cast<char>(c);
        }
    }
  }
  ergebnis += '"';
  return ergebnis;
}
