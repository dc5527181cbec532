// The window "Üben" driven by keyboard, and the dialog "Arbeitsblatt…":
// products in GF(8) with x^3+x+1 are recomputed here by carry-less
// multiplication and reduction, independent of the program.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

#include "tests/ui/PdfText.h"
#include "tests/ui/SkriptDialoge.h"
#include "tests/ui/Testfelder.h"
#include "ui/u_Arbeitsblattdialog.h"
#include "ui/u_Ueben.h"
#include "uebung/u_Antwort.h"

namespace {

// Carry-less product of two polynomials over GF(2), not reduced.
int Roh(int a, int b) {
  int r = 0;
  for (int i = 0; i < 8; ++i)
    if (b >> i & 1) r ^= a << i;
  return r;
}

// Reduced modulo x^3+x+1 (0b1011).
int Produkt8(int a, int b) {
  int r = Roh(a, b);
  for (int g = 7; g >= 3; --g)
    if (r >> g & 1) r ^= 0b1011 << (g - 3);
  return r;
}

QString Polynomtext(int a) {
  if (a == 0) return QStringLiteral("0");
  QStringList terme;
  for (int i = 15; i >= 0; --i)
    if (a >> i & 1) terme << (i == 0 ? QStringLiteral("1") : i == 1 ? QStringLiteral("x") : QStringLiteral("x^%1").arg(i));
  return terme.join(QLatin1Char('+'));
}

void NurArt(QListWidget* liste, const QString& name) {
  bool gefunden = false;
  for (int i = 0; i < liste->count(); ++i) {
    QListWidgetItem* e = liste->item(i);
    const bool diese = e->text() == name;
    gefunden = gefunden || diese;
    e->setCheckState(diese ? Qt::Checked : Qt::Unchecked);
  }
  QVERIFY2(gefunden, qPrintable(name));
}

void Tippen(QWidget* w, const QString& text) {
  QTest::keyClicks(w, text);
  QTest::keyClick(w, Qt::Key_Return);
}

}  // namespace

class TestUeben : public QObject {
  Q_OBJECT

 private:
  SkriptDialoge* d = nullptr;
  Tfrm_GF* f = nullptr;

  Uebenfenster* Oeffnen(const QString& seed, const QString& art) {
    f->MenUeben->trigger();
    Uebenfenster* u = f->UebenFenster();
    if (!u) return nullptr;
    NurArt(u->list_Arten, art);
    u->ed_Seed->setText(seed);
    QTest::keyClick(u->ed_Seed, Qt::Key_Return);
    return u;
  }

  static std::pair<int, int> Operanden(const Aufgabe& a) {
    return {std::stoi(a.a.value_or("-1")), std::stoi(a.b.value_or("-1"))};
  }

 private slots:
  void init() {
    d = new SkriptDialoge;
    f = new Tfrm_GF(*d);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    FeldZeigen(*f, Feld(8, 2, 3, QStringLiteral("x^3+x+1")));
  }
  void cleanup() {
    delete f;
    delete d;
  }

