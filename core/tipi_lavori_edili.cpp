/*
 * Refuses, through the reader, a Tab. E coefficient that is neither a table figure, the
 * other-works figure nor 0, naming every accepted figure.
 */
#include "tipi_lavori_edili.h"

#include <string>

#include "file_dati.h"
#include "numeri_e_stringhe.h"

namespace velto {

void ControllaCoefficienteTabE(const LetturaDati& lettura, double coefficiente) {
    std::string ammessi;
    for (const TipoLavoriEdili& tipo : kTipiLavoriEdili) {
        if (tipo.coefficiente == coefficiente)
            return;
        ammessi += TestoInvariante(tipo.coefficiente) + ", ";
    }
    // These two pass only after no table figure matched, so by then the list holds all four table
    // figures.
    if (coefficiente == kCoefficienteAltriLavori || coefficiente == 0)
        return;
    lettura.rifiuta("VALE " + TestoInvariante(coefficiente) + ", CHE NON È UN COEFFICIENTE DELLA TAB. E (" + ammessi +
                    TestoInvariante(kCoefficienteAltriLavori) + " O 0)");
}

}  // namespace velto
