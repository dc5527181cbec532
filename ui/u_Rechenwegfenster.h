#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;
class Tfrm_GF;

// The non-modal window "Rechenweg": the worked steps of the calculator's last
// operation, as text with superscripts, and its LaTeX form for the clipboard.
class Rechenwegfenster : public QWidget {
  Q_OBJECT

 public:
  Rechenwegfenster(Tfrm_GF& haupt, QWidget* eltern = nullptr);

  // Reads the calculator's last operation again.
  void Aktualisieren();
  // Puts the LaTeX form on the clipboard.
  void btn_LatexClick();

  QString Text() const { return text_; }
  QString Latex() const { return latex_; }

  QTextBrowser* tx_Rechenweg;
  QPushButton* btn_Latex;

 private:
  Tfrm_GF& haupt_;
  QString text_;
  QString latex_;
};
