#include "ui/u_Exportdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/u_ExportBild.h"
#include "export/u_ExportPdf.h"
#include "files/u_Datei.h"
#include "ui/u_Dialoge.h"

namespace {

template <typename T>
void Eintrag(QComboBox* box, const QString& text, T wert) {
  box->addItem(text, QVariant::fromValue(static_cast<int>(wert)));
}

template <typename T>
T Wahl(const QComboBox* box) {
  return static_cast<T>(box->currentData().toInt());
}

template <typename T>
void Waehlen(QComboBox* box, T wert) {
  const int i = box->findData(QVariant::fromValue(static_cast<int>(wert)));
  if (i >= 0) box->setCurrentIndex(i);
}

std::string OhnePolynomText(const C_Galois& feld) {
  return "GF(" + IntToStr(feld.n()) +
         ") hat noch kein Polynom; exportieren lässt sich ein Körper erst mit seinem Polynom.";
}

// PDF is written by the picture part, not by the core's text formats, so it
// has no Exportformat of its own; the box marks it with this value.
constexpr int PdfWahl = 100;

// The facts need the multiplication; refuse before they are built.
std::unique_ptr<C_Feldwissen> Wissen(const C_Galois& feld) {
  if (!feld.HatMultiplikation()) throw Fehler(OhnePolynomText(feld));
  return std::make_unique<C_Feldwissen>(feld);
}

}  // namespace

Tfrm_Export::Tfrm_Export(Dialoge& dialoge, const C_Galois& feld, Darstellung d, Reihenfolge r,
                         QWidget* eltern)
    : QDialog(eltern), dialoge_(dialoge), feld_(feld), wissen_(Wissen(feld)) {
  setWindowTitle(QStringLiteral("Exportieren"));
  cb_Was = new QComboBox(this);
  for (Exportinhalt w : {Exportinhalt::Addition, Exportinhalt::Multiplikation, Exportinhalt::Elementliste,
                         Exportinhalt::Alles})
    Eintrag(cb_Was, QString::fromUtf8(ExportinhaltName(w)), w);
  Waehlen(cb_Was, Exportinhalt::Multiplikation);

  cb_Format = new QComboBox(this);
  for (Exportformat f : {Exportformat::Csv, Exportformat::Latex, Exportformat::Html, Exportformat::Svg,
                         Exportformat::Png, Exportformat::C, Exportformat::Python})
    Eintrag(cb_Format, QString::fromUtf8(ExportformatName(f)), f);
  cb_Format->addItem(QStringLiteral("PDF"), QVariant::fromValue(PdfWahl));

  cb_Darstellung = new QComboBox(this);
  for (Darstellung x : {Darstellung::Zahl, Darstellung::Polynom, Darstellung::Vektor, Darstellung::Potenz,
                        Darstellung::Hex}) {
    if (DarstellungMoeglich(x, *wissen_)) Eintrag(cb_Darstellung, QString::fromUtf8(DarstellungName(x)), x);
  }
  Waehlen(cb_Darstellung, d);

  cb_Reihenfolge = new QComboBox(this);
  Eintrag(cb_Reihenfolge, QStringLiteral("nach Zahlen"), Reihenfolge::Zahlen);
  if (wissen_->IstKoerper()) Eintrag(cb_Reihenfolge, QStringLiteral("nach Potenzen"), Reihenfolge::Potenzen);
  Waehlen(cb_Reihenfolge, r);

  cb_Trenner = new QComboBox(this);
  cb_Trenner->addItem(QStringLiteral("Semikolon ( ; )"), QVariant::fromValue(static_cast<int>(';')));
  cb_Trenner->addItem(QStringLiteral("Komma ( , )"), QVariant::fromValue(static_cast<int>(',')));

  // Spreadsheet users mostly open CSV files in Excel, which needs the mark.
  ck_Bom = new QCheckBox(QStringLiteral("UTF-8-Kennung (BOM) für Excel"), this);
  ck_Bom->setChecked(true);
  ck_Longtable = new QCheckBox(QStringLiteral("longtable (über mehrere Seiten)"), this);
  ck_Dokument = new QCheckBox(QStringLiteral("vollständiges Dokument (für pdflatex)"), this);
  ck_Dokument->setToolTip(
      QStringLiteral("Ein Dokument mit Präambel, das sich so übersetzen lässt; ohne Haken ein Teil "
                     "zum \\input, der booktabs und longtable braucht."));
  ck_Farben = new QCheckBox(QStringLiteral("Zellen nach dem Wert einfärben"), this);

  lb_Hinweis = new QLabel(this);
  lb_Hinweis->setWordWrap(true);
  lb_Hinweis->setMinimumWidth(360);
  // Room for a two-line reason, so the dialog does not jump while choosing.
  lb_Hinweis->setMinimumHeight(2 * lb_Hinweis->fontMetrics().lineSpacing() + 4);
  lb_Hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A fixed name; the changing text is read as its description.
  lb_Hinweis->setAccessibleName(QStringLiteral("Hinweis"));

  auto* formular = new QFormLayout;
  formular->addRow(QStringLiteral("&Was:"), cb_Was);
  formular->addRow(QStringLiteral("&Format:"), cb_Format);
  formular->addRow(QStringLiteral("&Darstellung:"), cb_Darstellung);
  formular->addRow(QStringLiteral("&Reihenfolge:"), cb_Reihenfolge);
  formular->addRow(QStringLiteral("&Trennzeichen:"), cb_Trenner);
  formular->addRow(QString(), ck_Bom);
  formular->addRow(QString(), ck_Longtable);
  formular->addRow(QString(), ck_Dokument);
  formular->addRow(QString(), ck_Farben);

  auto* knoepfe = new QDialogButtonBox(this);
  bt_Exportieren = knoepfe->addButton(QStringLiteral("&Exportieren…"), QDialogButtonBox::AcceptRole);
  bt_Abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  bt_Exportieren->setDefault(true);

  auto* spalte = new QVBoxLayout(this);
  auto* titel = new QLabel(QString::fromStdString(Exporttitel(feld_, Exportinhalt::Alles)), this);
  spalte->addWidget(titel);
  spalte->addLayout(formular);
  spalte->addWidget(lb_Hinweis);
  spalte->addWidget(knoepfe);

  for (QCheckBox* box : {ck_Bom, ck_Dokument, ck_Farben})
    connect(box, &QCheckBox::toggled, this, [this] { Aktualisieren(); });
  for (QComboBox* box : {cb_Was, cb_Format, cb_Darstellung, cb_Reihenfolge, cb_Trenner})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Aktualisieren(); });
  connect(bt_Exportieren, &QPushButton::clicked, this, [this] {
    if (Exportieren()) accept();
  });
  connect(bt_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  Aktualisieren();
}

