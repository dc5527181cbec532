#include "ui/u_Elementinfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <exception>

#include "insight/u_Darstellung.h"
#include "insight/u_Element.h"
#include "ui/u_Schrift.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

QString JaNein(bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); }

}  // namespace

Elementinfo::Elementinfo(Tfrm_GF& haupt, QWidget* eltern) : QWidget(eltern, Qt::Window), haupt_(haupt) {
  setObjectName(QStringLiteral("Elementinfo"));
  setWindowTitle(QStringLiteral("Elementinfo"));
  setFont(Schrift(13));
  resize(460, 440);

  auto* oben = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("&Element:"), this);
  sb_Element = new QSpinBox(this);
  sb_Element->setObjectName(QStringLiteral("sb_Element"));
  sb_Element->setFont(Schrift(17));
  sb_Element->setMinimumWidth(120);
  Label1->setBuddy(sb_Element);
  oben->addWidget(Label1);
  oben->addWidget(sb_Element);
  oben->addStretch();

  tx_Fakten = new QTextBrowser(this);
  tx_Fakten->setObjectName(QStringLiteral("tx_Fakten"));
  tx_Fakten->setFont(Schrift(14));
  tx_Fakten->setAccessibleName(QStringLiteral("Angaben zum Element"));

  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(oben);
  spalte->addWidget(tx_Fakten);

  connect(sb_Element, &QSpinBox::valueChanged, this, [this] { Aktualisieren(); });
  connect(&haupt_, &Tfrm_GF::FeldGeaendert, this, [this] { Aktualisieren(); });
  connect(&haupt_, &Tfrm_GF::AnzeigeGeaendert, this, [this] { Aktualisieren(); });
  connect(&haupt_, &Tfrm_GF::ElementGewaehlt, this, [this](std::int32_t k) { ElementSetzen(k); });
  Aktualisieren();
  // Opened after a calculation or a cell: start with that element.
  if (haupt_.LetztesElement() >= 0) ElementSetzen(haupt_.LetztesElement());
}

void Elementinfo::ElementSetzen(std::int32_t k) {
  if (sb_Element->value() == k)
    Aktualisieren();
  else
    sb_Element->setValue(k);  // refreshes through valueChanged
}

void Elementinfo::Aktualisieren() {
  zeilen_.clear();
  const C_Galois* feld = akt_GF;
  if (!feld) {
    tx_Fakten->clear();
    return;
  }
  const std::int32_t n = feld->n();
  {
    const QSignalBlocker still(sb_Element);
    sb_Element->setRange(0, n - 1);
  }
  const std::int32_t k = sb_Element->value();
  const auto zeile = [this](const QString& name, const QString& wert) {
    zeilen_.append(name + QStringLiteral(": ") + wert);
  };

  zeile(QStringLiteral("Galoisfeld"),
        QStringLiteral("GF(%1) = GF(%2^%3)").arg(n).arg(feld->p()).arg(feld->q()));
  const C_Feldwissen* wissen = haupt_.Feldwissen();
  if (!wissen) {
    // Only the addition table: what the numbering and the addition say.
    zeile(QStringLiteral("Zahl"), QString::number(k));
    const PolyArray& polynome = feld->Zuordnungen();
    if (k < static_cast<std::int32_t>(polynome.size()))
      zeile(QStringLiteral("Polynom"),
            QString::fromStdString(polynome[static_cast<std::size_t>(k)].AlsText()));
    zeile(QStringLiteral("Additive Ordnung"), QString::number(k == 0 ? 1 : feld->p()));
    zeilen_.append(QString());
    zeilen_.append(
        QStringLiteral("Ohne irreduzibles Polynom gibt es keine Multiplikation; "
                       "weitere Angaben sind nicht möglich."));
  } else {
    Elementfakten f;
    try {
      f = ElementfaktenBerechnen(*wissen, k);
    } catch (const std::exception& e) {
      zeilen_.append(QStringLiteral("Die Angaben konnten nicht berechnet werden: ") +
                     QString::fromUtf8(e.what()));
      tx_Fakten->setPlainText(zeilen_.join('\n'));
      return;
    }
    zeile(QStringLiteral("Zahl"), QString::number(f.zahl));
    zeile(QStringLiteral("Polynom"), QString::fromStdString(f.polynom));
    zeile(QStringLiteral("Vektor"), QString::fromStdString(ElementText(*wissen, k, Darstellung::Vektor)));
    if (f.hex) zeile(QStringLiteral("Hex"), QString::fromStdString(*f.hex));
    if (wissen->IstKoerper() && k != 0)
      zeile(QStringLiteral("Potenz"), QString::fromStdString(ElementText(*wissen, k, Darstellung::Potenz)));
    zeile(QStringLiteral("Additive Ordnung"), QString::number(f.additiveOrdnung));
    zeile(QStringLiteral("Einheit"), JaNein(f.einheit));
    if (f.ordnung) zeile(QStringLiteral("Multiplikative Ordnung"), QString::number(*f.ordnung));
    if (f.inverses) zeile(QStringLiteral("Inverses"), haupt_.ElementMitText(*f.inverses));
    if (f.primitiv) zeile(QStringLiteral("Primitiv"), JaNein(*f.primitiv));
    if (f.alpha && f.log)
      zeile(QStringLiteral("Logarithmus zur Basis α = %1").arg(haupt_.ElementMitText(*f.alpha)),
            QString::number(*f.log));
    if (f.minimalpolynom) zeile(QStringLiteral("Minimalpolynom"), QString::fromStdString(*f.minimalpolynom));
    if (f.spur) zeile(QStringLiteral("Spur"), QString::number(*f.spur));
    if (f.norm) zeile(QStringLiteral("Norm"), QString::number(*f.norm));
    if (f.konjugierte) {
      QStringList k2;
      for (std::int32_t c : *f.konjugierte) k2.append(haupt_.ElementMitText(c));
      zeile(QStringLiteral("Konjugierte"), k2.join(QStringLiteral(", ")));
    }
    if (f.nullteiler) zeile(QStringLiteral("Nullteiler"), JaNein(*f.nullteiler));
    if (f.annihilatoren)
      zeile(QStringLiteral("Anzahl der y mit %1 · y = 0").arg(k), QString::number(*f.annihilatoren));
    if (!wissen->IstKoerper()) {
      zeilen_.append(QString());
      zeilen_.append(QStringLiteral("Das Polynom ist reduzibel – ein Ring, kein Körper."));
    }
  }

  QString html = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"2\">");
  for (const QString& z : zeilen_) {
    const qsizetype doppelpunkt = z.indexOf(QStringLiteral(": "));
    if (doppelpunkt < 0) {
      html += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(z.toHtmlEscaped());
    } else {
      html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                  .arg(z.left(doppelpunkt).toHtmlEscaped(), z.mid(doppelpunkt + 2).toHtmlEscaped());
    }
  }
  html += QStringLiteral("</table>");
  tx_Fakten->setHtml(html);
}
