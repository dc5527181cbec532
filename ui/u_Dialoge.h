#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "arithmetic/u_Typen.h"
#include "files/u_Datei.h"

class QPrinter;
class QProgressDialog;
class QWidget;
class Tfrm_Message;

// Dialog results, as the message dialog and the commands use them.
enum Dialogergebnis : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// The progress of one long operation, shown while the operation runs and
// closed when this object goes. The base never shows anything and never
// cancels.
class Fortschrittsanzeige {
 public:
  virtual ~Fortschrittsanzeige();
  // Done out of total steps; false once the user asked to cancel.
  virtual bool Melden(std::int64_t erledigt, std::int64_t gesamt);
  // The callback for the core's long operations; valid while this object
  // lives.
  Fortschritt Rueckruf() {
    return [this](std::int64_t erledigt, std::int64_t gesamt) { return Melden(erledigt, gesamt); };
  }
};

// Everything the program says to or asks of the user goes through this one
// narrow interface: the program implements it with its real dialogs, tests
// with scripted answers. The save guards' standard message boxes are part of
// it. Every operation beyond the message dialog's has a harmless default:
// file dialogs cancelled, questions answered No, nothing shown or opened.
class Dialoge : public Standarddialoge {
 public:
  ~Dialoge() override;

  // The message dialog frm_Message.
  virtual void Meldung(const QString& titel, const QString& text) = 0;
  virtual void Info(const QString& titel, const QStringList& zeilen) = 0;
  // Appends the underscore rule and the result line to zeilen.
  virtual void ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) = 0;
  // mrYes or mrNo.
  virtual int Frage(const QString& titel, const QStringList& zeilen) = 0;

  // The error box of a command that failed.
  virtual void FehlerZeigen(const QString& text) = 0;

  // File dialogs with a title, a name filter ("*.xml") and, for saving, a
  // proposed file name. The chosen file's full name; empty when cancelled.
  virtual QString DateiWaehlenLaden(const QString& titel, const QString& filter);
  virtual QString DateiWaehlenSpeichern(const QString& titel, const QString& filter,
                                        const QString& vorschlag);

  // The save guards' standard boxes: Warnung or Bestätigen with "&Ja" and
  // "&Nein", and a plain box with OK.
  bool JaNeinFrage(Art art, const std::string& text) override;
  void Hinweis(const std::string& text) override;

  // Asks the desktop to open a document with its default application. The
  // program's own dialogs report a missing document or a failed open with
  // FehlerZeigen.
  virtual void DokumentOeffnen(const QString& pfad);

  // A progress display for a long operation described by text.
  virtual std::unique_ptr<Fortschrittsanzeige> FortschrittAnzeigen(const QString& text);

  // The platform's print dialog, which sets up drucker; true when the user
  // chose to print.
  virtual bool DruckerWaehlen(QPrinter& drucker, const QString& titel);

  // The folder of the last chosen file; the next file dialog opens there.
  // The main window keeps it for the next start.
  const QString& Ordner() const { return ordner_; }
  void OrdnerSetzen(const QString& ordner) { ordner_ = ordner; }

 protected:
  QString ordner_;
};

// The folder where an installed program keeps its help documents
// (<prefix>/share/zerlavik/doc), found from the program's own folder.
QString InstallierteDokumente();

// Where the help finds the document name ("index.html",
// "handbuch/handbuch.doc"): in the folder doc below the working directory
// first, as always, then in the folder installiert. The working directory's
// path when neither has it, so that the error names that one.
QString DokumentSuchen(const QString& name, const QString& arbeitsordner, const QString& installiert);

// The German error text for a help document that is missing (vorhanden
// false) or could not be opened: it names the document, where the help looks
// and how to open it by hand.
QString DokumentFehlerText(const QString& pfad, bool vorhanden);

// Esc and Ctrl+W (the platform's Close key) close a tool window, as Esc
// closes a dialog.
void FensterSchliessbar(QWidget* fenster);

// The program's own dialogs: the message dialog frm_Message (looked up when
// needed, since it is created after the main window), Qt's file dialogs and
// message boxes, the desktop's default applications and a progress dialog.
class EchteDialoge : public Dialoge {
 public:
  // Without a message dialog of its own it uses the global frm_Message.
  explicit EchteDialoge(Tfrm_Message* message = nullptr) : message_(message) {}

  // The window the file dialogs, boxes and progress dialogs belong to; the
  // active window while none is set.
  void FensterSetzen(QWidget* fenster) { fenster_ = fenster; }

  void Meldung(const QString& titel, const QString& text) override;
  void Info(const QString& titel, const QStringList& zeilen) override;
  void ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) override;
  int Frage(const QString& titel, const QStringList& zeilen) override;
  void FehlerZeigen(const QString& text) override;

  QString DateiWaehlenLaden(const QString& titel, const QString& filter) override;
  QString DateiWaehlenSpeichern(const QString& titel, const QString& filter,
                                const QString& vorschlag) override;
  bool JaNeinFrage(Art art, const std::string& text) override;
  void Hinweis(const std::string& text) override;
  void DokumentOeffnen(const QString& pfad) override;
  std::unique_ptr<Fortschrittsanzeige> FortschrittAnzeigen(const QString& text) override;
  bool DruckerWaehlen(QPrinter& drucker, const QString& titel) override;

 private:
  Tfrm_Message& Message();
  QWidget* Fenster() const;
  QString DateiWaehlen(bool speichern, const QString& titel, const QString& filter, const QString& vorschlag);

  Tfrm_Message* message_;
  QWidget* fenster_ = nullptr;
};

// A window-modal progress dialog with a cancel button "Abbrechen". It
// appears only when the operation is still running after
// MindestDauerMs, and lets the event loop paint at most every IntervallMs.
class Fortschrittsdialog : public Fortschrittsanzeige {
 public:
  static constexpr int MindestDauerMs = 500;
  static constexpr int IntervallMs = 50;
  static constexpr int Schritte = 1000;

  Fortschrittsdialog(QWidget* fenster, const QString& text);
  ~Fortschrittsdialog() override;

  bool Melden(std::int64_t erledigt, std::int64_t gesamt) override;
  QProgressDialog& Dialog() { return *dialog_; }

 private:
  std::unique_ptr<QProgressDialog> dialog_;
  QElapsedTimer uhr_;
  std::int64_t letzteMeldung_ = -IntervallMs;
};

// Runs one event handler so that no exception reaches the event loop: a
// failure shows its text in the error box and the program goes on with the
// state reached so far. A cancel by the user is no failure and shows nothing.
template <class Handler>
void Sicher(Dialoge& dialoge, Handler&& handler) {
  try {
    handler();
  } catch (const Abbruch&) {
  } catch (const std::exception& e) {
    dialoge.FehlerZeigen(QString::fromUtf8(e.what()));
  } catch (...) {
    dialoge.FehlerZeigen(QStringLiteral("Unbekannter Fehler."));
  }
}
