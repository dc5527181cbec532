#include "krypto/u_Teilen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "krypto/u_Koerperwahl.h"

namespace {

// Every subset of size t of the n shares.
void Teilmengen(std::size_t n, std::size_t t, std::size_t ab, std::vector<std::size_t>& wahl,
                std::vector<std::vector<std::size_t>>& alle) {
  if (wahl.size() == t) {
    alle.push_back(wahl);
    return;
  }
  for (std::size_t i = ab; i < n; ++i) {
    wahl.push_back(i);
    Teilmengen(n, t, i + 1, wahl, alle);
    wahl.pop_back();
  }
}

struct Feldfall {
  const char* n;
  const char* polynom;
  const char* geheimnis;
  const char* nummer;  // the secret's element number
};

TEST(Teilen, JeTAnteileGebenDasGeheimnis) {
  const Feldfall faelle[] = {
      {"2^127-1", nullptr, "123456789012345678901234567890", "123456789012345678901234567890"},
      {"256", "x^8+x^4+x^3+x+1", "0x53", "83"},
      {"3^5", "x^5+2x+1", "2x^4+x^2+1", "172"},
      {"13", nullptr, "12", "12"}};
  for (const Feldfall& f : faelle) {
    const auto k = KoerperLesen(f.n, f.polynom ? std::optional<std::string>(f.polynom) : std::nullopt);
    const Teilung teilung = GeheimnisTeilen(*k, f.geheimnis, 5, 3, 42);
    ASSERT_EQ(teilung.anteile.size(), 5u);
    EXPECT_EQ(teilung.koeffizienten.size(), 3u);
    EXPECT_EQ(teilung.koeffizienten[0], f.nummer);
    std::vector<std::size_t> wahl;
    std::vector<std::vector<std::size_t>> alle;
    Teilmengen(5, 3, 0, wahl, alle);
    EXPECT_EQ(alle.size(), 10u);
    for (const auto& teil : alle) {
      std::vector<Anteil> anteile;
      for (std::size_t i : teil) anteile.push_back(teilung.anteile[i]);
      EXPECT_EQ(GeheimnisZusammensetzen(*k, anteile).geheimnis, f.nummer) << f.n;
    }
    // The same seed gives the same shares, another seed others.
    EXPECT_EQ(GeheimnisTeilen(*k, f.geheimnis, 5, 3, 42).anteile[4].y, teilung.anteile[4].y);
    EXPECT_NE(GeheimnisTeilen(*k, f.geheimnis, 5, 3, 43).koeffizienten, teilung.koeffizienten);
  }
}

// Perfect secrecy, exhaustively in GF(7) with t = 3: of all 7^3 dealer's
// polynomials, those through two given shares have each secret exactly once.
TEST(Teilen, WenigerAlsTAnteileLassenJedesGeheimnisZu) {
  const auto k = KoerperLesen("7", std::nullopt);
  const Teilung teilung = GeheimnisTeilen(*k, "5", 4, 3, 9);
  const std::vector<Anteil> zwei = {teilung.anteile[0], teilung.anteile[2]};
  std::map<int, int> haeufigkeit;
  for (int s = 0; s < 7; ++s)
    for (int a1 = 0; a1 < 7; ++a1)
      for (int a2 = 0; a2 < 7; ++a2) {
        bool passt = true;
        for (const Anteil& a : zwei) {
          const int x = std::stoi(a.x);
          passt = passt && (s + a1 * x + a2 * x * x) % 7 == std::stoi(a.y);
        }
        if (passt) ++haeufigkeit[s];
      }
  EXPECT_EQ(haeufigkeit.size(), 7u);
  for (const auto& [s, zahl] : haeufigkeit) EXPECT_EQ(zahl, 1) << s;
  // The demonstration lists for each secret a polynomial through (0, s) and the shares.
  const auto moeglich = JedesGeheimnisMoeglich(*k, zwei);
  ASSERT_EQ(moeglich.size(), 7u);
  for (std::size_t s = 0; s < 7; ++s) {
    EXPECT_EQ(moeglich[s].geheimnis, std::to_string(s));
    const auto& c = moeglich[s].koeffizienten;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(std::stoi(c[0]), static_cast<int>(s));
    for (const Anteil& a : zwei) {
      const int x = std::stoi(a.x);
      EXPECT_EQ((std::stoi(c[0]) + std::stoi(c[1]) * x + std::stoi(c[2]) * x * x) % 7, std::stoi(a.y));
    }
  }
  EXPECT_NE(ZuWenigeAnteileText(2, 3).find("jedes Geheimnis noch möglich"), std::string::npos);
  EXPECT_THROW(JedesGeheimnisMoeglich(*KoerperLesen("257", std::nullopt), zwei), Fehler);
}

// The Lagrange steps replayed in plain integer arithmetic modulo 2^61 − 1.
TEST(Teilen, LagrangeSchritteNachgerechnet) {
  using u128 = unsigned __int128;
  const std::uint64_t p = (1ULL << 61) - 1;
  auto mal = [&](std::uint64_t a, std::uint64_t b) {
    return static_cast<std::uint64_t>(static_cast<u128>(a) * b % p);
  };
  const auto k = KoerperLesen("2^61-1", std::nullopt);
  const Teilung teilung = GeheimnisTeilen(*k, "1000000000000000000", 6, 4, 5);
  const std::vector<Anteil> vier = {teilung.anteile[5], teilung.anteile[1], teilung.anteile[3],
                                    teilung.anteile[0]};
  const Zusammensetzung z = GeheimnisZusammensetzen(*k, vier);
  EXPECT_EQ(z.geheimnis, "1000000000000000000");
  ASSERT_EQ(z.terme.size(), 4u);
  std::uint64_t summe = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const LagrangeTerm& t = z.terme[i];
    std::uint64_t zaehler = 1, nenner = 1;
    for (std::size_t j = 0; j < 4; ++j) {
      if (j == i) continue;
      const std::uint64_t xj = std::stoull(vier[j].x), xi = std::stoull(vier[i].x);
      zaehler = mal(zaehler, xj);
      nenner = mal(nenner, (xj + p - xi) % p);
    }
    EXPECT_EQ(t.zaehler, std::to_string(zaehler));
    EXPECT_EQ(t.nenner, std::to_string(nenner));
    EXPECT_EQ(mal(nenner, std::stoull(t.nennerInvers)), 1u);
    EXPECT_EQ(t.basis, std::to_string(mal(zaehler, std::stoull(t.nennerInvers))));
    EXPECT_EQ(t.summand, std::to_string(mal(std::stoull(t.y), std::stoull(t.basis))));
    summe = (summe + std::stoull(t.summand)) % p;
  }
  EXPECT_EQ(std::to_string(summe), z.geheimnis);
  EXPECT_NE(RechenwegAlsText(z.weg).find("Ergebnis: Geheimnis = 1000000000000000000"), std::string::npos);
}

