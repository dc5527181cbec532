#include "ui/u_Rechner.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"
#include "ui/u_Dialoge.h"
#include "ui/u_Schrift.h"
#include "ui/u_Zustand.h"

namespace {

QLabel* Beschriftung(QWidget* eltern, const QString& text, int links, int oben, int pixel) {
  auto* l = new QLabel(text, eltern);
  l->setFont(Schrift(pixel));
  l->move(links, oben);
  l->adjustSize();
  return l;
}

QLineEdit* Eingabe(QWidget* eltern, int links) {
  auto* e = new QLineEdit(eltern);
  e->setGeometry(links, 48, 121, 31);
  e->setFont(Schrift(19));
  return e;
}

QPushButton* Rechenknopf(QWidget* eltern, const QString& text, int links) {
  auto* b = new QPushButton(text, eltern);
  b->setGeometry(links, 85, 41, 33);
  b->setFont(Schrift(27, true));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

Taschenrechner::Taschenrechner(Dialoge& dialoge, QWidget* eltern) : QFrame(eltern), dialoge_(dialoge) {
  setObjectName(QStringLiteral("Panel2"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);

  Label1 = Beschriftung(this, QStringLiteral("Taschenrechner"), 16, 9, 27);
  ed_Op1 = Eingabe(this, 17);
  ed_Op2 = Eingabe(this, 168);
  Label3 = Beschriftung(this, QStringLiteral("="), 320, 48, 21);
  lb_Ergebnis = Beschriftung(this, QString(), 360, 48, 21);

  ListMehrereErgebnisse = new QListWidget(this);
  ListMehrereErgebnisse->setGeometry(360, 46, 89, 31);
  ListMehrereErgebnisse->setFont(Schrift(21));
  ListMehrereErgebnisse->setUniformItemSizes(true);
  ListMehrereErgebnisse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListMehrereErgebnisse->hide();

  lb_mehrereErg = Beschriftung(this, QStringLiteral("Es sind mehrere Ergebnisse vorhanden!"), 463, 49, 19);
  QPalette rot = lb_mehrereErg->palette();
  rot.setColor(QPalette::WindowText, Qt::red);
  lb_mehrereErg->setPalette(rot);
  lb_mehrereErg->hide();

  btn_plus = Rechenknopf(this, QStringLiteral("+"), 17);
  btn_minus = Rechenknopf(this, QStringLiteral("-"), 97);
  btn_mal = Rechenknopf(this, QStringLiteral("*"), 168);
  btn_div = Rechenknopf(this, QStringLiteral("/"), 248);
  btn_mal->setEnabled(false);
  btn_div->setEnabled(false);

  // Beside the specified layout: "-" and "/" give the x with x + Op1 = Op2
  // and x * Op1 = Op2, which the buttons alone do not tell.
  lb_Erklaerung = Beschriftung(this, QStringLiteral("−, / lösen x ∘ Op1 = Op2"), 17, 118, 10);
  lb_Erklaerung->setObjectName(QStringLiteral("lb_Erklaerung"));
  // Between the buttons and the panel's lower frame: as high as the font.
  lb_Erklaerung->resize(lb_Erklaerung->width(), lb_Erklaerung->fontMetrics().height());

  setTabOrder(ed_Op1, ed_Op2);
  setTabOrder(ed_Op2, btn_plus);
  setTabOrder(btn_plus, btn_minus);
  setTabOrder(btn_minus, btn_mal);
  setTabOrder(btn_mal, btn_div);
  setTabOrder(btn_div, ListMehrereErgebnisse);

  connect(ed_Op1, &QLineEdit::textChanged, this, [this] { Sicher(dialoge_, [this] { ed_Op1Change(); }); });
  connect(ed_Op2, &QLineEdit::textChanged, this, [this] { Sicher(dialoge_, [this] { ed_Op2Change(); }); });
  connect(btn_plus, &QPushButton::clicked, this, [this] { Sicher(dialoge_, [this] { btn_plusClick(); }); });
  connect(btn_minus, &QPushButton::clicked, this, [this] { Sicher(dialoge_, [this] { btn_minusClick(); }); });
  connect(btn_mal, &QPushButton::clicked, this, [this] { Sicher(dialoge_, [this] { btn_malClick(); }); });
  connect(btn_div, &QPushButton::clicked, this, [this] { Sicher(dialoge_, [this] { btn_divClick(); }); });
}

std::uint8_t Taschenrechner::OperandPruefen(const QString& text) const {
  return static_cast<std::uint8_t>(OperandUrteilen(text.toStdString(), akt_GF));
}

void Taschenrechner::ed_Op1Change() { OperandGeaendert(ed_Op1); }
void Taschenrechner::ed_Op2Change() { OperandGeaendert(ed_Op2); }

void Taschenrechner::OperandGeaendert(QLineEdit* ed) {
  const Operandurteil r = OperandUrteilen(ed->text().toStdString(), akt_GF);
  if (r == Operandurteil::Gueltig || ed->text().isEmpty()) return;
  dialoge_.Meldung(QStringLiteral("ACHTUNG"), QString::fromStdString(OperandMeldung(r, akt_GF)));
  if (r == Operandurteil::KeineZahl) ed->clear();
  ed->setFocus();
}

void Taschenrechner::EinErgebnisZeigen() {
  lb_mehrereErg->hide();
  ListMehrereErgebnisse->hide();
  lb_Ergebnis->show();
}

void Taschenrechner::MehrereErgebnisseZeigen() {
  lb_mehrereErg->show();
  ListMehrereErgebnisse->show();
  lb_Ergebnis->hide();
}

void Taschenrechner::ErgebnisSetzen(const QString& text) {
  lb_Ergebnis->setText(text);
  lb_Ergebnis->adjustSize();
}

bool Taschenrechner::Rechnung::Aktuell() const {
  const C_Galois* jetzt = akt_GF;
  if (!jetzt || jetzt != feld) return false;
  return polynom == (jetzt->IrrPolynom() ? jetzt->IrrPolynom()->AlsText() : std::string());
}

void Taschenrechner::DarstellungSetzen(std::function<QString(std::int32_t)> darstellung) {
  darstellung_ = std::move(darstellung);
}

void Taschenrechner::WertZeigen(std::int32_t k) {
  letzterWert_ = k;
  QString text = QString::number(k);
  const QString d = darstellung_ ? darstellung_(k) : QString();
  // A vector brings its own brackets: "193 (1,0,0,0,0,0,1,1)".
  if (d.startsWith('(') && d.endsWith(')'))
    text += QStringLiteral(" ") + d;
  else if (!d.isEmpty() && d != text)
    text += QStringLiteral(" (") + d + QStringLiteral(")");
  ErgebnisSetzen(text);
}

void Taschenrechner::ErgebnisNeuDarstellen() {
  if (!letzterWert_ || !letzte_ || !letzte_->Aktuell() || *letzterWert_ >= akt_GF->n()) return;
  if (lb_Ergebnis->isHidden()) return;
  WertZeigen(*letzterWert_);
}

void Taschenrechner::btn_plusClick() { Rechnen(Rechenart::Plus); }
void Taschenrechner::btn_minusClick() { Rechnen(Rechenart::Minus); }
void Taschenrechner::btn_malClick() { Rechnen(Rechenart::Mal); }
void Taschenrechner::btn_divClick() { Rechnen(Rechenart::Durch); }

void Taschenrechner::Rechnen(Rechenart art) {
  letzterWert_.reset();
  letzte_.reset();
  EinErgebnisZeigen();
  const Tabellenergebnis e =
      TabellenRechnen(akt_GF, art, ed_Op1->text().toStdString(), ed_Op2->text().toStdString());
  if (!e.gerechnet) {
    ErgebnisSetzen(QString::fromStdString(e.hinweis));
    emit Gerechnet();
    return;
  }
  const C_Galois& feld = *akt_GF;
  letzte_ = Rechnung{art, e.a, e.b, &feld, feld.IrrPolynom() ? feld.IrrPolynom()->AlsText() : std::string()};
  if (e.werte.empty()) {
    ErgebnisSetzen(QString::fromStdString(e.hinweis));
  } else if (e.werte.size() == 1) {
    WertZeigen(e.werte.front());
  } else {
    MehrereErgebnisseZeigen();
    ListMehrereErgebnisse->clear();
    QStringList zeilen;
    for (std::int32_t x : e.werte) zeilen.append(QString::number(x));
    ListMehrereErgebnisse->addItems(zeilen);
  }
  emit Gerechnet();
  if (letzterWert_) emit ErgebnisGezeigt(*letzterWert_);
}
