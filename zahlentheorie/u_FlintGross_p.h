#pragma once

// The private part of u_FlintGross (like Qt's _p.h headers), inside
// zahlentheorie/ only: the RAII holders of FLINT's integer types, shared by
// u_Flint.cpp and u_FlintGross.cpp so that each FLINT type has one holder.
// No file outside this folder includes it (tools/includebild.py checks
// that); the public headers name no FLINT type.

#include <flint/flint.h>
#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>
#include <flint/fmpz_poly.h>

#include "zahlentheorie/u_FlintGross.h"

// The one holder of an fmpz: FgZahl, whose body lives here.
struct FgZahl::Impl {
  fmpz_t z;
  Impl() { fmpz_init(z); }
  ~Impl() { fmpz_clear(z); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};

inline fmpz* Z(FgZahl& a) { return a.Intern().z; }
inline const fmpz* Z(const FgZahl& a) { return a.Intern().z; }
inline const fmpz* ZC(const FgZahl& a) { return a.Intern().z; }

// The one holder of an fmpz_factor.
struct Faktorliste {
  fmpz_factor_t f;
  Faktorliste() { fmpz_factor_init(f); }
  ~Faktorliste() { fmpz_factor_clear(f); }
  Faktorliste(const Faktorliste&) = delete;
  Faktorliste& operator=(const Faktorliste&) = delete;
};

// The one holder of an fmpz_poly.
struct FmpzPoly {
  fmpz_poly_t p;
  FmpzPoly() { fmpz_poly_init(p); }
  ~FmpzPoly() { fmpz_poly_clear(p); }
  FmpzPoly(const FmpzPoly&) = delete;
  FmpzPoly& operator=(const FmpzPoly&) = delete;
};
