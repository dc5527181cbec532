#include "krypto/u_Aes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

AesBlock Block(const std::string& hex) {
  const auto b = HexBytesLesen(hex, "Block");
  AesBlock a{};
  for (std::size_t i = 0; i < 16; ++i) a[i] = b.at(i);
  return a;
}

std::string Hex(const AesBlock& b) { return BytesHex(b.data(), 16); }

// The S-box as FIPS-197 (Figure 7) prints it.
const char* const FipsSbox =
    "637c777bf26b6fc53001672bfed7ab76ca82c97dfa5947f0add4a2af9ca472c0"
    "b7fd9326363ff7cc34a5e5f171d8311504c723c31896059a071280e2eb27b275"
    "09832c1a1b6e5aa0523bd6b329e32f8453d100ed20fcb15b6acbbe394a4c58cf"
    "d0efaafb434d338545f9027f503c9fa851a3408f929d38f5bcb6da2110fff3d2"
    "cd0c13ec5f974417c4a77e3d645d197360814fdc222a908846eeb814de5e0bdb"
    "e0323a0a4906245cc2d3ac629195e479e7c8376d8dd54ea96c56f4ea657aae08"
    "ba78252e1ca6b4c6e8dd741f4bbd8b8a703eb5664803f60e613557b986c11d9e"
    "e1f8981169d98e949b1e87e9ce5528df8ca1890dbfe6426841992d0fb054bb16";

TEST(AesSbox, GleichDerVeroeffentlichtenTabelle) {
  const C_AesFeld feld;
  EXPECT_TRUE(feld.IstAes());
  EXPECT_EQ(BytesHex(feld.SboxTabelle().data(), 256), FipsSbox);
  // The inverse S-box undoes it; its first row as FIPS-197 Figure 14 prints it.
  EXPECT_EQ(BytesHex(feld.InverseSboxTabelle().data(), 16), "52096ad53036a538bf40a39e81f3d7fb");
  for (int b = 0; b < 256; ++b) EXPECT_EQ(feld.InverseSbox(feld.Sbox(static_cast<std::uint8_t>(b))), b);
}

// The worked derivation: the inverse {53}⁻¹ = {ca} (FIPS-197, 4.2), then the
// affine map whose eight bit steps give the table's value.
TEST(AesSbox, HerleitungSchrittFuerSchritt) {
  const C_AesFeld feld;
  const SboxHerleitung h = SboxHerleiten(feld, 0x53);
  EXPECT_EQ(h.inverses, 0xca);
  EXPECT_EQ(h.ergebnis, 0xed);
  const std::string text = RechenwegAlsText(h.weg);
  EXPECT_NE(text.find("0x53⁻¹ = 0xca = 202"), std::string::npos) << text;
  // Replay the affine map from the bit steps: the last number of each.
  int bits = 0, gefunden = 0;
  for (const RwSchritt& s : h.weg.schritte) {
    if (s.erklaerung.rfind("Bit ", 0) != 0) continue;
    const int i = s.erklaerung[4] - '0';
    bits |= std::stoi(s.formel.back().text) << i;
    ++gefunden;
  }
  EXPECT_EQ(gefunden, 8);
  EXPECT_EQ(bits, 0xed);
  for (int b : {0, 1, 0x53, 0x80, 0xff}) {
    const auto x = static_cast<std::uint8_t>(b);
    EXPECT_EQ(SboxHerleiten(feld, x).ergebnis, feld.Sbox(x)) << b;
    const SboxHerleitung r = InverseSboxHerleiten(feld, feld.Sbox(x));
    EXPECT_EQ(r.ergebnis, x) << b;
  }
  EXPECT_NE(RechenwegAlsText(SboxHerleiten(feld, 0).weg).find("0⁻¹ = 0"), std::string::npos);
}

// Carry-less product modulo a degree-8 polynomial, independent of the field tables.
int MalModulo(int a, int b, int m) {
  int r = 0;
  for (; b; b >>= 1, a = (a << 1) ^ ((a & 0x80) ? m : 0))
    if (b & 1) r ^= a;
  return r;
}

TEST(AesSbox, AndereKoerperpolynomeSindAesArtig) {
  const C_AesFeld feld = C_AesFeld::AusText("0x11d");
  EXPECT_FALSE(feld.IstAes());
  EXPECT_NE(feld.Bezeichnung().find("nicht AES"), std::string::npos);
  EXPECT_EQ(feld.Modul().AlsText(), "x^8+x^4+x^3+x^2+1");
  for (int b = 1; b < 256; ++b) {
    int inv = 1;
    while (MalModulo(b, inv, 0x11d) != 1) ++inv;
    EXPECT_EQ(feld.Sbox(static_cast<std::uint8_t>(b)), AesAffin(static_cast<std::uint8_t>(inv))) << b;
  }
  EXPECT_NE(RechenwegAlsText(SboxHerleiten(feld, 7).weg).find("nicht AES"), std::string::npos);
  EXPECT_EQ(C_AesFeld::AusText("x^8+x^4+x^3+x+1").ModulBits(), 0x11b);
  // x^8 + 1 = (x + 1)^8 gives no field.
  EXPECT_THROW(C_AesFeld::AusText("0x101"), Fehler);
  EXPECT_THROW(C_AesFeld::AusText("x^7+x+1"), Fehler);
  EXPECT_THROW(C_AesFeld::AusText("0x1000"), Fehler);
}

