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
    bool NuovaVoceDisponibile() const;
    bool PeriodoSalvato() const;
    QString TariffaDaProporre(int proposta) const;
    void InserisciVoce();
    void LasciaLotto();
    bool Periodo(const std::string& tariffa);
    void TogliImportiNulli();

    CasoCOS caso_;
    bool cs1_ = Gen.CodiceParcella == "CS1";
    int lottiSalvati_ = 0;
    std::array<std::int16_t, kMassimoVociCOS + 1> periodiSalvati_{};

    int lotto_ = 0;
    int voce_ = 0;
    int periodiInseriti_ = 0;
    int ultimaTariffa_ = 0;
    bool correzione_ = false;  // the lot is taken over from the saved case
    bool primoPeriodo_ = false;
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
    lottiSalvati_ = caso_.NumeroLotti;
    periodiSalvati_ = caso_.PeriodiLotto;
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

// Lot after lot, each with its class and its periods. The items of a saved
// case are walked by position: a lot begun while saved items remain takes
// over the next one.
bool InputCOS::Lotti() {
    auto& classe = Istanza<frmGEN_Classe>();
    // A new lot needs a free item; the tables hold 20 of each.
    while (lotto_ < kMassimoVociCOS && voce_ < kMassimoVociCOS) {
        correzione_ = caso_.NumeroVoci > 0 && voce_ + 1 <= caso_.NumeroVoci;
        if (correzione_) {
            const VoceCOS& salvata = caso_.Voci[voce_ + 1];
            classe.Label1().setText("");
            classe.Classe(Q(salvata.Classe));
            if (salvata.Classe != "5" && salvata.Classe != "8")
                classe.Categoria(Q(salvata.Categoria));
        } else {
            classe.Label1().setText("NUOVO LOTTO");
            classe.Classe("1");
            classe.Categoria("a");
        }
        classe.setWindowTitle("CLASSE E CATEGORIA per il LOTTO n° " + QString::number(lotto_ + 1));
        if (!Confermata(classe))
            return false;
        if (classe.Classe() == "0")
            break;
        ++voce_;
        caso_.Voci[voce_].Classe = CarattereSingolo(S(classe.Classe()));
        caso_.Voci[voce_].Categoria = CarattereSingolo(S(classe.Categoria()));
        classe.Scarica();
        ++lotto_;
        periodiInseriti_ = 0;
        primoPeriodo_ = true;
        if (!PeriodiDelLotto())
            return false;
    }
    classe.Scarica();
    caso_.NumeroLotti = static_cast<std::int16_t>(lotto_);
    caso_.NumeroVoci = static_cast<std::int16_t>(voce_);  // saved items beyond it are dropped
    return true;
}

// Whether the lot may take one more period: its item must fit the table,
// and so must a saved item moved up to make room for it.
bool InputCOS::NuovaVoceDisponibile() const {
    if (primoPeriodo_)
        return true;
    const bool inserimento = lotto_ <= lottiSalvati_ && periodiInseriti_ + 1 > periodiSalvati_[lotto_] &&
                             voce_ + 1 <= caso_.NumeroVoci;
    return voce_ < kMassimoVociCOS && (!inserimento || caso_.NumeroVoci < kMassimoVociCOS);
}

// Whether the next period of the lot is one the saved case gave it.
bool InputCOS::PeriodoSalvato() const {
    if (!correzione_)
        return false;
    if (primoPeriodo_)
        return true;
    return lotto_ <= lottiSalvati_ && periodiInseriti_ < periodiSalvati_[lotto_] && voce_ + 1 <= caso_.NumeroVoci;
}

// A saved period is proposed as saved, so that a change confirmed as it is
// leaves the case as it was; after a taken-over lot's last saved period
// nothing is ticked, and O.K. ends the lot. A new lot gets the proposal.
QString InputCOS::TariffaDaProporre(int proposta) const {
    if (PeriodoSalvato())
        return Q(caso_.Voci[primoPeriodo_ ? voce_ : voce_ + 1].Codice);
    if (correzione_ && lotto_ <= lottiSalvati_)
        return "0";
    return QString::number(proposta);
}

