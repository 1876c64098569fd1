/*
 * Builds the information window: the main picture scaled to the window's width, the program's name
 * and, in bold, a version label whose text AlCaricamento fills in when the window opens.
 */
#include "frm_gen_informa.h"

#include <QLabel>
#include <QVBoxLayout>

#include "immagine_principale.h"

namespace velto {

void frmGEN_Informa::CreaControlli() {
    setWindowTitle(QStringLiteral("VELTO 2002 - INFORMAZIONI"));
    auto* colonna = new QVBoxLayout(this);
    auto* immagine = new QLabel(this);
    immagine->setObjectName("Image1");
    // scaledToWidth keeps the aspect ratio, so the height follows from the 495-pixel width.
    immagine->setPixmap(ImmaginePrincipale().scaledToWidth(495, Qt::SmoothTransformation));
    colonna->addWidget(immagine);
    auto* programma = new QLabel(QStringLiteral("VELTO 2002 - Parcelle professionali di ingegneri e architetti"), this);
    programma->setObjectName("Label1");
    programma->setAlignment(Qt::AlignCenter);
    colonna->addWidget(programma);
    auto* versione = new QLabel(this);
    versione->setObjectName("Label2");
    versione->setAlignment(Qt::AlignCenter);
    QFont grassetto = versione->font();
    grassetto.setBold(true);
    versione->setFont(grassetto);
    colonna->addWidget(versione);
}

void frmGEN_Informa::AlCaricamento() {
    CentraForm(*this);
    // Finds the label by the object name CreaControlli gave it, so CreaControlli must run first.
    findChild<QLabel*>("Label2")->setText(QStringLiteral(" VERSIONE : ") + QStringLiteral("3.02.02"));
}

}  // namespace velto
