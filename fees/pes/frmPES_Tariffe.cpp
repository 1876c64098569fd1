#include "frmPES_Tariffe.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "decreti.h"

namespace velto {

void frmPES_Tariffe::CreaControlli() {
    setWindowTitle("PERIZIE ESTIMATIVE : ESECUZIONE DELLA PRESTAZIONE");
    auto* colonna = new QVBoxLayout(this);

    auto* Frame1 = new QGroupBox("PERIODO DI VALIDITA' DEL", this);
    Frame1->setObjectName("Frame1");
    auto* periodi = new QVBoxLayout(Frame1);
    for (std::size_t i = 0; i < Option_.size(); ++i) {
        Option_[i] = new QRadioButton(Frame1);
        Option_[i]->setObjectName(QString("Option%1").arg(i + 1));
        periodi->addWidget(Option_[i]);
    }
    colonna->addWidget(Frame1);

    auto* Spiegazione = new QPlainTextEdit(this);
    Spiegazione->setObjectName("Spiegazione");
    Spiegazione->setReadOnly(true);
    Spiegazione->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Spiegazione->setFixedHeight(5 * Spiegazione->fontMetrics().lineSpacing());
    Spiegazione->setPlainText(
        "Fornire partendo dal meno recente i periodi tariffari in cui la prestazione si è svolta.");
    colonna->addWidget(Spiegazione);

    auto* pulsanti = new QHBoxLayout;
    Command1_ = Pulsante(this, "Command1", "&O.K.");
    Command2_ = Pulsante(this, "Command2", "FINE INPUT PERIODI");
    pulsanti->addWidget(Command1_);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2_);
    colonna->addLayout(pulsanti);

    connect(Command1_, &QPushButton::clicked, this, &frmPES_Tariffe::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &frmPES_Tariffe::Command2_Click);
}

void frmPES_Tariffe::AlCaricamento() {
    CentraForm(*this);
    for (std::size_t i = 0; i < Option_.size(); ++i)
        Option_[i]->setText(QString::fromStdString(" " + NomeDecreto(std::to_string(i + 1))));
    // Freshly built, no option is ticked: only the proposal, if it is a period.
    const int n = tariffa_.toInt();
    if (n >= 1 && n <= 5)
        Option_[n - 1]->setChecked(true);
}

void frmPES_Tariffe::Command1_Click() {
    tariffa_ = "0";
    for (std::size_t i = 0; i < Option_.size(); ++i) {
        if (Option_[i]->isChecked()) {
            tariffa_ = QString::number(i + 1);
            break;
        }
    }
    Nascondi();
}

void frmPES_Tariffe::Command2_Click() {
    tariffa_ = "0";
    Nascondi();
}

}  // namespace velto
