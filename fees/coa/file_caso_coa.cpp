#include "file_caso_coa.h"

#include "file_dati.h"

namespace velto {

CasoCOA LeggiCasoCOA(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoCOA(lettura);
}

CasoCOA LeggiCasoCOA(LetturaDati& lettura) {
    CasoCOA caso;
    caso.PeriodoCOA = lettura.intero(3, 5);
    caso.ImportoCOA = lettura.importo();
    // A negative amount makes the reader reject the file with this message.
    if (caso.ImportoCOA < 0)
        lettura.rifiuta("È UN IMPORTO NEGATIVO, CHE LA FINESTRA DEI DATI NON ACCETTA");
    caso.TipoCOA = lettura.intero(1, 2);
    caso.MaggiorazioneCOA = lettura.reale(0, 30);
    caso.PagineCOA = lettura.intero(0, 32767);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoCOA(ScritturaDati& scrittura, const CasoCOA& caso) {
    // Same order as LeggiCasoCOA reads: period, kind and pages as integers, amount and increase as
    // reals.
    scrittura.record({Voce::Intero(caso.PeriodoCOA), caso.ImportoCOA, Voce::Intero(caso.TipoCOA), caso.MaggiorazioneCOA,
                      Voce::Intero(caso.PagineCOA)});
}

}  // namespace velto
