// zerlavik-cli aes: the S-box derived from GF(2^8), MixColumns of a column,
// and one block of AES-128/192/256 with every round.
#include <ostream>
#include <string>
#include <vector>

#include "arithmetic/u_Text.h"
#include "cli/u_Json.h"
#include "cli/u_Kommando.h"
#include "krypto/u_Aes.h"

namespace {

const char* const Hilfe =
    "Aufruf: zerlavik-cli aes sbox BYTE [--inverse] [--polynom P] [--rechenweg] [--json]\n"
    "        zerlavik-cli aes sbox --tabelle [--inverse] [--polynom P] [--json]\n"
    "        zerlavik-cli aes mixcolumns SPALTE [--polynom P] [--rechenweg] [--json]\n"
    "        zerlavik-cli aes verschluesseln|entschluesseln --schluessel HEX --block HEX\n"
    "                     [--rechenweg] [--json]\n"
    "AES in GF(2^8) = GF(2)[x]/(x^8+x^4+x^3+x+1).\n"
    "  sbox BYTE      der S-Box-Wert eines Bytes (0x53 oder 83): erst das Inverse in GF(2^8),\n"
    "                 dann die affine Abbildung; mit --inverse die inverse S-Box\n"
    "  --tabelle      alle 256 Werte als 16 × 16-Gitter (Zeile: höhere, Spalte: niedrigere Hex-Ziffer)\n"
    "  --polynom P    ein anderes irreduzibles Polynom vom Grad 8 (auch hex, 0x11d): die S-Box\n"
    "                 ist dann AES-artig, aber nicht AES\n"
    "  mixcolumns SPALTE   eine Spalte aus 4 Bytes in Hex (d4bf5d30) mal\n"
    "                 {03}x^3+{01}x^2+{01}x+{02} modulo x^4+1, mit den xtime-Schritten\n"
    "  verschluesseln, entschluesseln   ein Block von 16 Bytes (--block, 32 Hex-Ziffern) mit einem\n"
    "                 Schlüssel von 16, 24 oder 32 Bytes (--schluessel): AES-128, -192 oder -256\n"
    "  --rechenweg    die Schritte (bei den Blöcken: Schlüsselplan und jede Runde als 4 × 4-Zustände)\n"
    "  --json         ein JSON-Objekt: bei sbox BYTE mit byte, sbox (\"0x63\"), inverse, polynom,\n"
    "                 aes (true/false); bei --tabelle mit polynom, aes, inverse, tabelle (256 Texte);\n"
    "                 bei mixcolumns mit spalte, ergebnis (Hex); bei den Blöcken mit schluessel_bits,\n"
    "                 ergebnis (Hex) und runden: eine Liste von Objekten mit runde, anfang, schritte\n"
    "                 (Liste von {name, zustand}) und rundenschluessel (Zustände als 32 Hex-Ziffern,\n"
    "                 Spalte für Spalte); mit --rechenweg zusätzlich rechenweg (der Text)\n";

std::uint8_t ByteLesen(const std::string& text) {
  std::int32_t wert = 0;
  if (!TextZuInt(text, wert) || wert < 0 || wert > 255)
    throw Fehler("„" + Kurzfassung(text) + "“ ist kein Byte: erlaubt sind 0 bis 255 oder 0x00 bis 0xff.");
  return static_cast<std::uint8_t>(wert);
}

C_AesFeld FeldLesen(const Argumente& a) {
  if (const auto p = a.Wert("--polynom")) return C_AesFeld::AusText(*p);
  return C_AesFeld();
}

void RechenwegJson(JsonSchreiber& j, const Argumente& a, const std::string& text) {
  if (!a.Schalter("--rechenweg")) return;
  j.Schluessel("rechenweg");
  j.Text(text);
}

int Sbox(const Argumente& a, std::ostream& aus) {
  const auto& pos = a.Positionen();
  const bool tabelle = a.Schalter("--tabelle"), invers = a.Schalter("--inverse");
  if (tabelle) {
    a.AnzahlPruefen(1, 1);
    if (a.Schalter("--rechenweg"))
      throw Aufruffehler("--rechenweg gibt es für ein Byte, nicht für die ganze Tabelle.");
  } else {
    a.AnzahlPruefen(2, 2);
  }
  const C_AesFeld feld = FeldLesen(a);
  const bool json = a.Schalter("--json");
  if (tabelle) {
    const auto& t = invers ? feld.InverseSboxTabelle() : feld.SboxTabelle();
    if (json) {
      JsonSchreiber j(aus);
      j.ObjektBeginnen();
      j.Schluessel("polynom");
      j.Text(feld.Modul().AlsText());
      j.Schluessel("aes");
      j.Wahrheitswert(feld.IstAes());
      j.Schluessel("inverse");
      j.Wahrheitswert(invers);
      j.Schluessel("tabelle");
      j.ListeBeginnen();
      for (std::uint8_t b : t) j.Text(ByteHex(b));
      j.ListeEnden();
      j.ObjektEnden();
      aus << "\n";
    } else {
      aus << (invers ? "Inverse " : "") << feld.Bezeichnung() << " (GF(2^8) mit " << feld.Modul().AlsText()
          << ")\n"
          << SboxGitterText(t);
    }
    return ExitErfolg;
  }
  const std::uint8_t b = ByteLesen(pos[1]);
  const SboxHerleitung h = invers ? InverseSboxHerleiten(feld, b) : SboxHerleiten(feld, b);
  const std::string weg = RechenwegAlsText(h.weg, RwForm::Text);
  if (json) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("byte");
    j.Text(ByteHex(b));
    j.Schluessel("sbox");
    j.Text(ByteHex(h.ergebnis));
    j.Schluessel("inverse");
    j.Wahrheitswert(invers);
    j.Schluessel("polynom");
    j.Text(feld.Modul().AlsText());
    j.Schluessel("aes");
    j.Wahrheitswert(feld.IstAes());
    RechenwegJson(j, a, weg);
    j.ObjektEnden();
    aus << "\n";
    return ExitErfolg;
  }
  if (!feld.IstAes()) aus << feld.Bezeichnung() << ": ";
  aus << (invers ? "S⁻¹(" : "S(") << ByteHex(b) << ") = " << ByteHex(h.ergebnis) << "\n";
  if (a.Schalter("--rechenweg")) aus << "\n" << weg;
  return ExitErfolg;
}

