// Whole entries of an appraisal case through the real dialogs, each checked
// against the case file it must leave.
#include "figlio.h"
#include "input_dati_pes.h"
#include "prova_input.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace velto::test {
namespace {

const std::string kIntestazione = "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";

// A saved case of two periods: lots 1 and 2 in period 3, lot 3 in period 5,
// with the advances of an agreed reduction.
const std::string kTreLotti =
    "3\r\n"
    "\"3\",\"2\",\"PARTICOLAREGGIATA\",1500000,0\r\n"
    "\"3\",\"6\",\"ANALITICA\",250000000,12.5\r\n"
    "\"5\",\"9\",\"SOMMARIA\",7000000000,25\r\n"
    "10,500000,\"CONCORDATA\",2\r\n";

// The period window proposing `periodo`, answered with O.K. as proposed.
void Propone(CatenaDialoghi& catena, int periodo) {
    catena.Premi("frmPES_Tariffe", {}, "Command1").Controlla([periodo](QWidget& f) {
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Spuntata(f, QString("Option%1").arg(i)), i == periodo) << i;
    });
}

// The lot window of lot `n`, with what it must show.
void Mostra(CatenaDialoghi& catena, int n, const QString& classe, const QString& tipo, double importo,
            double difficolta) {
    catena.Controlla([=](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), QString("DATI RELATIVI AL LOTTO n°  %1").arg(n));
        EXPECT_EQ(VoceScelta(f, "Combo1"), classe);
        EXPECT_EQ(VoceScelta(f, "Combo2"), tipo);
        EXPECT_EQ(Valore(f, "wfImportoPerizia"), importo);
        EXPECT_EQ(Valore(f, "difficolta"), difficolta);
    });
}

class InputPES : public ProvaInput {
protected:
    InputPES() : ProvaInput("PES", InputDatiPES) {}
    static CatenaDialoghi& Nuovo(CatenaDialoghi& catena) {
        return catena.Intestazione({{"txtCommittente", "Comune di Roma"}});
    }
};

// No saved case: no question; the period window proposes "5", the lot window
// the presets of a new lot. FINE in period "5" ends the input.
TEST_F(InputPES, PrimoInserimento) {
    CatenaDialoghi catena;
    Nuovo(catena);
    Propone(catena, 5);
    catena.Premi("frmPES_Dati",
                 {{"Combo1", "4"}, {"Combo2", "ANALITICA"}, {"wfImportoPerizia", "2500000"}, {"difficolta", "7,5"}},
                 "Command1");
    Mostra(catena, 1, "1", "SOMMARIA", 0, 0);
    catena.Premi("frmPES_Dati", {}, "Command2");
    Mostra(catena, 2, "1", "SOMMARIA", 0, 0);
    catena.Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_PES.DAP"), kIntestazione);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"), "1\r\n\"5\",\"4\",\"ANALITICA\",2500000,7.5\r\n" + kAccontiNuovi);
}

// "FINE INPUT PERIODI" at once: no lots.
TEST_F(InputPES, FineInputPeriodiSubito) {
    CatenaDialoghi catena;
    Nuovo(catena).Premi("frmPES_Tariffe", {}, "Command2").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"), "0\r\n" + kAccontiNuovi);
}

// Two lots in period "3" (the period window comes back after FINE), one in
// "5"; O.K. on a zero amount shows the message and the lot counter stays.
TEST_F(InputPES, DueLottiNelTerzoPeriodoEUnoNelQuinto) {
    CatenaDialoghi catena;
    Nuovo(catena)
        .Premi("frmPES_Tariffe", {{"Option3", true}}, "Command1")
        .Premi("frmPES_Dati", {{"Combo1", "2"}}, "Command1");
    Mostra(catena, 1, "1", "SOMMARIA", 0, 0);
    catena.Messaggio("VALORE NON ACCETTABILE : zero !")
        .Premi("frmPES_Dati", {{"wfImportoPerizia", "1500000"}}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_EQ(f.windowTitle(), "DATI RELATIVI AL LOTTO n°  1"); });
    catena.Premi("frmPES_Dati",
                 {{"Combo1", "6"}, {"Combo2", "ANALITICA"}, {"wfImportoPerizia", "250000000"}, {"difficolta", "12,5"}},
                 "Command1");
    Mostra(catena, 2, "1", "SOMMARIA", 0, 0);
    catena.Premi("frmPES_Dati", {}, "Command2");
    Propone(catena, 5);
    catena.Premi("frmPES_Dati", {{"Combo1", "9"}, {"wfImportoPerizia", "7000000000"}, {"difficolta", "25"}},
                 "Command1");
    Mostra(catena, 3, "1", "SOMMARIA", 0, 0);
    catena.Premi("frmPES_Dati", {}, "Command2").Acconti({{"dfPercentualeRiduzione", "10"}});
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"),
              "3\r\n"
              "\"3\",\"2\",\"SOMMARIA\",1500000,0\r\n"
              "\"3\",\"6\",\"ANALITICA\",250000000,12.5\r\n"
              "\"5\",\"9\",\"SOMMARIA\",7000000000,25\r\n"
              "10,0,\"\",1\r\n");
}

