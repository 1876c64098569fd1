#include "frmPDL_Tariffe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "decreti.h"

namespace velto {

void frmPDL_Tariffe::CreaControlli() {
    setWindowTitle("DATA DI ESECUZIONE DELLA PRESTAZIONE");
    auto* colonna = new QVBoxLayout(this);

    auto* intestazione = new QGridLayout;
    intestazione->addWidget(Etichetta(this, "Label1", "CLASSE"), 0, 0);
    Label3_ = Etichetta(this, "Label3", "Label3");
    intestazione->addWidget(Label3_, 0, 1);
    intestazione->addWidget(Etichetta(this, "Label2", "CATEGORIA"), 1, 0);
    Label4_ = Etichetta(this, "Label4", "Label4");
    intestazione->addWidget(Label4_, 1, 1);
    intestazione->setColumnStretch(1, 1);
    colonna->addLayout(intestazione);

    Frame1_ = new QGroupBox("PERIODO DI VALIDITA' DEL", this);
    Frame1_->setObjectName("Frame1");
    auto* periodi = new QVBoxLayout(Frame1_);
    for (int i = 1; i <= 5; ++i) {
        Option1_[i] = new QRadioButton(QString::fromStdString(DecretoConValidita(std::to_string(i))), Frame1_);
        Option1_[i]->setObjectName(QString("Option1(%1)").arg(i));
        periodi->addWidget(Option1_[i]);
    }
    colonna->addWidget(Frame1_);

    auto* pulsanti = new QHBoxLayout;
    Command1_ = Pulsante(this, "Command1", "&O.K.");
    Command2_ = Pulsante(this, "Command2", "FINE INPUT PERIODI");
    pulsanti->addWidget(Command1_);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2_);
    colonna->addLayout(pulsanti);

    connect(Command1_, &QPushButton::clicked, this, &frmPDL_Tariffe::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &frmPDL_Tariffe::Command2_Click);
}

void frmPDL_Tariffe::AlCaricamento() { CentraForm(*this); }

void frmPDL_Tariffe::AllAttivazione() {
    for (int i = 1; i <= 5; ++i) Option1_[i]->setVisible(i > UltimoPeriodoEscluso);
    const int n = tariffa_.toInt();
    if (n >= 1 && n <= 5) {
        Option1_[n]->setChecked(true);
    } else {
        // No period to propose: nothing ticked, so O.K. reads "0".
        for (int i = 1; i <= 5; ++i) {
            Option1_[i]->setAutoExclusive(false);
            Option1_[i]->setChecked(false);
            Option1_[i]->setAutoExclusive(true);
        }
    }
}

QLabel& frmPDL_Tariffe::Label3() { return Controllo(Label3_); }

QLabel& frmPDL_Tariffe::Label4() { return Controllo(Label4_); }

void frmPDL_Tariffe::Command1_Click() {
    tariffa_ = "0";
    for (int i = 1; i <= 5; ++i) {
        if (Option1_[i]->isChecked()) {
            tariffa_ = QString::number(i);
            break;
        }
    }
    Nascondi();
}

void frmPDL_Tariffe::Command2_Click() {
    tariffa_ = "0";
    Nascondi();
}

}  // namespace velto
