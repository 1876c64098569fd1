/*
 * Checks the boxes in order and stops at the first visible one that refuses its text, which
 * SegnalaRifiuto then reports; hidden boxes always pass.
 */
#include "caselle_accettabili.h"

#include "controllo_base.h"

namespace velto {

bool CasellaRifiutata(const QWidget& finestra, ControlloBase* casella) {
    if (!casella->isVisibleTo(&finestra) || casella->Accettabile())
        return false;
    casella->SegnalaRifiuto();
    return true;
}

bool CaselleAccettabili(const QWidget& finestra, std::initializer_list<ControlloBase*> caselle) {
    for (ControlloBase* casella : caselle)
        if (CasellaRifiutata(finestra, casella))
            return false;
    return true;
}

}  // namespace velto
