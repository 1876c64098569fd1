// The design and works-direction button of the Euro conversion window.
#include <gtest/gtest.h>

#include <filesystem>

#include "pulsante_conversione.h"
#include "registra_pdl.h"

namespace {

using velto::test::LeggiByte;
using velto::test::ScriviByte;

// One lotto, one row: works of 1,936,270 Lire (1000 Euro exactly), advances
// of 1,000,000 Lire (516.456.. -> 516.46).
const std::string kCasoLire =
    "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
    "\"1\",\"a\",\"5\",1936270,0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n"
    "0,1000000,\"\",1\r\n";
const std::string kCasoEuro =
    "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
    "\"1\",\"a\",\"5\",1000,0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n"
    "0,516.46,\"\",1\r\n";

class ConversionePDL : public velto::test::ProvaPulsanteConversione {
protected:
    ConversionePDL()
        : ProvaPulsanteConversione(velto::RegistraPDL, "PDL", "cmdConverti_4", "PROGETTAZIONE E D.L. 1", kCasoLire) {}
};

TEST_F(ConversionePDL, ScriveIFileInEuro) {
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
    Converti("CONVERSIONE ESEGUITA");
    EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"), "\"Comune di Roma\",\"Scuola\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), kCasoEuro);
}

TEST_F(ConversionePDL, SenzaIntestazioneNonCambiaNullaELoDice) {
    ScriviByte("INP_PDL_E.DAP", "caso euro precedente");
    Converti("INT_PDL.DAP");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "caso euro precedente");
    EXPECT_FALSE(std::filesystem::exists("INT_PDL_E.DAP"));
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), kCasoLire);
}

}  // namespace
