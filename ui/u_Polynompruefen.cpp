#include "ui/u_Polynompruefen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <exception>

#include "arithmetic/u_Polynomtext.h"
#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"
#include "insight/u_Analyse.h"
#include "ui/u_Schrift.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

QString Text(const Polynom& p) { return QString::fromStdString(p.AlsText()); }

}  // namespace

Polynompruefen::Polynompruefen(Tfrm_GF&, QWidget* eltern) : QWidget(eltern, Qt::Window) {
  setObjectName(QStringLiteral("Polynompruefen"));
  setWindowTitle(QStringLiteral("Polynom prüfen"));
  setFont(Schrift(13));
  resize(560, 480);

  Label1 = new QLabel(QStringLiteral("&p:"), this);
  ed_p = new QLineEdit(this);
  ed_p->setObjectName(QStringLiteral("ed_p"));
  ed_p->setFont(Schrift(17));
  ed_p->setMaximumWidth(120);
  Label1->setBuddy(ed_p);
  Label2 = new QLabel(QStringLiteral("P&olynom:"), this);
  ed_Polynom = new QLineEdit(this);
  ed_Polynom->setObjectName(QStringLiteral("ed_Polynom"));
  ed_Polynom->setFont(Schrift(17));
  ed_Polynom->setPlaceholderText(QStringLiteral("z. B. x^4+x+1"));
  Label2->setBuddy(ed_Polynom);
  btn_Pruefen = new QPushButton(QStringLiteral("P&rüfen"), this);
  btn_Pruefen->setObjectName(QStringLiteral("btn_Pruefen"));
  btn_Pruefen->setAutoDefault(false);
  tx_Ergebnis = new QTextBrowser(this);
  tx_Ergebnis->setObjectName(QStringLiteral("tx_Ergebnis"));
  tx_Ergebnis->setFont(Schrift(14));
  tx_Ergebnis->setAccessibleName(QStringLiteral("Ergebnis"));

  auto* gitter = new QGridLayout;
  gitter->addWidget(Label1, 0, 0);
  gitter->addWidget(ed_p, 0, 1, Qt::AlignLeft);
  gitter->addWidget(Label2, 1, 0);
  gitter->addWidget(ed_Polynom, 1, 1);
  gitter->addWidget(btn_Pruefen, 1, 2);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(gitter);
  spalte->addWidget(tx_Ergebnis);

  // Start with the current field's p and modulus, when there is one.
  if (const C_Galois* feld = akt_GF) {
    ed_p->setText(QString::number(feld->p()));
    if (feld->IrrPolynom()) ed_Polynom->setText(Text(*feld->IrrPolynom()));
  }
  if (ed_p->text().isEmpty()) ed_p->setText(QStringLiteral("2"));

  connect(btn_Pruefen, &QPushButton::clicked, this, [this] { btn_PruefenClick(); });
  connect(ed_Polynom, &QLineEdit::returnPressed, this, [this] { btn_PruefenClick(); });
  connect(ed_p, &QLineEdit::returnPressed, this, [this] { btn_PruefenClick(); });
  if (!ed_Polynom->text().isEmpty()) btn_PruefenClick();
}

