#include "ui/u_Dialoge.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

#include "ui/u_Message.h"

Fortschrittsanzeige::~Fortschrittsanzeige() = default;

bool Fortschrittsanzeige::Melden(std::int64_t, std::int64_t) { return true; }

Dialoge::~Dialoge() = default;

QString Dialoge::DateiWaehlenLaden(const QString&, const QString&) { return {}; }

QString Dialoge::DateiWaehlenSpeichern(const QString&, const QString&, const QString&) { return {}; }

bool Dialoge::JaNeinFrage(Art, const std::string&) { return false; }

void Dialoge::Hinweis(const std::string&) {}

void Dialoge::DokumentOeffnen(const QString&) {}

std::unique_ptr<Fortschrittsanzeige> Dialoge::FortschrittAnzeigen(const QString&) {
  return std::make_unique<Fortschrittsanzeige>();
}

bool Dialoge::DruckerWaehlen(QPrinter&, const QString&) { return false; }

bool EchteDialoge::DruckerWaehlen(QPrinter& drucker, const QString& titel) {
  QPrintDialog dialog(&drucker, Fenster());
  dialog.setWindowTitle(titel);
  return dialog.exec() == QDialog::Accepted;
}

Tfrm_Message& EchteDialoge::Message() {
  Tfrm_Message* m = message_ ? message_ : frm_Message;
  if (m == nullptr) throw std::logic_error("Das Meldungsfenster ist noch nicht angelegt.");
  return *m;
}

QWidget* EchteDialoge::Fenster() const { return fenster_ ? fenster_ : QApplication::activeWindow(); }

void EchteDialoge::Meldung(const QString& titel, const QString& text) { Message().Meldung(titel, text); }

void EchteDialoge::Info(const QString& titel, const QStringList& zeilen) { Message().Info(titel, zeilen); }

void EchteDialoge::ZellInfo(const QString& titel, QStringList& zeilen, const QString& ergebnis) {
  Message().ZellInfo(titel, zeilen, ergebnis);
}

int EchteDialoge::Frage(const QString& titel, const QStringList& zeilen) {
  return Message().Frage(titel, zeilen);
}

void EchteDialoge::FehlerZeigen(const QString& text) {
  QMessageBox::critical(Fenster(), QStringLiteral("Fehler"), text);
}

QString EchteDialoge::DateiWaehlen(bool speichern, const QString& titel, const QString& filter,
                                   const QString& vorschlag) {
  QFileDialog dialog(Fenster(), titel);
  dialog.setNameFilter(filter);
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A typed name is used as typed, and the save guards ask about an
  // existing file themselves.
  dialog.setDefaultSuffix(QString());
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!ordner_.isEmpty()) dialog.setDirectory(ordner_);
  if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList gewaehlt = dialog.selectedFiles();
  if (gewaehlt.isEmpty() || gewaehlt.first().isEmpty()) return {};
  ordner_ = QFileInfo(gewaehlt.first()).absolutePath();
  return gewaehlt.first();
}

QString EchteDialoge::DateiWaehlenLaden(const QString& titel, const QString& filter) {
  return DateiWaehlen(false, titel, filter, {});
}

QString EchteDialoge::DateiWaehlenSpeichern(const QString& titel, const QString& filter,
                                            const QString& vorschlag) {
  return DateiWaehlen(true, titel, filter, vorschlag);
}

bool EchteDialoge::JaNeinFrage(Art art, const std::string& text) {
  const bool warnung = art == Art::Warnung;
  QMessageBox box(warnung ? QMessageBox::Warning : QMessageBox::Question,
                  QString::fromUtf8(warnung ? TitelWarnung : TitelBestaetigen), QString::fromUtf8(text),
                  QMessageBox::NoButton, Fenster());
  QPushButton* ja = box.addButton(QString::fromUtf8(KnopfJa), QMessageBox::YesRole);
  QPushButton* nein = box.addButton(QString::fromUtf8(KnopfNein), QMessageBox::NoRole);
  box.setDefaultButton(ja);
  box.setEscapeButton(nein);
  box.exec();
  return box.clickedButton() == ja;
}

void EchteDialoge::Hinweis(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zerlavik"), QString::fromUtf8(text), QMessageBox::Ok,
                  Fenster());
  box.exec();
}

