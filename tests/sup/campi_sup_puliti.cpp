// The procedure-support case fields live for the whole run: every test
// starts from them as the program starts, a new case (see stato_pulito.h).
#include "caso_sup.h"
#include "stato_pulito.h"

namespace {

[[maybe_unused]] const bool kCampiSUPPuliti =
    (velto::test::AzzeraPrimaDiOgniTest([] { velto::CampiCasoSUP() = velto::CasoSUP{}; }), true);

}  // namespace