void Polynompruefen::btn_PruefenClick() {
  zeilen_.clear();
  std::int32_t p = 0;
  if (!TextZuInt(ed_p->text().trimmed().toStdString(), p) || p < 2 || !IstPrimzahl(p)) {
    zeilen_.append(QStringLiteral("p muss eine Primzahl sein (2, 3, 5, 7, …)."));
    Zeigen(true);
    return;
  }
  const Polynomlesung lesung = FeldpolynomLesen(ed_Polynom->text().trimmed().toStdString(), p, -1);
  if (!lesung.polynom) {
    zeilen_.append(QString::fromStdString(lesung.fehler));
    Zeigen(true);
    return;
  }
  const Polynom& m = *lesung.polynom;
  const std::int32_t grad = lesung.grad;
  if (grad > MaxPruefgrad) {
    zeilen_.append(QStringLiteral("Hier werden Polynome bis Grad %1 geprüft.").arg(MaxPruefgrad));
    Zeigen(true);
    return;
  }
  try {
    const Modulanalyse a = ModulAnalysieren(m, p);
    zeilen_.append(QStringLiteral("Polynom: ") + Text(m) +
                   QStringLiteral(" über GF(%1), Grad %2").arg(p).arg(grad));
    zeilen_.append(QStringLiteral("Urteil: ") + QString::fromStdString(a.urteil));
    zeilen_.append(QStringLiteral("Faktorisierung: ") +
                   QString::fromStdString(FaktorisierungText(a.faktoren)));
    if (a.ordnungX) zeilen_.append(QStringLiteral("Ordnung von x: ") + QString::fromStdString(*a.ordnungX));
    zeilen_.append(QStringLiteral("Einheiten im Restklassenring: ") + QString::fromStdString(a.einheiten));

    // Suggestions exist for the orders the program builds.
    std::int64_t ordnung = 1;
    for (std::int32_t i = 0; i < grad && ordnung <= MaxOrdnung; ++i) ordnung *= p;
    zeilen_.append(QString());
    if (grad < 2) {
      zeilen_.append(QStringLiteral("Vorschläge gibt es ab Grad 2."));
    } else if (ordnung > MaxOrdnung) {
      zeilen_.append(QStringLiteral("Vorschläge gibt es für Ordnungen p^q bis %1.").arg(MaxOrdnung));
    } else {
      const Vorschlaege v = VorschlaegeBerechnen(p, grad);
      zeilen_.append(QStringLiteral("Vorschläge für GF(%1^%2):").arg(p).arg(grad));
      if (v.conway) zeilen_.append(QStringLiteral("Conway-Polynom: ") + Text(*v.conway));
      zeilen_.append(QStringLiteral("Kleinstes primitives Polynom: ") + Text(v.kleinstesPrimitives));
      zeilen_.append(QStringLiteral("Kleinstes irreduzibles Polynom: ") + Text(v.kleinstesIrreduzibles));
      zeilen_.append(QStringLiteral("Anzahl irreduzibler Polynome: ") +
                     QString::fromStdString(v.anzahlIrreduzibel));
      zeilen_.append(QStringLiteral("Anzahl primitiver Polynome: ") +
                     QString::fromStdString(v.anzahlPrimitiv));
      QStringList erste;
      for (const Polynom& i : v.irreduzible) erste.append(Text(i));
      zeilen_.append(QStringLiteral("Die ersten irreduziblen: ") + erste.join(QStringLiteral(", ")));
    }
  } catch (const std::exception& e) {
    zeilen_.clear();
    zeilen_.append(QStringLiteral("Die Prüfung ist fehlgeschlagen: ") + QString::fromUtf8(e.what()));
    Zeigen(true);
    return;
  }
  Zeigen(false);
}

void Polynompruefen::Zeigen(bool fehler) {
  QString html;
  for (const QString& z : zeilen_) {
    if (z.isEmpty()) {
      html += QStringLiteral("<div style=\"margin-top:8px\"></div>");
      continue;
    }
    const qsizetype doppelpunkt = z.indexOf(QStringLiteral(": "));
    QString zeile = doppelpunkt < 0 ? z.toHtmlEscaped()
                                    : QStringLiteral("<b>%1:</b> %2")
                                          .arg(z.left(doppelpunkt).toHtmlEscaped(),
                                               z.mid(doppelpunkt + 2).toHtmlEscaped());
    if (fehler || (z.startsWith(QStringLiteral("Urteil: ")) && z.contains(QStringLiteral("reduzibel:"))))
      zeile = QStringLiteral("<span style=\"color:#c00000\">") + zeile + QStringLiteral("</span>");
    html += QStringLiteral("<div>") + zeile + QStringLiteral("</div>");
  }
  tx_Ergebnis->setHtml(html);
}
