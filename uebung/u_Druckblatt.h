#pragma once

// The exercises' worksheet as the plain sheet the PDF pages draw (export/
// lies below the exercises and does not know their model); the window and
// the command line's PDF writer both convert through it. Header only: the
// exercises' library stays free of the PDF writer.

#include "export/u_ArbeitsblattPdf.h"
#include "uebung/u_Arbeitsblatt.h"

inline Druckblatt AlsDruckblatt(const Arbeitsblatt& blatt) {
  Druckblatt d{blatt.titel, blatt.feld, blatt.stufe, blatt.loesungen, {}};
  for (const Variante& v : blatt.varianten) {
    Druckvariante dv{v.nummer, v.seed, {}, v.wiederholungen ? WiederholungsHinweis(blatt) : std::string()};
    for (const Aufgabe& a : v.aufgaben) {
      Druckaufgabe da{a.nummer, a.frage, std::nullopt, a.loesungstext, a.loesungsweg};
      if (a.tabelle) da.tabelle = Drucktabelle{a.tabelle->multiplikation, a.tabelle->kopf, a.tabelle->zellen};
      dv.aufgaben.push_back(std::move(da));
    }
    d.varianten.push_back(std::move(dv));
  }
  return d;
}
