#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include "ui/u_GrosserRechner.h"
#include "ui/u_Hintergrund.h"

class TestGrosserRechner : public QObject {
  Q_OBJECT

 private:
  GrosserRechner* r = nullptr;

  QPushButton* Knopf(GkOp op) {
    for (auto& [o, b] : r->knoepfe)
      if (o == op) return b;
    return nullptr;
  }
  QString Ergebnis() const { return r->ed_Ergebnis->toPlainText(); }
  // Computations run on a worker; the window answers when they are done.
  void Fertig() { QTRY_VERIFY_WITH_TIMEOUT(!r->Beschaeftigt(), 20000); }
  void Feld(const QString& p, const QString& modul) {
    r->ed_P->setText(p);
    r->ed_Modul->setText(modul);
    r->KoerperAufbauen();
    Fertig();
  }

 private slots:
  void init() {
    r = new GrosserRechner;
    r->show();
    QVERIFY(QTest::qWaitForWindowExposed(r));
  }
  void cleanup() {
    delete r;
    r = nullptr;
  }

  void FensterWirdNurEinmalAngelegt() {
    QWidget eltern;
    GrosserRechnerZeigen(&eltern);
    GrosserRechner* erstes = GrosserRechnerFenster();
    QVERIFY(erstes);
    QVERIFY(erstes->isWindow());
    QVERIFY(erstes->isVisible());
    QCOMPARE(erstes->windowTitle(), QStringLiteral("Großer Rechner"));
    erstes->hide();
    GrosserRechnerZeigen(&eltern);
    QCOMPARE(GrosserRechnerFenster(), erstes);
    QVERIFY(erstes->isVisible());
    // Closing deletes it; the next call makes a fresh one.
    erstes->close();
    QTRY_VERIFY(!GrosserRechnerFenster());
  }

  void VorlagenSetzenKoerperUndUrteil() {
    const QStringList namen = {"AES GF(2^8)", "GCM GF(2^128)", "Curve25519 GF(2^255−19)", "P-256", "BN254"};
    for (int i = 0; i < namen.size(); ++i) QCOMPARE(r->cb_Vorlage->itemText(i + 1), namen[i]);
    r->VorlageWaehlen(1);
    Fertig();
    QCOMPARE(r->ed_P->text(), QStringLiteral("2"));
    QCOMPARE(r->ed_Modul->text(), QStringLiteral("x^128+x^7+x^2+x+1"));
    QCOMPARE(r->lb_Urteil->text(), QStringLiteral("GF(2^128): irreduzibel und primitiv"));
    QCOMPARE(r->cb_Vorlage->currentIndex(), 2);
    r->VorlageWaehlen(0);
    Fertig();
    QCOMPARE(r->lb_Urteil->text(), QStringLiteral("GF(2^8): irreduzibel, nicht primitiv"));
    r->VorlageWaehlen(2);
    Fertig();
    QVERIFY(r->lb_Urteil->text().endsWith(QStringLiteral("Primkörper GF(p), kein Polynom nötig")));
    QCOMPARE(r->Koerper()->Q(), 1);
    // Typing into p leaves the preset.
    QTest::keyClick(r->ed_P, Qt::Key_Backspace);
    QCOMPARE(r->cb_Vorlage->currentIndex(), 0);
  }

