#include "ui/u_Message.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>

#include "ui/u_Dialoge.h"
#include "ui/u_Schrift.h"

Tfrm_Message* frm_Message = nullptr;

namespace {

// Half of an integer width, a half rounded to the even neighbour.
int HalbeBreite(int breite) {
  int h = breite / 2;
  if (breite % 2 != 0 && h % 2 != 0) ++h;
  return h;
}

QPushButton* Knopf(QWidget* eltern, const QString& text, int links) {
  auto* b = new QPushButton(text, eltern);
  b->setGeometry(links, 120, 76, 25);
  b->setFont(Schrift(16));
  return b;
}

}  // namespace

Tfrm_Message::Tfrm_Message(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frm_Message"));
  setWindowTitle(QStringLiteral("frm_Message"));
  setModal(true);
  setFont(Schrift(11));
  setFixedSize(313, 153);

  memo_Text = new QTextEdit(this);
  memo_Text->setObjectName(QStringLiteral("memo_Text"));
  memo_Text->setGeometry(8, 8, 297, 97);
  memo_Text->setReadOnly(true);
  memo_Text->setLineWrapMode(QTextEdit::WidgetWidth);
  memo_Text->setWordWrapMode(QTextOption::NoWrap);
  memo_Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_Text->setFocusPolicy(Qt::NoFocus);
  memo_Text->setTextInteractionFlags(Qt::NoTextInteraction);
  memo_Text->setFont(Schrift(16));
  QPalette pal = memo_Text->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Window));
  memo_Text->setPalette(pal);
  memo_Text->setPlainText(QStringLiteral("memo_Text"));

  btn_ok = Knopf(this, QStringLiteral("OK"), 128);
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_Ja = Knopf(this, QStringLiteral("&Ja"), 136);
  btn_Ja->setObjectName(QStringLiteral("btn_Ja"));
  btnNein = Knopf(this, QStringLiteral("&Nein"), 229);
  btnNein->setObjectName(QStringLiteral("btnNein"));
  btn_Ja->hide();
  btnNein->hide();
  btn_ok->setDefault(true);

  setTabOrder(btn_ok, btn_Ja);
  setTabOrder(btn_Ja, btnNein);

  for (QPushButton* b : {btn_ok, btn_Ja, btnNein})
    connect(b, &QPushButton::clicked, this, &Tfrm_Message::btn_okClick);
  connect(btn_ok, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(btn_Ja, &QPushButton::clicked, this, [this] { done(mrYes); });
  connect(btnNein, &QPushButton::clicked, this, [this] { done(mrNo); });
}

// A button closes the dialog through its result alone.
void Tfrm_Message::btn_okClick() {}

void Tfrm_Message::keyPressEvent(QKeyEvent* ereignis) {
  const Qt::KeyboardModifiers andere = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (btnNein->isVisible() && !(ereignis->modifiers() & andere)) {
    if (ereignis->key() == Qt::Key_J) return btn_Ja->animateClick();
    if (ereignis->key() == Qt::Key_N) return btnNein->animateClick();
  }
  QDialog::keyPressEvent(ereignis);
}

void Tfrm_Message::reject() { done(btnNein->isVisible() ? mrNo : mrOk); }

void Tfrm_Message::Ausrichten(Qt::Alignment ausrichtung) {
  QTextOption option = memo_Text->document()->defaultTextOption();
  option.setAlignment(ausrichtung);
  option.setWrapMode(QTextOption::NoWrap);
  memo_Text->document()->setDefaultTextOption(option);
}

void Tfrm_Message::KnoepfeZeigen(bool frage) {
  btn_ok->setVisible(!frage);
  btn_Ja->setVisible(frage);
  btnNein->setVisible(frage);
  btn_ok->setDefault(!frage);
  btn_Ja->setDefault(frage);
  btnNein->setDefault(false);
  (frage ? btn_Ja : btn_ok)->setFocus();
}

void Tfrm_Message::Meldung(const QString& titel, const QString& text) {
  const QStringList zeilen{text};
  Ausrichten(Qt::AlignHCenter);
  KnoepfeZeigen(false);
  Anzeigen(titel, zeilen);
}

void Tfrm_Message::Info(const QString& titel, const QStringList& zeilen) {
  Ausrichten(Qt::AlignLeft);
  KnoepfeZeigen(false);
  Anzeigen(titel, zeilen);
}

void Tfrm_Message::ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) {
  qsizetype laengste = 0;
  for (const QString& z : zeilen) laengste = std::max(laengste, z.size());
  zeilen.append(QStringLiteral("__").repeated(laengste + 1));
  zeilen.append(ergebnis);
  Info(titel, zeilen);
}

int Tfrm_Message::Frage(const QString& titel, const QStringList& zeilen) {
  Ausrichten(Qt::AlignLeft);
  KnoepfeZeigen(true);
  return Anzeigen(titel, zeilen);
}

int Tfrm_Message::Anzeigen(const QString& titel, const QStringList& zeilen) {
  setWindowTitle(titel);
  memo_Text->setPlainText(zeilen.join(QLatin1Char('\n')));

  qsizetype laengste = 0;
  for (const QString& z : zeilen) laengste = std::max(laengste, z.size());
  const int w = static_cast<int>(std::max<qsizetype>(100, 9 * laengste));

  memo_Text->resize(w, memo_Text->height());
  setFixedSize(w + 24, height());
  btn_ok->move(HalbeBreite(width()) - 37, btn_ok->y());
  btnNein->move(memo_Text->x() + memo_Text->width() - btnNein->width(), btnNein->y());
  btn_Ja->move(btnNein->x() - btn_Ja->width() - 10, btn_Ja->y());

  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    move(schirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  return exec();
}
