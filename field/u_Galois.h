#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "arithmetic/u_Polynome.h"
#include "arithmetic/u_Typen.h"

// The largest field order the program builds. Both tables of GF(16384) take
// 2 x 134 million cells of 2 bytes (512 MiB) and build in about 0.1 s, close
// to the time of merely writing that memory (bench/bench_galois); GF(32768)
// would need 2 GiB.
inline constexpr std::int32_t MaxOrdnung = 16384;

// Entry j is the polynomial of element j.
using PolyArray = std::vector<Polynom>;

// A symmetric operation table: the results of i o j for i <= j, stored densely
// row after row (row i holds the cells i ... n-1), so that a look-up is O(1).
class C_Tabelle {
 public:
  C_Tabelle(const C_Tabelle&) = delete;
  C_Tabelle& operator=(const C_Tabelle&) = delete;

  // The stored result of a o b, the same as b o a. 0 <= a, b < Ordnung().
  std::int32_t Ergebnis(std::int32_t a, std::int32_t b) const {
    const std::int32_t lo = a < b ? a : b;
    const std::int32_t hi = a < b ? b : a;
    return zellen_[static_cast<std::size_t>(ZeilenAnfang(lo) + (hi - lo))];
  }

  // Every x with x o a = wert, ascending, at most Kapazitaet() of them.
  IntArray Urbilder(std::int32_t a, std::int32_t wert) const;

  // The number of elements of the table; 0 while it has no rows.
  std::int32_t Ordnung() const { return n_; }
  std::int32_t Kapazitaet() const { return kapazitaet_; }
  // Bytes that the stored cells take.
  std::int64_t Speicherbedarf() const {
    return zellen_ ? Zellenzahl(n_) * static_cast<std::int64_t>(sizeof(Zelle)) : 0;
  }

  // Number of stored cells of a complete table of n elements.
  static std::int64_t Zellenzahl(std::int32_t n) { return static_cast<std::int64_t>(n) * (n + 1) / 2; }

  // Fill interface for a reader: FuellenBeginnen makes room for a table of
  // n elements (1 <= n <= MaxOrdnung); the caller then sets every cell
  // (i <= j, 0 <= erg < n) exactly once before the table is looked up.
  void FuellenBeginnen(std::int32_t n);
  void ZelleSetzen(std::int32_t i, std::int32_t j, std::int32_t erg) {
    zellen_[static_cast<std::size_t>(ZeilenAnfang(i) + (j - i))] = static_cast<Zelle>(erg);
  }

 protected:
  using Zelle = std::uint16_t;
  static_assert(MaxOrdnung <= 65536, "cells hold element numbers in 16 bits");

  explicit C_Tabelle(std::int32_t kapazitaet) : kapazitaet_(kapazitaet) {}
  ~C_Tabelle() = default;

  std::int64_t ZeilenAnfang(std::int32_t i) const {
    return static_cast<std::int64_t>(i) * (2 * static_cast<std::int64_t>(n_) - i + 1) / 2;
  }
  Zelle* Zeile(std::int32_t i) { return zellen_.get() + ZeilenAnfang(i); }

  struct Freigabe {
    Freigabe() noexcept : abbildung(0) {}
    explicit Freigabe(std::size_t laenge) noexcept : abbildung(laenge) {}
    void operator()(Zelle* zellen) const;
    // Length of a mapping of its own; 0 for memory from malloc.
    std::size_t abbildung;
  };

  std::int32_t n_ = 0;
  std::int32_t kapazitaet_;
  std::unique_ptr<Zelle[], Freigabe> zellen_;
};

class C_Addtabelle : public C_Tabelle {
 public:
  C_Addtabelle() : C_Tabelle(1) {}

  // Fills the empty table for GF(p^q) with n elements numbered by their
  // base-p digits.
  void Aufbauen(std::int32_t n, std::int32_t p, std::int32_t q, const Fortschritt& fortschritt = {});
  // The polynomial route (Addieren, Modulo, Wert), kept as the reference the
  // fast builder is tested against.
  void AufbauenReferenz(std::int32_t n, std::int32_t p, const PolyArray& Zuordnungen);
};

class C_Multtabelle : public C_Tabelle {
 public:
  // Division gives at most this many answers.
  static constexpr std::int32_t MaxUrbilder = 100;
  C_Multtabelle() : C_Tabelle(MaxUrbilder) {}

  // Fills the empty table; IrrPolynom (monic, degree q) is needed when q > 1
  // and may be reducible.
  void Aufbauen(std::int32_t n, std::int32_t p, std::int32_t q, const Polynom* IrrPolynom,
                const Fortschritt& fortschritt = {});
  // The polynomial route (Multiplizieren, Modulo, Rest, Modulo, Wert).
  void AufbauenReferenz(std::int32_t n, std::int32_t p, std::int32_t q, const Polynom* IrrPolynom,
                        const PolyArray& Zuordnungen);
};

