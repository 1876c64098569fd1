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

// The beam, steel and plank lines of a case, their values from column 42.
void StampaMateriali(Documento& d, std::string_view putrella, std::string_view acciaio, std::string_view tavellone);
// The caption and, from column 45, the value.
void StampaVoce(Documento& d, const VoceStampata& voce);
// The heading, then a line for each load that is not 0.
void StampaCarichi(Documento& d, std::string_view intestazione, std::span<const VoceStampata> voci);
// The line of StampaVoce, then from column 60 `etichetta` and the allowable
// value, from column 80 the unit.
void StampaConfronto(Documento& d, const VoceStampata& voce, std::string_view etichetta, double ammesso,
                     std::string_view unita);

}  // namespace velto