// A change confirmed unchanged: the saved periods proposed in turn, the saved
// lots shown with their data; the same bytes are written again.
TEST_F(InputPES, VariazioneConfermataRiscriveGliStessiByte) {
    ScriviByte("INP_PES.DAP", kTreLotti);
    CatenaDialoghi catena;
    catena.Variazione();
    Propone(catena, 3);
    catena.Premi("frmPES_Dati", {}, "Command1");
    Mostra(catena, 1, "2", "PARTICOLAREGGIATA", 1500000, 0);
    catena.Premi("frmPES_Dati", {}, "Command1");
    Mostra(catena, 2, "6", "ANALITICA", 250000000, 12.5);
    catena.Premi("frmPES_Dati", {}, "Command2");
    Mostra(catena, 3, "1", "SOMMARIA", 0, 0);  // a new lot of period 3
    Propone(catena, 5);
    catena.Premi("frmPES_Dati", {}, "Command1");
    Mostra(catena, 3, "9", "SOMMARIA", 7000000000, 25);
    catena.Premi("frmPES_Dati", {}, "Command2").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"), kTreLotti);
}

// A lot added at the end of the first saved period is written between the
// two periods; the second period's lot is still offered there.
TEST_F(InputPES, LottoAggiuntoAlPrimoDiDuePeriodi) {
    ScriviByte("INP_PES.DAP", kTreLotti);
    CatenaDialoghi catena;
    catena.Variazione();
    Propone(catena, 3);
    catena.Premi("frmPES_Dati", {}, "Command1")
        .Premi("frmPES_Dati", {}, "Command1")
        .Premi("frmPES_Dati", {{"Combo1", "7"}, {"wfImportoPerizia", "3000000"}}, "Command1")
        .Premi("frmPES_Dati", {}, "Command2");
    Mostra(catena, 4, "1", "SOMMARIA", 0, 0);
    Propone(catena, 5);
    catena.Premi("frmPES_Dati", {}, "Command1");
    Mostra(catena, 4, "9", "SOMMARIA", 7000000000, 25);
    catena.Premi("frmPES_Dati", {}, "Command2").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"),
              "4\r\n"
              "\"3\",\"2\",\"PARTICOLAREGGIATA\",1500000,0\r\n"
              "\"3\",\"6\",\"ANALITICA\",250000000,12.5\r\n"
              "\"3\",\"7\",\"SOMMARIA\",3000000,0\r\n"
              "\"5\",\"9\",\"SOMMARIA\",7000000000,25\r\n"
              "10,500000,\"CONCORDATA\",2\r\n");
}

// FINE on the second saved lot of period 3 moves it on to the next saved
// period, where it takes the period then chosen, before that period's own
// lot; FINE in period "5" drops the lot not confirmed again.
TEST_F(InputPES, FineSuUnLottoSalvatoLoPortaAlPeriodoSeguente) {
    ScriviByte("INP_PES.DAP", kTreLotti);
    CatenaDialoghi catena;
    catena.Variazione();
    Propone(catena, 3);
    catena.Premi("frmPES_Dati", {}, "Command1").Premi("frmPES_Dati", {}, "Command2");
    Propone(catena, 5);
    catena.Premi("frmPES_Dati", {}, "Command1");
    Mostra(catena, 2, "6", "ANALITICA", 250000000, 12.5);
    catena.Premi("frmPES_Dati", {}, "Command2");
    Mostra(catena, 3, "9", "SOMMARIA", 7000000000, 25);
    catena.Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"),
              "2\r\n"
              "\"3\",\"2\",\"PARTICOLAREGGIATA\",1500000,0\r\n"
              "\"5\",\"6\",\"ANALITICA\",250000000,12.5\r\n"
              "10,500000,\"CONCORDATA\",2\r\n");
}

