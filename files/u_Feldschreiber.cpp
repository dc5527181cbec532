// The field file writer: streams the document through the safe-write path.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "files/u_Datei.h"
#include "files/u_Dateiintern.h"
#include "files/u_Sicherung.h"

namespace {

// The document being streamed, buffered in front of the sink.
class C_XmlAusgabe {
 public:
  // Holds the sink by reference, so the sink must outlive this object; the 1 MiB buffer is left
  // uninitialised, and only the first belegt_ bytes are ever passed on.
  explicit C_XmlAusgabe(const Schreibziel& ziel) : ziel_(ziel) { puffer_.reset(new char[Puffergroesse]); }
  // Room for at least `bedarf` more bytes; bedarf <= Reserve.
  char* Platz(std::size_t bedarf) {
    if (belegt_ + bedarf > Puffergroesse) Leeren();
    return puffer_.get() + belegt_;
  }
  void Vorruecken(std::size_t anzahl) { belegt_ += anzahl; }

  // Text longer than the free room is split: for 1.5 MiB with an empty buffer, 1 MiB is copied and
  // flushed, then the remaining 0.5 MiB is buffered.
  void Schreiben(std::string_view text) {
    while (!text.empty()) {
      if (belegt_ == Puffergroesse) Leeren();
      const std::size_t stueck = std::min(text.size(), Puffergroesse - belegt_);
      std::memcpy(puffer_.get() + belegt_, text.data(), stueck);
      belegt_ += stueck;
      text.remove_prefix(stueck);
    }
  }

  // <name>text</name>, or <name/> for an empty text.
  void Element(std::string_view name, std::string_view text) {
    std::string stueck;
    // Only an estimate: masking may lengthen the text, and the string then grows on its own.
    stueck.reserve(name.size() * 2 + text.size() + 8);
    stueck += '<';
    stueck += name;
    if (text.empty()) {
      stueck += "/>";
    } else {
      stueck += '>';
      TextMaskieren(text, stueck);
      stueck += "</";
      stueck += name;
      stueck += '>';
    }
    Schreiben(stueck);
  }

  // Passes the filled part to the sink and starts over; bytes still buffered at the end are lost
  // unless this is called last.
  void Leeren() {
    if (belegt_ > 0) ziel_(std::string_view(puffer_.get(), belegt_));
    belegt_ = 0;
  }

  static constexpr std::size_t Puffergroesse = 1 << 20;
  // The largest block written after one Platz call is a cell: 16 + 15 + 11 + 15 + 18 = 75 bytes,
  // since Setzen always copies 15 bytes. 256 covers that.
  static constexpr std::size_t Reserve = 256;

 private:
  const Schreibziel& ziel_;
  std::unique_ptr<char[]> puffer_;
  std::size_t belegt_ = 0;
};

// The decimal texts of 0 ... n-1, copied in one fixed-size move per number.
class C_Zahltexte {
 public:
  // Expects n >= 0. Every non-negative int32 has at most 10 digits, so each text fits the 15-byte
  // array.
  explicit C_Zahltexte(std::int32_t n) : texte_(static_cast<std::size_t>(n)) {
    for (std::int32_t i = 0; i < n; ++i) {
      const std::string t = IntToStr(i);
      Text& z = texte_[static_cast<std::size_t>(i)];
      std::memcpy(z.zeichen, t.data(), t.size());
      z.laenge = static_cast<std::uint8_t>(t.size());
    }
  }
  // Writes the text of i at aus; returns the position after it.
  char* Setzen(char* aus, std::int32_t i) const {
    const Text& z = texte_[static_cast<std::size_t>(i)];
    // All 15 bytes are copied whatever the length, so aus needs 15 writable bytes. For i = 7,
    // fifteen bytes are written and the pointer advances by 1; the surplus is overwritten next or
    // lies past belegt_.
    std::memcpy(aus, z.zeichen, sizeof z.zeichen);
    return aus + z.laenge;
  }

