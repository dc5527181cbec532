#include "ui/u_Textanzeige.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

QString EingepassterText(const QLabel* label, const QString& text, int breite, int hoehe) {
  if (text.isEmpty() || breite <= 0) return text;
  const QFontMetrics metrik(label->font());
  // Unchanged where the label's own word wrap fits it.
  const QRect ganz = metrik.boundingRect(QRect(0, 0, breite, 1 << 20), Qt::TextWordWrap, text);
  if (ganz.width() <= breite && ganz.height() <= hoehe) return text;
  const int hoechstens = std::max(1, hoehe / std::max(1, metrik.lineSpacing()));
  QTextLayout satz(text, label->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  satz.setTextOption(option);
  QStringList zeilen;
  satz.beginLayout();
  for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
    z.setLineWidth(breite);
    if (zeilen.size() == hoechstens - 1) {
      // The last line that fits takes the rest, elided.
      const QString rest = text.mid(z.textStart()).simplified();
      zeilen.append(metrik.elidedText(rest, Qt::ElideRight, breite));
      break;
    }
    zeilen.append(text.mid(z.textStart(), z.textLength()).trimmed());
  }
  satz.endLayout();
  return zeilen.join(QLatin1Char('\n'));
}

void TextEinpassen(QLabel* label, const QString& text) {
  const QMargins rand = label->contentsMargins();
  label->setText(EingepassterText(label, text, label->width() - rand.left() - rand.right(),
                                  label->height() - rand.top() - rand.bottom()));
  label->setToolTip(text);
  label->setAccessibleDescription(text);
}

void UrteilBenennen(QLabel* label, const QString& text) {
  const QString name = text.isEmpty() ? QStringLiteral("Urteil") : QStringLiteral("Urteil: ") + text;
  if (label->accessibleName() == name) return;
  label->setAccessibleName(name);
  // Qt 6.4 sends no event for a new accessible name; screen readers
  // announce the change on NameChanged.
  QAccessibleEvent ereignis(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&ereignis);
}

QString Umbrechbar(const QString& text) {
  constexpr qsizetype Lauf = 16, Stueck = 8;
  QString r;
  r.reserve(text.size() + text.size() / Stueck);
  qsizetype i = 0;
  while (i < text.size()) {
    qsizetype j = i;
    while (j < text.size() && text[j].isLetterOrNumber()) ++j;
    if (j - i > Lauf) {
      for (qsizetype k = i; k < j; ++k) {
        if (k > i && (k - i) % Stueck == 0) r += QChar(0x200B);
        r += text[k];
      }
    } else {
      r += text.mid(i, j - i);
    }
    if (j < text.size()) r += text[j];
    i = j + 1;
  }
  return r;
}
