// The condition-survey button of the Euro conversion window.
#include <gtest/gtest.h>

#include <filesystem>

#include "pulsante_conversione.h"
#include "registra_stc.h"

namespace {

using velto::test::LeggiByte;
using velto::test::ScriviByte;

// Advances of 1,000,000 Lire: 1,000,000 / 1936.27 = 516.456.. -> 516.46.
const std::string kCasoLire = "3000,2,10,600,0,1999,6,.25\r\n0,1000000,\"\",1\r\n";
const std::string kCasoEuro = "3000,2,10,600,0,1999,6,.25\r\n0,516.46,\"\",1\r\n";

class ConversioneSTC : public velto::test::ProvaPulsanteConversione {
protected:
    ConversioneSTC()
        : ProvaPulsanteConversione(velto::RegistraSTC, "STC", "cmdConverti_11", "STATI DI CONSISTENZA", kCasoLire) {}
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
