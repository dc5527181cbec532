#include "export/u_ArbeitsblattPdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "export/u_ExportPdf.h"
#include "files/u_Sicherung.h"

namespace {

constexpr double Fussraum = 24;  // footer band at the bottom of each page
constexpr double Einzug = 22;    // text of a task right of its number

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Seed(std::uint64_t seed) { return QString::number(seed); }

class Blattmaler {
 public:
  Blattmaler(QPagedPaintDevice& geraet, const Druckblatt& blatt) : s_(geraet), blatt_(blatt) {}

  Seitenmaler& S() { return s_; }

  // A new page for variant v: its heading, the seed in the footer.
  void VarianteBeginnen(const Druckvariante& v, bool loesungen) {
    variante_ = &v;
    loesungen_ = loesungen;
    Seite(false);
  }

  void Aufgabe(const Druckaufgabe& a) {
    const QFont text = SeitenSchrift(10.5), fett = SeitenSchrift(10.5, true);
    const double w = s_.Breite() - Einzug;
    const QString frage = Q(a.frage);
    double hoehe = Hoehe(frage, text, w);
    if (a.tabelle) hoehe += 6 + TabellenHoehe(*a.tabelle);
    if (!a.tabelle) hoehe += 30;  // room to write the answer
    Platz(hoehe + 14);
    Nummer(a, fett);
    Absatz(frage, text, Einzug, w);
    if (a.tabelle) {
      y_ += 6;
      TabelleZeichnen(*a.tabelle);
    } else {
      y_ += 24;
      QPainter& m = s_.Maler();
      m.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.5));
      m.setFont(SeitenSchrift(9));
      m.drawText(QRectF(Einzug, y_ - 12, 60, 12), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Antwort:"));
      m.drawLine(QPointF(Einzug + 50, y_), QPointF(s_.Breite(), y_));
      y_ += 6;
    }
    y_ += 14;
  }

  void Loesung(const Druckaufgabe& a) {
    const QFont klein = SeitenSchrift(9), fett = SeitenSchrift(10.5, true), weg = SeitenSchrift(9);
    const double w = s_.Breite() - Einzug;
    const QString frage = Q(a.frage);
    const QString loesung = QStringLiteral("Lösung: ") + Q(a.loesungstext);
    // Number, question and answer stay together; the worked solution may
    // run over onto the next page line by line.
    Platz(Hoehe(frage, klein, w) + Hoehe(loesung, fett, w) + 8);
    Nummer(a, fett);
    s_.Maler().setPen(QColor(0x44, 0x44, 0x44));
    Absatz(frage, klein, Einzug, w, QColor(0x44, 0x44, 0x44));
    y_ += 2;
    Absatz(loesung, fett, Einzug, w);
    if (!a.loesungsweg.empty()) {
      y_ += 3;
      for (const std::string& zeile : a.loesungsweg) {
        const QString z = Q(zeile);
        if (z.trimmed().isEmpty()) {
          y_ += 4;
          continue;
        }
        Platz(Hoehe(z, weg, w - 10));
        Absatz(z, weg, Einzug + 10, w - 10);
      }
    }
    y_ += 12;
  }

 private:
  double Unten() const { return s_.Hoehe() - Fussraum; }

