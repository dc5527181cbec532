/*
 * The "Großer Rechner" window builds its widgets once, then drives three background jobs: reading
 * the field from p and the modulus, running an operation, and searching for a modulus. Edits to p
 * or the modulus restart a 300 ms single-shot timer that calls KoerperAufbauen. That job hands the
 * new C_GrosserKoerper to melden before the verdict is computed, so the operation buttons work
 * early. Ausfuehren records the last operation, so every operand keystroke or change of output
 * form reruns it without a history entry. Results come back through ErgebnisUebernehmen, and one
 * window instance is kept in a QPointer by GrosserRechnerZeigen.
 */
#include "ui/u_GrosserRechner.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <new>
#include <random>

#include "arithmetic/u_Typen.h"
#include "insight/u_Rechenweg.h"
#include "ui/u_Dialoge.h"
#include "ui/u_Textanzeige.h"
#include "ui/u_Hintergrund.h"

namespace {

// The function-local static holds the one window; QPointer turns null once the window is deleted
// on close, so the next GrosserRechnerZeigen builds a new one.
QPointer<GrosserRechner>& Instanz() {
  static QPointer<GrosserRechner> instanz;
  return instanz;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A caption that names its control for screen readers too.
QLabel* Beschriftung(const QString& text, QWidget* eltern, QWidget* fuer) {
  auto* label = new QLabel(text, eltern);
  label->setBuddy(fuer);
  return label;
}

// One operation button: its caption, its tooltip, and the accessible name read instead of a symbol
// such as "·" or "√a".
struct Knopfbeschriftung {
  GkOp op;
  const char* text;
  const char* tipp;
  const char* name;  // what a screen reader says instead of the symbol
};

// The order here is the button order: the first six entries fill the upper row and the other six
// the lower row.
const Knopfbeschriftung Knopftexte[] = {
    {GkOp::Plus, "+", "a + b", "a plus b"},
    {GkOp::Minus, "−", "a − b", "a minus b"},
    {GkOp::Mal, "·", "a · b (mit Rechenweg bei q ≤ 16)", "a mal b"},
    {GkOp::Durch, "/", "a · b⁻¹", "a durch b"},
    {GkOp::Hoch, "a^b", "a hoch b; b ist eine ganze Zahl, negativ für Potenzen des Inversen", "a hoch b"},
    {GkOp::Inv, "a⁻¹", "das Inverse von a (mit Rechenweg bei q ≤ 16)", "Inverses von a"},
    {GkOp::Wurzel, "√a", "beide Quadratwurzeln von a oder keine", "Quadratwurzel von a"},
    {GkOp::Ordnung, "Ordnung", "multiplikative Ordnung von a, und ob a primitiv ist", "Ordnung"},
    {GkOp::Spur, "Spur", "Spur von a in GF(p)", "Spur"},
    {GkOp::Norm, "Norm", "Norm von a in GF(p)", "Norm"},
    {GkOp::Minpoly, "Minimalpolynom", "Minimalpolynom von a über GF(p)", "Minimalpolynom"},
    {GkOp::Frob, "a^p", "Frobenius: a hoch p", "Frobenius, a hoch p"},
};

}  // namespace

// Qt::Window makes this a top-level window even with a parent; the constructor ends by loading
// preset 0, so a field is being built as soon as the window exists.
GrosserRechner::GrosserRechner(QWidget* eltern) : QWidget(eltern, Qt::Window) {
  setWindowTitle(QStringLiteral("Großer Rechner"));
  setObjectName(QStringLiteral("GrosserRechner"));
  const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  // The field: preset, p, modulus with suggestions, verdict.
  auto* feld = new QGroupBox(QStringLiteral("Körper GF(p)[x]/(m)"), this);
  auto* fg = new QGridLayout(feld);
  cb_Vorlage = new QComboBox(feld);
  // Index 0 is "eigener Körper", so preset i sits at combo index i + 1; the activated handler and
  // VorlageWaehlen both rely on this offset.
  cb_Vorlage->addItem(QStringLiteral("eigener Körper"));
  for (const GkVorlage& v : GkVorlagen()) cb_Vorlage->addItem(Q(v.name));
  ed_P = new QLineEdit(feld);
  ed_P->setPlaceholderText(QStringLiteral("Primzahl, etwa 2^255-19"));
  ed_Modul = new QLineEdit(feld);
  ed_Modul->setPlaceholderText(QStringLiteral("normiertes Polynom in x; leer oder - für q = 1"));
  sp_Grad = new QSpinBox(feld);
  sp_Grad->setRange(1, static_cast<int>(GkMaxGrad));
  sp_Grad->setValue(8);
  sp_Grad->setToolTip(QStringLiteral("Grad q des vorgeschlagenen Moduls"));
  btn_Vorschlag = new QPushButton(QStringLiteral("V&orschlag"), feld);
  btn_Vorschlag->setAutoDefault(false);
  auto* menue = new QMenu(btn_Vorschlag);
  for (GkVorschlagArt art : {GkVorschlagArt::Conway, GkVorschlagArt::KleinstesIrreduzibles,
                             GkVorschlagArt::KleinstesPrimitives, GkVorschlagArt::Zufall}) {
    QAction* a = menue->addAction(Q(GkVorschlagName(art)));
    connect(a, &QAction::triggered, this, [this, art] { Vorschlagen(art); });
  }
  btn_Vorschlag->setMenu(menue);
  menue->setAccessibleName(QStringLiteral("Vorschlag"));
  lb_Urteil = new QLabel(feld);
  lb_Urteil->setWordWrap(true);
  lb_Urteil->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The name carries the verdict ("Urteil: irreduzibel und primitiv").
  UrteilBenennen(lb_Urteil, QString());
  fg->addWidget(Beschriftung(QStringLiteral("&Vorlage:"), feld, cb_Vorlage), 0, 0);
  fg->addWidget(cb_Vorlage, 0, 1, 1, 4);
  fg->addWidget(Beschriftung(QStringLiteral("&p:"), feld, ed_P), 1, 0);
  fg->addWidget(ed_P, 1, 1, 1, 4);
  fg->addWidget(Beschriftung(QStringLiteral("&Modul m:"), feld, ed_Modul), 2, 0);
  fg->addWidget(ed_Modul, 2, 1);
  fg->addWidget(Beschriftung(QStringLiteral("G&rad:"), feld, sp_Grad), 2, 2);
  fg->addWidget(sp_Grad, 2, 3);
  fg->addWidget(btn_Vorschlag, 2, 4);
  fg->addWidget(lb_Urteil, 3, 0, 1, 5);
  fg->setColumnStretch(1, 1);

  // Operands, operations, output form.
  auto* rechnen = new QGroupBox(QStringLiteral("Rechnen"), this);
  auto* rg = new QGridLayout(rechnen);
  ed_A = new QLineEdit(rechnen);
  ed_A->setPlaceholderText(QStringLiteral("Polynom in x, 0x… (p = 2) oder Dezimalzahl"));
  ed_B = new QLineEdit(rechnen);
  ed_B->setPlaceholderText(QStringLiteral("zweiter Operand; bei a^b der Exponent"));
  ed_A->setFont(fest);
  ed_B->setFont(fest);
  rg->addWidget(Beschriftung(QStringLiteral("&a:"), rechnen, ed_A), 0, 0);
  rg->addWidget(ed_A, 0, 1);
  rg->addWidget(Beschriftung(QStringLiteral("&b:"), rechnen, ed_B), 1, 0);
  rg->addWidget(ed_B, 1, 1);
  auto* zeile1 = new QHBoxLayout;
  auto* zeile2 = new QHBoxLayout;
  // Counts the buttons so that exactly the first six go into zeile1.
  int i = 0;
  for (const Knopfbeschriftung& k : Knopftexte) {
    auto* b = new QPushButton(QString::fromUtf8(k.text), rechnen);
    b->setToolTip(QString::fromUtf8(k.tipp));
    b->setAccessibleName(QString::fromUtf8(k.name));
    b->setAutoDefault(false);
    // The operation is copied into a local so the lambda captures it by value rather than a
    // reference to the loop element.
    const GkOp op = k.op;
    connect(b, &QPushButton::clicked, this, [this, op] { Ausfuehren(op, true); });
    (i++ < 6 ? zeile1 : zeile2)->addWidget(b);
    knoepfe.emplace_back(op, b);
  }
  // The index order matters: 0 ("wie a") leaves the form empty, and 1 to 3 map to Poly, Hex and
  // Dez in the switch of Ausfuehren.
  cb_Form = new QComboBox(rechnen);
  cb_Form->addItems(
      {QStringLiteral("wie a"), QStringLiteral("Polynom"), QStringLiteral("Hex"), QStringLiteral("Zahl")});
  cb_Form->setToolTip(QStringLiteral("Form des Ergebnisses"));
  zeile1->addStretch();
  zeile2->addStretch();
  zeile2->addWidget(Beschriftung(QStringLiteral("A&usgabe:"), rechnen, cb_Form));
  zeile2->addWidget(cb_Form);
  rg->addLayout(zeile1, 2, 0, 1, 2);
  rg->addLayout(zeile2, 3, 0, 1, 2);

  // Result, worked steps, history.
  auto* ergebnis = new QGroupBox(QStringLiteral("Ergebnis"), this);
  auto* eg = new QGridLayout(ergebnis);
  ed_Ergebnis = new QPlainTextEdit(ergebnis);
  ed_Ergebnis->setReadOnly(true);
  ed_Ergebnis->setFont(fest);
  ed_Ergebnis->setMaximumHeight(90);
  ed_Ergebnis->setAccessibleName(QStringLiteral("Ergebnis"));
  btn_Kopieren = new QPushButton(QStringLiteral("&Kopieren"), ergebnis);
  btn_Kopieren->setToolTip(QStringLiteral("Das Ergebnis in die Zwischenablage kopieren"));
  btn_Kopieren->setEnabled(false);
  btn_Kopieren->setAutoDefault(false);
  connect(btn_Kopieren, &QPushButton::clicked, this, &GrosserRechner::ErgebnisKopieren);
  ed_Rechenweg = new QPlainTextEdit(ergebnis);
  ed_Rechenweg->setReadOnly(true);
  ed_Rechenweg->setFont(fest);
  ed_Rechenweg->setLineWrapMode(QPlainTextEdit::NoWrap);
  lst_Historie = new QListWidget(ergebnis);
  lst_Historie->setFont(fest);
  lst_Historie->setWordWrap(true);
  lst_Historie->setToolTip(QStringLiteral("Doppelklick übernimmt das Ergebnis als a"));
  // Item views take no name from a buddy label.
  lst_Historie->setAccessibleName(QStringLiteral("Verlauf"));
  lst_Historie->setAccessibleDescription(lst_Historie->toolTip());
  eg->addWidget(ed_Ergebnis, 0, 0);
  eg->addWidget(btn_Kopieren, 0, 1, Qt::AlignTop);
  eg->addWidget(Beschriftung(QStringLiteral("Rechen&weg:"), ergebnis, ed_Rechenweg), 1, 0, 1, 2);
  eg->addWidget(ed_Rechenweg, 2, 0, 1, 2);
  eg->addWidget(Beschriftung(QStringLiteral("Ver&lauf:"), ergebnis, lst_Historie), 3, 0, 1, 2);
  eg->addWidget(lst_Historie, 4, 0, 1, 2);
  eg->setRowStretch(2, 3);
  eg->setRowStretch(4, 2);

  // Separate workers let KoerperAufbauen cancel only the calculation (rechenArbeit_) while a
  // running modulus search goes on.
  feldArbeit_ = new Hintergrundrechnung(this);
  rechenArbeit_ = new Hintergrundrechnung(this);
  vorschlagArbeit_ = new Hintergrundrechnung(this);
  anzeige = new Arbeitsanzeige(this);
  for (Hintergrundrechnung* h : {feldArbeit_, rechenArbeit_, vorschlagArbeit_}) anzeige->Beobachten(h);
  // Without a published field the check itself was cancelled, shown in red; with a field only the
  // verdict was pending, so the note is appended to the current text.
  connect(feldArbeit_, &Hintergrundrechnung::abgebrochen, this, [this] {
    if (!koerper_) {
      Melden(lb_Urteil, QStringLiteral("Abgebrochen; p oder das Modul ändern, um neu zu prüfen."), true);
    } else {
      Melden(lb_Urteil, lb_Urteil->text() + QStringLiteral(" – Urteil abgebrochen"), false);
    }
  });
  connect(rechenArbeit_, &Hintergrundrechnung::abgebrochen, this, [this] {
    ErgebnisZeigen(QStringLiteral("Die Rechnung wurde abgebrochen."), true);
    ed_Rechenweg->clear();
  });

  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(anzeige);
  haupt->addWidget(feld);
  haupt->addWidget(rechnen);
  haupt->addWidget(ergebnis, 1);

  // Debounces typing: each change restarts the timer, so the field is built 300 ms after the last
  // keystroke in p or the modulus.
  aufbauTimer_ = new QTimer(this);
  aufbauTimer_->setSingleShot(true);
  aufbauTimer_->setInterval(300);
  connect(aufbauTimer_, &QTimer::timeout, this, &GrosserRechner::KoerperAufbauen);
  connect(ed_P, &QLineEdit::textChanged, this, &GrosserRechner::FeldGeaendert);
  connect(ed_Modul, &QLineEdit::textChanged, this, &GrosserRechner::FeldGeaendert);
  connect(ed_A, &QLineEdit::textChanged, this, &GrosserRechner::OperandGeaendert);
  connect(ed_B, &QLineEdit::textChanged, this, &GrosserRechner::OperandGeaendert);
  // Changing the output form also reruns the last operation in the new form.
  connect(cb_Form, &QComboBox::currentIndexChanged, this, &GrosserRechner::OperandGeaendert);
  // activated fires only on a user choice; index 0 ("eigener Körper") loads nothing.
  connect(cb_Vorlage, &QComboBox::activated, this, [this](int index) {
    if (index > 0) VorlageWaehlen(index - 1);
  });
  // Enter in a or b computes: the last operation again (into the history), the product at first.
  for (QLineEdit* operand : {ed_A, ed_B})
    connect(operand, &QLineEdit::returnPressed, this, [this] { Ausfuehren(letzteOp_.value_or(GkOp::Mal), true); });
  FensterSchliessbar(this);
  // Only entries carrying UserRole data (single values) can be taken back into a; other entries
  // ignore the double click.
  connect(lst_Historie, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const QString wert = item->data(Qt::UserRole).toString();
    if (!wert.isEmpty()) ed_A->setText(wert);
  });

