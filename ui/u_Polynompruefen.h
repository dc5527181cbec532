#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class Tfrm_GF;

// The window "Polynom prüfen": any prime p and any monic polynomial over
// GF(p), analysed (irreducible, primitive, factorisation), with the
// suggestions for its degree.
class Polynompruefen : public QWidget {
  Q_OBJECT

 public:
  // Degrees above this are refused here: the factorisation would keep the
  // window busy for a long time.
  static constexpr std::int32_t MaxPruefgrad = 2000;

  Polynompruefen(Tfrm_GF& haupt, QWidget* eltern = nullptr);

  // Analyses what the two edits hold.
  void btn_PruefenClick();
  // The result as plain lines, as shown.
  QStringList Zeilen() const { return zeilen_; }

  QLabel* Label1;
  QLineEdit* ed_p;
  QLabel* Label2;
  QLineEdit* ed_Polynom;
  QPushButton* btn_Pruefen;
  QTextBrowser* tx_Ergebnis;

 private:
  void Zeigen(bool fehler);
  QStringList zeilen_;
};