  void KnopfRechnetUndFuehrtVerlauf() {
    r->VorlageWaehlen(0);
    Fertig();
    r->ed_A->setText(QStringLiteral("0x53"));
    Knopf(GkOp::Inv)->click();
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("0x53⁻¹ = 0xca"));
    QVERIFY(r->ed_Rechenweg->toPlainText().contains(
        QStringLiteral("(x⁸+x⁴+x³+x+1) = (x²+1) · (x⁶+x⁴+x+1) + (x²)")));
    QVERIFY(r->ed_Rechenweg->toPlainText().endsWith(QStringLiteral("Ergebnis: x^7+x^6+x^3+x\n")));
    QCOMPARE(r->lst_Historie->count(), 1);
    QCOMPARE(r->lst_Historie->item(0)->text(), QStringLiteral("GF(2^8): 0x53⁻¹ = 0xca"));
    r->btn_Kopieren->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0xca"));
    // Double click on the history takes the result as a.
    emit r->lst_Historie->itemDoubleClicked(r->lst_Historie->item(0));
    QCOMPARE(r->ed_A->text(), QStringLiteral("0xca"));
  }

  // After a button, every keystroke recomputes; only buttons add history.
  void TastendruckRechnetNeu() {
    r->VorlageWaehlen(0);
    Fertig();
    r->ed_A->setText(QStringLiteral("0x53"));
    r->ed_B->setText(QStringLiteral("0x1"));
    Knopf(GkOp::Mal)->click();
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("0x53 · 0x1 = 0x53"));
    r->ed_B->clear();
    QTest::keyClicks(r->ed_B, QStringLiteral("0xca"));
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("0x53 · 0xca = 0x1"));
    QCOMPARE(r->lst_Historie->count(), 1);
    r->cb_Form->setCurrentIndex(3);  // Zahl
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("83 · 202 = 1"));
    // A typo shows a German message in place of the result; nothing is lost.
    QTest::keyClick(r->ed_B, Qt::Key_AsciiCircum);
    Fertig();
    QVERIFY(Ergebnis().contains(QStringLiteral("keine Hex-Zahl")));
    QVERIFY(!r->btn_Kopieren->isEnabled());
    QCOMPARE(r->ed_B->text(), QStringLiteral("0xca^"));
  }

  void FalschesPSperrtDieKnoepfe() {
    Feld(QStringLiteral("2^255-21"), QStringLiteral("-"));
    QVERIFY(!r->Koerper());
    QVERIFY(r->lb_Urteil->text().contains(QStringLiteral("durch 11 teilbar")));
    QVERIFY(!Knopf(GkOp::Plus)->isEnabled());
    Feld(QStringLiteral("2^255-19"), QStringLiteral("-"));
    QVERIFY(r->Koerper());
    QVERIFY(Knopf(GkOp::Plus)->isEnabled());
  }

  // 2^64+1 = 274177 * 67280421310721 (Euler): the verdict names the
  // divisor; the 20-digit number wraps instead of cutting the line, and the
  // accessible name carries the whole verdict.
  void LangeZahlImUrteilBrichtUm() {
    r->resize(420, 720);
    Feld(QStringLiteral("2^255-19"), QStringLiteral("-"));
    r->ed_A->setText(QStringLiteral("5"));
    r->ed_B->setText(QStringLiteral("7"));
    QTest::mouseClick(Knopf(GkOp::Plus), Qt::LeftButton);
    Feld(QStringLiteral("18446744073709551617"), QStringLiteral("-"));
    QVERIFY(!r->Koerper());
    const QString urteil = r->lb_Urteil->accessibleDescription();
    QVERIFY2(urteil.contains(QStringLiteral("durch 274177 teilbar.")), qPrintable(urteil));
    QCOMPARE(r->lb_Urteil->accessibleName(), QStringLiteral("Urteil: ") + urteil);
    QCOMPARE(QString(r->lb_Urteil->text()).remove(QChar(0x200B)), urteil);
    QTRY_VERIFY(r->lb_Urteil->heightForWidth(r->lb_Urteil->width()) <= r->lb_Urteil->height());
    QVERIFY(r->lb_Urteil->geometry().right() <= r->lb_Urteil->parentWidget()->width());
    // The result box repeats the verdict whole, without the break marks,
    // and shows all of it.
    QVERIFY2(Ergebnis().endsWith(urteil), qPrintable(Ergebnis()));
    QVERIFY(!Ergebnis().contains(QChar(0x200B)));
    QTRY_COMPARE(r->ed_Ergebnis->verticalScrollBar()->maximum(), 0);
  }

  void RingZeigtKeinInverses() {
    Feld(QStringLiteral("3"), QStringLiteral("x^2+2"));
    QCOMPARE(r->lb_Urteil->text(), QStringLiteral("GF(3)[x]/(x^2+2): reduzibel: (x+1)*(x+2) – kein Körper"));
    r->ed_A->setText(QStringLiteral("x+1"));
    Knopf(GkOp::Inv)->click();
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("kein Inverses: ggT(a, m) = x+1"));
    QVERIFY(r->ed_Rechenweg->toPlainText().isEmpty());
    r->ed_A->setText(QStringLiteral("x"));
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("x⁻¹ = x"));
  }

  void WurzelnUndOrdnung() {
    Feld(QStringLiteral("13"), QStringLiteral("-"));
    r->ed_A->setText(QStringLiteral("10"));
    Knopf(GkOp::Wurzel)->click();
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("√(10) = 6, 7"));
    r->btn_Kopieren->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("6\n7"));
    r->ed_A->setText(QStringLiteral("2"));
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("√(2) = keine"));
    Knopf(GkOp::Ordnung)->click();
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("ord(2) = 12 – primitiv"));
  }

  void VorschlagFuelltDasModul() {
    r->ed_P->setText(QStringLiteral("2"));
    r->sp_Grad->setValue(8);
    r->Vorschlagen(GkVorschlagArt::KleinstesIrreduzibles);
    Fertig();
    QCOMPARE(r->ed_Modul->text(), QStringLiteral("x^8+x^4+x^3+x+1"));
    r->Vorschlagen(GkVorschlagArt::KleinstesPrimitives);
    Fertig();
    QCOMPARE(r->ed_Modul->text(), QStringLiteral("x^8+x^4+x^3+x^2+1"));
    QCOMPARE(r->lb_Urteil->text(), QStringLiteral("GF(2^8): irreduzibel und primitiv"));
    r->ed_P->setText(QStringLiteral("2^255-19"));
    // Typing p starts the delayed rebuild; let it finish first, so its verdict
    // cannot overwrite the suggestion's message on a slow machine.
    r->KoerperAufbauen();
    Fertig();
    r->sp_Grad->setValue(3);
    r->Vorschlagen(GkVorschlagArt::Conway);
    Fertig();
    QVERIFY(r->lb_Urteil->text().contains(QStringLiteral("kein Conway-Polynom")));
    r->Vorschlagen(GkVorschlagArt::Zufall);
    Fertig();
    QVERIFY(r->Koerper());
    QCOMPARE(r->Koerper()->Q(), 3);
    QVERIFY(r->Koerper()->IstKoerper());
    // The menu offers the four kinds.
    QCOMPARE(r->btn_Vorschlag->menu()->actions().size(), 4);
  }

  // A huge prime typed: the window answers at once, shows its busy sign,
  // keeps processing events, and "Abbrechen" ends the computation. (A
  // smaller twin of 2^8000+1 that still takes long: the proof for a prime of
  // 600 bits and the verdict on a modulus of degree 4000 over it.)
  void LangeRechnungBleibtBedienbar() {
    r->ed_P->setText(QStringLiteral("2^607-1"));
    r->ed_Modul->setText(QStringLiteral("x^4000+x+1"));
    QElapsedTimer uhr;
    uhr.start();
    r->KoerperAufbauen();
    QVERIFY(uhr.elapsed() < 100);  // the user-interface thread only starts it
    QVERIFY(r->Beschaeftigt());
    // Events keep flowing: a timer fires on time while the worker computes.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(r->anzeige->isVisible(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10, 2000);
    QVERIFY(r->Beschaeftigt());
    QCOMPARE(r->anzeige->btn_Abbrechen->text(), QStringLiteral("Abbrechen"));
    uhr.restart();
    r->anzeige->btn_Abbrechen->click();
    QVERIFY(uhr.elapsed() < 100);
    QVERIFY(!r->Beschaeftigt());
    QVERIFY(!r->anzeige->isVisible());
    QVERIFY(r->lb_Urteil->text().contains(QStringLiteral("bgebrochen")));
    // A new input works at once.
    Feld(QStringLiteral("13"), QStringLiteral("-"));
    r->ed_A->setText(QStringLiteral("2"));
    Knopf(GkOp::Ordnung)->click();
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("ord(2) = 12 – primitiv"));
  }

  // A newer keystroke cancels the older computation: only the last one shows.
  void NeuerTastendruckGewinnt() {
    Feld(QStringLiteral("2"), QStringLiteral("x^8+x^4+x^3+x+1"));
    r->ed_A->setText(QStringLiteral("x"));
    Knopf(GkOp::Hoch)->click();
    r->ed_B->setText(QStringLiteral("1"));
    r->ed_B->setText(QStringLiteral("255"));
    Fertig();
    QCOMPARE(Ergebnis(), QStringLiteral("x^255 = 1"));
  }
};

QTEST_MAIN(TestGrosserRechner)
#include "test_u_GrosserRechner.moc"
