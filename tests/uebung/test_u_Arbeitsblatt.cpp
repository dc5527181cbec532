// Worksheets: variants and their seeds, the solution sheets, the safe file
// path and the PDF hook. The formats themselves are read back by real
// readers in uebung_formate.py.
#include "uebung/u_Arbeitsblatt.h"
#include "uebung/u_Uebungstext.h"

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

TEST(Arbeitsblatt, TitelMitZeilenumbruchWirdAbgelehnt) {
  // A line break would end the LaTeX comment naming the title; it is refused as any control character.
  Feld f;
  Arbeitsblattauftrag a;
  a.titel = "Eins\n\\end{document}";
  try {
    ArbeitsblattErzeugen(f.uebung, a);
    ADD_FAILURE() << "angenommen";
  } catch (const Fehler& e) {
    EXPECT_NE(std::string(e.what()).find("Steuerzeichen"), std::string::npos) << e.what();
  }
  a.titel = "Eins \\end{document}";
  const std::string tex = Schreiben(ArbeitsblattErzeugen(f.uebung, a), Blattformat::Latex);
  EXPECT_EQ(tex.find("\\end{document}"), tex.rfind("\\end{document}"));
}

TEST(Arbeitsblatt, DollarImTitelBleibtText) {
  // Adjacent math pieces merge, an escaped "\$" of the text never takes part
  // (pdflatex reads these in uebung_titel.py).
  const std::pair<const char*, const char*> faelle[] = {
      {"Kosten $α", "Kosten \\$$\\alpha{}$"}, {"α$", "$\\alpha{}$\\$"},
      {"$$α$$", "\\$\\$$\\alpha{}$\\$\\$"},   {"α·α", "$\\alpha{}\\cdot{}\\alpha{}$"},
      {"x^2 α", "x$^{2}$ $\\alpha{}$"},
  };
  for (const auto& [text, latex] : faelle) EXPECT_EQ(uebung::LatexAusText(text), latex) << text;
}

TEST(Arbeitsblatt, XmlVerbieteneZeichenWerdenErsetzt) {
  // U+FFFE, U+FFFF and the other noncharacters become U+FFFD; control
  // characters but tab and line breaks go; broken UTF-8 becomes U+FFFD.
  EXPECT_EQ(uebung::XmlEscape("a\uFFFFb\uFFFEc\uFDD0d\U0001FFFFe\U0010FFFE"),
            "a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFD");
  EXPECT_EQ(uebung::XmlEscape("\uFFFD\uFDCF\uFDF0\U0001FFFD"), "\uFFFD\uFDCF\uFDF0\U0001FFFD");
  EXPECT_EQ(uebung::XmlEscape("a\x01\tb\x7f\xff<"), "a\tb\x7f\uFFFD&lt;");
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
