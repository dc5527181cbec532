/*
 * Builds GF(2^8) from a monic irreducible degree-8 polynomial over GF(2) and derives its S-box as
 * the affine map applied to each byte's inverse. It writes worked derivations of the S-box, the
 * inverse S-box and MixColumns as Rechenweg steps, and checks each against the field's tables or
 * the general calculator, throwing Fehler when they disagree. It also runs one 16-byte block
 * through AES with a 16-, 24- or 32-byte key, recording the key schedule words and the state after
 * every step of every round in an AesLauf, which AesLaufText lays out as text tables. The cipher's
 * state holds row r, column c at byte r + 4c, and its S-box and xtime come from one C_AesFeld
 * built on first use and shared by all runs.
 */
#include "krypto/u_Aes.h"

#include <cctype>

#include "arithmetic/u_Polynomtext.h"
#include "arithmetic/u_Text.h"
#include "insight/u_Rechenwege.h"
#include "zahlentheorie/u_Flint.h"

namespace {

// Short builders for the three kinds of parts in a step line: a number, an operator and a word.
RwTeil Z(const std::string& z) { return RwTeil::Zahl(z); }
RwTeil O(const char* o) { return RwTeil::Op(o); }
RwTeil W(std::string w) { return RwTeil::Wort(std::move(w)); }

// Writes the most significant bit first, so 0x63 gives "01100011", matching the b_7 … b_0 order
// shown in the steps.
std::string Bits8(std::uint8_t b) {
  std::string s;
  for (int i = 7; i >= 0; --i) s += ((b >> i) & 1) ? '1' : '0';
  return s;
}

// Bit i is set when x^i has a nonzero coefficient, so x^8+x^4+x^3+x+1 gives 0x11b. It is only
// called after the constructor has checked degree 8, so the result fits in 9 bits.
std::uint16_t AlsBits(const Polynom& m) {
  std::uint16_t bits = 0;
  for (std::int32_t i = 0; i <= m.Grad(); ++i)
    if (m.Koeffizient(i) != 0) bits = static_cast<std::uint16_t>(bits | (1u << i));
  return bits;
}

// Callers pass s from 1 to 7. Example: Rotl8(0x81, 1) = 0x03, because the top bit wraps around to
// bit 0.
std::uint8_t Rotl8(std::uint8_t b, int s) { return static_cast<std::uint8_t>((b << s) | (b >> (8 - s))); }

// Every inverse (0 for 0) from the field's table: the powers of the smallest
// element that runs through all 255 units, then b⁻¹ = α^(255 − log b).
std::array<std::uint8_t, 256> InverseAusTabelle(const C_Galois& feld) {
  // Left value-initialised, so invers[0] stays 0 and gives AES's convention 0⁻¹ = 0.
  std::array<std::uint8_t, 256> potenz{}, log{}, invers{};
  // Tries g = 2, 3, … and records g's powers until they return to 1. Only an element of order 255
  // fills all 255 slots with k reaching 255, and the loop then stops with potenz holding exactly
  // its powers; a smaller order overwrites only a prefix. With the AES polynomial, 2 has order 51
  // and 3 is the first generator.
  for (std::int32_t g = 2; g < 256; ++g) {
    std::int32_t e = 1, k = 0;
    do {
      potenz[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(e);
      e = feld.Multiplikation(e, g);
    } while (e != 1 && k < 255);
    if (k == 255) break;
  }
  // Inverts potenz: log[α^k] = k for every nonzero byte.
  for (std::size_t k = 0; k < 255; ++k) log[potenz[k]] = static_cast<std::uint8_t>(k);
  // α^log b · α^(255−log b) = α^255 = 1. The % 255 maps b = 1 (log 0) to index 0, which holds 1.
  for (std::size_t b = 1; b < 256; ++b) invers[b] = potenz[(255 - log[b]) % 255];
  return invers;
}

std::string FeldName(const C_AesFeld& feld) { return "GF(2^8) mit " + feld.Modul().AlsText(); }

}  // namespace

// Coefficients run from x^0 upward, the same order AusText builds, so this is x^8+x^4+x^3+x+1, or
// 0x11b as bits.
Polynom AesPolynom() { return Polynom{1, 1, 0, 1, 1, 0, 0, 0, 1}; }

// Rejects anything that does not give a field: degree other than 8, a leading coefficient other
// than 1, coefficients outside {0, 1}, or a reducible polynomial as FLINT tests it over GF(2).
// Only then are the multiplication table, the inverses and both S-boxes built.
C_AesFeld::C_AesFeld(const Polynom& m) : modul_(m) {
  if (m.Grad() != 8 || m.Koeffizient(8) != 1)
    throw Fehler("Für GF(2^8) wird ein normiertes Polynom vom Grad 8 gebraucht.");
  for (std::int32_t c : m.AlleKoeffizienten())
    if (c < 0 || c > 1) throw Fehler("Die Koeffizienten eines Polynoms über GF(2) sind 0 oder 1.");
  if (!FlintIrreduzibel(m, 2))
    throw Fehler("Das Polynom " + m.AlsText() + " ist reduzibel: GF(2)[x]/(" + m.AlsText() +
                 ") ist kein Körper, und nicht jedes Byte hat ein Inverses.");
  // Xtime uses the low byte of these bits as the reduction constant, and the exact value 0x11b
  // marks the true AES field.
  modulBits_ = AlsBits(m);
  istAes_ = modulBits_ == 0x11b;
  feld_ = std::make_shared<const C_Galois>(256, 2, 8, m);
  inverse_ = InverseAusTabelle(*feld_);
  // Inversion is a bijection in a field and the affine map is a bijection, so sbox_ is a
  // permutation. That is why writing invSbox_ at each sbox_ value fills all 256 entries.
  for (int b = 0; b < 256; ++b) {
    sbox_[static_cast<std::size_t>(b)] = AesAffin(inverse_[static_cast<std::size_t>(b)]);
    invSbox_[sbox_[static_cast<std::size_t>(b)]] = static_cast<std::uint8_t>(b);
  }
}

// Whitespace is removed first, so "0x 11b" is read as hex. Hex must lie between 0x100 and 0x1ff so
// that bit 8 is set and the degree is exactly 8, and bit i becomes the coefficient of x^i. Any
// other text is handed unchanged to FeldpolynomLesen with p = 2 and degree 8.
C_AesFeld C_AesFeld::AusText(std::string_view text) {
  std::string t;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) t += c;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    std::int32_t wert = 0;
    if (!TextZuInt(t, wert) || wert < 0x100 || wert > 0x1ff)
      throw Fehler("„" + Kurzfassung(text) + "“ ist kein Polynom vom Grad 8 in Hex (0x100 bis 0x1ff).");
    IntArray k(9, 0);
    for (int i = 0; i <= 8; ++i) k[static_cast<std::size_t>(i)] = (wert >> i) & 1;
    return C_AesFeld(Polynom(std::move(k)));
  }
  Polynomlesung lesung = FeldpolynomLesen(text, 2, 8);
  if (!lesung.polynom) throw Fehler(lesung.fehler);
  return C_AesFeld(*lesung.polynom);
}

