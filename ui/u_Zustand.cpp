#include "ui/u_Zustand.h"

C_Galois* akt_GF = nullptr;
C_GFSammlung* GF_Sammlung = nullptr;
