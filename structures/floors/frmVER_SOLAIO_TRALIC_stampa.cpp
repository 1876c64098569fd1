// The lattice floor window's print: the design runs again and, when it
// completes, the floor as the window then shows it goes into the report of
// this opening.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "apri_stampa.h"
#include "comuni_putrelle.h"
#include "decifield.h"
#include "frmVER_SOLAIO_TRALIC.h"

namespace velto {

SolaioTraliccioStampato frmVER_SOLAIO_TRALIC::Stampato() const {
    SolaioTraliccioStampato s;
    s.solettina = Testo(cmbSolettina_);
    s.classe = Testo(cmbTipoDiCls_);
    s.acciaio = Testo(cmbTipoDiFerro_);
    s.tavellone = Testo(cmbTavellone_);
    s.coefficienteSin = Testo(cmbCCM_SIN_);
    s.coefficienteMezzeria = Testo(cmbCCM_MEZ_);
    s.coefficienteDex = Testo(cmbCCM_DEX_);
    s.schema = Schema();
    s.luce = dfLuce_->Valore();
    for (int i = 1; i <= 3; ++i) {
        s.carichi[i - 1] = dfCR_[i]->Valore();
        s.righeCarichi[i - 1] = lblFR_04_[i]->text().toStdString();
    }
    for (int i = 1; i <= 24; ++i) {
        s.risultati[i - 1] = dfRisultati_[i]->Valore();
        s.righeRisultati[i - 1] = lblFR_06_[i]->text().toStdString();
    }
    for (int i = 1; i <= 11; ++i) s.ammessi[i - 1] = dfVAmmessi_[i]->Valore();
    for (int i = 1; i <= 7; ++i) s.lunghezze[i - 1] = dfLunghezze_[i]->Valore();
    s.IncastroCortoSin = progetto_->IncastroCortoSin;
    s.IncastroLungoSin = progetto_->IncastroLungoSin;
    s.IncastroCortoDex = progetto_->IncastroCortoDex;
    s.IncastroLungoDex = progetto_->IncastroLungoDex;
    return s;
}

// The view stays as it is; a bar layout on show is drawn again on the new
// design.
void frmVER_SOLAIO_TRALIC::comSTAMPA_Click() {
    if (!Progettabile() || !CalcolaSolaioTraliccio())
        return;
    if (optVisualizza_[4]->isChecked())
        VisualizzaRisultati(4);
    const SolaioTraliccioStampato stampato = Stampato();
    StampaEApri(stampa_, [&stampato](Documento& d, int numero) { StampaSolaioTraliccio(d, stampato, numero); });
}

}  // namespace velto