// "FINE INPUT PERIODI" at the first window of a change drops every lot and
// keeps the advances.
TEST_F(InputPES, FineInputPeriodiInUnaVariazione) {
    ScriviByte("INP_PES.DAP", kTreLotti);
    CatenaDialoghi catena;
    catena.Variazione().Premi("frmPES_Tariffe", {}, "Command2").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"), "0\r\n10,500000,\"CONCORDATA\",2\r\n");
}

// Two consecutive periods with one code are one period when read back.
TEST_F(InputPES, DuePeriodiConsecutiviUgualiSonoUno) {
    ScriviByte("INP_PES.DAP",
               "2\r\n\"4\",\"1\",\"SOMMARIA\",1000,0\r\n\"4\",\"2\",\"SOMMARIA\",2000,0\r\n" + kAccontiNuovi);
    CatenaDialoghi catena;
    catena.Variazione();
    Propone(catena, 4);
    catena.Premi("frmPES_Dati", {}, "Command1").Premi("frmPES_Dati", {}, "Command1");
    Mostra(catena, 2, "2", "SOMMARIA", 2000, 0);
    catena.Premi("frmPES_Dati", {}, "Command2");
    Mostra(catena, 3, "1", "SOMMARIA", 0, 0);
    Propone(catena, 5);  // no second saved period
    catena.Premi("frmPES_Dati", {}, "Command2").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"),
              "2\r\n\"4\",\"1\",\"SOMMARIA\",1000,0\r\n\"4\",\"2\",\"SOMMARIA\",2000,0\r\n" + kAccontiNuovi);
}

// The case holds 20 lots: after the 20th no lot window; in period "3" the
// period window follows, in period "5" the input ends.
TEST_F(InputPES, VentiLottiAlPiu) {
    for (const bool quinto : {false, true}) {
        SCOPED_TRACE(quinto ? "periodo 5" : "periodo 3");
        std::filesystem::remove("INP_PES.DAP");
        CatenaDialoghi catena;
        Nuovo(catena).Premi("frmPES_Tariffe", {{quinto ? "Option5" : "Option3", true}}, "Command1");
        for (int k = 1; k <= 20; ++k) catena.Premi("frmPES_Dati", {{"wfImportoPerizia", 1000.0 * k}}, "Command1");
        if (!quinto)
            catena.Premi("frmPES_Tariffe", {}, "Command2");
        catena.Acconti();
        Esegui(catena);
        std::string atteso = "20\r\n";
        for (int k = 1; k <= 20; ++k)
            atteso += std::string("\"") + (quinto ? "5" : "3") + "\",\"1\",\"SOMMARIA\"," + std::to_string(1000 * k) +
                      ",0\r\n";
        EXPECT_EQ(LeggiByte("INP_PES.DAP"), atteso + kAccontiNuovi);
    }
}

// Saved lots FINE'd in the last saved period are dropped: they make room
// for new lots in a later period.
TEST_F(InputPES, LottiSalvatiLasciatiFannoPosto) {
    std::string venti = "20\r\n";
    for (int k = 1; k <= 20; ++k) venti += "\"3\",\"1\",\"SOMMARIA\"," + std::to_string(k) + ",0\r\n";
    ScriviByte("INP_PES.DAP", venti + kAccontiNuovi);
    CatenaDialoghi catena;
    catena.Variazione();
    Propone(catena, 3);
    catena.Premi("frmPES_Dati", {}, "Command1").Premi("frmPES_Dati", {}, "Command2");
    Propone(catena, 5);
    catena.Premi("frmPES_Dati", {{"wfImportoPerizia", "9"}}, "Command1");
    Mostra(catena, 2, "1", "SOMMARIA", 0, 0);
    catena.Premi("frmPES_Dati", {}, "Command2").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"),
              "2\r\n\"3\",\"1\",\"SOMMARIA\",1,0\r\n\"5\",\"1\",\"SOMMARIA\",9,0\r\n" + kAccontiNuovi);
}

