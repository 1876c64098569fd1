/*
 * Window for choosing a lotto period's tariff among five options labelled with decree texts, with
 * class and category shown above. The options, the end-of-input button and the selection of the
 * proposal come from SceltaTariffa. Activation first hides the leading excluded periods, then
 * selects the proposal.
 */
#include "frmPDL_Tariffe.h"

#include <QGridLayout>
#include <QLabel>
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

    CreaOpzioni(colonna, "PERIODO DI VALIDITÀ DEL", 5, "Option1(%1)");
    for (int i = 1; i <= 5; ++i) Option_[i]->setText(QString::fromStdString(DecretoConValidita(std::to_string(i))));
    CreaPulsanti(colonna, "FINE INPUT PERIODI");
}

void frmPDL_Tariffe::AlCaricamento() { CentraForm(*this); }

void frmPDL_Tariffe::AllAttivazione() {
    // With UltimoPeriodoEscluso at 2, periods 1 and 2 are hidden and periods 3..5 are shown; with
    // 0 all five show.
    for (int i = 1; i <= 5; ++i) Option_[i]->setVisible(i > UltimoPeriodoEscluso);
    SelezionaValore();
}

QLabel& frmPDL_Tariffe::Label3() { return Controllo(Label3_); }

QLabel& frmPDL_Tariffe::Label4() { return Controllo(Label4_); }

}  // namespace velto
