// Whole entries of an administrative-testing case through the real dialogs,
// each checked against the case file it must leave.
#include "figlio.h"
#include "input_dati_coa.h"
#include "prova_input.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace velto::test {
namespace {

const char* const kIntestazione = "\"Comune di Roma\"\r\n\"Collaudo scuola\"\r\n\"\"\r\n\"\"\r\n";

class InputCOA : public ProvaInput {
protected:
    InputCOA() : ProvaInput("COA", InputDatiCOA) {}
    // The advances dialog preset with `acconto`, `percentuale`, the agreed
    // or the legal reduction and base `base`.
    static void Acconti(QWidget& f, double acconto, double percentuale, bool concordata, int base) {
        EXPECT_EQ(Valore(f, Gen.InLire() ? "wfAccontiRicevuti" : "dfAccontiRicevuti"), acconto);
        EXPECT_EQ(Valore(f, "dfPercentualeRiduzione"), percentuale);
        EXPECT_TRUE(Spuntata(f, concordata ? "optRiduzione1" : "optRiduzione2"));
        EXPECT_TRUE(Spuntata(f, QString("optApplicazione%1").arg(base)));
    }
};

TEST_F(InputCOA, NuovoCasoConLeProposte) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi("frmCOA_Dati", {{"wfImporto", "100000000"}, {"dfMaggiorazione", "10"}, {"wfNUMEROPAGINE", "120"}},
               "cmdProsegui")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(VoceScelta(f, "cboDecreti"), "D.M. 11-06-1987  dopo lo 01/07/87");
            EXPECT_EQ(VoceScelta(f, "cboTipo"), "1 - COLLAUDO AMMINISTRATIVO");
            EXPECT_EQ(Valore(f, "wfImporto"), 0);
            EXPECT_EQ(Valore(f, "dfMaggiorazione"), 0);
            EXPECT_EQ(Valore(f, "wfNUMEROPAGINE"), 0);
            EXPECT_TRUE(Visibile(f, "dfMaggiorazione"));
            EXPECT_TRUE(Visibile(f, "wfNUMEROPAGINE"));
        })
        .Acconti()
        .Controlla([](QWidget& f) { Acconti(f, 0, 0, false, 1); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_COA.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_COA.DAP"), "5,100000000,1,10,120\r\n0,0,\"\",1\r\n");
}

// A certificate saves increase and pages 0, whatever its hidden boxes held.
TEST_F(InputCOA, CertificatoSalvaMaggiorazioneEPagineNulle) {
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmCOA_Dati",
               {{"wfImporto", "75000000"},
                {"dfMaggiorazione", "12,5"},
                {"wfNUMEROPAGINE", "80"},
                {"cboDecreti", "D.M. 13-04-1976  dal   06/05/76  al  18/07/81"},
                {"cboTipo", "2 - CERTIFICATO REGOLARE ESECUZIONE"}},
               "cmdProsegui")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_COA.DAP"), "3,75000000,2,0,0\r\n0,0,\"\",1\r\n");
}

// A change of a saved case opens on its data and advances; confirmed
// unchanged it writes the same bytes. A certificate opens with both groups
// hidden.
TEST_F(InputCOA, VariazioneApreIlCasoSalvato) {
    struct Caso {
        std::string byte;
        const char* decreto;
        const char* tipo;
        bool gruppi;
    };
    const Caso casi[] = {
        {"3,75000000,2,0,0\r\n10,500000,\"CONCORDATA\",2\r\n", "D.M. 13-04-1976  dal   06/05/76  al  18/07/81",
         "2 - CERTIFICATO REGOLARE ESECUZIONE", false},
        {"4,120000000,1,12.5,80\r\n5,0,\"\",3\r\n", "D.M. 29-06-1981  dal   19/07/81  al  30/06/87",
         "1 - COLLAUDO AMMINISTRATIVO", true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.byte);
        ScriviByte("INT_COA.DAP", kIntestazione);
        ScriviByte("INP_COA.DAP", caso.byte);
        CatenaDialoghi catena;
        catena.Variazione()
            .Premi("frmCOA_Dati", {}, "cmdProsegui")
            .Controlla([&caso](QWidget& f) {
                EXPECT_EQ(VoceScelta(f, "cboDecreti"), caso.decreto);
                EXPECT_EQ(VoceScelta(f, "cboTipo"), caso.tipo);
                EXPECT_EQ(Visibile(f, "dfMaggiorazione"), caso.gruppi);
                EXPECT_EQ(Visibile(f, "Label7"), caso.gruppi);
                EXPECT_EQ(Visibile(f, "wfNUMEROPAGINE"), caso.gruppi);
                EXPECT_EQ(Valore(f, "wfImporto"), caso.gruppi ? 120000000 : 75000000);
                EXPECT_EQ(Valore(f, "dfMaggiorazione"), caso.gruppi ? 12.5 : 0);
                EXPECT_EQ(Valore(f, "wfNUMEROPAGINE"), caso.gruppi ? 80 : 0);
            })
            .Acconti()
            .Controlla([&caso](QWidget& f) {
                if (caso.gruppi)
                    Acconti(f, 0, 5, false, 3);
                else
                    Acconti(f, 500000, 10, true, 2);
            });
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INP_COA.DAP"), caso.byte);
        EXPECT_EQ(LeggiByte("INT_COA.DAP"), kIntestazione);
    }
}

