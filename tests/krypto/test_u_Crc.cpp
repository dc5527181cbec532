#include "krypto/u_Crc.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Published check values (CRC of "123456789") from the catalogues of
// parametrised CRCs, written here independently of krypto/'s catalogue.
const std::pair<const char*, std::uint64_t> Pruefwerte[] = {
    {"CRC-8", 0xf4},
    {"CRC-8/MAXIM-DOW", 0xa1},
    {"CRC-8/ROHC", 0xd0},
    {"CRC-8/I-432-1", 0xa1},
    {"CRC-16/ARC", 0xbb3d},
    {"CRC-16/CCITT-FALSE", 0x29b1},
    {"CRC-16/XMODEM", 0x31c3},
    {"CRC-16/KERMIT", 0x2189},
    {"CRC-16/MODBUS", 0x4b37},
    {"CRC-16/X-25", 0x906e},
    {"CRC-16/USB", 0xb4c8},
    {"CRC-16/GENIBUS", 0xd64e},
    {"CRC-16/RIELLO", 0x63d0},
    {"CRC-24/OPENPGP", 0x21cf02},
    {"CRC-32", 0xcbf43926},
    {"CRC-32/BZIP2", 0xfc891918},
    {"CRC-32/MPEG-2", 0x0376e6e7},
    {"CRC-32/POSIX", 0x765e7680},
    {"CRC-32C", 0xe3069283},
    {"CRC-32/JAMCRC", 0x340bc6d9},
    {"CRC-64/XZ", 0x995dc9bbdf1939faULL},
    {"CRC-64/ECMA-182", 0x6c40df5f0b497347ULL},
    {"CRC-64/WE", 0x62ec59e3f1a4f00aULL},
    {"CRC-64/GO-ISO", 0xb90956c775a41001ULL},
    {"CRC-5/USB", 0x19},
    {"CRC-3/GSM", 0x4},
    {"CRC-7/MMC", 0x75},
    {"CRC-15/CAN", 0x059e},
};

TEST(CrcKatalog, VeroeffentlichtePruefwerte) {
  EXPECT_GE(CrcKatalog().size(), 20u);
  for (const auto& [name, check] : Pruefwerte) {
    const CrcModell* m = CrcSuchen(name);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_EQ(CrcBerechnen(*m, "123456789"), check) << name;
  }
  // Every entry agrees with its own check value; names ignore case.
  for (const CrcModell& m : CrcKatalog()) EXPECT_EQ(CrcBerechnen(m, "123456789"), m.check) << m.name;
  EXPECT_EQ(CrcSuchen("crc-32c"), CrcSuchen("CRC-32/ISCSI"));
  EXPECT_EQ(CrcSuchen("CRC-99"), nullptr);
}

// An independent bit-by-bit shift register, the way the model defines it.
std::uint64_t Bitweise(const CrcModell& m, const std::string& daten) {
  const std::uint64_t maske = m.breite == 64 ? ~0ULL : (1ULL << m.breite) - 1;
  auto spiegeln = [](std::uint64_t v, int w) {
    std::uint64_t r = 0;
    for (int i = 0; i < w; ++i) r |= ((v >> i) & 1) << (w - 1 - i);
    return r;
  };
  std::uint64_t reg = m.init;
  for (unsigned char c : daten) {
    const std::uint64_t byte = m.refin ? spiegeln(c, 8) : c;
    for (int i = 7; i >= 0; --i) {
      const std::uint64_t oben = (reg >> (m.breite - 1)) & 1;
      reg = (reg << 1) & maske;
      if (oben ^ ((byte >> i) & 1)) reg ^= m.polynom;
    }
  }
  return (m.refout ? spiegeln(reg, m.breite) : reg) ^ m.xorout;
}

// The fast route in pieces of many lengths against the bitwise one, for
// both directions, odd widths, and refin ≠ refout.
TEST(CrcSchnell, StueckweiseGleichBitweise) {
  std::mt19937_64 zufall(7);
  std::vector<CrcModell> modelle = {*CrcSuchen("CRC-32"),        *CrcSuchen("CRC-32/BZIP2"),
                                    *CrcSuchen("CRC-64/XZ"),     *CrcSuchen("CRC-64/WE"),
                                    *CrcSuchen("CRC-5/USB"),     *CrcSuchen("CRC-3/GSM"),
                                    *CrcSuchen("CRC-11/FLEXRAY")};
  modelle.push_back({"", {}, 13, 0x1cf5, 0x0abc, true, false, 0x1234, 0});
  modelle.push_back({"", {}, 1, 0x1, 0x1, false, true, 0x0, 0});
  modelle.push_back({"", {}, 40, 0x0004820009ULL, 0x12345678ULL, false, true, 0xffULL, 0});
  for (const CrcModell& m : modelle) {
    // Long enough for several folding steps of 64 bytes and a tail.
    std::string daten(1000, '\0');
    for (char& c : daten) c = static_cast<char>(zufall());
    C_Crc crc(m);
    for (std::size_t schnitt : {0, 1, 7, 8, 9, 63, 64, 100, 129, 937, 1000}) {
      crc.Zuruecksetzen();
      crc.Hinzufuegen(reinterpret_cast<const std::uint8_t*>(daten.data()), schnitt);
      crc.Hinzufuegen(reinterpret_cast<const std::uint8_t*>(daten.data()) + schnitt, daten.size() - schnitt);
      EXPECT_EQ(crc.Ergebnis(), Bitweise(m, daten)) << m.breite << " " << schnitt;
    }
    EXPECT_EQ(CrcBerechnen(m, ""), Bitweise(m, "")) << m.breite;
  }
}

