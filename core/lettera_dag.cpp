/*
 * Reads and writes LETTERA.DAG. ScriviLettera writes the eight records in the order in which
 * LeggiLettera reads them, so the two lists must change together. The LeggiLettera that throws
 * collects the damaged items through the overload that takes VociDanneggiate, then calls Lancia.
 * The stored fee kind is an index into kTipiParcellaLettera, from which FileIntestazioneLettera
 * takes the code for the header file's name.
 */
#include "lettera_dag.h"

#include <filesystem>

#include "file_dati.h"

namespace velto {

// The position in this table is the number stored in the file: the default TipoParcella 5 is
// "ESECUZIONE LAVORI PRIVATI", code PDL. Reordering the table changes what the saved files mean.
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
    VociDanneggiate danneggiate;
    LeggiLettera(dati, danneggiate);
    danneggiate.Lancia();
    return dati;
}

void LeggiLettera(DatiLettera& dati, VociDanneggiate& danneggiate) {
    // With no file, `dati` keeps the values it had and nothing is marked as damaged.
    if (!std::filesystem::exists(kFileLettera))
        return;
    LetturaDati file(kFileLettera, Origine::Programma);
    // Each item is read in its own Leggi, so an item that fails goes to `danneggiate` and the
    // items after it are still read.
    for (std::string* testo : {&dati.Ordine, &dati.Riferimento, &dati.Numero, &dati.Data, &dati.Stato})
        danneggiate.Leggi(file, [&] { *testo = file.testo(); });
    // ultimo is 14. The range check keeps the index within the table.
    const auto ultimo = static_cast<std::int16_t>(kTipiParcellaLettera.size() - 1);
    danneggiate.Leggi(file, [&] { dati.TipoParcella = file.intero(0, ultimo); });
    danneggiate.Leggi(file, [&] { dati.Valuta = file.testo(); });
    danneggiate.Leggi(file, [&] { dati.Documenti = file.testo(); });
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
    // Only the exact text "LIRE" gives the Lire name; the default "EURO" with kind 5 gives
    // "INT_PDL_E.DAP".
    return "INT_" + codice + (dati.Valuta == "LIRE" ? ".DAP" : "_E.DAP");
}

}  // namespace velto
