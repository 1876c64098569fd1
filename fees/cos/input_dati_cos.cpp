#include "input_dati_cos.h"

#include <QGroupBox>
#include <QLabel>

#include "avviso_errore_file.h"
#include "caso_cos.h"
#include "controllo_numerico.h"
#include "decifield.h"
#include "decreti.h"
#include "errore_file.h"
#include "file_caso_cos.h"
#include "frmCOS_Dati.h"
#include "frmGEN_UNOIMPORTI.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "percorso_lotti.h"
#include "tariffa_cos.h"
#include "velto_gen.h"

namespace velto {

namespace {

class InputCOS {
public:
    bool Esegui();

private:
    RecordAcconti LeggiCasoSalvato();
    bool Dati();
    bool Lotti();
    bool PeriodiDelLotto();
    bool Periodo(const std::string& tariffa, const std::string& decreto);
    void TogliImportiNulli();

    CasoCOS caso_;
    PercorsoLotti<VoceCOS, kMassimoVociCOS> percorso_{caso_.Voci,
                                                      caso_.NumeroVoci,
                                                      {&VoceCOS::Classe, &VoceCOS::Categoria, &VoceCOS::Codice},
                                                      {caso_.NumeroLotti, caso_.PeriodiLotto, caso_.UltimaVoceLotto}};
    const bool cs1_ = Gen.CodiceParcella == "CS1";
};

bool InputCOS::Esegui() {
    caso_ = CasoCOS{};
    if (!ApriInserimento([this] { return LeggiCasoSalvato(); }))
        return false;
    // The data window names its groups from the tariff file: one that does
    // not read ends the entry before it.
    try {
        LeggiTariffaCOS(FileTariffaCOS(Gen.CodiceParcella), UsoTabella::Inserimento);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return false;
    }
    if (!Dati() || !DomandaSiNo("COLLAUDO STATICO", "REVISIONE DEI CALCOLI DI STABILITÀ ?", "", caso_.Revisione))
        return false;
    if (caso_.Revisione == "SI") {
        if (!Lotti())
            return false;
        TogliImportiNulli();
    } else {
        caso_.NumeroLotti = caso_.NumeroVoci = 0;
    }
    return ConcludiInserimento(caso_, RecordCasoCOS);
}

RecordAcconti InputCOS::LeggiCasoSalvato() {
    caso_ = LeggiCasoCOS(Gen.FileDati);
    percorso_.CasoSalvato(caso_.NumeroLotti, caso_.PeriodiLotto);
    return caso_.Acconti;
}

bool InputCOS::Dati() {
    auto& dati = Istanza<frmCOS_Dati>();
    for (int n = 1; n <= 5; ++n) {
        dati.Importo(n).setValore(caso_.ImportiPeriodo[n]);
        dati.dfMaggiorazione(n).setValore(caso_.Variazioni[n]);
    }
    if (!Confermata(dati)) {
        dati.Scarica();
        return false;
    }
    caso_.ImportoTotale = 0;
    for (int n = 1; n <= 5; ++n) {
        caso_.ImportiPeriodo[n] = dati.Importo(n).Valore();
        caso_.Variazioni[n] = dati.dfMaggiorazione(n).Valore();
        caso_.ImportoTotale += caso_.ImportiPeriodo[n];
    }
    dati.Scarica();
    return true;
}

// Lot after lot, each with its class and its periods, over the items of a
// saved case by position (percorso_lotti.h).
bool InputCOS::Lotti() {
    return percorso_.Lotti([this] { return PeriodiDelLotto(); });
}

// "CS1": the periods the user chooses; "CS2": the one period of D.M.
// 4-4-2001, coded 1, with no period dialog.
bool InputCOS::PeriodiDelLotto() {
    if (cs1_)
        return percorso_.PeriodiDelLotto([this](const std::string& tariffa) { return Periodo(tariffa, tariffa); });
    percorso_.PeriodoUnico("1");
    if (!Periodo("1", "6"))
        return false;
    percorso_.ChiudiLotto();
    return true;
}

// The period just begun, coded `tariffa`, and its verified amount under the
// decree `decreto`.
bool InputCOS::Periodo(const std::string& tariffa, const std::string& decreto) {
    caso_.CodiceSlot[percorso_.Lotto()][percorso_.Periodi()] = static_cast<std::int16_t>(Val(tariffa));
    VoceCOS& voce = percorso_.Corrente();
    auto& importo = Istanza<frmGEN_UNOIMPORTI>();
    importo.setWindowTitle("LAVORI VERIFICATI");
    importo.Frame().setTitle("Importo del Lotto");
    importo.Label1().setText("CLASSE / CATEGORIA");
    importo.Label2().setText("PERIODO TARIFFARIO");
    importo.Label11().setText(Q(voce.Classe + " / " + voce.Categoria));
    importo.Label21().setText(Q(NomeDecreto(decreto)));
    importo.Importo().setValore(voce.Importo);
    if (!Confermata(importo))
        return false;
    voce.Importo = importo.Importo().Valore();
    importo.Scarica();
    return true;
}

// Items without a verified amount go; each lot keeps its other items, and
// a lot left without any goes too. Lots are never merged: their revision
// fee depends on each lot's total.
void InputCOS::TogliImportiNulli() {
    CasoCOS compatto = caso_;
    int lotti = 0;
    int voci = 0;
    int prima = 1;
    for (int i = 1; i <= caso_.NumeroLotti; ++i) {
        int periodi = 0;
        for (int k = prima; k <= caso_.UltimaVoceLotto[i]; ++k) {
            if (caso_.Voci[k].Importo == 0)
                continue;
            compatto.Voci[++voci] = caso_.Voci[k];
            ++periodi;
        }
        prima = caso_.UltimaVoceLotto[i] + 1;
        if (periodi == 0)
            continue;
        ++lotti;
        compatto.PeriodiLotto[lotti] = static_cast<std::int16_t>(periodi);
        compatto.UltimaVoceLotto[lotti] = static_cast<std::int16_t>(voci);
        for (int j = 1; j <= periodi; ++j)
            compatto.CodiceSlot[lotti][j] = static_cast<std::int16_t>(Val(compatto.Voci[voci - periodi + j].Codice));
    }
    compatto.NumeroLotti = static_cast<std::int16_t>(lotti);
    compatto.NumeroVoci = static_cast<std::int16_t>(voci);
    caso_ = compatto;
}

}  // namespace

void InputDatiCOS() {
    InputCOS input;
    input.Esegui();
}

}  // namespace velto
