/*
 * Moves the advances record between a case data file, a RecordAcconti and the shared case state.
 * Reading and writing take the four items in the same order: percentage, advances, kind and base.
 * A file already at its end yields the default record.
 */
#include "record_acconti.h"

#include "file_dati.h"
#include "velto_gen.h"

namespace velto {

RecordAcconti LeggiRecordAcconti(LetturaDati& lettura) {
    RecordAcconti record;
    // A file that is at its end here keeps the defaults 0, 0, "" and 1.
    if (lettura.fineFile())
        return record;
    record.PercRiduzione = lettura.reale();
    record.Acconti = lettura.importo();
    record.TipoRiduzione = lettura.testo();
    record.BaseRiduzione = lettura.intero();
    return record;
}

void ScriviRecordAcconti(ScritturaDati& scrittura, const RecordAcconti& record) {
    scrittura.record({record.PercRiduzione, record.Acconti, record.TipoRiduzione, Voce::Intero(record.BaseRiduzione)});
}

RecordAcconti AccontiDelCaso(const StatoGenerale& stato) {
    return {stato.PercRiduzione, stato.Acconti, stato.TipoRiduzione, stato.BaseRiduzione};
}

void ImpostaAcconti(StatoGenerale& stato, const RecordAcconti& record) {
    stato.PercRiduzione = record.PercRiduzione;
    stato.Acconti = record.Acconti;
    stato.TipoRiduzione = record.TipoRiduzione;
    stato.BaseRiduzione = record.BaseRiduzione;
}

}  // namespace velto
