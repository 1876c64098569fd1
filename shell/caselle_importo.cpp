/*
 * Builds both amount boxes of a window and picks between them by the currency mode that
 * Gen.InLire() reports at each call.
 */
#include "caselle_importo.h"

#include "decifield.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

CaselleImporto::CaselleImporto(QWidget* genitore, const QString& nomeLire, const QString& nomeEuro, bool negativi)
    : lire(new Wholefield(genitore)), euro(new Decifield(genitore)) {
    lire->setObjectName(nomeLire);
    euro->setObjectName(nomeEuro);
    // With negativi, the Lire box gets a minimum of -1e12 and the Euro box keeps its own. Without
    // it, only the Euro box gets minimum 0.
    if (negativi)
        lire->setValoreMin(-1e12);
    else
        euro->setValoreMin(0);
    euro->setNumeroCifreDecimali(2);
}

void CaselleImporto::MostraValuta(bool presente) const {
    lire->setVisible(presente && Gen.InLire());
    euro->setVisible(presente && !Gen.InLire());
}

// The mode is read again at each call, so the box returned follows a change of mode.
ControlloNumerico& CaselleImporto::Casella() const {
    if (Gen.InLire())
        return *lire;
    return *euro;
}

}  // namespace velto
