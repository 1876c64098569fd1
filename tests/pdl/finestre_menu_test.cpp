// The "Input Dati" items of the design and works-direction fee in both fee
// menus reach its case input with the case files of their currency.
#include "catena_dialoghi.h"
#include "cartella_temporanea.h"
#include "figlio.h"
#include "frm_gen_main.h"
#include "parcella_atteso.h"
#include "registra_pdl.h"
#include "velto_gen.h"

#include <QAction>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "avvio_programma.h"
#include <gtest/gtest.h>

namespace {

using velto::test::Figlio;

TEST(MenuPDL, VociInputDatiAttiveNelleDueValute) {
    velto::test::CartellaTemporanea cartella;
    velto::RegistraPDL();
    velto::frmGEN_Main principale;
    for (const auto& [nome, modoLire, file] : {std::tuple{"PARCELLE_PDL_ID", -1, "INP_PDL.DAP"},
                                               std::tuple{"PARCELLE_PDL_E_ID", 0, "INP_PDL_E.DAP"}}) {
        SCOPED_TRACE(nome);
        QAction* voce = Figlio<QAction>(principale, nome);
        EXPECT_TRUE(voce->isEnabled());
        velto::Gen.ModoLire = modoLire;
        velto::test::CatenaDialoghi catena;
        catena.Chiudi("frmGEN_Intestazione");
        catena.Esegui([voce] { voce->trigger(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(velto::Gen.CodiceParcella, "PDL");
        EXPECT_EQ(velto::Gen.FileDati, file);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace

namespace {

// The "Calcolo" item runs the whole path: the criteria dialog, the statement
// written whole to OUT_PDL.DOC, the word processor started on it. A case
// file that does not read gives its message and no document at all.
TEST(MenuPDL, VoceCalcoloScriveLaParcellaEApreIlWordProcessor) {
    const std::string caso =  // one lotto 1/a, period 5, complete services
        "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"5\",100000000,0,0,0,100000000\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n0,0,\"\",1\r\n";
    for (const bool leggibile : {true, false}) {
        SCOPED_TRACE(leggibile ? "caso leggibile" : "caso troncato");
        velto::test::CartellaTemporanea cartella;
        velto::test::PreparaCartellaParcella("PDL", true);
        velto::Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        velto::test::ScriviByte("INP_PDL.DAP", leggibile ? caso : caso.substr(0, 40));
        std::vector<QStringList> avvii;
        velto::ImpostaAvviatore([&](const QString& programma, const QStringList& argomenti) {
            avvii.push_back(QStringList{programma} + argomenti);
            return true;
        });
        velto::RegistraPDL();
        velto::frmGEN_Main principale;
        QAction* voce = Figlio<QAction>(principale, "PARCELLE_PDL_VS");
        ASSERT_TRUE(voce->isEnabled());
        velto::Gen.ModoLire = -1;

        velto::test::CatenaDialoghi catena;
        catena.Premi("frmPER_Criteri", {}, "btnOK");
        if (!leggibile) catena.Messaggio("INP_PDL.DAP");
        catena.Esegui([voce] { voce->trigger(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        velto::ImpostaAvviatore({});

        const std::string documento = velto::test::LeggiByte("OUT_PDL.DOC");
        if (leggibile) {
            ASSERT_EQ(avvii.size(), 1u);
            EXPECT_EQ(avvii[0], (QStringList{"/usr/bin/xdg-open", "OUT_PDL.DOC"}));
            EXPECT_NE(documento.find("PARCELLA DELLE COMPETENZE PROFESSIONALI\r\n"), std::string::npos);
            EXPECT_NE(documento.find("5.146,38"), std::string::npos);  // the amount due in Euro
        } else {
            EXPECT_TRUE(avvii.empty());
            EXPECT_FALSE(std::filesystem::exists("OUT_PDL.DOC"));
        }
    }
}

}  // namespace
