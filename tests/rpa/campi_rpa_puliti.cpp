// The topographic-survey case fields live for the whole run: every test starts
// from them as the program starts, all zero (see stato_pulito.h).
#include "caso_rpa.h"
#include "stato_pulito.h"

namespace {

[[maybe_unused]] const bool kCampiRPAPuliti =
    (velto::test::AzzeraPrimaDiOgniTest([] { velto::CampiCasoRPA() = velto::CasoRPA{}; }), true);

}  // namespace
