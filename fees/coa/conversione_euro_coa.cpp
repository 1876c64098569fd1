/*
 * Converts a saved administrative-testing case to Euro. ConvertiCasoConAcconti receives the case
 * reader, the line-1 writer and ImportoCOAInEuro, which changes only the works amount from Lire to
 * Euro.
 */
#include "conversione_euro_coa.h"

#include "file_caso_coa.h"
#include "lire_euro.h"

namespace velto {

namespace {

void ImportoCOAInEuro(CasoCOA& caso) { caso.ImportoCOA = LireInEuro(caso.ImportoCOA); }

}  // namespace

void ConversioneEuroCOA(LetturaDati& intestazione, LetturaDati& dati, ScritturaDati& intestazioneEuro,
                        ScritturaDati& datiEuro) {
    ConvertiCasoConAcconti<CasoCOA>(intestazione, dati, intestazioneEuro, datiEuro, LeggiCasoCOA, RecordCasoCOA,
                                    ImportoCOAInEuro);
}

}  // namespace velto
