#include "input_dati_ppe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "avviso_errore_file.h"
#include "caso_ppe.h"
#include "concludi_inserimento.h"
#include "errore_file.h"
#include "file_caso_ppe.h"
#include "file_dati.h"
#include "frmGEN_Intestazione.h"
#include "frmGEN_NuovoCaso.h"
#include "frmPPE_Dati.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// The case to offer: the saved one on a change, none on a new case, the
// counts of the run when there is no saved case. False when the entry ends.
bool CasoDaProporre() {
    RecordAcconti acconti;
    if (std::filesystem::exists(Gen.FileDati)) {
        auto& nuovo = Istanza<frmGEN_NuovoCaso>();
        nuovo.Mostra();
        if (nuovo.TipodiUscita() == 0)
            return false;
        if (nuovo.Risposta() == "VARIAZIONE") {
            try {
                CasoCorrentePPE = LeggiCasoPPE(Gen.FileDati);
            } catch (const ErroreFile& errore) {
                AvvisoErroreFile(errore);
                return false;
            }
            acconti = CasoCorrentePPE.Acconti;
        } else {
            CasoCorrentePPE = CasoPPE{};
        }
    }
    CasoCorrentePPE.Acconti = acconti;
    ImpostaAcconti(Gen, acconti);
    return true;
}

std::array<Wholefield*, 5> Caselle(frmPPE_Dati& dati) {
    return {&dati.wfPP(0), &dati.wfPP(1), &dati.wfVC(0), &dati.wfVC(1), &dati.wfFrazionamenti()};
}

std::array<std::int16_t*, 5> CampiConteggio(CasoPPE& caso) {
    return {&caso.PartiteCatastali, &caso.ParticelleCatastali, &caso.ParticelleVerbale, &caso.FabbricatiVerbale,
            &caso.Frazionamenti};
}

// The five counts through frmPPE_Dati. False when the user closed it.
bool Conteggi() {
    auto& dati = Istanza<frmPPE_Dati>();
    const auto conteggi = CampiConteggio(CasoCorrentePPE);
    const auto preset = Caselle(dati);
    for (std::size_t i = 0; i < conteggi.size(); ++i) preset[i]->setValore(*conteggi[i]);
    dati.Mostra();
    if (dati.TipodiUscita() == 0)
        return false;
    // The boxes accept whole numbers from 0 to 32767 only.
    const auto letti = Caselle(dati);
    for (std::size_t i = 0; i < conteggi.size(); ++i)
        *conteggi[i] = static_cast<std::int16_t>(
            std::clamp(std::nearbyint(letti[i]->Valore()), 0.0, frmPPE_Dati::MassimoConteggio));
    dati.Scarica();
    return true;
}

}  // namespace

void InputDatiPPE() {
    auto& intestazione = Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione(QString::fromStdString(Gen.NomeFileIntestazione));
    intestazione.Mostra();
    if (intestazione.TipodiUscita() == 0 || !CasoDaProporre() || !Conteggi())
        return;
    ScritturaDati dati(Gen.FileDati);
    RecordCasoPPE(dati, CasoCorrentePPE);
    ConcludiInserimento(dati);
}

}  // namespace velto
