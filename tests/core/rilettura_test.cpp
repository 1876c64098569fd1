// The files of the core that the program writes give back every text as it
// was written, also one whose Windows-1252 bytes look like UTF-8; the files
// the user edits read as the editor saved them, UTF-8 or Windows-1252.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "compensi_accessori.h"
#include "conversione_euro.h"
#include "criteri_per.h"
#include "dati_professionista.h"
#include "editor_per.h"
#include "file_dati.h"
#include "lettera_dag.h"
#include "scrivi_professionista.h"
#include "stampa_intestazione.h"
#include "stampa_lettera.h"
#include "testi_ambigui.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// The line of `testo` that follows `prima`, without its CR LF.
std::string RigaDopo(const std::string& testo, const std::string& prima) {
    const std::size_t inizio = testo.find(prima);
    if (inizio == std::string::npos) {
        ADD_FAILURE() << "no " << prima << " in " << testo;
        return {};
    }
    const std::size_t da = inizio + prima.size();
    return testo.substr(da, testo.find("\r\n", da) - da);
}

// A case header as its window saves it: one text a line.
void ScriviIntestazione(const std::string& file, const std::string& committente) {
    velto::ScritturaDati scrittura(file);
    for (const std::string& testo : {committente, std::string("Scuola"), std::string(), std::string()})
        scrittura.record({testo});
    scrittura.salva();
}

struct Rilettura {
    std::string file;
    std::function<void(const std::string&)> scrivi;  // saves the file holding the text, as the program does
    std::function<std::string()> leggi;              // the text as the program reads it back
};

TEST(Rilettura, TestiComeScritti) {
    velto::test::CartellaTemporanea cartella;
    velto::ScriviDatiProfessionista(
        {"Rossi Mario", "", "", "Roma", "", "", "", "", "", "", "Roma", "", "", "Ingegnere"});
    const std::vector<Rilettura> casi = {
        {"CRITERI.PER",
         [](const std::string& testo) {
             velto::StatoGenerale stato;
             stato.PresidenteOrdine = testo;
             velto::ScriviCriteriPer(stato);
         },
         [] {
             velto::StatoGenerale stato;
             velto::VociDanneggiate danneggiate;
             velto::LeggiCriteriPer(stato, danneggiate);
             danneggiate.Lancia();
             return stato.PresidenteOrdine;
         }},
        {"EDITOR.PER",
         [](const std::string& testo) {
             velto::ScriviEditorPer({testo, "editor", "pdf"});
         },
         [] {
             velto::PercorsiProgrammi percorsi;
             velto::VociDanneggiate danneggiate;
             velto::LeggiEditorPer(percorsi, danneggiate);
             danneggiate.Lancia();
             return percorsi.WordProcessor;
         }},
        {"LETTERA.DAG",
         [](const std::string& testo) {
             velto::DatiLettera lettera;
             lettera.Ordine = testo;
             velto::ScriviLettera(lettera);
         },
         [] { return velto::LeggiLettera().Ordine; }},
        // The header of a case, read by the statement, by the covering letter
        // (the default letter is of the Euro PDL case) and by the conversion.
        {"INT_PDL.DAP", [](const std::string& testo) { ScriviIntestazione("INT_PDL.DAP", testo); },
         [] {
             Gen.CanaleDocumento.Apri("OUT_PDL.DOC");
             velto::StampaIntestazione("INT_PDL.DAP", "Per le prestazioni sottoelencate relative a :");
             return RigaDopo(Gen.CanaleDocumento.testo(), "dovute da : ");
         }},
        {"INT_PDL_E.DAP",
         [](const std::string& testo) {
             ScriviIntestazione("INT_PDL_E.DAP", testo);
             velto::ScriviLettera({});
         },
         [] {
             velto::STAMPALETTERA();
             return RigaDopo(LeggiByte(velto::kFileOutLettera), "ed espletata per conto di \r\n");
         }},
        {"INT_TST.DAP",
         [](const std::string& testo) {
             ScriviIntestazione("INT_TST.DAP", testo);
             ScriviByte("INP_TST.DAP", "");
         },
         [] {
             velto::RegistraConvertitore("TST", [](velto::LetturaDati& intestazione, velto::LetturaDati&,
                                                   velto::ScritturaDati& intestazioneEuro, velto::ScritturaDati&) {
                 velto::ConvertiIntestazione(intestazione, intestazioneEuro);
             });
             velto::ConvertiInEuro("TST");
             return velto::LetturaDati("INT_TST_E.DAP", velto::Origine::Programma).testo();
         }},
    };
    for (const Rilettura& caso : casi) {
        for (const std::string& testo : velto::test::kTestiAmbigui) {
            SCOPED_TRACE(caso.file + ": " + testo);
            caso.scrivi(testo);
            EXPECT_EQ(caso.leggi(), testo);
        }
    }
}

