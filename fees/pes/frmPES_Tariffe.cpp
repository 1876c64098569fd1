/*
 * Builds the tariff-period window: five options named after the decrees, a read-only explanation
 * and the end button; each load centres the window and ticks the proposed period.
 */
#include "frmPES_Tariffe.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "decreti.h"

namespace velto {

void frmPES_Tariffe::CreaControlli() {
    setWindowTitle("PERIZIE ESTIMATIVE : ESECUZIONE DELLA PRESTAZIONE");
    auto* colonna = new QVBoxLayout(this);
    CreaOpzioni(colonna, "PERIODO DI VALIDITÀ DEL", 5);
    // Options are indexed 1 to 5, each labelled after one blank with the decree of the same code.
    for (int i = 1; i <= 5; ++i) Option_[i]->setText(QString::fromStdString(" " + NomeDecreto(std::to_string(i))));

    auto* Spiegazione = new QPlainTextEdit(this);
    Spiegazione->setObjectName("Spiegazione");
    Spiegazione->setReadOnly(true);
    Spiegazione->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed at five text lines of the window's font.
    Spiegazione->setFixedHeight(5 * Spiegazione->fontMetrics().lineSpacing());
    Spiegazione->setPlainText(
        "Fornire partendo dal meno recente i periodi tariffari in cui la prestazione si è svolta.");
    colonna->addWidget(Spiegazione);

    CreaPulsanti(colonna, "FINE INPUT PERIODI");
}

void frmPES_Tariffe::AlCaricamento() {
    CentraForm(*this);
    SelezionaValore();
}

}  // namespace velto