  resize(760, 720);
  VorlageWaehlen(0);
}

GrosserRechner::~GrosserRechner() = default;

// The label shows the wrappable text, while the accessible description keeps the raw text;
// Ausfuehren reads that description back for its error message.
void GrosserRechner::Melden(QLabel* ziel, const QString& text, bool fehler) {
  // A long number has no blank to wrap at; zero-width spaces after every
  // few digits let the label wrap it instead of cutting it off.
  ziel->setText(Umbrechbar(text));
  if (ziel == lb_Urteil) UrteilBenennen(ziel, text);
  ziel->setAccessibleDescription(text);
  ziel->setStyleSheet(fehler ? QStringLiteral("color: #b00000;") : QString());
}

// vorlageSetzt_ is true while VorlageWaehlen fills the fields, so only the user's own edits switch
// the preset box to "eigener Körper".
void GrosserRechner::FeldGeaendert() {
  if (!vorlageSetzt_) cb_Vorlage->setCurrentIndex(0);
  aufbauTimer_->start();
}

// An index outside GkVorlagen() is ignored. Setting the texts starts the timer through
// FeldGeaendert, but the KoerperAufbauen at the end stops it and builds at once.
void GrosserRechner::VorlageWaehlen(int i) {
  const auto& vorlagen = GkVorlagen();
  if (i < 0 || i >= static_cast<int>(vorlagen.size())) return;
  vorlageSetzt_ = true;
  ed_P->setText(Q(vorlagen[static_cast<std::size_t>(i)].p));
  ed_Modul->setText(Q(vorlagen[static_cast<std::size_t>(i)].modul));
  vorlageSetzt_ = false;
  cb_Vorlage->setCurrentIndex(i + 1);
  KoerperAufbauen();
}

