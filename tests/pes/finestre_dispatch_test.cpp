// The appraisal statement reached as the program reaches it: the calculation
// dispatch with the criteria window, the document and the word processor.
#include "catena_dialoghi.h"
#include "dati_professionista.h"
#include "dispatch_parcelle.h"
#include "parcella_atteso.h"
#include "registra_pes.h"
#include "registro_messaggi.h"
#include "scrivi_professionista.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

class DispatchPES : public ::testing::Test {
protected:
    void SetUp() override { velto::RegistraPES(); }
    velto::test::CartellaTemporanea cartella;
};

// A case that reads gives the document, opened in the word processor (its
// fee worked out in parcella_pes_test.cpp: 15.176 Lire); one whose class is
// not in Tabella F gives the message naming the file and no document. A
// professional's address of 3000 characters, which the box of 256 of the
// professional's data window refuses, gives the message naming UTENTE.DAG
// and the item before the criteria are shown: no document either.
TEST_F(DispatchPES, CalcoloDalDispatch) {
    struct Caso {
        const char* nome;
        bool classeInTabella;
        bool indirizzoLungo;
    };
    for (const Caso& caso : {Caso{"caso leggibile", true, false}, Caso{"classe fuori tabella", false, false},
                             Caso{"indirizzo di 3000 caratteri", true, true}}) {
        SCOPED_TRACE(caso.nome);
        std::filesystem::remove("OUT_PES.DOC");
        Gen.ModoLire = -1;
        Gen.CodiceParcella = "PES";
        Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        velto::test::ScriviUtenteEssenziale();
        if (caso.indirizzoLungo) {
            velto::DatiProfessionista utente = velto::LeggiDatiProfessionista();
            utente[1] = std::string(3000, 'x');
            velto::ScriviDatiProfessionista(utente);
        }
        ScriviByte("INT_PES.DAP", "\"Comune di Roma\"\r\n\"Stima\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("INP_PES.DAP", std::string("1\r\n\"5\",\"") + (caso.classeInTabella ? "1" : "0") +
                                      "\",\"SOMMARIA\",1000000,10\r\n0,0,\"\",1\r\n");
        velto::test::RegistroAvvii registro;
        CatenaDialoghi catena;
        if (caso.indirizzoLungo)
            catena.Messaggio(
                "IL FILE UTENTE.DAG NON È LEGGIBILE:\n\n"
                "IL DATO N. 2 HA 3000 CARATTERI, PIÙ DEI 256 CHE LA SUA CASELLA PUÒ CONTENERE\n\n"
                "LA PARCELLA NON È STATA CALCOLATA: I DATI DEL PROFESSIONISTA POSSONO ESSERE INSERITI DI NUOVO "
                "RICHIAMANDO L'OPZIONE DATI DEL PROFESSIONISTA DEL MENÙ PERSONALIZZAZIONE");
        else
            catena.Criteri({{"Option2", true}});
        if (!caso.classeInTabella)
            catena.Messaggio("INP_PES.DAP");
        catena.EseguiCompleta(velto::CalcolaParcella);
        if (caso.classeInTabella && !caso.indirizzoLungo) {
            registro.DocumentoAperto("OUT_PES.DOC", "/usr/bin/xdg-open");
            EXPECT_NE(LeggiDocumento("OUT_PES.DOC").find(" 0,5 x 1,1 x 2,7594% x 1.000.000"), std::string::npos);
        } else {
            registro.NessunDocumento("OUT_PES.DOC");
        }
    }
}

}  // namespace