bool InputCOS::PeriodiDelLotto() {
    if (!cs1_) {
        // D.M. 4-4-2001 has one period: the lot is its one item.
        primoPeriodo_ = false;
        periodiInseriti_ = 1;
        caso_.Voci[voce_].Codice = "1";
        caso_.CodiceSlot[lotto_][1] = 1;
        if (!Periodo("6"))
            return false;
    }
    auto& tariffe = Istanza<frmPDL_Tariffe>();
    while (cs1_) {
        const int proposta = periodiInseriti_ == 0 ? (lotto_ == 1 ? 5 : ultimaTariffa_) : ultimaTariffa_ + 1;
        if (!PeriodoSalvato() && (proposta > 5 || !NuovaVoceDisponibile()))
            break;
        const VoceCOS& voceLotto = caso_.Voci[voce_];
        tariffe.Tariffa(TariffaDaProporre(proposta));
        tariffe.Label3().setText(Q(voceLotto.Classe));
        tariffe.Label4().setText(Q(voceLotto.Categoria));
        tariffe.UltimoPeriodoEscluso = 0;
        if (!Confermata(tariffe))
            return false;
        const std::string tariffa = S(tariffe.Tariffa());
        tariffe.Scarica();
        if (tariffa == "0") {
            ultimaTariffa_ = proposta;
            if (primoPeriodo_) {
                // A lot without periods has no place in the case.
                LasciaLotto();
                return true;
            }
            break;
        }
        ultimaTariffa_ = static_cast<int>(Val(tariffa));
        const std::string classe = voceLotto.Classe;
        const std::string categoria = voceLotto.Categoria;
        if (primoPeriodo_)
            primoPeriodo_ = false;
        else
            ++voce_;
        ++periodiInseriti_;
        // Room is made before the item is written: the saved item moved up
        // keeps its own class and period.
        if (lotto_ <= lottiSalvati_ && periodiInseriti_ > periodiSalvati_[lotto_])
            InserisciVoce();
        VoceCOS& voce = caso_.Voci[voce_];
        voce.Classe = classe;
        voce.Categoria = categoria;
        voce.Codice = CarattereSingolo(tariffa);
        caso_.CodiceSlot[lotto_][periodiInseriti_] = static_cast<std::int16_t>(ultimaTariffa_);
        if (!Periodo(tariffa))
            return false;
    }
    caso_.PeriodiLotto[lotto_] = static_cast<std::int16_t>(periodiInseriti_);
    caso_.UltimaVoceLotto[lotto_] = static_cast<std::int16_t>(voce_);
    return true;
}

// A period beyond those the saved lot had: the saved items from here on move
// up one place, so the following lots keep theirs, and the period starts
// empty.
void InputCOS::InserisciVoce() {
    if (caso_.NumeroVoci >= kMassimoVociCOS)
        return;  // a full table: the item is taken as it stands
    for (int k = caso_.NumeroVoci; k >= voce_; --k) caso_.Voci[k + 1] = caso_.Voci[k];
    ++caso_.NumeroVoci;
    caso_.Voci[voce_] = VoceCOS{};
}

// The lot just begun ended before its first period: it is dropped and its
// item given back. A saved item taken over goes too, so the next lot offered
// is what followed it.
void InputCOS::LasciaLotto() {
    if (voce_ <= caso_.NumeroVoci) {
        for (int k = voce_; k < caso_.NumeroVoci; ++k) caso_.Voci[k] = caso_.Voci[k + 1];
        caso_.Voci[caso_.NumeroVoci] = VoceCOS{};
        --caso_.NumeroVoci;
        if (lotto_ <= lottiSalvati_) {
            if (periodiSalvati_[lotto_] > 1) {
                --periodiSalvati_[lotto_];
            } else {
                for (int i = lotto_; i < lottiSalvati_; ++i) periodiSalvati_[i] = periodiSalvati_[i + 1];
                periodiSalvati_[lottiSalvati_] = 0;
                --lottiSalvati_;
            }
        }
    } else {
        caso_.Voci[voce_] = VoceCOS{};
    }
    --voce_;
    --lotto_;
}

// The verified amount of the item being entered, under the decree of
// `tariffa`.
bool InputCOS::Periodo(const std::string& tariffa) {
    VoceCOS& voce = caso_.Voci[voce_];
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
