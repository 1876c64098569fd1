/*
 * Window listing three services of a multi-service fee as check boxes. Its menu bar has one
 * action, which shows a notice that each service's data come from the input of its own
 * single-service fee. OK hides the window only when at least one box is ticked; otherwise it shows
 * a warning and the window stays open.
 */
#include "frmPLU_Dati.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "messaggio.h"

namespace velto {

void frmPLU_Dati::CreaControlli() {
    setWindowTitle("PARCELLA PLURIPRESTAZIONE");
    auto* colonna = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    auto* Avvertenze = menu->addAction("Avvertenza");
    Avvertenze->setObjectName("Avvertenze");
    // setMenuBar places the bar above the layout's contents instead of among them.
    colonna->setMenuBar(menu);

    auto* Frame1 = new QGroupBox("PRESTAZIONI", this);
    Frame1->setObjectName("Frame1");
    auto* caselle = new QVBoxLayout(Frame1);
    const char* const prestazioni[] = {"PRESTAZIONE ESECUZIONE LAVORI ( tariffa 4-4-2001)",
                                       "REDAZIONE PIANI PARTICELLARI DI ESPROPRIO", "RILIEVO DI MANUFATTI"};
    for (int i = 0; i < 3; ++i) {
        chkPrestazione_[i] = new QCheckBox(prestazioni[i], Frame1);
        // The names run from chkPrestazione(0) to chkPrestazione(2), by index.
        chkPrestazione_[i]->setObjectName(QString("chkPrestazione(%1)").arg(i));
        caselle->addWidget(chkPrestazione_[i]);
    }
    colonna->addWidget(Frame1);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignRight, "Line1");

    connect(Avvertenze, &QAction::triggered, this, &frmPLU_Dati::Avvertenze_Click);
    connect(Command1_, &QPushButton::clicked, this, &frmPLU_Dati::Command1_Click);
}

void frmPLU_Dati::AlCaricamento() { CentraForm(*this); }

void frmPLU_Dati::Avvertenze_Click() {
    Messaggio(
        "I dati relativi alle singole prestazioni vanno immessi tramite l'input dati\n\n"
        "delle corrispondenti parcelle monoprestazionali.",
        Pulsanti::OK, Icona::Informazione, "AVVERTENZA");
}

void frmPLU_Dati::Command1_Click() {
    int spuntate = 0;
    // This counts the ticked boxes; any count above zero is enough to close, for example one
    // ticked box out of three.
    for (QCheckBox* casella : chkPrestazione_) spuntate += casella->isChecked() ? 1 : 0;
    if (spuntate != 0) {
        Nascondi();
        return;
    }
    // With no box ticked the window stays shown after the warning.
    Messaggio("Non sono state specificate le singole prestazioni.", Pulsanti::OK, Icona::Informazione, "AVVERTENZA");
}

}  // namespace velto
