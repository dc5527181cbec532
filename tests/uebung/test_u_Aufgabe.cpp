// The task generator: the random source against published SplitMix64
// values, reproducibility, which kinds a field allows, refusals.
#include "uebung/u_Aufgabe.h"

#include <gtest/gtest.h>

#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Zufall.h"
#include "uebung/u_Antwort.h"
#include "zahlentheorie/u_Flint.h"

namespace {

TEST(Zufall, SplitMix64GibtDieVeroeffentlichtenWerte) {
  // Published outputs of SplitMix64 for the seeds 0 and 1234567.
  C_Zufall null(0);
  EXPECT_EQ(null.Naechste(), 0xe220a8397b1dcdafULL);
  EXPECT_EQ(null.Naechste(), 0x6e789e6aa1b965f4ULL);
  EXPECT_EQ(null.Naechste(), 0x06c45d188009454fULL);
  C_Zufall z(1234567);
  EXPECT_EQ(z.Naechste(), 6457827717110365317ULL);
  EXPECT_EQ(z.Naechste(), 3203168211198807973ULL);
  EXPECT_EQ(z.Naechste(), 9817491932198370423ULL);
}

TEST(Zufall, BereichVerwirftDenRestblockUndNimmtDenRest) {
  // The mapping rejects z < 2^64 mod n and returns z mod n (values from a
  // separate Python implementation of the same rule).
  C_Zufall z(42);
  const std::vector<std::uint64_t> zehn = {3, 1, 8, 4, 0, 2, 5, 8, 5, 4};
  for (std::uint64_t w : zehn) EXPECT_EQ(z.Bereich(10), w);
  C_Zufall d(42);
  const std::vector<std::uint64_t> drei = {1, 1, 0, 0, 1, 0, 1, 2, 1, 2};
  for (std::uint64_t w : drei) EXPECT_EQ(d.Bereich(3), w);
  C_Zufall e(7);
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t v = e.Zwischen(-3, 3);
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 3);
  }
  EXPECT_EQ(e.Bereich(1), 0u);
}

struct Feld {
  C_Galois galois;
  C_Uebungsfeld uebung;
  Feld(std::int32_t n, std::int32_t p, std::int32_t q, Polynom m)
      : galois(n, p, q, std::move(m)), uebung(galois) {}
  Feld(std::int32_t n) : galois(n, n, 1), uebung(galois) {}
};

TEST(Aufgaben, GleicherSeedGleicheAufgabenAndererSeedAndere) {
  Feld f(16, 2, 4, Polynom{1, 1, 0, 0, 1});
  Uebungsauftrag a;
  a.stufe = 2;
  a.anzahl = 24;
  a.seed = 99;
  const auto eins = AufgabenErzeugen(f.uebung, a), zwei = AufgabenErzeugen(f.uebung, a);
  ASSERT_EQ(eins.size(), 24u);
  for (std::size_t i = 0; i < eins.size(); ++i) {
    EXPECT_EQ(eins[i].frage, zwei[i].frage);
    EXPECT_EQ(eins[i].loesung, zwei[i].loesung);
    EXPECT_EQ(eins[i].loesungsweg, zwei[i].loesungsweg);
  }
  a.seed = 100;
  const auto andere = AufgabenErzeugen(f.uebung, a);
  int verschieden = 0;
  for (std::size_t i = 0; i < eins.size(); ++i) verschieden += eins[i].frage != andere[i].frage;
  EXPECT_GE(verschieden, 16);
  // Kinds in turn: task i has kind arten[(i-1) mod |arten|].
  const auto moeglich = f.uebung.MoeglicheArten();
  for (std::size_t i = 0; i < eins.size(); ++i) EXPECT_EQ(eins[i].art, moeglich[i % moeglich.size()]);
}

TEST(Aufgaben, StufeEinsBrauchtKeineReduktion) {
  // Level 1 products and powers of GF(256) need no division by the modulus.
  Feld f(256, 2, 8, Polynom{1, 1, 0, 1, 1, 0, 0, 0, 1});
  Uebungsauftrag a;
  a.arten = {Aufgabenart::Produkt, Aufgabenart::Potenz};
  a.anzahl = 40;
  a.seed = 5;
  for (const Aufgabe& t : AufgabenErzeugen(f.uebung, a)) {
    for (const auto& z : t.loesungsweg) EXPECT_EQ(z.find("tilgen"), std::string::npos) << t.frage;
    for (const auto& z : t.loesungsweg) EXPECT_EQ(z.find("mod (x^8"), std::string::npos) << t.frage;
  }
  a.stufe = 2;
  a.arten = {Aufgabenart::Produkt};
  int reduziert = 0;
  for (const Aufgabe& t : AufgabenErzeugen(f.uebung, a))
    for (const auto& z : t.loesungsweg) reduziert += z.find("tilgen") != std::string::npos;
  EXPECT_GT(reduziert, 30);
}

