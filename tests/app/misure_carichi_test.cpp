// The load dialogs that the floor, cantilever and balcony windows open, and
// the balcony's stone picker, each tried out with its own panels and choices.
#include <gtest/gtest.h>

#include "finestra.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiEstremita.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_PIETRE.h"
#include "misure_comune.h"

namespace {

using velto::Istanza;

const velto::test::Mosse kMosse = {
    {"frmSTRUTTURE_CarichiPermanenti",
     {"+cmdCalcola(1)", "+Commando(1)", "+cmdCalcola(2)", "+Commando(2)", "+cmdCalcola(3)", "+Commando(3)",
      "+cmdCalcola(4)", "+Commando(4)"}},
};

class MisureCarichi : public velto::test::ProvaMisure {};

TEST_F(MisureCarichi, DialoghiDeiCarichi) {
    EXPECT_TRUE(EsploraModale([] { Istanza<velto::frmSTRUTTURE_CarichiPermanenti>().Mostra(); }, kMosse));
    EXPECT_TRUE(EsploraModale([] { Istanza<velto::frmSTRUTTURE_CarichiAccidentali>().Mostra(); }, kMosse));
    EXPECT_TRUE(EsploraModale([] { Istanza<velto::frmSTRUTTURE_CarichiSismici>().Mostra(); }, kMosse));
    EXPECT_TRUE(EsploraModale([] { Istanza<velto::frmSTRUTTURE_CarichiRiempimento>().Mostra(); }, kMosse));
    // The cantilever's two buttons: the end load, the end couple; every
    // option of the dialog is tried, the last one of each ("Altro") with its box.
    auto& estremita = Istanza<velto::frmSTRUTTURE_CarichiEstremita>();
    estremita.Tipo(true);
    EXPECT_TRUE(EsploraModale([&] { estremita.Mostra(); }, {{"frmSTRUTTURE_CarichiEstremita", {"optCARICO(0)"}}}));
    estremita.Tipo(false);
    EXPECT_TRUE(EsploraModale([&] { estremita.Mostra(); }, {{"frmSTRUTTURE_CarichiEstremita", {"optSpinta(3)"}}}));
    EXPECT_TRUE(EsploraModale([] { Istanza<velto::frmVER_PIETRE>().Mostra(); }, kMosse));
}

}  // namespace