bool GrosserRechner::Beschaeftigt() const {
  return feldArbeit_->Laeuft() || rechenArbeit_->Laeuft() || vorschlagArbeit_->Laeuft();
}

// Stopping the timer first prevents a second build of the same input; the running calculation is
// cancelled because it belongs to the old field.
void GrosserRechner::KoerperAufbauen() {
  aufbauTimer_->stop();
  rechenArbeit_->Abbrechen();
  // The last good field stays out of use until the new input is read, so no
  // result can belong to a field other than the one shown.
  koerper_.reset();
  // The buttons stay disabled until the new field is published by the worker below.
  for (auto& [op, knopf] : knoepfe) knopf->setEnabled(false);
  Melden(lb_Urteil, QStringLiteral("p und das Modul werden geprüft …"), false);
  const std::string p = ed_P->text().toStdString(), modul = ed_Modul->text().toStdString();
  // The first function does the work, and the second receives the failure text, for instance when
  // p or the modulus is refused.
  feldArbeit_->Starten(
      [this, p, modul](const Melder& melden) {
        auto neu = std::make_shared<const C_GrosserKoerper>(p, modul);
        // The field can compute at once; the verdict may take longer.
        melden([this, neu] {
          koerper_ = neu;
          Melden(lb_Urteil, QStringLiteral("Das Urteil über das Modul wird berechnet …"), false);
          // Takes over the field's degree so that "Vorschlag" proposes a modulus of the same
          // degree; q = 1 leaves the spin box as it was.
          if (neu->Q() > 1) sp_Grad->setValue(static_cast<int>(neu->Q()));
          for (auto& [op, knopf] : knoepfe) knopf->setEnabled(true);
          OperandGeaendert();
        });
        std::string urteil;
        bool fehler = false;
        try {
          urteil = neu->Name() + ": " + neu->Urteil();
        } catch (const Abbruch&) {
          throw;
        } catch (const Fehler& e) {
          // The field stays usable; only the verdict is missing.
          urteil = std::string("Kein Urteil: ") + e.what();
          fehler = true;
        }
        melden([this, urteil, fehler] { Melden(lb_Urteil, Q(urteil), fehler); });
      },
      [this](const QString& text) {
        // Drops the field; if an operation was already in use, the result area also says why
        // nothing can be computed.
        koerper_.reset();
        for (auto& [op, knopf] : knoepfe) knopf->setEnabled(false);
        Melden(lb_Urteil, text, true);
        if (letzteOp_) {
          ErgebnisZeigen(QStringLiteral("Erst p und das Modul berichtigen: ") + text, true);
          ed_Rechenweg->clear();
        }
      });
}

