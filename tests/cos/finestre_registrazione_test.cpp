// The static-testing fee reached as the user reaches it: its statement from
// the fee menu ("CS1") and from the dispatch ("CS2", which has no menu item),
// its two buttons of the Euro conversion window.
#include "registra_cos.h"

#include <QAction>
#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>

#include "avviso_tabelle_esempio.h"
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "documento_letto.h"
#include "esempi_distribuiti.h"
#include "figlio.h"
#include "frmGEN_Conversione.h"
#include "frmGEN_Main.h"
#include "parcella_atteso.h"
#include "registro_messaggi.h"
#include "tariffa_prova.h"
#include "velto_gen.h"

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

class RegistraCOS : public ::testing::Test {
protected:
    void SetUp() override {
        velto::Gen = velto::StatoGenerale{};
        velto::RegistraCOS();
        velto::test::ScriviUtenteEssenziale();
        ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,30,\"fino a un miliardo\"\r\n");
        velto::Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
    }
    // The case files of `codice`: 100,000,000 Lire in period 1 or 5, a flat
    // 1 % table for every period.
    static void Caso(const std::string& codice, const std::string& periodi) {
        std::string tabelle;
        for (int p = 1; p <= 5; ++p)
            tabelle += velto::test::TabellaProva("PERCENTUALE", "0", "0", {{"0", "0"}, {"100000000", "1"}});
        ScriviByte(codice + ".CFG",
                   velto::test::TariffaProva({"Uno", "Due", "Tre", "Quattro", "Cinque"}, {"", "", "", "", ""},
                                             {"", "", "", "", ""}, "0", tabelle));
        ScriviByte("INT_" + codice + ".DAP", "\"Comune di Prova\"\r\n\"Palestra\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("INP_" + codice + ".DAP",
                   "100000000\r\n" + periodi + "\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n");
    }
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroAvvii registro;
};

// A hand-edited case whose total is 0 beside a period amount: "Calcolo"
// tells which item of the case file is wrong, writes no statement and
// starts nothing.
TEST_F(RegistraCOS, TotaleNulloConUnPeriodoNominaIlDato) {
    Caso("CS1", "0,0,0,0,137500000");
    ScriviByte("INP_CS1.DAP", "0\r\n0,0,0,0,137500000\r\n10,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n");
    velto::frmGEN_Main principale;
    velto::Gen.ModoLire = -1;
    CatenaDialoghi catena;
    catena.Criteri().Messaggio(
        "IL FILE INP_CS1.DAP NON È LEGGIBILE:\n\nIL DATO N. 1 (RIGA 1) VALE 0, MA DEVE ESSERE LA SOMMA "
        "DEGLI IMPORTI DEI PERIODI (137500000)");
    QAction* calcolo = Figlio<QAction>(principale, "PARCELLE_CS1_VS");
    catena.EseguiCompleta([calcolo] { calcolo->trigger(); });
    registro.NessunDocumento("OUT_CS1.DOC");
}

// "Calcolo" of the Lire menu: the criteria dialog (the accessory
// compensations of CAC.CFG, 30 %: multiplier 1.3), the statement written
// whole, the word processor started on it. 1 % of 100,000,000 x 1.3 =
// 1,300,000.
TEST_F(RegistraCOS, VoceCalcoloScriveLaParcella) {
    Caso("CS1", "0,0,0,0,100000000");
    velto::frmGEN_Main principale;
    velto::Gen.ModoLire = -1;
    CatenaDialoghi catena;
    catena.Criteri();
    QAction* calcolo = Figlio<QAction>(principale, "PARCELLE_CS1_VS");
    catena.EseguiCompleta([calcolo] { calcolo->trigger(); });
    registro.DocumentoAperto("OUT_CS1.DOC", "/usr/bin/xdg-open");
    const std::string documento = LeggiDocumento("OUT_CS1.DOC");
    EXPECT_NE(documento.find("1 - Periodo tariffario n. Cinque\r\n"), std::string::npos);
    EXPECT_NE(documento.find(" 1% x 100.000.000 x 1,3 ="), std::string::npos);
    EXPECT_NE(documento.find("L.      1.300.000\r\n"), std::string::npos);
}

