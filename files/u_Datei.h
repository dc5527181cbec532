#pragma once

// Field files: the streamed XML writer, the streaming reader and the guards
// that run before a save.
//
// File form written: `<?xml version="1.0"?>` and a line break, then the root
// element `Galois` with no white space inside it, then a final line break.
// An element with empty text is written in the empty-element form
// (`<Polynom/>`). The reader accepts every well-formed variant.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "arithmetic/u_Typen.h"
#include "field/u_Galois.h"

// ---------------------------------------------------------------------------
// Writer

// Writes feld to the file dateiname, replacing an existing file only once the
// new content is complete and on disk. On any failure, a cancel included, an
// existing file stays as it was, no temporary file is left behind and a
// Fehler names the file and the cause. fortschritt counts written cells.
void FeldSpeichern(const std::string& dateiname, const C_Galois& feld, const Fortschritt& fortschritt = {});

// ---------------------------------------------------------------------------
// Reader

// Reads a field file. A file that is not well-formed, holds a document type
// declaration, or describes no complete field is refused with a Fehler whose
// German text names the element and the fault; no field is returned then.
// fortschritt counts bytes read. A cancel throws Abbruch.
std::unique_ptr<C_Galois> FeldLaden(const std::string& dateiname, const Fortschritt& fortschritt = {});

// The same for a document held in memory.
std::unique_ptr<C_Galois> FeldAusText(std::string_view dokument, const Fortschritt& fortschritt = {});

// Longest text the reader takes from one element; no valid file comes near it.
inline constexpr std::size_t MaxTextlaenge = 4096;

// ---------------------------------------------------------------------------
// Save guards

// The platform's standard message boxes, implemented by the user interface
// with real message boxes and by tests with scripted answers.
class Standarddialoge {
 public:
  enum class Art { Warnung, Bestaetigung };

  virtual ~Standarddialoge() = default;
  // A box of the given kind with the buttons KnopfJa and KnopfNein; true only
  // when the user chose KnopfJa.
  virtual bool JaNeinFrage(Art art, const std::string& text) = 0;
  // A plain box with an OK button.
  virtual void Hinweis(const std::string& text) = 0;
};

inline constexpr const char* TitelWarnung = "Warnung";
inline constexpr const char* TitelBestaetigen = "Bestätigen";
inline constexpr const char* KnopfJa = "&Ja";
inline constexpr const char* KnopfNein = "&Nein";

// True when dateiname exists and is not a folder.
bool DateiVorhanden(const std::string& dateiname);

// Asks whether the existing file may be overwritten.
bool UeberschreibenAbfrage(const std::string& dateiname, Standarddialoge& dialoge);

// True when the file is write-protected and stays so. A file whose
// permissions cannot be read counts as write-protected.
bool SchreibschutzAbfrage(const std::string& dateiname, Standarddialoge& dialoge);

// Gives the owner write permission back, every other permission unchanged.
// Reports a failure with a plain box and returns false.
bool SchreibschutzEntfernen(const std::string& dateiname, Standarddialoge& dialoge);

// The German text for a system error number, for messages about files.
std::string SystemfehlerText(int fehlernummer);
