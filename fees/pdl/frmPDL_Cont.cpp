#include "frmPDL_Cont.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"

namespace velto {

namespace {

struct TipoLavori {
    const char* testo;
    const char* coefficienteMostrato;
    double coefficiente;
};

constexpr TipoLavori kTipi[] = {
    {"NORMALI LAVORI EDILI", "1,00", 1.00},
    {"RIPARAZIONI E TRASFORMAZIONI", "1,20", 1.20},
    {"AGGIUNTE ED AMPLIAMENTI", "1,10", 1.10},
    {"ORDINARIE MANUTENZIONI", "1,40", 1.40},
};

}  // namespace

double frmPDL_Cont::Coefficiente(const QString& risposta) {
    for (int i = 0; i < 4; ++i) {
        if (risposta == QString::number(i + 1))
            return kTipi[i].coefficiente;
    }
    return 0;
}

QString frmPDL_Cont::RispostaDelCoefficiente(double coefficiente) {
    for (int i = 0; i < 4; ++i) {
        if (coefficiente == kTipi[i].coefficiente)
            return QString::number(i + 1);
    }
    return "0";
}

void frmPDL_Cont::CreaControlli() {
    setWindowTitle("PARCELLA PROGETTAZIONE E D.L. ");
    auto* colonna = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox("TIPO DI LAVORI EDILI ", this);
    Frame1->setObjectName("Frame1");
    // The coefficients stand in a column of their own, aligned whatever the
    // width of the texts before them.
    auto* opzioni = new QGridLayout(Frame1);
    opzioni->setColumnStretch(0, 1);
    for (int i = 0; i < 4; ++i) {
        const TipoLavori& tipo = kTipi[i];
        Option_[i] = new QRadioButton(tipo.testo, Frame1);
        Option_[i]->setObjectName(QString("Option%1").arg(i + 1));
        opzioni->addWidget(Option_[i], i, 0);
        opzioni->addWidget(Etichetta(Frame1, QString("lblCoefficiente%1").arg(i + 1), tipo.coefficienteMostrato), i, 1,
                           Qt::AlignRight);
    }
    colonna->addWidget(Frame1);
    Command1_ = PiedeOK(this, colonna, "Command1");
    connect(Command1_, &QPushButton::clicked, this, &frmPDL_Cont::Command1_Click);
}

void frmPDL_Cont::AlCaricamento() {
    CentraForm(*this);
    const double coefficiente = Coefficiente(risposta_);
    int scelta = 0;
    for (int i = 0; i < 4; ++i) {
        if (kTipi[i].coefficiente == coefficiente)
            scelta = i;
    }
    Option_[scelta]->setChecked(true);
}

void frmPDL_Cont::Command1_Click() {
    for (int i = 0; i < 4; ++i) {
        if (Option_[i]->isChecked())
            risposta_ = QString::number(i + 1);
    }
    Nascondi();
}

}  // namespace velto