int MixColumns(const Argumente& a, std::ostream& aus) {
  a.AnzahlPruefen(2, 2);
  const std::vector<std::uint8_t> bytes = HexBytesLesen(a.Positionen()[1], "Die Spalte");
  if (bytes.size() != 4)
    throw Fehler("Eine Spalte hat 4 Bytes (8 Hex-Ziffern), nicht " +
                 IntToStr(static_cast<std::int64_t>(bytes.size())) + ".");
  const C_AesFeld feld = FeldLesen(a);
  const MixColumnsHerleitung h = MixColumnsHerleiten(feld, {bytes[0], bytes[1], bytes[2], bytes[3]});
  const std::string weg = RechenwegAlsText(h.weg, RwForm::Text);
  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("spalte");
    j.Text(BytesHex(h.spalte.data(), 4));
    j.Schluessel("ergebnis");
    j.Text(BytesHex(h.ergebnis.data(), 4));
    RechenwegJson(j, a, weg);
    j.ObjektEnden();
    aus << "\n";
    return ExitErfolg;
  }
  aus << "MixColumns(" << BytesHex(h.spalte.data(), 4) << ") = " << BytesHex(h.ergebnis.data(), 4) << "\n";
  if (a.Schalter("--rechenweg")) aus << "\n" << weg;
  return ExitErfolg;
}

