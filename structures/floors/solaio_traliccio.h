#pragma once
// The design of a lattice floor (CalcolaSolaioTraliccio): the actions, the
// bottom bars at midspan, the top bars and solid zones at the supports and
// the top-bar lengths, as a function of what the window holds. The window
// applies the writes in order, so a refused run leaves exactly the boxes it
// reached, and shows the refusal with the information icon and the title
// "  ATTENZIONE !! ".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "nervatura.h"

namespace velto {

struct DatiSolaioTraliccio {
    std::string_view classe;     // cmbTipoDiCls
    std::string_view acciaio;    // cmbTipoDiFerro
    std::string_view tavellone;  // cmbTavellone
    std::string_view solettina;  // cmbSolettina
    std::string_view coefficienteSin;
    std::string_view coefficienteDex;
    std::string_view coefficienteMezzeria;
    std::array<std::string_view, 5> ferri;  // cmbFERRI(1) to (5)
    double luce;                            // m
    std::array<double, 3> carichi;          // dfCR(1) to (3), kg/m2
    Nervatura schema;
};

enum class Riquadro { dfRisultati, dfLunghezze };

// One write of a result box: dfRisultati(1 to 24) or dfLunghezze(1 to 7).
struct ScritturaRisultato {
    Riquadro riquadro;
    int indice;
    double valore;
    bool operator==(const ScritturaRisultato&) const = default;
};

// The bar layout of a completed design, index 0 to 6 for rows 1 to 7 of the
// drawing: the three bottom bars, then short and long stub at the left and
// at the right support (dfRisultati(16) to (22), dfLunghezze(1) to (7)).
struct ArmatureSolaio {
    double luce = 0;
    std::array<double, 7> diametri{};   // mm, 0 for a bar not used
    std::array<double, 7> lunghezze{};  // m
};

struct EsitoSolaioTraliccio {
    bool completato = false;
    std::string messaggio;  // the refusal, empty on completion
    std::vector<ScritturaRisultato> scritture;
    // The part of each top bar inside its support (m), set on completion.
    double IncastroCortoSin = 0;
    double IncastroLungoSin = 0;
    double IncastroCortoDex = 0;
    double IncastroLungoDex = 0;
    ArmatureSolaio armature;
};

// The texts are those of the window's lists (elenchi_solaio.h); the moment
// coefficients must name a divisor above 0 (std::invalid_argument).
EsitoSolaioTraliccio CalcolaSolaioTraliccio(const DatiSolaioTraliccio& dati);

}  // namespace velto