// A run takes 20 periods: no period window follows the 20th.
TEST_F(InputPES, VentiPeriodiAlPiu) {
    CatenaDialoghi catena;
    Nuovo(catena);
    for (int p = 1; p <= 20; ++p)
        catena.Premi("frmPES_Tariffe", {{"Option2", true}}, "Command1").Premi("frmPES_Dati", {}, "Command2");
    catena.Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"), "0\r\n" + kAccontiNuovi);
}

// Euro: the decimal box and the emblem, typed as a user types it, and the
// _E files.
TEST_F(InputPES, InEuro) {
    Valuta(false);
    CatenaDialoghi catena;
    Nuovo(catena)
        .Premi("frmPES_Tariffe", {}, "Command1")
        .Premi("frmPES_Dati", {{"Combo1", "3"}, {"dfImportoPerizia", "2582284,5"}}, "Command1")
        .Controlla([](QWidget& f) { CaselleDellaValuta(f, {"ImportoPerizia"}); })
        .Premi("frmPES_Dati", {}, "Command2")
        .Acconti({{"dfAccontiRicevuti", "100,5"}});
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_PES.DAP"));
    EXPECT_EQ(LeggiByte("INT_PES_E.DAP"), kIntestazione);
    EXPECT_EQ(LeggiByte("INP_PES_E.DAP"), "1\r\n\"5\",\"3\",\"SOMMARIA\",2582284.5,0\r\n0,100.5,\"\",1\r\n");
}

// A close box or Esc on any window of the entry ends it: the saved case
// stays byte for byte as it was, no advances dialog follows; the header
// keeps what its own O.K. saved.
TEST_F(InputPES, ChiusuraDiOgniFinestraLasciaIlCasoComEra) {
    const std::string intestazione = "\"Comune di Roma\"\r\n\"Stima\"\r\n\"\"\r\n\"\"\r\n";
    const std::string confermata = "\"Comune di Roma\"\r\n\"Stima\"\r\n\"\"\r\n\"cambiata\"\r\n";
    UscitaAOgniPasso(
        {
            // Esc in the header's note box is a key of the box.
            {"frmGEN_Intestazione", {{"txtNote", "cambiata"}}, "Command1", false},
            {"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE"},
            {"frmPES_Tariffe", {{"Option1", true}}, "Command1"},
            {"frmPES_Dati", {{"wfImportoPerizia", 5.0}}, "Command1"},
            {"frmPES_Dati", {}, "Command2"},  // the second lot
            {"frmPES_Tariffe", {}, "Command1"},
        },
        [&] {
            ScriviByte("INT_PES.DAP", intestazione);
            ScriviByte("INP_PES.DAP", kTreLotti);
        },
        [&](std::size_t uscita) {
            EXPECT_EQ(LeggiByte("INP_PES.DAP"), kTreLotti);
            EXPECT_EQ(LeggiByte("INT_PES.DAP"), uscita == 0 ? intestazione : confermata);
        });
}

// A new case closed at its lot window writes no case file, only the header
// confirmed before.
TEST_F(InputPES, CasoNuovoChiusoNonScriveIlCaso) {
    CatenaDialoghi catena;
    Nuovo(catena).Premi("frmPES_Tariffe", {}, "Command1").Chiudi("frmPES_Dati");
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_PES.DAP"));
    EXPECT_EQ(LeggiByte("INT_PES.DAP"), kIntestazione);
}

// A saved case that does not read: the message names the file, and the
// case is not written.
TEST_F(InputPES, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    CasoIlleggibile("1\r\n\"5\",\"0\",\"SOMMARIA\",1000,0\r\n" + kAccontiNuovi);
}

// "NUOVA PARCELLA" over a saved case starts from no lots and the advances
// of a new case.
TEST_F(InputPES, NuovaParcellaRiparteDaZero) {
    ScriviByte("INP_PES.DAP", kTreLotti);
    CatenaDialoghi catena;
    catena.NuovaParcella();
    Propone(catena, 5);
    catena.Premi("frmPES_Dati", {}, "Command2");
    Mostra(catena, 1, "1", "SOMMARIA", 0, 0);
    catena.Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_PES.DAP"), "0\r\n" + kAccontiNuovi);
}

}  // namespace
}  // namespace velto::test
