#include "ui/u_Schrift.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString Familie() {
  const QStringList vorhanden = QFontDatabase::families();
  for (const char* name : {"Tahoma", "Liberation Sans", "Arial"}) {
    if (vorhanden.contains(QLatin1String(name))) return QLatin1String(name);
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QFont Schrift(int pixel, bool fett) {
  static const QString familie = Familie();
  QFont f(familie);
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixel);
  f.setBold(fett);
  return f;
}
