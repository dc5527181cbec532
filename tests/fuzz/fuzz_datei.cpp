// libFuzzer target of the field file reader: every input either gives a
// complete field or ends in a Fehler; anything else (a crash, a leak, another
// exception, a field that the rest of the program could not use) is a fault.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/u_Datei.h"

namespace {

bool Vollstaendig(const C_Tabelle& t, std::int32_t n) {
  if (t.Ordnung() != n) return false;
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = i; j < n; ++j)
      if (t.Ergebnis(i, j) < 0 || t.Ergebnis(i, j) >= n) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::unique_ptr<C_Galois> feld;
  try {
    feld = FeldAusText(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  } catch (const Fehler&) {
    return 0;
  }
  const std::int32_t n = feld->n();
  std::int64_t potenz = 1;
  for (std::int32_t k = 0; k < feld->q(); ++k) potenz *= feld->p();
  bool gut = n >= 1 && n <= MaxOrdnung && potenz == n &&
             feld->Zuordnungen().size() == static_cast<std::size_t>(n) && Vollstaendig(feld->AddTabelle(), n);
  if (gut && feld->HatMultiplikation())
    gut = feld->MultTabelle() != nullptr && Vollstaendig(*feld->MultTabelle(), n);
  for (std::int32_t i = 0; gut && i < n; ++i)
    gut = feld->Zuordnungen()[static_cast<std::size_t>(i)].Wert(feld->p()) == i;
  if (!gut) std::abort();
  return 0;
}