TEST(Aufgaben, ArtenJeNachFeldUndRing) {
  Feld koerper(16, 2, 4, Polynom{1, 1, 0, 0, 1});
  Feld ring(16, 2, 4, Polynom{1, 0, 0, 0, 1});
  Feld gross(32, 2, 5, Polynom{1, 0, 1, 0, 0, 1});
  Feld prim(7);
  EXPECT_TRUE(koerper.uebung.IstKoerper());
  EXPECT_FALSE(ring.uebung.IstKoerper());
  EXPECT_TRUE(koerper.uebung.Moeglich(Aufgabenart::Logarithmus));
  EXPECT_FALSE(koerper.uebung.Moeglich(Aufgabenart::Nullteiler));
  EXPECT_FALSE(ring.uebung.Moeglich(Aufgabenart::Logarithmus));
  EXPECT_TRUE(ring.uebung.Moeglich(Aufgabenart::Nullteiler));
  EXPECT_TRUE(ring.uebung.Moeglich(Aufgabenart::Primitiv));
  EXPECT_FALSE(gross.uebung.Moeglich(Aufgabenart::Tabelle));
  EXPECT_TRUE(prim.uebung.Moeglich(Aufgabenart::Tabelle));
  EXPECT_EQ(koerper.uebung.Name(), "GF(16) mit x^4+x+1");
  EXPECT_EQ(ring.uebung.Name(), "GF(2)[x]/(x^4+1)");
  EXPECT_EQ(prim.uebung.Name(), "GF(7)");
  EXPECT_EQ(koerper.uebung.NameLatex(), "$\\mathrm{GF}(16)$ mit $x^{4}+x+1$");
}

TEST(Aufgaben, UnmoeglicheAuftraegeGebenDeutscheGruende) {
  Feld koerper(16, 2, 4, Polynom{1, 1, 0, 0, 1});
  Feld ring(9, 3, 2, Polynom{1, 2, 1});
  Feld gross(32, 2, 5, Polynom{1, 0, 1, 0, 0, 1});
  const auto grund = [](const C_Uebungsfeld& f, Uebungsauftrag a) -> std::string {
    try {
      AuftragPruefen(f, a);
    } catch (const Fehler& e) {
      return e.what();
    }
    return "";
  };
  Uebungsauftrag a;
  a.arten = {Aufgabenart::Nullteiler};
  EXPECT_NE(grund(koerper.uebung, a).find("ein Körper hat keine Nullteiler"), std::string::npos);
  a.arten = {Aufgabenart::Logarithmus};
  EXPECT_NE(grund(ring.uebung, a).find("nur in einem Körper"), std::string::npos);
  a.arten = {Aufgabenart::Tabelle};
  EXPECT_NE(grund(gross.uebung, a).find("bis 16 Elemente"), std::string::npos);
  a.arten = {};
  a.stufe = 4;
  EXPECT_NE(grund(koerper.uebung, a).find("Stufe"), std::string::npos);
  a.stufe = 1;
  a.anzahl = 0;
  EXPECT_NE(grund(koerper.uebung, a).find("Zahl der Aufgaben"), std::string::npos);
  a.anzahl = MaxAufgaben + 1;
  EXPECT_FALSE(grund(koerper.uebung, a).empty());
  EXPECT_THROW(AufgabeErzeugen(koerper.uebung, a, 1), Fehler);
}

TEST(Aufgaben, FeldOhneMultiplikationUndGrosserRingWerdenAbgelehnt) {
  C_Galois ohne(16, 2, 4);
  EXPECT_THROW({ C_Uebungsfeld f(ohne); }, Fehler);
  EXPECT_THROW({ C_Uebungsfeld f("2", "x^4+1"); }, Fehler);
  EXPECT_THROW({ C_Uebungsfeld f("15", "-"); }, Fehler);
  EXPECT_THROW({ C_Uebungsfeld f("2^4423-1", "x^2+1"); }, Fehler);  // 8846 bits an element
  C_Uebungsfeld aes("2", "x^8+x^4+x^3+x+1");
  EXPECT_TRUE(aes.IstGross());
  EXPECT_EQ(aes.MoeglicheArten(),
            (std::vector<Aufgabenart>{Aufgabenart::Produkt, Aufgabenart::Inverses, Aufgabenart::Potenz}));
  EXPECT_EQ(aes.Name(), "GF(2^8) mit x^8+x^4+x^3+x+1");
  Uebungsauftrag a;
  a.arten = {Aufgabenart::Summe};
  EXPECT_THROW(AuftragPruefen(aes, a), Fehler);
}

