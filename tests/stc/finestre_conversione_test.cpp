// The condition-survey button of the Euro conversion window (the suite of
// pulsante_conversione.h).
#include <gtest/gtest.h>

#include "pulsante_conversione.h"
#include "registra_stc.h"

namespace velto::test {
namespace {

// Advances of 1,000,000 Lire: 1,000,000 / 1936.27 = 516.456.. -> 516.46.
const ConversioneDalPulsante kSTC = {
    .registra = RegistraSTC,
    .codice = "STC",
    .pulsante = "cmdConverti_11",
    .didascalia = "STATI DI CONSISTENZA",
    .casoLire = "3000,2,10,600,0,1999,6,.25\r\n0,1000000,\"\",1\r\n",
    .casoEuro = "3000,2,10,600,0,1999,6,.25\r\n0,516.46,\"\",1\r\n",
    .testata = {"Comune di Roma", "Rilievo", "", ""},
    .euroPrecedente = "caso euro precedente",
};

INSTANTIATE_TEST_SUITE_P(STC, PulsanteConversione, ::testing::Values(kSTC));

}  // namespace
}  // namespace velto::test
