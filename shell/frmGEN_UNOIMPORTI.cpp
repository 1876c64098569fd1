/*
 * Collects one amount in the box of the current currency mode, under labels and a frame title that
 * the caller fills in. The integer box and the two-decimal box share one grid cell. On load,
 * CaselleImporto shows the box of the mode and the Euro emblem is hidden in Lire mode. O.K. checks
 * the box and only hides the window, so the caller can read the value and then unload the window.
 */
#include "frmGEN_UNOIMPORTI.h"

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

void frmGEN_UNOIMPORTI::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    Frame_ = new QGroupBox(this);
    Frame_->setObjectName("Frame");
    auto* griglia = new QGridLayout(Frame_);
    Label1_ = Etichetta(Frame_, "Label1", "CLASSE/CATEGORIA");
    Label11_ = Etichetta(Frame_, "Label11", "");
    Label2_ = Etichetta(Frame_, "Label2", "TARIFFA");
    Label21_ = Etichetta(Frame_, "Label21", "");
    Line1_ = Linea(Frame_, "Line1");
    importo_ = CaselleImporto(Frame_, "Wholefield1", "Decifield1");
    emblema_ = new EmblemaEuro(Frame_);
    emblema_->setObjectName("Image1");
    griglia->addWidget(Label1_, 0, 0);
    griglia->addWidget(Label11_, 0, 1, 1, 2);
    griglia->addWidget(Label2_, 1, 0);
    griglia->addWidget(Label21_, 1, 1, 1, 2);
    griglia->addWidget(Line1_, 2, 0, 1, 3);
    // Both boxes take the same cell, so the one that MostraValuta leaves on show fills the space
    // beside the emblem.
    griglia->addWidget(importo_.lire, 3, 1);
    griglia->addWidget(importo_.euro, 3, 1);
    griglia->addWidget(emblema_, 3, 2);
    griglia->setColumnMinimumWidth(1, 200);
    colonna->addWidget(Frame_);
    cmdOK_ = PiedeOK(this, colonna, "cmdOK", Qt::AlignHCenter);
    setMinimumWidth(480);
    connect(cmdOK_, &QPushButton::clicked, this, &frmGEN_UNOIMPORTI::cmdOK_Click);
}

void frmGEN_UNOIMPORTI::AlCaricamento() {
    CentraForm(*this);
    importo_.MostraValuta();
    // Gen.InLire() is read at each load, so a change of currency mode between two entries takes
    // effect at the next load.
    emblema_->setVisible(!Gen.InLire());
}

ControlloNumerico& frmGEN_UNOIMPORTI::Importo() {
    // Loads the window first, so the caller can set the value before Mostra() and read it after.
    Carica();
    return importo_.Casella();
}

void frmGEN_UNOIMPORTI::cmdOK_Click() {
    // Only the box of the current mode is checked. When it is refused, O.K. returns and the window
    // stays on show.
    if (!CaselleAccettabili(*this, {&importo_.Casella()}))
        return;
    Nascondi();
}

}  // namespace velto
