#pragma once
// The lines the steel-beam reports share: a caption in column 1 and its
// value from column 45, the load lists under their headings, and a value
// beside its allowable one.
#include <span>
#include <string>
#include <string_view>

#include "documento.h"

namespace velto {

struct VoceStampata {
    std::string didascalia;
    double valore = 0;
};

// The head of case `numero` of a steel-beam report: an empty line, its
// number after `titolo` ("Solaio n. :"), then its length and height after
// their 41-character labels, and the beam, steel and plank lines.
struct TestaCaso {
    std::string_view titolo;
    std::string_view etichettaLunghezza, etichettaAltezza;
    double lunghezza = 0, altezza = 0;
    std::string_view putrella, acciaio, tavellone;
};
void StampaTesta(Documento& d, const TestaCaso& testa, int numero);
// The caption and, from column 45, the value.
void StampaVoce(Documento& d, const VoceStampata& voce);
// "SOLLECITAZIONI" over shear and moment, "TENSIONI" over the normal and
// shear stresses beside their allowable values in kg/cm2.
void StampaSollecitazioniETensioni(Documento& d, std::span<const VoceStampata, 4> risultati,
                                   std::span<const double, 2> ammessi);
// The heading, then a line for each load that is not 0.
void StampaCarichi(Documento& d, std::string_view intestazione, std::span<const VoceStampata> voci);
// The line of StampaVoce, then from column 60 `etichetta` and the allowable
// value, from column 80 the unit.
void StampaConfronto(Documento& d, const VoceStampata& voce, std::string_view etichetta, double ammesso,
                     std::string_view unita);

}  // namespace velto
