// The field file reader: a streaming expat parser that keeps only what the
// element being closed needs.

#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "arithmetic/u_Primzahlen.h"
#include "files/u_Datei.h"
#include "files/u_Dateiintern.h"

namespace {

// German texts for the parser's errors; anything rarer keeps expat's own text.
std::string ParserFehlerText(XML_Error code) {
  switch (code) {
    case XML_ERROR_NO_MEMORY:
      return "zu wenig Speicher";
    case XML_ERROR_SYNTAX:
      return "Syntaxfehler";
    case XML_ERROR_NO_ELEMENTS:
      return "kein Element gefunden";
    case XML_ERROR_INVALID_TOKEN:
      return "ungültiger Inhalt";
    case XML_ERROR_UNCLOSED_TOKEN:
      return "unvollständiges Tag";
    case XML_ERROR_PARTIAL_CHAR:
      return "unvollständiges Zeichen";
    case XML_ERROR_TAG_MISMATCH:
      return "das End-Tag passt nicht zum Start-Tag";
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
      return "doppeltes Attribut";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
      return "Inhalt nach dem Wurzelelement";
    case XML_ERROR_UNDEFINED_ENTITY:
      return "unbekannte Entität";
    case XML_ERROR_UNKNOWN_ENCODING:
      return "unbekannte Zeichenkodierung";
    case XML_ERROR_INCORRECT_ENCODING:
      return "die Zeichenkodierung passt nicht zur XML-Deklaration";
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      return "nicht abgeschlossener CDATA-Abschnitt";
    case XML_ERROR_MISPLACED_XML_PI:
      return "XML-Deklaration nicht am Anfang der Datei";
    case XML_ERROR_BAD_CHAR_REF:
      return "Zeichenreferenz auf ein unzulässiges Zeichen";
    case XML_ERROR_XML_DECL:
      return "fehlerhafte XML-Deklaration";
    case XML_ERROR_INVALID_ARGUMENT:
      return "ungültiger Aufruf des Parsers";
    default:
      return XML_ErrorString(code);
  }
}

// Bereich(7) gives "erlaubt sind 0 bis 7.", the tail of the range messages for indices and results
// in a field of order 8.
std::string Bereich(std::int32_t bis) { return "erlaubt sind 0 bis " + IntToStr(bis) + "."; }

// Source of the document: a file or a text in memory, read in pieces.
class C_Quelle {
 public:
  virtual ~C_Quelle() = default;
  // Fills up to groesse bytes; 0 at the end.
  virtual std::size_t Lesen(char* ziel, std::size_t groesse) = 0;
  // Sets the source back to its first byte for the second pass.
  virtual void Zurueckspulen() = 0;
  // The expected number of bytes, used only for progress reports.
  virtual std::int64_t Groesse() const = 0;
  virtual std::string Beschreibung() const = 0;
};

class C_DateiQuelle : public C_Quelle {
 public:
  // Refuses folders and anything that is not a regular file before a byte is read, then clears
  // O_NONBLOCK again so that the reads that follow block normally.
  explicit C_DateiQuelle(const std::string& dateiname) : dateiname_(dateiname) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer forever.
    fd_ = ::open(dateiname.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throw Fehler(LeseFehlerText(dateiname_, SystemfehlerText(errno)));
    struct stat st;
    // When fstat fails, the type checks are skipped and the size stays 0.
    if (::fstat(fd_, &st) == 0) {
      if (S_ISDIR(st.st_mode)) {
        ::close(fd_);
        throw Fehler(LeseFehlerText(dateiname_, SystemfehlerText(EISDIR)));
      }
      if (!S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw Fehler(LeseFehlerText(dateiname_, std::string(KeineGewoehnlicheDatei) + "."));
      }
      groesse_ = st.st_size;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
  ~C_DateiQuelle() override { ::close(fd_); }
  C_DateiQuelle(const C_DateiQuelle&) = delete;
  C_DateiQuelle& operator=(const C_DateiQuelle&) = delete;

  // An interrupted read is retried; 0 means the end of the file, and any other error throws with
  // the file name.
  std::size_t Lesen(char* ziel, std::size_t groesse) override {
    for (;;) {
      const ssize_t r = ::read(fd_, ziel, groesse);
      if (r >= 0) return static_cast<std::size_t>(r);
      if (errno != EINTR) throw Fehler(LeseFehlerText(dateiname_, SystemfehlerText(errno)));
    }
  }
  // Only a result of offset 0 counts as success.
  void Zurueckspulen() override {
    if (::lseek(fd_, 0, SEEK_SET) != 0) throw Fehler(LeseFehlerText(dateiname_, SystemfehlerText(errno)));
  }
  std::int64_t Groesse() const override { return groesse_; }
  std::string Beschreibung() const override { return "Die Datei " + dateiname_; }

 private:
  std::string dateiname_;
  int fd_ = -1;
  std::int64_t groesse_ = 0;
};

class C_TextQuelle : public C_Quelle {
 public:
  explicit C_TextQuelle(std::string_view text) : text_(text) {}
  std::size_t Lesen(char* ziel, std::size_t groesse) override {
    // Clamps to what is left: with 10 bytes and pos_ = 8, a request for 262144 bytes copies 2, and
    // the next call returns 0, which ends the pass.
    const std::size_t stueck = std::min(groesse, text_.size() - pos_);
    std::memcpy(ziel, text_.data() + pos_, stueck);
    pos_ += stueck;
    return stueck;
  }
  void Zurueckspulen() override { pos_ = 0; }
  std::int64_t Groesse() const override { return static_cast<std::int64_t>(text_.size()); }
  std::string Beschreibung() const override { return "Das Dokument"; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Lets the unique_ptr free the parser on every way out of Durchgang, a thrown exception included.
struct ParserFreigabe {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};
using ParserZeiger = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFreigabe>;

// The streaming reader. It keeps one frame per open element of the path and
// only the texts that the element being closed needs; everything else is
// skipped by counting depth. Parts met before the values they depend on
// (tables before Felder, Zuordnungen before GF, p and q) are read in a second
// pass, which a file written by the system never needs.
class C_FeldLeser {
 public:
  // Keeps references only: quelle and fortschritt must outlive the reader.
  C_FeldLeser(C_Quelle& quelle, const Fortschritt& fortschritt)
      : quelle_(quelle), fortschritt_(fortschritt) {}

  // The path taken: a first pass, a second pass only when something was postponed, and then the
  // checks for completeness. The parts move into the new field, so Lesen is called only once.
  std::unique_ptr<C_Galois> Lesen() {
    Durchgang();
    if (!felderFertig_) {
      // No Felder at all: every value reads as empty text.
      ParameterFestlegen();
      throw Fehler("Das Element 'Zuordnungen' fehlt.");
    }
    // In the second pass the parameters are fixed and the completed parts carry fertig, so only
    // the postponed elements are read again.
    if (zuordnungenVerschoben_ || addition_.verschoben || mult_.verschoben) {
      zweiterDurchgang_ = true;
      quelle_.Zurueckspulen();
      Durchgang();
    }
    if (!addition_.fertig) throw Fehler("Das Element 'Addition' fehlt.");
    // The same rule as C_Galois::HatMultiplikation. Where it fails, an empty C_Multtabelle is
    // passed, so a loaded field never has a null MultTabelle().
    const bool mitMult = IrrPolynom_.has_value() || q_ == 1;
    if (mitMult && !mult_.fertig) throw Fehler("Das Element 'Multiplikation' fehlt.");
    if (!mitMult || !mult_.tabelle) mult_.tabelle = std::make_unique<C_Multtabelle>();
    return std::make_unique<C_Galois>(n_, p_, q_, std::move(IrrPolynom_), std::move(addTabelle_),
                                      std::move(mult_.tabelle), std::move(Zuordnungen_));
  }

 private:
  // The kind of open element a frame stands for. It decides how Start treats a child and which
  // finishing step Ende runs.
  enum class Art { Wurzel, Felder, Text, Zuordnungen, Zuordnung, Tabelle, Tabdaten, Zuweisungen, Zuweisung };

  struct Rahmen {
    Art art;
    std::uint32_t gesehen = 0;  // named children met so far, one bit each
  };

  struct Tabellenstand {
    const char* name = "";
    std::unique_ptr<C_Multtabelle> tabelle;  // only for the multiplication table
    C_Tabelle* ziel = nullptr;
    bool verschoben = false;
    bool fertig = false;
    std::int32_t zeilen = 0;
  };

  // Bits of Rahmen::gesehen.
  enum : std::uint32_t {
    // The bits are distinct only within one kind of frame. bFelder and bGF both use 1 because one
    // marks a child of Wurzel and the other a child of Felder; bPolynom serves both Felder and
    // Zuordnung frames.
    bFelder = 1,
    bAddition = 2,
    bMultiplikation = 4,
    bGF = 1,
    bP = 2,
    bQ = 4,
    bPolynom = 8,
    bZuordnungen = 16,
    bIndex = 1,
    bN = 1,
    bZuweisungen = 2,
    bOp2 = 1,
    bErg = 2
  };

  // An exact, case-sensitive match of the element name.
  static bool Gleich(const XML_Char* a, const char* b) { return std::strcmp(a, b) == 0; }

  // True the first time the child `bit` is met in this frame.
  static bool Erstmals(Rahmen& r, std::uint32_t bit) {
    // A second <p> inside Felder finds bit 2 already set, so Start skips it together with
    // everything inside it.
    if (r.gesehen & bit) return false;
    r.gesehen |= bit;
    return true;
  }

  // Opens a Text frame; Zeichen fills ziel only while that frame is on top. The return type is
  // void so that Start can write return TextBeginnen(...).
  void TextBeginnen(std::string* ziel, const char* name) {
    ziel->clear();
    text_ = ziel;
    textName_ = name;
    stapel_.push_back({Art::Text});
  }

  // Each pass uses a fresh parser and resets the stack, the skip depth and any kept exception. The
  // callbacks find this reader through the parser's user data.
  void Durchgang() {
    ParserZeiger parser(XML_ParserCreate(nullptr));
    if (!parser) throw std::bad_alloc();
    parser_ = parser.get();
    stapel_.clear();
    ueberspringen_ = 0;
    ausnahme_ = nullptr;
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &C_FeldLeser::StartRuf, &C_FeldLeser::EndeRuf);
    XML_SetCharacterDataHandler(parser_, &C_FeldLeser::TextRuf);
    // No document type declaration, so no entity can be declared or expanded
    // and nothing outside the file is ever loaded.
    XML_SetStartDoctypeDeclHandler(parser_, &C_FeldLeser::DoctypeRuf);
    XML_SetEntityDeclHandler(parser_, &C_FeldLeser::EntityRuf);
    // With parameter entities never parsed, no external subset is read either.
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);

    // Reads in chunks of 256 KiB straight into expat's own buffer. Progress is reported after each
    // chunk that is not the last, clamped to the size taken at opening.
    constexpr int Stueck = 1 << 18;
    const std::int64_t gesamt = quelle_.Groesse();
    std::int64_t gelesen = 0;
    for (;;) {
      void* puffer = XML_GetBuffer(parser_, Stueck);
      if (puffer == nullptr) throw std::bad_alloc();
      const std::size_t anzahl = quelle_.Lesen(static_cast<char*>(puffer), Stueck);
      gelesen += static_cast<std::int64_t>(anzahl);
      const bool ende = anzahl == 0;
      // The empty last read is passed as final, so expat itself reports elements that are still
      // open.
      if (XML_ParseBuffer(parser_, static_cast<int>(anzahl), ende) != XML_STATUS_OK) {
        // A callback's exception has stopped the parser, and that exception is thrown in place of
        // expat's error.
        if (ausnahme_) std::rethrow_exception(ausnahme_);
        const XML_Error code = XML_GetErrorCode(parser_);
        // expat names an early end of the document the same as an empty one.
        const std::string ursache = code == XML_ERROR_NO_ELEMENTS && !stapel_.empty()
                                        ? "das Dokument endet, bevor alle Elemente geschlossen sind"
                                        : ParserFehlerText(code);
        // expat counts columns from 0, so 1 is added; line numbers already start at 1.
        throw Fehler(quelle_.Beschreibung() + " ist kein wohlgeformtes XML-Dokument: " + ursache +
                     " (Zeile " + IntToStr(static_cast<std::int64_t>(XML_GetCurrentLineNumber(parser_))) +
                     ", Spalte " +
                     IntToStr(static_cast<std::int64_t>(XML_GetCurrentColumnNumber(parser_)) + 1) + ").");
      }
      if (ende) break;
      FortschrittMelden(fortschritt_, std::min(gelesen, gesamt), gesamt);
    }
    // The parser itself is freed when parser goes out of scope.
    parser_ = nullptr;
  }

  // The C callbacks: an exception must not pass through the parser, so it is
  // kept and the parse stopped.
  template <class F>
  static void Sicher(void* daten, F&& f) {
    // Once an exception is kept, every later callback does nothing.
    auto* leser = static_cast<C_FeldLeser*>(daten);
    if (leser->ausnahme_) return;
    try {
      f(*leser);
    } catch (...) {
      leser->ausnahme_ = std::current_exception();
      // Stopping without resume makes XML_ParseBuffer fail, which is how Durchgang sees the kept
      // exception.
      XML_StopParser(leser->parser_, XML_FALSE);
    }
  }
  static void StartRuf(void* d, const XML_Char* name, const XML_Char**) {
    Sicher(d, [name](C_FeldLeser& l) { l.Start(name); });
  }
  static void EndeRuf(void* d, const XML_Char*) {
    Sicher(d, [](C_FeldLeser& l) { l.Ende(); });
  }
  static void TextRuf(void* d, const XML_Char* s, int laenge) {
    Sicher(d, [s, laenge](C_FeldLeser& l) { l.Zeichen(s, laenge); });
  }
  static void DoctypeRuf(void* d, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Sicher(d, [](C_FeldLeser&) {
      throw Fehler(
          "Die Datei enthält eine Dokumenttypdeklaration (DOCTYPE); eine Felddatei darf keine enthalten.");
    });
  }
  static void EntityRuf(void* d, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                        const XML_Char*, const XML_Char*) {
    Sicher(d,
           [](C_FeldLeser&) { throw Fehler("Die Datei deklariert eine Entität; das ist nicht erlaubt."); });
  }

  void Zeichen(const XML_Char* s, int laenge) {
    // Text outside a Text frame, such as white space between elements or text in skipped parts, is
    // dropped.
    if (ueberspringen_ > 0 || stapel_.empty() || stapel_.back().art != Art::Text) return;
    // expat may deliver one text in several pieces; their lengths add up here, and the limit is
    // checked before appending.
    if (text_->size() + static_cast<std::size_t>(laenge) > MaxTextlaenge)
      throw Fehler("Der Text des Elements '" + std::string(textName_) + "' ist länger als " +
                   IntToStr(static_cast<std::int64_t>(MaxTextlaenge)) + " Zeichen.");
    text_->append(s, static_cast<std::size_t>(laenge));
  }

  void Start(const XML_Char* name) {
    if (ueberspringen_ > 0) {
      ++ueberspringen_;
      return;
    }
    // The first element becomes the root frame, whatever its name.
    if (stapel_.empty()) {
      stapel_.push_back({Art::Wurzel});
      return;
    }
    Rahmen& oben = stapel_.back();
    switch (oben.art) {
      case Art::Wurzel:
        if (Gleich(name, "Felder") && Erstmals(oben, bFelder)) {
          stapel_.push_back({Art::Felder});
          return;
        }
        if (Gleich(name, "Addition") && Erstmals(oben, bAddition)) {
          // TabelleLesen returns false for a table that is finished, postponed or not kept, and
          // the element is then skipped.
          if (TabelleLesen(addition_)) return;
        } else if (Gleich(name, "Multiplikation") && Erstmals(oben, bMultiplikation)) {
          if (TabelleLesen(mult_)) return;
        }
        break;
      case Art::Felder: {
        // In the second pass only postponed assignments are left to read.
        const bool werte = !zweiterDurchgang_;
        if (Gleich(name, "GF") && Erstmals(oben, bGF)) {
          if (werte) return TextBeginnen(&gfText_, "GF");
        } else if (Gleich(name, "p") && Erstmals(oben, bP)) {
          if (werte) return TextBeginnen(&pText_, "p");
        } else if (Gleich(name, "q") && Erstmals(oben, bQ)) {
          if (werte) return TextBeginnen(&qText_, "q");
        } else if (Gleich(name, "Polynom") && Erstmals(oben, bPolynom)) {
          if (werte) return TextBeginnen(&polynomText_, "Polynom");
        } else if (Gleich(name, "Zuordnungen") && Erstmals(oben, bZuordnungen)) {
          zuordnungenGesehen_ = true;
          // Finished in the first pass, so it is skipped in the second.
          if (zuordnungenFertig_) break;
          if (!parameterFest_ && (oben.gesehen & (bGF | bP | bQ)) == (bGF | bP | bQ)) ParameterFestlegen();
          if (parameterFest_) {
            zuordnungPosition_ = 0;
            stapel_.push_back({Art::Zuordnungen});
            return;
          }
          zuordnungenVerschoben_ = true;
        }
        break;
      }
      case Art::Text:
        throw Fehler("Das Element '" + std::string(textName_) +
                     "' enthält Kindelemente, wo ein Text erwartet wird.");
      // Every child counts as a Zuordnung whatever its name. Its texts are cleared, so a missing
      // Index or Polynom reads as empty text.
      case Art::Zuordnungen:
        indexText_.clear();
        zuordnungPolynomText_.clear();
        stapel_.push_back({Art::Zuordnung});
        return;
      case Art::Zuordnung:
        if (Gleich(name, "Index") && Erstmals(oben, bIndex)) return TextBeginnen(&indexText_, "Index");
        if (Gleich(name, "Polynom") && Erstmals(oben, bPolynom))
          return TextBeginnen(&zuordnungPolynomText_, "Polynom");
        break;
      // Every child of a table counts as a row, numbered by its position. A row beyond n is
      // refused before any of its cells are read.
      case Art::Tabelle:
        if (tabelle_->zeilen >= n_)
          throw Fehler("Die Tabelle '" + std::string(tabelle_->name) + "' hat mehr als " + IntToStr(n_) +
                       " Zeilen.");
        zeile_ = tabelle_->zeilen++;
        zellenInZeile_ = 0;
        nText_.clear();
        stapel_.push_back({Art::Tabdaten});
        return;
      case Art::Tabdaten:
        if (Gleich(name, "n") && Erstmals(oben, bN)) return TextBeginnen(&nText_, "n");
        if (Gleich(name, "Zuweisungen") && Erstmals(oben, bZuweisungen)) {
          stapel_.push_back({Art::Zuweisungen});
          return;
        }
        break;
      case Art::Zuweisungen:
        op2Text_.clear();
        ergText_.clear();
        stapel_.push_back({Art::Zuweisung});
        return;
      case Art::Zuweisung:
        if (Gleich(name, "Op2") && Erstmals(oben, bOp2)) return TextBeginnen(&op2Text_, "Op2");
        if (Gleich(name, "Erg") && Erstmals(oben, bErg)) return TextBeginnen(&ergText_, "Erg");
        break;
    }
    // Reached for unknown names, repeated children and postponed parts: the element and its whole
    // subtree are skipped.
    ueberspringen_ = 1;
  }

  void Ende() {
    // The element that started the skip sets the depth to 1, so its own end brings it back to 0.
    if (ueberspringen_ > 0) {
      --ueberspringen_;
      return;
    }
    const Art art = stapel_.back().art;
    stapel_.pop_back();
    switch (art) {
      case Art::Felder:
        // In the second pass Felder was already finished in the first.
        if (!zweiterDurchgang_) FelderAbschliessen();
        break;
      case Art::Zuordnungen:
        ZuordnungenAbschliessen();
        break;
      case Art::Zuordnung:
        ZuordnungAbschliessen();
        break;
      case Art::Tabelle:
        TabelleAbschliessen();
        break;
      case Art::Tabdaten:
        ZeileAbschliessen();
        break;
      case Art::Zuweisung:
        ZelleAbschliessen();
        break;
      case Art::Wurzel:
      case Art::Text:
      case Art::Zuweisungen:
        break;
    }
  }

  // n, p and q, checked before anything is allocated for them.
  void ParameterFestlegen() {
    // The three texts are parsed only here and checked in the order GF, p, q, then checked against
    // each other.
    const std::int32_t n = StrToInt(gfText_);
    const std::int32_t p = StrToInt(pText_);
    const std::int32_t q = StrToInt(qText_);
    if (n < 1 || n > MaxOrdnung)
      throw Fehler("Das Element 'GF' hat den Wert " + IntToStr(n) +
                   "; die Ordnung eines Feldes muss zwischen 1 und " + IntToStr(MaxOrdnung) + " liegen.");
    if (!IstPrimzahl(p))
      throw Fehler("Das Element 'p' hat den Wert " + IntToStr(p) +
                   "; die Charakteristik muss eine Primzahl sein.");
    if (q < 1)
      throw Fehler("Das Element 'q' hat den Wert " + IntToStr(q) + "; der Exponent muss mindestens 1 sein.");
    std::int64_t potenz = 1;
    // The loop stops once potenz exceeds n, so the product stays small. For n = 9, p = 3 and q =
    // 5, potenz goes 1, 3, 9, 27 and stops; 27 != 9, so the file is refused.
    for (std::int32_t k = 0; k < q && potenz <= n; ++k) potenz *= p;
    if (potenz != n)
      throw Fehler("Die Elemente 'GF', 'p' und 'q' passen nicht zusammen: " + IntToStr(n) + " ist nicht " +
                   IntToStr(p) + "^" + IntToStr(q) + ".");
    n_ = n;
    p_ = p;
    q_ = q;
    // Memory sized by n is taken only after every check has passed.
    Zuordnungen_.assign(static_cast<std::size_t>(n), Polynom());
    indexGesetzt_.assign(static_cast<std::size_t>(n), false);
    parameterFest_ = true;
  }

  // Runs when Felder closes in the first pass. It fixes the parameters if Zuordnungen did not
  // already, and it accepts a Zuordnungen that was only postponed.
  void FelderAbschliessen() {
    if (!parameterFest_) ParameterFestlegen();
    if (!zuordnungenGesehen_) throw Fehler("Das Element 'Zuordnungen' fehlt.");
    if (!polynomText_.empty()) {
      Polynom P;
      // A text that is not a valid polynomial leaves the field without one.
      if (PolynomEinlesen(P, polynomText_, p_, q_)) IrrPolynom_ = std::move(P);
    }
    felderFertig_ = true;
  }

  void ZuordnungAbschliessen() {
    // The position counts each Zuordnung in document order, the refused one included, and is used
    // for messages.
    const std::int32_t position = zuordnungPosition_++;
    const std::int32_t idx = StrToInt(indexText_);
    if (idx < 0 || idx >= n_)
      throw Fehler("Das Element 'Index' der Zuordnung an Position " + IntToStr(position) + " hat den Wert " +
                   IntToStr(idx) + "; " + Bereich(n_ - 1));
    if (indexGesetzt_[static_cast<std::size_t>(idx)])
      throw Fehler("Der Index " + IntToStr(idx) +
                   " kommt in 'Zuordnungen' mehrfach vor (Zuordnung an Position " + IntToStr(position) +
                   ").");
    // The element polynomial must be the base-p digits of its index.
    std::optional<Polynom> P = PolynomAusText(zuordnungPolynomText_, q_ - 1);
    // Index 5 with p = 3 must carry the digits 2, 1, since 5 = 2 + 1 * 3. A text that does not
    // parse fails the same way.
    if (!P || *P != Elementpolynom(idx, p_))
      throw Fehler("Das Element 'Polynom' der Zuordnung mit Index " + IntToStr(idx) + " lautet '" +
                   zuordnungPolynomText_ + "'; das Element " + IntToStr(idx) + " hat das Polynom " +
                   Elementpolynom(idx, p_).AlsText() + ".");
    Zuordnungen_[static_cast<std::size_t>(idx)] = std::move(*P);
    indexGesetzt_[static_cast<std::size_t>(idx)] = true;
    ++zuordnungenGezaehlt_;
  }

  void ZuordnungenAbschliessen() {
    // Duplicates and out-of-range indices are refused on the way in, so a count of n means every
    // index is present. Otherwise the lowest missing index is named.
    if (zuordnungenGezaehlt_ != n_) {
      std::int32_t fehlend = 0;
      while (indexGesetzt_[static_cast<std::size_t>(fehlend)]) ++fehlend;
      throw Fehler("In 'Zuordnungen' fehlt die Zuordnung mit Index " + IntToStr(fehlend) + ".");
    }
    zuordnungenFertig_ = true;
    zuordnungenVerschoben_ = false;
  }

  // Starts reading a table element, whose rows and cells then arrive through
  // Start and Ende; false when it is skipped.
  bool TabelleLesen(Tabellenstand& stand) {
    // A table finished in the first pass is skipped in the second. A second element of the same
    // name has already been stopped by Erstmals.
    if (stand.fertig) return false;
    // Before Felder closes, n is unknown, so the table is left for the second pass.
    if (!felderFertig_) {
      stand.verschoben = true;
      return false;
    }
    const bool addition = &stand == &addition_;
    // A multiplication table that is never looked up is not kept.
    if (!addition && !(IrrPolynom_.has_value() || q_ == 1)) return false;
    stand.name = addition ? "Addition" : "Multiplikation";
    if (addition) {
      addTabelle_ = std::make_unique<C_Addtabelle>();
      stand.ziel = addTabelle_.get();
    } else {
      stand.tabelle = std::make_unique<C_Multtabelle>();
      stand.ziel = stand.tabelle.get();
    }
    stand.ziel->FuellenBeginnen(n_);
    stand.zeilen = 0;
    // One set of marks serves both tables and is reset for each, indexed by Op2.
    zelleGesehen_.assign(static_cast<std::size_t>(n_), 0);
    tabelle_ = &stand;
    stapel_.push_back({Art::Tabelle});
    return true;
  }

  std::string Ort() const {
    return "In der Tabelle '" + std::string(tabelle_->name) + "', Zeile " + IntToStr(zeile_) + ", ";
  }

  void ZelleAbschliessen() {
    const std::int32_t erg = StrToInt(ergText_);
    const std::int32_t op2 = StrToInt(op2Text_);
    // Only cells with Op2 >= row are stored, the upper triangle. In row 3 of GF(8), Op2 may be 3
    // to 7.
    if (op2 < zeile_ || op2 >= n_)
      throw Fehler(Ort() + "hat 'Op2' den Wert " + IntToStr(op2) + "; erlaubt sind " + IntToStr(zeile_) +
                   " bis " + IntToStr(n_ - 1) + ".");
    auto& gesehen = zelleGesehen_[static_cast<std::size_t>(op2)];
    if (gesehen) throw Fehler(Ort() + "kommt 'Op2' mit dem Wert " + IntToStr(op2) + " mehrfach vor.");
    if (erg < 0 || erg >= n_)
      throw Fehler(Ort() + "hat 'Erg' zu 'Op2' = " + IntToStr(op2) + " den Wert " + IntToStr(erg) + "; " +
                   Bereich(n_ - 1));
    gesehen = 1;
    ++zellenInZeile_;
    tabelle_->ziel->ZelleSetzen(zeile_, op2, erg);
  }

  void ZeileAbschliessen() {
    const std::int32_t op1 = StrToInt(nText_);
    if (op1 != zeile_)
      throw Fehler("In der Tabelle '" + std::string(tabelle_->name) + "' hat die Zeile an Position " +
                   IntToStr(zeile_) + " im Element 'n' den Wert " + IntToStr(op1) + "; erwartet ist " +
                   IntToStr(zeile_) + ".");
    // Row 3 of GF(8) needs 8 - 3 = 5 cells. If one is missing, the lowest unseen Op2 is named.
    if (zellenInZeile_ != n_ - zeile_) {
      std::int32_t fehlend = zeile_;
      while (zelleGesehen_[static_cast<std::size_t>(fehlend)]) ++fehlend;
      throw Fehler(Ort() + "fehlt die Zuweisung mit 'Op2' = " + IntToStr(fehlend) + ".");
    }
    // Marks below zeile_ are never set in this row, so clearing from zeile_ resets everything for
    // the next row.
    std::fill(zelleGesehen_.begin() + zeile_, zelleGesehen_.end(), 0);
  }

  void TabelleAbschliessen() {
    // Rows are counted when they start, so a table with too few rows is caught only here, at its
    // end.
    if (tabelle_->zeilen != n_)
      throw Fehler("Die Tabelle '" + std::string(tabelle_->name) + "' hat nur " + IntToStr(tabelle_->zeilen) +
                   " von " + IntToStr(n_) + " Zeilen.");
    tabelle_->fertig = true;
    tabelle_->verschoben = false;
    tabelle_ = nullptr;
  }

  C_Quelle& quelle_;
  const Fortschritt& fortschritt_;
  XML_Parser parser_ = nullptr;
  std::exception_ptr ausnahme_;
  std::vector<Rahmen> stapel_;
  // The depth inside a skipped subtree; 0 while nothing is being skipped.
  std::int64_t ueberspringen_ = 0;
  bool zweiterDurchgang_ = false;

  // The string that the open Text frame fills; textName_ names its element for messages.
  std::string* text_ = nullptr;
  const char* textName_ = "";
  std::string gfText_, pText_, qText_, polynomText_;
  std::string indexText_, zuordnungPolynomText_;
  std::string nText_, op2Text_, ergText_;

  bool parameterFest_ = false;
  bool felderFertig_ = false;
  std::int32_t n_ = 0, p_ = 0, q_ = 0;
  std::optional<Polynom> IrrPolynom_;

  bool zuordnungenGesehen_ = false;
  bool zuordnungenVerschoben_ = false;
  bool zuordnungenFertig_ = false;
  std::int32_t zuordnungPosition_ = 0;
  std::int32_t zuordnungenGezaehlt_ = 0;
  PolyArray Zuordnungen_;
  // Which indices already have a Zuordnung, used to refuse duplicates and to find the missing one.
  std::vector<bool> indexGesetzt_;

  std::unique_ptr<C_Addtabelle> addTabelle_;
  Tabellenstand addition_;
  Tabellenstand mult_;
  Tabellenstand* tabelle_ = nullptr;
  std::int32_t zeile_ = 0;
  std::int32_t zellenInZeile_ = 0;
  // Which Op2 values the current row has set, 0 or 1 per element.
  std::vector<std::uint8_t> zelleGesehen_;
};

}  // namespace

std::unique_ptr<C_Galois> FeldLaden(const std::string& dateiname, const Fortschritt& fortschritt) {
  // Errors in opening or checking the file type throw before any parsing starts.
  C_DateiQuelle quelle(dateiname);
  return C_FeldLeser(quelle, fortschritt).Lesen();
}

std::unique_ptr<C_Galois> FeldAusText(std::string_view dokument, const Fortschritt& fortschritt) {
  // The source only refers to dokument, which must stay valid until Lesen returns.
  C_TextQuelle quelle(dokument);
  return C_FeldLeser(quelle, fortschritt).Lesen();
}
