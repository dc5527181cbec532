#pragma once

// Loads Qt's own German translation (qtbase_de) and installs it, so that
// Qt's dialogs and standard buttons speak German too. False when Qt's
// translation files are missing; the program then runs with Qt's English.
bool QtDeutschInstallieren();
