#pragma once
// The about window: the program, its edition year and its version; closed
// from its close box.
#include "finestra.h"

namespace velto {

class frmGEN_Informa : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;
};

}  // namespace velto
