#include <gtest/gtest.h>

#include <sstream>

#include "cli/u_Json.h"
#include "tests/cli/CliLauf.h"

namespace {

// A subcommand for the frame's tests only: echoes what the parser made of
// its arguments, or fails the way its first argument asks.
int Echo(const std::vector<std::string>& args, std::ostream& aus, std::ostream&) {
  Argumente a(args, {{"--json"}, {"--anzahl", true}, {"-o", true}});
  a.AnzahlPruefen(1, 3);
  if (a.Positionen()[0] == "fehler") throw Fehler("Eingabe kaputt.");
  if (a.Positionen()[0] == "ordnung") {
    const Ordnung o = OrdnungLesen(a.Positionen().at(1));
    aus << o.n << "=" << o.p << "^" << o.q;
    return 0;
  }
  for (const auto& p : a.Positionen()) aus << "[" << p << "]";
  aus << " json=" << a.Schalter("--json") << " anzahl=" << a.Wert("--anzahl").value_or("-")
      << " o=" << a.Wert("-o").value_or("-");
  return 0;
}
const Registrierung echo({"echo-test", "nur für Tests", "Aufruf: zerlavik-cli echo-test X\n", Echo});

TEST(Json, VerschachtelungUndZeichen) {
  std::ostringstream aus;
  JsonSchreiber j(aus);
  j.ObjektBeginnen();
  j.Schluessel("text");
  j.Text("Körper \"GF\"\\\n\x01");
  j.Schluessel("liste");
  j.ListeBeginnen();
  j.Zahl(-3);
  j.Ganzzahl("340282366920938463463374607431768211456");
  j.Null();
  j.ObjektBeginnen();
  j.ObjektEnden();
  j.ListeEnden();
  j.Schluessel("wahr");
  j.Wahrheitswert(true);
  j.ObjektEnden();
  EXPECT_EQ(aus.str(),
            "{\"text\":\"Körper \\\"GF\\\"\\\\\\n\\u0001\",\"liste\":[-3,340282366920938463463374607431768211456,"
            "null,{}],\"wahr\":true}");
}

// Any text may reach the writer (file names are bytes); the document must
// stay UTF-8: each byte of a broken sequence becomes U+FFFD, valid ones stay.
TEST(Json, KaputtesUtf8WirdErsetzt) {
  struct Fall {
    const char* ein;
    const char* aus;
  };
  for (const Fall& f : {Fall{"gf\xff.xml", "\"gf\xEF\xBF\xBD.xml\""},
                        Fall{"\xc3\xa4\xc3", "\"\xc3\xa4\xEF\xBF\xBD\""},  // cut off
                        Fall{"\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // overlong '/'
                        Fall{"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
                        Fall{"\xf0\x9d\x94\xbd", "\"\xf0\x9d\x94\xbd\""}})                   // U+1D53D
    EXPECT_EQ(JsonSchreiber::Zitiert(f.ein), f.aus) << f.ein;
}

TEST(Json, KeineZahlWirdAbgewiesen) {
  std::ostringstream aus;
  JsonSchreiber j(aus);
  for (const char* kaputt : {"", "-", "01", "1e5", "12a"}) EXPECT_THROW(j.Ganzzahl(kaputt), Fehler) << kaputt;
  EXPECT_EQ(aus.str(), "");
}

TEST(Kommando, ArgumenteUndOptionen) {
  struct Fall {
    std::vector<std::string> args;
    int code;
    std::string aus;
  };
  const std::vector<Fall> faelle = {
      {{"echo-test", "a", "-", "-5"}, 0, "[a][-][-5] json=0 anzahl=- o=-"},
      {{"echo-test", "--json", "a", "--anzahl", "7"}, 0, "[a] json=1 anzahl=7 o=-"},
      {{"echo-test", "a", "--anzahl=3", "-o", "-"}, 0, "[a] json=0 anzahl=3 o=-"},
      {{"echo-test", "--", "--json"}, 0, "[--json] json=0 anzahl=- o=-"},
      {{"echo-test", "ordnung", "256"}, 0, "256=2^8"},
  };
  for (const Fall& f : faelle) {
    const CliLauf l = Cli(f.args);
    EXPECT_EQ(l.code, f.code) << f.args.back() << l.fehler;
    EXPECT_EQ(l.aus, f.aus);
  }
}

TEST(Kommando, FehlerGebenDeutscheMeldungUndExitcode) {
  struct Fall {
    std::vector<std::string> args;
    int code;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {{}, ExitAufruf, "Aufruf: zerlavik-cli"},
      {{"gibtsnicht"}, ExitAufruf, "Unbekannter Befehl \"gibtsnicht\""},
      {{"echo-test", "--wer"}, ExitAufruf, "Unbekannte Option \"--wer\""},
      {{"echo-test", "a", "--anzahl"}, ExitAufruf, "braucht einen Wert"},
      {{"echo-test", "--json=1", "a"}, ExitAufruf, "nimmt keinen Wert"},
      {{"echo-test"}, ExitAufruf, "Zu wenige Argumente"},
      {{"echo-test", "a", "b", "c", "d"}, ExitAufruf, "Zu viele Argumente: \"d\""},
      {{"echo-test", "fehler"}, ExitEingabe, "Eingabe kaputt."},
      {{"echo-test", "ordnung", "12"}, ExitEingabe, "keine Primzahlpotenz"},
      {{"echo-test", "ordnung", "16385"}, ExitEingabe, "nicht zwischen 2 und 16384"},
      {{"echo-test", "ordnung", "1"}, ExitEingabe, "nicht zwischen 2 und 16384"},
      {{"echo-test", "ordnung", "0x10"}, ExitEingabe, "keine ganze Zahl"},
  };
  for (const Fall& f : faelle) {
    const CliLauf l = Cli(f.args);
    EXPECT_EQ(l.code, f.code) << l.fehler;
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    EXPECT_EQ(l.aus, "");
  }
}

TEST(Kommando, HilfeGehtAufStandardausgabe) {
  EXPECT_EQ(Cli({"echo-test", "--help"}).aus, "Aufruf: zerlavik-cli echo-test X\n");
  const CliLauf l = Cli({"--help"});
  EXPECT_EQ(l.code, 0);
  EXPECT_NE(l.aus.find("echo-test"), std::string::npos);
}

TEST(Kommando, FeldAufbauen) {
  EXPECT_EQ(FeldAufbauen({8, 2, 3}, "x^3+x+1", true)->Multiplikation(2, 4), 3);  // x * x^2 = x + 1
  EXPECT_EQ(FeldAufbauen({7, 7, 1}, std::nullopt, true)->Multiplikation(3, 5), 1);
  EXPECT_NE(FeldAufbauen({9, 3, 2}, std::nullopt, false), nullptr);
  EXPECT_THROW(FeldAufbauen({9, 3, 2}, std::nullopt, true), Fehler);
  EXPECT_THROW(FeldAufbauen({7, 7, 1}, "x+1", true), Fehler);
  EXPECT_THROW(FeldAufbauen({8, 2, 3}, "x^3+2x+1", true), Fehler);
}

}  // namespace
