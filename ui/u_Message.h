#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTextEdit;

// The one small modal dialog for every notice, question and table-cell
// report. It sizes itself to the longest line each time it is shown; its
// height and the tops of its controls never change.
class Tfrm_Message : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_Message(QWidget* eltern = nullptr);

  // One line, centred, OK.
  void Meldung(const QString& titel, const QString& text);
  // Several lines, left-aligned, OK.
  void Info(const QString& titel, const QStringList& zeilen);
  // Appends a rule of underscores longer than every given line and then the
  // result line to zeilen, and shows them as Info does.
  void ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis);
  // Several lines, left-aligned, Ja and Nein; mrYes or mrNo.
  int Frage(const QString& titel, const QStringList& zeilen);
  // Sizes and places the dialog for the lines and shows it modally.
  int Anzeigen(const QString& titel, const QStringList& zeilen);

  QTextEdit* memo_Text;
  QPushButton* btn_ok;
  QPushButton* btn_Ja;
  QPushButton* btnNein;

 public slots:
  // Esc and the window manager's close: Nein while the question is shown,
  // otherwise the same as OK.
  void reject() override;

 protected:
  // The plain keys J and N answer a question, as the underlined letters of
  // "&Ja" and "&Nein" promise.
  void keyPressEvent(QKeyEvent* ereignis) override;

 private slots:
  void btn_okClick();

 private:
  void Ausrichten(Qt::Alignment ausrichtung);
  void KnoepfeZeigen(bool frage);
};

extern Tfrm_Message* frm_Message;
