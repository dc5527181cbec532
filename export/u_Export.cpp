/*
 * Turns a field's addition and multiplication tables and its element list into text exports (CSV,
 * LaTeX, HTML, SVG, C and Python arrays), checks export options and estimates output size.
 * Exportieren checks the options, computes the element order and the element texts once, then
 * hands them to one format writer. Every writer sends its text through a Puffer, which passes
 * large pieces to the Schreibziel sink, and steps a Zaehler once per written row for progress and
 * cancel. ExportGroesse repeats the writers' byte arithmetic so a warning can be shown before
 * anything is written. The Formate table supplies names, extensions and command words, and marks
 * which formats are pictures.
 */
#include "export/u_Export.h"

#include "arithmetic/u_Latexsatz.h"
#include "insight/u_Rechenweg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

namespace {

// Collects small pieces and hands them on in large ones, so that a table of
// millions of cells costs few calls of the sink.
class Puffer {
 public:
  // Reserves room beyond Grenze so that a piece appended just below the limit seldom forces a
  // reallocation. ziel_ is a reference, so the sink must outlive the buffer.
  explicit Puffer(const Schreibziel& ziel) : ziel_(ziel) { text_.reserve(Grenze + 4096); }
  ~Puffer() = default;
  // Flushes only once at least Grenze (65 536) bytes have piled up. A single piece longer than
  // that reaches the sink whole, in one call.
  Puffer& operator<<(std::string_view s) {
    text_.append(s);
    if (text_.size() >= Grenze) Leeren();
    return *this;
  }
  Puffer& operator<<(char c) {
    text_.push_back(c);
    if (text_.size() >= Grenze) Leeren();
    return *this;
  }
  // Integers are written as their decimal text from IntToStr.
  Puffer& operator<<(std::int64_t z) { return *this << std::string_view(IntToStr(z)); }
  // Widening to int64 sends 32-bit values through the one integer overload above, so the two
  // overloads cannot clash.
  Puffer& operator<<(std::int32_t z) { return *this << static_cast<std::int64_t>(z); }
  // The destructor is defaulted and does not flush. The last piece reaches the sink only through
  // this call, which Exportieren makes at its end; a throw before that leaves the tail unwritten.
  void Leeren() {
    if (!text_.empty()) ziel_(text_);
    text_.clear();
  }

 private:
  static constexpr std::size_t Grenze = 1 << 16;
  const Schreibziel& ziel_;
  std::string text_;
};

// Counts rows over all parts of one export and asks about a cancel.
class Zaehler {
 public:
  // The total may be replaced later through Gesamt, by writers that only know their exact row
  // count once laid out (LaTeX, SVG). f_ is a reference and must outlive the counter.
  Zaehler(const Fortschritt& f, std::int64_t gesamt) : f_(f), gesamt_(gesamt) {}
  // Each step reports done/total through FortschrittMelden, which is also where a cancel is
  // raised.
  void Schritt() {
    ++erledigt_;
    FortschrittMelden(f_, erledigt_, gesamt_);
  }
  void Gesamt(std::int64_t g) { gesamt_ = g; }

