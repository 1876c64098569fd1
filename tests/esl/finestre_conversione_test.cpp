// The public-works design button of the Euro conversion window.
#include <gtest/gtest.h>

#include <filesystem>

#include "pulsante_conversione.h"
#include "registra_esl.h"

namespace velto::test {
namespace {

// One lotto of 1,936,270 Lire of design (1000 Euro) and 1 Lira of works
// direction (0 Euro); advances 1,000,000 Lire: 516.456.. -> 516.46.
const std::string kCasoLire =
    "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",1936270,1\r\n\"a\",\"\",0\r\n\"NO\",0\r\n"
    "0,1000000,\"\",1\r\n";
const std::string kCasoEuro =
    "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",1000,0\r\n\"a\",\"\",0\r\n\"NO\",0\r\n"
    "0,516.46,\"\",1\r\n";

class ConversioneESL : public ProvaPulsanteConversione {
protected:
    ConversioneESL()
        : ProvaPulsanteConversione(RegistraESL, "ESL", "cmdConverti_5", "PROGETTAZIONE E D.L. 2", kCasoLire) {}
};

TEST_F(ConversioneESL, ScriveIFileInEuro) {
    ScriviByte("INT_ESL.DAP", "\"Comune di Roma\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
    Converti("CONVERSIONE ESEGUITA");
    EXPECT_EQ(LeggiByte("INT_ESL_E.DAP"), "\"Comune di Roma\",\"Scuola\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_ESL_E.DAP"), kCasoEuro);
}

TEST_F(ConversioneESL, SenzaIntestazioneNonCambiaNullaELoDice) {
    ScriviByte("INP_ESL_E.DAP", "caso euro precedente");
    Converti("INT_ESL.DAP");
    EXPECT_EQ(LeggiByte("INP_ESL_E.DAP"), "caso euro precedente");
    EXPECT_FALSE(std::filesystem::exists("INT_ESL_E.DAP"));
    EXPECT_EQ(LeggiByte("INP_ESL.DAP"), kCasoLire);
}

}  // namespace
}  // namespace velto::test
