#pragma once

// The safe path every file the program writes goes through: the content goes
// into a temporary file beside the target, which replaces the target only when
// it is complete and on disk. A failure or a cancel leaves the target as it
// was and no temporary file behind; the Fehler names the file and the cause.

#include <functional>
#include <string>
#include <string_view>

// Receives the content piece by piece.
using Schreibziel = std::function<void(std::string_view stueck)>;

// inhalt writes the whole content into the given sink; it may throw (Abbruch
// for a cancel), and the target then stays untouched.
void SicherSchreiben(const std::string& dateiname, const std::function<void(const Schreibziel&)>& inhalt);
