/*
 * Turns the edge options of the end-load dialog into loads per metre: the parapet weight comes
 * from the table or from the typed box, and the railing push is multiplied by the handrail height.
 */
#include "carichi_estremita.h"

namespace velto {

double PesoParapetto(int opzione, double dfParapetto) {
    double peso = opzione >= 1 && opzione <= 8 ? kPesiParapetto[opzione - 1] : 0;
    if (opzione == 0)
        peso += dfParapetto;
    return peso;
}

double CoppiaSpinta(int opzione, const std::array<double, 3>& dfCorrimano) {
    switch (opzione) {
    case 1: return kSpintaPubblico * dfCorrimano[0];
    case 2: return kSpintaAbitazione * dfCorrimano[1];
    case 3: return dfCorrimano[2];
    default: return 0;
    }
}

}  // namespace velto
