/*
 * Runs the administrative-testing case entry. ApriInserimento loads any saved case through the
 * lambda, and Dati shows that case in frmCOA_Dati and copies the confirmed values back.
 * ConcludiInserimento then writes the case with RecordCasoCOA, and a false from either step ends
 * the entry before writing.
 */
#include "input_dati_coa.h"

#include <QComboBox>

#include "controllo_numerico.h"
#include "decifield.h"
#include "file_caso_coa.h"
#include "frmCOA_Dati.h"
#include "inserimento_parcella.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// The data window on the case; false when the user closed it.
bool Dati(CasoCOA& caso) {
    auto& dati = Istanza<frmCOA_Dati>();
    dati.Importo().setValore(caso.ImportoCOA);
    dati.dfMaggiorazione().setValore(caso.MaggiorazioneCOA);
    dati.wfNUMEROPAGINE().setValore(caso.PagineCOA);
    // Period 5 selects index 2.
    dati.cboDecreti().setCurrentIndex(caso.PeriodoCOA - 3);
    // The kind is set last, after the increase and pages boxes are filled, so the kind rule
    // decides what stays visible.
    dati.SelezionaTipo(caso.TipoCOA - 1);
    if (!Confermata(dati)) {
        // The window is unloaded on cancel too.
        dati.Scarica();
        return false;
    }
    caso.PeriodoCOA = static_cast<std::int16_t>(dati.cboDecreti().currentIndex() + 3);
    caso.ImportoCOA = dati.Importo().Valore();
    caso.MaggiorazioneCOA = dati.dfMaggiorazione().Valore();
    caso.PagineCOA = static_cast<std::int16_t>(dati.wfNUMEROPAGINE().Valore());
    // Index 1 gives kind 2, the certificate of regular execution.
    caso.TipoCOA = static_cast<std::int16_t>(dati.cboTipo().currentIndex() + 1);
    dati.Scarica();
    return true;
}

}  // namespace

void InputDatiCOA() {
    CasoCOA caso;
    if (!ApriInserimento([&caso] {
            caso = LeggiCasoCOA(Gen.FileDati);
            return caso.Acconti;
        }) ||
        !Dati(caso))
        return;
    ConcludiInserimento(caso, RecordCasoCOA);
}

}  // namespace velto