TEST(Teilen, BytesUeberGf256) {
  const auto k = KoerperLesen("256", std::string("0x11b"));
  const std::string text = "Geheimnis: 42 €";
  const std::vector<std::uint8_t> geheimnis(text.begin(), text.end());
  const auto anteile = BytesTeilen(*k, geheimnis, 5, 3, 1);
  ASSERT_EQ(anteile.size(), 5u);
  EXPECT_EQ(anteile[2].x, 3);
  EXPECT_EQ(anteile[2].y.size(), geheimnis.size());
  std::vector<Rechenweg> wege;
  EXPECT_EQ(BytesZusammensetzen(*k, {anteile[4], anteile[0], anteile[2]}, &wege), geheimnis);
  EXPECT_EQ(wege.size(), geheimnis.size());
  EXPECT_EQ(BytesZusammensetzen(*k, {anteile[1], anteile[3], anteile[2], anteile[0]}), geheimnis);
  EXPECT_NE(BytesZusammensetzen(*k, {anteile[1], anteile[3]}), geheimnis);
  EXPECT_THROW(BytesTeilen(*KoerperLesen("257", std::nullopt), geheimnis, 3, 2, 1), Fehler);
}

TEST(Teilen, FalscheEingaben) {
  const auto k = KoerperLesen("7", std::nullopt);
  EXPECT_THROW(GeheimnisTeilen(*k, "3", 7, 2, 1), Fehler);  // only six x ≠ 0
  EXPECT_THROW(GeheimnisTeilen(*k, "3", 3, 4, 1), Fehler);
  EXPECT_THROW(GeheimnisTeilen(*k, "3", 3, 0, 1), Fehler);
  EXPECT_THROW(GeheimnisTeilen(*k, "9", 3, 2, 1), Fehler);
  EXPECT_THROW(GeheimnisZusammensetzen(*k, {{"1", "2"}, {"1", "3"}}), Fehler);
  EXPECT_THROW(GeheimnisZusammensetzen(*k, {{"0", "2"}}), Fehler);
  EXPECT_THROW(GeheimnisZusammensetzen(*k, {}), Fehler);
  EXPECT_THROW(KoerperLesen("12", std::nullopt), Fehler);
  EXPECT_THROW(KoerperLesen("256", std::nullopt), Fehler);
  EXPECT_THROW(KoerperLesen("7", std::string("x^2+1")), Fehler);
  EXPECT_THROW(KoerperLesen("9", std::string("x^2+1+x+x^3")), Fehler);
  EXPECT_THROW(KoerperLesen("256", std::string("x^8+1")), Fehler);  // reducible
  EXPECT_THROW(KoerperLesen("16", std::string("x^8+x^4+x^3+x+1")), Fehler);
  EXPECT_EQ(KoerperLesen("2^64", std::string("x^64+x^4+x^3+x+1"))->Q(), 64);
  EXPECT_EQ(KoerperLesen("243", std::string("x^5+2x+1"))->Name(), "GF(3^5)");
}

}  // namespace
