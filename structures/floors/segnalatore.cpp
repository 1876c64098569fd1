/*
 * Builds the marker label through Etichetta, makes it bold and red, and hides it only after
 * TieniIlPosto has been applied to it.
 */
#include "segnalatore.h"

#include <QLabel>

#include "controlli_nominati.h"

namespace velto {

QLabel* Segnalatore(QWidget* genitore, const QString& nome) {
    QLabel* segno = Etichetta(genitore, nome, " >");
    QFont grassetto = segno->font();
    grassetto.setBold(true);
    segno->setFont(grassetto);
    QPalette rosso = segno->palette();
    rosso.setColor(QPalette::WindowText, Qt::red);
    segno->setPalette(rosso);
    TieniIlPosto({segno});
    segno->hide();
    return segno;
}

}  // namespace velto
