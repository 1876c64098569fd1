#include "frmGEO_Tariffe.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"

namespace velto {

void frmGEO_Tariffe::CreaControlli() {
    setObjectName("frmGEO_Tariffe");
    setWindowTitle("PERIODI TARIFFARI PER PRESTAZIONI GEOTECNICHE");
    auto* colonna = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox("PERIODI", this);
    Frame1->setObjectName("Frame1");
    auto* opzioni = new QVBoxLayout(Frame1);
    for (int p = 1; p <= 5; ++p) {
        Option_[p] = new QRadioButton(Frame1);
        Option_[p]->setObjectName(QString("Option%1").arg(p));
        opzioni->addWidget(Option_[p]);
    }
    colonna->addWidget(Frame1);

    auto* pulsanti = new QHBoxLayout;
    Command1_ = Pulsante(this, "Command1", "&O.K.");
    Command2_ = Pulsante(this, "Command2", "FINE INPUT PERIODI");
    pulsanti->addWidget(Command1_);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2_);
    colonna->addLayout(pulsanti);
    setMinimumWidth(420);

    connect(Command1_, &QPushButton::clicked, this, &frmGEO_Tariffe::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &frmGEO_Tariffe::Command2_Click);
}

void frmGEO_Tariffe::AlCaricamento() {
    for (int p = 1; p <= 5; ++p) {
        Option_[p]->setVisible(!Etichette[p].isEmpty());
        Option_[p]->setChecked(Tariffa == QString::number(p));
        Option_[p]->setText(Etichette[p]);
    }
    CentraForm(*this);
}

void frmGEO_Tariffe::Command1_Click() {
    for (int p = 1; p <= 5; ++p) {
        if (Option_[p]->isChecked())
            Tariffa = QString::number(p);
    }
    Nascondi();
}

void frmGEO_Tariffe::Command2_Click() {
    Tariffa = "0";
    Nascondi();
}

}  // namespace velto
