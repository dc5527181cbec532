#include "ui/u_Koerperinfo.h"

#include <QTextBrowser>
#include <QVBoxLayout>
#include <exception>

#include "insight/u_Analyse.h"
#include "insight/u_Darstellung.h"
#include "insight/u_Element.h"
#include "ui/u_Schrift.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

Koerperinfo::Koerperinfo(Tfrm_GF& haupt, QWidget* eltern) : QWidget(eltern, Qt::Window), haupt_(haupt) {
  setObjectName(QStringLiteral("Koerperinfo"));
  setWindowTitle(QStringLiteral("Körperinfo"));
  setFont(Schrift(13));
  resize(520, 460);
  tx_Info = new QTextBrowser(this);
  tx_Info->setObjectName(QStringLiteral("tx_Info"));
  tx_Info->setFont(Schrift(14));
  tx_Info->setAccessibleName(QStringLiteral("Angaben zum Körper"));
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(tx_Info);
  connect(&haupt_, &Tfrm_GF::FeldGeaendert, this, [this] { Aktualisieren(); });
  connect(&haupt_, &Tfrm_GF::AnzeigeGeaendert, this, [this] { Aktualisieren(); });
  Aktualisieren();
}

void Koerperinfo::Aktualisieren() {
  zeilen_.clear();
  const C_Galois* feld = akt_GF;
  if (!feld) {
    tx_Info->clear();
    return;
  }
  const std::int32_t n = feld->n(), p = feld->p(), q = feld->q();
  const auto zeile = [this](const QString& name, const QString& wert) {
    zeilen_.append(name + QStringLiteral(": ") + wert);
  };
  const auto element = [this](std::int32_t k) { return haupt_.ElementMitText(k); };

  zeile(QStringLiteral("p"), QString::number(p));
  zeile(QStringLiteral("q"), QString::number(q));
  zeile(QStringLiteral("n"), QStringLiteral("%1 = %2^%3").arg(n).arg(p).arg(q));

  bool koerper = q == 1;
  if (q == 1) {
    zeile(QStringLiteral("Modul"), QStringLiteral("keiner; gerechnet wird modulo %1").arg(p));
  } else if (!feld->IrrPolynom()) {
    zeile(QStringLiteral("Modul"), QStringLiteral("keiner; es gibt nur die Additionstabelle"));
  } else {
    const Polynom& m = *feld->IrrPolynom();
    zeile(QStringLiteral("Modul"), QString::fromStdString(m.AlsText()));
    try {
      const Modulanalyse a = ModulAnalysieren(m, p);
      koerper = a.irreduzibel;
      zeile(QStringLiteral("Analyse"), QString::fromStdString(a.urteil));
      if (!a.irreduzibel)
        zeile(QStringLiteral("Faktorisierung"), QString::fromStdString(FaktorisierungText(a.faktoren)));
      if (a.ordnungX) zeile(QStringLiteral("Ordnung von x"), QString::fromStdString(*a.ordnungX));
      zeile(QStringLiteral("Einheiten"), QString::fromStdString(a.einheiten));
    } catch (const std::exception& e) {
      zeile(QStringLiteral("Analyse"), QStringLiteral("nicht möglich: ") + QString::fromUtf8(e.what()));
    }
  }

  const C_Feldwissen* wissen = haupt_.Feldwissen();
  if (wissen && wissen->IstKoerper()) {
    const std::int32_t alpha = wissen->Alpha();
    QString a = element(alpha);
    if (q > 1 && alpha != p) a += QStringLiteral(" – x ist nicht primitiv");
    zeile(QStringLiteral("α"), a);
    zeile(QStringLiteral("Primitive Elemente"), QString::number(wissen->AnzahlPrimitive()));
    // GF(p^d) for every d | q: 0 and the powers of alpha^((n-1)/(p^d-1)).
    QStringList teil;
    for (std::int32_t d = 1; d <= q; ++d) {
      if (q % d != 0) continue;
      std::int32_t groesse = 1;
      for (std::int32_t i = 0; i < d; ++i) groesse *= p;
      QString text = QStringLiteral("GF(%1^%2) mit %3 Elementen").arg(p).arg(d).arg(groesse);
      if (groesse <= 16 && d < q) {
        const std::int32_t schritt = (n - 1) / (groesse - 1);
        QStringList elemente{element(0)};
        for (std::int32_t j = 0; j < groesse - 1; ++j) elemente.append(element(wissen->Exp(j * schritt)));
        text += QStringLiteral(": {") + elemente.join(QStringLiteral(", ")) + QStringLiteral("}");
      }
      teil.append(text);
    }
    zeile(QStringLiteral("Teilkörper"), teil.join(QStringLiteral("; ")));
  } else if (feld->HatMultiplikation() && !koerper) {
    zeile(QStringLiteral("Teilkörper"), QStringLiteral("keine Angabe – ein Ring, kein Körper"));
  }

  QString html = QStringLiteral("<h3>GF(%1)</h3><table cellspacing=\"2\" cellpadding=\"2\">").arg(n);
  for (const QString& z : zeilen_) {
    const qsizetype doppelpunkt = z.indexOf(QStringLiteral(": "));
    QString wert = z.mid(doppelpunkt + 2).toHtmlEscaped();
    if (z.startsWith(QStringLiteral("Teilkörper: ")) && wert.contains(';'))
      wert.replace(QStringLiteral("; "), QStringLiteral("<br>"));
    if (z.startsWith(QStringLiteral("Analyse: ")) && !koerper)
      wert = QStringLiteral("<span style=\"color:#c00000\">") + wert + QStringLiteral("</span>");
    html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                .arg(z.left(doppelpunkt).toHtmlEscaped(), wert);
  }
  html += QStringLiteral("</table>");
  tx_Info->setHtml(html);
}