std::string C_AesFeld::Bezeichnung() const {
  if (istAes_) return "AES-S-Box";
  return "AES-artige S-Box mit " + modul_.AlsText() + " – nicht AES";
}

// Multiplies by x. When bit 7 falls off, x^8 is replaced by its remainder, which is the modulus's
// low byte. For AES, 0x57 → 0xae and 0x80 → 0x00 ^ 0x1b = 0x1b.
std::uint8_t C_AesFeld::Xtime(std::uint8_t b) const {
  const auto reduktion = static_cast<std::uint8_t>(modulBits_ & 0xff);
  return static_cast<std::uint8_t>((b << 1) ^ ((b & 0x80) ? reduktion : 0));
}

// A left rotation by s brings bit i − s to position i, so rotations 1 to 4 add bits i+7, i+6, i+5
// and i+4 (mod 8), as the step text states. AesAffin(0) = 0x63, so S(0) = 0x63 for every modulus.
std::uint8_t AesAffin(std::uint8_t b) {
  return static_cast<std::uint8_t>(b ^ Rotl8(b, 1) ^ Rotl8(b, 2) ^ Rotl8(b, 3) ^ Rotl8(b, 4) ^ 0x63);
}

// Bit i sums bits i+7, i+5 and i+2, and it undoes AesAffin: for 0x63 the rotations give 0xc6 ^
// 0x1b ^ 0xd8 = 0x05, and XOR with 0x05 gives 0.
std::uint8_t AesAffinInvers(std::uint8_t b) {
  return static_cast<std::uint8_t>(Rotl8(b, 1) ^ Rotl8(b, 3) ^ Rotl8(b, 6) ^ 0x05);
}

// Builds the same pair of tables as the constructor, but for a field given only by its table.
void SboxTabellenBerechnen(const C_Galois& feld, std::array<std::uint8_t, 256>& sbox,
                           std::array<std::uint8_t, 256>& inverseSbox) {
  const std::array<std::uint8_t, 256> invers = InverseAusTabelle(feld);
  for (int b = 0; b < 256; ++b) {
    const std::uint8_t s = AesAffin(invers[static_cast<std::size_t>(b)]);
    sbox[static_cast<std::size_t>(b)] = s;
    inverseSbox[s] = static_cast<std::uint8_t>(b);
  }
}

// Always "0x" followed by two lowercase digits, so 10 → "0x0a". Callers use substr(2) to get the
// bare digits.
std::string ByteHex(std::uint8_t b) {
  static const char* ziffern = "0123456789abcdef";
  return std::string("0x") + ziffern[b >> 4] + ziffern[b & 15];
}

