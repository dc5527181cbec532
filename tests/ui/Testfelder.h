#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "arithmetic/u_Polynome.h"
#include "field/u_Galois.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

// A polynomial the tests know to be well-formed.
inline Polynom P(const QString& text, int p, int q) {
  Polynom polynom;
  if (!PolynomEinlesen(polynom, text.toStdString(), p, q)) qFatal("Polynom %s abgelehnt", qPrintable(text));
  return polynom;
}

// A computed field; an empty polynomial text builds it without polynomial.
inline std::unique_ptr<C_Galois> Feld(int n, int p, int q, const QString& polynom = {}) {
  if (polynom.isEmpty()) return std::make_unique<C_Galois>(n, p, q);
  return std::make_unique<C_Galois>(n, p, q, P(polynom, p, q));
}

// Makes feld the current field as the switching commands do.
inline void FeldZeigen(Tfrm_GF& f, std::unique_ptr<C_Galois> feld) {
  C_Galois* neu = feld.get();
  GF_Sammlung->Einfuegen(std::move(feld), true);
  akt_GF = neu;
  f.CheckboxenZuruecksetzen();
  f.FeldAnzeigen();
}
