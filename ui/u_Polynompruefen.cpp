#include "ui/u_Polynompruefen.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "arithmetic/u_Polynomtext.h"
#include "arithmetic/u_Primzahlen.h"
#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"
#include "insight/u_Analyse.h"
#include "gross/u_GrosserKoerper.h"
#include "ui/u_Dialoge.h"
#include "ui/u_Hintergrund.h"
#include "ui/u_Schrift.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

QString Text(const Polynom& p) { return QString::fromStdString(p.AlsText()); }
QString Q(const std::string& t) { return QString::fromStdString(t); }

const QString KeinePrimzahl = QStringLiteral("p muss eine Primzahl sein (2, 3, 5, 7, …).");

// Thrown on the worker for an input the window refuses; shown as the only line.
struct Ablehnung {
  QString text;
};

// The analysis for p <= 2^31 - 1, with the suggestions of the table program.
QStringList KleinesP(std::int32_t p, const std::string& polynomText) {
  QStringList zeilen;
  const Polynomlesung lesung = FeldpolynomLesen(polynomText, p, -1);
  if (!lesung.polynom) throw Ablehnung{Q(lesung.fehler)};
  const Polynom& m = *lesung.polynom;
  const std::int32_t grad = lesung.grad;
  if (grad > AnalyseHoechstgrad(p))
    throw Ablehnung{QStringLiteral("Hier werden Polynome bis Grad %1 geprüft.").arg(AnalyseHoechstgrad(p))};
  const Modulanalyse a = ModulAnalysieren(m, p);
  zeilen.append(QStringLiteral("Polynom: ") + Text(m) + QStringLiteral(" über GF(%1), Grad %2").arg(p).arg(grad));
  zeilen.append(QStringLiteral("Urteil: ") + Q(a.urteil));
  zeilen.append(QStringLiteral("Faktorisierung: ") + Q(FaktorisierungText(a.faktoren)));
  if (a.ordnungX)
    zeilen.append(QStringLiteral("Ordnung von x: ") + Q(*a.ordnungX));
  else if (m.Koeffizient(0) != 0)
    zeilen.append(QStringLiteral("Ordnung von x: unbekannt – ") + Q(a.ordnungXGrund));
  zeilen.append(QStringLiteral("Einheiten im Restklassenring: ") + Q(a.einheiten));

  // Suggestions exist for the orders the program builds.
  std::int64_t ordnung = 1;
  for (std::int32_t i = 0; i < grad && ordnung <= MaxOrdnung; ++i) ordnung *= p;
  zeilen.append(QString());
  if (grad < 2) {
    zeilen.append(QStringLiteral("Vorschläge gibt es ab Grad 2."));
  } else if (ordnung > MaxOrdnung) {
    zeilen.append(QStringLiteral("Vorschläge gibt es für Ordnungen p^q bis %1.").arg(MaxOrdnung));
  } else {
    const Vorschlaege v = VorschlaegeBerechnen(p, grad);
    zeilen.append(QStringLiteral("Vorschläge für GF(%1^%2):").arg(p).arg(grad));
    if (v.conway) zeilen.append(QStringLiteral("Conway-Polynom: ") + Text(*v.conway));
    zeilen.append(QStringLiteral("Kleinstes primitives Polynom: ") + Text(v.kleinstesPrimitives));
    zeilen.append(QStringLiteral("Kleinstes irreduzibles Polynom: ") + Text(v.kleinstesIrreduzibles));
    zeilen.append(QStringLiteral("Anzahl irreduzibler Polynome: ") + Q(v.anzahlIrreduzibel));
    zeilen.append(QStringLiteral("Anzahl primitiver Polynome: ") + Q(v.anzahlPrimitiv));
    QStringList erste;
    for (const Polynom& i : v.irreduzible) erste.append(Text(i));
    zeilen.append(QStringLiteral("Die ersten irreduziblen: ") + erste.join(QStringLiteral(", ")));
  }
  return zeilen;
}