namespace {

// The steps of the inverse from the program's calculator (1 / b).
void InversSchritte(const C_AesFeld& feld, std::uint8_t b, Rechenweg& weg) {
  // The general division has no x with x · 0 = 1, so zero gets its own step with AES's convention.
  if (b == 0) {
    weg.schritte.push_back({"0 hat in GF(2^8) kein Inverses; AES setzt dafür 0⁻¹ = 0.", {}});
    return;
  }
  // Solves x · b = 1 with the calculator's polynomial steps, so the learner sees the long division
  // instead of a table lookup.
  const Rechnung r = RechenwegBerechnen(feld.Feld(), 1, Rechenart::Durch, b);
  for (const RwSchritt& s : r.weg.schritte) weg.schritte.push_back(s);
  // In a field the result list must be exactly the one inverse from the table; anything else means
  // the tables and the polynomial arithmetic disagree.
  if (r.ergebnisse != IntArray{feld.Inverses(b)})
    throw Fehler("Die Tabellen von GF(256) widersprechen der Rechnung mit Polynomen.");
  weg.schritte.push_back({"Also ist das Inverse:",
                          {Z(ByteHex(b)), O("⁻¹"), O("="), Z(ByteHex(feld.Inverses(b))), O("="),
                           Z(IntToStr(feld.Inverses(b)))}});
}

// One bit of an affine map: the sum of the named bits and the constant's bit.
void AffinSchritte(std::uint8_t x, const std::vector<int>& abstaende, std::uint8_t konstante,
                   const char* name, Rechenweg& weg) {
  // Each line shows one output bit three ways: the symbolic sum, the same sum with the bits of x
  // filled in, and the XOR result. With x = 0, every bit is just c_i.
  for (int i = 0; i < 8; ++i) {
    std::vector<RwTeil> f{W(std::string(name) + "'_" + IntToStr(i)), O("=")};
    int summe = 0;
    for (std::size_t k = 0; k < abstaende.size(); ++k) {
      // Offsets wrap modulo 8. Example: i = 5 with offset 4 reads bit 1.
      const int j = (i + abstaende[k]) % 8;
      if (k > 0) f.push_back(O("+"));
      f.push_back(W(std::string(name) + "_" + IntToStr(j)));
      summe ^= (x >> j) & 1;
    }
    f.push_back(O("+"));
    f.push_back(W("c_" + IntToStr(i)));
    f.push_back(O("="));
    for (std::size_t k = 0; k < abstaende.size(); ++k) {
      if (k > 0) f.push_back(O("+"));
      f.push_back(Z(IntToStr((x >> ((i + abstaende[k]) % 8)) & 1)));
    }
    const int c = (konstante >> i) & 1;
    f.push_back(O("+"));
    f.push_back(Z(IntToStr(c)));
    f.push_back(O("="));
    f.push_back(Z(IntToStr(summe ^ c)));
    weg.schritte.push_back({"Bit " + IntToStr(i) + ":", std::move(f)});
  }
}

}  // namespace

// The result comes from the table inverse through AesAffin. The steps show the same value by hand,
// and InversSchritte throws if its computation disagrees with the table. Example in the AES field:
// 0x53 has inverse 0xca, and A(0xca) = 0xed.
SboxHerleitung SboxHerleiten(const C_AesFeld& feld, std::uint8_t b) {
  SboxHerleitung h;
  h.eingabe = b;
  h.inverses = feld.Inverses(b);
  h.ergebnis = AesAffin(h.inverses);
  Rechenweg& weg = h.weg;
  weg.titel = (feld.IstAes() ? "S-Box von " : "AES-artige S-Box (nicht AES) von ") + ByteHex(b) + " in " +
              FeldName(feld);
  weg.schritte.push_back(
      {"Die S-Box bildet b auf A(b⁻¹) ab: erst das Inverse in GF(2^8), dann die affine "
       "Abbildung A. Bit i des Bytes ist der Koeffizient von x^i.",
       {Z(ByteHex(b)), O("="), Z(IntToStr(b)), O("="), RwTeil::Poly(Elementpolynom(b, 2))}});
  if (!feld.IstAes())
    weg.schritte.push_back(
        {"Das Polynom ist nicht das von AES (x^8+x^4+x^3+x+1): diese S-Box ist AES-artig, "
         "aber nicht AES.",
         {}});
  weg.schritte.push_back({"Schritt 1: das Inverse von " + ByteHex(b) + " in " + FeldName(feld) + ".", {}});
  InversSchritte(feld, b, weg);
  weg.schritte.push_back(
      {"Schritt 2: die affine Abbildung Bit für Bit, b'_i = b_i + b_(i+4) + b_(i+5) + "
       "b_(i+6) + b_(i+7) + c_i (Indizes modulo 8, + ist in GF(2) das exklusive Oder, "
       "c = 0x63 = 01100011).",
       {W("b"), O("="), Z(ByteHex(h.inverses)), O("="), Z(Bits8(h.inverses)), W("(b_7 … b_0)")}});
  // The offsets {0, 4, 5, 6, 7} and 0x63 are those of AesAffin, so the bits shown assemble to
  // h.ergebnis.
  AffinSchritte(h.inverses, {0, 4, 5, 6, 7}, 0x63, "b", weg);
  weg.schritte.push_back(
      {"Die Bits b'_7 … b'_0 zusammen:", {Z(Bits8(h.ergebnis)), O("="), Z(ByteHex(h.ergebnis))}});
  weg.ergebnis = "Ergebnis: S(" + ByteHex(b) + ") = " + ByteHex(h.ergebnis);
  return h;
}

