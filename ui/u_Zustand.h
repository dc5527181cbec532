#pragma once

#include "field/u_Galois.h"

// Program-wide state. akt_GF is the field the main window shows; it is always
// one of the fields of GF_Sammlung, which owns every field of the run. Both are
// set by the main window's creation and cleared by "Beenden".
extern C_Galois* akt_GF;
extern C_GFSammlung* GF_Sammlung;
