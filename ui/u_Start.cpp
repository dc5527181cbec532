#include "ui/u_Start.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>

bool QtDeutschInstallieren() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* uebersetzung = new QTranslator(QCoreApplication::instance());
  if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzung);
}

void TestlaufEinrichten(QWidget& fenster) {
  if (!qEnvironmentVariableIsSet("ZERLAVIK_TESTLAUF")) return;
  const QStringList eintraege =
      qEnvironmentVariable("ZERLAVIK_TESTLAUF").split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // A box that would wait for a click (an error, say) goes to stderr and is
  // closed, so that the run neither hangs nor hides what it said.
  auto* waechter = new QTimer(&fenster);
  QObject::connect(waechter, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    std::fprintf(stderr, "zerlavik: %s: %s\n", modal->windowTitle().toUtf8().constData(),
                 box ? box->text().toUtf8().constData() : "(Dialog)");
    modal->close();
  });
  waechter->start(50);
  QTimer::singleShot(0, &fenster, [&fenster, eintraege] {
    for (const QString& eintrag : eintraege) {
      QAction* gefunden = nullptr;
      for (QAction* aktion : fenster.findChildren<QAction*>())
        if (aktion->text().remove(QLatin1Char('&')) == eintrag) gefunden = aktion;
      if (!gefunden) {
        std::fprintf(stderr, "zerlavik: Den Menüeintrag „%s“ gibt es nicht.\n", eintrag.toUtf8().constData());
        QCoreApplication::exit(1);
        return;
      }
      gefunden->trigger();
    }
    QCoreApplication::exit(0);
  });
}
