// zerlavik-cli export: tables and element list as files for spreadsheets,
// papers, web pages and programs.
#include <map>

#include "cli/u_Bildprogramm.h"
#include "cli/u_Kommando.h"
#include "export/u_Export.h"

namespace {

const char* const Hilfe =
    "Aufruf: zerlavik-cli export N [POLYNOM] --format csv|latex|html|svg|png|c|python -o DATEI\n"
    "        [--was add|mul|liste|alles] [--darstellung zahl|polynom|vektor|potenz|hex]\n"
    "        [--ordnung zahlen|potenzen] [--trenner ';'|','] [--bom] [--longtable] [--dokument]\n"
    "        [--farben]\n"
    "Schreibt die Additions- oder Multiplikationstabelle, die Elementliste oder alles\n"
    "davon von GF(N) in eine Datei. Für N = p^q mit q > 1 wird das Polynom gebraucht.\n"
    "  --was          add, mul (Vorgabe), liste oder alles\n"
    "                 (CSV: eine Tabelle oder die Liste; SVG/PNG: eine Tabelle;\n"
    "                 C/Python: die Tabellen)\n"
    "  --format       csv, latex, html, svg, png, c oder python\n"
    "  --darstellung  zahl (Vorgabe), polynom, vektor, potenz (nur Körper), hex (nur p = 2)\n"
    "  --ordnung      Zeilen und Spalten nach zahlen (Vorgabe) oder potenzen (nur Körper)\n"
    "  --trenner      Trennzeichen der CSV-Datei: ';' (Vorgabe) oder ','\n"
    "  --bom          CSV: mit UTF-8-Kennung (BOM), damit Excel Umlaute und α richtig liest\n"
    "  --longtable    LaTeX: longtable auch für Tabellen, die auf eine Seite passen\n"
    "                 (längere brechen ohnehin als longtable um; breite Tabellen werden in\n"
    "                 Spaltenblöcke geteilt, jeder mit den Zeilenköpfen)\n"
    "  --dokument     LaTeX: ein vollständiges Dokument, das pdflatex so übersetzt;\n"
    "                 ohne die Option ein Teil zum \\input (braucht booktabs und longtable)\n"
    "  --farben       HTML: Zellen nach dem Wert eingefärbt\n"
    "  -o DATEI       Zieldatei; \"-\" schreibt Textformate auf die Standardausgabe.\n"
    "Die Datei entsteht erst, wenn sie vollständig ist; eine vorhandene bleibt sonst\n"
    "unverändert.\n";

template <typename T>
T Auswahl(const std::optional<std::string>& wert, const std::map<std::string, T>& namen, T vorgabe,
          const std::string& option) {
  if (!wert) return vorgabe;
  const auto it = namen.find(*wert);
  if (it != namen.end()) return it->second;
  std::string erlaubt;
  for (const auto& [name, _] : namen) erlaubt += (erlaubt.empty() ? "" : ", ") + name;
  throw Aufruffehler("Unbekannter Wert \"" + *wert + "\" für " + option + "; möglich sind " + erlaubt + ".");
}

int Export(const std::vector<std::string>& args, std::ostream& aus, std::ostream& fehler) {
  const Argumente a(args, {{"--was", true},
                           {"--format", true},
                           {"--darstellung", true},
                           {"--ordnung", true},
                           {"--trenner", true},
                           {"--bom"},
                           {"--longtable"},
                           {"--dokument"},
                           {"--farben"},
                           {"-o", true}});
  a.AnzahlPruefen(1, 2);
  Exportoptionen o;
  o.was = Auswahl<Exportinhalt>(a.Wert("--was"),
                                {{"add", Exportinhalt::Addition},
                                 {"mul", Exportinhalt::Multiplikation},
                                 {"liste", Exportinhalt::Elementliste},
                                 {"alles", Exportinhalt::Alles}},
                                Exportinhalt::Multiplikation, "--was");
  if (!a.Wert("--format")) throw Aufruffehler("Die Option \"--format\" fehlt.");
  std::map<std::string, Exportformat> formate;
  for (const Formatangabe& f : Exportformate()) formate.emplace(f.wort, f.format);
  o.format = Auswahl<Exportformat>(a.Wert("--format"), formate, Exportformat::Csv, "--format");
  o.darstellung = Auswahl<Darstellung>(a.Wert("--darstellung"),
                                       {{"zahl", Darstellung::Zahl},
                                        {"polynom", Darstellung::Polynom},
                                        {"vektor", Darstellung::Vektor},
                                        {"potenz", Darstellung::Potenz},
                                        {"hex", Darstellung::Hex}},
                                       Darstellung::Zahl, "--darstellung");
  o.reihenfolge = Auswahl<Reihenfolge>(a.Wert("--ordnung"),
                                       {{"zahlen", Reihenfolge::Zahlen}, {"potenzen", Reihenfolge::Potenzen}},
                                       Reihenfolge::Zahlen, "--ordnung");
  if (const auto t = a.Wert("--trenner")) {
    if (*t != ";" && *t != ",")
      throw Aufruffehler("Als Trennzeichen sind nur ';' und ',' möglich, nicht \"" + *t + "\".");
    o.trenner = (*t)[0];
  }
  o.bom = a.Schalter("--bom");
  o.longtable = a.Schalter("--longtable");
  o.dokument = a.Schalter("--dokument");
  if (o.dokument && o.format != Exportformat::Latex)
    throw Aufruffehler("Die Option \"--dokument\" gilt nur für --format latex.");
  o.einfaerben = a.Schalter("--farben");
  const auto ziel = a.Wert("-o");
  if (!ziel) throw Aufruffehler("Die Option \"-o DATEI\" fehlt (\"-o -\" für die Standardausgabe).");
  if (ziel->empty()) throw Aufruffehler("Der Dateiname nach \"-o\" ist leer.");
  if (FormatangabeVon(o.format).bild && *ziel == "-")
    throw Aufruffehler("Ein PNG-Bild wird in eine Datei geschrieben, nicht auf die Standardausgabe.");

  const Ordnung ordnung = OrdnungLesen(a.Positionen()[0]);
  const std::optional<std::string> polynom =
      a.Positionen().size() > 1 ? std::optional<std::string>(a.Positionen()[1]) : std::nullopt;
  const auto feld = FeldAufbauen(ordnung, polynom, true);
  const C_Feldwissen wissen(*feld);
  ExportPruefen(wissen, o);
  // A CSV table beyond what spreadsheets open is written, with a note.
  if (o.format == Exportformat::Csv) {
    const auto [zeilen, spalten] = CsvAusmass(wissen, o);
    if (spalten > TabellenkalkulationSpalten || zeilen > TabellenkalkulationZeilen)
      fehler << "Hinweis: " << ExportGroessenHinweis(wissen, o) << "\n";
  }

  if (o.format == Exportformat::Png) {
    // Without Qt in this process the helper program draws.
    PngExportHolen()(*ziel, wissen, o);
  } else if (*ziel == "-") {
    Exportieren(wissen, o,
                [&](std::string_view s) { aus.write(s.data(), static_cast<std::streamsize>(s.size())); });
    aus.flush();
  } else {
    ExportDateiSchreiben(*ziel, wissen, o);
  }
  return ExitErfolg;
}

const Registrierung registrierung({"export",
                                   "Tabellen und Elementliste als CSV, LaTeX, HTML, SVG, PNG, C oder Python",
                                   Hilfe, Export});

}  // namespace
