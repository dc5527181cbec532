#pragma once

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "ui/u_Dialoge.h"

// Dialoge for tests: records every call and answers questions, file dialogs
// and progress displays from prepared lists. It never blocks, so an
// unexpected dialog shows up as a recorded call instead of a hanging test.
class SkriptDialoge : public Dialoge {
 public:
  struct Aufruf {
    // "Meldung", "Info", "ZellInfo", "Frage", "Fehler", "Laden", "Speichern",
    // "JaNein", "Hinweis", "Dokument", "Fortschritt" or "Drucken"
    QString art;
    QString titel;       // for "JaNein" the box's caption, for "Fortschritt" its text
    QStringList zeilen;  // for the file dialogs the filter and the proposed name
    QString ergebnis;    // ZellInfo's result line
  };

  void Meldung(const QString& titel, const QString& text) override {
    aufrufe.append({QStringLiteral("Meldung"), titel, {text}, {}});
  }
  void Info(const QString& titel, const QStringList& zeilen) override {
    aufrufe.append({QStringLiteral("Info"), titel, zeilen, {}});
  }
  void ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) override {
    aufrufe.append({QStringLiteral("ZellInfo"), titel, zeilen, ergebnis});
  }
  int Frage(const QString& titel, const QStringList& zeilen) override {
    aufrufe.append({QStringLiteral("Frage"), titel, zeilen, {}});
    return antworten.isEmpty() ? mrNo : antworten.takeFirst();
  }
  void FehlerZeigen(const QString& text) override {
    aufrufe.append({QStringLiteral("Fehler"), {}, {text}, {}});
  }

  QString DateiWaehlenLaden(const QString& titel, const QString& filter) override {
    aufrufe.append({QStringLiteral("Laden"), titel, {filter}, {}});
    return dateien.isEmpty() ? QString() : dateien.takeFirst();
  }
  QString DateiWaehlenSpeichern(const QString& titel, const QString& filter,
                                const QString& vorschlag) override {
    aufrufe.append({QStringLiteral("Speichern"), titel, {filter, vorschlag}, {}});
    return dateien.isEmpty() ? QString() : dateien.takeFirst();
  }
  bool JaNeinFrage(Art art, const std::string& text) override {
    aufrufe.append({QStringLiteral("JaNein"),
                    QString::fromUtf8(art == Art::Warnung ? TitelWarnung : TitelBestaetigen),
                    {QString::fromUtf8(text)},
                    {}});
    return jaNein.isEmpty() ? false : jaNein.takeFirst();
  }
  void Hinweis(const std::string& text) override {
    aufrufe.append({QStringLiteral("Hinweis"), {}, {QString::fromUtf8(text)}, {}});
  }
  void DokumentOeffnen(const QString& pfad) override {
    aufrufe.append({QStringLiteral("Dokument"), {}, {pfad}, {}});
  }

  // Cancels at its abbrechenBei-th report (counting from 1); never when 0.
  class Anzeige : public Fortschrittsanzeige {
   public:
    Anzeige(SkriptDialoge& d, int abbrechenBei) : d_(d), abbrechenBei_(abbrechenBei) {}
    ~Anzeige() override { --d_.offeneAnzeigen; }
    bool Melden(std::int64_t erledigt, std::int64_t gesamt) override {
      ++d_.meldungen;
      if (d_.waehrendMeldung) d_.waehrendMeldung();
      if (erledigt < 0 || erledigt > gesamt) d_.meldungAusserhalb = true;
      return abbrechenBei_ == 0 || ++gezaehlt_ < abbrechenBei_;
    }

   private:
    SkriptDialoge& d_;
    int abbrechenBei_;
    int gezaehlt_ = 0;
  };
  std::unique_ptr<Fortschrittsanzeige> FortschrittAnzeigen(const QString& text) override {
    aufrufe.append({QStringLiteral("Fortschritt"), text, {}, {}});
    ++offeneAnzeigen;
    return std::make_unique<Anzeige>(*this, abbrechen.isEmpty() ? 0 : abbrechen.takeFirst());
  }

  // The print dialog: prints into the next PDF file of druckdateien (no
  // file left: cancelled), so a test reads the pages back.
  bool DruckerWaehlen(QPrinter& drucker, const QString& titel) override {
    aufrufe.append({QStringLiteral("Drucken"), titel, {drucker.docName()}, {}});
    if (druckdateien.isEmpty()) return false;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(druckdateien.takeFirst());
    return true;
  }

  // The calls of one kind.
  QList<Aufruf> Nur(const QString& art) const {
    QList<Aufruf> auswahl;
    for (const Aufruf& a : aufrufe)
      if (a.art == art) auswahl.append(a);
    return auswahl;
  }

  QList<Aufruf> aufrufe;
  QList<int> antworten;    // Frage: mrYes or mrNo; mrNo when none is left
  QStringList dateien;     // file dialogs: the chosen name, empty for cancel
  QList<bool> jaNein;      // standard boxes: false when none is left
  QStringList druckdateien;  // print dialog: the PDF to print into
  QList<int> abbrechen;    // per progress display: cancel at that report, 0 never
  int meldungen = 0;       // progress reports received
  int offeneAnzeigen = 0;  // progress displays not yet closed
  bool meldungAusserhalb = false;
  std::function<void()> waehrendMeldung;  // what the event loop does meanwhile
};
