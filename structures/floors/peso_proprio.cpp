/*
 * Works out the floor's self-weight and the storey-height warning from the slab and block list
 * texts, through the lookups of materiali_solaio.
 */
#include "peso_proprio.h"

#include "arrotonda_5.h"
#include "materiali_solaio.h"
#include "numeri_e_stringhe.h"

namespace velto {

double CalcolaPesoProprio(std::string_view solettina, std::string_view tavellone, Nervatura schema) {
    const bool mono = schema == Nervatura::MonoTRAVE;
    const double c = mono ? 0.76 : 0.52;
    const double w = mono ? 15 : 30;
    const double hr = Val(UltimiDueCaratteri(tavellone));
    double peso = 25 * Val(solettina) + c * PesoUnitarioBlocco(tavellone) * AltezzaBlocco(tavellone);
    peso += hr * 2 * w * 0.25;
    return ArrotondaA5(peso, 0, 1);
}

bool AltezzaInsufficiente(std::string_view solettina, std::string_view tavellone, double luce, Posizione posizione) {
    const double altezza = Val(solettina) + AltezzaBlocco(tavellone);
    // Span 5 m: 5 x 100 x 1.05 / 25 = 21 cm minimum.
    const double minima = luce * 100 * 1.05 / 25;
    return posizione == Posizione::diPiano && minima > altezza;
}

}  // namespace velto