// The reverse order: the affine map is undone first, then the byte is inverted. Example in the AES
// field: A⁻¹(0xed) = 0xca, whose inverse is 0x53.
SboxHerleitung InverseSboxHerleiten(const C_AesFeld& feld, std::uint8_t b) {
  SboxHerleitung h;
  h.eingabe = b;
  const std::uint8_t urbild = AesAffinInvers(b);
  h.inverses = feld.Inverses(urbild);
  h.ergebnis = h.inverses;
  Rechenweg& weg = h.weg;
  weg.titel = (feld.IstAes() ? "Inverse S-Box von " : "Inverse AES-artige S-Box (nicht AES) von ") +
              ByteHex(b) + " in " + FeldName(feld);
  weg.schritte.push_back(
      {"Die inverse S-Box macht die Schritte rückwärts: erst die Umkehrung der affinen "
       "Abbildung, dann das Inverse in GF(2^8).",
       {Z(ByteHex(b)), O("="), Z(Bits8(b)), W("(b_7 … b_0)")}});
  if (!feld.IstAes())
    weg.schritte.push_back(
        {"Das Polynom ist nicht das von AES: diese S-Box ist AES-artig, aber nicht AES.", {}});
  weg.schritte.push_back(
      {"Schritt 1: die umgekehrte affine Abbildung Bit für Bit, b'_i = b_(i+2) + b_(i+5) + "
       "b_(i+7) + c_i (Indizes modulo 8, c = 0x05 = 00000101).",
       {}});
  // The offsets {2, 5, 7} and 0x05 match AesAffinInvers, so these bits give urbild.
  AffinSchritte(b, {2, 5, 7}, 0x05, "b", weg);
  weg.schritte.push_back({"Die Bits zusammen:", {Z(Bits8(urbild)), O("="), Z(ByteHex(urbild))}});
  weg.schritte.push_back(
      {"Schritt 2: das Inverse von " + ByteHex(urbild) + " in " + FeldName(feld) + ".", {}});
  InversSchritte(feld, urbild, weg);
  // A final round-trip check: the forward S-box of the result must give back the input.
  if (feld.Sbox(h.ergebnis) != b) throw Fehler("Die S-Box und ihre Umkehrung passen nicht zusammen.");
  weg.ergebnis = "Ergebnis: S⁻¹(" + ByteHex(b) + ") = " + ByteHex(h.ergebnis);
  return h;
}

