// The load dialogs that the floor, cantilever and balcony windows open, and
// the balcony's stone picker, each tried out with its own panels and choices
// (DialoghiDeiCarichi).
#include <gtest/gtest.h>

#include "dialoghi_carichi.h"
#include "misure_comune.h"

namespace {

using velto::test::DialoghiDeiCarichi;
using velto::test::DialogoDeiCarichi;

class MisureCarichi : public velto::test::ProvaMisure {};

TEST_F(MisureCarichi, DialoghiDeiCarichi) {
    for (const DialogoDeiCarichi& dialogo : DialoghiDeiCarichi())
        EXPECT_TRUE(EsploraModale(dialogo.apri, dialogo.mosse));
}

}  // namespace
