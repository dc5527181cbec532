#pragma once

#include <QString>
#include <QStringList>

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
