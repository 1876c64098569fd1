// Whole entries of an expropriation-plan case through the real dialogs, each
// checked against the case file it must leave.
#include "caso_ppe.h"
#include "figlio.h"
#include "input_dati_ppe.h"
#include "prova_input.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace velto::test {
namespace {

const std::string Intestazione = "\"Comune di Roma\"\r\n\"Variante SP 12\"\r\n\"\"\r\n\"\"\r\n";
const std::string CasoSalvato = "12,30,5,2,1\r\n10,500000,\"CONCORDATA\",2\r\n";

// The five boxes of frmPPE_Dati, top to bottom.
const char* const Caselle[] = {"wfPP(0)", "wfPP(1)", "wfVC(0)", "wfVC(1)", "wfFrazionamenti"};

Valori Conteggi(std::initializer_list<double> valori) {
    Valori v;
    const char* const* casella = Caselle;
    for (double valore : valori) v.push_back({*casella++, valore});
    return v;
}

// The counts the window shows when it appears.
std::function<void(QWidget&)> Mostra(std::vector<double> attesi) {
    return [attesi](QWidget& f) {
        std::vector<double> mostrati;
        for (const char* casella : Caselle) mostrati.push_back(Valore(f, casella));
        EXPECT_EQ(mostrati, attesi);
    };
}

class InputPPE : public ProvaInput {
protected:
    InputPPE() : ProvaInput("PPE", InputDatiPPE) {}
    void SetUp() override {
        CasoCorrentePPE = CasoPPE{};
        Valuta(true);
    }
};

TEST_F(InputPPE, CasoNuovo) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}, {"txtIncarico", "Variante SP 12"}})
        .Premi("frmPPE_Dati", Conteggi({12, 30, 5, 2, 1}), "cmdESCI")
        .Controlla(Mostra({0, 0, 0, 0, 0}))
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_PPE.DAP"), Intestazione);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "12,30,5,2,1\r\n0,0,\"\",1\r\n");
}

// A change confirmed unchanged on every dialog writes the same bytes.
TEST_F(InputPPE, VariazioneConfermataScriveGliStessiByte) {
    ScriviByte("INT_PPE.DAP", Intestazione);
    ScriviByte("INP_PPE.DAP", CasoSalvato);
    CatenaDialoghi catena;
    catena.Variazione().Premi("frmPPE_Dati", {}, "cmdESCI").Controlla(Mostra({12, 30, 5, 2, 1})).Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_PPE.DAP"), Intestazione);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), CasoSalvato);
}

// "NUOVA" clears the counts and the advances of the saved case.
TEST_F(InputPPE, NuovaParcellaAzzeraIConteggi) {
    ScriviByte("INP_PPE.DAP", CasoSalvato);
    CasoCorrentePPE.PartiteCatastali = 7;
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi("frmPPE_Dati", {{"wfFrazionamenti", 3.0}}, "cmdESCI")
        .Controlla(Mostra({0, 0, 0, 0, 0}))
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "0,0,0,0,3\r\n0,0,\"\",1\r\n");
}

// Without a saved Euro case the counts just entered in Lire are offered (they
// are not money); the advances start as a new case's. Euro mode writes the
// Euro files.
TEST_F(InputPPE, CasoEuroSenzaFileProponeIConteggiDellaSessione) {
    CatenaDialoghi lire;
    lire.Intestazione()
        .Premi("frmPPE_Dati", Conteggi({12, 30, 5, 2, 1}), "cmdESCI")
        .Acconti({{"wfAccontiRicevuti", 100000.0}});
    Esegui(lire);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "12,30,5,2,1\r\n0,100000,\"\",1\r\n");

    Valuta(false);
    CatenaDialoghi euro;
    euro.Intestazione()
        .Premi("frmPPE_Dati", {{"wfPP(1)", "31"}}, "cmdESCI")
        .Controlla(Mostra({12, 30, 5, 2, 1}))
        .Acconti();
    Esegui(euro);
    EXPECT_EQ(LeggiByte("INP_PPE_E.DAP"), "12,31,5,2,1\r\n0,0,\"\",1\r\n");
    EXPECT_TRUE(std::filesystem::exists("INT_PPE_E.DAP"));
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "12,30,5,2,1\r\n0,100000,\"\",1\r\n");
}

// A close box or Esc on any dialog of the entry ends it: the saved case
// stays as it was, no advances dialog follows; the header keeps what its own
// O.K. saved.
TEST_F(InputPPE, ChiusuraLasciaIlCasoSalvatoComEra) {
    const std::string confermata = "\"Comune di Roma\"\r\n\"Variante SP 12\"\r\n\"\"\r\n\"cambiata\"\r\n";
    UscitaAOgniPasso(
        {
            {"frmGEN_Intestazione", {{"txtNote", "cambiata"}}, "Command1"},
            {"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE"},
            {"frmPPE_Dati", {{"wfPP(0)", 99.0}, {"wfVC(1)", 8.0}}, "cmdESCI"},
        },
        [] {
            ScriviByte("INT_PPE.DAP", Intestazione);
            ScriviByte("INP_PPE.DAP", CasoSalvato);
        },
        [&](std::size_t uscita) {
            EXPECT_EQ(LeggiByte("INT_PPE.DAP"), uscita == 0 ? Intestazione : confermata);
            EXPECT_EQ(LeggiByte("INP_PPE.DAP"), CasoSalvato);
        },
        {}, true);
}

TEST_F(InputPPE, CasoNuovoChiusoNonScriveIlCaso) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}}).Esc("frmPPE_Dati", Conteggi({1, 2, 3, 4, 5}));
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_PPE.DAP"));
    EXPECT_EQ(LeggiByte("INT_PPE.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");  // its own O.K.
}

// A saved case that does not read: its message, and the case not written.
TEST_F(InputPPE, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    for (const char* rotto : {"12,30,5\r\n", "12,30,5,2,40000\r\n", "12,30,5,2,1\r\n0,\"x\",\"\",1\r\n"}) {
        SCOPED_TRACE(rotto);
        CasoIlleggibile(rotto, {{"txtCommittente", "Altro"}});
        EXPECT_EQ(LeggiByte("INT_PPE.DAP"), "\"Altro\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");  // its own O.K.
    }
}

}  // namespace
}  // namespace velto::test