  // Starts a page: the first of a variant, or its continuation.
  void Seite(bool fortsetzung) {
    if (erste_) {
      erste_ = false;
    } else {
      s_.NeueSeite();
    }
    QPainter& m = s_.Maler();
    const Druckvariante& v = *variante_;
    const auto anzahl = static_cast<int>(blatt_.varianten.size());
    const QString variante = QStringLiteral("Variante %1 von %2").arg(v.nummer).arg(anzahl);
    const QString seed = QStringLiteral("Seed %1").arg(Seed(v.seed));
    // Footer: the seed on every sheet, so a lost page still names its set.
    m.setPen(QColor(0x55, 0x55, 0x55));
    m.setFont(SeitenSchrift(8.5));
    const QRectF fuss(0, s_.Hoehe() - 12, s_.Breite(), 12);
    m.drawText(fuss, Qt::AlignLeft | Qt::AlignVCenter,
               Q(blatt_.titel) + QStringLiteral(" · ") + variante + QStringLiteral(" · ") + seed +
                   (loesungen_ ? QStringLiteral(" · Lösungen") : QString()));
    m.drawText(fuss, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seite %1").arg(s_.Seiten()));
    m.setPen(Qt::black);
    y_ = 0;
    if (fortsetzung) {
      m.setFont(SeitenSchrift(10, true));
      m.drawText(QRectF(0, 0, s_.Breite(), 14), Qt::AlignLeft | Qt::AlignVCenter,
                 (loesungen_ ? QStringLiteral("Lösungen – ") : QString()) + variante +
                     QStringLiteral(" (Fortsetzung)"));
      y_ = 24;
      return;
    }
    const QString titel = loesungen_ ? QStringLiteral("Lösungen: ") + Q(blatt_.titel) : Q(blatt_.titel);
    Absatz(titel, SeitenSchrift(15, true), 0, s_.Breite());
    y_ += 2;
    QString info = QStringLiteral("Feld: ") + Q(blatt_.feld) + QStringLiteral(" · Stufe %1").arg(blatt_.stufe);
    Absatz(info, SeitenSchrift(10), 0, s_.Breite());
    Absatz(variante + QStringLiteral(" · ") + seed, SeitenSchrift(10, true), 0, s_.Breite());
    if (!loesungen_ && !v.hinweis.empty()) Absatz(Q(v.hinweis), SeitenSchrift(9), 0, s_.Breite());
    if (!loesungen_) {
      y_ += 10;
      m.setFont(SeitenSchrift(10));
      m.drawText(QRectF(0, y_, s_.Breite(), 14), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("Name: ______________________________    Datum: ______________"));
      y_ += 14;
    }
    y_ += 8;
    m.setPen(QPen(Qt::black, 0.6));
    m.drawLine(QPointF(0, y_), QPointF(s_.Breite(), y_));
    y_ += 14;
  }

  void Platz(double hoehe) {
    if (y_ + hoehe > Unten() && y_ > 60) Seite(true);
  }

  // Most lines fit: they are measured and drawn without the line breaker.
  static bool Einzeilig(const QString& text, const QFontMetricsF& m, double breite) {
    return !text.contains(QLatin1Char('\n')) && m.horizontalAdvance(text) <= breite - 2;
  }

  double Hoehe(const QString& text, const QFont& schrift, double breite) const {
    const QFontMetricsF m(schrift);
    if (Einzeilig(text, m, breite)) return m.height();
    return m.boundingRect(QRectF(0, 0, breite - 2, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text).height();
  }

  void Absatz(const QString& text, const QFont& schrift, double x, double breite,
              const QColor& farbe = Qt::black) {
    const QFontMetricsF metrik(schrift);
    const bool einzeilig = Einzeilig(text, metrik, breite);
    const double h = einzeilig ? metrik.height() : Hoehe(text, schrift, breite);
    QPainter& m = s_.Maler();
    m.setPen(farbe);
    m.setFont(schrift);
    if (einzeilig)
      m.drawText(QPointF(x, y_ + metrik.ascent()), text);
    else
      m.drawText(QRectF(x, y_, breite, h + 2), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    y_ += h;
  }

  void Nummer(const Druckaufgabe& a, const QFont& fett) {
    QPainter& m = s_.Maler();
    m.setPen(Qt::black);
    m.setFont(fett);
    m.drawText(QRectF(0, y_, Einzug, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1.").arg(a.nummer));
  }

  struct Tabellenmass {
    double schrift, zelle, zeile;
  };

  Tabellenmass Messen(const Drucktabelle& t) const {
    double breitester = 0;
    const QFontMetricsF m(SeitenSchrift(100));
    for (const std::string& s : t.kopf) breitester = std::max(breitester, m.horizontalAdvance(Q(s)) / 100.0);
    for (const std::string& s : t.zellen) breitester = std::max(breitester, m.horizontalAdvance(Q(s)) / 100.0);
    const double spalten = static_cast<double>(t.kopf.size()) + 1;
    const double verfuegbar = s_.Breite() - Einzug;
    // Blanks need room to write in: at least three digits' width.
    double schrift = 10;
    while (schrift > 5 && spalten * std::max(breitester * schrift + 8, 2.4 * schrift + 8) > verfuegbar) schrift -= 0.5;
    return {schrift, std::max(breitester * schrift + 8, 2.4 * schrift + 8), std::round(schrift * 2.0)};
  }

  double TabellenHoehe(const Drucktabelle& t) const {
    return Messen(t).zeile * (static_cast<double>(t.kopf.size()) + 1);
  }

  void TabelleZeichnen(const Drucktabelle& t) {
    const Tabellenmass mass = Messen(t);
    const auto n = static_cast<int>(t.kopf.size());
    QPainter& m = s_.Maler();
    const double x0 = Einzug, y0 = y_;
    const double breite = mass.zelle * (n + 1), hoehe = mass.zeile * (n + 1);
    const QColor kopfgrund(0xe8, 0xe8, 0xe8);
    m.fillRect(QRectF(x0, y0, breite, mass.zeile), kopfgrund);
    m.fillRect(QRectF(x0, y0, mass.zelle, hoehe), kopfgrund);
    m.setPen(QPen(QColor(0x66, 0x66, 0x66), 0.5));
    for (int i = 0; i <= n + 1; ++i) {
      m.drawLine(QPointF(x0, y0 + i * mass.zeile), QPointF(x0 + breite, y0 + i * mass.zeile));
      m.drawLine(QPointF(x0 + i * mass.zelle, y0), QPointF(x0 + i * mass.zelle, y0 + hoehe));
    }
    m.setPen(Qt::black);
    m.setFont(SeitenSchrift(mass.schrift, true));
    m.drawText(QRectF(x0, y0, mass.zelle, mass.zeile), Qt::AlignCenter,
               t.multiplikation ? QStringLiteral("·") : QStringLiteral("+"));
    for (int i = 0; i < n; ++i) {
      const QString k = Q(t.kopf[static_cast<std::size_t>(i)]);
      m.drawText(QRectF(x0 + (i + 1) * mass.zelle, y0, mass.zelle, mass.zeile), Qt::AlignCenter, k);
      m.drawText(QRectF(x0, y0 + (i + 1) * mass.zeile, mass.zelle, mass.zeile), Qt::AlignCenter, k);
    }
    m.setFont(SeitenSchrift(mass.schrift));
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(n) + static_cast<std::size_t>(c);
        if (i >= t.zellen.size()) continue;
        m.drawText(QRectF(x0 + (c + 1) * mass.zelle, y0 + (r + 1) * mass.zeile, mass.zelle, mass.zeile),
                   Qt::AlignCenter, Q(t.zellen[i]));
      }
    y_ += hoehe;
  }

  Seitenmaler s_;
  const Druckblatt& blatt_;
  const Druckvariante* variante_ = nullptr;
  bool loesungen_ = false;
  bool erste_ = true;
  double y_ = 0;
};

// Qt's note about a missing XDG_RUNTIME_DIR means nothing to a headless
// drawing; everything else Qt says still reaches the error stream.
void QtMeldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
  if (text.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, ort, text)));
}

// Fonts need a Qt application; without a display it draws offscreen.
void QtBereitstellen() {
  if (QGuiApplication::instance()) return;
  qInstallMessageHandler(QtMeldung);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "zerlavik";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends: Qt must not be torn down during static destruction.
  new QGuiApplication(argc, argv);
}

}  // namespace

