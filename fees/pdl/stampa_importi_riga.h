#pragma once
// Works-amount lines of the design and works-direction statement: a label
// from column 2 and the amount in the works column at column 48.
#include <string>
#include <string_view>

#include "caso_pdl.h"

namespace velto {

// One such line on the statement document; the amount takes the value shown.
void StampaLineaImportoPDL(std::string_view etichetta, double& importo);

// The amount lines of one lotto period, each only when its amount calls
// for it (works and works direction above 3, the others not 0); every
// amount printed takes its shown value in the row.
void StampaImportiRigaPDL(RigaPDL& riga, const std::string& TipoParcella);

}  // namespace velto