// Any larger prime: the large calculator reads p and the polynomial and
// gives the same analysis.
QStringList GrossesP(const std::string& pText, const std::string& polynomText) {
  if (polynomText.empty()) throw Ablehnung{QStringLiteral("Es wurde kein Polynom eingegeben.")};
  const C_GrosserKoerper k(pText, polynomText);
  const std::int32_t hoechstens = AnalyseHoechstgradBits(k.P().Bits());
  if (k.Q() > hoechstens)
    throw Ablehnung{QStringLiteral("Hier werden Polynome über diesem p bis Grad %1 geprüft.").arg(hoechstens)};
  const GkAnalyse a = k.Analysieren();
  const QString pName = Q(k.P().Dezimal());
  QStringList zeilen;
  zeilen.append(QStringLiteral("Polynom: ") + Q(GkPolynomText(k.Ring().Modul())) +
                QStringLiteral(" über GF(%1), Grad %2").arg(pName).arg(k.Q()));
  zeilen.append(QStringLiteral("Urteil: ") + Q(a.urteil));
  zeilen.append(QStringLiteral("Faktorisierung: ") + Q(GkFaktorisierungText(a.faktoren)));
  if (a.ordnungX)
    zeilen.append(QStringLiteral("Ordnung von x: ") + Q(a.ordnungX->Dezimal()));
  else if (k.Ring().Modul().front().Vorzeichen() != 0)
    zeilen.append(QStringLiteral("Ordnung von x: unbekannt – ") + Q(a.ordnungXGrund));
  zeilen.append(QStringLiteral("Einheiten im Restklassenring: ") + Q(a.einheiten.Dezimal()));
  zeilen.append(QString());
  zeilen.append(QStringLiteral("Vorschläge gibt es für Ordnungen p^q bis %1.").arg(MaxOrdnung));
  return zeilen;
}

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
  // Room for about 20 digits, and wider when a longer p is typed: the
  // edit grows with its text up to the window's width.
  const auto breiteAnpassen = [this] {
    const QFontMetrics m(ed_p->font());
    const int text = m.horizontalAdvance(ed_p->text()) + m.averageCharWidth() * 2 + 16;
    ed_p->setMinimumWidth(std::max(m.horizontalAdvance(QString(20, QLatin1Char('0'))) + 16, text));
  };
  connect(ed_p, &QLineEdit::textChanged, this, breiteAnpassen);
  breiteAnpassen();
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
  arbeit_ = new Hintergrundrechnung(this);
  anzeige = new Arbeitsanzeige(this, QStringLiteral("Prüft …"));
  anzeige->Beobachten(arbeit_);
  connect(arbeit_, &Hintergrundrechnung::abgebrochen, this, [this] {
    zeilen_ = QStringList{QStringLiteral("Die Prüfung wurde abgebrochen.")};
    Zeigen(true);
  });
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(gitter);
  spalte->addWidget(anzeige);
  spalte->addWidget(tx_Ergebnis);

  // Start with the current field's p and modulus, when there is one.
  if (const C_Galois* feld = akt_GF) {
    ed_p->setText(QString::number(feld->p()));
    if (feld->IrrPolynom()) ed_Polynom->setText(Text(*feld->IrrPolynom()));
  }
  if (ed_p->text().isEmpty()) ed_p->setText(QStringLiteral("2"));

  connect(btn_Pruefen, &QPushButton::clicked, this, [this] { btn_PruefenClick(); });
  FensterSchliessbar(this);
  connect(ed_Polynom, &QLineEdit::returnPressed, this, [this] { btn_PruefenClick(); });
  connect(ed_p, &QLineEdit::returnPressed, this, [this] { btn_PruefenClick(); });
  if (!ed_Polynom->text().isEmpty()) btn_PruefenClick();
}

bool Polynompruefen::Beschaeftigt() const { return arbeit_->Laeuft(); }

void Polynompruefen::btn_PruefenClick() {
  const std::string pText = ed_p->text().trimmed().toStdString();
  const std::string polynomText = ed_Polynom->text().trimmed().toStdString();
  std::int32_t klein = 0;
  const bool passt = TextZuInt(pText, klein);
  if ((passt && (klein < 2 || !IstPrimzahl(klein))) ||
      (!passt && pText.find_first_of("0123456789") == std::string::npos)) {
    arbeit_->Abbrechen();
    zeilen_ = QStringList{KeinePrimzahl};
    Zeigen(true);
    return;
  }
  arbeit_->Starten(
      [this, passt, klein, pText, polynomText](const Melder& melden) {
        QStringList zeilen;
        bool abgelehnt = false;
        try {
          zeilen = passt ? KleinesP(klein, polynomText) : GrossesP(pText, polynomText);
        } catch (const Ablehnung& a) {
          zeilen = QStringList{a.text};
          abgelehnt = true;
        }
        melden([this, zeilen, abgelehnt] {
          zeilen_ = zeilen;
          Zeigen(abgelehnt);
        });
      },
      [this](const QString& text) {
        zeilen_ = QStringList{QStringLiteral("Die Prüfung ist fehlgeschlagen: ") + text};
        Zeigen(true);
      });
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
