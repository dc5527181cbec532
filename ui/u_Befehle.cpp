// The menu commands of the main window that switch, load and save fields and
// open the help documents.

#include <QDir>
#include <QFile>
#include <optional>
#include <stdexcept>

#include "arithmetic/u_Typen.h"
#include "files/u_Datei.h"
#include "ui/u_Dialoge.h"
#include "ui/u_GFwechseln.h"
#include "ui/u_Zustand.h"
#include "ui/u_main.h"

namespace {

const QString FilterXml = QStringLiteral("*.xml");
const QString MultBerechnen = QStringLiteral("Multiplikationstabelle wird berechnet …");

QString Polynomtext(const C_Galois& feld) {
  return feld.IrrPolynom() ? QString::fromStdString(feld.IrrPolynom()->AlsText()) : QStringLiteral("N/A");
}

QString BereitsBerechnet(std::int32_t n, const QString& polynomtext) {
  return QStringLiteral("Es ist bereits ein Galoisfeld ") + QString::number(n) + QStringLiteral(" mit dem ") +
         QStringLiteral("Polynom: ") + polynomtext + QStringLiteral(" berechnet worden.");
}

// The switch was confirmed before the build began, so a cancel must say
// that nothing changed and what stays shown.
QString AbgebrochenText(const C_Galois& bleibt) {
  QString text = QStringLiteral("Die Berechnung wurde abgebrochen; angezeigt bleibt das Galoisfeld GF(%1)")
                     .arg(bleibt.n());
  if (bleibt.IrrPolynom())
    text += QStringLiteral(" mit dem Polynom ") + QString::fromStdString(bleibt.IrrPolynom()->AlsText());
  return text + QLatin1Char('.');
}

// File names go to the core in the file system's encoding.
std::string Dateiname(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

template <class Arbeit>
auto Tfrm_GF::MitFortschritt(const QString& text, Arbeit&& arbeit) {
  struct Markierung {
    bool& b;
    explicit Markierung(bool& flag) : b(flag) { b = true; }
    ~Markierung() { b = false; }
  } markierung(beschaeftigt_);
  const auto anzeige = dialoge_.FortschrittAnzeigen(text);
  return arbeit(anzeige->Rueckruf());
}

Tfrm_wechseln& Tfrm_GF::Wechseldialog() const {
  Tfrm_wechseln* w = wechseln_ ? wechseln_ : frm_wechseln;
  if (w == nullptr) throw std::logic_error("Das Fenster \"Galoisfeld wechseln\" ist noch nicht angelegt.");
  return *w;
}

void Tfrm_GF::MenGFwechselnClick() {
  if (!akt_GF || !GF_Sammlung) return;
  std::optional<Polynom> polynom;
  std::int32_t n = 0, p = 0, q = 0;
  bool mitPolynom = false;
  if (!Wechseldialog().FeldWechseln(polynom, n, p, q, mitPolynom)) return;
  mitPolynom = mitPolynom && polynom.has_value();
  if (n < 2 || n > MaxOrdnung)
    throw Fehler("Das Programm berechnet Galoisfelder bis zur Ordnung " + IntToStr(MaxOrdnung) + ".");

  C_Galois* gefunden = nullptr;
  if (GF_Sammlung->Suchen(n, gefunden)) {
    // akt_GF changes only once everything has succeeded, so a cancelled
    // rebuild leaves the window as it was.
    const QString zeile1 = BereitsBerechnet(n, Polynomtext(*gefunden));
    if (q > 1 && mitPolynom) {
      const int antwort = dialoge_.Frage(
          QStringLiteral("FRAGE"),
          {zeile1,
           QStringLiteral("Soll die Berechnung mit dem neu eingegebenen Polynom nochmal "
                          "ausgeführt werden?"),
           QStringLiteral(" "), QStringLiteral("Bei Nein wird das berechnete Galoisfeld geladen.")});
      if (antwort == mrYes) {
        try {
          MitFortschritt(MultBerechnen,
                         [&](const Fortschritt& f) { gefunden->SetzePolynom(std::move(*polynom), f); });
        } catch (const Abbruch&) {
          dialoge_.Meldung(QStringLiteral("INFORMATION"), AbgebrochenText(*akt_GF));
          return;
        }
      }
    } else if (q > 1) {
      dialoge_.Info(
          QStringLiteral("MELDUNG"),
          {zeile1, QStringLiteral("Jetzt wurde kein irreduzibles Polynom eingegeben. Das berechnete "
                                  "Feld wird geladen.")});
    }
    akt_GF = gefunden;
  } else {
    std::unique_ptr<C_Galois> feld;
    try {
      feld = MitFortschritt(QStringLiteral("Galoisfeld wird berechnet …"), [&](const Fortschritt& f) {
        return mitPolynom ? std::make_unique<C_Galois>(n, p, q, std::move(*polynom), f)
                          : std::make_unique<C_Galois>(n, p, q, f);
      });
    } catch (const Abbruch&) {
      dialoge_.Meldung(QStringLiteral("INFORMATION"), AbgebrochenText(*akt_GF));
      return;
    }
    C_Galois* neu = feld.get();
    const std::unique_ptr<C_Galois> uebrig = GF_Sammlung->Einfuegen(std::move(feld), false);
    if (uebrig.get() != neu) akt_GF = neu;
  }
  CheckboxenZuruecksetzen();
  FeldAnzeigen();
}

void Tfrm_GF::MenIrrPolyClick() {
  if (!akt_GF) return;
  C_Galois& feld = *akt_GF;
  if (feld.q() <= 1) {
    dialoge_.Meldung(
        QStringLiteral("INFORMATION"),
        QStringLiteral("Für ein Galoisfeld mit q=1 ist kein irreduzibles Polynom erforderlich!"));
    return;
  }
  std::optional<Polynom> polynom;
  if (!Wechseldialog().NeuesPolynom(polynom, feld.n(), feld.p(), feld.q()) || !polynom) return;
  try {
    MitFortschritt(MultBerechnen, [&](const Fortschritt& f) { feld.SetzePolynom(std::move(*polynom), f); });
  } catch (const Abbruch&) {
    dialoge_.Meldung(QStringLiteral("INFORMATION"), AbgebrochenText(feld));
    return;
  }
  CheckboxenZuruecksetzen();
  FeldAnzeigen();
}

void Tfrm_GF::MenLadenClick() {
  if (!akt_GF || !GF_Sammlung) return;
  const QString name = dialoge_.DateiWaehlenLaden(QStringLiteral("Galoisfeld laden"), FilterXml);
  if (name.isEmpty()) return;

  std::unique_ptr<C_Galois> geladen =
      MitFortschritt(QStringLiteral("Datei wird geladen …"),
                     [&](const Fortschritt& f) { return FeldLaden(Dateiname(name), f); });
  if (!geladen) return;
  const std::int32_t n = geladen->n();

  C_Galois* vorhanden = nullptr;
  if (GF_Sammlung->Suchen(n, vorhanden)) {
    const int antwort = dialoge_.Frage(
        QStringLiteral("FRAGE"),
        {BereitsBerechnet(n, Polynomtext(*vorhanden)),
         QStringLiteral(" Soll das Feld dennoch aus der Datei geladen werden?"), QStringLiteral(" "),
         QStringLiteral("Bei Nein wird das vorhandene Galoisfeld geladen.")});
    if (antwort == mrYes) {
      C_Galois* neu = geladen.get();
      // The replaced field is released at the end of this block, after
      // akt_GF has moved on to the loaded one.
      const std::unique_ptr<C_Galois> ersetzt = GF_Sammlung->Einfuegen(std::move(geladen), true);
      akt_GF = neu;
    } else {
      geladen.reset();
      akt_GF = vorhanden;
    }
  } else {
    C_Galois* neu = geladen.get();
    const std::unique_ptr<C_Galois> uebrig = GF_Sammlung->Einfuegen(std::move(geladen), false);
    if (uebrig.get() != neu) akt_GF = neu;
  }
  // The "komplett anzeigen" boxes keep their states here.
  FeldAnzeigen();
}

void Tfrm_GF::MenSpeichernClick() {
  if (!akt_GF || !GF_Sammlung) return;
  if (GF_Sammlung->Anzahl() > 1 &&
      dialoge_.Frage(QStringLiteral("SPEICHERN"),
                     {QStringLiteral(
                         "Es sind mehrere Galoisfelder in der Liste vorhanden, alle speichern?")}) == mrYes) {
    for (std::int32_t i = 0; i < GF_Sammlung->Anzahl(); ++i) FeldSichern(GF_Sammlung->Element(i));
    return;
  }
  FeldSichern(*akt_GF);
}

void Tfrm_GF::FeldSichern(const C_Galois& feld) {
  const QString name = dialoge_.DateiWaehlenSpeichern(QStringLiteral("Galoisfeld speichern"), FilterXml,
                                                      QStringLiteral("GF_%1.xml").arg(feld.n()));
  if (name.isEmpty()) return;
  const std::string datei = Dateiname(name);
  if (DateiVorhanden(datei)) {
    if (!UeberschreibenAbfrage(datei, dialoge_)) return;
    if (SchreibschutzAbfrage(datei, dialoge_)) return;
  }
  MitFortschritt(QStringLiteral("Datei wird gespeichert …"),
                 [&](const Fortschritt& f) { FeldSpeichern(datei, feld, f); });
}

void Tfrm_GF::MenDokumentationClick() { DokumentOeffnen(QStringLiteral("index.html")); }

void Tfrm_GF::MenuHandbuchClick() { DokumentOeffnen(QStringLiteral("handbuch/handbuch.doc")); }

void Tfrm_GF::DokumentOeffnen(const QString& name) {
  // The working directory at the time of the command first, then the
  // installed documents.
  dialoge_.DokumentOeffnen(DokumentSuchen(name, QDir::currentPath(), InstallierteDokumente()));
}
