#pragma once

#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

// The text of a PDF as poppler's pdftotext reads it (-layout keeps the
// columns of a table on one line); pages are separated by '\f'. Empty when
// pdftotext failed, which the caller's QVERIFY then reports.
inline QString PdfText(const QString& pdf, bool layout = true) {
  QProcess p;
  QStringList args;
  if (layout) args << QStringLiteral("-layout");
  args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
  p.start(QStringLiteral(ZERLAVIK_PDFTOTEXT), args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Cells of the tables read from the pages: (row header, column header) ->
// cell text, for every table whose header line starts with op ("+" or "·").
// Counts a cell seen twice in doppelt.
struct GeleseneTabelle {
  QMap<QPair<QString, QString>, QString> zellen;
  int doppelt = 0;
  int seiten = 0;       // pages that held a part of the table
  int kaputteZeilen = 0;  // rows whose cell count did not match the header
};

inline GeleseneTabelle TabelleLesen(const QString& text, const QString& op, const QString& titel) {
  GeleseneTabelle t;
  for (const QString& seite : text.split(QLatin1Char('\f'))) {
    if (!seite.contains(titel)) continue;
    QStringList kopf;
    for (const QString& zeile : seite.split(QLatin1Char('\n'))) {
      const QStringList w = zeile.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (w.isEmpty()) continue;
      if (kopf.isEmpty()) {
        if (w.first() == op) {
          kopf = w.mid(1);
          ++t.seiten;
        }
        continue;
      }
      if (w.size() != kopf.size() + 1) {
        ++t.kaputteZeilen;
        continue;
      }
      for (int c = 0; c < kopf.size(); ++c) {
        const QPair<QString, QString> ort(w.first(), kopf[c]);
        if (t.zellen.contains(ort)) ++t.doppelt;
        t.zellen.insert(ort, w[c + 1]);
      }
    }
  }
  return t;
}
