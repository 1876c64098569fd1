#include "caselle_accettabili.h"

#include "controllo_base.h"

namespace velto {

bool CaselleAccettabili(const QWidget& finestra, std::initializer_list<ControlloBase*> caselle) {
    for (ControlloBase* casella : caselle) {
        if (casella->isVisibleTo(&finestra) && !casella->Accettabile()) {
            casella->SegnalaRifiuto();
            return false;
        }
    }
    return true;
}

}  // namespace velto
