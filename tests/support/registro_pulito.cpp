// Binaries that test on the shell start every test with its registry empty
// too (see stato_pulito.h). Linked as an object, so that this registration
// runs without anything calling into the file.
#include "registro.h"
#include "stato_pulito.h"

namespace {

[[maybe_unused]] const bool kRegistroPulito = (velto::test::AzzeraPrimaDiOgniTest(velto::SvuotaRegistro), true);

}  // namespace
