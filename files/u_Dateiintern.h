#pragma once

// Helpers shared by the writer, the reader, the safe-write path and the save
// guards; not part of the interface of files/.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "arithmetic/u_Typen.h"

std::string SpeicherFehlerText(const std::string& dateiname, const std::string& ursache);
std::string LeseFehlerText(const std::string& dateiname, const std::string& ursache);

// The cause given when a name is neither a plain file nor a folder.
inline constexpr char KeineGewoehnlicheDatei[] =
    "Der Name bezeichnet keine gewöhnliche Datei, sondern z. B. eine benannte Pipe oder ein Gerät";

// Appends text with the characters that must not appear literally in element
// text escaped.
void TextMaskieren(std::string_view text, std::string& aus);

// True when this process may not replace the existing file dateiname with the
// permissions rechte: the system refuses it write access, or, for a process
// that passes every permission check (root), the file carries the read-only
// flag (the owner lacks write permission).
bool OhneSchreibrecht(const std::string& dateiname, mode_t rechte);
