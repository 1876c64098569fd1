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
#include "file_dati.h"
#include "frmCOS_Dati.h"
#include "frmGEN_Classe.h"
#include "frmGEN_UNOIMPORTI.h"
#include "frmPDL_Tariffe.h"
#include "inserimento_parcella.h"
#include "percorso_lotti.h"
#include "tariffa_cos.h"
#include "vb.h"
#include "velto_gen.h"
#include "wholefield.h"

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
    bool Periodo(const std::string& tariffa);
    void TogliImportiNulli();

    CasoCOS caso_;
    PercorsoLotti<VoceCOS, kMassimoVociCOS> percorso_{caso_.Voci, caso_.NumeroVoci, &VoceCOS::Codice};
    const bool cs1_ = Gen.CodiceParcella == "CS1";
    int ultimaTariffa_ = 0;
};

bool InputCOS::Esegui() {
    caso_ = CasoCOS{};
    if (!ApriInserimento([this] { return LeggiCasoSalvato(); }))
        return false;
    // The data window names its groups from the tariff file: one that does
    // not read ends the entry before it.
    try {
        LeggiTariffaCOS(FileTariffaCOS(Gen.CodiceParcella));
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return false;
    }
    if (!Dati() || !DomandaSiNo("COLLAUDO STATICO", "REVISIONE DEI CALCOLI DI STABILITÁ ?", "", caso_.Revisione))
        return false;
    if (caso_.Revisione == "SI") {
        if (!Lotti())
            return false;
        TogliImportiNulli();
    } else {
        caso_.NumeroLotti = caso_.NumeroVoci = 0;
    }
    ScritturaDati dati(Gen.FileDati);
    RecordCasoCOS(dati, caso_);
    return ConcludiInserimento(dati);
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
    auto& classe = Istanza<frmGEN_Classe>();
    while (percorso_.AltroLotto()) {
        if (percorso_.Correzione()) {
            const VoceCOS& salvata = percorso_.ProssimaRiga();
            classe.Label1().setText("");
            classe.Classe(Q(salvata.Classe));
            if (salvata.Classe != "5" && salvata.Classe != "8")
                classe.Categoria(Q(salvata.Categoria));
        } else {
            classe.Label1().setText("NUOVO LOTTO");
            classe.Classe("1");
            classe.Categoria("a");
        }
        classe.setWindowTitle("CLASSE E CATEGORIA per il LOTTO n° " + QString::number(percorso_.Lotto() + 1));
        if (!Confermata(classe))
            return false;
        if (classe.Classe() == "0")
            break;
        VoceCOS& voce = percorso_.IniziaLotto();
        voce.Classe = CarattereSingolo(S(classe.Classe()));
        voce.Categoria = CarattereSingolo(S(classe.Categoria()));
        classe.Scarica();
        if (!PeriodiDelLotto())
            return false;
    }
    classe.Scarica();
    caso_.NumeroLotti = static_cast<std::int16_t>(percorso_.Lotto());
    caso_.NumeroVoci = static_cast<std::int16_t>(percorso_.Riga());  // saved items beyond it are dropped
    return true;
}

bool InputCOS::PeriodiDelLotto() {
    if (!cs1_) {
        // D.M. 4-4-2001 has one period: the lot is its one item.
        percorso_.NuovoPeriodo().Codice = "1";
        caso_.CodiceSlot[percorso_.Lotto()][1] = 1;
        if (!Periodo("6"))
            return false;
    }
    auto& tariffe = Istanza<frmPDL_Tariffe>();
    while (cs1_) {
        const int proposta =
            percorso_.Periodi() == 0 ? (percorso_.Lotto() == 1 ? 5 : ultimaTariffa_) : ultimaTariffa_ + 1;
        if (!percorso_.AltroPeriodo(proposta))
            break;
        const VoceCOS& voceLotto = percorso_.Corrente();
        tariffe.Tariffa(Q(percorso_.TariffaDaProporre(proposta)));
        tariffe.Label3().setText(Q(voceLotto.Classe));
        tariffe.Label4().setText(Q(voceLotto.Categoria));
        tariffe.UltimoPeriodoEscluso = 0;
        if (!Confermata(tariffe))
            return false;
        const std::string tariffa = S(tariffe.Tariffa());
        tariffe.Scarica();
        if (tariffa == "0") {
            ultimaTariffa_ = proposta;
            if (percorso_.PrimoPeriodo()) {
                // A lot without periods has no place in the case.
                percorso_.LasciaLotto();
                return true;
            }
            break;
        }
        ultimaTariffa_ = static_cast<int>(Val(tariffa));
        const std::string classe = voceLotto.Classe;
        const std::string categoria = voceLotto.Categoria;
        VoceCOS& voce = percorso_.NuovoPeriodo();
        voce.Classe = classe;
        voce.Categoria = categoria;
        voce.Codice = CarattereSingolo(tariffa);
        caso_.CodiceSlot[percorso_.Lotto()][percorso_.Periodi()] = static_cast<std::int16_t>(ultimaTariffa_);
        if (!Periodo(tariffa))
            return false;
    }
    caso_.PeriodiLotto[percorso_.Lotto()] = static_cast<std::int16_t>(percorso_.Periodi());
    caso_.UltimaVoceLotto[percorso_.Lotto()] = static_cast<std::int16_t>(percorso_.Riga());
    return true;
}

// The verified amount of the item being entered, under the decree of
// `tariffa`.
bool InputCOS::Periodo(const std::string& tariffa) {
    VoceCOS& voce = percorso_.Corrente();
    auto& importo = Istanza<frmGEN_UNOIMPORTI>();
    importo.setWindowTitle("LAVORI VERIFICATI");
    importo.Frame().setTitle("Importo del Lotto");
    importo.Label1().setText("CLASSE / CATEGORIA");
    importo.Label2().setText("PERIODO TARIFFARIO");
    importo.Label11().setText(Q(voce.Classe + " / " + voce.Categoria));
    importo.Label21().setText(Q(NomeDecreto(tariffa)));
    ControlloNumerico& casella = Gen.InLire() ? static_cast<ControlloNumerico&>(importo.Wholefield1())
                                              : static_cast<ControlloNumerico&>(importo.Decifield1());
    casella.setValore(voce.Importo);
    if (!Confermata(importo))
        return false;
    voce.Importo = casella.Valore();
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
