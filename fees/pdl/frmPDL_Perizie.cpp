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
    colonna->addWidget(velto::Linea(this, "Line1"));
    colonna->addWidget(velto::Etichetta(this, "Label2", "NUMERO  PERIZIE NEL PERIODO TARIFFARIO"));
    colonna->addWidget(velto::Linea(this, "Line2"));
    wfNumeroPerizie_ = new velto::Wholefield(this);
    wfNumeroPerizie_->setObjectName("wfNumeroPerizie");
    wfNumeroPerizie_->setValoreMax(MassimoPerizie);
    colonna->addWidget(wfNumeroPerizie_);
    Command1_ = velto::PiedeOK(this, colonna, "Command1", Qt::AlignRight, "Line3");
    colonna->addWidget(velto::Linea(this, "Line4"));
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
