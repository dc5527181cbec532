#include "export/u_ArbeitsblattPdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "export/u_Ausgabe.h"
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
    std::optional<Tabellenmass> mass;
    if (a.tabelle) mass = Messen(*a.tabelle);
    // The question stays with the first block of its table.
    if (mass) hoehe += 6 + mass->BlockHoehe();
    if (!a.tabelle) hoehe += 30;  // room to write the answer
    Platz(hoehe + 14);
    Nummer(a, fett);
    Absatz(frage, text, Einzug, w);
    if (mass) {
      y_ += 6;
      TabelleZeichnen(*a.tabelle, *mass);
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
    // The page number keeps its place: a long title is shortened, never the seed.
    const QString seite = QStringLiteral("Seite %1").arg(s_.Seiten());
    const QString rest = QStringLiteral(" · ") + variante + QStringLiteral(" · ") + seed +
                         (loesungen_ ? QStringLiteral(" · Lösungen") : QString());
    const QFontMetricsF fm(m.font());
    const double frei = s_.Breite() - fm.horizontalAdvance(seite) - 16 - fm.horizontalAdvance(rest);
    m.drawText(fuss, Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(Q(blatt_.titel), Qt::ElideRight, std::max(0.0, frei)) + rest);
    m.drawText(fuss, Qt::AlignRight | Qt::AlignVCenter, seite);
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

  // Lines of text no wider than breite: broken after spaces and after
  // + , = (the long polynomials and lists of large fields); a word longer
  // than a line (a number of hundreds of digits) is broken anywhere.
  static QStringList Zeilen(const QString& text, const QFontMetricsF& m, double breite) {
    const auto passt = [&](const QString& z) {
      qsizetype e = z.size();
      while (e > 0 && z[e - 1] == QLatin1Char(' ')) --e;
      return m.horizontalAdvance(z.left(e)) <= breite;
    };
    QStringList zeilen;
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
      if (passt(absatz)) {
        zeilen << absatz;
        continue;
      }
      QStringList stuecke;
      qsizetype a = 0;
      for (qsizetype i = 0; i < absatz.size(); ++i) {
        const QChar c = absatz[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QLatin1Char(',') ||
            c == QLatin1Char('=')) {
          stuecke << absatz.mid(a, i + 1 - a);
          a = i + 1;
        }
      }
      if (a < absatz.size()) stuecke << absatz.mid(a);
      // Widths add up piece by piece (measuring the growing line again and
      // again would cost the square of its length); a trailing space counts
      // only when the line goes on.
      const double leer = m.horizontalAdvance(QLatin1Char(' '));
      QString zeile;
      double breiteZeile = 0;
      for (QString st : stuecke) {
        const double voll = m.horizontalAdvance(st);
        const double sichtbar = st.endsWith(QLatin1Char(' ')) ? voll - leer : voll;
        if (breiteZeile + sichtbar <= breite) {
          zeile += st;
          breiteZeile += voll;
          continue;
        }
        if (!zeile.isEmpty()) zeilen << zeile;
        while (!passt(st)) {
          // The longest piece that fits, at least one character.
          qsizetype lo = 1, hi = st.size() - 1;
          while (lo < hi) {
            const qsizetype mitte = (lo + hi + 1) / 2;
            if (passt(st.left(mitte)))
              lo = mitte;
            else
              hi = mitte - 1;
          }
          if (lo > 1 && st[lo - 1].isHighSurrogate()) --lo;
          zeilen << st.left(lo);
          st = st.mid(lo);
        }
        zeile = st;
        breiteZeile = m.horizontalAdvance(st);
      }
      if (!zeile.isEmpty()) zeilen << zeile;
    }
    return zeilen;
  }

  // Most lines fit: they are measured and drawn without the line breaker.
  static bool Einzeilig(const QString& text, const QFontMetricsF& m, double breite) {
    return !text.contains(QLatin1Char('\n')) && m.horizontalAdvance(text) <= breite - 2;
  }

  double Hoehe(const QString& text, const QFont& schrift, double breite) const {
    const QFontMetricsF m(schrift);
    if (Einzeilig(text, m, breite)) return m.lineSpacing();
    return m.lineSpacing() * static_cast<double>(Zeilen(text, m, breite - 2).size());
  }

  // Line by line, so that a long text runs over onto the next page.
  void Absatz(const QString& text, const QFont& schrift, double x, double breite,
              const QColor& farbe = Qt::black) {
    const QFontMetricsF metrik(schrift);
    const QStringList zeilen =
        Einzeilig(text, metrik, breite) ? QStringList{text} : Zeilen(text, metrik, breite - 2);
    QPainter& m = s_.Maler();
    m.setPen(farbe);
    m.setFont(schrift);
    for (const QString& zeile : zeilen) {
      if (y_ + metrik.lineSpacing() > Unten() && y_ > 60) {
        Seite(true);
        m.setPen(farbe);
        m.setFont(schrift);
      }
      m.drawText(QPointF(x, y_ + metrik.ascent()), zeile);
      y_ += metrik.lineSpacing();
    }
  }

  void Nummer(const Druckaufgabe& a, const QFont& fett) {
    QPainter& m = s_.Maler();
    m.setPen(Qt::black);
    m.setFont(fett);
    m.drawText(QRectF(0, y_, Einzug, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1.").arg(a.nummer));
  }

  // A table in blocks of columns, each repeating the row headers, when it
  // does not fit the line at the smallest type (as the LaTeX tables do).
  struct Tabellenmass {
    double schrift, zelle, zeile;
    std::size_t jeBlock, bloecke, zeilen;
    double BlockHoehe() const { return zeile * static_cast<double>(zeilen + 1); }
  };

  Tabellenmass Messen(const Drucktabelle& t) const {
    double breitester = 0;
    const QFontMetricsF m(SeitenSchrift(100)), fett(SeitenSchrift(100, true));
    for (const std::string& s : t.kopf)
      breitester = std::max(breitester, fett.horizontalAdvance(Q(s)) / 100.0);
    for (const std::string& s : t.zellen) breitester = std::max(breitester, m.horizontalAdvance(Q(s)) / 100.0);
    const std::size_t n = std::max<std::size_t>(1, t.kopf.size());
    const double verfuegbar = s_.Breite() - Einzug;
    // Blanks need room to write in: at least three digits' width.
    const auto zelle = [&](double schrift) { return std::max(breitester * schrift + 8, 2.4 * schrift + 8); };
    double schrift = 10;
    while (schrift > 7 && static_cast<double>(n + 1) * zelle(schrift) > verfuegbar) schrift -= 0.5;
    const double z = zelle(schrift);
    const auto passen = static_cast<std::size_t>(std::max(1.0, std::floor(verfuegbar / z) - 1));
    const std::size_t bloecke = (n + passen - 1) / passen;
    // Equal blocks rather than a full one and a remnant.
    const std::size_t jeBlock = (n + bloecke - 1) / bloecke;
    return {schrift, z, std::round(schrift * 2.0), jeBlock, bloecke, t.kopf.size()};
  }

  void TabelleZeichnen(const Drucktabelle& t, const Tabellenmass& mass) {
    const std::size_t n = t.kopf.size();
    for (std::size_t b = 0; b < mass.bloecke; ++b) {
      const std::size_t von = b * mass.jeBlock, bis = std::min(n, von + mass.jeBlock);
      if (von >= bis) break;
      if (b > 0) {
        y_ += 8;
        Platz(mass.BlockHoehe());
      }
      BlockZeichnen(t, mass, von, bis);
    }
  }

  void BlockZeichnen(const Drucktabelle& t, const Tabellenmass& mass, std::size_t von, std::size_t bis) {
    const std::size_t n = t.kopf.size();
    const auto spalten = static_cast<double>(bis - von);
    QPainter& m = s_.Maler();
    const double x0 = Einzug, y0 = y_;
    const double breite = mass.zelle * (spalten + 1), hoehe = mass.BlockHoehe();
    const QColor kopfgrund(0xe8, 0xe8, 0xe8);
    m.fillRect(QRectF(x0, y0, breite, mass.zeile), kopfgrund);
    m.fillRect(QRectF(x0, y0, mass.zelle, hoehe), kopfgrund);
    m.setPen(QPen(QColor(0x66, 0x66, 0x66), 0.5));
    for (std::size_t i = 0; i <= n + 1; ++i)
      m.drawLine(QPointF(x0, y0 + static_cast<double>(i) * mass.zeile),
                 QPointF(x0 + breite, y0 + static_cast<double>(i) * mass.zeile));
    for (std::size_t i = 0; i <= bis - von + 1; ++i)
      m.drawLine(QPointF(x0 + static_cast<double>(i) * mass.zelle, y0),
                 QPointF(x0 + static_cast<double>(i) * mass.zelle, y0 + hoehe));
    m.setPen(Qt::black);
    m.setFont(SeitenSchrift(mass.schrift, true));
    m.drawText(QRectF(x0, y0, mass.zelle, mass.zeile), Qt::AlignCenter,
               t.multiplikation ? QStringLiteral("·") : QStringLiteral("+"));
    for (std::size_t c = von; c < bis; ++c)
      m.drawText(QRectF(x0 + static_cast<double>(c - von + 1) * mass.zelle, y0, mass.zelle, mass.zeile),
                 Qt::AlignCenter, Q(t.kopf[c]));
    for (std::size_t r = 0; r < n; ++r)
      m.drawText(QRectF(x0, y0 + static_cast<double>(r + 1) * mass.zeile, mass.zelle, mass.zeile),
                 Qt::AlignCenter, Q(t.kopf[r]));
    m.setFont(SeitenSchrift(mass.schrift));
    for (std::size_t r = 0; r < n; ++r)
      for (std::size_t c = von; c < bis; ++c) {
        const std::size_t i = r * n + c;
        if (i >= t.zellen.size()) continue;
        m.drawText(QRectF(x0 + static_cast<double>(c - von + 1) * mass.zelle,
                          y0 + static_cast<double>(r + 1) * mass.zeile, mass.zelle, mass.zeile),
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

}  // namespace

int DruckblattSeitenZeichnen(QPagedPaintDevice& geraet, const Druckblatt& blatt,
                               const Fortschritt& fortschritt) {
  std::int64_t gesamt = 0, erledigt = 0;
  for (const Druckvariante& v : blatt.varianten)
    gesamt += static_cast<std::int64_t>(v.aufgaben.size()) * (blatt.loesungen ? 2 : 1);
  Blattmaler b(geraet, blatt);
  // The task sheets of all variants first, then the solution sheets, as
  // the other formats order them: the tasks go out, the solutions stay.
  for (const Druckvariante& v : blatt.varianten) {
    b.VarianteBeginnen(v, false);
    for (const Druckaufgabe& a : v.aufgaben) {
      b.Aufgabe(a);
      FortschrittMelden(fortschritt, ++erledigt, gesamt);
    }
  }
  if (blatt.loesungen) {
    for (const Druckvariante& v : blatt.varianten) {
      b.VarianteBeginnen(v, true);
      for (const Druckaufgabe& a : v.aufgaben) {
        b.Loesung(a);
        FortschrittMelden(fortschritt, ++erledigt, gesamt);
      }
    }
  }
  const int seiten = b.S().Seiten();
  b.S().Beenden();
  return seiten;
}

std::string DruckblattPdfBytes(const Druckblatt& blatt, const Fortschritt& fortschritt) {
  BildausgabeBereitstellen();
  return PdfErzeugen(Q(blatt.titel), [&](QPagedPaintDevice& g) { DruckblattSeitenZeichnen(g, blatt, fortschritt); });
}

void DruckblattPdfSchreiben(const Druckblatt& blatt, const std::string& dateiname,
                              const Fortschritt& fortschritt) {
  const std::string pdf = DruckblattPdfBytes(blatt, fortschritt);
  SicherSchreiben(dateiname, [&](const Schreibziel& ziel) { ziel(pdf); });
}
