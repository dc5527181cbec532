#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/u_Dialoge.h"
#include "ui/u_Message.h"
#include "ui/u_Start.h"

namespace {

// Runs zeigen, which opens a modal dialog, and once that dialog is visible
// runs antwort on it. A guard closes a dialog that is still open after five
// seconds, so a wrong answer fails the test instead of hanging it.
bool Antworten(const std::function<QWidget*()>& offenerDialog, const std::function<void(QWidget*)>& antwort,
               const std::function<void()>& zeigen) {
  bool beantwortet = false;
  bool haengt = false;
  QTimer abfrage;
  abfrage.setInterval(10);
  QObject::connect(&abfrage, &QTimer::timeout, [&] {
    QWidget* d = offenerDialog();
    if (!beantwortet && d && d->isVisible()) {
      beantwortet = true;
      antwort(d);
    }
  });
  QTimer waechter;
  waechter.setSingleShot(true);
  QObject::connect(&waechter, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      haengt = true;
      d->done(-1);
    }
  });
  abfrage.start();
  waechter.start(5000);
  zeigen();
  return beantwortet && !haengt;
}

QString Zeile(int laenge) { return QString(laenge, QLatin1Char('m')); }

}  // namespace

class TestMessage : public QObject {
  Q_OBJECT

 private:
  Tfrm_Message* m = nullptr;