int DruckblattSeitenZeichnen(QPagedPaintDevice& geraet, const Druckblatt& blatt,
                               const Fortschritt& fortschritt) {
  std::int64_t gesamt = 0, erledigt = 0;
  for (const Druckvariante& v : blatt.varianten)
    gesamt += static_cast<std::int64_t>(v.aufgaben.size()) * (blatt.loesungen ? 2 : 1);
  Blattmaler b(geraet, blatt);
  for (const Druckvariante& v : blatt.varianten) {
    b.VarianteBeginnen(v, false);
    for (const Druckaufgabe& a : v.aufgaben) {
      b.Aufgabe(a);
      FortschrittMelden(fortschritt, ++erledigt, gesamt);
    }
    if (!blatt.loesungen) continue;
    b.VarianteBeginnen(v, true);
    for (const Druckaufgabe& a : v.aufgaben) {
      b.Loesung(a);
      FortschrittMelden(fortschritt, ++erledigt, gesamt);
    }
  }
  const int seiten = b.S().Seiten();
  b.S().Beenden();
  return seiten;
}

std::string DruckblattPdfBytes(const Druckblatt& blatt, const Fortschritt& fortschritt) {
  QtBereitstellen();
  return PdfErzeugen(Q(blatt.titel), [&](QPagedPaintDevice& g) { DruckblattSeitenZeichnen(g, blatt, fortschritt); });
}

void DruckblattPdfSchreiben(const Druckblatt& blatt, const std::string& dateiname,
                              const Fortschritt& fortschritt) {
  const std::string pdf = DruckblattPdfBytes(blatt, fortschritt);
  SicherSchreiben(dateiname, [&](const Schreibziel& ziel) { ziel(pdf); });
}
