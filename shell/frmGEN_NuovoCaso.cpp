/*
 * Asks whether to start a new fee statement or change the saved one. Each of the two buttons
 * stores its own answer word and unloads the window, so the caller reads Risposta() once Mostra()
 * returns.
 */
#include "frmGEN_NuovoCaso.h"

#include "controlli_nominati.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace velto {

void frmGEN_NuovoCaso::CreaControlli() {
    setWindowTitle(" VELTO 2002 :  INTRODUZIONE DATI ");
    auto* riga = new QHBoxLayout(this);
    cmdNuova_ = Pulsante(this, "cmdNuova", "NUOVA PARCELLA");
    cmdVARIAZIONE_ = Pulsante(this, "cmdVARIAZIONE", "VARIAZIONE DATI");
    for (QPushButton* pulsante : {cmdNuova_, cmdVARIAZIONE_}) {
        pulsante->setMinimumSize(180, 48);
        riga->addWidget(pulsante);
    }
    connect(cmdNuova_, &QPushButton::clicked, this, [this] { Rispondi("NUOVA"); });
    connect(cmdVARIAZIONE_, &QPushButton::clicked, this, [this] { Rispondi("VARIAZIONE"); });
}

void frmGEN_NuovoCaso::AlCaricamento() { CentraForm(*this); }

void frmGEN_NuovoCaso::Rispondi(const QString& risposta) {
    // Stored before Scarica(), so the word is already set when the caller reads it after the
    // window closes.
    risposta_ = risposta;
    Scarica();
}

}  // namespace velto