  void MenueUndNamen() {
    QCOMPARE(f->MenUeben->text(), QStringLiteral("&Üben…"));
    QCOMPARE(f->MenArbeitsblatt->text(), QStringLiteral("&Arbeitsblatt…"));
    Uebenfenster* u = Oeffnen(QStringLiteral("1"), QStringLiteral("Produkt"));
    QVERIFY(u);
    QCOMPARE(u->windowTitle(), QStringLiteral("Üben"));
    QVERIFY(!u->isModal());
    // Every control a reader reaches has a name.
    for (QWidget* w : u->findChildren<QWidget*>()) {
      if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(u) || w->parentWidget() == nullptr) continue;
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
          qobject_cast<QListWidget*>(w) || qobject_cast<QTextBrowser*>(w))
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->metaObject()->className()));
    }
    QVERIFY(u->cb_Feld->currentText().contains(QStringLiteral("GF(8) mit x^3+x+1")));
  }

  // Enter checks, Enter again goes on; the score counts; the answer line
  // keeps the focus, so the keyboard alone suffices.
  void EnterPruefenUndWeiter() {
    Uebenfenster* u = Oeffnen(QStringLiteral("4711"), QStringLiteral("Produkt"));
    QVERIFY(u && u->AktuelleAufgabe());
    QCOMPARE(u->lb_Stand->text(), QStringLiteral("0 von 0 richtig"));
    int richtig = 0;
    for (int runde = 1; runde <= 6; ++runde) {
      const Aufgabe a = *u->AktuelleAufgabe();
      QCOMPARE(a.art, Aufgabenart::Produkt);
      QCOMPARE(u->lb_Nummer->text(), QStringLiteral("Aufgabe %1").arg(runde));
      QVERIFY(u->tx_Frage->toPlainText().contains(QString::fromStdString(a.frage)));
      const auto [x, y] = Operanden(a);
      QVERIFY(x >= 0 && x < 8 && y >= 0 && y < 8);
      const bool gut = runde % 3 != 0;
      // Right answers alternate between number and polynomial form.
      const QString antwort = gut ? (runde % 2 ? QString::number(Produkt8(x, y)) : Polynomtext(Produkt8(x, y)))
                                  : QString::number(Produkt8(x, y) ^ 1);
      Tippen(u->ed_Antwort, antwort);
      QVERIFY(u->Beurteilt());
      QCOMPARE(u->lb_Urteil->text(), gut ? QStringLiteral("richtig") : QStringLiteral("falsch"));
      QVERIFY(!u->lb_Rueckmeldung->text().isEmpty());
      richtig += gut;
      QCOMPARE(u->lb_Stand->text(), QStringLiteral("%1 von %2 richtig").arg(richtig).arg(runde));
      QTest::keyClick(u->ed_Antwort, Qt::Key_Return);
      QVERIFY(!u->Beurteilt());
      QVERIFY(u->ed_Antwort->text().isEmpty());
      QVERIFY(u->lb_Urteil->text().isEmpty());
    }
    QCOMPARE(u->lb_Stand->text(), QStringLiteral("4 von 6 richtig"));
  }

  // An unreadable answer is no verdict; an unreduced product is named.
  void UnlesbarUndDiagnose() {
    Uebenfenster* u = Oeffnen(QStringLiteral("99"), QStringLiteral("Produkt"));
    u->cb_Stufe->setCurrentIndex(2);
    QTest::keyClick(u->ed_Seed, Qt::Key_Return);
    QVERIFY(u->AktuelleAufgabe());
    Tippen(u->ed_Antwort, QStringLiteral("x^^2+"));
    QVERIFY(!u->Beurteilt());
    QVERIFY(u->lb_Urteil->text().isEmpty());
    QVERIFY(!u->lb_Rueckmeldung->text().isEmpty());
    QCOMPARE(u->lb_Stand->text(), QStringLiteral("0 von 0 richtig"));
    u->ed_Antwort->clear();

    // Find a product that needs the reduction (degree >= 3 before it).
    for (int i = 0; i < 40; ++i) {
      const Aufgabe a = *u->AktuelleAufgabe();
      const auto [x, y] = Operanden(a);
      if (Roh(x, y) >= 8) {
        const QString falsch = Polynomtext(Roh(x, y));
        Tippen(u->ed_Antwort, falsch);
        QCOMPARE(u->lb_Urteil->text(), QStringLiteral("falsch"));
        const C_Uebungsfeld feld(*akt_GF);
        const Antwortpruefung p = AntwortPruefen(feld, a, falsch.toStdString());
        QCOMPARE(p.fehler, std::optional<Fehlerart>(Fehlerart::NichtReduziertModM));
        QCOMPARE(u->lb_Rueckmeldung->text(), QString::fromStdString(p.rueckmeldung));
        QVERIFY(u->lb_Rueckmeldung->text().contains(QStringLiteral("x^3+x+1")));
        // The worked solution ends in the right product.
        QTest::mouseClick(u->btn_Loesungsweg, Qt::LeftButton);
        QVERIFY(u->tx_Loesungsweg->isVisible());
        const QString weg = u->tx_Loesungsweg->toPlainText();
        QVERIFY(weg.startsWith(QStringLiteral("Lösung: ")));
        QVERIFY2(weg.contains(Polynomtext(Produkt8(x, y))), qPrintable(weg));
        return;
      }
      u->Weiter();
    }
    QFAIL("keine Aufgabe mit Reduktion gefunden");
  }

  // The same seed gives the same series; another seed another one.
  void SeedReproduzierbar() {
    Uebenfenster* u = Oeffnen(QStringLiteral("123456"), QStringLiteral("Summe"));
    QCOMPARE(u->Seed(), std::uint64_t{123456});
    QStringList erste;
    for (int i = 0; i < 5; ++i) {
      erste << QString::fromStdString(u->AktuelleAufgabe()->frage);
      u->Weiter();
    }
    u->ed_Seed->setText(QStringLiteral("123456"));
    QTest::mouseClick(u->btn_Neustart, Qt::LeftButton);
    QStringList zweite;
    for (int i = 0; i < 5; ++i) {
      zweite << QString::fromStdString(u->AktuelleAufgabe()->frage);
      u->Weiter();
    }
    QCOMPARE(zweite, erste);
    u->ed_Seed->setText(QStringLiteral("654321"));
    QTest::keyClick(u->ed_Seed, Qt::Key_Return);
    QStringList dritte;
    for (int i = 0; i < 5; ++i) {
      dritte << QString::fromStdString(u->AktuelleAufgabe()->frage);
      u->Weiter();
    }
    QVERIFY(dritte != erste);
    // A bad seed is refused with a message and changes nothing.
    u->ed_Seed->setText(QStringLiteral("12a"));
    QTest::keyClick(u->ed_Seed, Qt::Key_Return);
    QVERIFY(u->lb_Hinweis->isVisibleTo(u));
    QVERIFY(u->lb_Hinweis->text().contains(QStringLiteral("kein gültiger Seed")));
    QCOMPARE(u->Seed(), std::uint64_t{654321});
  }

  // A new field in the main window starts a new series there.
  void FeldwechselImHauptfenster() {
    Uebenfenster* u = Oeffnen(QStringLiteral("5"), QStringLiteral("Produkt"));
    QVERIFY(u->AktuelleAufgabe());
    FeldZeigen(*f, Feld(9, 3, 2, QStringLiteral("x^2+1")));
    QVERIFY(u->cb_Feld->currentText().contains(QStringLiteral("GF(9)")));
    QVERIFY(u->AktuelleAufgabe());
    QVERIFY(QString::fromStdString(u->AktuelleAufgabe()->frage).contains(QStringLiteral("GF(9)")) ||
            u->AktuelleAufgabe()->nummer == 1);
    QCOMPARE(u->lb_Stand->text(), QStringLiteral("0 von 0 richtig"));
    // Hidden, the window catches up when shown again.
    u->hide();
    FeldZeigen(*f, Feld(8, 2, 3, QStringLiteral("x^3+x+1")));
    f->MenUeben->trigger();
    QVERIFY(u->cb_Feld->currentText().contains(QStringLiteral("GF(8) mit x^3+x+1")));
    QVERIFY(QString::fromStdString(u->AktuelleAufgabe()->frage).contains(QStringLiteral("GF(8)")));
    // A field still without its polynomial: a message, no task.
    FeldZeigen(*f, Feld(16, 2, 4));
    QVERIFY(!u->AktuelleAufgabe());
    QVERIFY(u->lb_Hinweis->text().contains(QStringLiteral("noch kein Polynom")));
    QVERIFY(!u->ed_Antwort->isEnabled());
  }

  // Large fields run on a worker thread; the window stays responsive.
  void GrosserKoerper() {
    Uebenfenster* u = Oeffnen(QStringLiteral("7"), QStringLiteral("Produkt"));
    u->cb_Feld->setCurrentIndex(u->cb_Feld->count() - 1);
    emit u->cb_Feld->activated(u->cb_Feld->count() - 1);
    QTRY_VERIFY_WITH_TIMEOUT(!u->Beschaeftigt() && u->AktuelleAufgabe(), 20000);
    QCOMPARE(u->list_Arten->count(), 3);
    const Aufgabe a = *u->AktuelleAufgabe();
    Tippen(u->ed_Antwort, QString::fromStdString(a.loesungstext).section(QLatin1Char(' '), 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!u->Beschaeftigt(), 20000);
    QCOMPARE(u->lb_Urteil->text(), QStringLiteral("richtig"));
    // A bad modulus: a German message, no crash.
    u->ed_Modul->setText(QStringLiteral("x^2+x+"));
    QTest::keyClick(u->ed_Modul, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!u->Beschaeftigt(), 20000);
    QVERIFY(u->lb_Hinweis->isVisibleTo(u));
    QVERIFY(!u->lb_Hinweis->text().isEmpty());
  }

  // Ctrl+P with the window active prints ten tasks of its series.
  void DruckenAusDemUebenfenster() {
    Uebenfenster* u = Oeffnen(QStringLiteral("31337"), QStringLiteral("Produkt"));
    QApplication::setActiveWindow(u);
    QTRY_VERIFY(u->isActiveWindow());
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("ueben.pdf"));
    d->druckdateien << pfad;
    f->MenDrucken->trigger();
    QVERIFY(d->Nur(QStringLiteral("Fehler")).isEmpty());
    const QString text = PdfText(pfad, false);
    QVERIFY(text.contains(QStringLiteral("Seed 31337")));
    const QString auftrag = d->Nur(QStringLiteral("Drucken")).last().zeilen.first();
    QVERIFY2(!auftrag.contains(QLatin1Char(':')) && !auftrag.contains(QChar(0x2026)), qPrintable(auftrag));
    QVERIFY(text.contains(QStringLiteral("10.")));
  }

  // zerlavik-cli uebung --format pdf goes through the same writer: two
  // variants with solutions; the products (from the JSON of the same call)
  // are recomputed here in GF(16) with x^4+x+1 and found on the sheets.
  void Kommandozeile() {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
    const QStringList gemeinsam{QStringLiteral("uebung"), QStringLiteral("16"), QStringLiteral("x^4+x+1"),
                                QStringLiteral("--arten"), QStringLiteral("produkt"), QStringLiteral("--anzahl"),
                                QStringLiteral("6"), QStringLiteral("--stufe"), QStringLiteral("3"),
                                QStringLiteral("--varianten"), QStringLiteral("2"), QStringLiteral("--seed"),
                                QStringLiteral("77"), QStringLiteral("--loesungen")};
    QProcess cli;
    cli.start(QStringLiteral(ZERLAVIK_CLI), gemeinsam + QStringList{"--format", "pdf", "-o", pdf});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY2(cli.readAllStandardError().isEmpty(), "Meldungen auf stderr");
    const QString text = PdfText(pdf, false).simplified();
    QVERIFY(text.contains(QStringLiteral("Variante 1 von 2 · Seed 77")));
    QVERIFY(text.contains(QStringLiteral("Variante 2 von 2 · Seed 78")));

    cli.start(QStringLiteral(ZERLAVIK_CLI), gemeinsam + QStringList{"--format", "json"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonArray varianten = json.value(QStringLiteral("varianten")).toArray();
    QCOMPARE(varianten.size(), 2);
    const auto produkt16 = [](int a, int b) {
      int r = Roh(a, b);
      for (int g = 7; g >= 4; --g)
        if (r >> g & 1) r ^= 0b10011 << (g - 4);
      return r;
    };
    int geprueft = 0;
    for (const QJsonValue& v : varianten)
      for (const QJsonValue& aufgabe : v.toObject().value(QStringLiteral("aufgaben")).toArray()) {
        const QJsonObject o = aufgabe.toObject();
        const int a = o.value(QStringLiteral("a")).toInt(), b = o.value(QStringLiteral("b")).toInt();
        QCOMPARE(o.value(QStringLiteral("loesung")).toInt(), produkt16(a, b));
        QVERIFY(text.contains(o.value(QStringLiteral("frage")).toString().simplified()));
        QVERIFY(text.contains(QStringLiteral("Lösung: ") + o.value(QStringLiteral("loesungstext")).toString()));
        ++geprueft;
      }
    QCOMPARE(geprueft, 12);
  }

  // Developer path: with ZERLAVIK_BILDER set to a folder, writes pictures of
  // the window with a verdict and its worked solution, and of the dialog.
  void Bilder() {
    const QString ordner = qEnvironmentVariable("ZERLAVIK_BILDER");
    if (ordner.isEmpty()) QSKIP("ZERLAVIK_BILDER nicht gesetzt");
    FeldZeigen(*f, Feld(16, 2, 4, QStringLiteral("x^4+x+1")));
    Uebenfenster* u = Oeffnen(QStringLiteral("4711"), QStringLiteral("Produkt"));
    u->cb_Stufe->setCurrentIndex(2);
    QTest::keyClick(u->ed_Seed, Qt::Key_Return);
    Tippen(u->ed_Antwort, QStringLiteral("x^5+x^2"));
    QTest::mouseClick(u->btn_Loesungsweg, Qt::LeftButton);
    QVERIFY(u->grab().save(ordner + "/ueben.png"));
    for (int i = 0; i < u->list_Arten->count(); ++i) u->list_Arten->item(i)->setCheckState(Qt::Checked);
    NurArt(u->list_Arten, QStringLiteral("Tabelle"));
    QTest::qWait(50);  // the layout settles after the worked solution is hidden
    QVERIFY(u->grab().save(ordner + "/ueben_tabelle.png"));
    Tfrm_Arbeitsblatt dialog(*d, *akt_GF);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(ordner + "/arbeitsblatt_dialog.png"));
  }

  // The dialog writes every format; the files are read back.
  void Arbeitsblatt() {
    SkriptDialoge sd;
    const auto feld = Feld(8, 2, 3, QStringLiteral("x^3+x+1"));
    Tfrm_Arbeitsblatt dialog(sd, *feld);
    NurArt(dialog.list_Arten, QStringLiteral("Produkt"));
    dialog.sp_Anzahl->setValue(4);
    dialog.sp_Varianten->setValue(3);
    dialog.ed_Seed->setText(QStringLiteral("500"));
    dialog.ck_Loesungen->setChecked(true);
    QCOMPARE(dialog.cb_Format->currentText(), QStringLiteral("PDF"));
    QVERIFY(dialog.lb_Hinweis->text().contains(QStringLiteral("Arbeitsblatt_GF8.pdf")));
    QVERIFY(dialog.lb_Hinweis->text().contains(QStringLiteral("500 bis 502")));
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
    sd.dateien << pdf;
    QVERIFY(dialog.Speichern());
    QVERIFY(sd.Nur(QStringLiteral("Fehler")).isEmpty());
    const QString text = PdfText(pdf, false);
    for (int v = 0; v < 3; ++v) QVERIFY(text.contains(QStringLiteral("Variante %1 von 3 · Seed %2").arg(v + 1).arg(500 + v)));
    QVERIFY(text.contains(QStringLiteral("Lösungen")));
    // Each variant is the one-variant sheet of its seed; its products are
    // recomputed here and found on the solution sheet.
    const C_Uebungsfeld uf(*feld);
    for (int v = 0; v < 3; ++v) {
      Arbeitsblattauftrag a;
      a.auftrag.arten = {Aufgabenart::Produkt};
      a.auftrag.anzahl = 4;
      a.auftrag.seed = 500 + static_cast<std::uint64_t>(v);
      a.loesungen = true;
      const ::Arbeitsblatt blatt = ArbeitsblattErzeugen(uf, a);
      for (const Aufgabe& aufgabe : blatt.varianten.front().aufgaben) {
        QVERIFY(text.simplified().contains(QString::fromStdString(aufgabe.frage).simplified()));
        const auto [x, y] = Operanden(aufgabe);
        QCOMPARE(std::stoi(aufgabe.loesung.element), Produkt8(x, y));
        QVERIFY(text.simplified().contains(QStringLiteral("Lösung: ") +
                                           QString::fromStdString(aufgabe.loesungstext).simplified()));
      }
    }

    // Moodle XML: well-formed, one question per task and variant.
    dialog.cb_Format->setCurrentIndex(dialog.cb_Format->findText(QStringLiteral("Moodle-XML")));
    const QString xml = ordner.filePath(QStringLiteral("quiz.xml"));
    sd.dateien << xml;
    QVERIFY(dialog.Speichern());
    QFile datei(xml);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader leser(&datei);
    int fragen = 0;
    while (!leser.atEnd()) {
      if (leser.readNext() == QXmlStreamReader::StartElement && leser.name() == QLatin1String("question") &&
          leser.attributes().value(QLatin1String("type")) != QLatin1String("category"))
        ++fragen;
    }
    QVERIFY2(!leser.hasError(), qPrintable(leser.errorString()));
    QCOMPARE(fragen, 12);
    // Variant by variant (for the progress) gives exactly the core's sheet.
    {
      Arbeitsblattauftrag a;
      a.auftrag.arten = {Aufgabenart::Produkt};
      a.auftrag.anzahl = 4;
      a.auftrag.seed = 500;
      a.varianten = 3;
      a.loesungen = true;
      std::string erwartet;
      ArbeitsblattMoodle(ArbeitsblattErzeugen(uf, a), [&](std::string_view t) { erwartet.append(t); });
      datei.seek(0);
      QCOMPARE(datei.readAll(), QByteArray::fromStdString(erwartet));
    }

    // "Drucken…" prints the same sheets through the print dialog.
    const QString druck = ordner.filePath(QStringLiteral("druck.pdf"));
    sd.druckdateien << druck;
    QVERIFY(dialog.Drucken());
    QVERIFY(sd.Nur(QStringLiteral("Fehler")).isEmpty());
    const QString gedruckt = PdfText(druck, false);
    QVERIFY(gedruckt.contains(QStringLiteral("Variante 3 von 3 · Seed 502")));
    QCOMPARE(gedruckt.count(QStringLiteral("Lösungen:")), 3);

    // A cancel leaves an existing file as it was.
    dialog.cb_Format->setCurrentIndex(dialog.cb_Format->findText(QStringLiteral("PDF")));
    const QByteArray vorher = [&] {
      QFile f(pdf);
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    dialog.ed_Seed->setText(QStringLiteral("900"));
    // Big enough to be still running at the first report.
    dialog.sp_Varianten->setValue(60);
    dialog.sp_Anzahl->setValue(50);
    sd.dateien << pdf;
    sd.jaNein << true;
    sd.abbrechen << 1;
    sd.waehrendMeldung = [] { QTest::qWait(5); };
    QVERIFY(!dialog.Speichern());
    QVERIFY(sd.Nur(QStringLiteral("Fehler")).isEmpty());
    QFile nachher(pdf);
    QVERIFY(nachher.open(QIODevice::ReadOnly));
    QCOMPARE(nachher.readAll(), vorher);

    // A bad seed blocks saving with a message.
    dialog.ed_Seed->setText(QStringLiteral("-3"));
    QVERIFY(!dialog.bt_Speichern->isEnabled());
    QVERIFY(dialog.lb_Hinweis->text().contains(QStringLiteral("kein gültiger Seed")));
  }
};

QTEST_MAIN(TestUeben)
#include "test_u_Ueben.moc"
