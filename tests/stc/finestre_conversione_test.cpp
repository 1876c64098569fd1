// The condition-survey button of the Euro conversion window.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmGEN_Conversione.h"
#include "registra_stc.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// Advances of 1,000,000 Lire: 1,000,000 / 1936.27 = 516.456.. -> 516.46.
const std::string kCasoLire = "3000,2,10,600,0,1999,6,.25\r\n0,1000000,\"\",1\r\n";
const std::string kCasoEuro = "3000,2,10,600,0,1999,6,.25\r\n0,516.46,\"\",1\r\n";

class ConversioneSTC : public ::testing::Test {
protected:
    void SetUp() override {
        velto::RegistraSTC();
        ScriviByte("INP_STC.DAP", kCasoLire);
    }
    // Presses the condition-survey button, confirms, closes the window.
    static void Converti(const QString& esito) {
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Conversione", {}, "cmdConverti_11")
            .Controlla(
                [](QWidget& f) { EXPECT_EQ(Figlio<QPushButton>(f, "cmdConverti_11")->text(), "STATI DI CONSISTENZA"); })
            .Messaggio("I FILE DATI IN EURO VERRANNO SOVRASCRITTI")
            .Messaggio(esito)
            .Premi("frmGEN_Conversione", {}, "cmdESCI");
        catena.Esegui([] { velto::Istanza<velto::frmGEN_Conversione>().Mostra(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
    velto::test::CartellaTemporanea cartella;
};

TEST_F(ConversioneSTC, ScriveIFileInEuro) {
    ScriviByte("INT_STC.DAP", "\"Comune di Roma\"\r\n\"Rilievo\"\r\n\"\"\r\n\"\"\r\n");
    Converti("CONVERSIONE ESEGUITA");
    EXPECT_EQ(LeggiByte("INT_STC_E.DAP"), "\"Comune di Roma\",\"Rilievo\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_STC_E.DAP"), kCasoEuro);
}

TEST_F(ConversioneSTC, SenzaIntestazioneNonCambiaNullaELoDice) {
    ScriviByte("INP_STC_E.DAP", "caso euro precedente");
    Converti("INT_STC.DAP");
    EXPECT_EQ(LeggiByte("INP_STC_E.DAP"), "caso euro precedente");
    EXPECT_FALSE(std::filesystem::exists("INT_STC_E.DAP"));
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), kCasoLire);
}

}  // namespace
