#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QSpinBox;
class QTextBrowser;
class Tfrm_GF;

// The non-modal window "Elementinfo": the facts of one element of the
// current field, chosen in a spin box or taken from the last calculator
// result and the last selected table cell.
class Elementinfo : public QWidget {
  Q_OBJECT

 public:
  Elementinfo(Tfrm_GF& haupt, QWidget* eltern = nullptr);

  // Shows element k of the current field (clamped to 0 ... n - 1).
  void ElementSetzen(std::int32_t k);
  // Reads the current field and representation again.
  void Aktualisieren();
  // The facts as plain lines "Name: Wert", as shown.
  QStringList Zeilen() const { return zeilen_; }

  QLabel* Label1;
  QSpinBox* sb_Element;
  QTextBrowser* tx_Fakten;

 private:
  Tfrm_GF& haupt_;
  QStringList zeilen_;
};