// The polynomial of element j: the base-p digits of j, lowest first, without
// zeros on top (element 0 is the single coefficient 0).
Polynom Elementpolynom(std::int32_t j, std::int32_t p);

// The element polynomials of GF(p^q): entry j is Elementpolynom(j, p).
PolyArray Elemente(std::int32_t n, std::int32_t p, std::int32_t q);

// Asks C_Galois for a field without tables (see there).
struct OhneTabellen {};

// One finite field GF(n), n = p^q, with its element polynomials and tables.
class C_Galois {
 public:
  // Preconditions of the computing forms: n = p^q, p prime, q >= 1,
  // n <= MaxOrdnung; IrrPolynom monic of degree q. A cancelled build throws
  // Abbruch.
  C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, const Fortschritt& fortschritt = {});
  C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, Polynom IrrPolynom,
           const Fortschritt& fortschritt = {});
  // Takes parts that are already built (by the file reader) unchanged.
  C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, std::optional<Polynom> IrrPolynom,
           std::unique_ptr<C_Addtabelle> AddTabelle, std::unique_ptr<C_Multtabelle> MultTabelle,
           PolyArray Zuordnungen);
  // A field (or ring) without tables: the four operations compute from the
  // base-p digits (O(q^2) a product, O(n q^2) a Division), for a single task
  // where n^2 cells would cost far more than they save. IrrPolynom as above
  // (absent only for q = 1).
  C_Galois(std::int32_t n, std::int32_t p, std::int32_t q, std::optional<Polynom> IrrPolynom, OhneTabellen);

  C_Galois(const C_Galois&) = delete;
  C_Galois& operator=(const C_Galois&) = delete;

  std::int32_t n() const { return n_; }
  std::int32_t p() const { return p_; }
  std::int32_t q() const { return q_; }
  const std::optional<Polynom>& IrrPolynom() const { return IrrPolynom_; }
  const PolyArray& Zuordnungen() const { return Zuordnungen_; }
  const C_Addtabelle& AddTabelle() const { return *AddTabelle_; }
  // Absent for q > 1 without polynomial when computed; a loaded field may
  // carry an empty one instead.
  const C_Multtabelle* MultTabelle() const { return MultTabelle_.get(); }

  // The rule by which the multiplication table may be looked up.
  bool HatMultiplikation() const { return IrrPolynom_.has_value() || q_ == 1; }
  // False for a field built OhneTabellen: AddTabelle() is empty then and
  // MultTabelle() absent, the operations below compute.
  bool HatTabellen() const { return !rechnend_; }

  std::int32_t Addition(std::int32_t a, std::int32_t b) const {
    return rechnend_ ? SummeRechnen(a, b) : AddTabelle_->Ergebnis(a, b);
  }
  std::int32_t Multiplikation(std::int32_t a, std::int32_t b) const {
    return rechnend_ ? ProduktRechnen(a, b) : MultTabelle_->Ergebnis(a, b);
  }
  // Every x with x + a = b: the single value b - a.
  IntArray Subtraktion(std::int32_t a, std::int32_t b) const;
  // Every x with x * a = b, ascending, at most 100: b / a for an irreducible
  // polynomial and a != 0.
  IntArray Division(std::int32_t a, std::int32_t b) const;

  // Gives the field the polynomial P (q > 1, monic of degree q) and rebuilds
  // the multiplication table. A cancelled rebuild leaves the field unchanged.
  void SetzePolynom(Polynom P, const Fortschritt& fortschritt = {});

 private:
  // Builds the addition table and, where the field has one, the
  // multiplication table.
  void TabellenAufbauen(const Fortschritt& fortschritt);
  std::int32_t SummeRechnen(std::int32_t a, std::int32_t b) const;
  std::int32_t ProduktRechnen(std::int32_t a, std::int32_t b) const;

  bool rechnend_ = false;
  std::unique_ptr<C_Addtabelle> AddTabelle_;
  std::unique_ptr<C_Multtabelle> MultTabelle_;
  std::int32_t n_;
  std::int32_t p_;
  std::int32_t q_;
  std::optional<Polynom> IrrPolynom_;
  PolyArray Zuordnungen_;
};

// Every field of a run, ascending by order, at most one per order; owns them.
class C_GFSammlung {
 public:
  // Inserts feld at its place. With a field of the same order present,
  // ersetzen true puts feld in its place and returns the removed field;
  // ersetzen false leaves the collection unchanged and hands feld back.
  // Otherwise returns nothing.
  std::unique_ptr<C_Galois> Einfuegen(std::unique_ptr<C_Galois> feld, bool ersetzen);
  // The stored field of order n; feld stays untouched when there is none.
  bool Suchen(std::int32_t n, C_Galois*& feld) const;
  std::int32_t Anzahl() const { return static_cast<std::int32_t>(Felder_.size()); }
  // The field with the (i+1)-th smallest order; 0 <= i < Anzahl().
  C_Galois& Element(std::int32_t i) const { return *Felder_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<std::unique_ptr<C_Galois>> Felder_;
};
