// Every window that an item of the menus opens (the fee menus aside: their
// dialogs come through the fee entries), tried out at 1024 x 768 after its
// example values and a calculation where it has one.
#include <QWidget>
#include <gtest/gtest.h>

#include "esplora_finestra.h"
#include "misure_comune.h"

namespace {

using velto::test::ProvaMisure;

// What a user does first in a window: the example data, a calculation.
// clang-format off
const velto::test::Mosse kMosse = {
    {"frmUTI_CALCOLATRI", {"Number(1)", "Number(2)", "Number(3)", "Number(4)", "Number(5)", "Number(6)",
                           "Number(7)", "Number(8)", "Number(9)", "Number(0)", "Number(1)", "Number(2)",
                           "comLIRE", "Operator(3)", "Number(9)", "Operator(4)"}},
    {"frmUTI_CONTABILIT", {"wfImportoLotto=10000000000", "ComCalcola"}},
    {"frmUTI_INTEREMORA", {"wholefield1=1000000000", "Command1"}},
    {"frmUTI_PERCENTUAL", {"wfImporto=1000000000", "ComCalcola"}},
    {"frmINA_INPENSIONE", {"cmdCALCOLOPENSIONE"}},
    {"frmVER_FLESS_C1", {"Option1", "ComCalcola", "DF_01=-15000", "ComCalcola", "Option2", "ComCalcola"}},
    {"frmVER_FLESS_T1", {"Option4", "ComCalcola", "Option1", "ComCalcola", "Option2", "ComCalcola", "Option3",
                         "ComCalcola", "DF_01=-7200", "ComCalcola"}},
    {"frmVER_BALCONE", {"ComCalcola", "optTipo(1)", "ComCalcola", "optTipo(3)", "ComCalcola"}},
    {"frmVER_SOLAIO_P", {"ComCalcola", "cmdSTAMPA"}},
    {"frmVER_SBALZI_P", {"ComCalcola", "cmdSTAMPA"}},
    {"frmVER_SOLAIO_TRALIC", {"ComCalcola", "comSTAMPA"}},
};
// clang-format on

class MisureMenu : public ProvaMisure {};

// Twice round the menus: every window opens again after the other tools.
TEST_F(MisureMenu, FinestreDeiMenu) {
    int aperte = 0;
    for (int giro = 0; giro < 2; ++giro)
        aperte += ProvaFinestreDeiMenu([this](QWidget& finestra, bool modale) {
            Misura(finestra);
            const auto mosse = kMosse.find(finestra.objectName());
            velto::test::AggiungiDifetti(
                difetti, finestra,
                velto::test::Esplora(finestra, mosse == kMosse.end() ? QStringList() : mosse->second, modale));
        });
    EXPECT_GT(aperte, 20);
}

}  // namespace
