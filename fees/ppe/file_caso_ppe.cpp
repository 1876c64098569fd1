/*
 * Reads and writes the expropriation-plan case file: five counts, then the advances record. The
 * path overload opens a reader and delegates to the reader overload; writing emits the counts
 * record alone.
 */
#include "file_caso_ppe.h"

#include "file_dati.h"

namespace velto {

CasoPPE LeggiCasoPPE(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoPPE(lettura);
}

CasoPPE LeggiCasoPPE(LetturaDati& lettura) {
    CasoPPE caso;
    // The read order must match the order of the items in RecordCasoPPE.
    caso.PartiteCatastali = lettura.conteggio();
    caso.ParticelleCatastali = lettura.conteggio();
    caso.ParticelleVerbale = lettura.conteggio();
    caso.FabbricatiVerbale = lettura.conteggio();
    caso.Frazionamenti = lettura.conteggio();
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoPPE(ScritturaDati& scrittura, const CasoPPE& caso) {
    scrittura.record({Voce::Intero(caso.PartiteCatastali), Voce::Intero(caso.ParticelleCatastali),
                      Voce::Intero(caso.ParticelleVerbale), Voce::Intero(caso.FabbricatiVerbale),
                      Voce::Intero(caso.Frazionamenti)});
}

}  // namespace velto
