/*
 * Window asking how many variant reports one row has, in a single whole-number box capped at
 * kMassimoPerizie (10). The caller sets and reads the box through wfNumeroPerizie. OK hides the
 * window only when the box accepts its value.
 */
#include "frmPDL_Perizie.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "wholefield.h"

namespace velto {

void frmPDL_Perizie::CreaControlli() {
    setWindowTitle("PERIZIE DI VARIANTE");
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Linea(this, "Line1"));
    colonna->addWidget(Etichetta(this, "Label2", "NUMERO  PERIZIE NEL PERIODO TARIFFARIO"));
    colonna->addWidget(Linea(this, "Line2"));
    wfNumeroPerizie_ = new Wholefield(this);
    wfNumeroPerizie_->setObjectName("wfNumeroPerizie");
    wfNumeroPerizie_->setValoreMax(kMassimoPerizie);
    colonna->addWidget(wfNumeroPerizie_);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignRight, "Line3");
    colonna->addWidget(Linea(this, "Line4"));
    connect(Command1_, &QPushButton::clicked, this, &frmPDL_Perizie::Command1_Click);
}

// Only centring is needed at load; the box value is given by the caller.
void frmPDL_Perizie::AlCaricamento() { CentraForm(*this); }

void frmPDL_Perizie::Command1_Click() {
    if (!wfNumeroPerizie_->Accettabile()) {
        wfNumeroPerizie_->SegnalaRifiuto();  // no more reports than a row holds
        return;
    }
    Nascondi();
}

Wholefield& frmPDL_Perizie::wfNumeroPerizie() { return Controllo(wfNumeroPerizie_); }

}  // namespace velto
