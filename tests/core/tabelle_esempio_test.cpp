// The example tables: recognised by their comments, told once per run and
// file.
#include "tabelle_esempio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avvisi_esempio.h"
#include "cartella_temporanea.h"
#include "file_dati.h"

namespace {

using velto::LetturaDati;
using velto::UsoTabella;
using velto::test::ScriviByte;

class TabelleEsempio : public ::testing::Test {
protected:
    // Reads `file` as a table of one value and its comment a line, the
    // comments quoted or not, and notifies.
    static void Leggi(const std::string& file, bool traVirgolette, UsoTabella uso = UsoTabella::Calcolo) {
        LetturaDati tabella(file, velto::Origine::Utente);
        while (!tabella.fineFile()) {
            tabella.reale();
            if (traVirgolette)
                tabella.commentoTraVirgolette();
            else
                tabella.commento();
        }
        velto::SegnalaSeEsempio(tabella, uso);
    }
    velto::test::CartellaTemporanea cartella_;
    velto::test::AvvisiEsempio avvisi_;
};

// The word in any case, anywhere in any comment, quoted or not; never in a
// value item.
TEST_F(TabelleEsempio, RiconosciuteDaiCommenti) {
    struct Caso {
        const char* byte;
        bool esempio;
    };
    const Caso casi[] = {
        {"1,\"tabella in vigore\"\r\n2,\"da esempio: no\"\r\n", true},
        {"1,\"Tassi di ESEMPIO\"\r\n", true},
        {"1,\"uno\"\r\n2,\"Esempio\"\r\n", true},
        {"1,esempio\r\n", true},
        {"1,\"tabella in vigore dal 2001\"\r\n2,\"esempi\"\r\n", false},
        {"1,\"\"\r\n", false},
    };
    for (const Caso& caso : casi) {
        velto::test::AvvisiEsempio avvisi;
        ScriviByte("CAC.CFG", caso.byte);
        LetturaDati tabella("CAC.CFG", velto::Origine::Utente);
        while (!tabella.fineFile()) {
            tabella.reale();
            tabella.commento();
        }
        EXPECT_EQ(tabella.esempio(), caso.esempio) << caso.byte;
        velto::SegnalaSeEsempio(tabella, UsoTabella::Calcolo);
        EXPECT_EQ(avvisi.avvisi,
                  caso.esempio ? std::vector<std::string>{"CAC.CFG per il calcolo"} : std::vector<std::string>{})
            << caso.byte;
    }
    ScriviByte("GEO.CFG", "\"ESEMPIO periodo 1\",\"etichetta\"\r\n");
    LetturaDati etichetta("GEO.CFG", velto::Origine::Utente);
    etichetta.testoTraVirgolette();
    etichetta.commentoTraVirgolette();
    EXPECT_FALSE(etichetta.esempio());
}

// Once per run and file, told as read the first time: a second reading, of
// this file or of a second copy, for input or calculation, says nothing;
// another file is told; a new notice starts a new run.
TEST_F(TabelleEsempio, UnaVoltaPerFile) {
    ScriviByte("CAC.CFG", "1,\"esempio\"\r\n");
    ScriviByte("TUS.CFG", "1,\"esempio\"\r\n");
    Leggi("CAC.CFG", false);
    Leggi("CAC.CFG", true, UsoTabella::Inserimento);
    Leggi("TUS.CFG", true, UsoTabella::Inserimento);
    Leggi("TUS.CFG", true);
    Leggi("CAC.CFG", false);
    EXPECT_EQ(avvisi_.avvisi, (std::vector<std::string>{"CAC.CFG per il calcolo", "TUS.CFG per l'inserimento"}));
    velto::test::AvvisiEsempio nuovo;
    Leggi("CAC.CFG", false, UsoTabella::Inserimento);
    EXPECT_EQ(nuovo.avvisi, std::vector<std::string>{"CAC.CFG per l'inserimento"});
}

}  // namespace
