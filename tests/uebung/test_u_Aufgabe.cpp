// The task generator: the random source against published SplitMix64
// values, reproducibility, which kinds a field allows, refusals.
#include "uebung/u_Aufgabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Zufall.h"
#include "uebung/u_Antwort.h"
#include "uebung/u_Arbeitsblatt.h"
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

// Degree of an element number over GF(p), worked here from its base-p digits.
int GradZahl(std::int64_t k, std::int64_t p) {
  int g = -1;
  for (int i = 0; k > 0; ++i, k /= p)
    if (k % p) g = i;
  return g;
}

TEST(Aufgaben, KeineWiederholungSolangeEsNeueGibtSonstDerHinweis) {
  // How many distinct tasks the field and level hold, counted by hand: level-1 logarithms in GF(25)
  // ask k = 1 ... 6; level-1 inverses in GF(16) the elements of degree 1 or 2 (2 ... 7); level-1
  // powers in GF(16) x or x+1 to the 2nd or 3rd (deg · k < 4).
  Feld f25(25, 5, 2, Polynom{2, 1, 1});
  Feld f16(16, 2, 4, Polynom{1, 1, 0, 0, 1});
  C_Uebungsfeld gross("2", "x^128+x^7+x^2+x+1");
  struct Fall {
    const C_Uebungsfeld* feld;
    Aufgabenart art;
    std::int32_t stufe, anzahl;
    std::size_t verschiedene;  // what the field and level hold, at most anzahl
  };
  const std::vector<Fall> faelle = {
      {&f25.uebung, Aufgabenart::Logarithmus, 1, 20, 6}, {&f16.uebung, Aufgabenart::Inverses, 1, 16, 6},
      {&f16.uebung, Aufgabenart::Potenz, 1, 8, 4},       {&f16.uebung, Aufgabenart::Produkt, 3, 40, 40},
      {&f16.uebung, Aufgabenart::Summe, 2, 40, 40},      {&gross, Aufgabenart::Potenz, 1, 20, 20},
      {&gross, Aufgabenart::Produkt, 1, 20, 20},
  };
  for (const Fall& fall : faelle) {
    Uebungsauftrag a;
    a.arten = {fall.art};
    a.stufe = fall.stufe;
    a.anzahl = fall.anzahl;
    a.seed = 5;
    const auto aufgaben = AufgabenErzeugen(*fall.feld, a);
    std::set<std::string> gesehen;
    std::size_t wiederholt = 0;
    for (const Aufgabe& t : aufgaben) {
      const bool neu = gesehen.insert(AufgabenKennung(t)).second;
      EXPECT_EQ(neu, !t.wiederholt) << t.frage;
      wiederholt += t.wiederholt;
      // The series' task i is the same alone as in the whole sheet.
      if (t.nummer % 7 == 0) {
        EXPECT_EQ(AufgabeErzeugen(*fall.feld, a, t.nummer).frage, t.frage);
      }
    }
    EXPECT_EQ(gesehen.size(), fall.verschiedene) << fall.feld->Name() << " " << AufgabenartName(fall.art);
    EXPECT_EQ(wiederholt, aufgaben.size() - fall.verschiedene);
  }
  // The sheet says so once per variant that repeats, and only then.
  Arbeitsblattauftrag b;
  b.auftrag.arten = {Aufgabenart::Logarithmus};
  b.auftrag.anzahl = 20;
  b.auftrag.seed = 5;
  std::string text;
  ArbeitsblattText(ArbeitsblattErzeugen(f25.uebung, b), [&](std::string_view s) { text += s; });
  EXPECT_NE(text.find("nicht genug verschiedene Aufgaben"), std::string::npos);
  b.auftrag.anzahl = 6;
  text.clear();
  ArbeitsblattText(ArbeitsblattErzeugen(f25.uebung, b), [&](std::string_view s) { text += s; });
  EXPECT_EQ(text.find("nicht genug verschiedene Aufgaben"), std::string::npos);
}

