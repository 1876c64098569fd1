#include "input_dati_ppe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "caso_ppe.h"
#include "file_caso_ppe.h"
#include "frmPPE_Dati.h"
#include "inserimento_parcella.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// Header, then new case or change: the saved case on a change, none on a
// new case, the counts of the run when no case is saved.
bool CasoDaProporre() {
    const bool salvato = std::filesystem::exists(Gen.FileDati);
    bool letto = false;
    if (!ApriInserimento([&letto] {
            CasoCorrentePPE = LeggiCasoPPE(Gen.FileDati);
            letto = true;
            return CasoCorrentePPE.Acconti;
        }))
        return false;
    if (salvato && !letto)
        CasoCorrentePPE = CasoPPE{};  // "NUOVA"
    CasoCorrentePPE.Acconti = AccontiDelCaso(Gen);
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
    if (!Confermata(dati))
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
    if (!CasoDaProporre() || !Conteggi())
        return;
    ConcludiInserimento(CasoCorrentePPE, RecordCasoPPE);
}

}  // namespace velto
