#pragma once

// Export of a field's tables and element list to text formats for
// spreadsheets, papers, web pages and programs. Every writer sends its text
// piece by piece to a Schreibziel, so that standard output and the safe file
// path (SicherSchreiben) share it. Raster pictures are drawn by the window
// code from the same Bildplan the SVG writer uses.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/u_Typen.h"
#include "export/u_Palette.h"
#include "files/u_Sicherung.h"
#include "insight/u_Darstellung.h"
#include "insight/u_Element.h"

enum class Exportinhalt { Addition, Multiplikation, Elementliste, Alles };
enum class Exportformat { Csv, Latex, Html, Svg, Png, C, Python };

struct Exportoptionen {
  Exportinhalt was = Exportinhalt::Multiplikation;
  Exportformat format = Exportformat::Csv;
  Darstellung darstellung = Darstellung::Zahl;
  Reihenfolge reihenfolge = Reihenfolge::Zahlen;
  char trenner = ';';      // CSV: ';' or ','
  bool longtable = false;  // LaTeX: longtable also for a table that fits a page
  // LaTeX: a complete document (preamble, headings, \end{document}) that
  // compiles as written, instead of a fragment to \input.
  bool dokument = false;
  bool einfaerben = false;
  // CSV: starts with the UTF-8 byte order mark, without which Excel reads
  // the file in the Windows code page and garbles "·" and "α".
  bool bom = false;  // HTML: heat-map colours
};

// Names used by the command line, the dialog and file name proposals.
const char* ExportinhaltName(Exportinhalt was);  // "Addition", "Multiplikation", "Elementliste", "alles"
const char* ExportformatName(Exportformat f);    // "CSV", "LaTeX", "HTML", "SVG", "PNG", "C", "Python"
const char* ExportformatEndung(Exportformat f);  // "csv", "tex", "html", "svg", "png", "c", "py"

// Whether the format can hold this content (CSV one table or the list,
// pictures one table, C/Python arrays the tables).
bool ExportMoeglich(Exportformat f, Exportinhalt was);

// Throws Fehler with a German reason when the options do not fit the field
// or each other (content the format cannot hold, a representation the field
// lacks, a separator other than ';' or ',', a C array of texts).
void ExportPruefen(const C_Feldwissen& wissen, const Exportoptionen& optionen);

// "GF_256_mult.csv", "GF_7_add.tex", "GF_16_liste.html", "GF_256_alles.html".
std::string Dateivorschlag(std::int32_t n, Exportinhalt was, Exportformat f);

// "GF(256), x^8+x^4+x^3+x+1, Multiplikation"; prime fields without the
// polynomial: "GF(7), Addition".
std::string Exporttitel(const C_Galois& feld, Exportinhalt was);

// The limits of common spreadsheets (Excel, LibreOffice Calc).
inline constexpr std::int64_t TabellenkalkulationSpalten = 16384;
inline constexpr std::int64_t TabellenkalkulationZeilen = 1048576;
// From this expected size on the dialog names the size before exporting.
inline constexpr std::int64_t GrosserExport = 10'000'000;

// Expected size in bytes of the export: exact for a CSV table of a field,
// within a few per cent for the other text formats; a rough guess for PNG.
std::int64_t ExportGroesse(const C_Feldwissen& wissen, const Exportoptionen& optionen);

// Rows and columns of the table a CSV export holds, headers included.
std::pair<std::int64_t, std::int64_t> CsvAusmass(const C_Feldwissen& wissen, const Exportoptionen& optionen);

// "1,43 GB", "870 kB", "512 Bytes" (decimal units, German comma).
std::string GroesseText(std::int64_t bytes);

// What to say before a large export: the expected size from GrosserExport
// on, and for CSV a table beyond the spreadsheet limits; empty otherwise
// and for pictures, whose size is bounded.
std::string ExportGroessenHinweis(const C_Feldwissen& wissen, const Exportoptionen& optionen);

// Writes the export in a text format (every format but PNG) into ziel.
// fortschritt is asked about once a row; a cancel throws Abbruch. Throws
// Fehler as ExportPruefen does.
void Exportieren(const C_Feldwissen& wissen, const Exportoptionen& optionen, const Schreibziel& ziel,
                 const Fortschritt& fortschritt = {});

// Exportieren into a file through SicherSchreiben: the target appears only
// when complete, a cancel or failure leaves it as it was.
void ExportDateiSchreiben(const std::string& dateiname, const C_Feldwissen& wissen,
                          const Exportoptionen& optionen, const Fortschritt& fortschritt = {});

// Layout of a table picture, shared by SVG and PNG. A picture is at most
// maxPixel wide and high and has at most maxFelder squares along a side;
// beyond that one square stands for a group of gruppe x gruppe cells and
// shows the value of the group's top-left cell (in display order).
struct Bildplan {
  std::int32_t n = 0;
  std::int32_t gruppe = 1;          // cells per square along a side
  std::int32_t felder = 0;          // squares along a side: ceil(n / gruppe)
  std::int32_t zelle = 1;           // pixels per square
  bool beschriftet = false;         // element texts in the cells and the header row and column
  std::int32_t schrift = 0;         // pixel size of cell and header texts
  std::int32_t kopf = 0;            // width of the header column = height of the header row
  std::int32_t rand = 16;           // outer margin
  std::int32_t massstab = 1;        // title and legend drawn m times larger on large pictures
  std::int32_t titelhoehe = 40;     // band for the title above the table (40 m)
  std::int32_t legendenhoehe = 64;  // band for the colour legend below the table (64 m)
  std::int32_t breite = 0, hoehe = 0;
  // Left and top edge of the grid of squares.
  std::int32_t TabelleX() const { return rand + kopf; }
  std::int32_t TabelleY() const { return rand + titelhoehe + kopf; }
  std::int32_t LegendeY() const { return TabelleY() + felder * zelle + 12 * massstab; }
};

inline constexpr std::int32_t MaxBildPixel = 4096;
// SVG pictures stay below a few MB: one rect a square.
inline constexpr std::int32_t MaxSvgFelder = 512;

// textbreite: width of the widest element text at a font of 1 px (the SVG
// writer estimates 0.6 per character; Qt passes real metrics). n >= 1.
Bildplan BildPlanen(std::int32_t n, double textbreite, std::int32_t maxPixel = MaxBildPixel,
                    std::int32_t maxFelder = MaxBildPixel);

// "Je 5 × 5 Zellen ein Bildpunkt: der Wert der Zelle links oben." or empty.
std::string BildHinweis(const Bildplan& plan);

// Value of a o b in the addition or multiplication table (tabelle is
// Addition or Multiplikation).
std::int32_t Tabellenwert(const C_Galois& feld, Exportinhalt tabelle, std::int32_t a, std::int32_t b);

// Colour of a cell in a picture or heat map: the palette by value; a product
// 0 of two non-zero elements (a ring's zero divisors) gets NullteilerFarbe.
Farbe Zellfarbe(const C_Galois& feld, Exportinhalt tabelle, std::int32_t a, std::int32_t b);

// The texts of all elements in representation d, index = element number.
std::vector<std::string> ElementTexte(const C_Feldwissen& wissen, Darstellung d);
