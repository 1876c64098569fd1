// Whole entries of an expropriation-plan case through the real dialogs, each
// checked against the case file it must leave.
#include "cartella_temporanea.h"
#include "caso_ppe.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "input_dati_ppe.h"
#include "velto_gen.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::LeggiByte;
using velto::test::ScriviByte;
using velto::test::Valori;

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
        for (const char* casella : Caselle)
            mostrati.push_back(velto::test::Figlio(f, casella)->property("Valore").toDouble());
        EXPECT_EQ(mostrati, attesi);
    };
}

class InputPPE : public ::testing::Test {
protected:
    void SetUp() override {
        velto::CasoCorrentePPE = velto::CasoPPE{};
        Valuta(-1);
    }
    static void Valuta(int modoLire) {
        Gen.ModoLire = modoLire;
        Gen.CodiceParcella = "PPE";
        Gen.NomeFileIntestazione = modoLire ? "INT_PPE.DAP" : "INT_PPE_E.DAP";
        Gen.FileDati = modoLire ? "INP_PPE.DAP" : "INP_PPE_E.DAP";
    }
    static void Esegui(CatenaDialoghi& catena) {
        catena.Esegui(velto::InputDatiPPE);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
    velto::test::CartellaTemporanea cartella;
};

TEST_F(InputPPE, CasoNuovo) {
    CatenaDialoghi catena;
    catena
        .Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Roma"}, {"txtIncarico", "Variante SP 12"}},
               "Command1")
        .Premi("frmPPE_Dati", Conteggi({12, 30, 5, 2, 1}), "cmdESCI")
        .Controlla(Mostra({0, 0, 0, 0, 0}))
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_PPE.DAP"), Intestazione);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "12,30,5,2,1\r\n0,0,\"\",1\r\n");
}

// A change confirmed unchanged on every dialog writes the same bytes.
TEST_F(InputPPE, VariazioneConfermataScriveGliStessiByte) {
    ScriviByte("INT_PPE.DAP", Intestazione);
    ScriviByte("INP_PPE.DAP", CasoSalvato);
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmPPE_Dati", {}, "cmdESCI")
        .Controlla(Mostra({12, 30, 5, 2, 1}))
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_PPE.DAP"), Intestazione);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), CasoSalvato);
}

// "NUOVA" clears the counts and the advances of the saved case.
TEST_F(InputPPE, NuovaParcellaAzzeraIConteggi) {
    ScriviByte("INP_PPE.DAP", CasoSalvato);
    velto::CasoCorrentePPE.PartiteCatastali = 7;
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdNuova")
        .Premi("frmPPE_Dati", {{"wfFrazionamenti", 3.0}}, "cmdESCI")
        .Controlla(Mostra({0, 0, 0, 0, 0}))
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "0,0,0,0,3\r\n0,0,\"\",1\r\n");
}

// Without a saved Euro case the counts just entered in Lire are offered (they
// are not money); the advances start as a new case's. Euro mode writes the
// Euro files.
TEST_F(InputPPE, CasoEuroSenzaFileProponeIConteggiDellaSessione) {
    CatenaDialoghi lire;
    lire.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmPPE_Dati", Conteggi({12, 30, 5, 2, 1}), "cmdESCI")
        .Premi("frmGEN_Acconti", {{"wfAccontiRicevuti", 100000.0}}, "OK");
    Esegui(lire);
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "12,30,5,2,1\r\n0,100000,\"\",1\r\n");

    Valuta(0);
    CatenaDialoghi euro;
    euro.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmPPE_Dati", {{"wfPP(1)", "31"}}, "cmdESCI")
        .Controlla(Mostra({12, 30, 5, 2, 1}))
        .Premi("frmGEN_Acconti", {}, "OK");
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
    const struct {
        const char* finestra;
        Valori valori;  // put in before the close
    } passi[] = {
        {"frmGEN_Intestazione", {{"txtNote", "cambiata"}}},
        {"frmGEN_NuovoCaso", {}},
        {"frmPPE_Dati", {{"wfPP(0)", 99.0}, {"wfVC(1)", 8.0}}},
    };
    for (std::size_t chiusa = 0; chiusa < std::size(passi); ++chiusa) {
        for (const bool esc : {false, true}) {
            SCOPED_TRACE(std::string(passi[chiusa].finestra) + (esc ? " Esc" : " chiusa"));
            ScriviByte("INT_PPE.DAP", Intestazione);
            ScriviByte("INP_PPE.DAP", CasoSalvato);
            CatenaDialoghi catena;
            const char* const pulsanti[] = {"Command1", "cmdVARIAZIONE"};
            for (std::size_t n = 0; n < chiusa; ++n) catena.Premi(passi[n].finestra, passi[n].valori, pulsanti[n]);
            if (esc)
                catena.Esc(passi[chiusa].finestra, passi[chiusa].valori);
            else
                catena.Chiudi(passi[chiusa].finestra, passi[chiusa].valori);
            Esegui(catena);
            EXPECT_EQ(LeggiByte("INT_PPE.DAP"), chiusa == 0 ? Intestazione : confermata);
            EXPECT_EQ(LeggiByte("INP_PPE.DAP"), CasoSalvato);
        }
    }
}

TEST_F(InputPPE, CasoNuovoChiusoNonScriveIlCaso) {
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Roma"}}, "Command1")
        .Esc("frmPPE_Dati", Conteggi({1, 2, 3, 4, 5}));
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_PPE.DAP"));
    EXPECT_EQ(LeggiByte("INT_PPE.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");  // its own O.K.
}

// A saved case that does not read: its message, and the case not written.
TEST_F(InputPPE, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    for (const char* rotto : {"12,30,5\r\n", "12,30,5,2,40000\r\n", "12,30,5,2,1\r\n0,\"x\",\"\",1\r\n"}) {
        SCOPED_TRACE(rotto);
        ScriviByte("INP_PPE.DAP", rotto);
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Altro"}}, "Command1")
            .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
            .Messaggio("INP_PPE.DAP");
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INP_PPE.DAP"), rotto);
        EXPECT_EQ(LeggiByte("INT_PPE.DAP"), "\"Altro\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");  // its own O.K.
    }
}

}  // namespace