// Published MixColumns columns (FIPS-197 Appendix B round 1 and the usual test columns).
TEST(AesMixColumns, BekannteSpalten) {
  const C_AesFeld feld;
  const std::pair<const char*, const char*> faelle[] = {{"d4bf5d30", "046681e5"}, {"db135345", "8e4da1bc"},
                                                        {"f20a225c", "9fdc589d"}, {"c6c6c6c6", "c6c6c6c6"},
                                                        {"d4d4d4d5", "d5d5d7d6"}, {"2d26314c", "4d7ebdf8"}};
  for (const auto& [ein, aus] : faelle) {
    const auto b = HexBytesLesen(ein, "Spalte");
    const MixColumnsHerleitung h = MixColumnsHerleiten(feld, {b[0], b[1], b[2], b[3]});
    EXPECT_EQ(BytesHex(h.ergebnis.data(), 4), aus) << ein;
  }
  const std::string text = RechenwegAlsText(MixColumnsHerleiten(feld, {0xd4, 0xbf, 0x5d, 0x30}).weg);
  EXPECT_NE(text.find("xtime(0xd4) = 0xa8 + 0x1b = 0xb3"), std::string::npos) << text;
}

// FIPS-197 Appendix B: the state at the start of every round.
TEST(AesBlock, AnhangBRundeFuerRunde) {
  const AesLauf lauf = AesVerschluesseln(Block("3243f6a8885a308d313198a2e0370734"),
                                         HexBytesLesen("2b7e151628aed2a6abf7158809cf4f3c", "k"));
  const char* const anfang[] = {"193de3bea0f4e22b9ac68d2ae9f84808", "a49c7ff2689f352b6b5bea43026a5049",
                                "aa8f5f0361dde3ef82d24ad26832469a", "486c4eee671d9d0d4de3b138d65f58e7",
                                "e0927fe8c86363c0d9b1355085b8be01", "f1006f55c1924cef7cc88b325db5d50c",
                                "260e2e173d41b77de86472a9fdd28b25", "5a4142b11949dc1fa3e019657a8c040c",
                                "ea835cf00445332d655d98ad8596b0c5", "eb40f21e592e38848ba113e71bc342d2"};
  ASSERT_EQ(lauf.runden.size(), 11u);
  for (int r = 1; r <= 10; ++r)
    EXPECT_EQ(Hex(lauf.runden[static_cast<std::size_t>(r)].anfang), anfang[r - 1]) << r;
  const AesRunde& eins = lauf.runden[1];
  ASSERT_EQ(eins.schritte.size(), 4u);
  EXPECT_EQ(eins.schritte[0].name, "SubBytes");
  EXPECT_EQ(Hex(eins.schritte[0].zustand), "d42711aee0bf98f1b8b45de51e415230");
  EXPECT_EQ(Hex(eins.schritte[1].zustand), "d4bf5d30e0b452aeb84111f11e2798e5");
  EXPECT_EQ(Hex(eins.schritte[2].zustand), "046681e5e0cb199a48f8d37a2806264c");
  EXPECT_EQ(Hex(eins.rundenschluessel), "a0fafe1788542cb123a339392a6c7605");
  // The last round has no MixColumns; its key is w[40..43].
  EXPECT_EQ(lauf.runden[10].schritte.size(), 3u);
  EXPECT_EQ(Hex(lauf.runden[10].rundenschluessel), "d014f9a8c9ee2589e13f0cc8b6630ca6");
  EXPECT_EQ(lauf.schluesselplan.at(4).nachSubWord, 0x8a84eb01u);
  EXPECT_EQ(Hex(lauf.ausgabe), "3925841d02dc09fbdc118597196a0b32");
  const std::string text = AesLaufText(lauf);
  EXPECT_NE(text.find("d4 e0 b8 1e      d4 e0 b8 1e"), std::string::npos) << text;
}

// FIPS-197 Appendix C: one plaintext, keys of 128, 192 and 256 bits.
TEST(AesBlock, AnhangCVektoren) {
  const AesBlock klar = Block("00112233445566778899aabbccddeeff");
  const std::pair<const char*, const char*> faelle[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
       "8ea2b7ca516745bfeafc49904b496089"}};
  for (const auto& [schluessel, geheim] : faelle) {
    const auto k = HexBytesLesen(schluessel, "k");
    const AesLauf vor = AesVerschluesseln(klar, k);
    EXPECT_EQ(Hex(vor.ausgabe), geheim);
    EXPECT_EQ(vor.runden.size(), k.size() / 4 + 7);
    const AesLauf rueck = AesEntschluesseln(Block(geheim), k);
    EXPECT_EQ(Hex(rueck.ausgabe), "00112233445566778899aabbccddeeff");
  }
  // The inverse cipher of C.1 starts round 1 with this state.
  const AesLauf rueck = AesEntschluesseln(Block("69c4e0d86a7b0430d8cdb78070b4c55a"),
                                          HexBytesLesen("000102030405060708090a0b0c0d0e0f", "k"));
  EXPECT_EQ(Hex(rueck.runden[1].anfang), "7ad5fda789ef4e272bca100b3d9ff59f");
  EXPECT_EQ(rueck.runden[1].schritte.front().name, "InvShiftRows");
}

TEST(AesBlock, FalscheEingaben) {
  EXPECT_THROW(AesVerschluesseln(AesBlock{}, std::vector<std::uint8_t>(15)), Fehler);
  EXPECT_THROW(AesVerschluesseln(AesBlock{}, std::vector<std::uint8_t>(20)), Fehler);
  EXPECT_THROW(HexBytesLesen("abc", "Der Block"), Fehler);
  EXPECT_THROW(HexBytesLesen("zz", "Der Block"), Fehler);
  EXPECT_THROW(HexBytesLesen("", "Der Block"), Fehler);
  EXPECT_EQ(HexBytesLesen("0x00 ff", "x"), (std::vector<std::uint8_t>{0, 255}));
}

}  // namespace