 private:
  struct Text {
    char zeichen[15] = {};
    std::uint8_t laenge = 0;
  };
  std::vector<Text> texte_;
};

template <std::size_t N>
char* Kopieren(char* aus, const char (&text)[N]) {
  // N - 1 leaves out the literal's terminating NUL: "<Tabdaten><n>" has N = 14 and copies 13
  // bytes.
  std::memcpy(aus, text, N - 1);
  return aus + N - 1;
}

// Appends the table element tabellenname with all rows of feld: "Addition"
// selects the addition table, every other name the multiplication table.
void TabelleSchreiben(C_XmlAusgabe& dokument, std::string_view tabellenname, const C_Galois& feld,
                      const C_Zahltexte& zahlen, const std::function<void(std::int32_t)>& zeileFertig) {
  const bool addition = tabellenname == "Addition";
  const C_Tabelle* tabelle = addition ? static_cast<const C_Tabelle*>(&feld.AddTabelle())
                                      : static_cast<const C_Tabelle*>(feld.MultTabelle());
  const std::int32_t n = feld.n();
  // A table that does not cover the field would be read out of bounds.
  if (tabelle == nullptr || tabelle->Ordnung() != n || n < 1)
    throw Fehler("Die Tabelle " + std::string(tabellenname) + " des Feldes GF(" + IntToStr(n) +
                 ") ist nicht vollständig.");

  const std::string name(tabellenname);
  dokument.Schreiben("<" + name + ">");
  for (std::int32_t i = 0; i < n; ++i) {
    char* kopf = dokument.Platz(C_XmlAusgabe::Reserve);
    char* aus = Kopieren(kopf, "<Tabdaten><n>");
    aus = zahlen.Setzen(aus, i);
    aus = Kopieren(aus, "</n><Zuweisungen>");
    dokument.Vorruecken(static_cast<std::size_t>(aus - kopf));
    // Only cells with j >= i are written, so row i holds n - i cells.
    for (std::int32_t j = i; j < n; ++j) {
      char* anfang = dokument.Platz(C_XmlAusgabe::Reserve);
      aus = Kopieren(anfang, "<Zuweisung><Op2>");
      aus = zahlen.Setzen(aus, j);
      aus = Kopieren(aus, "</Op2><Erg>");
      const std::int32_t erg = tabelle->Ergebnis(i, j);
      // In-range results use the table copy; any other value, such as -1, is converted to
      // exact-length text with IntToStr.
      if (erg >= 0 && erg < n) {
        aus = zahlen.Setzen(aus, erg);
      } else {
        const std::string t = IntToStr(erg);
        std::memcpy(aus, t.data(), t.size());
        aus += t.size();
      }
      aus = Kopieren(aus, "</Erg></Zuweisung>");
      dokument.Vorruecken(static_cast<std::size_t>(aus - anfang));
    }
    dokument.Schreiben("</Zuweisungen></Tabdaten>");
    // Runs after each row is complete, so progress never counts a half-written row.
    if (zeileFertig) zeileFertig(i);
  }
  dokument.Schreiben("</" + name + ">");
}

}  // namespace

void FeldSpeichern(const std::string& dateiname, const C_Galois& feld, const Fortschritt& fortschritt) {
  const std::int32_t n = feld.n();
  const bool mitMult = feld.HatMultiplikation();
  // n units for the mapping part, plus Zellenzahl(n) for each table written: one table, or two
  // with multiplication.
  const std::int64_t gesamt = n + C_Tabelle::Zellenzahl(n) * (mitMult ? 2 : 1);

  SicherSchreiben(dateiname, [&](const Schreibziel& ziel) {
    std::int64_t erledigt = 0;
    C_XmlAusgabe dokument(ziel);
    dokument.Schreiben("<?xml version=\"1.0\"?>\n<Galois><Felder>");
    dokument.Element("GF", IntToStr(n));
    dokument.Element("p", IntToStr(feld.p()));
    dokument.Element("q", IntToStr(feld.q()));
    // A field without a polynomial gets an empty text, which Element writes as <Polynom/>.
    dokument.Element("Polynom", feld.IrrPolynom() ? feld.IrrPolynom()->AlsText() : std::string());
    dokument.Schreiben("<Zuordnungen>");
    const PolyArray& zuordnungen = feld.Zuordnungen();
    for (std::int32_t i = 0; i < n; ++i) {
      dokument.Schreiben("<Zuordnung>");
      dokument.Element("Index", IntToStr(i));
      // Indices beyond the stored mappings also get an empty Polynom element instead of an
      // out-of-range read.
      dokument.Element("Polynom", static_cast<std::size_t>(i) < zuordnungen.size()
                                      ? zuordnungen[static_cast<std::size_t>(i)].AlsText()
                                      : std::string());
      dokument.Schreiben("</Zuordnung>");
    }
    dokument.Schreiben("</Zuordnungen></Felder>");
    erledigt += n;
    FortschrittMelden(fortschritt, erledigt, gesamt);

    // Skipped for n < 1, where TabelleSchreiben would throw.
    if (n >= 1) {
      const C_Zahltexte zahlen(n);
      const auto zeileFertig = [&](std::int32_t i) {
        // Adds the cells of row i. For n = 3 the rows add 3, 2 and 1.
        erledigt += n - i;
        FortschrittMelden(fortschritt, erledigt, gesamt);
      };
      TabelleSchreiben(dokument, "Addition", feld, zahlen, zeileFertig);
      if (mitMult) TabelleSchreiben(dokument, "Multiplikation", feld, zahlen, zeileFertig);
    }
    dokument.Schreiben("</Galois>\n");
    // Required: without it the last buffered bytes never reach the sink.
    dokument.Leeren();
  });
}