TEST(Aufgaben, NamenDerArten) {
  for (Aufgabenart a : AlleAufgabenarten()) EXPECT_EQ(AufgabenartAusName(AufgabenartName(a)), a);
  EXPECT_EQ(AlleAufgabenarten().size(), static_cast<std::size_t>(AnzahlAufgabenarten));
  EXPECT_FALSE(AufgabenartAusName("Summe"));
  EXPECT_STREQ(AufgabenartName(Aufgabenart::Nullteiler), "nullteiler");
}

TEST(Aufgaben, JedeAkzeptierteFormIstRichtig) {
  // Every form a quiz accepts is right for the checker, in fields, rings and a large field.
  Feld f16(16, 2, 4, Polynom{1, 1, 0, 0, 1});
  Feld f9(9, 3, 2, Polynom{1, 0, 1});
  Feld r9(9, 3, 2, Polynom{1, 2, 1});
  Feld r16(16, 2, 4, Polynom{1, 0, 0, 0, 1});
  Feld f7(7);
  C_Uebungsfeld aes("2", "x^8+x^4+x^3+x+1");
  for (const C_Uebungsfeld* f : {&f16.uebung, &f9.uebung, &r9.uebung, &r16.uebung, &f7.uebung, &aes}) {
    for (std::int32_t stufe = 1; stufe <= 3; ++stufe) {
      Uebungsauftrag a;
      a.stufe = stufe;
      a.seed = 31;
      a.anzahl = 2 * static_cast<std::int32_t>(f->MoeglicheArten().size());
      for (const Aufgabe& t : AufgabenErzeugen(*f, a)) {
        const auto formen = AkzeptierteAntworten(*f, t);
        EXPECT_FALSE(formen.empty()) << t.frage;
        for (const std::string& form : formen) {
          const Antwortpruefung p = AntwortPruefen(*f, t, form);
          EXPECT_TRUE(p.richtig) << f->Name() << ": " << t.frage << " <- " << form << ": " << p.rueckmeldung;
        }
      }
    }
  }
}

TEST(Aufgaben, JedesKleineFeldUndJederRingGibtGueltigeAufgaben) {
  // Every order up to 81, as a field (Conway polynomial) and, for q >= 2, as the ring
  // modulo x^q: every kind and level is generated, and its accepted forms are right.
  for (std::int32_t n = 2; n <= 81; ++n) {
    std::int32_t p = 0, q = 0;
    if (!Primzahlpotenz(n, p, q)) continue;
    std::vector<std::unique_ptr<C_Galois>> felder;
    if (q == 1) {
      felder.push_back(std::make_unique<C_Galois>(n, p, 1));
    } else {
      felder.push_back(std::make_unique<C_Galois>(n, p, q, FlintConway(p, q).value()));
      IntArray k(static_cast<std::size_t>(q) + 1, 0);
      k.back() = 1;
      felder.push_back(std::make_unique<C_Galois>(n, p, q, Polynom(k)));
    }
    for (const auto& g : felder) {
      const C_Uebungsfeld f(*g);
      for (std::int32_t stufe = 1; stufe <= 3; ++stufe) {
        Uebungsauftrag a;
        a.stufe = stufe;
        a.seed = static_cast<std::uint64_t>(n * 10 + stufe);
        a.anzahl = static_cast<std::int32_t>(f.MoeglicheArten().size());
        for (const Aufgabe& t : AufgabenErzeugen(f, a)) {
          EXPECT_FALSE(t.frage.empty());
          EXPECT_FALSE(t.loesungstext.empty()) << t.frage;
          EXPECT_GE(t.loesungsweg.size(), 2u) << t.frage;
          for (const std::string& form : AkzeptierteAntworten(f, t))
            EXPECT_TRUE(AntwortPruefen(f, t, form).richtig) << f.Name() << ": " << t.frage << " <- " << form;
        }
      }
    }
  }
}

}  // namespace