void GrosserRechner::Vorschlagen(GkVorschlagArt art) {
  const std::string pText = ed_P->text().toStdString();
  const std::int64_t q = sp_Grad->value();
  std::random_device zufall;
  // random_device yields an unsigned int, so two draws are combined into one 64-bit seed, the
  // first shifted into the upper 32 bits.
  const std::uint64_t seed = (static_cast<std::uint64_t>(zufall()) << 32) ^ zufall();
  Melden(lb_Urteil, QStringLiteral("Ein Modul wird gesucht …"), false);
  vorschlagArbeit_->Starten(
      [this, pText, q, art, seed](const Melder& melden) {
        // p is read inside the worker, so a refused p ends in the error callback and its text
        // lands in the verdict label.
        const FgZahl p = GkPrimzahlLesen(pText);
        const auto m = GkVorschlagen(p, q, art, seed);
        // The Conway message writes p in decimal only up to 64 bits; a larger p is named "dieses
        // p".
        if (!m) {
          throw Fehler(art == GkVorschlagArt::Conway
                           ? "FLINT kennt kein Conway-Polynom für p = " +
                                 (p.Bits() <= 64 ? p.Dezimal() : "dieses p") + " und q = " + IntToStr(q) + "."
                           : "Die Suche nach dem " + std::string(GkVorschlagName(art)) +
                                 "n Polynom endet nicht in vertretbarer Zeit.");
        }
        const QString text = Q(GkPolynomText(*m));
        // Setting the modulus starts the debounce timer, and the immediate KoerperAufbauen stops
        // it again and builds the field now.
        melden([this, text] {
          ed_Modul->setText(text);
          KoerperAufbauen();
        });
      },
      [this](const QString& text) { Melden(lb_Urteil, text, true); });
}

