// The public-works design button of the Euro conversion window (the suite
// of pulsante_conversione.h).
#include <gtest/gtest.h>

#include "pulsante_conversione.h"
#include "registra_esl.h"

namespace velto::test {
namespace {

// One lotto of 1,936,270 Lire of design (1000 Euro) and 1 Lira of works
// direction (0 Euro); advances 1,000,000 Lire: 516.456.. -> 516.46.
const ConversioneDalPulsante kESL = {
    .registra = RegistraESL,
    .codice = "ESL",
    .pulsante = "cmdConverti_5",
    .didascalia = "PROGETTAZIONE E D.L. 2",
    .casoLire =
        "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",1936270,1\r\n\"a\",\"\",0\r\n\"NO\",0\r\n"
        "0,1000000,\"\",1\r\n",
    .casoEuro =
        "\"NORMALE\",1,\"NO\"\r\n\"1\",\"a\",1000,0\r\n\"a\",\"\",0\r\n\"NO\",0\r\n"
        "0,516.46,\"\",1\r\n",
    .testata = {"Comune di Roma", "Scuola", "", ""},
    .euroPrecedente = "caso euro precedente",
};

INSTANTIATE_TEST_SUITE_P(ESL, PulsanteConversione, ::testing::Values(kESL));

}  // namespace
}  // namespace velto::test
