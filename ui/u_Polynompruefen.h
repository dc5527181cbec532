#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>

class Arbeitsanzeige;
class Hintergrundrechnung;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class Tfrm_GF;

// The window "Polynom prüfen": any prime p and any monic polynomial over
// GF(p), analysed (irreducible, primitive, factorisation), with the
// suggestions for its degree. Primes above 2^31 - 1 (also as expressions
// such as 2^61-1) get the analysis of the large calculator. The analysis runs
// on a worker thread with a busy sign and "Abbrechen".
class Polynompruefen : public QWidget {
  Q_OBJECT

 public:
  Polynompruefen(Tfrm_GF& haupt, QWidget* eltern = nullptr);

  // Starts the analysis of what the two edits hold; the result replaces the
  // shown one when it comes.
  void btn_PruefenClick();
  // The result as plain lines, as shown.
  QStringList Zeilen() const { return zeilen_; }
  // Whether an analysis is running.
  bool Beschaeftigt() const;

  QLabel* Label1;
  QLineEdit* ed_p;
  QLabel* Label2;
  QLineEdit* ed_Polynom;
  QPushButton* btn_Pruefen;
  QTextBrowser* tx_Ergebnis;
  Arbeitsanzeige* anzeige;

 private:
  void Zeigen(bool fehler);
  QStringList zeilen_;
  Hintergrundrechnung* arbeit_;
};