// Before any operation button or Enter, keystrokes compute nothing; afterwards they rerun the
// operation without a history entry.
void GrosserRechner::OperandGeaendert() {
  if (letzteOp_) Ausfuehren(*letzteOp_, false);
}

void GrosserRechner::ErgebnisZeigen(const QString& text, bool fehler) {
  ed_Ergebnis->setPlainText(text);
  ed_Ergebnis->setStyleSheet(fehler ? QStringLiteral("color: #b00000;") : QString());
}

// A pending build is started at once, which resets koerper_, so the operation waits for the field
// instead of using the old one. When the field arrives, the rerun goes through OperandGeaendert
// with inHistorie false, so this press then adds no history line.
void GrosserRechner::Ausfuehren(GkOp op, bool inHistorie) {
  if (aufbauTimer_->isActive()) KoerperAufbauen();
  // Recorded before the early return so that the field's arrival reruns this operation.
  letzteOp_ = op;
  // Cleared so that "Kopieren" never copies a result of an earlier operation.
  ergebnisText_.clear();
  btn_Kopieren->setEnabled(false);
  if (!koerper_) {
    rechenArbeit_->Abbrechen();
    // While p is still being read, the operation runs once the field is there.
    if (feldArbeit_->Laeuft())
      ErgebnisZeigen(QStringLiteral("Der Körper wird noch geprüft …"), false);
    else
      ErgebnisZeigen(QStringLiteral("Erst p und das Modul berichtigen: ") + lb_Urteil->accessibleDescription(), true);
    ed_Rechenweg->clear();
    return;
  }
  std::optional<GkForm> form;
  switch (cb_Form->currentIndex()) {
    case 1:
      form = GkForm::Poly;
      break;
    case 2:
      form = GkForm::Hex;
      break;
    case 3:
      form = GkForm::Dez;
      break;
    default:
      break;
  }
  const std::string a = ed_A->text().toStdString();
  // b is read only for two-operand operations; for the others it is passed empty.
  const std::string b = GkOpZweistellig(op) ? ed_B->text().toStdString() : std::string();
  // The worker holds its own shared_ptr, so the field outlives a reset or replacement of koerper_
  // during the computation.
  const std::shared_ptr<const C_GrosserKoerper> k = koerper_;
  rechenArbeit_->Starten(
      [this, k, op, a, b, form, inHistorie](const Melder& melden) {
        GkErgebnis e = k->Rechnen(op, a, b, form);
        // The history names the field; the verdict is left to the field's own
        // computation.
        const std::string name = inHistorie ? k->NameOhneNeuesUrteil() : std::string();
        melden([this, e = std::move(e), inHistorie, name] { ErgebnisUebernehmen(e, inHistorie, name); });
      },
      [this](const QString& text) {
        ErgebnisZeigen(text, true);
        ed_Rechenweg->clear();
      });
}

