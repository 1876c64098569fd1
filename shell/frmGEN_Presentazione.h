#pragma once
// The splash window of the first activation: no title, no buttons; the
// first key pressed closes it, mouse clicks do nothing.
#include "finestra.h"

namespace velto {

class frmGEN_Presentazione : public Finestra {
    Q_OBJECT
public:
    frmGEN_Presentazione();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace velto