// UTENTE.DAG and a configuration table, as the program or a desktop editor
// saves them: Windows-1252, UTF-8, UTF-8 with its mark. A Windows-1252 file
// whose bytes are also UTF-8 of a character the program cannot write back
// ("Ù»" is "ٻ") reads as Windows-1252; one whose bytes are UTF-8 of the
// program's characters alone ("Ã©" is "é") reads as the editor's UTF-8.
TEST(Rilettura, FileDellUtente) {
    velto::test::CartellaTemporanea cartella;
    const std::string bom = "\xEF\xBB\xBF";
    std::string altri;  // items 4 to 14
    for (int i = 4; i < 14; ++i) altri += ",\"\"";
    altri += ",\"Architetto\"\r\n";
    const std::string utente1252 = "\"Societ\xE0 Niccol\xF2\",\"Forl\xEC\",\"\x80\"" + altri;
    const std::string utenteUtf8 = "\"Societ\xC3\xA0 Niccol\xC3\xB2\",\"Forl\xC3\xAC\",\"\xE2\x82\xAC\"" + altri;
    const std::vector<std::string> scritti = {"Società Niccolò", "Forlì", "€"};
    struct Caso {
        std::string byte;
        std::vector<std::string> attesi;  // the first three items
    };
    const Caso casi[] = {
        {utente1252, scritti},
        {utenteUtf8, scritti},
        {bom + utenteUtf8, scritti},
        {"\"Scuola PI\xD9\xBB nuova\",\"CONS\xC3\xA9\",\"\xD7\xBD\"" + altri, {"Scuola PIÙ» nuova", "CONSÃ©", "×½"}},
        {"\"CONS\xC3\xA9\",\"Forl\xC3\xAC\",\"\xE2\x82\xAC\"" + altri, {"CONSé", "Forlì", "€"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.byte);
        ScriviByte("UTENTE.DAG", caso.byte);
        const velto::DatiProfessionista dati = velto::LeggiDatiProfessionista();
        EXPECT_EQ(std::vector<std::string>(dati.begin(), dati.begin() + 3), caso.attesi);
        EXPECT_EQ(dati[13], "Architetto");
    }

    // The figures of a table read alike whatever its comments are in.
    const auto tabella = [](const std::string& commento) {
        return "2," + commento + "\r\n100000000,20," + commento + "\r\n500000000,10,\"b\"\r\n";
    };
    for (const std::string& byte :
         {tabella("\"Lire \x80 \xABprova\xBB\""), tabella("\"Lire \xE2\x82\xAC \xC2\xABprova\xC2\xBB\""),
          bom + tabella("\"Lire \xE2\x82\xAC \xE2\x89\xA5 0\""), tabella("\"PI\xD9\xBB \xD7\xBD\"")}) {
        SCOPED_TRACE(byte);
        ScriviByte("CAC.CFG", byte);
        double importo = 300000000, perc = 0;
        velto::PercentualeCAC(importo, perc);
        EXPECT_DOUBLE_EQ(perc, 15);
    }
}

}  // namespace
