/*
 * Builds the option frame and the two buttons of a numbered-option window, and turns a button
 * press into the value held by reference in the derived window. CreaOpzioni fills Option_ from
 * slot 1 and records how many options there are; SelezionaValore and both click handlers then walk
 * exactly that many, so CreaOpzioni must run before them. Both buttons write the value and then
 * hide the window, leaving the reading to the caller.
 */
#include "scelta_con_fine.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"

namespace velto {

void SceltaConFine::CreaOpzioni(QVBoxLayout* colonna, const QString& titolo, int opzioni, const QString& nome) {
    opzioni_ = opzioni;
    auto* Frame1 = new QGroupBox(titolo, this);
    Frame1->setObjectName("Frame1");
    auto* elenco = new QVBoxLayout(Frame1);
    // Option_ has slots 1 to 5 only, so opzioni must be at most 5.
    for (int n = 1; n <= opzioni_; ++n) {
        Option_[n] = new QRadioButton(Frame1);
        // The number fills %1: the default "Option%1" with n = 3 names the button "Option3".
        Option_[n]->setObjectName(nome.arg(n));
        elenco->addWidget(Option_[n]);
    }
    colonna->addWidget(Frame1);
}

void SceltaConFine::CreaPulsanti(QVBoxLayout* colonna, const QString& fine) {
    auto* pulsanti = new QHBoxLayout;
    QPushButton* Command1 = Pulsante(this, "Command1", "&O.K.");
    QPushButton* Command2 = Pulsante(this, "Command2", fine);
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    colonna->addLayout(pulsanti);
    connect(Command1, &QPushButton::clicked, this, &SceltaConFine::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SceltaConFine::Command2_Click);
}

void SceltaConFine::SelezionaValore() {
    // Exclusive options cannot otherwise be all unticked: a window shown
    // again keeps the last choice until told.
    for (int n = 1; n <= opzioni_; ++n) {
        Option_[n]->setAutoExclusive(false);
        // A value of "2" ticks Option_[2] alone; "0", or any text that is no option's number,
        // leaves every option unticked.
        Option_[n]->setChecked(valore_ == QString::number(n));
        Option_[n]->setAutoExclusive(true);
    }
}

void SceltaConFine::Command1_Click() {
    // With SenzaScelta::Zero the value starts from "0", so O.K. with nothing ticked gives "0";
    // otherwise the previous value stays.
    if (senzaScelta_ == SenzaScelta::Zero)
        valore_ = "0";
    // If several options were ticked, the highest ticked number wins.
    for (int n = 1; n <= opzioni_; ++n) {
        if (Option_[n]->isChecked())
            valore_ = QString::number(n);
    }
    Nascondi();
}

void SceltaConFine::Command2_Click() {
    // The end button gives "0" whatever is ticked.
    valore_ = "0";
    Nascondi();
}

}  // namespace velto
