/*
 * Builds and runs the window for one period's amounts of a geotechnical row: the design amount and
 * the directed works amount. Each amount has a Lire box and a Euro box stacked in the same grid
 * cell, and MostraValuta shows the one for the case's currency. The hint under the directed amount
 * follows the kind of statement held in Tipo. Progetto and Diretti call Carica before handing back
 * the box in use. O.K. hides the window only when both boxes hold acceptable values.
 */
#include "frmGEO_Importi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

void frmGEO_Importi::CreaControlli() {
    setObjectName("frmGEO_Importi");
    setWindowTitle("PRESTAZIONI GEOTECNICHE");
    auto* colonna = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox("Importi nel Periodo Tariffario", this);
    Frame1->setObjectName("Frame1");
    auto* griglia = new QGridLayout(Frame1);

    progetto_ = CaselleImporto(Frame1, "wfImporto1", "dfImporto1", true);
    diretti_ = CaselleImporto(Frame1, "wfImporto2", "dfImporto2");
    // Both boxes get the tooltip because either one may be the box shown.
    for (QWidget* casella : {static_cast<QWidget*>(progetto_.lire), static_cast<QWidget*>(progetto_.euro)})
        casella->setToolTip("Importo a base d'asta dei Lavori di progetto");
    Label6_ = Etichetta(Frame1, "Label6", "");
    Label6_->setWordWrap(true);
    auto* Label9 = Etichetta(Frame1, "Label9", "Negativo per escluderlo dal calcolo dell'onorario");
    Label9->setWordWrap(true);
    auto* Label1 = Etichetta(Frame1, "Label1", "VALE LA DATA DI ESPLETAMENTO DELL'INCARICO");
    auto* Label4 = Etichetta(Frame1, "Label4", "VALE LA DATA DI EMISSIONE DEL S.A.L.");
    for (QLabel* etichetta : {Label1, Label4}) etichetta->setWordWrap(true);

    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(Etichetta(Frame1, "Label2", "PROGETTAZIONE"), 1, 0);
    griglia->addWidget(progetto_.lire, 2, 0);
    // Shares the Lire box's cell; only one of the two shows for a given currency.
    griglia->addWidget(progetto_.euro, 2, 0);
    griglia->addWidget(Label9, 3, 0, Qt::AlignTop);
    griglia->addWidget(Label4, 0, 1);
    griglia->addWidget(Etichetta(Frame1, "Label3", "DIREZIONE LAVORI"), 1, 1);
    griglia->addWidget(diretti_.lire, 2, 1);
    griglia->addWidget(diretti_.euro, 2, 1);
    griglia->addWidget(Label6_, 3, 1, Qt::AlignTop);
    Image1_ = new EmblemaEuro(Frame1);
    Image1_->setObjectName("Image1");
    griglia->addWidget(Image1_, 2, 2);
    griglia->setColumnMinimumWidth(0, 240);
    griglia->setColumnMinimumWidth(1, 240);
    griglia->setRowMinimumHeight(3, 60);
    colonna->addWidget(Frame1);

    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter);
    connect(Command1_, &QPushButton::clicked, this, &frmGEO_Importi::Command1_Click);
}

void frmGEO_Importi::AlCaricamento() {
    CentraForm(*this);
    // For any Tipo outside these four, the label keeps the text it already had.
    if (Tipo == "NORMALE" || Tipo == "INTERROTTA" || Tipo == "SCISSA")
        Label6_->setText(
            "Dare l'importo lordo revisionato dei lavori già diretti fino a quel S.A.L. e ricadenti "
            "nel periodo tariffario");
    else if (Tipo == "CONSUNTIVA")
        Label6_->setText("Dare l'importo lordo revisionato ");
    progetto_.MostraValuta();
    diretti_.MostraValuta();
    // The Euro emblem shows only when the case is not in Lire.
    Image1_->setVisible(!Gen.InLire());
}

ControlloNumerico& frmGEO_Importi::Progetto() {
    // Carica runs before the box is returned.
    Carica();
    return progetto_.Casella();
}

ControlloNumerico& frmGEO_Importi::Diretti() {
    Carica();
    return diretti_.Casella();
}

// A box still holding a value it refused keeps the window open: it says why
// and takes the focus.
void frmGEO_Importi::Command1_Click() {
    if (!CaselleAccettabili(*this, {&progetto_.Casella(), &diretti_.Casella()}))
        return;
    // Reached only once both boxes are accepted; hiding the window leaves their values for the
    // caller to read.
    Nascondi();
}

}  // namespace velto
