#include "inserimento_parcella.h"

#include "avviso_errore_file.h"
#include "errore_file.h"
#include "file_dati.h"
#include "frmGEN_Acconti.h"
#include "frmGEN_Intestazione.h"
#include "velto_gen.h"

namespace velto {

bool ConcludiInserimento(const ScritturaDati& dati) {
    try {
        Istanza<frmGEN_Intestazione>().SalvaIntestazione();
        dati.salva();
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return false;
    }
    auto& acconti = Istanza<frmGEN_Acconti>();
    acconti.Acconto(Gen.Acconti);
    acconti.PercDiRiduzione(Gen.PercRiduzione);
    acconti.TipoDiRiduzione(QString::fromStdString(Gen.TipoRiduzione));
    acconti.TipoDiApplicazione(Gen.BaseRiduzione);
    acconti.Mostra();
    return true;
}

}  // namespace velto
