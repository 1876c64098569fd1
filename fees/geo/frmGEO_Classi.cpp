#include "frmGEO_Classi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"

namespace velto {

namespace {

const char* const kSottoclassi[] = {
    "1 - FABBRICATI ED OPERE DI URBANIZZAZIONE", "2 - STRADE E FERROVIE IN PIANURA",
    "3 - STRADE E FERROVIE IN COLLINA O MONTAGNA. FUNIVIE o FUNICOLARI",
    "4 - GALLERIE, AEROPORTI, DIGHE, FRANE, CONSOLIDAMENTI.OPERE IDRAULICHE E DI NAVIGAZIONE"};

}  // namespace

void frmGEO_Classi::CreaControlli() {
    setObjectName("frmGEO_Classi");
    setWindowTitle("SOTTOCLASSI GEOTECNICHE");
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Etichetta(this, "Label1", ""));
    auto* Frame1 = new QGroupBox("SOTTOCLASSI", this);
    Frame1->setObjectName("Frame1");
    auto* opzioni = new QVBoxLayout(Frame1);
    for (int s = 1; s <= 4; ++s) {
        Option_[s] = new QRadioButton(kSottoclassi[s - 1], Frame1);
        Option_[s]->setObjectName(QString("Option%1").arg(s));
        opzioni->addWidget(Option_[s]);
    }
    colonna->addWidget(Frame1);

    auto* pulsanti = new QHBoxLayout;
    Command1_ = Pulsante(this, "Command1", "&O.K.");
    Command2_ = Pulsante(this, "Command2", "FINE INPUT SOTTOCLASSI");
    pulsanti->addWidget(Command1_);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2_);
    colonna->addLayout(pulsanti);

    connect(Command1_, &QPushButton::clicked, this, &frmGEO_Classi::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &frmGEO_Classi::Command2_Click);
}

void frmGEO_Classi::AlCaricamento() {
    CentraForm(*this);
    for (int s = 1; s <= 4; ++s) {
        if (Classe == QString::number(s))
            Option_[s]->setChecked(true);
    }
}

void frmGEO_Classi::Command1_Click() {
    for (int s = 1; s <= 4; ++s) {
        if (Option_[s]->isChecked())
            Classe = QString::number(s);
    }
    Nascondi();
}

void frmGEO_Classi::Command2_Click() {
    Classe = "0";
    Nascondi();
}

}  // namespace velto
