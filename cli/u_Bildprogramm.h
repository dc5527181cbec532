#pragma once

// zerlavik-cli starts without Qt: most subcommands only compute and print.
// What draws (PNG pictures, PDF) is linked into the helper program
// zerlavik-cli-bild, a build of the same subcommands with the picture
// writers, which zerlavik-cli runs for such a command. The window, the tests
// and the helper link the writers and draw in-process.

#include <ostream>
#include <string>
#include <vector>

#include "export/u_Export.h"

// Thrown where a picture is due but no writer is linked; main() of
// zerlavik-cli catches it and hands the whole command to the helper program.
struct BildprogrammGebraucht {};

// The picture writers announce themselves (cli/k_exportbild.cpp, linked into
// the helper and the tests) with a function that registers them where the
// core looks for them (the worksheet PDF writer, for example).
void BildschreiberAnmelden(void (*bereitstellen)());
// Lets the announced writers register; false in a process without them.
bool BildschreiberBereitstellen();
// Throws BildprogrammGebraucht in a process without the picture writers; in
// one with them it returns (a writer still missing is the caller's message).
void BildprogrammWennNoetig();

// The PNG export of a table, registered where the picture writer is linked.
using PngExport = void (*)(const std::string& ziel, const C_Feldwissen& wissen, const Exportoptionen& o);
void PngExportAnmelden(PngExport schreiber);
// The registered writer; throws BildprogrammGebraucht when there is none.
PngExport PngExportHolen();

// Runs the helper program beside this executable (build tree) or in its
// installed place, with args, without a shell and with this process's
// streams; its exit code. Nothing from outside chooses the path: it comes
// from /proc/self/exe. A missing or failing helper gives a German message
// and exit code 2.
int BildprogrammAusfuehren(const std::vector<std::string>& args, std::ostream& fehler);
