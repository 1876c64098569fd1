#pragma once
// Registers the utility windows under the names the menus look up.
// Inline, so that it is compiled where the program registers every module.
#include "frmINA_INPENSIONE.h"
#include "frmUTI_CALCOLATRI.h"
#include "frmUTI_CONTABILIT.h"
#include "frmUTI_INTEREMORA.h"
#include "frmUTI_PERCENTUAL.h"
#include "registro.h"

namespace velto {

inline void RegistraUtilita() {
    RegistraAzione("frmUTI_CALCOLATRI", [] { Istanza<frmUTI_CALCOLATRI>().MostraNonModale(); });
    RegistraAzione("frmUTI_CONTABILIT", [] { Istanza<frmUTI_CONTABILIT>().Mostra(); });
    RegistraAzione("frmUTI_INTEREMORA", [] { Istanza<frmUTI_INTEREMORA>().Mostra(); });
    RegistraAzione("frmINA_INPENSIONE", [] { Istanza<frmINA_INPENSIONE>().Mostra(); });
    RegistraAzione("frmUTI_PERCENTUAL", [] { Istanza<frmUTI_PERCENTUAL>().Mostra(); });
}

}  // namespace velto
