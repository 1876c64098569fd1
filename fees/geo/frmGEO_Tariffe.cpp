/*
 * Lays out five period options with the two buttons of SceltaConFine, then at each load labels
 * them from Etichette and selects Tariffa.
 */
#include "frmGEO_Tariffe.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace velto {

void frmGEO_Tariffe::CreaControlli() {
    setObjectName("frmGEO_Tariffe");
    setWindowTitle("PERIODI TARIFFARI PER PRESTAZIONI GEOTECNICHE");
    auto* colonna = new QVBoxLayout(this);
    CreaOpzioni(colonna, "PERIODI", 5);
    CreaPulsanti(colonna, "FINE INPUT PERIODI");
    setMinimumWidth(420);
}

void frmGEO_Tariffe::AlCaricamento() {
    for (int p = 1; p <= 5; ++p) {
        // Index 0 of Etichette is unused; an empty label hides its option.
        Option_[p]->setVisible(!Etichette[p].isEmpty());
        Option_[p]->setText(Etichette[p]);
    }
    SelezionaValore();
    CentraForm(*this);
}

}  // namespace velto
