#pragma once
// The lines the steel-beam reports share: the head of a case and its load
// lists, a caption in column 1 and its value from column 45, and a value
// over its allowable one, marked when it exceeds it.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "documento.h"

namespace velto {

struct VoceStampata {
    std::string didascalia;
    double valore = 0;
};

// What both steel-beam reports print of every case: the height (cm) and
// the lists as the window shows them, the distributed loads and the loads
// along the beam with their captions.
struct CasoPutrelle {
    double altezza = 0;
    std::string putrella, acciaio, tavellone;
    std::array<VoceStampata, 6> ripartiti;  // dfCR(1) to (6)
    std::array<VoceStampata, 2> diretti;    // dfCD(1), (2)
};

// What sets the two reports apart in that part: the case's title ("Solaio
// n. :"), the 41-character labels of its length and height, the headings of
// its two load lists.
struct TestiCaso {
    std::string_view titolo, etichettaLunghezza, etichettaAltezza, ripartiti, diretti;
};

// A line of a case's data block that one report alone has: its
// 41-character label, then the value as written (NumeroStampato for a
// number).
struct DatoStampato {
    std::string_view etichetta;
    std::string valore;
};

// An empty line, the number of case `numero` after its title, its length
// (m) and height after their labels, the beam, steel and plank lines and
// `altri`; then the two load lists under their headings.
void StampaTestaECarichi(Documento& d, const TestiCaso& testi, double lunghezza, const CasoPutrelle& caso, int numero,
                         std::span<const DatoStampato> altri);
// The caption and, from column 45, the value.
void StampaVoce(Documento& d, const VoceStampata& voce);
// "SOLLECITAZIONI" over shear and moment, "TENSIONI" over the normal and
// shear stresses beside their allowable values in kg/cm2.
void StampaSollecitazioniETensioni(Documento& d, std::span<const VoceStampata, 4> risultati,
                                   std::span<const double, 2> ammessi);
// The heading, then a line for each load that is not 0.
void StampaCarichi(Documento& d, std::string_view intestazione, std::span<const VoceStampata> voci);
// The line of StampaVoce, then a line with `etichetta` ending in column 44,
// the allowable value from column 45 (under the figure) and the unit from
// column 55. A value beyond the allowable one is marked as
// oltre_ammissibile.h says: " 2539,02 >" and "Kg/cmq NON VERIFICATA"; the
// marked line then ends by column 75, inside the word processor's page.
void StampaConfronto(Documento& d, const VoceStampata& voce, std::string_view etichetta, double ammesso,
                     std::string_view unita);

}  // namespace velto
