/*
 * Builds the shared O.K. button through PiedeOK, then recolours only its Button palette role, so
 * the rest of its look stays as PiedeOK made it.
 */
#include "piede_ok_sup.h"

#include <QBoxLayout>
#include <QPalette>
#include <QPushButton>

#include "controlli_nominati.h"

namespace velto {

QPushButton* PiedeOKSUP(QWidget* finestra, QBoxLayout* colonna) {
    QPushButton* ok = PiedeOK(finestra, colonna, "btnOK", Qt::AlignHCenter);
    QPalette tavolozza = ok->palette();
    tavolozza.setColor(QPalette::Button, QColor(255, 255, 192));
    ok->setPalette(tavolozza);
    return ok;
}

}  // namespace velto
