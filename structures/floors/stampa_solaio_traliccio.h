#pragma once
// The lattice floor report OUT_SOLAIOT.DOC: one designed floor as the window
// shows it, row texts cut from the window's row captions.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "documento.h"
#include "nervatura.h"

namespace velto {

inline constexpr const char* kFileSolaioTraliccio = "OUT_SOLAIOT.DOC";

// What the window holds once a design has completed.
struct SolaioTraliccioStampato {
    std::string solettina, classe, acciaio, tavellone;  // the lists' texts
    std::string coefficienteSin, coefficienteMezzeria, coefficienteDex;
    Nervatura schema = Nervatura::MonoTRAVE;
    double luce = 0;                             // dfLuce, m
    std::array<double, 3> carichi{};             // dfCR(1) to (3)
    std::array<double, 24> risultati{};          // dfRisultati(1) to (24)
    std::array<double, 11> ammessi{};            // dfVAmmessi(1) to (11)
    std::array<double, 7> lunghezze{};           // dfLunghezze(1) to (7)
    std::array<std::string, 3> righeCarichi;     // lblFR_04(1) to (3) captions
    std::array<std::string, 24> righeRisultati;  // lblFR_06(1) to (24) captions
    // The part of each top bar inside its support (m), from the design.
    double IncastroCortoSin = 0;
    double IncastroLungoSin = 0;
    double IncastroCortoDex = 0;
    double IncastroLungoDex = 0;
};

// The title block written before the first floor of an opening.
std::vector<std::string> TitoloSolaioTraliccio();

// The lines of floor `numero`, from the empty line before "Solaio n. :" to
// the closing row of "="; a stress beyond its allowable value is marked as
// oltre_ammissibile.h says.
void StampaSolaioTraliccio(Documento& d, const SolaioTraliccioStampato& s, int numero);

}  // namespace velto