// Three statements of one run. On the user's own CAC.CFG (no comment says
// "esempio") nothing is told: 30 %, 1 % of 100,000,000 x 1.3. On CAC.CFG as
// shipped the first statement tells the user, naming the file and its
// folder, and is written all the same on the example's 20 % (x 1.2); the
// next one is not told again.
TEST_F(RegistraCOS, TabellaDiEsempioDettaUnaVoltaPerSessione) {
    Caso("CS1", "0,0,0,0,100000000");
    velto::InstallaAvvisoEsempio();
    velto::Gen.ModoLire = -1;
    velto::Gen.CodiceParcella = "CS1";
    const QString avviso =
        "I VALORI DEL FILE CAC.CFG SONO QUELLI DI ESEMPIO FORNITI CON IL PROGRAMMA:\n"
        "VANNO SOSTITUITI CON LE TABELLE IN VIGORE.\n\n"
        "IL CALCOLO PROSEGUE CON I VALORI DI ESEMPIO.\n\n"
        "IL FILE SI TROVA NELLA CARTELLA DI LAVORO\n" +
        QDir::currentPath() + "\n(SOSTITUITI I VALORI, TOGLIERE LA PAROLA \"ESEMPIO\" DAL COMMENTO DI OGNI RIGA)";
    struct Passo {
        bool esempio;  // CAC.CFG as shipped
        bool avviso;
        const char* voce;
    };
    const Passo passi[] = {
        {false, false, " 1% x 100.000.000 x 1,3 ="},
        {true, true, " 1% x 100.000.000 x 1,2 ="},
        {true, false, " 1% x 100.000.000 x 1,2 ="},
    };
    for (const Passo& passo : passi) {
        SCOPED_TRACE(passo.voce);
        if (passo.esempio)
            velto::test::CopiaEsempio("CAC.CFG");
        std::filesystem::remove("OUT_CS1.DOC");
        CatenaDialoghi catena;
        catena.Criteri();
        if (passo.avviso)
            catena.Messaggio(avviso);
        catena.EseguiCompleta([] { velto::CalcolaParcella(); });
        EXPECT_EQ(catena.Messaggi().size(), passo.avviso ? 1u : 0u);
        EXPECT_NE(LeggiDocumento("OUT_CS1.DOC").find(passo.voce), std::string::npos);
    }
    EXPECT_EQ(registro.avvii.size(), 3u);
}

// The dispatch's "CS2" row reaches the same statement, on CS2's files.
TEST_F(RegistraCOS, CalcoloCS2DalDispatch) {
    Caso("CS2", "100000000,0,0,0,0");
    velto::Gen.ModoLire = -1;
    velto::Gen.CodiceParcella = "CS2";
    CatenaDialoghi catena;
    catena.Criteri();
    catena.EseguiCompleta([] { velto::CalcolaParcella(); });
    const std::string documento = LeggiDocumento("OUT_CS2.DOC");
    EXPECT_NE(documento.find("1 - Periodo tariffario n. Uno\r\n"), std::string::npos);
    EXPECT_NE(documento.find("L.      1.300.000\r\n"), std::string::npos);
}

// Each static-testing button converts its own code's files: 100,000,000
// Lire = 51,645.6904 -> 51645.69 Euro.
TEST_F(RegistraCOS, PulsantiDiConversione) {
    for (const auto& [codice, pulsante, didascalia] :
         {std::tuple<std::string, QString, QString>{"CS1", "cmdConverti_1", "COLLAUDO STATICO 1"},
          std::tuple<std::string, QString, QString>{"CS2", "cmdConverti_2", "COLLAUDO STATICO 2"}}) {
        SCOPED_TRACE(codice);
        Caso(codice, "100000000,0,0,0,0");
        CatenaDialoghi catena;
        catena.ConversioneInEuro(pulsante, didascalia, "CONVERSIONE ESEGUITA");
        catena.EseguiCompleta([] { velto::Istanza<velto::frmGEN_Conversione>().Mostra(); });
        EXPECT_EQ(velto::Gen.CodiceParcella, codice);
        EXPECT_EQ(LeggiByte("INP_" + codice + "_E.DAP"),
                  "51645.69\r\n51645.69,0,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n0,0,\"\",1\r\n");
        EXPECT_EQ(LeggiByte("INT_" + codice + "_E.DAP"), "\"Comune di Prova\",\"Palestra\",\"\",\"\"\r\n");
    }
    std::filesystem::remove("INT_CS1.DAP");
    std::filesystem::remove("INP_CS1_E.DAP");
    CatenaDialoghi catena;
    catena.ConversioneInEuro("cmdConverti_1", "COLLAUDO STATICO 1", "INT_CS1.DAP");
    catena.EseguiCompleta([] { velto::Istanza<velto::frmGEN_Conversione>().Mostra(); });
    EXPECT_FALSE(std::filesystem::exists("INP_CS1_E.DAP"));
}

}  // namespace
