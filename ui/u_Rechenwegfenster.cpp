#include "ui/u_Rechenwegfenster.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "insight/u_Rechenweg.h"
#include "ui/u_Rechner.h"
#include "ui/u_Schrift.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

std::optional<Rechenweg> WegDerRechnung(const Taschenrechner::Rechnung&) { return std::nullopt; }

}  // namespace

Rechenwegfenster::Rechenwegfenster(Tfrm_GF& haupt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), haupt_(haupt) {
  setObjectName(QStringLiteral("Rechenweg"));
  setWindowTitle(QStringLiteral("Rechenweg"));
  setFont(Schrift(13));
  resize(620, 460);
  tx_Rechenweg = new QTextBrowser(this);
  tx_Rechenweg->setObjectName(QStringLiteral("tx_Rechenweg"));
  tx_Rechenweg->setFont(Schrift(16));
  btn_Latex = new QPushButton(QStringLiteral("&LaTeX kopieren"), this);
  btn_Latex->setObjectName(QStringLiteral("btn_Latex"));
  btn_Latex->setAutoDefault(false);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(btn_Latex);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(tx_Rechenweg);
  spalte->addLayout(unten);
  connect(btn_Latex, &QPushButton::clicked, this, [this] { btn_LatexClick(); });
  connect(&haupt_, &Tfrm_GF::FeldGeaendert, this, [this] { Aktualisieren(); });
  Aktualisieren();
}

void Rechenwegfenster::Aktualisieren() {
  text_.clear();
  latex_.clear();
  const std::optional<Taschenrechner::Rechnung>& r = haupt_.Panel2->LetzteRechnung();
  std::optional<Rechenweg> weg;
  QString hinweis;
  if (!r || !akt_GF) {
    hinweis = QStringLiteral("Rechnen Sie im Taschenrechner; hier erscheint dann der Rechenweg.");
  } else if (r->feld != akt_GF) {
    hinweis = QStringLiteral("Die letzte Rechnung gehört zu einem anderen Galoisfeld.");
  } else {
    try {
      weg = WegDerRechnung(*r);
    } catch (const std::exception& e) {
      hinweis = QStringLiteral("Der Rechenweg konnte nicht erstellt werden: ") + QString::fromUtf8(e.what());
    }
  }
  if (!weg) {
    tx_Rechenweg->setPlainText(hinweis);
    btn_Latex->setEnabled(false);
    return;
  }
  text_ = QString::fromStdString(RechenwegAlsText(*weg, RwForm::Hochgestellt));
  latex_ = QString::fromStdString(RechenwegAlsLatex(*weg));
  tx_Rechenweg->setPlainText(text_);
  btn_Latex->setEnabled(true);
}

void Rechenwegfenster::btn_LatexClick() {
  if (!latex_.isEmpty()) QApplication::clipboard()->setText(latex_);
}
