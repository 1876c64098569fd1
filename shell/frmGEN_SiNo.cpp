#include "frmGEN_SiNo.h"

#include "controlli_nominati.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto {

void frmGEN_SiNo::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    Label1_ = Etichetta(this, "Label1", "");
    Label1_->setWordWrap(true);
    Avvertenza_ = new QPlainTextEdit(this);
    Avvertenza_->setObjectName("Avvertenza");
    Avvertenza_->setReadOnly(true);
    Avvertenza_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OptionSI_ = new QRadioButton("- SI", this);
    OptionSI_->setObjectName("OptionSI");
    OptionNO_ = new QRadioButton("- NO", this);
    OptionNO_->setObjectName("OptionNO");
    Command1_ = Pulsante(this, "Command1", "&O.K.");
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(OptionSI_);
    opzioni->addWidget(OptionNO_);
    opzioni->addStretch();
    opzioni->addWidget(Command1_);
    colonna->addWidget(Label1_);
    colonna->addWidget(Avvertenza_);
    colonna->addLayout(opzioni);
    setMinimumWidth(480);
    connect(Command1_, &QPushButton::clicked, this, &frmGEN_SiNo::Command1_Click);
}

void frmGEN_SiNo::AlCaricamento() { CentraForm(*this); }

void frmGEN_SiNo::AllAttivazione() {
    if (Avvertenza_->toPlainText().isEmpty()) {
        Avvertenza_->hide();
        adjustSize();
        CentraForm(*this);
    }
}

void frmGEN_SiNo::Risposta(const QString& risposta) {
    Carica();
    (risposta == "SI" ? OptionSI_ : OptionNO_)->setChecked(true);
}

QLabel& frmGEN_SiNo::Label1() { return Controllo(Label1_); }

QPlainTextEdit& frmGEN_SiNo::Avvertenza() { return Controllo(Avvertenza_); }

void frmGEN_SiNo::Command1_Click() {
    risposta_ = OptionSI_->isChecked() ? "SI" : "NO";
    Scarica();
}

}  // namespace velto
