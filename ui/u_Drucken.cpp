#include "ui/u_Drucken.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "export/u_ExportPdf.h"
#include "ui/u_Dialoge.h"

QString DruckDateiname(const QString& dokument) {
  // Characters that file systems or shells refuse or that mark a shortened text.
  static const QString verboten = QStringLiteral("/\\:*?\"<>|…");
  QString name;
  for (const QChar c : dokument) {
    if (c.isSpace() || c.category() == QChar::Other_Control || verboten.contains(c)) {
      if (!name.isEmpty() && !name.endsWith(QLatin1Char('_'))) name += QLatin1Char('_');
    } else {
      name += c;
    }
  }
  while (name.endsWith(QLatin1Char('_')) || name.endsWith(QLatin1Char('.'))) name.chop(1);
  return name.isEmpty() ? QStringLiteral("Zerlavik") : name;
}

bool Drucken(Dialoge& dialoge, const QString& dokument, const Seitenzeichner& zeichnen) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  drucker.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  // The print dialog proposes the job's name as the name of a PDF file.
  drucker.setDocName(DruckDateiname(dokument));
  drucker.setCreator(QStringLiteral("Zerlavik"));
  if (!dialoge.DruckerWaehlen(drucker, QStringLiteral("Drucken"))) return false;
  const auto anzeige = dialoge.FortschrittAnzeigen(QStringLiteral("Drucken …"));
  try {
    zeichnen(drucker, anzeige->Rueckruf());
  } catch (const Abbruch&) {
    // The pages drawn so far must not reach the printer.
    drucker.abort();
    throw;
  }
  return true;
}

bool TabellenDrucken(Dialoge& dialoge, const C_Galois& feld, const C_Feldwissen* wissen, Darstellung d,
                     Reihenfolge r) {
  if (feld.n() > MaxPdfOrdnung)
    throw Fehler("Die Tabellen von GF(" + IntToStr(feld.n()) + ") sind zum Drucken zu groß (höchstens " +
                 IntToStr(MaxPdfOrdnung) + " Elemente); exportieren Sie sie als CSV.");
  std::vector<Exportinhalt> teile{Exportinhalt::Addition};
  if (feld.HatMultiplikation()) teile.push_back(Exportinhalt::Multiplikation);
  const QString name = QString::fromStdString(Exporttitel(feld, Exportinhalt::Alles));
  return Drucken(dialoge, name, [&](QPagedPaintDevice& geraet, const Fortschritt& f) {
    if (wissen)
      TabellenSeitenZeichnen(geraet, *wissen, teile, d, r, f);
    else
      TabellenSeitenZeichnen(geraet, feld, teile, d, r, f);
  });
}

bool TextDrucken(Dialoge& dialoge, const QString& dokument, const QTextDocument& text) {
  return Drucken(dialoge, dokument, [&](QPagedPaintDevice& geraet, const Fortschritt&) {
    std::unique_ptr<QTextDocument> kopie(text.clone());
    kopie->print(&geraet);
  });
}
