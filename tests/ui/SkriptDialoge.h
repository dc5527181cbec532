#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/u_Dialoge.h"

// Dialoge for tests: records every call and answers questions from a
// prepared list. It never blocks, so an unexpected dialog shows up as a
// recorded call instead of a hanging test.
class SkriptDialoge : public Dialoge {
 public:
  struct Aufruf {
    QString art;  // "Meldung", "Info", "ZellInfo", "Frage" or "Fehler"
    QString titel;
    QStringList zeilen;
    QString ergebnis;  // ZellInfo's result line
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

  QList<Aufruf> aufrufe;
  QList<int> antworten;
};
