/*
 * Asks whether to start a new fee (NUOVA PARCELLA) or change the saved data (VARIAZIONE DATI). A
 * click stores "NUOVA" or "VARIAZIONE" in risposta_ and unloads the form, so the caller reads the
 * answer once the form has closed.
 */
#include "frm_gen_nuovocaso.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace velto {

frmGEN_NuovoCaso::frmGEN_NuovoCaso() { setObjectName("frmGEN_NuovoCaso"); }

void frmGEN_NuovoCaso::CreaControlli() {
    setWindowTitle(" VELTO 2002 :  INTRODUZIONE DATI ");
    auto* riga = new QHBoxLayout(this);
    cmdNuova_ = new QPushButton("NUOVA PARCELLA", this);
    cmdNuova_->setObjectName("cmdNuova");
    cmdVARIAZIONE_ = new QPushButton("VARIAZIONE DATI", this);
    cmdVARIAZIONE_->setObjectName("cmdVARIAZIONE");
    for (QPushButton* pulsante : {cmdNuova_, cmdVARIAZIONE_}) {
        // Neither button becomes the default one when it takes the focus.
        pulsante->setAutoDefault(false);
        pulsante->setMinimumSize(180, 48);
        riga->addWidget(pulsante);
    }
    connect(cmdNuova_, &QPushButton::clicked, this, [this] { Rispondi("NUOVA"); });
    connect(cmdVARIAZIONE_, &QPushButton::clicked, this, [this] { Rispondi("VARIAZIONE"); });
}

void frmGEN_NuovoCaso::AlCaricamento() { CentraForm(*this); }

void frmGEN_NuovoCaso::Rispondi(const QString& risposta) {
    // The answer is stored before Scarica, so it is already in place when the form goes away.
    risposta_ = risposta;
    Scarica();
}

}  // namespace velto
