#pragma once

#include <QString>

class QLabel;

// Shows text in a word-wrapped label of fixed size: as many lines as its
// height holds, broken at word boundaries or, for a long number, anywhere;
// when the text needs more lines, the last one shown ends in "…". The whole
// text is the tooltip and the accessible description.
void TextEinpassen(QLabel* label, const QString& text);

// The lines TextEinpassen shows for text in a box of breite x hoehe pixels
// with the label's font; for tests.
QString EingepassterText(const QLabel* label, const QString& text, int breite, int hoehe);

// Names a verdict label "Urteil: <text>" ("Urteil" while empty), so a screen
// reader says the verdict itself and not only the word; the change of name
// is announced to assistive technology.
void UrteilBenennen(QLabel* label, const QString& text);

// text with a zero-width space after every 8 characters of a run of more
// than 16 letters or digits, so a word-wrapped label can break a long
// number instead of cutting it off.
QString Umbrechbar(const QString& text);
