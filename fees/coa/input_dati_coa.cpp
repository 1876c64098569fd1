#include "input_dati_coa.h"

#include <QComboBox>
#include <filesystem>

#include "avviso_errore_file.h"
#include "concludi_inserimento.h"
#include "controllo_numerico.h"
#include "decifield.h"
#include "errore_file.h"
#include "file_caso_coa.h"
#include "file_dati.h"
#include "frmCOA_Dati.h"
#include "frmGEN_Intestazione.h"
#include "frmGEN_NuovoCaso.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// Shows a dialog of the entry; false when the user closed it (close box or
// Esc), which ends the entry.
template <class F>
bool Confermata(F& finestra) {
    finestra.Mostra();
    return finestra.TipodiUscita() != 0;
}

// New case, or the saved one when the user changes it; false when the entry ends.
bool CasoDiPartenza(CasoCOA& caso) {
    caso = CasoCOA{};
    if (std::filesystem::exists(Gen.FileDati)) {
        auto& nuovo = Istanza<frmGEN_NuovoCaso>();
        if (!Confermata(nuovo))
            return false;
        if (nuovo.Risposta() == "VARIAZIONE") {
            try {
                caso = LeggiCasoCOA(Gen.FileDati);
            } catch (const ErroreFile& errore) {
                AvvisoErroreFile(errore);
                return false;
            }
        }
    }
    ImpostaAcconti(Gen, caso.Acconti);
    return true;
}

bool Dati(CasoCOA& caso) {
    auto& dati = Istanza<frmCOA_Dati>();
    dati.Importo().setValore(caso.ImportoCOA);
    dati.dfMaggiorazione().setValore(caso.MaggiorazioneCOA);
    dati.wfNUMEROPAGINE().setValore(caso.PagineCOA);
    dati.cboDecreti().setCurrentIndex(caso.PeriodoCOA - 3);
    dati.SelezionaTipo(caso.TipoCOA - 1);
    if (!Confermata(dati)) {
        dati.Scarica();
        return false;
    }
    caso.PeriodoCOA = static_cast<std::int16_t>(dati.cboDecreti().currentIndex() + 3);
    caso.ImportoCOA = dati.Importo().Valore();
    caso.MaggiorazioneCOA = dati.dfMaggiorazione().Valore();
    caso.PagineCOA = static_cast<std::int16_t>(dati.wfNUMEROPAGINE().Valore());
    caso.TipoCOA = static_cast<std::int16_t>(dati.cboTipo().currentIndex() + 1);
    dati.Scarica();
    return true;
}

}  // namespace

void InputDatiCOA() {
    auto& intestazione = Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione(QString::fromStdString(Gen.NomeFileIntestazione));
    CasoCOA caso;
    if (!Confermata(intestazione) || !CasoDiPartenza(caso) || !Dati(caso))
        return;
    ScritturaDati dati(Gen.FileDati);
    RecordCasoCOA(dati, caso);
    ConcludiInserimento(dati);
}

}  // namespace velto
