// Every dialog of the fee entries, met through the real input routine of
// each fee kind in Lire and in Euro, with the captions and titles its routine
// gives it: each window is tried out as it appears (Esplora), then the
// routine goes on.
#include <gtest/gtest.h>

#include "entrate_parcelle.h"
#include "esplora_finestra.h"
#include "misure_comune.h"

namespace {

class MisureParcelle : public velto::test::ProvaMisure {};

// Each kind and currency in the same folder, a new case and then its change:
// the windows open again on the saved case. Every kind in Lire first, then
// every kind in Euro: the shared dialogs open again after the other kinds'
// entries.
TEST_F(MisureParcelle, DialoghiDegliInserimenti) {
    velto::test::PercorriInserimenti(
        [this](QWidget& finestra) {
            Misura(finestra);
            velto::test::AggiungiDifetti(difetti, finestra, velto::test::Esplora(finestra));
        },
        registro_.messaggi);
}

}  // namespace
