#pragma once
// The fee statement of a design and works-direction case (fee code "PDL").
#include "caso_pdl.h"

namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and prints the whole statement, from its heading
// to its totals, to the open statement document Gen.CanaleDocumento, in the
// currency of Gen.ModoLire; the advances of the case go into Gen. A case file
// that does not read throws ErroreFile before anything is printed. The
// scratch file contemp never outlives the call.
void CalcoloParcellaPDL();

}  // namespace velto
