#include "cli/u_Json.h"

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

std::string JsonSchreiber::Zitiert(std::string_view wert) {
  std::string ergebnis = "\"";
  for (unsigned char c : wert) {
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
