#pragma once

#include <QStringList>
#include <QWidget>

class QTextBrowser;
class Tfrm_GF;

// The window "Körperinfo": p, q, n, the modulus with its analysis, alpha,
// the number of primitive elements and the subfields of the current field.
// Follows every change of the field.
class Koerperinfo : public QWidget {
  Q_OBJECT

 public:
  Koerperinfo(Tfrm_GF& haupt, QWidget* eltern = nullptr);

  void Aktualisieren();
  // The facts as plain lines "Name: Wert", as shown.
  QStringList Zeilen() const { return zeilen_; }

  QTextBrowser* tx_Info;

 private:
  Tfrm_GF& haupt_;
  QStringList zeilen_;
};
