#pragma once

// AES in GF(2^8): the S-box derived from the field (inverse, then the affine
// map), MixColumns as a product of polynomials over GF(2^8) mod x^4+1, and
// whole blocks of AES-128/192/256 with every round recorded. With another
// field polynomial of degree 8 the same construction gives an "AES-artige"
// S-box, which is not AES.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field/u_Galois.h"
#include "insight/u_Rechenweg.h"

// The field polynomial of AES, x^8+x^4+x^3+x+1 (0x11b).
Polynom AesPolynom();

// GF(2^8) with a field polynomial and the S-box it gives.
class C_AesFeld {
 public:
  // m: monic of degree 8 over GF(2); throws Fehler when it is not irreducible.
  explicit C_AesFeld(const Polynom& m = AesPolynom());
  // Reads the polynomial as the program reads field polynomials, also as hex
  // ("0x11b": bit i is the coefficient of x^i).
  static C_AesFeld AusText(std::string_view text);

  const C_Galois& Feld() const { return *feld_; }
  const Polynom& Modul() const { return modul_; }
  // Whether the polynomial is AES's own.
  bool IstAes() const { return istAes_; }
  // "AES-S-Box" or "AES-artige S-Box mit x^8+x^4+x^3+x^2+1 – nicht AES".
  std::string Bezeichnung() const;
  // The polynomial as a number below 2^9 (0x11b).
  std::uint16_t ModulBits() const { return modulBits_; }

  // The inverse in GF(2^8), 0 for 0 (as AES sets it).
  std::uint8_t Inverses(std::uint8_t b) const { return inverse_[b]; }
  std::uint8_t Sbox(std::uint8_t b) const { return sbox_[b]; }
  std::uint8_t InverseSbox(std::uint8_t b) const { return invSbox_[b]; }
  const std::array<std::uint8_t, 256>& SboxTabelle() const { return sbox_; }
  const std::array<std::uint8_t, 256>& InverseSboxTabelle() const { return invSbox_; }
  // xtime: b · x in this field.
  std::uint8_t Xtime(std::uint8_t b) const;

 private:
  Polynom modul_;
  std::uint16_t modulBits_ = 0;
  bool istAes_ = false;
  std::shared_ptr<const C_Galois> feld_;
  std::array<std::uint8_t, 256> inverse_{}, sbox_{}, invSbox_{};
};

// Both S-boxes of a built field from its multiplication table (the inverses
// through the powers of a generator, then the affine map): what C_AesFeld
// does once, for measuring.
void SboxTabellenBerechnen(const C_Galois& feld, std::array<std::uint8_t, 256>& sbox,
                           std::array<std::uint8_t, 256>& inverseSbox);

// The affine map of AES: bit i of the result is
// b_i ⊕ b_(i+4) ⊕ b_(i+5) ⊕ b_(i+6) ⊕ b_(i+7) ⊕ c_i with c = 0x63, and its inverse
// b_(i+2) ⊕ b_(i+5) ⊕ b_(i+7) ⊕ d_i with d = 0x05.
std::uint8_t AesAffin(std::uint8_t b);
std::uint8_t AesAffinInvers(std::uint8_t b);

// "0x53"
std::string ByteHex(std::uint8_t b);

// The S-box entry of one byte derived step by step.
struct SboxHerleitung {
  std::uint8_t eingabe = 0;
  std::uint8_t inverses = 0;  // forward: b⁻¹; backward: the inverse of the affine preimage
  std::uint8_t ergebnis = 0;
  Rechenweg weg;
};
// Forward: b ↦ affine(b⁻¹), the inverse with the worked steps of the
// program's calculator. Inverse S-box: b ↦ (affine⁻¹(b))⁻¹.
SboxHerleitung SboxHerleiten(const C_AesFeld& feld, std::uint8_t b);
SboxHerleitung InverseSboxHerleiten(const C_AesFeld& feld, std::uint8_t b);

// One column times {03}x^3+{01}x^2+{01}x+{02} mod x^4+1, with the xtime steps.
struct MixColumnsHerleitung {
  std::array<std::uint8_t, 4> spalte{};
  std::array<std::uint8_t, 4> ergebnis{};
  Rechenweg weg;
};
MixColumnsHerleitung MixColumnsHerleiten(const C_AesFeld& feld, const std::array<std::uint8_t, 4>& spalte);

// A state: byte r + 4c is row r, column c (as FIPS-197 fills it).
using AesBlock = std::array<std::uint8_t, 16>;

// One step of a round and the state after it.
struct AesSchritt {
  std::string name;  // "SubBytes", "ShiftRows", "MixColumns", "AddRoundKey", "InvShiftRows", …
  AesBlock zustand{};
};
struct AesRunde {
  std::int32_t nummer = 0;  // 0 … Nr in the order of the cipher's rounds
  AesBlock anfang{};        // the state the round starts with
  std::vector<AesSchritt> schritte;
  AesBlock rundenschluessel{};  // the key of its AddRoundKey
};
// One word w[i] of the key schedule; for i ≥ Nk how it came about.
struct AesSchluesselwort {
  std::int32_t i = 0;
  std::uint32_t w = 0;
  bool abgeleitet = false;  // i ≥ Nk
  std::uint32_t temp = 0;   // w[i-1]
  bool mitRotSub = false;   // i mod Nk = 0
  bool nurSub = false;      // Nk = 8, i mod Nk = 4
  std::uint32_t nachRotWord = 0, nachSubWord = 0, rcon = 0, nachRcon = 0;
  std::uint32_t wMinusNk = 0;  // w[i-Nk]
};
struct AesLauf {
  bool entschluesseln = false;
  std::int32_t schluesselbits = 128;
  AesBlock eingabe{}, ausgabe{};
  std::vector<std::uint8_t> schluessel;
  std::vector<AesSchluesselwort> schluesselplan;
  std::vector<AesRunde> runden;
};

// Hex of any length, blanks and an optional "0x" allowed; throws Fehler.
std::vector<std::uint8_t> HexBytesLesen(std::string_view text, const std::string& was);
// Lower-case hex without blanks.
std::string BytesHex(const std::uint8_t* daten, std::size_t laenge);

// One block; the key has 16, 24 or 32 bytes (else Fehler). Always AES's
// field: the cipher is defined only there.
AesLauf AesVerschluesseln(const AesBlock& block, const std::vector<std::uint8_t>& schluessel);
AesLauf AesEntschluesseln(const AesBlock& block, const std::vector<std::uint8_t>& schluessel);
// The four rows of a state: "d4 e0 b8 1e".
std::vector<std::string> AesZustandZeilen(const AesBlock& zustand);
// The whole run as text: key schedule, then every round with its states as
// 4 × 4 grids side by side.
std::string AesLaufText(const AesLauf& lauf);
// The 16 × 16 grid of an S-box (rows: high nibble, columns: low nibble).
std::string SboxGitterText(const std::array<std::uint8_t, 256>& tabelle);