// The copy text lists the values one per line; a square root without values gives "keine". The
// result field shows e.zeile instead.
void GrosserRechner::ErgebnisUebernehmen(const GkErgebnis& e, bool inHistorie, const std::string& name) {
  const GkOp op = e.op;
  QStringList werte;
  for (const std::string& w : e.werte) werte << Q(w);
  ergebnisText_ =
      op == GkOp::Wurzel && werte.isEmpty() ? QStringLiteral("keine") : werte.join(QLatin1Char('\n'));
  ErgebnisZeigen(Q(e.zeile), false);
  btn_Kopieren->setEnabled(true);
  // Worked steps appear only when the field delivers them; for ·, / and a⁻¹ without steps a note
  // explains they exist only for q ≤ 16.
  if (e.weg)
    ed_Rechenweg->setPlainText(Q(RechenwegAlsText(*e.weg, RwForm::Hochgestellt)));
  else if (op == GkOp::Mal || op == GkOp::Durch || op == GkOp::Inv)
    ed_Rechenweg->setPlainText(QStringLiteral("Einen Rechenweg gibt es bei q ≤ 16."));
  else
    ed_Rechenweg->clear();
  if (inHistorie) {
    auto* eintrag = new QListWidgetItem(Q(name + ": " + e.zeile));
    // Only results with exactly one value become double-clickable; Ordnung and Minimalpolynom are
    // excluded even then.
    if (e.werte.size() == 1 && op != GkOp::Ordnung && op != GkOp::Minpoly)
      eintrag->setData(Qt::UserRole, werte.front());
    lst_Historie->addItem(eintrag);
    lst_Historie->scrollToBottom();
  }
}

// An empty text means no result yet or a failed one, and the clipboard is left alone.
void GrosserRechner::ErgebnisKopieren() {
  if (!ergebnisText_.isEmpty()) QApplication::clipboard()->setText(ergebnisText_);
}

// eltern is used only when the window is created; later calls show, raise and activate the
// existing window.
void GrosserRechnerZeigen(QWidget* eltern) {
  QPointer<GrosserRechner>& instanz = Instanz();
  if (!instanz) {
    instanz = new GrosserRechner(eltern);
    instanz->setAttribute(Qt::WA_DeleteOnClose);
  }
  instanz->show();
  instanz->raise();
  instanz->activateWindow();
}

// Returns null while no window exists or after the open one was closed and deleted.
GrosserRechner* GrosserRechnerFenster() { return Instanz().data(); }
