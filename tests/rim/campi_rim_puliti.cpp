// The building-survey case fields live for the whole run: every test starts
// from them as the program starts, all zero (see stato_pulito.h).
#include "caso_rim.h"
#include "stato_pulito.h"

namespace {

[[maybe_unused]] const bool kCampiRIMPuliti =
    (velto::test::AzzeraPrimaDiOgniTest([] { velto::CampiCasoRIM() = velto::CasoRIM{}; }), true);

}  // namespace