MixColumnsHerleitung MixColumnsHerleiten(const C_AesFeld& feld, const std::array<std::uint8_t, 4>& a) {
  MixColumnsHerleitung h;
  h.spalte = a;
  Rechenweg& weg = h.weg;
  weg.titel = "MixColumns der Spalte " + ByteHex(a[0]) + " " + ByteHex(a[1]) + " " + ByteHex(a[2]) + " " +
              ByteHex(a[3]) + " in " + FeldName(feld);
  weg.schritte.push_back(
      {"Die Spalte ist das Polynom a(y) = a_3 y^3 + a_2 y^2 + a_1 y + a_0 mit Koeffizienten in GF(2^8). "
       "MixColumns multipliziert es mit c(y) = {03}y^3 + {01}y^2 + {01}y + {02} modulo y^4 + 1; wegen "
       "y^4 ≡ 1 wird daraus die Matrix mit den Zeilen (02 03 01 01), (01 02 03 01), (01 01 02 03), (03 01 01 "
       "02).",
       {}});
  weg.schritte.push_back(
      {"Also b_0 = 02·a_0 + 03·a_1 + a_2 + a_3, b_1 = a_0 + 02·a_1 + 03·a_2 + a_3, "
       "b_2 = a_0 + a_1 + 02·a_2 + 03·a_3, b_3 = 03·a_0 + a_1 + a_2 + 02·a_3 "
       "(+ ist das exklusive Oder der Bytes).",
       {}});
  // The low byte of the modulus, which is 0x1b for AES. It is the value xtime adds on overflow.
  const std::string reduktion = ByteHex(static_cast<std::uint8_t>(feld.ModulBits() & 0xff));
  weg.schritte.push_back(
      {"xtime(b) = 02·b = b · x: die Bits eine Stelle nach links; fällt dabei x^8 heraus "
       "(Bit 7 war 1), wird " +
           reduktion + " addiert, denn x^8 ≡ " +
           Polynom(
               IntArray(feld.Modul().AlleKoeffizienten().begin(), feld.Modul().AlleKoeffizienten().end() - 1))
               .AlsText() +
           ". 03·b = xtime(b) + b.",
       {}});
  std::array<std::uint8_t, 4> zwei{}, drei{};
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t b = a[static_cast<std::size_t>(i)];
    // The shift before reduction, shown only when bit 7 was set. Example: 0xd4 → 0xa8 + 0x1b =
    // 0xb3.
    const auto geschoben = static_cast<std::uint8_t>(b << 1);
    zwei[static_cast<std::size_t>(i)] = feld.Xtime(b);
    // 03·b = 02·b + b. Continuing the example: 0xb3 ^ 0xd4 = 0x67.
    drei[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(zwei[static_cast<std::size_t>(i)] ^ b);
    std::vector<RwTeil> f{W("xtime(" + ByteHex(b) + ")"), O("=")};
    if (b & 0x80) f.insert(f.end(), {Z(ByteHex(geschoben)), O("+"), Z(reduktion), O("=")});
    f.push_back(Z(ByteHex(zwei[static_cast<std::size_t>(i)])));
    f.insert(f.end(), {O(","), W("03·" + ByteHex(b)), O("="), Z(ByteHex(zwei[static_cast<std::size_t>(i)])),
                       O("+"), Z(ByteHex(b)), O("="), Z(ByteHex(drei[static_cast<std::size_t>(i)]))});
    weg.schritte.push_back({"a_" + IntToStr(i) + " = " + ByteHex(b) + " (" + Bits8(b) + ")" +
                                (b & 0x80 ? ", Bit 7 ist 1:" : ", Bit 7 ist 0:"),
                            std::move(f)});
  }
  // Row r holds the coefficients of b_r, as the step text lists them. Only 1, 2 and 3 occur, so
  // each product is a, zwei or drei.
  static const int matrix[4][4] = {{2, 3, 1, 1}, {1, 2, 3, 1}, {1, 1, 2, 3}, {3, 1, 1, 2}};
  for (int r = 0; r < 4; ++r) {
    std::vector<RwTeil> f{W("b_" + IntToStr(r)), O("=")};
    std::uint8_t summe = 0;
    for (int c = 0; c < 4; ++c) {
      const int k = matrix[r][c];
      const std::uint8_t wert = k == 1   ? a[static_cast<std::size_t>(c)]
                                : k == 2 ? zwei[static_cast<std::size_t>(c)]
                                         : drei[static_cast<std::size_t>(c)];
      if (c > 0) f.push_back(O("+"));
      f.push_back(Z(ByteHex(wert)));
      summe ^= wert;
    }
    f.insert(f.end(), {O("="), Z(ByteHex(summe))});
    h.ergebnis[static_cast<std::size_t>(r)] = summe;
    weg.schritte.push_back({"Zeile " + IntToStr(r) + ":", std::move(f)});
  }
  // The product once more through the field's table, as a check.
  for (int r = 0; r < 4; ++r) {
    std::int32_t summe = 0;
    for (int c = 0; c < 4; ++c)
      summe = feld.Feld().Addition(summe,
                                   feld.Feld().Multiplikation(matrix[r][c], a[static_cast<std::size_t>(c)]));
    if (summe != h.ergebnis[static_cast<std::size_t>(r)])
      throw Fehler("Die Tabellen von GF(256) widersprechen der Rechnung mit xtime.");
  }
  weg.ergebnis = "Ergebnis: " + ByteHex(h.ergebnis[0]) + " " + ByteHex(h.ergebnis[1]) + " " +
                 ByteHex(h.ergebnis[2]) + " " + ByteHex(h.ergebnis[3]);
  return h;
}

// ---------------------------------------------------------------- the cipher

std::vector<std::uint8_t> HexBytesLesen(std::string_view text, const std::string& was) {
  // Whitespace and one leading "0x" are ignored, and each pair of hex digits of either case
  // becomes one byte: "0x 2b7E" → {0x2b, 0x7e}. The text in was names the input in the error
  // messages for empty input, an odd digit count or a non-hex character.
  std::string t;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) t += c;
  if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t.erase(0, 2);
  if (t.empty()) throw Fehler(was + " ist leer.");
  if (t.size() % 2 != 0)
    throw Fehler(was + " „" + Kurzfassung(text) +
                 "“ hat eine ungerade Zahl von Hex-Ziffern; ein Byte sind zwei.");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < t.size(); i += 2) {
    int wert = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[k])));
      int z;
      if (c >= '0' && c <= '9')
        z = c - '0';
      else if (c >= 'a' && c <= 'f')
        z = c - 'a' + 10;
      else
        throw Fehler(was + " „" + Kurzfassung(text) + "“ enthält das Zeichen „" + ZeichenAb(t, k) +
                     "“, das keine Hex-Ziffer ist.");
      wert = wert * 16 + z;
    }
    bytes.push_back(static_cast<std::uint8_t>(wert));
  }
  return bytes;
}

