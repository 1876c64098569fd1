/*
 * Holds the behaviour both steel-beam windows share. CreaEventi wires the lists and buttons and
 * ties the result boxes and markers that exist to the window's data; ValoriIniziali then fills the
 * computed load boxes from the current beam, plank and height. The beam and plank rules record the
 * choice they last ran for, so leaving a list reruns a rule only when the choice has changed.
 * CALCOLA and STAMPA both pass the length check and then the subclass's Consenso before Calcola
 * runs.
 */
#include "finestra_putrelle.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "eventi_elenco.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "messaggio.h"
#include "profili_acciaio.h"
#include "taglio.h"

namespace velto {

FinestraPutrelle::FinestraPutrelle(const char* file, const char* titolo, const QString& rifiutoZero,
                                   const QString& accodata)
    : stampa_(file, {titolo, ""}), rifiutoZero_(rifiutoZero), accodata_(accodata) {}

void FinestraPutrelle::CreaEventi(std::function<void()> putrella, std::function<void()> tavellone) {
    RegolaDellElenco(cmbPutrella_, putrellaRegola_, std::move(putrella));
    RegolaDellElenco(cmbTavellone_, tavelloneRegola_, std::move(tavellone));
    EventiElenco(
        cmbTipoDiFerro_, [this] { cmbTipoDiFerro_Click(); }, [this] { cmbTipoDiFerro_Click(); });
    connect(cmdCalc_Acc_, &QPushButton::clicked, this, [this] { CaricoAccidentale(dfCR_[1]); });
    connect(cmdCALCOLAPERMANENTE_, &QPushButton::clicked, this, [this] { CaricoPermanente(dfCR_[2]); });
    connect(cmdCALC_RIEMPIMENTO_, &QPushButton::clicked, this, &FinestraPutrelle::cmdCALC_RIEMPIMENTO_Click);
    connect(ComCalcola_, &QPushButton::clicked, this, &FinestraPutrelle::ComCalcola_Click);
    connect(cmdSTAMPA_, &QPushButton::clicked, this, &FinestraPutrelle::cmdSTAMPA_Click);
    connect(ComEsci_, &QPushButton::clicked, this, &FinestraPutrelle::ComEsci_Click);
    RisultatiLegati::Legame legame;
    // Null slots are skipped, so a window with fewer result rows or markers binds only the
    // controls it built.
    for (Decifield* risultato : dfRisultati_)
        if (risultato)
            legame.risultati.push_back(risultato);
    for (QLabel* segno : lblAttenzione_)
        if (segno)
            legame.segni.push_back(segno);
    risultati_.Lega(*this, legame);
}

void FinestraPutrelle::RegolaDellElenco(QComboBox* elenco, QString& scelta, std::function<void()> regola) {
    // The choice is stored before the rule runs, so a later focus-out sees it as already handled.
    auto notata = [elenco, &scelta, regola = std::move(regola)] {
        scelta = elenco->currentText();
        regola();
    };
    // On leaving the list the rule runs only for a new choice; tabbing through the list keeps a
    // fill the user typed.
    EventiElenco(elenco, notata, [elenco, &scelta, notata] {
        if (elenco->currentText() != scelta)
            notata();
    });
}

void FinestraPutrelle::ValoriIniziali() {
    // The choices shown count as already ruled, so the first focus-out does not overwrite the
    // fill.
    putrellaRegola_ = cmbPutrella_->currentText();
    tavelloneRegola_ = cmbTavellone_->currentText();
    Scrivi(dfCR_[4], PesoTavellone(Testo(cmbTavellone_)));
    Scrivi(dfCR_[5], AltezzaRiempimento() * 24);
    Scrivi(dfCD_[1], DatiProfiloINP(Testo(cmbPutrella_)).Peso);
    const double hb = AltezzaPutrella();
    // The height starts 2 cm over the beam, so the topping below comes to 2 × 25 = 50 kg/m2; with
    // hb = 8 the height is 10.
    Scrivi(dfAltezza_, hb + 2);
    Scrivi(dfCR_[3], PesoSolettina(dfAltezza_->Valore() - hb));
    AltezzaMinima(hb);
    cmbTipoDiFerro_Click();
    stampa_.Azzera();
    NascondiSegnali();
}

void FinestraPutrelle::AllAttivazione() { ComEsci_->setFocus(Qt::OtherFocusReason); }

void FinestraPutrelle::Scrivi(Decifield* casella, double valore) { casella->setValore(Taglia(valore, 2)); }

// The profile height is divided by 10 to turn millimetres into cm.
double FinestraPutrelle::AltezzaPutrella() const { return DatiProfiloINP(Testo(cmbPutrella_)).Altezza / 10; }

double FinestraPutrelle::AltezzaRiempimento() const {
    return std::max(0.0, AltezzaPutrella() - AltezzaTavellone(Testo(cmbTavellone_)));
}

void FinestraPutrelle::Solettina() { Scrivi(dfCR_[3], PesoSolettina(dfAltezza_->Valore() - AltezzaPutrella())); }

void FinestraPutrelle::Putrella() {
    Scrivi(dfCD_[1], DatiProfiloINP(Testo(cmbPutrella_)).Peso);
    // The topping is computed before the height is raised. A height below the beam and a height
    // equal to it both give 0, so the result is the same either way.
    Solettina();
    const double hb = AltezzaPutrella();
    if (hb > dfAltezza_->Valore())
        Scrivi(dfAltezza_, hb);
    AltezzaMinima(hb);
}

void FinestraPutrelle::AltezzaMinima(double hb) {
    dfAltezza_->setValoreMinDa(hb, "L'ALTEZZA DELLA PUTRELLA NP " + QString::fromStdString(Testo(cmbPutrella_)));
}

void FinestraPutrelle::cmbTipoDiFerro_Click() { TensioniDellAcciaio(cmbTipoDiFerro_, dfVAmmessi_[1], dfVAmmessi_[2]); }

void FinestraPutrelle::Segnala(QLabel* segno, bool visibile) { segno->setVisible(visibile); }

void FinestraPutrelle::NascondiSegnali() {
    for (QLabel* segno : lblAttenzione_)
        if (segno)
            segno->hide();
}

void FinestraPutrelle::cmdCALC_RIEMPIMENTO_Click() {
    // When the dialog gives no value, the fill box keeps its current value.
    if (const auto riempimento = RiempimentoDalDialogo(AltezzaRiempimento(), LunghezzaTavellone(Testo(cmbTavellone_))))
        Scrivi(dfCR_[5], *riempimento);
}

void FinestraPutrelle::ComCalcola_Click() {
    if (Verificabile(*this, dfLunghezza_, rifiutoZero_) && Consenso())
        Calcola();
}

// A case the user declines at the check is neither printed nor counted, and
// the notice of an appended case comes only for a case that will be.
void FinestraPutrelle::cmdSTAMPA_Click() {
    if (!Verificabile(*this, dfLunghezza_, rifiutoZero_) || !Consenso())
        return;
    // The notice shows only when the report already holds a case, before this case is added.
    if (stampa_.Numero() != 0)
        Attenzione(accodata_);
    Calcola();
    Stampa();
}

void FinestraPutrelle::ComEsci_Click() {
    // The fill dialog is unloaded together with the window.
    Istanza<frmSTRUTTURE_CarichiRiempimento>().Scarica();
    Scarica();
}

}  // namespace velto
