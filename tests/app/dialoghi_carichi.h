#pragma once
// The load dialogs that the floor, cantilever and balcony windows open, and
// the balcony's stone picker, each shown as its window shows it, with what a
// user does first in it (see Esplora): every panel of the permanent loads
// opened; the cantilever's end dialog twice, for the end load and for the end
// couple, each with the last option ("Altro") picked, which shows its box.
// The window tests try every one of them:
//
//   for (const DialogoDeiCarichi& d : DialoghiDeiCarichi()) EXPECT_TRUE(EsploraModale(d.apri, d.mosse));
#include <functional>
#include <vector>

#include "misure_comune.h"

namespace velto::test {

struct DialogoDeiCarichi {
    std::function<void()> apri;  // shows the dialog modally
    Mosse mosse;
};

const std::vector<DialogoDeiCarichi>& DialoghiDeiCarichi();

}  // namespace velto::test