// Lowercase hex with no prefix and no separators, two digits per byte.
std::string BytesHex(const std::uint8_t* daten, std::size_t laenge) {
  static const char* ziffern = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < laenge; ++i) {
    s += ziffern[daten[i] >> 4];
    s += ziffern[daten[i] & 15];
  }
  return s;
}

namespace {

// Built once on first call with the default constructor and then shared by every cipher run.
const C_AesFeld& AesFeld() {
  static const C_AesFeld feld;
  return feld;
}

// Each byte keeps its position; only its value passes through the S-box.
std::uint32_t SubWord(const C_AesFeld& f, std::uint32_t w) {
  std::uint32_t r = 0;
  for (int k = 0; k < 4; ++k)
    r |= static_cast<std::uint32_t>(f.Sbox(static_cast<std::uint8_t>(w >> (8 * k)))) << (8 * k);
  return r;
}

// Expects 16, 24 or 32 key bytes (Lauf checks this), so nk is 4, 6 or 8 and nr is 10, 12 or 14,
// giving 44, 52 or 60 words. Each derived word is w[i − nk] XOR a temp taken from w[i − 1]. Every
// intermediate value is stored so the text table can show it.
std::vector<AesSchluesselwort> Schluesselplan(const C_AesFeld& f, const std::vector<std::uint8_t>& key) {
  const int nk = static_cast<int>(key.size() / 4);
  const int nr = nk + 6;
  std::vector<AesSchluesselwort> w;
  std::uint8_t rcon = 1;
  for (int i = 0; i < 4 * (nr + 1); ++i) {
    AesSchluesselwort s;
    s.i = i;
    if (i < nk) {
      // The first nk words are the key itself, read big-endian so that key byte 4i becomes the
      // word's top byte.
      s.w = static_cast<std::uint32_t>(key[4 * i] << 24 | key[4 * i + 1] << 16 | key[4 * i + 2] << 8 |
                                       key[4 * i + 3]);
    } else {
      s.abgeleitet = true;
      s.temp = w[static_cast<std::size_t>(i - 1)].w;
      std::uint32_t t = s.temp;
      // Every nk-th word rotates temp left by one byte, substitutes its bytes and XORs rcon into
      // the top byte. rcon is then doubled by xtime, which gives 01, 02, 04, …, 80, 1b, 36 in the
      // AES field.
      if (i % nk == 0) {
        s.mitRotSub = true;
        s.nachRotWord = (t << 8) | (t >> 24);
        s.nachSubWord = SubWord(f, s.nachRotWord);
        s.rcon = static_cast<std::uint32_t>(rcon) << 24;
        s.nachRcon = s.nachSubWord ^ s.rcon;
        t = s.nachRcon;
        rcon = f.Xtime(rcon);
      } else if (nk > 6 && i % nk == 4) {
        s.nurSub = true;
        s.nachSubWord = SubWord(f, t);
        t = s.nachSubWord;
      }
      s.wMinusNk = w[static_cast<std::size_t>(i - nk)].w;
      s.w = s.wMinusNk ^ t;
    }
    w.push_back(s);
  }
  return w;
}

// Round key runde is made of words 4·runde to 4·runde + 3, one per column. Each word's top byte
// goes to row 0, matching the r + 4c layout.
AesBlock Rundenschluessel(const std::vector<AesSchluesselwort>& w, int runde) {
  AesBlock k{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      k[static_cast<std::size_t>(r + 4 * c)] =
          static_cast<std::uint8_t>(w[static_cast<std::size_t>(4 * runde + c)].w >> (24 - 8 * r));
  return k;
}

void SubBytes(const C_AesFeld& f, AesBlock& s, bool invers) {
  for (auto& b : s) b = invers ? f.InverseSbox(b) : f.Sbox(b);
}

// Going forward, row r moves left by r places, so the new byte at column c is the old one at
// column c + r. The inverse moves right. Row 0 never moves. The copy is needed because the reads
// and writes overlap.
void ShiftRows(AesBlock& s, bool invers) {
  const AesBlock alt = s;
  for (int r = 1; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const int von = invers ? (c - r + 4) % 4 : (c + r) % 4;
      s[static_cast<std::size_t>(r + 4 * c)] = alt[static_cast<std::size_t>(r + 4 * von)];
    }
}

// Multiplies by doubling and adding. p runs through a, 2a, 4a, 8a, and those for the set bits of k
// are added. Example: k = 11 (1011 in binary) gives a + 2a + 8a.
std::uint8_t Mal(const C_AesFeld& f, std::uint8_t a, int k) {
  // k < 16: by xtime, as the standard describes it.
  std::uint8_t erg = 0, p = a;
  for (; k > 0; k >>= 1, p = f.Xtime(p))
    if (k & 1) erg ^= p;
  return erg;
}

// The matrix is circulant: row r uses m[(k − r) mod 4] for input byte k, so row 0 is 2 3 1 1 and
// row 1 is 1 2 3 1. The inverse uses 0e 0b 0d 09. The column is copied first because its bytes are
// overwritten in place.
void MixColumns(const C_AesFeld& f, AesBlock& s, bool invers) {
  static const int vor[4] = {2, 3, 1, 1}, rueck[4] = {14, 11, 13, 9};
  const int* m = invers ? rueck : vor;
  for (int c = 0; c < 4; ++c) {
    std::uint8_t a[4];
    for (int r = 0; r < 4; ++r) a[r] = s[static_cast<std::size_t>(r + 4 * c)];
    for (int r = 0; r < 4; ++r) {
      std::uint8_t summe = 0;
      for (int k = 0; k < 4; ++k) summe ^= Mal(f, a[k], m[(k - r + 4) % 4]);
      s[static_cast<std::size_t>(r + 4 * c)] = summe;
    }
  }
}

void AddRoundKey(AesBlock& s, const AesBlock& k) {
  for (std::size_t i = 0; i < 16; ++i) s[i] ^= k[i];
}

// Round 0 only adds a key. In encryption, rounds 1 to nr do SubBytes, ShiftRows and MixColumns
// (except in the last round) before AddRoundKey. Decryption takes the round keys in reverse order
// and undoes the steps in reverse, so InvMixColumns comes after AddRoundKey. Each step records the
// state it leaves, and anfang records the state at the start of the round.
AesLauf Lauf(const AesBlock& block, const std::vector<std::uint8_t>& schluessel, bool entschluesseln) {
  if (schluessel.size() != 16 && schluessel.size() != 24 && schluessel.size() != 32)
    throw Fehler("Ein AES-Schlüssel hat 16, 24 oder 32 Bytes (128, 192 oder 256 Bit), nicht " +
                 IntToStr(static_cast<std::int64_t>(schluessel.size())) + ".");
  const C_AesFeld& f = AesFeld();
  AesLauf lauf;
  lauf.entschluesseln = entschluesseln;
  lauf.schluesselbits = static_cast<std::int32_t>(schluessel.size() * 8);
  lauf.eingabe = block;
  lauf.schluessel = schluessel;
  lauf.schluesselplan = Schluesselplan(f, schluessel);
  const int nr = static_cast<int>(schluessel.size() / 4) + 6;
  AesBlock s = block;
  lauf.runden.reserve(static_cast<std::size_t>(nr + 1));
  for (int runde = 0; runde <= nr; ++runde) {
    AesRunde r;
    r.nummer = runde;
    r.anfang = s;
    // Decryption takes the keys in reverse, so its round 0 adds the last round key, the one
    // encryption added last.
    r.rundenschluessel = Rundenschluessel(lauf.schluesselplan, entschluesseln ? nr - runde : runde);
    if (!entschluesseln) {
      if (runde > 0) {
        SubBytes(f, s, false);
        r.schritte.push_back({"SubBytes", s});
        ShiftRows(s, false);
        r.schritte.push_back({"ShiftRows", s});
        if (runde < nr) {
          MixColumns(f, s, false);
          r.schritte.push_back({"MixColumns", s});
        }
      }
    } else if (runde > 0) {
      ShiftRows(s, true);
      r.schritte.push_back({"InvShiftRows", s});
      SubBytes(f, s, true);
      r.schritte.push_back({"InvSubBytes", s});
    }
    AddRoundKey(s, r.rundenschluessel);
    r.schritte.push_back({"AddRoundKey", s});
    if (entschluesseln && runde > 0 && runde < nr) {
      MixColumns(f, s, true);
      r.schritte.push_back({"InvMixColumns", s});
    }
    lauf.runden.push_back(std::move(r));
  }
  lauf.ausgabe = s;
  return lauf;
}

// Big-endian, so the top byte comes first: 0x01020304 → "01020304".
std::string WortHex(std::uint32_t w) {
  std::uint8_t b[4] = {static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16),
                       static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)};
  return BytesHex(b, 4);
}

}  // namespace

