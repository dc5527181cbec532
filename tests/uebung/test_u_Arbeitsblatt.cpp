// Worksheets: variants and their seeds, the solution sheets, the safe file
// path and the PDF hook. The formats themselves are read back by real
// readers in uebung_formate.py.
#include "uebung/u_Arbeitsblatt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

struct Feld {
  C_Galois galois{16, 2, 4, Polynom{1, 1, 0, 0, 1}};
  C_Uebungsfeld uebung{galois};
};

std::string Schreiben(const Arbeitsblatt& b, Blattformat f) {
  std::string s;
  ArbeitsblattSchreiben(b, f, [&](std::string_view t) { s += t; });
  return s;
}

TEST(Arbeitsblatt, VariantenHabenAufeinanderfolgendeSeeds) {
  Feld f;
  Arbeitsblattauftrag a;
  a.auftrag.seed = 500;
  a.auftrag.anzahl = 5;
  a.varianten = 3;
  const Arbeitsblatt b = ArbeitsblattErzeugen(f.uebung, a);
  ASSERT_EQ(b.varianten.size(), 3u);
  ASSERT_EQ(b.akzeptiert.size(), 3u);
  for (std::int32_t v = 0; v < 3; ++v) {
    EXPECT_EQ(b.varianten[v].seed, 500u + v);
    Uebungsauftrag einzeln = a.auftrag;
    einzeln.seed = 500 + v;
    const auto aufgaben = AufgabenErzeugen(f.uebung, einzeln);
    for (std::size_t i = 0; i < aufgaben.size(); ++i)
      EXPECT_EQ(b.varianten[v].aufgaben[i].frage, aufgaben[i].frage);
  }
  EXPECT_EQ(b.titel, "Arbeitsblatt: Rechnen in GF(16) mit x^4+x+1");
  EXPECT_EQ(b.arten, f.uebung.MoeglicheArten());
}

TEST(Arbeitsblatt, LoesungenNurWennGewuenscht) {
  Feld f;
  Arbeitsblattauftrag a;
  a.auftrag.seed = 3;
  a.auftrag.anzahl = 4;
  const Arbeitsblatt ohne = ArbeitsblattErzeugen(f.uebung, a);
  a.loesungen = true;
  const Arbeitsblatt mit = ArbeitsblattErzeugen(f.uebung, a);
  for (Blattformat fmt : {Blattformat::Text, Blattformat::Latex, Blattformat::Html}) {
    const std::string o = Schreiben(ohne, fmt), m = Schreiben(mit, fmt);
    EXPECT_EQ(o.find(ohne.varianten[0].aufgaben[0].loesungsweg[0]), std::string::npos)
        << BlattformatName(fmt);
    EXPECT_NE(m.find("sungen"), std::string::npos) << BlattformatName(fmt);
    EXPECT_GT(m.size(), o.size());
  }
}

TEST(Arbeitsblatt, FalscheVariantenzahlWirdAbgelehnt) {
  Feld f;
  Arbeitsblattauftrag a;
  a.varianten = 0;
  EXPECT_THROW(ArbeitsblattErzeugen(f.uebung, a), Fehler);
  a.varianten = MaxVarianten + 1;
  EXPECT_THROW(ArbeitsblattErzeugen(f.uebung, a), Fehler);
}

TEST(Arbeitsblatt, TitelMitZeilenumbruchBleibtEineZeile) {
  Feld f;
  Arbeitsblattauftrag a;
  a.titel = "Eins\n\\end{document}";
  const Arbeitsblatt b = ArbeitsblattErzeugen(f.uebung, a);
  EXPECT_EQ(b.titel.find('\n'), std::string::npos);
  const std::string tex = Schreiben(b, Blattformat::Latex);
  EXPECT_EQ(tex.find("\\end{document}"), tex.rfind("\\end{document}"));
}

TEST(Arbeitsblatt, FormateUndPdfHaken) {
  for (Blattformat f : {Blattformat::Text, Blattformat::Json, Blattformat::Latex, Blattformat::Html,
                        Blattformat::Moodle, Blattformat::Pdf})
    EXPECT_EQ(BlattformatAusName(BlattformatName(f)), f);
  EXPECT_STREQ(BlattformatEndung(Blattformat::Moodle), "xml");
  Feld f;
  const Arbeitsblatt b = ArbeitsblattErzeugen(f.uebung, {});
  const auto datei = (std::filesystem::temp_directory_path() / "zerlavik_test_blatt.pdf").string();
  std::remove(datei.c_str());
  ArbeitsblattPdfAnmelden({});
  EXPECT_THROW(ArbeitsblattDateiSchreiben(datei, b, Blattformat::Pdf), Fehler);
  EXPECT_THROW(Schreiben(b, Blattformat::Pdf), Fehler);
  EXPECT_FALSE(std::filesystem::exists(datei));
  std::string gesehen;
  ArbeitsblattPdfAnmelden([&](const Arbeitsblatt& blatt, const std::string& name, const Fortschritt& f) {
    gesehen = blatt.titel + "|" + name + (f && f(1, 2) ? "|Fortschritt" : "");
  });
  ArbeitsblattDateiSchreiben(datei, b, Blattformat::Pdf, [](std::int64_t, std::int64_t) { return true; });
  EXPECT_EQ(gesehen, b.titel + "|" + datei + "|Fortschritt");
  ArbeitsblattPdfAnmelden({});
}

TEST(Arbeitsblatt, DateiErstVollstaendig) {
  Feld f;
  const Arbeitsblatt b = ArbeitsblattErzeugen(f.uebung, {});
  const auto datei = (std::filesystem::temp_directory_path() / "zerlavik_test_blatt.html").string();
  ArbeitsblattDateiSchreiben(datei, b, Blattformat::Html);
  std::ifstream in(datei);
  const std::string inhalt((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(inhalt, Schreiben(b, Blattformat::Html));
  std::filesystem::remove(datei);
  EXPECT_THROW(ArbeitsblattDateiSchreiben("/nonexistent_dir_zerlavik/x.html", b, Blattformat::Html), Fehler);
}

}  // namespace
