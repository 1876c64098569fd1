// The price-update items of the two fee menus and its button of the Euro
// conversion window reach its routines.
#include "catena_dialoghi.h"
#include "cartella_temporanea.h"
#include "frm_gen_conversione.h"
#include "frm_gen_main.h"
#include "registra_agp.h"
#include "velto_gen.h"

#include <QAction>
#include <QPushButton>
#include <QStringList>
#include <filesystem>
#include <tuple>
#include <vector>

#include "avvio_programma.h"
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

QAction* Voce(QWidget& finestra, const QString& nome) {
    for (QAction* voce : finestra.findChildren<QAction*>())
        if (voce->objectName() == nome)
            return voce;
    return nullptr;
}

TEST(MenuAGP, VociAttiveNelleDueValuteEInputConIFileDellaValuta) {
    velto::test::CartellaTemporanea cartella;
    velto::Gen = velto::StatoGenerale{};
    velto::RegistraAGP();
    velto::frmGEN_Main principale;
    for (const char* nome : {"PARCELLE_AGP_VS", "PARCELLE_AGP_E_VS"}) {
        QAction* voce = Voce(principale, nome);
        ASSERT_NE(voce, nullptr) << nome;
        EXPECT_TRUE(voce->isEnabled()) << nome;
    }
    for (const auto& [nome, modoLire, file] : {std::tuple{"PARCELLE_AGP_ID", -1, "INP_AGP.DAP"},
                                               std::tuple{"PARCELLE_AGP_E_ID", 0, "INP_AGP_E.DAP"}}) {
        SCOPED_TRACE(nome);
        QAction* voce = Voce(principale, nome);
        ASSERT_NE(voce, nullptr);
        EXPECT_TRUE(voce->isEnabled());
        velto::Gen.ModoLire = modoLire;
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Intestazione", {}, "Command1").Chiudi("frmAGP_Datig");
        catena.Esegui([voce] { voce->trigger(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(velto::Gen.CodiceParcella, "AGP");
        EXPECT_EQ(velto::Gen.FileDati, file);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

// "Calcolo" runs the whole path: criteria, statement written whole, word
// processor started on it; an unusable case gives its message and no
// document at all.
TEST(MenuAGP, VoceCalcoloScriveLaParcellaEApreIlWordProcessor) {
    const std::string caso = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",800000000\r\n0,0,\"\",1\r\n";
    for (const bool leggibile : {true, false}) {
        SCOPED_TRACE(leggibile ? "caso leggibile" : "periodo 6");
        velto::test::CartellaTemporanea cartella;
        velto::Gen = velto::StatoGenerale{};
        velto::Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        std::string utente = "\"Rossi Mario\"\r\n";
        for (int voce = 2; voce <= 13; ++voce) utente += "\"\"\r\n";
        ScriviByte("UTENTE.DAG", utente + "\"Ingegnere\"\r\n");
        ScriviByte("INT_AGP.DAP", "\"Comune di Prova\"\r\n\"Strada\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("INP_AGP.DAP", leggibile ? caso : "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"6\",0\r\n");
        ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,30,\"fino a un miliardo\"\r\n");
        std::vector<QStringList> avvii;
        velto::ImpostaAvviatore([&](const QString& programma, const QStringList& argomenti) {
            avvii.push_back(QStringList{programma} + argomenti);
            return true;
        });
        velto::RegistraAGP();
        velto::frmGEN_Main principale;
        QAction* voce = Voce(principale, "PARCELLE_AGP_VS");
        ASSERT_NE(voce, nullptr);
        velto::Gen.ModoLire = -1;

        CatenaDialoghi catena;
        catena.Premi("frmPER_Criteri", {}, "btnOK");
        if (!leggibile) catena.Messaggio("INP_AGP.DAP");
        catena.Esegui([voce] { voce->trigger(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        velto::ImpostaAvviatore({});

        const std::string documento = LeggiByte("OUT_AGP.DOC");
        if (leggibile) {
            ASSERT_EQ(avvii.size(), 1u);
            EXPECT_EQ(avvii[0], (QStringList{"/usr/bin/xdg-open", "OUT_AGP.DOC"}));
            EXPECT_NE(documento.find("Per l'aggiornamento prezzi relativo a :\r\n"), std::string::npos);
        } else {
            EXPECT_TRUE(avvii.empty());
            EXPECT_FALSE(std::filesystem::exists("OUT_AGP.DOC"));
        }
    }
}

class ConversioneAGP : public ::testing::Test {
protected:
    void SetUp() override {
        velto::RegistraAGP();
        ScriviByte("INP_AGP.DAP", "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",1000000\r\n0,0,\"\",1\r\n");
    }
    // Presses the price-update button, confirms, closes the window.
    static void Converti(const QString& esito) {
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Conversione", {}, "cmdConverti_0")
            .Controlla([](QWidget& f) {
                EXPECT_EQ(f.findChild<QPushButton*>("cmdConverti_0")->text(), "AGGIORNAMENTO PREZZI");
            })
            .Messaggio("I FILE DATI IN EURO VERRANNO SOVRASCRITTI")
            .Messaggio(esito)
            .Premi("frmGEN_Conversione", {}, "cmdESCI");
        catena.Esegui([] { velto::Istanza<velto::frmGEN_Conversione>().Mostra(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
    velto::test::CartellaTemporanea cartella;
};

// A lotto of 1,000,000 Lire becomes 516.456.. -> 516.46 Euro.
TEST_F(ConversioneAGP, IlPulsanteScriveIFileInEuro) {
    ScriviByte("INT_AGP.DAP", "\"Comune di Roma\"\r\n\"Strada\"\r\n\"\"\r\n\"\"\r\n");
    Converti("CONVERSIONE ESEGUITA");
    EXPECT_EQ(LeggiByte("INT_AGP_E.DAP"), "\"Comune di Roma\",\"Strada\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"), "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n\"1\",\"a\",516.46\r\n0,0,\"\",1\r\n");
}

TEST_F(ConversioneAGP, SenzaIntestazioneLoDiceENonScriveNulla) {
    ScriviByte("INP_AGP_E.DAP", "caso euro precedente");
    Converti("INT_AGP.DAP");
    EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"), "caso euro precedente");
    EXPECT_FALSE(std::filesystem::exists("INT_AGP_E.DAP"));
}

}  // namespace
