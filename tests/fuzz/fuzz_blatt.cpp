// libFuzzer target of the worksheet writers for a typed title (any
// characters, read as UTF-8). Beyond crashes it checks every written format:
// text, JSON and HTML valid UTF-8 with only characters XML allows, the JSON
// parses, the Moodle XML is well-formed (expat), and the title's LaTeX has
// balanced math and braces.

#include <memory>

#include "Fuzzhilfen.h"
#include "uebung/u_Arbeitsblatt.h"
#include "uebung/u_Uebungstext.h"

namespace {

// Valid UTF-8 without the characters XML 1.0 forbids and the noncharacters.
bool XmlZeichenOk(std::string_view s) {
  if (!Utf8Ok(s)) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    // U+FDD0 ... U+FDEF, U+xFFFE and U+xFFFF.
    if (c == 0xEF && i + 2 < s.size()) {
      const auto c1 = static_cast<unsigned char>(s[i + 1]), c2 = static_cast<unsigned char>(s[i + 2]);
      if (c1 == 0xB7 && c2 >= 0x90 && c2 <= 0xAF) return false;
      if (c1 == 0xBF && (c2 == 0xBE || c2 == 0xBF)) return false;
    }
    if (c >= 0xF0 && i + 3 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0x0F) == 0x0F &&
        static_cast<unsigned char>(s[i + 2]) == 0xBF && (static_cast<unsigned char>(s[i + 3]) & 0xFE) == 0xBE)
      return false;
  }
  return true;
}

// Unescaped $ come in pairs, unescaped braces match.
bool LatexAusgewogen(std::string_view s) {
  bool mathe = false;
  int tiefe = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;  // the escaped character or the first letter of a command
      continue;
    }
    if (s[i] == '$') mathe = !mathe;
    if (s[i] == '{') ++tiefe;
    if (s[i] == '}' && --tiefe < 0) return false;
  }
  return !mathe && tiefe == 0;
}

const C_Uebungsfeld& Feld() {
  static const C_Galois galois(4, 2, 2, Polynom{1, 1, 1});  // x^2+x+1
  static const C_Uebungsfeld feld(galois);
  return feld;
}

std::string Schreiben(const Arbeitsblatt& b, Blattformat f) {
  std::string s;
  ArbeitsblattSchreiben(b, f, [&](std::string_view stueck) { s.append(stueck); });
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string titel = Utf8Gueltig(Eingabe(daten, groesse));
  const std::string latex = uebung::LatexAusText(titel);
  Pruefen(Utf8Ok(latex) && LatexAusgewogen(latex), "LaTeX des Titels", latex);

  Arbeitsblattauftrag auftrag;
  auftrag.auftrag.arten = {Aufgabenart::Summe};
  auftrag.auftrag.anzahl = 1;
  auftrag.loesungen = true;
  auftrag.titel = titel;
  Arbeitsblatt b;
  try {
    b = ArbeitsblattErzeugen(Feld(), auftrag);
  } catch (const Fehler& f) {
    MeldungPruefen(f.what(), 1000, "Meldung zum Titel");
    return 0;
  }
  const std::string text = Schreiben(b, Blattformat::Text);
  Pruefen(Utf8Ok(text), "Text", text);
  const std::string json = Schreiben(b, Blattformat::Json);
  Pruefen(JsonLesen(json).has_value(), "JSON", json);
  const std::string html = Schreiben(b, Blattformat::Html);
  Pruefen(XmlZeichenOk(html), "HTML", html);
  const std::string moodle = Schreiben(b, Blattformat::Moodle);
  Pruefen(XmlZeichenOk(moodle) && XmlWohlgeformt(moodle), "Moodle-XML", moodle);
  const std::string tex = Schreiben(b, Blattformat::Latex);
  Pruefen(Utf8Ok(tex), "LaTeX", tex);
  return 0;
}
