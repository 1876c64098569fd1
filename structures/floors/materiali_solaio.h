#pragma once
// The materials of the lattice floor, looked up by the texts of the window's
// lists (elenchi_solaio.h): concrete class, steel type, clay block and moment
// coefficient. Texts compare exactly, case and blanks included; a text the
// tables do not hold gives 1.0, never an error. Stresses and moduli in
// kg/cm2, heights in cm.
#include <string_view>

namespace velto {

// The concrete of a class, in this order.
struct DatiCls {
    double SigmaC07;       // 0.7 x SigmaC
    double SigmaC;         // allowable compressive stress in bending
    double SigmaC09;       // 0.9 x SigmaC: allowable with a slab of 5 cm or more
    double SigmaCRidotta;  // 0.7 x SigmaC: allowable with the slab of 4 cm
    double TauC0;
    double TauC1;
    double ModuloElastico;
};

// "250" to "400"; any other text 1.0 in every field.
DatiCls CaratteristicheCls(std::string_view classe);

// Allowable stress of "Fe B 22 k" to "Fe B 44 k"; any other text 1.0. Not
// core's TensioniAcciaio: these are the reinforcing-bar grades.
double TensioneAmmAcciaio(std::string_view tipo);

// The fourth word of a block code split at every blank ("R 38 x 20" -> 20).
// A missing word, or one that is not a number, gives 0.
double AltezzaBlocco(std::string_view codice);

// kg/m2 per cm of block height, by the code's first character (series "S"
// or any other) and its last two characters (the height); a height the
// series does not have gives 1.0.
double PesoUnitarioBlocco(std::string_view codice);

// The divisor n of q l^2 / n: the third word of the text split at every
// blank ("1 / 16" -> 16). A missing word, or one that is not a number,
// gives 0.
double CoefficienteMomento(std::string_view testo);

// The last two characters of a text (all of it when shorter): the height
// part of a block code.
std::string_view UltimiDueCaratteri(std::string_view testo);

}  // namespace velto
