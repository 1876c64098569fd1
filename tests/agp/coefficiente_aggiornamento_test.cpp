/*
 * Checks that CoefficienteAggiornamento writes into its last argument the coefficient for each
 * class and category pair listed. Categories are compared exactly, so an upper-case letter is not
 * read as its lower-case twin. A class text the table does not hold ("0", "10", empty, or with a
 * leading blank) leaves the argument as it was.
 */
#include <gtest/gtest.h>

#include "coefficiente_aggiornamento.h"

namespace velto {
namespace {

TEST(CoefficienteAggiornamento, PerClasseECategoria) {
    struct Caso {
        const char* classe;
        const char* categoria;
        double coefficiente;
    };
    // clang-format off
    const Caso casi[] = {
        {"1", "a", 0.10}, {"1", "d", 0.10}, {"1", "e", 0.08}, {"1", "g", 0.08}, {"2", "c", 0.10},
        {"3", "a", 0.10}, {"4", "b", 0.07}, {"5", " ", 0.07}, {"6", "b", 0.12}, {"7", "a", 0.05},
        {"7", "b", 0.045}, {"7", "c", 0.04}, {"8", " ", 0.05}, {"9", "c", 0.05},
        // Texts compared exactly: "A" is not "a".
        {"1", "A", 0.08}, {"7", "B", 0.04},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        // -1 matches no listed coefficient, so a pass shows the call wrote the value.
        double coefficiente = -1;
        CoefficienteAggiornamento(caso.classe, caso.categoria, coefficiente);
        EXPECT_EQ(coefficiente, caso.coefficiente) << caso.classe << "/" << caso.categoria;
    }
}

TEST(CoefficienteAggiornamento, UnaClasseFuoriTariffaNonLoCambia) {
    for (const char* classe : {"0", "10", "", " 1"}) {
        // 0.5 is none of the coefficients above, so an equal value shows nothing was written.
        double coefficiente = 0.5;
        CoefficienteAggiornamento(classe, "a", coefficiente);
        EXPECT_EQ(coefficiente, 0.5) << classe;
    }
}

}  // namespace
}  // namespace velto
