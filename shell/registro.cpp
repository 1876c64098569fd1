/*
 * Keeps two registries keyed by name in function-local statics, which exist from their first use
 * whatever order the static objects are built in.
 */
#include "registro.h"

#include <map>

namespace velto {

namespace {

std::map<std::string, Azione>& Azioni() {
    static std::map<std::string, Azione> azioni;
    return azioni;
}

std::map<std::string, Calcolo>& Calcoli() {
    static std::map<std::string, Calcolo> calcoli;
    return calcoli;
}

template <class Mappa>
const typename Mappa::mapped_type* Trova(const Mappa& mappa, const std::string& nome) {
    const auto trovato = mappa.find(nome);
    // An empty function stored under the name counts as not registered. The pointer stays valid
    // until SvuotaRegistro clears the maps.
    return trovato == mappa.end() || !trovato->second ? nullptr : &trovato->second;
}

}  // namespace

// Registering a name again replaces what was stored under it.
void RegistraAzione(const std::string& nome, Azione azione) { Azioni()[nome] = std::move(azione); }
void RegistraCalcolo(const std::string& nome, Calcolo calcolo) { Calcoli()[nome] = std::move(calcolo); }
const Azione* TrovaAzione(const std::string& nome) { return Trova(Azioni(), nome); }
const Calcolo* TrovaCalcolo(const std::string& nome) { return Trova(Calcoli(), nome); }

void SvuotaRegistro() {
    Azioni().clear();
    Calcoli().clear();
}

}  // namespace velto