// The remainder of the long division, after refout and xorout, is the CRC;
// its hand-written lines end with the remainder's bits.
TEST(CrcDivision, RestIstDieCrc) {
  for (const char* name : {"CRC-8", "CRC-16/ARC", "CRC-16/CCITT-FALSE", "CRC-32", "CRC-64/XZ", "CRC-5/USB",
                           "CRC-16/RIELLO", "CRC-3/GSM"}) {
    const CrcModell& m = *CrcSuchen(name);
    for (const std::string text : {"", "A", "1234", "12345678"}) {
      const CrcDivision d = CrcLangeDivision(m, text);
      EXPECT_EQ(d.crc, Bitweise(m, text)) << name << " " << text;
      EXPECT_EQ(d.dividend.size(), text.size() * 8 + static_cast<std::size_t>(m.breite));
      std::string rest;
      for (int i = m.breite - 1; i >= 0; --i) rest += ((d.rest >> i) & 1) ? '1' : '0';
      if (!text.empty()) {
        const std::string& letzte = d.zeilen.back();
        EXPECT_EQ(letzte.substr(letzte.size() - rest.size()), rest) << name << " " << text;
      }
    }
  }
  // CRC-8 of "1" (0x31 = 00110001) by hand: 0011000100000000 mod 100000111 = 10010111 = 0x97.
  const CrcDivision d = CrcLangeDivision(*CrcSuchen("CRC-8"), "1");
  EXPECT_EQ(d.dividend, "0011000100000000");
  EXPECT_EQ(d.rest, 0x97u);
  EXPECT_EQ(d.zeilen[1], "+   100000111");
  EXPECT_THROW(CrcLangeDivision(*CrcSuchen("CRC-8"), "123456789"), Fehler);
}

TEST(CrcModell, FalscheParameter) {
  EXPECT_THROW(CrcModellPruefen({"", {}, 0, 1, 0, false, false, 0, 0}), Fehler);
  EXPECT_THROW(CrcModellPruefen({"", {}, 65, 1, 0, false, false, 0, 0}), Fehler);
  EXPECT_THROW(CrcModellPruefen({"", {}, 8, 0x107, 0, false, false, 0, 0}), Fehler);
  EXPECT_THROW(CrcModellPruefen({"", {}, 8, 0x07, 0x100, false, false, 0, 0}), Fehler);
  EXPECT_THROW(C_Crc({"", {}, 4, 0x3, 0, false, false, 0x10, 0}), Fehler);
  EXPECT_NO_THROW(CrcModellPruefen({"", {}, 64, ~0ULL, ~0ULL, true, true, ~0ULL, 0}));
}

// Factorisations and orders of x as PARI/GP gives them (factor, fforder).
TEST(CrcGenerator, FaktorisierungUndFehlererkennung) {
  const CrcGeneratorAnalyse crc32 = CrcGeneratorAnalysieren(*CrcSuchen("CRC-32"));
  EXPECT_TRUE(crc32.analyse.irreduzibel);
  EXPECT_EQ(crc32.analyse.primitiv, true);
  EXPECT_EQ(crc32.analyse.ordnungX, "4294967295");
  const CrcGeneratorAnalyse arc = CrcGeneratorAnalysieren(*CrcSuchen("CRC-16/ARC"));
  EXPECT_FALSE(arc.analyse.irreduzibel);
  EXPECT_EQ(FaktorisierungText(arc.analyse.faktoren), "(x+1)*(x^15+x+1)");
  EXPECT_EQ(arc.analyse.ordnungX, "32767");
  const CrcGeneratorAnalyse ecma = CrcGeneratorAnalysieren(*CrcSuchen("CRC-64/ECMA-182"));
  EXPECT_EQ(FaktorisierungText(ecma.analyse.faktoren),
            "(x+1)^2*(x^15+x+1)*(x^15+x^10+x^5+x+1)*(x^15+x^12+x^3+x+1)*"
            "(x^17+x^14+x^12+x^11+x^10+x^9+x^8+x^5+x^4+x^3+1)");
  // lcm(2, 32767, 131071)
  EXPECT_EQ(ecma.analyse.ordnungX, "8589606914");
  auto enthaelt = [](const CrcGeneratorAnalyse& a, const std::string& teil) {
    for (const std::string& s : a.aussagen)
      if (s.find(teil) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(enthaelt(arc, "jede ungerade Zahl von Bitfehlern wird erkannt"));
  EXPECT_TRUE(enthaelt(crc32, "x + 1 teilt G nicht"));
  EXPECT_TRUE(enthaelt(crc32, "Codewörtern bis 4294967295 Bits"));
  EXPECT_TRUE(enthaelt(crc32, "primitiv"));
  EXPECT_TRUE(enthaelt(arc, "Fehlerbündel der Länge bis 16"));
}

}  // namespace
