// The "Input Dati" items of the design and works-direction fee in both fee
// menus reach its case input with the case files of their currency.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "documento_letto.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "parcella_atteso.h"
#include "registra_pdl.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

#include <QAction>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

using velto::test::Figlio;

TEST(MenuPDL, VociInputDatiAttiveNelleDueValute) {
    velto::test::CartellaTemporanea cartella;
    velto::RegistraPDL();
    velto::frmGEN_Main principale;
    for (const auto& [nome, modoLire, file] :
         {std::tuple{"PARCELLE_PDL_ID", -1, "INP_PDL.DAP"}, std::tuple{"PARCELLE_PDL_E_ID", 0, "INP_PDL_E.DAP"}}) {
        SCOPED_TRACE(nome);
        QAction* voce = Figlio<QAction>(principale, nome);
        EXPECT_TRUE(voce->isEnabled());
        velto::Gen.ModoLire = modoLire;
        velto::test::CatenaDialoghi catena;
        catena.Chiudi("frmGEN_Intestazione");
        catena.EseguiCompleta([voce] { voce->trigger(); });
        EXPECT_EQ(velto::Gen.CodiceParcella, "PDL");
        EXPECT_EQ(velto::Gen.FileDati, file);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace

namespace {

// The "Calcolo" item runs the whole path: the criteria dialog, the statement
// written whole to OUT_PDL.DOC, the word processor started on it. A case
// file that does not read, or holds what no dialog writes, gives the file's
// message and no document at all.
TEST(MenuPDL, VoceCalcoloScriveLaParcellaEApreIlWordProcessor) {
    const std::string caso =  // one lotto 1/a, period 5, complete services
        "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"5\",100000000,0,0,0,100000000\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n0,0,\"\",1\r\n";
    const auto con = [&caso](const std::string& da, const std::string& a) {
        std::string byte = caso;
        return byte.replace(byte.find(da), da.size(), a);
    };
    struct Variante {
        const char* cosa;
        std::string byte;
        const char* messaggio;  // empty: the statement is written
    };
    const Variante varianti[] = {
        {"caso leggibile", caso, ""},
        {"caso troncato", caso.substr(0, 40), "IL FILE INP_PDL.DAP NON È LEGGIBILE"},
        {"periodo fuori tariffa", con("\"a\",\"5\"", "\"a\",\"8\""),
         "IL FILE INP_PDL.DAP NON È LEGGIBILE:\n\nIL DATO N. 12 (RIGA 5) VALE \"8\", CHE NON È UN PERIODO DI TARIFFA"},
        {"importo non finito nella parcella", con("100000000,0", "1.7E308,0"),
         "IL FILE INP_PDL.DAP NON È LEGGIBILE:\n\nIL DATO N. 13 (RIGA 5) VALE 1.7E308, OLTRE IL MASSIMO DEGLI IMPORTI"},
        {"importo di 301 cifre", con("100000000,0", "1E300,0"), "(RIGA 5) VALE 1E300, OLTRE IL MASSIMO DEGLI IMPORTI"},
    };
    for (const Variante& variante : varianti) {
        SCOPED_TRACE(variante.cosa);
        const bool leggibile = variante.messaggio[0] == '\0';
        velto::test::CartellaTemporanea cartella;
        velto::test::PreparaCartellaParcella("PDL", true);
        velto::Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        velto::test::ScriviByte("INP_PDL.DAP", variante.byte);
        velto::test::RegistroAvvii registro;
        velto::RegistraPDL();
        velto::frmGEN_Main principale;
        QAction* voce = Figlio<QAction>(principale, "PARCELLE_PDL_VS");
        ASSERT_TRUE(voce->isEnabled());
        velto::Gen.ModoLire = -1;

        velto::test::CatenaDialoghi catena;
        catena.Criteri();
        if (!leggibile)
            catena.Messaggio(QString::fromUtf8(variante.messaggio));
        catena.EseguiCompleta([voce] { voce->trigger(); });

        if (leggibile) {
            const std::string documento = velto::test::LeggiDocumento("OUT_PDL.DOC");
            registro.DocumentoAperto("OUT_PDL.DOC", "/usr/bin/xdg-open");
            EXPECT_NE(documento.find("PARCELLA DELLE COMPETENZE PROFESSIONALI\r\n"), std::string::npos);
            EXPECT_NE(documento.find("5.146,38"), std::string::npos);  // the amount due in Euro
        } else {
            registro.NessunDocumento("OUT_PDL.DOC");
        }
    }
}

}  // namespace
