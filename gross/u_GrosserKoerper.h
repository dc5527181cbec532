#pragma once

// The large-field calculator: GF(p)[x]/(m) for any prime p (multi-precision)
// and any monic m, read from text, computed by FLINT, answered as text and,
// for small degrees, as worked steps. Every refusal is a Fehler with a German
// text.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "insight/u_Rechenweg.h"
#include "zahlentheorie/u_FlintGross.h"

// Output form of an element: polynomial in x, hex (p = 2: bit i is the
// coefficient of x^i), or the decimal element number sum c_i p^i.
enum class GkForm { Poly, Hex, Dez };
const char* GkFormName(GkForm form);  // "poly", "hex", "dez"
std::optional<GkForm> GkFormAusName(std::string_view name);

enum class GkOp { Plus, Minus, Mal, Durch, Hoch, Inv, Wurzel, Ordnung, Spur, Norm, Minpoly, Frob };
// "+", "-", "*", "/", "^", "inv", "sqrt", "ord", "tr", "norm", "minpoly", "frob".
const char* GkOpName(GkOp op);
std::optional<GkOp> GkOpAusName(std::string_view name);
// Whether the operation takes a second operand (for "^" the exponent).
bool GkOpZweistellig(GkOp op);

// Largest p and degree the calculator accepts.
inline constexpr std::int64_t GkMaxBits = 8192;
inline constexpr std::int64_t GkMaxGrad = 4096;

// A prime typed as decimal digits or as a short expression of sums,
// differences, products and powers ("2^255-19", "2^256-2^224+2^192+2^96-1").
// Refuses a composite number, naming a factor when a small one exists.
FgZahl GkPrimzahlLesen(std::string_view text);

// The common fields, as the window offers them.
struct GkVorlage {
  std::string name;   // "AES GF(2^8)"
  std::string p;      // as GkPrimzahlLesen reads it
  std::string modul;  // "-" for q = 1
};
const std::vector<GkVorlage>& GkVorlagen();

// Kinds of modulus the window's "Vorschlag" offers.
enum class GkVorschlagArt { Conway, KleinstesIrreduzibles, KleinstesPrimitives, Zufall };
const char* GkVorschlagName(GkVorschlagArt art);
// A monic modulus of degree q >= 1 over GF(p) of the asked kind; nothing when
// FLINT has no Conway polynomial or a search does not end quickly.
// "Smallest" orders by the number the lower coefficients form as base-p digits.
std::optional<FgPolynom> GkVorschlagen(const FgZahl& p, std::int64_t q, GkVorschlagArt art,
                                       std::uint64_t seed = 1);

// Highest power first, "+" between terms, coefficient 1 left out, "0" for zero.
std::string GkPolynomText(const FgPolynom& a);

// "(x+1)^2*(x^2+x+1)"; a factor x is written "(x)".
std::string GkFaktorisierungText(const std::vector<FgPolyfaktor>& faktoren);

struct GkLesung {
  FgElement wert;
  GkForm form;
};

struct GkErgebnis {
  GkOp op = GkOp::Plus;
  GkForm form = GkForm::Poly;
  // One text; for sqrt the distinct roots ascending by element number, empty
  // when there is none.
  std::vector<std::string> werte;
  // The calculation as one readable line, e.g. "x^7+1 · x+1 = x^8+…".
  std::string zeile;
  // For ord: whether the element is primitive (fields).
  std::optional<bool> primitiv;
  // For · and inv (and the inverse inside /) when q <= 16.
  std::optional<Rechenweg> weg;
};

// What the analysis of a modulus gives for any prime p: like the analysis of
// the table program, the factorisation always, the order of x and
// primitivity when they can be had.
struct GkAnalyse {
  bool irreduzibel = false;
  std::optional<bool> primitiv;  // absent: not decidable in reasonable time
  std::vector<FgPolyfaktor> faktoren;
  std::optional<FgZahl> ordnungX;
  std::string ordnungXGrund;  // why ordnungX is absent
  FgZahl einheiten;           // number of units of GF(p)[x]/(m)
  std::string urteil;
};

class C_GrosserKoerper {
 public:
  // p as GkPrimzahlLesen reads it; modul a monic polynomial in x (for p = 2
  // also hex, "0x11b"), "-" or empty for q = 1.
  C_GrosserKoerper(std::string_view p, std::string_view modul);
  C_GrosserKoerper(const FgZahl& p, const FgPolynom& modul);

  const FgRing& Ring() const { return *ring_; }
  const FgZahl& P() const { return ring_->P(); }
  std::int64_t Q() const { return ring_->Grad(); }
  // Decides on first use whether the modulus is irreducible (under the
  // current time budget) and keeps the answer; + - * and powers never ask.
  bool IstKoerper() const { return ring_->IstKoerper(); }
  // Whether p passed BPSW without a proof (very large p).
  bool NurWahrscheinlichPrim() const { return wahrscheinlich_; }
  // The modulus as text; "-" for q = 1.
  std::string ModulText() const;
  // "GF(2^128)", "GF(p)" with p's digits, or "GF(3)[x]/(x^2+1)" for a ring.
  std::string Name() const;
  // Name() when the verdict is known; otherwise "GF(p)[x]/(m)" without
  // deciding it.
  std::string NameOhneNeuesUrteil() const;
  // The verdict on the modulus: "irreduzibel und primitiv", "irreduzibel,
  // nicht primitiv", "reduzibel: (x+1)^2 – kein Körper", ... May factor
  // p^q - 1 (once).
  std::string Urteil() const;

  // The analysis of the modulus (under the current time budget).
  GkAnalyse Analysieren() const;

  GkLesung Lesen(std::string_view text) const;
  std::string Text(const FgElement& a, GkForm form) const;

  // The order of the unit group's multiple the orders divide: p^q - 1 for a
  // field; factored when that is feasible (cached).
  const std::optional<std::vector<FgFaktor>>& Gruppenfaktoren() const;
  // Multiplicative order of a unit a; nothing when the group order cannot be
  // factored in reasonable time. Throws Fehler for a non-unit.
  std::optional<FgZahl> Ordnung(const FgElement& a) const;

  // One calculation; b is the second operand or the exponent of "^". form
  // absent: the form of the first operand.
  GkErgebnis Rechnen(GkOp op, std::string_view a, std::string_view b = {},
                     std::optional<GkForm> form = std::nullopt) const;

  // Worked steps; a·b and a⁻¹ as the table calculator shows them.
  Rechenweg RechenwegProdukt(const FgElement& a, const FgElement& b) const;
  Rechenweg RechenwegInverses(const FgElement& a) const;

 private:
  // The factorisation of a reducible modulus, for the verdict and the unit
  // group; factored once (seconds for large degrees).
  const std::vector<FgPolyfaktor>& Modulfaktoren() const;
  FgZahl Elementnummer(const FgElement& a) const;
  std::string KeinInversesText(const FgElement& a, const char* name) const;
  FgElement Inverses(const FgElement& a, const char* name) const;
  void NurKoerper(const char* was) const;

  std::unique_ptr<FgRing> ring_;
  bool wahrscheinlich_ = false;
  mutable std::mutex faktorSperre_, gruppenSperre_;
  mutable bool gruppeBerechnet_ = false;
  mutable std::optional<std::vector<FgFaktor>> gruppe_;
  mutable std::optional<FgZahl> gruppenordnung_;
  mutable std::optional<std::vector<FgPolyfaktor>> modulfaktoren_;
};
