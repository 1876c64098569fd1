#include "input_dati_inc.h"

#include "caso_inc.h"
#include "file_caso_inc.h"
#include "frmSIC_Importi.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "percorso_lotti.h"
#include "velto_gen.h"

namespace velto {

namespace {

class InputINC {
public:
    bool Esegui();

private:
    RecordAcconti LeggiCasoSalvato();
    bool Lotti();
    bool PeriodiDelLotto();
    bool Importi(VoceINC& voce);

    CasoINC caso_;
    PercorsoLotti<VoceINC, kMassimoVociINC> percorso_{
        caso_.Voci,
        caso_.NumeroVoci,
        {&VoceINC::ClasseVoce, &VoceINC::CategoriaVoce, &VoceINC::TariffaVoce},
        {caso_.NumeroLotti, caso_.NumeroPeriodi, caso_.UltimaVoce}};
};

bool InputINC::Esegui() {
    caso_ = CasoINC{};
    percorso_.PeriodiAmmessi(3, kMassimoPeriodiINC);  // periods 4 and 5 only
    if (!ApriInserimento([this] { return LeggiCasoSalvato(); }) || !TipoDiParcella(caso_.TipoParcella, false) ||
        !Lotti())
        return false;
    return ConcludiInserimento(caso_, RecordCasoINC);
}

// The saved case the user changes. A lot saved with no period (older
// entries wrote one) still holds its item: the walk takes that item as the
// lot's first period, so that a period given to it is not added before it.
RecordAcconti InputINC::LeggiCasoSalvato() {
    caso_ = LeggiCasoINC(Gen.FileDati);
    std::array<std::int16_t, kMassimoVociINC + 1> periodi = caso_.NumeroPeriodi;
    for (int lotto = 1; lotto <= caso_.NumeroLotti; ++lotto)
        if (periodi[lotto] == 0)
            periodi[lotto] = 1;
    percorso_.CasoSalvato(caso_.NumeroLotti, periodi);
    return caso_.Acconti;
}

// Lot after lot over the items of a saved case by position (percorso_lotti.h).
bool InputINC::Lotti() {
    caso_.UltimaVoce[0] = 0;
    return percorso_.Lotti([this] { return PeriodiDelLotto(); });
}

bool InputINC::PeriodiDelLotto() {
    return percorso_.PeriodiDelLotto([this](const std::string& tariffa) {
        caso_.TariffaPeriodo[percorso_.Lotto()][percorso_.Periodi()] = static_cast<std::int16_t>(Val(tariffa));
        return Importi(percorso_.Corrente());
    });
}

// The two amounts of the period, proposed from the item at its position.
bool InputINC::Importi(VoceINC& voce) {
    return frmSIC_Importi::ChiediImporti(voce.ClasseVoce, voce.CategoriaVoce, voce.TariffaVoce, voce.ImportoProgetto,
                                         voce.ImportoEseguito);
}

}  // namespace

void InputDatiINC() {
    InputINC input;
    input.Esegui();
}

}  // namespace velto
