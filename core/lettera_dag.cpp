#include "lettera_dag.h"

#include <filesystem>

#include "errore_file.h"
#include "file_dati.h"
#include "numeri_e_stringhe.h"

namespace velto {

const std::array<TipoParcellaLettera, 15> kTipiParcellaLettera{{
    {"AGGIORNAMENTO PREZZI", "AGP"},
    {"COLLAUDO AMMINISTRATIVO", "COA"},
    {"COLLAUDO STATICO vers. 1", "CS1"},
    {"COLLAUDO STATICO vers. 2", "CS2"},
    {"INGEGNERE CAPO", "INC"},
    {"ESECUZIONE LAVORI PRIVATI", "PDL"},
    {"ESECUZIONE LAVORI D.M. 4-4-01", "ESL"},
    {"PRESTAZIONI GEOTECNICHE", "GEO"},
    {"SICUREZZA CANTIERI secondo C.N.I.", "SC1"},
    {"SICUREZZA CANTIERI D.M. 4-4-01", "SC2"},
    {"PIANI PARTICELLARI DI ESPROPRIO", "PPE"},
    {"PERIZIE ESTIMATIVE", "PES"},
    {"STATI di CONSISTENZA", "STC"},
    {"RILIEVO di MANUFATTI", "RIM"},
    {"RILIEVI PLANO ALTIMETRICI", "RPA"},
}};

DatiLettera LeggiLettera() {
    DatiLettera dati;
    LeggiLettera(dati);
    return dati;
}

void LeggiLettera(DatiLettera& dati) {
    if (!std::filesystem::exists(kFileLettera))
        return;
    LetturaDati file(kFileLettera, Origine::Programma);
    dati.Ordine = file.testo();
    dati.Riferimento = file.testo();
    dati.Numero = file.testo();
    dati.Data = file.testo();
    dati.Stato = file.testo();
    const std::int16_t tipo = file.intero();
    dati.Valuta = file.testo();
    dati.Documenti = file.testo();
    if (tipo < 0 || tipo >= static_cast<int>(kTipiParcellaLettera.size()))
        throw ErroreFile(kFileLettera, "IL TIPO DI PARCELLA (DATO N. 6) VALE " + TestoInvariante(tipo) +
                                           ", FUORI DAI LIMITI DA 0 A 14");
    dati.TipoParcella = tipo;
}

void ScriviLettera(const DatiLettera& dati) {
    ScritturaDati file(kFileLettera);
    file.record({dati.Ordine});
    file.record({dati.Riferimento});
    file.record({dati.Numero});
    file.record({dati.Data});
    file.record({dati.Stato});
    file.record({Voce::Intero(dati.TipoParcella)});
    file.record({dati.Valuta});
    file.record({dati.Documenti});
    file.salva();
}

std::string FileIntestazioneLettera(const DatiLettera& dati) {
    const std::string codice = kTipiParcellaLettera[static_cast<std::size_t>(dati.TipoParcella)].codice;
    return "INT_" + codice + (dati.Valuta == "LIRE" ? ".DAP" : "_E.DAP");
}

}  // namespace velto