 private:
  const Fortschritt& f_;
  std::int64_t gesamt_;
  std::int64_t erledigt_ = 0;
};

// Only the two operation tables count; the element list and Alles do not.
bool IstTabelle(Exportinhalt was) {
  return was == Exportinhalt::Addition || was == Exportinhalt::Multiplikation;
}

// Any value other than Addition gets the multiplication sign, Elementliste and Alles included.
const char* Operator(Exportinhalt t) { return t == Exportinhalt::Addition ? "+" : "·"; }
const char* OperatorLatex(Exportinhalt t) { return t == Exportinhalt::Addition ? "+" : "\\cdot"; }
const char* ArrayName(Exportinhalt t) { return t == Exportinhalt::Addition ? "gf_add" : "gf_mul"; }

// Escapes the four characters that matter in element text and in double-quoted attributes, which
// is where the HTML and SVG writers put the result.
std::string Xml(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

// RFC 4180: a field with the separator, a quote or a line break is quoted,
// quotes inside doubled.
std::string CsvFeld(std::string_view s, char trenner) {
  // Example with ';' as separator: a;b becomes "a;b" and x"y becomes "x""y", while a field without
  // the separator, a quote or a line break comes back unchanged.
  if (s.find_first_of(std::string{trenner, '"', '\r', '\n'}) == std::string_view::npos) return std::string(s);
  std::string r = "\"";
  for (char c : s) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

// Example: "x²" is three bytes, but the second byte of ² has the form 10xxxxxx, so the count is 2.
// The SVG layout uses this count to estimate text width.
std::size_t Zeichenzahl(std::string_view s) {
  // UTF-8 code points: every byte that does not continue a sequence.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// One row of the element list.
struct Listenzeile {
  // k is the element number. ordnung and inverses stay empty for 0 in a field and wherever the
  // element facts leave them empty.
  std::int32_t k = 0;
  std::optional<std::int32_t> ordnung, inverses;
};

// Order and inverse of every element. In a field from the logarithms; in a
// ring from the element facts, which read the multiplication table once.
std::vector<Listenzeile> Listenzeilen(const C_Feldwissen& w, const std::vector<std::int32_t>& folge,
                                      Zaehler& z) {
  // In a field the order is (n-1)/gcd(log, n-1) and the inverse is Exp of the complementary log.
  // Example in GF(16) with Log(k) = 6: order 15/gcd(6,15) = 5, inverse Exp(9). For k = 1, Log is
  // 0, which gives order 1 and Exp(15 % 15) = Exp(0). Each row steps the counter, so building the
  // list counts as progress.
  const std::int32_t n = w.Feld().n();
  std::vector<Elementfakten> ring;
  if (!w.IstKoerper()) ring = AlleElementfakten(w);
  std::vector<Listenzeile> zeilen;
  zeilen.reserve(folge.size());
  for (std::int32_t k : folge) {
    Listenzeile l;
    l.k = k;
    if (!ring.empty()) {
      const Elementfakten& f = ring[static_cast<std::size_t>(k)];
      l.ordnung = f.ordnung;
      l.inverses = f.inverses;
    } else if (k != 0) {
      const std::int32_t lg = w.Log(k);
      l.ordnung = (n - 1) / std::gcd(lg, n - 1);
      l.inverses = w.Exp((n - 1 - lg) % (n - 1));
    }
    zeilen.push_back(l);
    z.Schritt();
  }
  return zeilen;
}

// One list column: its heading text and the representation its cells are drawn in.
struct Spalte {
  std::string name;
  Darstellung d;
};

// The columns of the element list: Potenz only in a field, Hex only for p = 2.
std::vector<Spalte> Listenspalten(const C_Feldwissen& w) {
  // The order here is fixed, and LatexListe uses the first column as the row header, so this order
  // decides which representation heads each LaTeX row.
  std::vector<Spalte> s;
  for (Darstellung d : {Darstellung::Zahl, Darstellung::Polynom, Darstellung::Vektor, Darstellung::Potenz,
                        Darstellung::Hex}) {
    if (DarstellungMoeglich(d, w)) s.push_back({DarstellungName(d), d});
  }
  return s;
}

// Rows an export writes, for the progress.
std::int64_t Zeilenzahl(const C_Feldwissen& w, const Exportoptionen& o) {
  // The counter steps once per table row. Alles writes two tables in C and Python (no list), and
  // two tables plus the list elsewhere; example n = 16 as HTML with Alles gives 48. LaTeX and SVG
  // overwrite this total later through Gesamt.
  const std::int64_t n = w.Feld().n();
  if (o.was != Exportinhalt::Alles) return n;
  return o.format == Exportformat::C || o.format == Exportformat::Python ? 2 * n : 3 * n;
}

// ---- CSV ----

void CsvTabelle(const C_Feldwissen& w, Exportinhalt t, const Exportoptionen& o,
                const std::vector<std::int32_t>& folge, const std::vector<std::string>& texte, Puffer& aus,
                Zaehler& z) {
  // The header row is the operator in the corner, then the column elements. Lines end in CRLF as
  // RFC 4180 asks.
  const char tr = o.trenner;
  aus << CsvFeld(Operator(t), tr);
  for (std::int32_t b : folge) aus << tr << CsvFeld(texte[static_cast<std::size_t>(b)], tr);
  aus << "\r\n";
  // Each element text is quoted once here, so the n² cells below reuse n prepared strings instead
  // of quoting every cell.
  std::vector<std::string> feld(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) feld[i] = CsvFeld(texte[i], tr);
  for (std::int32_t a : folge) {
    aus << feld[static_cast<std::size_t>(a)];
    // The cell shows the element that equals a op b, looked up by its number.
    for (std::int32_t b : folge) aus << tr << feld[static_cast<std::size_t>(Tabellenwert(w.Feld(), t, a, b))];
    aus << "\r\n";
    z.Schritt();
  }
}

void CsvListe(const C_Feldwissen& w, const Exportoptionen& o, const std::vector<std::int32_t>& folge,
              const std::vector<std::string>& texte, Puffer& aus, Zaehler& z) {
  // Every heading and cell is followed by the separator, then come Ordnung and Inverses. Zero in a
  // field leaves both of those fields empty. The inverse appears in the chosen representation
  // (texte), while the first columns show every representation that is possible.
  const char tr = o.trenner;
  const auto spalten = Listenspalten(w);
  for (const auto& s : spalten) aus << CsvFeld(s.name, tr) << tr;
  aus << "Ordnung" << tr << "Inverses\r\n";
  for (const Listenzeile& l : Listenzeilen(w, folge, z)) {
    for (const auto& s : spalten) aus << CsvFeld(ElementText(w, l.k, s.d), tr) << tr;
    if (l.ordnung) aus << *l.ordnung;
    aus << tr;
    if (l.inverses) aus << CsvFeld(texte[static_cast<std::size_t>(*l.inverses)], tr);
    aus << "\r\n";
  }
}

// ---- LaTeX ----

// Page measures in pt. A complete document sets A4 with 2 cm margins; a
// fragment assumes the text width of a default article (345 pt), so that
// it fits wherever it is input.
constexpr double DokumentBreite = 481.0;
constexpr double FragmentBreite = 345.0;
// The per-column padding, shared with the block split and with ExportGroesse, so that the size
// estimate splits columns the same way the writer does.
constexpr double Spaltenrand = LatexSpaltenrand;
// Rows (with the header) that still fit a page; longer tables become
// longtables, which break across pages.
constexpr std::int64_t ZeilenProSeite = 40;

// A table for LaTeX: a row header column and further columns; the row
// header repeats in every block of columns.
struct LatexTafel {
  // kommentar becomes the table's leading % line.
  std::string kommentar;
  std::string ecke;  // heading of the row header column
  std::vector<std::string> kopf;
  std::vector<double> breite;  // of each further column, heading included
  double eckbreite = 0;
  // Number of body rows; LatexSchreiben calls zeile once per row and per column block.
  std::int64_t zeilen = 0;
  // Row r: its header and the cells of columns von ... bis - 1, each after " & ".
  std::function<void(std::int64_t r, std::size_t von, std::size_t bis, Puffer& aus)> zeile;
};

// Splits the columns into half-open ranges [von, bis), each of which fits the width seite together
// with the row header column.
std::vector<std::pair<std::size_t, std::size_t>> LatexBloecke(const LatexTafel& t, double seite) {
  return LatexSpaltenbloecke(t.eckbreite, t.breite, seite);
}

// Lets Latex count the rows of every block before writing, so the progress total is exact.
std::size_t LatexBlockzahl(const LatexTafel& t, const Exportoptionen& o) {
  return LatexBloecke(t, o.dokument ? DokumentBreite : FragmentBreite).size();
}

// Each block becomes its own tabular or longtable, with column spec "c" repeated bis-von+1 times
// (row header plus the block). The threshold 40: GF(32) has 32 rows, 33 ≤ 40 gives a tabular;
// GF(49) gives 50 > 40 and a longtable.
void LatexSchreiben(const LatexTafel& t, const Exportoptionen& o, Puffer& aus, Zaehler& z) {
  const auto bloecke = LatexBloecke(t, o.dokument ? DokumentBreite : FragmentBreite);
  // A table longer than a page breaks across pages as a longtable.
  const bool lang = o.longtable || t.zeilen + 1 > ZeilenProSeite;
  aus << "% " << t.kommentar << "\n";
  if (bloecke.size() > 1)
    aus << "% " << IntToStr(static_cast<std::int64_t>(bloecke.size()))
        << " Spaltenblöcke; jeder wiederholt die Zeilenköpfe.\n";
  bool weiter = false;
  for (const auto& [von, bis] : bloecke) {
    // Tabulars in a row are set apart by \medskip; longtables stand as blocks of their own and get
    // only a blank line.
    if (weiter) aus << (lang ? "\n" : "\n\\medskip\n\n");
    weiter = true;
    std::string kopf = t.ecke;
    for (std::size_t c = von; c < bis; ++c) kopf += " & " + t.kopf[c];
    aus << "\\begin{" << (lang ? "longtable" : "tabular") << "}{" << std::string(bis - von + 1, 'c')
        << "}\n\\toprule\n"
        << kopf << " \\\\\n\\midrule\n";
    // In a longtable the \bottomrule comes from \endlastfoot, which is why only the tabular branch
    // at the end writes it explicitly.
    if (lang) {
      // Repeat the header row on every further page.
      aus << "\\endfirsthead\n\\toprule\n"
          << kopf << " \\\\\n\\midrule\n\\endhead\n\\bottomrule\n\\endlastfoot\n";
    }
    for (std::int64_t r = 0; r < t.zeilen; ++r) {
      t.zeile(r, von, bis, aus);
      aus << " \\\\\n";
      z.Schritt();
    }
    aus << (lang ? "\\end{longtable}\n" : "\\bottomrule\n\\end{tabular}\n");
  }
}

// Wraps a LaTeX fragment in $…$ as inline math.
std::string Mathe(std::string_view s) {
  std::string r = "$";
  r.append(s);
  r += '$';
  return r;
}

// Any element may land in any cell, so the widest element text sets every column's width and the
// corner's. The row function shares the texts through a shared_ptr and refers to the caller's
// folge and field, which must live until writing ends; Exportieren keeps both for the whole run.
LatexTafel LatexTabelle(const C_Feldwissen& w, Exportinhalt t, const Exportoptionen& o,
                        const std::vector<std::int32_t>& folge) {
  const std::int32_t n = w.Feld().n();
  auto texte = std::make_shared<std::vector<std::string>>(static_cast<std::size_t>(n));
  double breiteste = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    std::string& text = (*texte)[static_cast<std::size_t>(k)];
    text = Mathe(ElementLatex(w, k, o.darstellung));
    breiteste = std::max(breiteste, LatexBreite(text));
  }
  LatexTafel tafel;
  tafel.kommentar = Exporttitel(w.Feld(), t);
  tafel.ecke = Mathe(OperatorLatex(t));
  tafel.eckbreite = std::max(breiteste, LatexBreite(tafel.ecke));
  for (std::int32_t b : folge) tafel.kopf.push_back((*texte)[static_cast<std::size_t>(b)]);
  // Every element may stand in every column.
  tafel.breite.assign(folge.size(), breiteste);
  tafel.zeilen = static_cast<std::int64_t>(folge.size());
  const C_Galois* feld = &w.Feld();
  tafel.zeile = [texte, feld, t, &folge](std::int64_t r, std::size_t von, std::size_t bis, Puffer& aus) {
    const std::int32_t a = folge[static_cast<std::size_t>(r)];
    aus << (*texte)[static_cast<std::size_t>(a)];
    for (std::size_t c = von; c < bis; ++c)
      aus << " & " << (*texte)[static_cast<std::size_t>(Tabellenwert(*feld, t, a, folge[c]))];
  };
  return tafel;
}

// Unlike a table, all cells are built before writing, because column widths need every row.
// Listenzeilen steps the counter during this build, so Latex adds folge.size() to its total on top
// of the written rows. Row r keeps its header in zeile[0]; column c of kopf is zeile[c + 1],
// because kopf leaves out the first list column.
LatexTafel LatexListe(const C_Feldwissen& w, const Exportoptionen& o, const std::vector<std::int32_t>& folge,
                      Zaehler& z) {
  const auto spalten = Listenspalten(w);
  auto zeilen = std::make_shared<std::vector<std::vector<std::string>>>();
  zeilen->reserve(folge.size());
  LatexTafel tafel;
  tafel.kommentar = Exporttitel(w.Feld(), Exportinhalt::Elementliste);
  // The number is the row header; the other representations, order and
  // inverse are the columns.
  tafel.ecke = spalten.front().name;
  tafel.eckbreite = LatexBreite(tafel.ecke);
  for (std::size_t s = 1; s < spalten.size(); ++s) tafel.kopf.push_back(spalten[s].name);
  tafel.kopf.push_back("Ordnung");
  tafel.kopf.push_back("Inverses");
  tafel.breite.resize(tafel.kopf.size());
  for (std::size_t c = 0; c < tafel.kopf.size(); ++c) tafel.breite[c] = LatexBreite(tafel.kopf[c]);
  for (const Listenzeile& l : Listenzeilen(w, folge, z)) {
    std::vector<std::string> zeile;
    for (const auto& s : spalten) zeile.push_back(Mathe(ElementLatex(w, l.k, s.d)));
    zeile.push_back(l.ordnung ? Mathe(IntToStr(*l.ordnung)) : std::string());
    zeile.push_back(l.inverses ? Mathe(ElementLatex(w, *l.inverses, o.darstellung)) : std::string());
    tafel.eckbreite = std::max(tafel.eckbreite, LatexBreite(zeile[0]));
    for (std::size_t c = 1; c < zeile.size(); ++c)
      tafel.breite[c - 1] = std::max(tafel.breite[c - 1], LatexBreite(zeile[c]));
    zeilen->push_back(std::move(zeile));
  }
  tafel.zeilen = static_cast<std::int64_t>(zeilen->size());
  tafel.zeile = [zeilen](std::int64_t r, std::size_t von, std::size_t bis, Puffer& aus) {
    const auto& zeile = (*zeilen)[static_cast<std::size_t>(r)];
    aus << zeile[0];
    for (std::size_t c = von; c < bis; ++c) aus << " & " << zeile[c + 1];
  };
  return tafel;
}

// The field's name for a heading: GF(256), $x^{8}+x^{4}+x^{3}+x+1$.
std::string LatexTitel(const C_Galois& feld) {
  // The polynomial is added in LaTeX math only when feld.q() is above 1 and IrrPolynom() holds
  // one. Exporttitel, by contrast, uses the polynomial's plain AlsText.
  std::string t = "GF(" + IntToStr(feld.n()) + ")";
  if (feld.q() > 1 && feld.IrrPolynom())
    t += ", $" + RwPolynomText(RwAusPolynom(*feld.IrrPolynom()), RwForm::Latex) + "$";
  return t;
}

// Every part is laid out before anything is written, so that Z.Gesamt can be set first. A table
// adds zeilen × blocks steps, and the list adds the same plus its building rows. Example: a 16-row
// table split into 2 column blocks counts 32.
void Latex(const C_Feldwissen& w, const Exportoptionen& o, const std::vector<std::int32_t>& folge,
           Puffer& aus, Zaehler& z) {
  std::vector<std::pair<Exportinhalt, LatexTafel>> teile;
  std::int64_t gesamt = 0;
  for (Exportinhalt t : {Exportinhalt::Addition, Exportinhalt::Multiplikation, Exportinhalt::Elementliste}) {
    if (o.was != t && o.was != Exportinhalt::Alles) continue;
    if (t == Exportinhalt::Elementliste) {
      gesamt += static_cast<std::int64_t>(folge.size());
      teile.emplace_back(t, LatexListe(w, o, folge, z));
    } else {
      teile.emplace_back(t, LatexTabelle(w, t, o, folge));
    }
    gesamt += teile.back().second.zeilen * static_cast<std::int64_t>(LatexBlockzahl(teile.back().second, o));
  }
  z.Gesamt(gesamt);
  if (o.dokument) {
    aus << "% " << Exporttitel(w.Feld(), o.was) << "\n"
        << "\\documentclass[a4paper,10pt]{article}\n"
           "\\usepackage[T1]{fontenc}\n"
           "\\usepackage{lmodern}\n"
           "\\usepackage[margin=2cm]{geometry}\n"
           "\\usepackage{booktabs}\n"
           "\\usepackage{longtable}\n"
           "\\pagestyle{plain}\n"
           "\\begin{document}\n"
           "\\section*{"
        << LatexTitel(w.Feld()) << "}\n\n";
  } else {
    aus << "% Braucht \\usepackage{booktabs} und \\usepackage{longtable}; "
           "gesetzt für die Textbreite eines article (345 pt).\n";
  }
  // In a document each part gets a \subsection* heading; a fragment only gets \bigskip between
  // parts.
  bool weiter = false;
  for (const auto& [t, tafel] : teile) {
    if (o.dokument)
      aus << (weiter ? "\n" : "") << "\\subsection*{" << ExportinhaltName(t) << "}\n";
    else if (weiter)
      aus << "\n\\bigskip\n\n";
    weiter = true;
    LatexSchreiben(tafel, o, aus, z);
  }
  if (o.dokument) aus << "\n\\end{document}\n";
}

// ---- HTML ----

void HtmlTabelle(const C_Feldwissen& w, Exportinhalt t, const Exportoptionen& o,
                 const std::vector<std::int32_t>& folge, const std::vector<std::string>& texte, Puffer& aus,
                 Zaehler& z) {
  // Escaped texts are prepared once for all n elements. With colouring, each cell gets class
  // f<value>, defined in Html's style sheet. A product of 0 from two nonzero operands gets class
  // nt instead, the same rule Zellfarbe applies.
  const C_Galois& f = w.Feld();
  aus << "<h2>" << (t == Exportinhalt::Addition ? "Addition" : "Multiplikation")
      << "</h2>\n<table>\n<thead><tr><th scope=\"col\">" << Operator(t) << "</th>";
  std::vector<std::string> xml(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) xml[i] = Xml(texte[i]);
  for (std::int32_t b : folge) aus << "<th scope=\"col\">" << xml[static_cast<std::size_t>(b)] << "</th>";
  aus << "</tr></thead>\n<tbody>\n";
  for (std::int32_t a : folge) {
    aus << "<tr><th scope=\"row\">" << xml[static_cast<std::size_t>(a)] << "</th>";
    for (std::int32_t b : folge) {
      const std::int32_t v = Tabellenwert(f, t, a, b);
      if (!o.einfaerben) {
        aus << "<td>";
      } else if (t == Exportinhalt::Multiplikation && v == 0 && a != 0 && b != 0) {
        aus << "<td class=\"nt\">";
      } else {
        aus << "<td class=\"f" << v << "\">";
      }
      aus << xml[static_cast<std::size_t>(v)] << "</td>";
    }
    aus << "</tr>\n";
    z.Schritt();
  }
  aus << "</tbody>\n</table>\n";
}

// The first representation column is written as a row header (th scope="row"), the rest as plain
// cells. Order and inverse follow as the last two cells.
void HtmlListe(const C_Feldwissen& w, const std::vector<std::int32_t>& folge,
               const std::vector<std::string>& texte, Puffer& aus, Zaehler& z) {
  const auto spalten = Listenspalten(w);
  aus << "<h2>Elementliste</h2>\n<table>\n<thead><tr>";
  for (const auto& s : spalten) aus << "<th scope=\"col\">" << s.name << "</th>";
  aus << "<th scope=\"col\">Ordnung</th><th scope=\"col\">Inverses</th></tr></thead>\n<tbody>\n";
  for (const Listenzeile& l : Listenzeilen(w, folge, z)) {
    aus << "<tr>";
    bool erste = true;
    for (const auto& s : spalten) {
      const char* tag = erste ? "th scope=\"row\"" : "td";
      aus << "<" << tag << ">" << Xml(ElementText(w, l.k, s.d)) << (erste ? "</th>" : "</td>");
      erste = false;
    }
    aus << "<td>";
    if (l.ordnung) aus << *l.ordnung;
    aus << "</td><td>";
    if (l.inverses) aus << Xml(texte[static_cast<std::size_t>(*l.inverses)]);
    aus << "</td></tr>\n";
  }
  aus << "</tbody>\n</table>\n";
}

// With colouring, the style sheet holds one class per value 0…n-1, so its length grows with n. The
// legend sentence shows the first and last of these classes, and mentions the grey class only in a
// ring.
void Html(const C_Feldwissen& w, const Exportoptionen& o, const std::vector<std::int32_t>& folge,
          const std::vector<std::string>& texte, Puffer& aus, Zaehler& z) {
  const C_Galois& f = w.Feld();
  const std::string titel = Xml(Exporttitel(f, o.was));
  aus << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" << titel
      << "</title>\n<style>\n"
         "body{font-family:sans-serif;margin:1.5em}\n"
         "table{border-collapse:collapse;margin-bottom:2em}\n"
         "th,td{border:1px solid #bbb;padding:2px 6px;text-align:center;white-space:nowrap}\n"
         "th{background:#eee}\n";
  if (o.einfaerben) {
    for (std::int32_t v = 0; v < f.n(); ++v) {
      const Farbe c = WertFarbe(v, f.n());
      aus << ".f" << v << "{background:" << FarbeHex(c) << ";color:" << FarbeHex(TextFarbe(c)) << "}\n";
    }
    aus << ".nt{background:" << FarbeHex(NullteilerFarbe())
        << ";color:" << FarbeHex(TextFarbe(NullteilerFarbe())) << "}\n";
  }
  aus << "</style>\n</head>\n<body>\n<h1>" << titel << "</h1>\n";
  if (o.einfaerben) {
    aus << "<p>Zellen gefärbt nach dem Wert: von <span class=\"f0\">&#160;0&#160;</span> bis <span class=\"f"
        << (f.n() - 1) << "\">&#160;" << (f.n() - 1) << "&#160;</span>";
    if (!w.IstKoerper())
      aus << "; <span class=\"nt\">&#160;grau&#160;</span>: Produkt zweier Nullteiler ist 0";
    aus << ".</p>\n";
  }
  if (o.was == Exportinhalt::Addition || o.was == Exportinhalt::Alles)
    HtmlTabelle(w, Exportinhalt::Addition, o, folge, texte, aus, z);
  if (o.was == Exportinhalt::Multiplikation || o.was == Exportinhalt::Alles)
    HtmlTabelle(w, Exportinhalt::Multiplikation, o, folge, texte, aus, z);
  if (o.was == Exportinhalt::Elementliste || o.was == Exportinhalt::Alles) HtmlListe(w, folge, texte, aus, z);
  aus << "</body>\n</html>\n";
}

// ---- SVG ----

void Svg(const C_Feldwissen& w, const Exportoptionen& o, const std::vector<std::int32_t>& folge,
         const std::vector<std::string>& texte, Puffer& aus, Zaehler& z) {
  // The picture shows exactly one table; ExportPruefen allows only Addition or Multiplikation
  // here. Text width is estimated as 0.6 em per code point of the longest text, which BildPlanen
  // scales by the font size. The total counts one step per coloured row, plus one per label row
  // when the table is labelled.
  const C_Galois& f = w.Feld();
  const Exportinhalt t = o.was;
  std::size_t laengste = 1;
  for (const auto& s : texte) laengste = std::max(laengste, Zeichenzahl(s));
  const Bildplan p = BildPlanen(f.n(), 0.6 * static_cast<double>(laengste), MaxBildPixel, MaxSvgFelder);
  z.Gesamt(p.beschriftet ? 2 * p.felder : p.felder);
  const std::string titel = Xml(Exporttitel(f, t));
  aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
      << p.breite << "\" height=\"" << p.hoehe << "\" viewBox=\"0 0 " << p.breite << " " << p.hoehe
      << "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n<title>" << titel << "</title>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "<text x=\"" << p.rand << "\" y=\"" << (p.rand + 26 * p.massstab) << "\" font-size=\""
      << 20 * p.massstab << "\" font-weight=\"bold\">" << titel << "</text>\n";
  const std::int32_t x0 = p.TabelleX(), y0 = p.TabelleY();
  // Halves a doubled coordinate exactly, so cell centres need no floating point: halb(25) is
  // "12.5", halb(24) is "12".
  auto halb = [](std::int32_t a) { return std::to_string(a / 2) + (a % 2 ? ".5" : ""); };
  if (p.beschriftet) {
    // Header row and column, with the operator in the corner.
    aus << "<g font-size=\"" << p.schrift << "\" text-anchor=\"middle\" dominant-baseline=\"central\">\n";
    // A grey band across the top for the column heads, then a grey strip down the left for the row
    // heads.
    aus << "<rect x=\"" << p.rand << "\" y=\"" << (y0 - p.kopf) << "\" width=\""
        << (p.kopf + p.felder * p.zelle) << "\" height=\"" << p.kopf << "\" fill=\"#eeeeee\"/>\n";
    aus << "<rect x=\"" << p.rand << "\" y=\"" << y0 << "\" width=\"" << p.kopf << "\" height=\""
        << (p.felder * p.zelle) << "\" fill=\"#eeeeee\"/>\n";
    aus << "<text x=\"" << halb(2 * p.rand + p.kopf) << "\" y=\"" << halb(2 * (y0 - p.kopf) + p.kopf) << "\">"
        << Operator(t) << "</text>\n";
    for (std::int32_t i = 0; i < p.felder; ++i) {
      const std::string& s = Xml(texte[static_cast<std::size_t>(folge[static_cast<std::size_t>(i)])]);
      aus << "<text x=\"" << halb(2 * (x0 + i * p.zelle) + p.zelle) << "\" y=\""
          << halb(2 * (y0 - p.kopf) + p.kopf) << "\">" << s << "</text>";
      aus << "<text x=\"" << halb(2 * p.rand + p.kopf) << "\" y=\"" << halb(2 * (y0 + i * p.zelle) + p.zelle)
          << "\">" << s << "</text>\n";
    }
    aus << "</g>\n";
  }
  aus << "<g class=\"zellen\" shape-rendering=\"crispEdges\">\n";
  for (std::int32_t r = 0; r < p.felder; ++r) {
    // When cells are grouped (gruppe > 1), square r shows element folge[r × gruppe], the
    // upper-left cell of its group. Example: with gruppe 3, rows use folge[0], folge[3], folge[6],
    // … as BildHinweis tells the reader.
    const std::int32_t a = folge[static_cast<std::size_t>(r) * static_cast<std::size_t>(p.gruppe)];
    for (std::int32_t c = 0; c < p.felder; ++c) {
      const std::int32_t b = folge[static_cast<std::size_t>(c) * static_cast<std::size_t>(p.gruppe)];
      aus << "<rect x=\"" << (x0 + c * p.zelle) << "\" y=\"" << (y0 + r * p.zelle) << "\" width=\"" << p.zelle
          << "\" height=\"" << p.zelle << "\" fill=\"" << FarbeHex(Zellfarbe(f, t, a, b)) << "\"/>";
    }
    aus << "\n";
    z.Schritt();
  }
  aus << "</g>\n";
  // Labels exist only when beschriftet, where gruppe is 1, so folge[r] indexes directly. They are
  // written in a group of their own after all rectangles, so every text lies above the cells.
  if (p.beschriftet) {
    aus << "<g font-size=\"" << p.schrift << "\" text-anchor=\"middle\" dominant-baseline=\"central\">\n";
    for (std::int32_t r = 0; r < p.felder; ++r) {
      const std::int32_t a = folge[static_cast<std::size_t>(r)];
      for (std::int32_t c = 0; c < p.felder; ++c) {
        const std::int32_t b = folge[static_cast<std::size_t>(c)];
        const Farbe fc = TextFarbe(Zellfarbe(f, t, a, b));
        // If TextFarbe yields anything other than a default Farbe, the text is drawn white;
        // otherwise it keeps SVG's default black fill.
        aus << "<text x=\"" << halb(2 * (x0 + c * p.zelle) + p.zelle) << "\" y=\""
            << halb(2 * (y0 + r * p.zelle) + p.zelle) << "\"" << (fc == Farbe{} ? "" : " fill=\"#ffffff\"")
            << ">" << Xml(texte[static_cast<std::size_t>(Tabellenwert(f, t, a, b))]) << "</text>";
      }
      aus << "\n";
      z.Schritt();
    }
    aus << "</g>\n";
  }
  // Colour legend: the palette from 0 to n-1, and the zero-divisor grey in a ring.
  const std::int32_t ly = p.LegendeY(), m = p.massstab;
  // The legend bar is at most 320 × scale wide and never wider than the picture between its
  // margins.
  const std::int32_t lb = std::min(320 * m, p.breite - 2 * p.rand);
  aus << "<defs><linearGradient id=\"palette\" x1=\"0\" x2=\"1\" y1=\"0\" y2=\"0\">";
  // The gradient samples the palette at 17 points. Offsets come from integer division: i = 1 gives
  // 6 %, i = 8 gives 50 %, i = 16 gives 100 %.
  for (int i = 0; i <= 16; ++i) {
    aus << "<stop offset=\"" << IntToStr(i * 100 / 16) << "%\" stop-color=\"" << FarbeHex(WertFarbe(i, 17))
        << "\"/>";
  }
  aus << "</linearGradient></defs>\n<g font-size=\"" << 12 * m << "\">\n<rect x=\"" << p.rand << "\" y=\""
      << ly << "\" width=\"" << lb << "\" height=\"" << 14 * m << "\" fill=\"url(#palette)\"/>\n<text x=\""
      << p.rand << "\" y=\"" << (ly + 29 * m) << "\">0</text>\n<text x=\"" << (p.rand + lb) << "\" y=\""
      << (ly + 29 * m) << "\" text-anchor=\"end\">" << (f.n() - 1) << "</text>\n";
  const std::int32_t hx = p.rand + lb + 12 * m;
  // The grey swatch sits right of the bar, and only for a ring's multiplication, the one case that
  // can hold zero-divisor products.
  if (!w.IstKoerper() && t == Exportinhalt::Multiplikation) {
    aus << "<rect x=\"" << hx << "\" y=\"" << ly << "\" width=\"" << 14 * m << "\" height=\"" << 14 * m
        << "\" fill=\"" << FarbeHex(NullteilerFarbe()) << "\"/>\n<text x=\"" << (hx + 20 * m) << "\" y=\""
        << (ly + 12 * m) << "\">Nullteiler-Produkt 0</text>\n";
  }
  // Text only when cells are grouped; otherwise BildHinweis returns an empty string.
  const std::string hinweis = BildHinweis(p);
  if (!hinweis.empty())
    aus << "<text x=\"" << p.rand << "\" y=\"" << (ly + 47 * m) << "\">" << Xml(hinweis) << "</text>\n";
  aus << "</g>\n</svg>\n";
}

// ---- C and Python ----

std::vector<Exportinhalt> Tabellen(Exportinhalt was) {
  // Elementliste never arrives here, since ExportPruefen turns it down for C and Python.
  if (was == Exportinhalt::Alles) return {Exportinhalt::Addition, Exportinhalt::Multiplikation};
  return {was};
}

// Escapes only the quote and the backslash inside a double-quoted literal. Only Python output uses
// this, because C requires Zahl or Hex, whose texts stay as they are.
std::string PythonText(std::string_view s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

std::string KommentarSicher(std::string s) {
  for (std::size_t i; (i = s.find("*/")) != std::string::npos;) s.replace(i, 2, "* /");
  return s;
}

// werte holds each element's cell text, indexed by element number; the table writes werte[a op b]
// into every cell. With Potenzen order, an extra array maps row or column i to its element number,
// so the reader can decode positions. Rows end with a comma, which both C initialisers and Python
// lists accept.
void Arrays(const C_Feldwissen& w, const Exportoptionen& o, const std::vector<std::int32_t>& folge,
            const std::vector<std::string>& texte, Puffer& aus, Zaehler& z) {
  const C_Galois& f = w.Feld();
  const bool c = o.format == Exportformat::C;
  const std::int32_t n = f.n();
  // Zahl and Hex texts are literals already; the others become Python strings.
  const bool literal = o.darstellung == Darstellung::Zahl || o.darstellung == Darstellung::Hex;
  std::vector<std::string> werte(texte);
  if (!literal)
    for (std::string& s : werte) s = PythonText(s);
  const std::string kommentarAnfang = c ? "/* " : "# ";
  const std::string kommentarEnde = c ? " */\n" : "\n";
  const bool potenzen = o.reihenfolge == Reihenfolge::Potenzen;
  if (c) aus << "#include <stdint.h>\n\n";
  for (Exportinhalt t : Tabellen(o.was)) {
    const std::string name = ArrayName(t);
    std::string erklaerung = Exporttitel(f, t) + ": " + name + "[i][j] = i " + Operator(t) + " j";
    if (potenzen)
      erklaerung += ", Zeilen und Spalten nach Potenzen geordnet: Zeile i gehört zur Elementnummer " + name +
                    "_elemente[i]";
    aus << kommentarAnfang << (c ? KommentarSicher(erklaerung) : erklaerung) << kommentarEnde;
    if (potenzen) {
      if (c)
        aus << "static const uint16_t " << name << "_elemente[" << n << "] = {";
      else
        aus << name << "_elemente = [";
      // Element numbers, whatever the cells show.
      for (std::size_t i = 0; i < folge.size(); ++i)
        aus << (i ? ", " : "") << (literal ? texte[static_cast<std::size_t>(folge[i])] : IntToStr(folge[i]));
      aus << (c ? "};\n" : "]\n");
    }
    if (c)
      aus << "static const uint16_t " << name << "[" << n << "][" << n << "] = {\n";
    else
      aus << name << " = [\n";
    for (std::int32_t a : folge) {
      aus << "    " << (c ? "{" : "[");
      bool erste = true;
      for (std::int32_t b : folge) {
        if (!erste) aus << ", ";
        erste = false;
        aus << werte[static_cast<std::size_t>(Tabellenwert(f, t, a, b))];
      }
      aus << (c ? "},\n" : "],\n");
      z.Schritt();
    }
    aus << (c ? "};\n\n" : "]\n\n");
  }
}

}  // namespace

// The empty string only covers a value outside the four listed.
const char* ExportinhaltName(Exportinhalt was) {
  switch (was) {
    case Exportinhalt::Addition:
      return "Addition";
    case Exportinhalt::Multiplikation:
      return "Multiplikation";
    case Exportinhalt::Elementliste:
      return "Elementliste";
    case Exportinhalt::Alles:
      return "alles";
  }
  return "";
}

namespace {

// Each entry: the format, its display name, file extension, command-line word, and whether it is a
// picture. PNG is the only picture format in this table, and the table's order is the order
// Exportformate returns.
constexpr Formatangabe Formate[] = {
    {Exportformat::Csv, "CSV", "csv", "csv", false},
    {Exportformat::Latex, "LaTeX", "tex", "latex", false},
    {Exportformat::Html, "HTML", "html", "html", false},
    {Exportformat::Svg, "SVG", "svg", "svg", false},
    {Exportformat::Png, "PNG", "png", "png", true},
    {Exportformat::C, "C", "c", "c", false},
    {Exportformat::Python, "Python", "py", "python", false},
};

}  // namespace

std::span<const Formatangabe> Exportformate() { return Formate; }

// Throws Fehler for a format missing from the table.
const Formatangabe& FormatangabeVon(Exportformat f) {
  for (const Formatangabe& a : Formate)
    if (a.format == f) return a;
  throw Fehler("Unbekanntes Exportformat.");
}

// Exact, case-sensitive match against each entry's word; no match gives nullopt.
std::optional<Exportformat> ExportformatAusWort(std::string_view wort) {
  for (const Formatangabe& a : Formate)
    if (wort == a.wort) return a.format;
  return std::nullopt;
}

const char* ExportformatName(Exportformat f) { return FormatangabeVon(f).name; }

const char* ExportformatEndung(Exportformat f) { return FormatangabeVon(f).endung; }

// CSV holds one part only; LaTeX and HTML take anything; pictures take one table only; C and
// Python take the tables or Alles, but not the list.
bool ExportMoeglich(Exportformat f, Exportinhalt was) {
  switch (f) {
    case Exportformat::Csv:
      return was != Exportinhalt::Alles;
    case Exportformat::Latex:
    case Exportformat::Html:
      return true;
    case Exportformat::Svg:
    case Exportformat::Png:
      return IstTabelle(was);
    case Exportformat::C:
    case Exportformat::Python:
      return was != Exportinhalt::Elementliste;
  }
  return false;
}

// Checks run in a fixed order and the first failure throws: content, representation, Potenzen
// order (which needs a field), CSV separator, and C's numeric representation. Python accepts every
// representation, as quoted strings.
void ExportPruefen(const C_Feldwissen& wissen, const Exportoptionen& o) {
  const C_Galois& f = wissen.Feld();
  if (!ExportMoeglich(o.format, o.was)) {
    switch (o.format) {
      case Exportformat::Csv:
        throw Fehler(
            "Eine CSV-Datei enthält eine Tabelle: wählen Sie Addition, Multiplikation oder Elementliste.");
      case Exportformat::Svg:
      case Exportformat::Png:
        throw Fehler("Ein Bild zeigt eine Tabelle: wählen Sie Addition oder Multiplikation.");
      default:
        throw Fehler(std::string("Als ") + ExportformatName(o.format) +
                     "-Feld lassen sich nur die Tabellen exportieren: wählen Sie Addition, Multiplikation "
                     "oder alles.");
    }
  }
  if (!DarstellungMoeglich(o.darstellung, wissen)) {
    if (o.darstellung == Darstellung::Hex)
      throw Fehler("Die Darstellung Hex gibt es nur für p = 2, nicht in GF(" + IntToStr(f.n()) + ").");
    throw Fehler(std::string("Die Darstellung ") + DarstellungName(o.darstellung) +
                 " gibt es nur in einem Körper; das Polynom " +
                 (f.IrrPolynom() ? f.IrrPolynom()->AlsText() : "") + " ist reduzibel.");
  }
  if (o.reihenfolge == Reihenfolge::Potenzen && !wissen.IstKoerper()) {
    throw Fehler("Die Reihenfolge nach Potenzen gibt es nur in einem Körper; das Polynom " +
                 (f.IrrPolynom() ? f.IrrPolynom()->AlsText() : std::string()) + " ist reduzibel.");
  }
  if (o.format == Exportformat::Csv && o.trenner != ';' && o.trenner != ',')
    throw Fehler("Als Trennzeichen einer CSV-Datei sind nur \";\" und \",\" möglich.");
  if (o.format == Exportformat::C && o.darstellung != Darstellung::Zahl && o.darstellung != Darstellung::Hex)
    throw Fehler(std::string("Ein C-Feld enthält Zahlen: wählen Sie die Darstellung Zahl oder Hex statt ") +
                 DarstellungName(o.darstellung) + ".");
}

// Example: n = 256, Multiplikation, C gives "GF_256_mult.c".
std::string Dateivorschlag(std::int32_t n, Exportinhalt was, Exportformat f) {
  const char* teil = "alles";
  switch (was) {
    case Exportinhalt::Addition:
      teil = "add";
      break;
    case Exportinhalt::Multiplikation:
      teil = "mult";
      break;
    case Exportinhalt::Elementliste:
      teil = "liste";
      break;
    case Exportinhalt::Alles:
      teil = "alles";
      break;
  }
  return "GF_" + IntToStr(n) + "_" + teil + "." + ExportformatEndung(f);
}

// "GF(n)", then the polynomial's plain text when feld.q() is above 1 and there is one, then the
// part name. Alles adds no part name.
std::string Exporttitel(const C_Galois& feld, Exportinhalt was) {
  std::string t = "GF(" + IntToStr(feld.n()) + ")";
  if (feld.q() > 1 && feld.IrrPolynom()) t += ", " + feld.IrrPolynom()->AlsText();
  if (was != Exportinhalt::Alles) t += std::string(", ") + ExportinhaltName(was);
  return t;
}

// Any value but Addition multiplies.
std::int32_t Tabellenwert(const C_Galois& feld, Exportinhalt tabelle, std::int32_t a, std::int32_t b) {
  return tabelle == Exportinhalt::Addition ? feld.Addition(a, b) : feld.Multiplikation(a, b);
}

// A product of 0 from two nonzero operands gets the zero-divisor grey. In a field that cannot
// happen, so only rings show it.
Farbe Zellfarbe(const C_Galois& feld, Exportinhalt tabelle, std::int32_t a, std::int32_t b) {
  const std::int32_t v = Tabellenwert(feld, tabelle, a, b);
  if (tabelle == Exportinhalt::Multiplikation && v == 0 && a != 0 && b != 0) return NullteilerFarbe();
  return WertFarbe(v, feld.n());
}

std::vector<std::string> ElementTexte(const C_Feldwissen& wissen, Darstellung d) {
  const std::int32_t n = wissen.Feld().n();
  std::vector<std::string> t(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) t[static_cast<std::size_t>(k)] = ElementText(wissen, k, d);
  return t;
}

// Tries font sizes from 14 px down to 6 px, taking the first at which n+1 squares (heads included)
// fit the free height. Example n = 16, one character (textbreite 0.6): at 14 px the square is
// max(9+8, 24) = 24, so 17 × 24 = 408 pixels must be free. Sizes are tried only while n is within
// maxFelder. Tables above 64 elements get double-height title and legend.
Bildplan BildPlanen(std::int32_t n, double textbreite, std::int32_t maxPixel, std::int32_t maxFelder) {
  Bildplan p;
  p.n = std::max(n, 1);
  // Large tables give large pictures; title and legend grow with them.
  p.massstab = p.n > 64 ? 2 : 1;
  p.titelhoehe *= p.massstab;
  p.legendenhoehe *= p.massstab;
  const std::int32_t verfuegbar = maxPixel - 2 * p.rand - p.titelhoehe - p.legendenhoehe;
  // Largest font from 14 px down to 6 px at which every text fits its square
  // and the whole labelled table fits the picture.
  for (std::int32_t s = 14; s >= 6 && p.n <= maxFelder; --s) {
    const auto zelle = std::max<std::int32_t>(
        static_cast<std::int32_t>(std::ceil(textbreite * s)) + (s >= 10 ? 8 : 3), s + (s >= 10 ? 10 : 4));
    if (static_cast<std::int64_t>(p.n + 1) * zelle <= verfuegbar) {
      p.beschriftet = true;
      p.schrift = s;
      p.zelle = p.kopf = zelle;
      break;
    }
  }
  // Unlabelled: n is shrunk to at most grenze squares per side by grouping. Example n = 4096 with
  // grenze 1000: gruppe = ⌈4096/1000⌉ = 5, felder = ⌈4096/5⌉ = 820, each square at least 1 and at
  // most 40 px.
  if (p.beschriftet) {
    p.felder = p.n;
  } else {
    const std::int32_t grenze = std::min(verfuegbar, maxFelder);
    p.gruppe = (p.n + grenze - 1) / grenze;
    p.felder = (p.n + p.gruppe - 1) / p.gruppe;
    p.zelle = std::max(1, std::min(verfuegbar / p.felder, 40));
  }
  const std::int32_t tabelle = p.kopf + p.felder * p.zelle;
  // The picture is at least 640 px wide, unless maxPixel is smaller.
  p.breite = std::min(maxPixel, std::max(2 * p.rand + tabelle, 640));
  p.hoehe = 2 * p.rand + p.titelhoehe + tabelle + p.legendenhoehe;
  return p;
}

// Example: gruppe 5 gives "Je 5 × 5 Zellen …"; an ungrouped plan gives an empty note.
std::string BildHinweis(const Bildplan& plan) {
  if (plan.gruppe <= 1) return {};
  const std::string g = IntToStr(plan.gruppe);
  return "Je " + g + " × " + g + " Zellen ein Feld: der Wert der Zelle links oben.";
}

// An estimate in bytes. SVG uses a fixed 4000 plus about 150 bytes per square with labels, 70
// without. PNG passes MaxBildPixel as its square limit, so only the pixel budget can group its
// cells, and assumes a quarter byte per pixel. Text formats measure each element as that format
// writes it.
std::int64_t ExportGroesse(const C_Feldwissen& wissen, const Exportoptionen& o) {
  const C_Galois& f = wissen.Feld();
  const std::int64_t n = f.n();
  if (o.format == Exportformat::Svg || o.format == Exportformat::Png) {
    std::size_t laengste = 1;
    for (const auto& t : ElementTexte(wissen, o.darstellung)) laengste = std::max(laengste, Zeichenzahl(t));
    const bool svg = o.format == Exportformat::Svg;
    const Bildplan p = BildPlanen(f.n(), 0.6 * static_cast<double>(laengste), MaxBildPixel,
                                  svg ? MaxSvgFelder : MaxBildPixel);
    const std::int64_t felder = static_cast<std::int64_t>(p.felder) * p.felder;
    // SVG: one rect (and text) a square; PNG: compressed colour areas.
    if (svg) return 4000 + felder * (p.beschriftet ? 150 : 70);
    return 4000 + static_cast<std::int64_t>(p.breite) * p.hoehe / 4;
  }
  // Length of every element's text as the format writes it, and their sum.
  std::vector<std::int64_t> laenge(static_cast<std::size_t>(n));
  const std::vector<std::string> texte = ElementTexte(wissen, o.darstellung);
  const bool literal = o.darstellung == Darstellung::Zahl || o.darstellung == Darstellung::Hex;
  double latexBreite = 0;
  for (std::int32_t k = 0; k < f.n(); ++k) {
    const std::string& t = texte[static_cast<std::size_t>(k)];
    std::size_t l = 0;
    switch (o.format) {
      case Exportformat::Csv:
        l = CsvFeld(t, o.trenner).size();
        break;
      case Exportformat::Latex: {
        const std::string m = Mathe(ElementLatex(wissen, k, o.darstellung));
        l = m.size();
        latexBreite = std::max(latexBreite, LatexBreite(m));
        break;
      }
      case Exportformat::Html:
        l = Xml(t).size();
        break;
      default:
        l = literal ? t.size() : PythonText(t).size();
    }
    laenge[static_cast<std::size_t>(k)] = static_cast<std::int64_t>(l);
  }
  const std::int64_t summe = std::accumulate(laenge.begin(), laenge.end(), std::int64_t{0});
  // Bytes around a cell and around a row.
  std::int64_t zelle = 1, zeile = 2;
  switch (o.format) {
    case Exportformat::Latex:
      zelle = 3, zeile = 4;
      break;
    case Exportformat::Html:
      zelle = o.einfaerben ? 19 + static_cast<std::int64_t>(IntToStr(n).size()) / 2 : 9;
      zeile = 30;
      break;
    case Exportformat::C:
    case Exportformat::Python:
      zelle = 2, zeile = 8;
      break;
    default:
      break;
  }
  std::int64_t groesse = o.format == Exportformat::Csv && o.bom ? 3 : 0;
  // An addition row, and each multiplication row of a field, holds every element once, so n rows
  // cost n × summe. The product row of 0 instead holds n zeros. Example n = 4 with one-byte texts:
  // summe 4, the table body is 16 bytes, and the multiplication body is 16 + 4 − 4 = 16. For
  // LaTeX, jeBlock columns fit a block and the row heads repeat once per block.
  const auto tabelle = [&](Exportinhalt t) {
    // Every row of a field's table holds every element once (a permutation),
    // but the product row of 0 holds only zeros.
    std::int64_t zellen = n * summe;
    if (t == Exportinhalt::Multiplikation) zellen += n * laenge[0] - summe;
    std::int64_t wiederholt = 1;
    if (o.format == Exportformat::Latex) {
      // Every block of columns repeats the row headers and the header row.
      const double seite = o.dokument ? DokumentBreite : FragmentBreite;
      const std::int64_t jeBlock = std::max<std::int64_t>(
          1, static_cast<std::int64_t>((seite - latexBreite - Spaltenrand) / (latexBreite + Spaltenrand)));
      wiederholt = (n + jeBlock - 1) / jeBlock;
    }
    // Header row (operator, a separator and a text a column) and the row
    // headers; exact for CSV.
    const std::int64_t ecke = o.format == Exportformat::Csv
                                  ? static_cast<std::int64_t>(CsvFeld(Operator(t), o.trenner).size())
                                  : 100;
    // A longtable writes its header row twice (first page, further pages).
    const std::int64_t kopfzeilen =
        o.format == Exportformat::Latex && (o.longtable || n + 1 > ZeilenProSeite) ? 2 : 1;
    return zellen + n * n * zelle + kopfzeilen * (n * zelle + summe) +
           wiederholt * (kopfzeilen * (ecke + zeile) + summe + n * zeile);
  };
  // Adds the text of every representation column, the digits of n as a bound on each order, summe
  // for the inverses, and per-cell, per-row and fixed overhead.
  const auto liste = [&] {
    std::int64_t l = 0;
    const auto spalten = Listenspalten(wissen);
    for (const auto& sp : spalten) {
      for (std::int32_t k = 0; k < f.n(); ++k)
        l += static_cast<std::int64_t>(ElementText(wissen, k, sp.d).size());
    }
    // Order and inverse.
    l += n * static_cast<std::int64_t>(IntToStr(n).size()) + summe;
    return l + n * (static_cast<std::int64_t>(spalten.size()) + 2) * zelle + (n + 1) * zeile + 200;
  };
  if (o.was == Exportinhalt::Addition || o.was == Exportinhalt::Alles)
    groesse += tabelle(Exportinhalt::Addition);
  if (o.was == Exportinhalt::Multiplikation || o.was == Exportinhalt::Alles)
    groesse += tabelle(Exportinhalt::Multiplikation);
  // Counts the list for Elementliste, and for Alles in every format except C and Python, which
  // write only the tables.
  if (o.was == Exportinhalt::Elementliste ||
      (o.was == Exportinhalt::Alles && o.format != Exportformat::C && o.format != Exportformat::Python))
    groesse += liste();
  return groesse;
}

// Rows and columns including the header: (n+1) × (n+1) for a table, and n+1 rows by the
// representation columns plus two for the list.
std::pair<std::int64_t, std::int64_t> CsvAusmass(const C_Feldwissen& wissen, const Exportoptionen& o) {
  const std::int64_t n = wissen.Feld().n();
  if (o.was == Exportinhalt::Elementliste)
    return {n + 1, static_cast<std::int64_t>(Listenspalten(wissen).size()) + 2};
  return {n + 1, n + 1};
}

// Decimal units, three significant digits: 1234 gives "1,23 kB". For 999 600 bytes, 999.6 kB
// reaches 999.5, so it becomes 0.9996 MB, rounded to "1,00 MB". The tiny addend keeps a value
// stored just below its rounded decimal from losing its last digit when cut. Sizes above 999.5 TB
// stay in TB.
std::string GroesseText(std::int64_t bytes) {
  const auto komma = [](double wert, int stellen) {
    std::string t = std::to_string(wert);
    const std::size_t punkt = t.find('.');
    t = stellen > 0 ? t.substr(0, punkt + 1 + static_cast<std::size_t>(stellen)) : t.substr(0, punkt);
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
  };
  // Below 1000 bytes the exact count is shown.
  if (bytes < 1000) return IntToStr(bytes) + " Bytes";
  // Rounded to three significant digits.
  const char* einheit[] = {"kB", "MB", "GB", "TB"};
  double wert = static_cast<double>(bytes) / 1000.0;
  int i = 0;
  while (wert >= 999.5 && i < 3) wert /= 1000.0, ++i;
  const int stellen = wert < 9.995 ? 2 : wert < 99.95 ? 1 : 0;
  const double faktor = std::pow(10.0, stellen);
  return komma(std::round(wert * faktor) / faktor + 1e-9, stellen) + " " + einheit[i];
}

std::string ExportGroessenHinweis(const C_Feldwissen& wissen, const Exportoptionen& o) {
  // Numbers with a no-break space between thousands: 16 384.
  const auto tausend = [](std::int64_t z) {
    std::string t = IntToStr(z), r;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (i > 0 && (t.size() - i) % 3 == 0) r += "\u00a0";
      r += t[i];
    }
    return r;
  };
  std::string hinweis;
  // Pictures are bounded by MaxBildPixel; their size needs no warning.
  if (o.format == Exportformat::Svg || o.format == Exportformat::Png) return hinweis;
  const std::int64_t groesse = ExportGroesse(wissen, o);
  // Warns about size only from GrosserExport bytes on; CSV can add a second warning when the table
  // exceeds spreadsheet limits.
  if (groesse >= GrosserExport) hinweis = "Die Datei wird etwa " + GroesseText(groesse) + " groß.";
  if (o.format == Exportformat::Csv) {
    const auto [zeilen, spalten] = CsvAusmass(wissen, o);
    if (spalten > TabellenkalkulationSpalten || zeilen > TabellenkalkulationZeilen) {
      if (!hinweis.empty()) hinweis += " ";
      hinweis += "Mit " + tausend(zeilen) + " Zeilen und " + tausend(spalten) +
                 " Spalten ist die Tabelle größer, als Tabellenkalkulationen wie Excel oder LibreOffice Calc "
                 "sie öffnen (höchstens " +
                 tausend(TabellenkalkulationZeilen) + " Zeilen und " + tausend(TabellenkalkulationSpalten) +
                 " Spalten).";
    }
  }
  return hinweis;
}

// Checks again here, because callers may pass their own sink without going through
// ExportDateiSchreiben. Pictures are refused. Order and texts are computed once and shared by
// every part. The Png case below is never reached, because the check before it turns PNG away.
void Exportieren(const C_Feldwissen& wissen, const Exportoptionen& o, const Schreibziel& ziel,
                 const Fortschritt& fortschritt) {
  ExportPruefen(wissen, o);
  if (FormatangabeVon(o.format).bild)
    throw Fehler("Ein PNG-Bild zeichnet die Bildausgabe, nicht der Textexport.");
  const std::vector<std::int32_t> folge = ElementReihenfolge(wissen, o.reihenfolge);
  const std::vector<std::string> texte = ElementTexte(wissen, o.darstellung);
  Zaehler z(fortschritt, Zeilenzahl(wissen, o));
  Puffer aus(ziel);
  switch (o.format) {
    case Exportformat::Csv:
      // The UTF-8 byte order mark, which ExportGroesse counts as 3 bytes.
      if (o.bom) aus << "\xEF\xBB\xBF";
      if (o.was == Exportinhalt::Elementliste)
        CsvListe(wissen, o, folge, texte, aus, z);
      else
        CsvTabelle(wissen, o.was, o, folge, texte, aus, z);
      break;
    case Exportformat::Latex:
      Latex(wissen, o, folge, aus, z);
      break;
    case Exportformat::Html:
      Html(wissen, o, folge, texte, aus, z);
      break;
    case Exportformat::Svg:
      Svg(wissen, o, folge, texte, aus, z);
      break;
    case Exportformat::C:
    case Exportformat::Python:
      Arrays(wissen, o, folge, texte, aus, z);
      break;
    case Exportformat::Png:
      break;
  }
  aus.Leeren();
}

// Checking first means invalid options throw before SicherSchreiben opens anything; Exportieren
// checks again inside the write.
void ExportDateiSchreiben(const std::string& dateiname, const C_Feldwissen& wissen,
                          const Exportoptionen& optionen, const Fortschritt& fortschritt) {
  // Check before the safe path opens anything.
  ExportPruefen(wissen, optionen);
  SicherSchreiben(dateiname,
                  [&](const Schreibziel& ziel) { Exportieren(wissen, optionen, ziel, fortschritt); });
}
