#pragma once

#include <QFrame>
#include <cstdint>

class Dialoge;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The calculator panel of the main window (Panel2): two element numbers of
// akt_GF and the four operations, looked up in the field's tables. "-" and
// "/" give the x with x + a = b and x * a = b, that is b - a and b / a.
class Taschenrechner : public QFrame {
  Q_OBJECT

 public:
  Taschenrechner(Dialoge& dialoge, QWidget* eltern);

  // 0 valid, 1 not a whole number (the empty text included), 2 a whole
  // number outside 0 ... n - 1 of akt_GF.
  std::uint8_t OperandPruefen(const QString& text) const;
  void EinErgebnisZeigen();
  void MehrereErgebnisseZeigen();

  void ed_Op1Change();
  void ed_Op2Change();
  void btn_plusClick();
  void btn_minusClick();
  void btn_malClick();
  void btn_divClick();

  QLabel* Label1;
  QLineEdit* ed_Op1;
  QLineEdit* ed_Op2;
  QLabel* Label3;
  QLabel* lb_Ergebnis;
  QListWidget* ListMehrereErgebnisse;
  QLabel* lb_mehrereErg;
  QPushButton* btn_plus;
  QPushButton* btn_minus;
  QPushButton* btn_mal;
  QPushButton* btn_div;

 private:
  enum class Rechenart { Plus, Minus, Mal, Durch };
  void OperandGeaendert(QLineEdit* ed);
  void Rechnen(Rechenart art);
  void ErgebnisSetzen(const QString& text);

  Dialoge& dialoge_;
};
