#pragma once

// Pages of the operation tables and the element list on any paged device:
// the PDF export (QPdfWriter, A4) and printing (QPrinter) draw the same
// pages. Needs only Qt Gui and a Qt application (font metrics), so the
// command line can write PDFs headless.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/u_Export.h"

class QFont;
class QPagedPaintDevice;
class QPainter;

// Paints pages in points (1/72 inch) with fonts sized in points, whatever
// the device's resolution: the painter is scaled, and fonts are given in
// pixels of that scaled space. Begins on construction; throws Fehler when
// the device cannot be painted on (e.g. a printer that is gone).
class Seitenmaler {
 public:
  explicit Seitenmaler(QPagedPaintDevice& geraet);
  ~Seitenmaler();
  Seitenmaler(const Seitenmaler&) = delete;
  Seitenmaler& operator=(const Seitenmaler&) = delete;

  QPainter& Maler() { return *maler_; }
  // The printable area of a page in points, its origin at the top left.
  double Breite() const { return breite_; }
  double Hoehe() const { return hoehe_; }
  // Starts the next page (the device begins with one).
  void NeueSeite();
  std::int32_t Seiten() const { return seiten_; }
  // Ends painting; throws Fehler when the device failed.
  void Beenden();

 private:
  QPagedPaintDevice& geraet_;
  QPainter* maler_;
  double breite_ = 0, hoehe_ = 0;
  std::int32_t seiten_ = 1;
};

// The sans-serif of the pictures at size punkte (in Seitenmaler's points).
QFont SeitenSchrift(double punkte, bool fett = false);

// Tables above this order are refused: a thousand pages help nobody; CSV
// holds any table.
inline constexpr std::int32_t MaxPdfOrdnung = 1024;

// Draws the parts (Addition, Multiplikation, Elementliste, in the order
// given) in representation d and order r onto geraet, which starts with an
// empty page. A table wider or longer than a page is split into blocks; each
// page repeats the title, its page number and the row and column headers of
// its block. fortschritt is asked once a page; a cancel throws Abbruch.
// Throws Fehler (before drawing) for a table above MaxPdfOrdnung or a
// multiplication the field lacks. Returns the number of pages.
std::int32_t TabellenSeitenZeichnen(QPagedPaintDevice& geraet, const C_Feldwissen& wissen,
                                    const std::vector<Exportinhalt>& teile, Darstellung d, Reihenfolge r,
                                    const Fortschritt& fortschritt = {});
// The same for a field without its facts (no polynomial yet): its addition
// in numbers and number order; with a multiplication it builds the facts.
std::int32_t TabellenSeitenZeichnen(QPagedPaintDevice& geraet, const C_Galois& feld,
                                    const std::vector<Exportinhalt>& teile, Darstellung d, Reihenfolge r,
                                    const Fortschritt& fortschritt = {});
// The parts of an export content: Alles = both tables and the list.
std::vector<Exportinhalt> Teile(Exportinhalt was);

// A PDF (A4 portrait, margins 15 mm) drawn by zeichnen, as bytes; without a
// creation date, so that the same pages give the same bytes.
std::string PdfErzeugen(const QString& titel, const std::function<void(QPagedPaintDevice&)>& zeichnen);

// The PDF of TabellenSeitenZeichnen as bytes.
std::string TabellenPdf(const C_Feldwissen& wissen, Exportinhalt was, Darstellung d, Reihenfolge r,
                        const Fortschritt& fortschritt = {});
// ... written through the safe file path (SicherSchreiben): the target
// appears only when complete; a cancel or failure leaves it as it was.
void TabellenPdfSchreiben(const std::string& dateiname, const C_Feldwissen& wissen, Exportinhalt was,
                          Darstellung d, Reihenfolge r, const Fortschritt& fortschritt = {});

// "GF_256_mult.pdf", "GF_8_alles.pdf".
std::string PdfVorschlag(std::int32_t n, Exportinhalt was);
