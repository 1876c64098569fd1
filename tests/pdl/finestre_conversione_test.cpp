// The design and works-direction button of the Euro conversion window (the
// suite of pulsante_conversione.h).
#include <gtest/gtest.h>

#include "pulsante_conversione.h"
#include "registra_pdl.h"

namespace velto::test {
namespace {

// One lotto, one row: works of 1,936,270 Lire (1000 Euro exactly), advances
// of 1,000,000 Lire (516.456.. -> 516.46).
const ConversioneDalPulsante kPDL = {
    .registra = RegistraPDL,
    .codice = "PDL",
    .pulsante = "cmdConverti_4",
    .didascalia = "PROGETTAZIONE E D.L. 1",
    .casoLire =
        "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"5\",1936270,0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n"
        "0,1000000,\"\",1\r\n",
    .casoEuro =
        "\"NORMALE\",\"NO\",1,1\r\n1,1\r\n5\r\n\"NO\",\"5\"\r\n"
        "\"1\",\"a\",\"5\",1000,0,0,0,0\r\n\"T\",\"\"\r\n\"N\",\"N\",\"N\",\"N\"\r\n0,0\r\n"
        "0,516.46,\"\",1\r\n",
    .testata = {"Comune di Roma", "Scuola", "", ""},
    .euroPrecedente = "caso euro precedente",
};

INSTANTIATE_TEST_SUITE_P(PDL, PulsanteConversione, ::testing::Values(kPDL));

}  // namespace
}  // namespace velto::test