Tfrm_Export::~Tfrm_Export() = default;

Exportoptionen Tfrm_Export::Optionen() const {
  Exportoptionen o;
  o.was = Wahl<Exportinhalt>(cb_Was);
  o.format = Wahl<Exportformat>(cb_Format);
  o.darstellung = Wahl<Darstellung>(cb_Darstellung);
  o.reihenfolge = Wahl<Reihenfolge>(cb_Reihenfolge);
  o.trenner = static_cast<char>(cb_Trenner->currentData().toInt());
  o.bom = ck_Bom->isChecked();
  o.longtable = ck_Longtable->isChecked();
  o.dokument = ck_Dokument->isChecked() && o.format == Exportformat::Latex;
  o.einfaerben = ck_Farben->isChecked();
  return o;
}

bool Tfrm_Export::IstPdf() const { return cb_Format->currentData().toInt() == PdfWahl; }

QString Tfrm_Export::Hindernis() const {
  try {
    Exportoptionen o = Optionen();
    if (IstPdf()) {
      // A PDF holds whatever LaTeX holds, in every representation the field has.
      o.format = Exportformat::Latex;
      if (o.was != Exportinhalt::Elementliste && feld_.n() > MaxPdfOrdnung)
        throw Fehler("PDF: höchstens " + IntToStr(MaxPdfOrdnung) +
                     " Elemente je Tabelle (es wären Tausende Seiten); wählen Sie CSV oder die Elementliste.");
    }
    ExportPruefen(*wissen_, o);
  } catch (const Fehler& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

void Tfrm_Export::Aktualisieren() {
  const Exportoptionen o = Optionen();
  cb_Trenner->setEnabled(o.format == Exportformat::Csv);
  ck_Bom->setEnabled(o.format == Exportformat::Csv);
  ck_Longtable->setEnabled(o.format == Exportformat::Latex);
  ck_Dokument->setEnabled(o.format == Exportformat::Latex);
  ck_Farben->setEnabled(o.format == Exportformat::Html);
  const QString hindernis = Hindernis();
  bt_Exportieren->setEnabled(hindernis.isEmpty());
  QPalette farben = lb_Hinweis->palette();
  farben.setColor(QPalette::WindowText,
                  hindernis.isEmpty() ? palette().color(QPalette::WindowText) : QColor(Qt::red));
  lb_Hinweis->setPalette(farben);
  if (!hindernis.isEmpty()) {
    lb_Hinweis->setText(hindernis);
  } else if ((o.format == Exportformat::Svg || o.format == Exportformat::Png) &&
             BildPlanen(feld_.n(), 0, MaxBildPixel,
                        o.format == Exportformat::Svg ? MaxSvgFelder : MaxBildPixel)
                     .gruppe > 1) {
    // Grouping does not depend on the text width: labelled tables are never grouped.
    lb_Hinweis->setText(
        QStringLiteral("Großer Körper: im Bild steht ein Feld für mehrere Zellen (die Zelle links oben)."));
  } else {
    lb_Hinweis->setText(QStringLiteral("Vorschlag: %1").arg(Vorschlag()));
  }
  // Before a large export: its size, and a table beyond what spreadsheets open.
  if (hindernis.isEmpty() && !IstPdf()) {
    const QString groesse = QString::fromStdString(ExportGroessenHinweis(*wissen_, o));
    if (!groesse.isEmpty()) lb_Hinweis->setText(lb_Hinweis->text() + QStringLiteral("\n") + groesse);
  }
  lb_Hinweis->setAccessibleDescription(lb_Hinweis->text());
}

QString Tfrm_Export::Vorschlag() const {
  const Exportoptionen o = Optionen();
  return QString::fromStdString(IstPdf() ? PdfVorschlag(feld_.n(), o.was) : Dateivorschlag(feld_.n(), o.was, o.format));
}

bool Tfrm_Export::Exportieren() {
  const Exportoptionen o = Optionen();
  const bool pdf = IstPdf();
  bool geschrieben = false;
  Sicher(dialoge_, [&] {
    const QString hindernis = Hindernis();
    if (!hindernis.isEmpty()) throw Fehler(hindernis.toStdString());
    if (!pdf) {
      const std::int64_t groesse = ExportGroesse(*wissen_, o);
      if (groesse >= GroesseFrage &&
          !dialoge_.JaNeinFrage(Standarddialoge::Art::Bestaetigung,
                                "Die Datei wird etwa " + GroesseText(groesse) + " groß. Trotzdem exportieren?"))
        return;
    }
    const QString datei = dialoge_.DateiWaehlenSpeichern(
        QStringLiteral("Exportieren"),
        pdf ? QStringLiteral("PDF (*.pdf)")
            : QStringLiteral("%1 (*.%2)").arg(QString::fromUtf8(ExportformatName(o.format)),
                                             QString::fromUtf8(ExportformatEndung(o.format))),
        Vorschlag());
    if (datei.isEmpty()) return;
    // The file system's encoding of the name, as the field file commands use it.
    const std::string name = QFile::encodeName(datei).toStdString();
    if (DateiVorhanden(name)) {
      if (!UeberschreibenAbfrage(name, dialoge_)) return;
      if (SchreibschutzAbfrage(name, dialoge_)) return;
    }
    const auto anzeige = dialoge_.FortschrittAnzeigen(QStringLiteral("Exportieren …"));
    if (pdf)
      TabellenPdfSchreiben(name, *wissen_, o.was, o.darstellung, o.reihenfolge, anzeige->Rueckruf());
    else if (o.format == Exportformat::Png)
      PngSchreiben(name, TabellenBild(*wissen_, o.was, o.darstellung, o.reihenfolge, anzeige->Rueckruf()));
    else
      ExportDateiSchreiben(name, *wissen_, o, anzeige->Rueckruf());
    geschrieben = true;
  });
  return geschrieben;
}

void ExportDialogZeigen(Dialoge& dialoge, QWidget* eltern, const C_Galois& feld, Darstellung d,
                        Reihenfolge r) {
  Sicher(dialoge, [&] {
    Tfrm_Export dialog(dialoge, feld, d, r, eltern);
    dialog.exec();
  });
}

void ExportDialogZeigen(QWidget* eltern, const C_Galois& feld, Darstellung d, Reihenfolge r) {
  EchteDialoge dialoge;
  dialoge.FensterSetzen(eltern);
  ExportDialogZeigen(dialoge, eltern, feld, d, r);
}
