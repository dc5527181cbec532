#pragma once

// Worksheets: K tasks in V variants, each variant with its own seed printed
// on its sheet, optionally with solution sheets; written as text, JSON,
// LaTeX, HTML or Moodle XML into a Schreibziel. The PDF writer (Qt) lives
// with the picture writers and reads the same model.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/u_Sicherung.h"
#include "uebung/u_Aufgabe.h"

struct Variante {
  std::int32_t nummer = 1;  // 1 ... V
  std::uint64_t seed = 0;   // seed of the first variant + (nummer − 1)
  std::vector<Aufgabe> aufgaben;
  // Some task repeats an earlier one: the field and level leave too few distinct tasks.
  bool wiederholungen = false;
};

struct Arbeitsblatt {
  std::string titel;      // "Arbeitsblatt: Rechnen in GF(16)" unless given
  std::string feld;       // C_Uebungsfeld::NameVoll(): every digit of p, stated once per sheet
  std::string feldLatex;  // C_Uebungsfeld::NameLatex()
  std::string p, modul;   // C_Uebungsfeld::P(), Modul() (for the JSON)
  std::int64_t q = 1;
  std::int32_t stufe = 1;
  std::vector<Aufgabenart> arten;  // the kinds asked (resolved, never empty)
  bool loesungen = false;          // solution sheets (answers and worked solutions) follow the tasks
  std::vector<Variante> varianten;
  // Accepted answers per variant and task (Moodle short answer), filled by
  // ArbeitsblattErzeugen: akzeptiert[v][i] belongs to varianten[v].aufgaben[i].
  std::vector<std::vector<std::vector<std::string>>> akzeptiert;
  // The answer form each quiz question states (Antwortform), same layout; "" for none.
  std::vector<std::vector<std::string>> antwortformen;
};

struct Arbeitsblattauftrag {
  Uebungsauftrag auftrag;      // seed: the first variant's seed
  std::int32_t varianten = 1;  // 1 ... MaxVarianten
  bool loesungen = false;
  std::string titel;  // empty: the default title
};
inline constexpr std::int32_t MaxVarianten = 60;

// Throws Fehler (German) as AuftragPruefen does, for a variant count
// outside 1 ... MaxVarianten and for a title that is not valid UTF-8 or holds
// control characters. fortschritt is asked once a variant.
Arbeitsblatt ArbeitsblattErzeugen(const C_Uebungsfeld& feld, const Arbeitsblattauftrag& auftrag,
                                  const Fortschritt& fortschritt = {});

enum class Blattformat { Text, Json, Latex, Html, Moodle, Pdf };
const char* BlattformatName(Blattformat f);    // "text", "json", "latex", "html", "moodle", "pdf"
const char* BlattformatEndung(Blattformat f);  // "txt", "json", "tex", "html", "xml", "pdf"
std::optional<Blattformat> BlattformatAusName(std::string_view name);

// The writers. Text: one block per variant, solution sheets after the
// tasks. JSON: {"titel", "feld", "p", "q", "modul", "stufe", "arten", "seed",
// "aufgaben": [{nummer, art, frage, a, b, k, polynom, loesung, loesungstext,
// loesungsweg, tabelle}]} of the first variant ("hinweis" when tasks repeat),
// and with V > 1 also "varianten": [{"variante", "seed", "aufgaben"}]. LaTeX: a complete
// article (pdflatex; T1, utf8, amsmath), each variant a new page, solutions
// on their own pages. HTML: one page with print styles, each variant (and
// solution sheet) a new printed page. Moodle XML: one category per
// worksheet, one question per task and variant.
void ArbeitsblattText(const Arbeitsblatt& blatt, const Schreibziel& ziel);
void ArbeitsblattJson(const Arbeitsblatt& blatt, const Schreibziel& ziel);
void ArbeitsblattLatex(const Arbeitsblatt& blatt, const Schreibziel& ziel);
void ArbeitsblattHtml(const Arbeitsblatt& blatt, const Schreibziel& ziel);
void ArbeitsblattMoodle(const Arbeitsblatt& blatt, const Schreibziel& ziel);
// Any text format above; Pdf throws Fehler (the PDF writer needs Qt, see below).
void ArbeitsblattSchreiben(const Arbeitsblatt& blatt, Blattformat format, const Schreibziel& ziel);
// A text format into a file through SicherSchreiben. Pdf goes to the
// registered PDF writer (asking fortschritt once a task), or throws Fehler
// when none is registered.
void ArbeitsblattDateiSchreiben(const std::string& dateiname, const Arbeitsblatt& blatt, Blattformat format,
                                const Fortschritt& fortschritt = {});

// The JSON object of one task (keys exactly as listed above, and "tabelle":
// {"operation", "kopf", "zellen" with null for a blank} for tabelle),
// compact UTF-8. Integers above 2^53 (large fields, seeds) are written as
// strings, which every JSON reader keeps exact.
std::string AufgabeJson(const Aufgabe& aufgabe);

// "Hinweis: In GF(4) … wiederholen sich." — said once on a sheet whose
// variant has wiederholungen.
std::string WiederholungsHinweis(const Arbeitsblatt& blatt);

// The PDF writer (Qt Gui) registers here, so that the Qt-free core and the
// command line reach it: it writes the worksheet as PDF into dateiname (the
// writer uses the safe file path itself). Empty until registered.
using ArbeitsblattPdfSchreiber = std::function<void(const Arbeitsblatt& blatt, const std::string& dateiname,
                                                    const Fortschritt& fortschritt)>;
void ArbeitsblattPdfAnmelden(ArbeitsblattPdfSchreiber schreiber);
const ArbeitsblattPdfSchreiber& ArbeitsblattPdf();
// "Ein PDF schreibt nur der Bildschreiber des Programms; ..." — the message
// when no PDF writer is registered.
extern const char* const KeinPdfSchreiberText;
