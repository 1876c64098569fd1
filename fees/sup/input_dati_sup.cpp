#include "input_dati_sup.h"

#include <QCheckBox>
#include <filesystem>

#include "caso_sup.h"
#include "decifield.h"
#include "file_caso_sup.h"
#include "frmSUP_DATI.h"
#include "frmSUP_INCENTIVO.h"
#include "inserimento_parcella.h"

namespace velto {

namespace {

// The incentive box shows the case's own percentage; the incentive window,
// opened from its button, starts from the case's option.
void Preimposta(frmSUP_DATI& dati, const CasoSUP& caso) {
    dati.dfImportoLavori().setValore(caso.ImportoBaseGara);
    dati.dfImportoLavoriEseguiti().setValore(caso.ImportoEseguiti);
    dati.dfQuota().setValore(caso.QuotaResponsabile);
    dati.dfOnorario().setValore(caso.OnorarioProgettazione);
    dati.setAliquoteInterno(caso.AttivitaInterne);
    dati.setAliquoteEsterno(caso.AttivitaEsterne);
    Istanza<frmSUP_INCENTIVO>().setOpzione(caso.OpzioneComplessita);
    dati.dfIncentivo().setValore(caso.PercIncentivo);
}

void Rileggi(frmSUP_DATI& dati, CasoSUP& caso) {
    caso.ImportoBaseGara = dati.dfImportoLavori().Valore();
    caso.ImportoEseguiti = dati.dfImportoLavoriEseguiti().Valore();
    caso.PercIncentivo = dati.dfIncentivo().Valore();
    caso.OpzioneComplessita = Istanza<frmSUP_INCENTIVO>().Opzione();
    caso.QuotaResponsabile = dati.dfQuota().Valore();
    caso.OnorarioProgettazione = dati.dfOnorario().Valore();
    caso.AttivitaInterne = dati.AliquoteInterno();
    caso.AttivitaEsterne = dati.AliquoteEsterno();
}

}  // namespace

// Without a saved case the entry starts from a new case, never from the
// case of an earlier entry.
void InputDatiSUP() {
    if (!std::filesystem::exists(Gen.FileDati))
        CampiCasoSUP() = CasoSUP{};
    InserimentoUnaFinestra(CampiCasoSUP(), LeggiCasoSUP, Preimposta, Rileggi, RecordCasoSUP);
}

}  // namespace velto