TEST(Aufgaben, JedeStufeHaeltIhrVersprechen) {
  // Level 1 needs no reduction (degrees and digits worked here from the element numbers); above
  // level 1 nothing trivial: no operand 0 or 1, no product 1 (a · a⁻¹), no quotient 1.
  Feld f1024(1024, 2, 10, Polynom{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
  Feld f729(729, 3, 6, FlintConway(3, 6).value());
  Feld f13(13);
  for (const Feld* f : {&f1024, &f729, &f13}) {
    const std::int64_t p = f->galois.p(), q = f->galois.q();
    for (std::int32_t stufe = 1; stufe <= 3; ++stufe) {
      Uebungsauftrag a;
      a.arten = {Aufgabenart::Summe,    Aufgabenart::Differenz, Aufgabenart::Produkt,
                 Aufgabenart::Quotient, Aufgabenart::Potenz,    Aufgabenart::Inverses};
      a.stufe = stufe;
      a.anzahl = 100;
      a.seed = 5;
      for (const Aufgabe& t : AufgabenErzeugen(f->uebung, a)) {
        const std::int64_t x = std::stoll(*t.a), y = t.b ? std::stoll(*t.b) : 0, k = t.k ? std::stoll(*t.k) : 0;
        const std::int64_t l = std::stoll(t.loesung.element);
        if (stufe == 1 && t.art == Aufgabenart::Produkt) {
          EXPECT_TRUE(q == 1 ? x * y < p : GradZahl(x, p) + GradZahl(y, p) < q) << t.frage;
        }
        // a · b⁻¹ = c with c · b needing no reduction; a small element to invert.
        if (stufe == 1 && t.art == Aufgabenart::Quotient) {
          EXPECT_TRUE(q == 1 ? l * y < p : GradZahl(l, p) + GradZahl(y, p) < q) << t.frage;
        }
        if (stufe == 1 && t.art == Aufgabenart::Inverses) {
          EXPECT_TRUE(q == 1 ? x >= 2 && x <= 12 : GradZahl(x, p) >= 1 && GradZahl(x, p) <= q / 2) << t.frage;
        }
        if (stufe == 1 && t.art == Aufgabenart::Potenz) {
          EXPECT_TRUE(q == 1 ? std::pow(static_cast<double>(x), static_cast<double>(k)) < static_cast<double>(p)
                             : GradZahl(x, p) * k < q)
              << t.frage;
        }
        if (stufe == 1 && (t.art == Aufgabenart::Summe || t.art == Aufgabenart::Differenz)) {
          for (std::int64_t u = x, v = y; u > 0 || v > 0; u /= p, v /= p) {
            EXPECT_TRUE(t.art == Aufgabenart::Summe ? u % p + v % p < p : u % p >= v % p) << t.frage;
          }
        }
        if (stufe >= 2) {
          EXPECT_GE(x, 2) << t.frage;
          if (t.b) {
            EXPECT_GE(y, 2) << t.frage;
          }
          if (t.art == Aufgabenart::Produkt || t.art == Aufgabenart::Quotient || t.art == Aufgabenart::Inverses) {
            EXPECT_NE(l, 1) << t.frage;
          }
        }
      }
    }
  }
  // Large field: never 0 or 1 as an operand; level 1 small (at most 5 terms), above it the question
  // says a calculator is needed.
  C_Uebungsfeld gross("2", "x^128+x^7+x^2+x+1");
  for (std::int32_t stufe = 1; stufe <= 3; ++stufe) {
    Uebungsauftrag a;
    a.stufe = stufe;
    a.anzahl = 30;
    a.seed = 9;
    for (const Aufgabe& t : AufgabenErzeugen(gross, a)) {
      EXPECT_NE(*t.a, "0");
      EXPECT_NE(*t.a, "1");
      if (t.b) {
        EXPECT_NE(*t.b, "0");
      }
      if (t.b) {
        EXPECT_NE(*t.b, "1");
      }
      EXPECT_EQ(t.frage.find("Rechner") != std::string::npos, stufe >= 2) << t.frage;
      // Up to five terms an operand: at most 8 "+" besides the 4 of the modulus.
      if (stufe == 1) {
        EXPECT_LE(std::count(t.frage.begin(), t.frage.end(), '+'), 8 + 4) << t.frage;
      }
    }
  }
}

TEST(Aufgaben, DarstellungImPrimkoerperUndAlphaHochNull) {
  // GF(3): α = 2, so 1 = α^0 and 2 = α^1. A prime field has no polynomial to insert x = 3 into.
  Feld f3(3);
  bool null = false;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Uebungsauftrag a;
    a.arten = {Aufgabenart::Darstellung};
    a.stufe = static_cast<std::int32_t>(seed % 3 + 1);
    a.seed = seed;
    a.anzahl = 1;
    const Aufgabe t = AufgabenErzeugen(f3.uebung, a).at(0);
    EXPECT_TRUE(t.von == Darstellung::Zahl || t.von == Darstellung::Potenz) << t.frage;
    EXPECT_TRUE(t.nach == Darstellung::Zahl || t.nach == Darstellung::Potenz) << t.frage;
    for (const std::string& z : t.loesungsweg) EXPECT_EQ(z.find("einsetzen"), std::string::npos) << z;
    if (*t.a == "1" && t.nach == Darstellung::Potenz) {
      null = true;
      EXPECT_EQ(t.loesungstext, "α^0");
      EXPECT_TRUE(AntwortPruefen(f3.uebung, t, "α^0").richtig);
      EXPECT_TRUE(AntwortPruefen(f3.uebung, t, "a^0").richtig);
      EXPECT_FALSE(AntwortPruefen(f3.uebung, t, "1").richtig);
    }
    if (*t.a == "1" && t.von == Darstellung::Potenz) {
      EXPECT_NE(t.frage.find("α^0"), std::string::npos);
    }
  }
  EXPECT_TRUE(null);
}

TEST(Aufgaben, GrosserKoerperNenntDieWahreGrenzeUndSichVoll) {
  const auto meldung = [](const char* p, const char* m) -> std::string {
    try {
      C_Uebungsfeld f(p, m);
    } catch (const Fehler& e) {
      return e.what();
    }
    return "";
  };
  // p = 2 has 2 bits: degree at most 2048 / 2 = 1024; 2^255 − 19 has 255 bits: at most 8.
  EXPECT_NE(meldung("2", "x^1025+x+1").find("bei p = 2 ist der Grad höchstens 1024"), std::string::npos)
      << meldung("2", "x^1025+x+1");
  EXPECT_NE(meldung("2^255-19", "x^9+2").find("Grad höchstens 8"), std::string::npos);
  EXPECT_NE(meldung("2^4423-1", "-").find("höchstens 2048 Bit"), std::string::npos);
  // The sheet states p = 2^255 − 19 with every digit, the tasks may shorten it.
  C_Uebungsfeld f("2^255-19", "-");
  const std::string p = "57896044618658097711785492504343953926634992332820282019728792003956564819949";
  EXPECT_EQ(f.NameVoll(), "GF(" + p + ")");
  Arbeitsblattauftrag b;
  b.auftrag.anzahl = 3;
  const Arbeitsblatt blatt = ArbeitsblattErzeugen(f, b);
  EXPECT_EQ(blatt.feld, "GF(" + p + ")");
  std::string xml;
  ArbeitsblattMoodle(blatt, [&](std::string_view s) { xml += s; });
  std::size_t fragen = 0;
  for (std::size_t i = xml.find("<questiontext"); i != std::string::npos; i = xml.find("<questiontext", i + 1)) {
    ++fragen;
    EXPECT_NE(xml.substr(i, xml.find("</questiontext>", i) - i).find(p), std::string::npos);
  }
  EXPECT_EQ(fragen, 3u);
}

TEST(Aufgaben, FeldOhneTabellenGibtDieselbenAufgaben) {
  // The command line builds no tables for a task: every kind, level and a few
  // seeds give the same tasks, byte for byte, as the field with its tables.
  for (std::int32_t n : {7, 8, 9, 16, 25, 27, 49, 64, 81}) {
    std::int32_t p = 0, q = 0;
    ASSERT_TRUE(Primzahlpotenz(n, p, q));
    std::vector<std::optional<Polynom>> module;
    if (q == 1) {
      module.push_back(std::nullopt);
    } else {
      module.push_back(FlintConway(p, q).value());
      IntArray k(static_cast<std::size_t>(q) + 1, 0);
      k.back() = 1;
      k.front() = 1;  // x^q + 1: a ring for most p and q
      module.push_back(Polynom(k));
    }
    for (const auto& m : module) {
      const auto mitTabellen =
          m ? std::make_unique<C_Galois>(n, p, q, *m) : std::make_unique<C_Galois>(n, p, q);
      const C_Galois ohne(n, p, q, m, OhneTabellen{});
      ASSERT_FALSE(ohne.HatTabellen());
      const C_Uebungsfeld f1(*mitTabellen), f2(ohne);
      ASSERT_EQ(f1.MoeglicheArten(), f2.MoeglicheArten());
      for (std::int32_t stufe = 1; stufe <= 3; ++stufe)
        for (std::uint64_t seed : {3u, 1234567u}) {
          Uebungsauftrag a;
          a.stufe = stufe;
          a.seed = seed;
          a.anzahl = 2 * static_cast<std::int32_t>(f1.MoeglicheArten().size());
          const std::vector<Aufgabe> t1 = AufgabenErzeugen(f1, a), t2 = AufgabenErzeugen(f2, a);
          ASSERT_EQ(t1.size(), t2.size());
          for (std::size_t i = 0; i < t1.size(); ++i) {
            EXPECT_EQ(AufgabeJson(t1[i]), AufgabeJson(t2[i])) << f1.Name();
            EXPECT_EQ(t1[i].frageLatex, t2[i].frageLatex);
            EXPECT_EQ(t1[i].loesungstextLatex, t2[i].loesungstextLatex);
            EXPECT_EQ(t1[i].tabelle, t2[i].tabelle);
            EXPECT_EQ(AkzeptierteAntworten(f1, t1[i]), AkzeptierteAntworten(f2, t2[i]));
          }
        }
    }
  }
}

}  // namespace