  // Shows through zeigen and presses Enter once the dialog is open.
  void MitEnter(const std::function<void()>& zeigen) {
    QVERIFY(Antworten([this] { return m; }, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); }, zeigen));
  }

 private slots:
  void init() { m = new Tfrm_Message; }
  void cleanup() {
    delete m;
    m = nullptr;
  }

  void Entwurf() {
    QCOMPARE(m->windowTitle(), QStringLiteral("frm_Message"));
    QCOMPARE(m->size(), QSize(313, 153));
    QCOMPARE(m->memo_Text->geometry(), QRect(8, 8, 297, 97));
    QCOMPARE(m->btn_ok->text(), QStringLiteral("OK"));
    QCOMPARE(m->btn_Ja->text(), QStringLiteral("&Ja"));
    QCOMPARE(m->btnNein->text(), QStringLiteral("&Nein"));
    QVERIFY(m->memo_Text->isReadOnly());
    QVERIFY(!m->memo_Text->isHidden() && m->btn_Ja->isHidden() && m->btnNein->isHidden());
    QVERIFY(!(m->windowFlags() & Qt::WindowCloseButtonHint));
  }

  void Groessen_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("memo");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("ok");
    QTest::addColumn<int>("nein");
    QTest::addColumn<int>("ja");
    QTest::newRow("keine Zeile") << "Info" << -1 << 100 << 124 << 25 << 32 << -54;
    QTest::newRow("leere Zeile") << "Meldung" << 0 << 100 << 124 << 25 << 32 << -54;
    QTest::newRow("11") << "Meldung" << 11 << 100 << 124 << 25 << 32 << -54;
    QTest::newRow("12") << "Info" << 12 << 108 << 132 << 29 << 40 << -46;
    QTest::newRow("13, halb abgerundet") << "Meldung" << 13 << 117 << 141 << 33 << 49 << -37;
    QTest::newRow("15, halb aufgerundet") << "Info" << 15 << 135 << 159 << 43 << 67 << -19;
    QTest::newRow("Frage 62") << "Frage" << 62 << 558 << 582 << 254 << 490 << 404;
  }
  void Groessen() {
    QFETCH(QString, art);
    QFETCH(int, laenge);
    QStringList zeilen;
    if (laenge >= 0) zeilen = {QStringLiteral("kurz"), Zeile(laenge), QStringLiteral("a")};
    if (laenge >= 0 && laenge < 4) zeilen = {Zeile(laenge)};
    MitEnter([&] {
      if (art == QLatin1String("Meldung")) m->Meldung(QStringLiteral("ACHTUNG"), Zeile(laenge));
      if (art == QLatin1String("Info")) m->Info(QStringLiteral("INFORMATION"), zeilen);
      if (art == QLatin1String("Frage")) m->Frage(QStringLiteral("FRAGE"), zeilen);
    });
    QTEST(m->memo_Text->width(), "memo");
    QTEST(m->width(), "dialog");
    QTEST(m->btn_ok->x(), "ok");
    QTEST(m->btnNein->x(), "nein");
    QTEST(m->btn_Ja->x(), "ja");
    // Heights and tops never change.
    QCOMPARE(m->height(), 153);
    QCOMPARE(m->memo_Text->geometry().top(), 8);
    QCOMPARE(m->memo_Text->height(), 97);
    for (QPushButton* b : {m->btn_ok, m->btn_Ja, m->btnNein}) QCOMPARE(b->y(), 120);
  }

  void MeldungZentriertMitOk() {
    MitEnter([&] { m->Meldung(QStringLiteral("ACHTUNG"), QStringLiteral("Eine Zeile")); });
    QCOMPARE(m->windowTitle(), QStringLiteral("ACHTUNG"));
    QCOMPARE(m->memo_Text->toPlainText(), QStringLiteral("Eine Zeile"));
    QCOMPARE(m->memo_Text->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    QVERIFY(!m->btn_ok->isHidden() && m->btn_Ja->isHidden() && m->btnNein->isHidden());
    QCOMPARE(m->result(), int(mrOk));
  }

  void InfoNachFrageLinksMitOk() {
    QVERIFY(Antworten([this] { return m; },
                      [](QWidget*) { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); },
                      [&] { m->Frage(QStringLiteral("FRAGE"), {QStringLiteral("?")}); }));
    MitEnter([&] { m->Info(QStringLiteral("INFORMATION"), {QStringLiteral("a"), QStringLiteral("bb")}); });
    QCOMPARE(m->memo_Text->toPlainText(), QStringLiteral("a\nbb"));
    QCOMPARE(m->memo_Text->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);
    QVERIFY(!m->btn_ok->isHidden() && m->btn_Ja->isHidden() && m->btnNein->isHidden());
    QCOMPARE(m->result(), int(mrOk));
  }

  void ZellInfoRegel_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("striche");
    QTest::newRow("7 und 5") << QStringList{QStringLiteral("1:  x^2"), QStringLiteral("2:  x")} << 16;
    QTest::newRow("leer") << QStringList{} << 2;
  }
  void ZellInfoRegel() {
    QFETCH(QStringList, zeilen);
    QFETCH(int, striche);
    const QStringList vorher = zeilen;
    MitEnter([&] { m->ZellInfo(QStringLiteral("ADDITION"), zeilen, QStringLiteral("3:  x^2+x")); });
    QCOMPARE(zeilen.size(), vorher.size() + 2);
    QCOMPARE(zeilen.mid(0, vorher.size()), vorher);
    QCOMPARE(zeilen[vorher.size()], QString(striche, QLatin1Char('_')));
    QCOMPARE(zeilen.last(), QStringLiteral("3:  x^2+x"));
    QCOMPARE(m->memo_Text->toPlainText(), zeilen.join(QLatin1Char('\n')));
    QVERIFY(!m->btn_ok->isHidden() && m->btn_Ja->isHidden());
    QCOMPARE(m->memo_Text->width(), std::max(100, 9 * striche));
  }

  void FrageAntworten_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("Ja geklickt") << "Ja" << int(mrYes);
    QTest::newRow("Nein geklickt") << "Nein" << int(mrNo);
    QTest::newRow("Enter") << "Enter" << int(mrYes);
    QTest::newRow("Esc") << "Esc" << int(mrNo);
    QTest::newRow("Alt+N") << "Alt+N" << int(mrNo);
    QTest::newRow("J") << "J" << int(mrYes);
    QTest::newRow("N") << "N" << int(mrNo);
    QTest::newRow("Umschalt+N") << "Umschalt+N" << int(mrNo);
  }
  void FrageAntworten() {
    QFETCH(QString, antwort);
    int ergebnis = 0;
    QVERIFY(Antworten([this] { return m; },
                      [&](QWidget* d) {
                        QVERIFY(m->btn_ok->isHidden() && !m->btn_Ja->isHidden() && !m->btnNein->isHidden());
                        if (antwort == QLatin1String("Ja")) QTest::mouseClick(m->btn_Ja, Qt::LeftButton);
                        if (antwort == QLatin1String("Nein")) QTest::mouseClick(m->btnNein, Qt::LeftButton);
                        if (antwort == QLatin1String("Enter")) QTest::keyClick(d, Qt::Key_Return);
                        if (antwort == QLatin1String("Esc")) QTest::keyClick(d, Qt::Key_Escape);
                        if (antwort == QLatin1String("Alt+N")) QTest::keyClick(d, Qt::Key_N, Qt::AltModifier);
                        // Plain letters go where a user's keys go: to the focused button.
                        QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : d;
                        if (antwort == QLatin1String("J")) QTest::keyClick(fokus, Qt::Key_J);
                        if (antwort == QLatin1String("N")) QTest::keyClick(fokus, Qt::Key_N);
                        if (antwort == QLatin1String("Umschalt+N"))
                          QTest::keyClick(fokus, Qt::Key_N, Qt::ShiftModifier);
                      },
                      [&] { ergebnis = m->Frage(QStringLiteral("FRAGE"), {QStringLiteral("Wirklich?")}); }));
    QTEST(ergebnis, "ergebnis");
  }

  // The program's own error box is a German critical message box.
  void FehlerZeigenDeutsch() {
    QtDeutschInstallieren();
    EchteDialoge dialoge(m);
    QString text;
    QString knopf;
    QVERIFY(Antworten([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                      [&](QWidget* w) {
                        auto* box = static_cast<QMessageBox*>(w);
                        text = box->text();
                        knopf = box->buttons().value(0) ? box->buttons()[0]->text() : QString();
                        box->buttons()[0]->click();
                      },
                      [&] { dialoge.FehlerZeigen(QStringLiteral("'a' ist kein gültiger Integerwert")); }));
    QCOMPARE(text, QStringLiteral("'a' ist kein gültiger Integerwert"));
    QCOMPARE(knopf, QStringLiteral("OK"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  }

  // A help document that is missing, or that no program on the machine
  // opens, is named in a German error with the way to open it by hand.
  void DokumentOeffnenMeldetFehler() {
    struct Protokoll : EchteDialoge {
      using EchteDialoge::EchteDialoge;
      void FehlerZeigen(const QString& text) override { fehler.append(text); }
      QStringList fehler;
    } dialoge(m);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString fehlt = ordner.filePath(QStringLiteral("doc/index.html"));
    dialoge.DokumentOeffnen(fehlt);
    QCOMPARE(
        dialoge.fehler,
        QStringList{"Das Dokument " + fehlt +
                    " ist nicht vorhanden. Die Hilfe sucht ihre Dokumente im Ordner doc des Ordners, aus "
                    "dem das Programm gestartet wird, und im Ordner " +
                    QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zerlavik/doc") +
                    ", in dem ein installiertes Programm sie hat."});

    // Without an opener on the search path (a bare machine) the open fails.
    const QString handbuch = ordner.filePath(QStringLiteral("handbuch.doc"));
    QFile datei(handbuch);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    const QByteArray suchpfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(ordner.path()));
    dialoge.DokumentOeffnen(handbuch);
    qputenv("PATH", suchpfad);
    QCOMPARE(dialoge.fehler.size(), 2);
    QCOMPARE(dialoge.fehler[1],
             "Das Dokument " + handbuch +
                 " konnte nicht geöffnet werden: Auf diesem Rechner ist kein Programm zum Öffnen "
                 "eingerichtet (unter Debian und Ubuntu stellt das Paket xdg-utils es bereit). Bitte öffnen "
                 "Sie die Datei von Hand, zum Beispiel im Dateimanager oder mit einer Textverarbeitung wie "
                 "LibreOffice Writer.");
    QVERIFY(DokumentFehlerText(QStringLiteral("/a/index.html"), true).endsWith("mit einem Webbrowser."));
  }

  // EchteDialoge shows the message dialog it is given.
  void EchteDialogeNutzenMessage() {
    EchteDialoge dialoge(m);
    int ergebnis = 0;
    QVERIFY(Antworten([this] { return m; }, [&](QWidget*) { m->btn_Ja->click(); },
                      [&] { ergebnis = dialoge.Frage(QStringLiteral("FRAGE"), {QStringLiteral("x")}); }));
    QCOMPARE(ergebnis, int(mrYes));
    QCOMPARE(m->windowTitle(), QStringLiteral("FRAGE"));
  }

  // Developer path: with ZERLAVIK_BILDER set to a folder, writes pictures of
  // a cell report and of a long question there.
  void Bilder() {
    const QString ordner = qEnvironmentVariable("ZERLAVIK_BILDER");
    if (ordner.isEmpty()) QSKIP("ZERLAVIK_BILDER nicht gesetzt");
    bool gespeichert = false;
    const auto speichern = [&](const QString& name) {
      return [&, name](QWidget* d) {
        gespeichert = d->grab().save(ordner + name);
        QTest::keyClick(d, Qt::Key_Return);
      };
    };
    QStringList zeilen{QStringLiteral("15:  x^3+x^2+x+1"), QStringLiteral("14:  x^3+x^2+x")};
    QVERIFY(
        Antworten([this] { return m; }, speichern("/zellinfo.png"),
                  [&] { m->ZellInfo(QStringLiteral("MULTPLIKATION"), zeilen, QStringLiteral("3:  x+1")); }));
    QVERIFY(gespeichert);
    const QStringList frage{
        QStringLiteral("Es ist bereits ein Galoisfeld 16 mit dem Polynom: x^4+x+1 berechnet worden."),
        QStringLiteral("Soll die Berechnung mit dem neu eingegebenen Polynom nochmal ausgeführt werden?"),
        QStringLiteral(" "), QStringLiteral("Bei Nein wird das berechnete Galoisfeld geladen.")};
    QVERIFY(Antworten([this] { return m; }, speichern("/frage.png"),
                      [&] { m->Frage(QStringLiteral("FRAGE"), frage); }));
    QVERIFY(gespeichert);
    QVERIFY(Antworten([this] { return m; }, speichern("/meldung.png"),
                      [&] {
                        m->Meldung(QStringLiteral("ACHTUNG"),
                                   QStringLiteral("Es dürfen nur positive ganze Zahlen eingegeben werden!"));
                      }));
  }
};

QTEST_MAIN(TestMessage)
#include "test_u_Message.moc"
