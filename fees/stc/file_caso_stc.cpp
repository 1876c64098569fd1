#include "file_caso_stc.h"

#include <string>

#include "file_dati.h"

namespace velto {

namespace {

// The boxes take no negative quantity: a file holding one was edited by hand.
std::int32_t Quantita(LetturaDati& lettura) {
    // A quantity is read as a long and only its lower bound is checked here, because the upper
    // bound is already the limit of the type.
    const std::int32_t quantita = lettura.lungo();
    if (quantita < 0)
        lettura.rifiuta("VALE " + std::to_string(quantita) + ", FUORI DAI LIMITI DA 0 A 2.147.483.647");
    return quantita;
}

}  // namespace

CasoSTC LeggiCasoSTC(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoSTC(lettura);
}

CasoSTC LeggiCasoSTC(LetturaDati& lettura) {
    CasoSTC caso;
    // The read order must match the write order in RecordCasoSTC. Swapping any two reads would
    // load one quantity into another's field without an error.
    caso.SuperficieIncarico = Quantita(lettura);
    caso.NumeroPartite = Quantita(lettura);
    caso.NumeroMappali = Quantita(lettura);
    caso.VolumeAbitazioni = Quantita(lettura);
    caso.SuperficieAgricola = Quantita(lettura);
    // The year is not range-checked here. InputSTC checks the whole date against the range the
    // picker offers.
    caso.AnnoPrestazione = lettura.intero();
    caso.MesePrestazione = lettura.intero();
    if (caso.MesePrestazione < 1 || caso.MesePrestazione > 12)
        lettura.rifiuta("VALE " + std::to_string(caso.MesePrestazione) + ", CHE NON È UN MESE (DA 1 A 12)");
    caso.MaggiorazioneFronti = lettura.reale();
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoSTC(ScritturaDati& scrittura, const CasoSTC& caso) {
    scrittura.record({Voce::Lungo(caso.SuperficieIncarico), Voce::Lungo(caso.NumeroPartite),
                      Voce::Lungo(caso.NumeroMappali), Voce::Lungo(caso.VolumeAbitazioni),
                      Voce::Lungo(caso.SuperficieAgricola), Voce::Intero(caso.AnnoPrestazione),
                      Voce::Intero(caso.MesePrestazione), caso.MaggiorazioneFronti});
}

}  // namespace velto
