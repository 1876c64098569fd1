#pragma once
// Base services of Tab. B of D.M. 4-4-2001 performed in a public-works
// design lotto: a, b (preliminary), c, d, e (definitive), f, g, h, i
// (executive), l, l1 (works direction). Used as frmESL_Prestazioni says.
//
// An empty string ticks every box, as for a lotto that never came through
// the dialog. The case input clears SpuntaTutteSeVuota for a saved lotto
// that did, so that one saved with no box ticked shows none.
#include "frmESL_Prestazioni.h"

namespace velto {

class frmESL_PrestazioniBase : public frmESL_Prestazioni {
    Q_OBJECT
public:
    frmESL_PrestazioniBase();

    // Set by the caller before the load; kept until set again.
    bool SpuntaTutteSeVuota = true;

protected:
    void DopoLaSpunta() override;
};

}  // namespace velto