AesLauf AesVerschluesseln(const AesBlock& block, const std::vector<std::uint8_t>& schluessel) {
  return Lauf(block, schluessel, false);
}

AesLauf AesEntschluesseln(const AesBlock& block, const std::vector<std::uint8_t>& schluessel) {
  return Lauf(block, schluessel, true);
}

// Line r lists the bytes r, r+4, r+8 and r+12, which is row r of the column-major state, as bare
// two-digit hex separated by spaces.
std::vector<std::string> AesZustandZeilen(const AesBlock& s) {
  std::vector<std::string> zeilen;
  for (int r = 0; r < 4; ++r) {
    std::string z;
    for (int c = 0; c < 4; ++c) {
      if (c > 0) z += ' ';
      z += ByteHex(s[static_cast<std::size_t>(r + 4 * c)]).substr(2);
    }
    zeilen.push_back(z);
  }
  return zeilen;
}

// The key schedule and each round are laid out as fixed-width columns: each word is 8 hex digits
// plus 2 spaces, and each round's state column is 15 characters plus 2 spaces.
std::string AesLaufText(const AesLauf& lauf) {
  std::string t = std::string("AES-") + IntToStr(lauf.schluesselbits) +
                  (lauf.entschluesseln ? ", Entschlüsseln" : ", Verschlüsseln") + "\n";
  t += "Schlüssel: " + BytesHex(lauf.schluessel.data(), lauf.schluessel.size()) + "\n";
  t += "Eingabe:   " + BytesHex(lauf.eingabe.data(), 16) + "\n\nSchlüsselplan (Wörter w[i]):\n";
  t += "   i  temp      RotWord   SubWord   Rcon      ⊕ Rcon    w[i−Nk]   w[i]\n";
  for (const AesSchluesselwort& w : lauf.schluesselplan) {
    // The index is right-aligned in four characters, which is enough for indices up to 59.
    std::string zeile = (w.i < 10 ? "   " : "  ") + IntToStr(w.i) + "  ";
    if (!w.abgeleitet) {
      // The six columns for derived values take 6 × (8 + 2) = 60 characters, so a key word lands
      // under w[i].
      zeile += std::string(60, ' ') + WortHex(w.w);
    } else {
      const std::string leer(8, ' ');
      // Steps a word did not take are left blank. Words at i % nk == 4 with a 32-byte key fill
      // only the SubWord column.
      zeile += WortHex(w.temp) + "  " + (w.mitRotSub ? WortHex(w.nachRotWord) : leer) + "  " +
               (w.mitRotSub || w.nurSub ? WortHex(w.nachSubWord) : leer) + "  " +
               (w.mitRotSub ? WortHex(w.rcon) : leer) + "  " + (w.mitRotSub ? WortHex(w.nachRcon) : leer) +
               "  " + WortHex(w.wMinusNk) + "  " + WortHex(w.w);
    }
    t += zeile + "\n";
  }
  for (const AesRunde& r : lauf.runden) {
    t += "\nRunde " + IntToStr(r.nummer) + "\n";
    std::vector<std::pair<std::string, AesBlock>> spalten{{"Anfang", r.anfang}};
    for (const AesSchritt& s : r.schritte) spalten.push_back({s.name, s.zustand});
    spalten.push_back({"Rundenschlüssel", r.rundenschluessel});
    std::string kopf;
    for (const auto& [name, _] : spalten) {
      // Columns 15 characters wide; names are counted in characters.
      std::size_t zeichen = 0;
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so
      // "Rundenschlüssel" counts as 15, not 16.
      for (unsigned char c : name) zeichen += (c & 0xc0) != 0x80;
      kopf += name + std::string(zeichen < 15 ? 15 - zeichen : 1, ' ') + "  ";
    }
    while (kopf.back() == ' ') kopf.pop_back();
    t += kopf + "\n";
    for (int z = 0; z < 4; ++z) {
      std::string zeile;
      for (const auto& [_, zustand] : spalten)
        zeile += AesZustandZeilen(zustand)[static_cast<std::size_t>(z)] + "      ";
      while (zeile.back() == ' ') zeile.pop_back();
      t += zeile + "\n";
    }
  }
  t += "\nErgebnis: " + BytesHex(lauf.ausgabe.data(), 16) + "\n";
  return t;
}

// Row r and column c hold the entry for byte 16r + c, so the high nibble picks the row and the low
// nibble picks the column, as in the usual S-box table.
std::string SboxGitterText(const std::array<std::uint8_t, 256>& tabelle) {
  std::string t = "    ";
  static const char* ziffern = "0123456789abcdef";
  for (int c = 0; c < 16; ++c) t += std::string(" ") + ziffern[c] + " ";
  t.back() = '\n';
  for (int r = 0; r < 16; ++r) {
    t += std::string(" ") + ziffern[r] + "  ";
    for (int c = 0; c < 16; ++c) t += ByteHex(tabelle[static_cast<std::size_t>(16 * r + c)]).substr(2) + " ";
    t.back() = '\n';
  }
  return t;
}
