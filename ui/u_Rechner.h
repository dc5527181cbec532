#pragma once

#include <QFrame>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "field/u_Tabellenrechner.h"

class C_Galois;

class Dialoge;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The calculator panel of the main window (Panel2): two element numbers of
// akt_GF and the four operations. What they mean (operand checks, b - a,
// b / a with several or no quotients) is the core's TabellenRechnen; the
// panel shows what it answers.
class Taschenrechner : public QFrame {
  Q_OBJECT

 public:
  using Rechenart = Rechentaste;

  // The last operation that gave a result, for its worked steps.
  struct Rechnung {
    Rechenart art = Rechenart::Plus;
    std::int32_t op1 = 0;
    std::int32_t op2 = 0;
    const C_Galois* feld = nullptr;
    // The field's polynomial then; a new one makes the calculation stale.
    std::string polynom;

    // Whether the calculation belongs to the current field as it is now.
    bool Aktuell() const;
  };

  Taschenrechner(Dialoge& dialoge, QWidget* eltern);

  // The representation of a result shown in brackets after its number; an
  // empty text (representation Zahl) shows the number alone.
  void DarstellungSetzen(std::function<QString(std::int32_t)> darstellung);
  // Writes the last single result again in the current representation, as
  // long as it belongs to the current field.
  void ErgebnisNeuDarstellen();
  const std::optional<Rechnung>& LetzteRechnung() const { return letzte_; }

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
  // Caption under the buttons: what "-" and "/" solve.
  QLabel* lb_Erklaerung;

 signals:
  // An operation gave a result (one or several) for akt_GF.
  void Gerechnet();
  // A single result was shown.
  void ErgebnisGezeigt(std::int32_t k);

 private:
  void OperandGeaendert(QLineEdit* ed);
  void Rechnen(Rechenart art);
  void ErgebnisSetzen(const QString& text);
  void WertZeigen(std::int32_t k);

  Dialoge& dialoge_;
  std::function<QString(std::int32_t)> darstellung_;
  std::optional<Rechnung> letzte_;
  std::optional<std::int32_t> letzterWert_;
};
