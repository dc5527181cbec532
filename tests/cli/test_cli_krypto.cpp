#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliLauf.h"

namespace {

TEST(CliKrypto, AusgabenUndJson) {
  EXPECT_EQ(Cli({"aes", "sbox", "0x53"}).aus, "S(0x53) = 0xed\n");
  EXPECT_EQ(Cli({"aes", "sbox", "0xed", "--inverse"}).aus, "S⁻¹(0xed) = 0x53\n");
  EXPECT_EQ(Cli({"aes", "sbox", "83", "--json"}).aus,
            "{\"byte\":\"0x53\",\"sbox\":\"0xed\",\"inverse\":false,\"polynom\":\"x^8+x^4+x^3+x+1\",\"aes\":"
            "true}\n");
  const CliLauf artig = Cli({"aes", "sbox", "0x53", "--polynom", "0x11d"});
  EXPECT_EQ(artig.code, 0);
  EXPECT_NE(artig.aus.find("AES-artige S-Box mit x^8+x^4+x^3+x^2+1 – nicht AES"), std::string::npos)
      << artig.aus;
  EXPECT_EQ(Cli({"aes", "mixcolumns", "db135345", "--json"}).aus,
            "{\"spalte\":\"db135345\",\"ergebnis\":\"8e4da1bc\"}\n");
  EXPECT_EQ(Cli({"aes", "entschluesseln", "--schluessel", "000102030405060708090a0b0c0d0e0f", "--block",
                 "69c4e0d86a7b0430d8cdb78070b4c55a"})
                .aus,
            "00112233445566778899aabbccddeeff\n");
  const CliLauf tabelle = Cli({"aes", "sbox", "--tabelle"});
  EXPECT_NE(tabelle.aus.find("\n 5  53 d1 00 ed 20 fc b1 5b 6a cb be 39 4a 4c 58 cf\n"), std::string::npos)
      << tabelle.aus;
  EXPECT_EQ(Cli({"crc", "--name", "CRC-16/CCITT-FALSE", "123456789"}).aus, "CRC-16/IBM-3740: 0x29b1\n");
  EXPECT_EQ(
      Cli({"crc", "123456789", "--json"}).aus,
      "{\"name\":\"CRC-32/ISO-HDLC\",\"crc\":\"0xcbf43926\",\"breite\":32,\"polynom\":\"0x04c11db7\","
      "\"init\":\"0xffffffff\",\"refin\":true,\"refout\":true,\"xorout\":\"0xffffffff\",\"laenge\":9}\n");
  // After "--" the message "--help" is text (CRC-32 from Python's zlib.crc32).
  EXPECT_EQ(Cli({"crc", "--", "--help"}).aus, "CRC-32/ISO-HDLC: 0x1a62df4e\n");
  EXPECT_EQ(Cli({"teilen", "7", "--geheimnis", "5", "--anteile", "3", "--schwelle", "2", "--seed", "4"}).code,
            0);
  EXPECT_EQ(Cli({"teilen", "zusammen", "7", "1:4", "3:5", "--json"}).aus,
            "{\"geheimnis\":0,\"grund\":null,\"moeglich\":null}\n");
  EXPECT_EQ(Cli({"dlog", "7", "3", "6"}).aus, "k = 3\n");
  EXPECT_EQ(Cli({"dlog", "256", "0x11b", "0x03", "0x53", "--json"}).aus,
            "{\"k\":\"48\",\"grund\":null,\"ordnung_basis\":\"255\",\"zerlegung\":\"3 · 5 · 17\","
            "\"kongruenzen\":[{\"modul\":\"3\",\"rest\":\"0\"},{\"modul\":\"5\",\"rest\":\"3\"},"
            "{\"modul\":\"17\",\"rest\":\"14\"}],\"zeitgrenze\":false}\n");
}

struct Fall {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* meldung;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class CliKryptoFehler : public ::testing::TestWithParam<Fall> {};

TEST_P(CliKryptoFehler, CodeUndMeldung) {
  const Fall& f = GetParam();
  const CliLauf l = Cli(f.args);
  EXPECT_EQ(l.code, f.code) << l.fehler;
  EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
  // Out of reach, dlog still gives its partial answer on the output.
  EXPECT_EQ(l.aus.empty(), f.code != 0 && std::string(f.name) != "DlogAusserReichweite") << l.aus;
}

INSTANTIATE_TEST_SUITE_P(
    Alle, CliKryptoFehler,
    ::testing::Values(
        Fall{"AesOhneAufgabe", {"aes"}, 1, "Es fehlt, was zu tun ist"},
        Fall{"AesUnbekannt", {"aes", "rechne"}, 1, "Unbekannte Aufgabe „rechne“"},
        Fall{"AesKeinByte", {"aes", "sbox", "256"}, 2, "„256“ ist kein Byte"},
        Fall{"AesReduzibel", {"aes", "sbox", "1", "--polynom", "x^8+1"}, 2, "reduzibel"},
        Fall{"AesSchluessel",
             {"aes", "verschluesseln", "--schluessel", "0011", "--block", "00112233445566778899aabbccddeeff"},
             2,
             "16, 24 oder 32 Bytes"},
        Fall{"AesBlockFehlt", {"aes", "verschluesseln", "--schluessel", "00"}, 1, "Es fehlt --block HEX."},
        Fall{"AesHex", {"aes", "mixcolumns", "d4bf5dxx"}, 2, "keine Hex-Ziffer"},
        Fall{"CrcName",
             {"crc", "--name", "CRC-99", "x"},
             2,
             "Einen CRC namens „CRC-99“ kennt der Katalog nicht"},
        Fall{"CrcBeides", {"crc", "--name", "CRC-8", "--breite", "8", "x"}, 1, "nicht beides"},
        Fall{"CrcBreite", {"crc", "--breite", "65", "--polynom", "1", "x"}, 2, "zwischen 1 und 64"},
        Fall{"CrcPolynomZuBreit",
             {"crc", "--breite", "8", "--polynom", "0x107", "x"},
             2,
             "hat mehr als 8 Bits"},
        Fall{"CrcRefin",
             {"crc", "--breite", "8", "--polynom", "7", "--refin", "vielleicht", "x"},
             2,
             "ja oder nein"},
        Fall{"CrcDatei", {"crc", "--datei", "/gibt/es/nicht"}, 2, "lässt sich nicht öffnen"},
        Fall{"TeilenOhneGeheimnis",
             {"teilen", "7", "--anteile", "3", "--schwelle", "2"},
             1,
             "Es fehlt --geheimnis"},
        Fall{"TeilenKeinKoerper",
             {"teilen", "12", "--geheimnis", "1", "--anteile", "3", "--schwelle", "2"},
             2,
             "keine Primzahlpotenz"},
        Fall{"TeilenZuVieleAnteile",
             {"teilen", "7", "--geheimnis", "1", "--anteile", "7", "--schwelle", "2"},
             2,
             "eigenes x ≠ 0"},
        Fall{"TeilenSchwelle",
             {"teilen", "7", "--geheimnis", "1", "--anteile", "3", "--schwelle", "4"},
             2,
             "Die Schwelle 4"},
        Fall{"ZusammenDoppelt", {"teilen", "zusammen", "7", "1:2", "1:3"}, 2, "dasselbe x"},
        Fall{"ZusammenKeinAnteil", {"teilen", "zusammen", "7", "x^2"}, 1, "mindestens ein Anteil"},
        Fall{"DlogBasisNull", {"dlog", "7", "0", "3"}, 2, "Die Basis ist 0"},
        Fall{"DlogPolynomFehlt",
             {"dlog", "256", "3", "5"},
             2,
             "wird ein irreduzibles Polynom vom Grad 8 gebraucht"},
        Fall{"DlogAusserReichweite", {"dlog", "1125899906846567", "5", "7"}, 2, "über 2^40"},
        Fall{"DlogZuWenig", {"dlog", "7", "3"}, 1, "Zu wenige Argumente"}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(CliKrypto, HilfeNenntDieSchluessel) {
  for (const auto& [befehl, schluessel] : std::vector<std::pair<std::string, std::string>>{
           {"aes", "runden"}, {"crc", "laenge"}, {"teilen", "anteile"}, {"dlog", "ordnung_basis"}}) {
    const CliLauf l = Cli({befehl, "--help"});
    EXPECT_EQ(l.code, 0);
    EXPECT_NE(l.aus.find(schluessel), std::string::npos) << befehl;
  }
}

}  // namespace