// "NUOVA" on a saved case starts from the new-case values and replaces it.
TEST_F(InputCOA, NuovaSostituisceIlCasoSalvato) {
    ScriviByte("INP_COA.DAP", "3,75000000,2,0,0\r\n10,500000,\"CONCORDATA\",2\r\n");
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi("frmCOA_Dati", {{"wfImporto", "2000000"}}, "cmdProsegui")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(VoceScelta(f, "cboDecreti"), "D.M. 11-06-1987  dopo lo 01/07/87");
            EXPECT_EQ(VoceScelta(f, "cboTipo"), "1 - COLLAUDO AMMINISTRATIVO");
            EXPECT_EQ(Valore(f, "wfImporto"), 0);
            EXPECT_TRUE(Visibile(f, "wfNUMEROPAGINE"));
        })
        .Acconti()
        .Controlla([](QWidget& f) { Acconti(f, 0, 0, false, 1); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_COA.DAP"), "5,2000000,1,0,0\r\n0,0,\"\",1\r\n");
}

// A close box or Esc on the header, the question or the data window ends
// the entry: the saved files stay as they were, no advances dialog.
TEST_F(InputCOA, ChiusuraTermina) {
    const std::string caso = "5,100000000,1,10,120\r\n0,0,\"\",1\r\n";
    const std::function<void(CatenaDialoghi&)> chiusure[] = {
        [](CatenaDialoghi& c) {
            c.Chiudi("frmGEN_Intestazione", {{"txtCommittente", "Altro"}});
        },
        [](CatenaDialoghi& c) { c.Intestazione().Chiudi("frmGEN_NuovoCaso"); },
        [](CatenaDialoghi& c) {
            c.NuovaParcella().Chiudi("frmCOA_Dati", {{"wfImporto", "5"}});
        },
        [](CatenaDialoghi& c) {
            c.Variazione().Esc("frmCOA_Dati", {{"cboTipo", "2 - CERTIFICATO REGOLARE ESECUZIONE"}});
        },
    };
    for (const auto& chiusura : chiusure) {
        ScriviByte("INT_COA.DAP", kIntestazione);
        ScriviByte("INP_COA.DAP", caso);
        CatenaDialoghi catena;
        chiusura(catena);
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INT_COA.DAP"), kIntestazione);
        EXPECT_EQ(LeggiByte("INP_COA.DAP"), caso);
    }
}

TEST_F(InputCOA, InEuroConICentesimi) {
    Valuta(false);
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmCOA_Dati", {{"dfImporto", "51645,69"}, {"dfMaggiorazione", "7,25"}}, "cmdProsegui")
        .Controlla([](QWidget& f) { CaselleDellaValuta(f, {"Importo"}); })
        .Acconti({{"dfAccontiRicevuti", "100,5"}});
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_COA.DAP"));
    EXPECT_EQ(LeggiByte("INP_COA_E.DAP"), "5,51645.69,1,7.25,0\r\n0,100.5,\"\",1\r\n");
}

// A saved case that no window writes: "VARIAZIONE" tells the file and ends
// the entry with the case not written; the header confirmed is kept.
TEST_F(InputCOA, CasoSalvatoIllegibile) {
    ScriviByte("INT_COA.DAP", kIntestazione);
    CasoIlleggibile("7,100000000,1,0,0\r\n" + kAccontiNuovi, {{"txtCommittente", "Altro"}});
    EXPECT_EQ(LeggiByte("INT_COA.DAP"), "\"Altro\"\r\n\"Collaudo scuola\"\r\n\"\"\r\n\"\"\r\n");
}

}  // namespace
}  // namespace velto::test
