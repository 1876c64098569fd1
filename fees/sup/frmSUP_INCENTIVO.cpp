/*
 * Builds the incentive window: a caption for the size aliquot and four complexity options. It
 * works out the percentage with IncentivoSUP from the amount the caller set and the option ticked.
 * Load and activation select the stored option and compute again. O.K. computes from the option
 * chosen, or gives 0 when the amount is 0, then hides the window.
 */
#include "frmSUP_INCENTIVO.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "attivita_sup.h"
#include "controlli_nominati.h"
#include "piede_ok_sup.h"

namespace velto {

void frmSUP_INCENTIVO::CreaControlli() {
    setWindowTitle("PERCENTUALE DELL'INCENTIVO ECONOMICO [ Decreto Ministero Giustizia 134 del 20-4-2000]");
    auto* colonna = new QVBoxLayout(this);

    auto* entita = new QGroupBox("Aliquota relativa all'entità dell'opera", this);
    entita->setObjectName("Frame1");
    auto* righe = new QVBoxLayout(entita);
    righe->addWidget(
        Etichetta(entita, "Label1", "È calcolata automaticamente in rapporto all'importo dell'Opera già fornito"));
    colonna->addWidget(entita);

    auto* complessita = new QGroupBox("Aliquota relativa alla complessità dell'opera", this);
    complessita->setObjectName("Frame2");
    auto* opzioni = new QVBoxLayout(complessita);
    const char* const testi[4] = {"Nuove Opere, ristrutturazioni, restauri e risanamenti conservativi",
                                  "Manutenzione straordinaria", "Manutenzione ordinaria",
                                  "Progetto Costituito da più sottoprogetti specialistici o per stralci funzionali"};
    // The options are named optComplessita(1) to optComplessita(4), one-based like the option
    // number kept in opzione_.
    for (int i = 0; i < 4; ++i) {
        optComplessita_[i] = new QRadioButton(testi[i], complessita);
        optComplessita_[i]->setObjectName(QString("optComplessita(%1)").arg(i + 1));
        opzioni->addWidget(optComplessita_[i]);
    }
    colonna->addWidget(complessita);

    btnOK_ = PiedeOKSUP(this, colonna);
    connect(btnOK_, &QPushButton::clicked, this, &frmSUP_INCENTIVO::btnOK_Click);
}

void frmSUP_INCENTIVO::AlCaricamento() {
    CentraForm(*this);
    SelezionaOpzione();
    Calcola();
}

void frmSUP_INCENTIVO::AllAttivazione() {
    SelezionaOpzione();
    Calcola();
}

// An option outside 1 to 4 selects none.
void frmSUP_INCENTIVO::SelezionaOpzione() {
    for (int i = 0; i < 4; ++i) {
        QRadioButton* opzione = optComplessita_[i];
        // Auto-exclusion is switched off around setChecked so that a checked radio button can be
        // cleared and the group can end with none selected.
        opzione->setAutoExclusive(false);
        opzione->setChecked(i + 1 == opzione_);
        opzione->setAutoExclusive(true);
    }
}

void frmSUP_INCENTIVO::Calcola() {
    // With no option ticked, scelta stays 0: opzione_ keeps its value, and IncentivoSUP gets
    // option 0, which adds no complexity aliquot.
    std::int16_t scelta = 0;
    for (int i = 0; i < 4; ++i)
        if (optComplessita_[i]->isChecked())
            scelta = static_cast<std::int16_t>(i + 1);
    if (scelta != 0)
        opzione_ = scelta;
    incentivo_ = IncentivoSUP(importoLavori_, scelta);
}

void frmSUP_INCENTIVO::btnOK_Click() {
    // A works amount of 0 gives 0 without reading the options and leaves opzione_ unchanged.
    // Calcola would not give 0 here: IncentivoSUP(0, 1) is 1.5.
    if (importoLavori_ == 0)
        incentivo_ = 0;
    else
        Calcola();
    Nascondi();
}

// One-based; at() throws for an index outside 1 to 4.
QRadioButton& frmSUP_INCENTIVO::optComplessita(int indice) { return Controllo(optComplessita_.at(indice - 1)); }

}  // namespace velto
