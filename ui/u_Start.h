#pragma once

// Loads Qt's own German translation (qtbase_de) and installs it, so that
// Qt's dialogs and standard buttons speak German too. False when Qt's
// translation files are missing; the program then runs with Qt's English.
bool QtDeutschInstallieren();

class QWidget;

// For tests of an installed copy, which runs without anybody at the keys:
// when the environment variable ZERLAVIK_TESTLAUF is set, the menu entries
// it names (separated by ";", e.g. "Handbuch;Beenden") are triggered one
// after the other once the event loop runs, then the run ends with 0, or
// with 1 and a German message on stderr for an entry fenster does not have.
// Message boxes shown meanwhile are written to stderr ("zerlavik: TITEL:
// TEXT") and closed.
void TestlaufEinrichten(QWidget& fenster);
