#include "ui/u_Dialoge.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/u_Message.h"

Dialoge::~Dialoge() = default;

Tfrm_Message& EchteDialoge::Message() {
  Tfrm_Message* m = message_ ? message_ : frm_Message;
  if (m == nullptr) throw std::logic_error("Das Meldungsfenster ist noch nicht angelegt.");
  return *m;
}

void EchteDialoge::Meldung(const QString& titel, const QString& text) { Message().Meldung(titel, text); }

void EchteDialoge::Info(const QString& titel, const QStringList& zeilen) { Message().Info(titel, zeilen); }

void EchteDialoge::ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) {
  Message().ZellInfo(titel, zeilen, ergebnis);
}

int EchteDialoge::Frage(const QString& titel, const QStringList& zeilen) {
  return Message().Frage(titel, zeilen);
}

void EchteDialoge::FehlerZeigen(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Fehler"), text);
}
