#include "file_caso_sup.h"

#include "file_dati.h"

namespace velto {

namespace {

// Every amount is bounded 0 to kImportoMassimo, the same range for all three amounts.
double Importo(LetturaDati& lettura) { return lettura.reale(0, kImportoMassimo); }

std::string Flag(LetturaDati& lettura) {
    std::string flag = lettura.testo();
    // A flag is refused while reading, so a bad file fails before any later item is read.
    if (!FlagServiziValidi(flag))
        lettura.rifiuta("LE ATTIVITÀ SONO SEI CARATTERI \"0\" O \"1\"");
    return flag;
}

}  // namespace

CasoSUP LeggiCasoSUP(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    CasoSUP caso;
    caso.ImportoBaseGara = Importo(lettura);
    caso.ImportoEseguiti = Importo(lettura);
    caso.PercIncentivo = lettura.reale(0, 1.5);
    caso.OpzioneComplessita = lettura.intero(1, 4);
    caso.QuotaResponsabile = lettura.reale(0, 100);
    caso.OnorarioProgettazione = Importo(lettura);
    caso.AttivitaInterne = Flag(lettura);
    caso.AttivitaEsterne = Flag(lettura);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoSUP(ScritturaDati& scrittura, const CasoSUP& caso) {
    // Voce::Intero writes the option as an integer item, the kind lettura.intero expects when the
    // file is read back.
    scrittura.record({caso.ImportoBaseGara, caso.ImportoEseguiti, caso.PercIncentivo,
                      Voce::Intero(caso.OpzioneComplessita), caso.QuotaResponsabile, caso.OnorarioProgettazione,
                      caso.AttivitaInterne, caso.AttivitaEsterne});
}

}  // namespace velto
