/*
 * Builds the information window: a scaled picture, the program's name and a bold version label.
 * The version text is set at each loading, after the labels exist.
 */
#include "frmGEN_Informa.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "immagine_principale.h"

namespace velto {

void frmGEN_Informa::CreaControlli() {
    setWindowTitle("VELTO 2002 - INFORMAZIONI");
    auto* colonna = new QVBoxLayout(this);
    auto* immagine = Etichetta(this, "Image1", QString());
    immagine->setPixmap(ImmagineRidotta(495));
    colonna->addWidget(immagine);
    auto* programma = Etichetta(this, "Label1", "VELTO 2002 - Parcelle professionali di ingegneri e architetti");
    programma->setAlignment(Qt::AlignCenter);
    colonna->addWidget(programma);
    auto* versione = Etichetta(this, "Label2", QString());
    versione->setAlignment(Qt::AlignCenter);
    QFont grassetto = versione->font();
    grassetto.setBold(true);
    versione->setFont(grassetto);
    colonna->addWidget(versione);
}

void frmGEN_Informa::AlCaricamento() {
    CentraForm(*this);
    // The label is found by the object name given in `CreaControlli`; the two names must stay the
    // same.
    findChild<QLabel*>("Label2")->setText(QString(" VERSIONE : ") + "3.02.02");
}

}  // namespace velto
