#include "frmPDL_Perizie.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "wholefield.h"

void frmPDL_Perizie::CreaControlli() {
    setWindowTitle("PERIZIE DI VARIANTE");
    auto* colonna = new QVBoxLayout(this);
    auto linea = [this, colonna](int n) {
        auto* line = new QFrame(this);
        line->setObjectName(QString("Line%1").arg(n));
        line->setFrameShape(QFrame::HLine);
        colonna->addWidget(line);
    };
    linea(1);
    auto* Label2 = new QLabel("NUMERO  PERIZIE NEL PERIODO TARIFFARIO", this);
    Label2->setObjectName("Label2");
    colonna->addWidget(Label2);
    linea(2);
    wfNumeroPerizie_ = new velto::Wholefield(this);
    wfNumeroPerizie_->setObjectName("wfNumeroPerizie");
    wfNumeroPerizie_->setValoreMax(MassimoPerizie);
    colonna->addWidget(wfNumeroPerizie_);
    linea(3);
    Command1_ = velto::Pulsante(this, "Command1", "&O.K.");
    colonna->addWidget(Command1_, 0, Qt::AlignRight);
    linea(4);
    connect(Command1_, &QPushButton::clicked, this, &frmPDL_Perizie::Command1_Click);
}

void frmPDL_Perizie::AlCaricamento() { velto::CentraForm(*this); }

void frmPDL_Perizie::Command1_Click() {
    if (!wfNumeroPerizie_->Accettabile()) {
        wfNumeroPerizie_->setFocus(Qt::OtherFocusReason);  // no more reports than a row holds
        return;
    }
    Nascondi();
}

velto::Wholefield& frmPDL_Perizie::wfNumeroPerizie() { return Controllo(wfNumeroPerizie_); }
