#pragma once

// The field of the applications beyond GF(2^8): typed as its order N = p^q
// and, for q > 1, a modulus; computed by the large calculator. And random
// elements from the seeded SplitMix64.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/u_Zufall.h"
#include "gross/u_GrosserKoerper.h"

// Reads N (a prime as the large calculator reads it, also an expression like
// 2^127-1; a prime power p^q as a number or as "P^Q") and the modulus
// (needed exactly for q > 1, of degree q). Throws Fehler with a German
// message when N is no prime power, the modulus is missing, superfluous, of
// the wrong degree or reducible.
std::unique_ptr<C_GrosserKoerper> KoerperLesen(std::string_view n, const std::optional<std::string>& polynom);

// The number of elements p^q.
FgZahl Koerperordnung(const C_GrosserKoerper& koerper);

// A uniform number in [0, grenze), grenze ≥ 1 (rejection sampling, exact).
FgZahl ZufallsZahl(C_Zufall& zufall, const FgZahl& grenze);

// The element with the decimal element number (base-p digits of the number).
FgElement ElementAusNummer(const C_GrosserKoerper& koerper, const FgZahl& nummer);
