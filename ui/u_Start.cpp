#include "ui/u_Start.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtDeutschInstallieren() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* uebersetzung = new QTranslator(QCoreApplication::instance());
  if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzung);
}