QString InstallierteDokumente() {
  // The documents are data the program needs, so they do not live under
  // share/doc, which installations may leave out.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(ZERLAVIK_DOKUMENTE_RELATIV));
}

QString DokumentSuchen(const QString& name, const QString& arbeitsordner, const QString& installiert) {
  const QString hier = arbeitsordner + QStringLiteral("/doc/") + name;
  if (QFileInfo(hier).isFile()) return hier;
  const QString dort = installiert + QLatin1Char('/') + name;
  return QFileInfo(dort).isFile() ? dort : hier;
}

QString DokumentFehlerText(const QString& pfad, bool vorhanden) {
  if (!vorhanden)
    return QStringLiteral(
               "Das Dokument %1 ist nicht vorhanden. Die Hilfe sucht ihre Dokumente im Ordner doc "
               "des Ordners, aus dem das Programm gestartet wird, und im Ordner %2, in dem ein "
               "installiertes Programm sie hat.")
        .arg(pfad, InstallierteDokumente());
  const bool html = pfad.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
  return QStringLiteral(
             "Das Dokument %1 konnte nicht geöffnet werden: Auf diesem Rechner ist kein Programm "
             "zum Öffnen eingerichtet (unter Debian und Ubuntu stellt das Paket xdg-utils es "
             "bereit). Bitte öffnen Sie die Datei von Hand, zum Beispiel im Dateimanager oder mit "
             "%2.")
      .arg(pfad, html ? QStringLiteral("einem Webbrowser")
                      : QStringLiteral("einer Textverarbeitung wie LibreOffice Writer"));
}

void EchteDialoge::DokumentOeffnen(const QString& pfad) {
  // Checked first: the desktop's opener starts for a missing file as well
  // and fails later where nobody sees it.
  if (!QFileInfo(pfad).isFile()) return FehlerZeigen(DokumentFehlerText(pfad, false));
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pfad))) FehlerZeigen(DokumentFehlerText(pfad, true));
}

std::unique_ptr<Fortschrittsanzeige> EchteDialoge::FortschrittAnzeigen(const QString& text) {
  return std::make_unique<Fortschrittsdialog>(Fenster(), text);
}

Fortschrittsdialog::Fortschrittsdialog(QWidget* fenster, const QString& text)
    : dialog_(std::make_unique<QProgressDialog>(text, QStringLiteral("Abbrechen"), 0, Schritte, fenster)) {
  dialog_->setWindowTitle(QStringLiteral("Zerlavik"));
  dialog_->setMinimumWidth(320);
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(MindestDauerMs);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  uhr_.start();
}

Fortschrittsdialog::~Fortschrittsdialog() { dialog_->close(); }

bool Fortschrittsdialog::Melden(std::int64_t erledigt, std::int64_t gesamt) {
  const std::int64_t jetzt = uhr_.elapsed();
  if (jetzt - letzteMeldung_ < IntervallMs) return !dialog_->wasCanceled();
  letzteMeldung_ = jetzt;

  const std::int64_t wert =
      gesamt > 0 ? std::clamp<std::int64_t>(erledigt * Schritte / gesamt, 0, Schritte) : 0;
  if (!dialog_->isVisible() && jetzt >= MindestDauerMs) dialog_->show();
  dialog_->setValue(static_cast<int>(wert));
  // Until the dialog blocks the window, input waits in the queue, so no
  // other command can start in the middle of this one; paint events and the
  // dialog's own cancel button are handled.
  QCoreApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents
                                                       : QEventLoop::ExcludeUserInputEvents);
  return !dialog_->wasCanceled();
}

void FensterSchliessbar(QWidget* fenster) {
  // One shortcut per key: two for the same key would be ambiguous and neither would fire.
  QList<QKeySequence> tasten = QKeySequence::keyBindings(QKeySequence::Close);
  for (const QKeySequence& extra : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    if (!tasten.contains(extra)) tasten.append(extra);
  for (const QKeySequence& taste : tasten) {
    auto* kuerzel = new QShortcut(taste, fenster);
    kuerzel->setContext(Qt::WindowShortcut);
    QObject::connect(kuerzel, &QShortcut::activated, fenster, &QWidget::close);
  }
}
