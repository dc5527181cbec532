#pragma once

#include <QString>
#include <QStringList>
#include <exception>

class QWidget;
class Tfrm_Message;

// Dialog results, as the message dialog and the commands use them.
enum Dialogergebnis : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Everything the program says to or asks of the user goes through this one
// narrow interface: the program implements it with its real dialogs, tests
// with scripted answers.
class Dialoge {
 public:
  virtual ~Dialoge();

  // The message dialog frm_Message.
  virtual void Meldung(const QString& titel, const QString& text) = 0;
  virtual void Info(const QString& titel, const QStringList& zeilen) = 0;
  // Appends the underscore rule and the result line to zeilen.
  virtual void ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) = 0;
  // mrYes or mrNo.
  virtual int Frage(const QString& titel, const QStringList& zeilen) = 0;

  // The error box of a command that failed.
  virtual void FehlerZeigen(const QString& text) = 0;
};

// The program's own dialogs: the message dialog frm_Message (looked up when
// needed, since it is created after the main window) and a critical message
// box for errors.
class EchteDialoge : public Dialoge {
 public:
  // Without a message dialog of its own it uses the global frm_Message.
  explicit EchteDialoge(Tfrm_Message* message = nullptr) : message_(message) {}

  void Meldung(const QString& titel, const QString& text) override;
  void Info(const QString& titel, const QStringList& zeilen) override;
  void ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) override;
  int Frage(const QString& titel, const QStringList& zeilen) override;
  void FehlerZeigen(const QString& text) override;

 private:
  Tfrm_Message& Message();
  Tfrm_Message* message_;
};

// Runs one event handler so that no exception reaches the event loop: a
// failure shows its text in the error box and the program goes on with the
// state reached so far.
template <class Handler>
void Sicher(Dialoge& dialoge, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    dialoge.FehlerZeigen(QString::fromUtf8(e.what()));
  } catch (...) {
    dialoge.FehlerZeigen(QStringLiteral("Unbekannter Fehler."));
  }
}