int Block(const Argumente& a, std::ostream& aus, bool entschluesseln) {
  a.AnzahlPruefen(1, 1);
  if (a.Schalter("--polynom"))
    throw Aufruffehler("AES verschlüsselt nur mit x^8+x^4+x^3+x+1; --polynom gilt für sbox und mixcolumns.");
  const auto schluesselText = a.Wert("--schluessel"), blockText = a.Wert("--block");
  if (!schluesselText) throw Aufruffehler("Es fehlt --schluessel HEX.");
  if (!blockText) throw Aufruffehler("Es fehlt --block HEX.");
  const std::vector<std::uint8_t> schluessel = HexBytesLesen(*schluesselText, "Der Schlüssel");
  const std::vector<std::uint8_t> bytes = HexBytesLesen(*blockText, "Der Block");
  if (bytes.size() != 16)
    throw Fehler("Ein AES-Block hat 16 Bytes (32 Hex-Ziffern), nicht " +
                 IntToStr(static_cast<std::int64_t>(bytes.size())) + ".");
  AesBlock block{};
  for (std::size_t i = 0; i < 16; ++i) block[i] = bytes[i];
  const AesLauf lauf =
      entschluesseln ? AesEntschluesseln(block, schluessel) : AesVerschluesseln(block, schluessel);
  if (a.Schalter("--json")) {
    JsonSchreiber j(aus);
    j.ObjektBeginnen();
    j.Schluessel("schluessel_bits");
    j.Zahl(lauf.schluesselbits);
    j.Schluessel("ergebnis");
    j.Text(BytesHex(lauf.ausgabe.data(), 16));
    j.Schluessel("runden");
    j.ListeBeginnen();
    for (const AesRunde& r : lauf.runden) {
      j.ObjektBeginnen();
      j.Schluessel("runde");
      j.Zahl(r.nummer);
      j.Schluessel("anfang");
      j.Text(BytesHex(r.anfang.data(), 16));
      j.Schluessel("schritte");
      j.ListeBeginnen();
      for (const AesSchritt& s : r.schritte) {
        j.ObjektBeginnen();
        j.Schluessel("name");
        j.Text(s.name);
        j.Schluessel("zustand");
        j.Text(BytesHex(s.zustand.data(), 16));
        j.ObjektEnden();
      }
      j.ListeEnden();
      j.Schluessel("rundenschluessel");
      j.Text(BytesHex(r.rundenschluessel.data(), 16));
      j.ObjektEnden();
    }
    j.ListeEnden();
    if (a.Schalter("--rechenweg")) RechenwegJson(j, a, AesLaufText(lauf));
    j.ObjektEnden();
    aus << "\n";
    return ExitErfolg;
  }
  if (a.Schalter("--rechenweg"))
    aus << AesLaufText(lauf);
  else
    aus << BytesHex(lauf.ausgabe.data(), 16) << "\n";
  return ExitErfolg;
}

int Aes(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  const Argumente a(args, {{"--json"},
                           {"--rechenweg"},
                           {"--inverse"},
                           {"--tabelle"},
                           {"--polynom", true},
                           {"--schluessel", true},
                           {"--block", true}});
  if (a.Positionen().empty())
    throw Aufruffehler("Es fehlt, was zu tun ist: sbox, mixcolumns, verschluesseln oder entschluesseln.");
  const std::string& was = a.Positionen()[0];
  const bool block = was == "verschluesseln" || was == "entschluesseln";
  if (!block && (a.Wert("--schluessel") || a.Wert("--block")))
    throw Aufruffehler("--schluessel und --block gelten nur für verschluesseln und entschluesseln.");
  if (was != "sbox" && (a.Schalter("--tabelle") || a.Schalter("--inverse")))
    throw Aufruffehler("--tabelle und --inverse gelten nur für sbox.");
  if (was == "sbox") return Sbox(a, aus);
  if (was == "mixcolumns") return MixColumns(a, aus);
  if (block) return Block(a, aus, was == "entschluesseln");
  throw Aufruffehler("Unbekannte Aufgabe „" + Kurzfassung(was) +
                     "“; erlaubt sind sbox, mixcolumns, verschluesseln und entschluesseln.");
}

const Registrierung registrierung({"aes", "AES: S-Box, MixColumns, Blöcke mit jeder Runde", Hilfe, Aes});

}  // namespace
