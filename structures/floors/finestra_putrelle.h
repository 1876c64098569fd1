#pragma once
// What the two steel-beam windows (the cantilever and the single-span floor)
// share besides their layout: the boxes, lists and buttons both have, the
// rules that keep the computed boxes in step with the beam, the height and
// the steel, the fill and load dialogs, CALCOLA and STAMPA around each
// window's own check and report, and the exit. Each window places its
// controls in its own CreaControlli, keeping the shared ones in the members
// below, then calls CreaEventi; its load handler ends with ValoriIniziali.
//
//   class frmVER_SOLAIO_P : public FinestraPutrelle {
//       frmVER_SOLAIO_P() : FinestraPutrelle(kFileSolai, kTitoloSolai, kLuceZero, kAccodata) {}
//       void Calcola() override;  // the check into the result boxes
//       void Stampa() override;   // the case shown into the report
//   };
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

#include "comuni_putrelle.h"
#include "controlli_carichi.h"
#include "decifield.h"
#include "finestra.h"
#include "profili_acciaio.h"
#include "risultati_legati.h"
#include "stampa_apertura.h"
#include "tavelloni.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace velto {

// The lowest NP beam of the lists.
inline constexpr const char* kPutrellaPiuBassa = "80";

class FinestraPutrelle : public Finestra {
    Q_OBJECT
protected:
    // The report `file` with its title; the refusal of a length of 0 and the
    // notice of a case appended to the report.
    FinestraPutrelle(const char* file, const char* titolo, const QString& rifiutoZero, const QString& accodata);

    void AllAttivazione() override;

    // The shared buttons, the steel list and the window's rules of the beam
    // and the plank (`putrella`, `tavellone`); the results and markers tied
    // to the data of the controls built (risultati_legati.h). A rule of the
    // two lists rewrites the fill, which the user may type: it runs on every
    // pick (mouse, keys, wheel), and on leaving its list only for a choice it
    // has not run for, so the focus passing through keeps a typed fill.
    void CreaEventi(std::function<void()> putrella, std::function<void()> tavellone);
    // The computed values of the load: plank weight, fill of normal
    // concrete, beam weight, a height 2 cm over the beam with its topping
    // and the beam as its lowest height, the allowable stresses; nothing
    // printed yet, no marker shown. The rules of the lists count as run for
    // the choices shown.
    void ValoriIniziali();

    // What the user must agree to before a check runs (a storey's floor
    // below its minimum height): false when declined, nothing changed.
    virtual bool Consenso() { return true; }
    // The check of the case shown into the result boxes and the markers.
    virtual void Calcola() = 0;
    // The case shown, just checked, into the report, which then opens.
    virtual void Stampa() = 0;

    // A value cut to two decimals into `casella`.
    static void Scrivi(Decifield* casella, double valore);
    // The topping `sopra` cm thick over the beam: 25 kg/m2 a cm, none when
    // the height does not pass the beam.
    static double PesoSolettina(double sopra) { return sopra > 0 ? sopra * 25 : 0; }
    // hb, the chosen beam's height in cm.
    double AltezzaPutrella() const;
    // Room for the fill over the planks, hb less the plank's height, in cm;
    // never below 0.
    double AltezzaRiempimento() const;
    // The topping: 25 kg/m2 for each cm of the height over the beam.
    void Solettina();
    // The chosen beam: its weight and the topping; a height under the beam
    // is raised to it, and the lowest height is always the beam's own.
    void Putrella();
    // The floor holds its beam: no height below the beam's, and a lower one
    // is told the beam it comes from.
    void AltezzaMinima(double hb);
    void cmbTipoDiFerro_Click();

    // Shear, moment and the steel stresses, each stress with its marker;
    // every other marker hidden. The results shown from now on.
    template <class Risultati>
    void MostraTensioni(const Risultati& r);
    // What both checks read: the beam spacing, the loads and the allowable
    // stresses.
    template <class Dati>
    void Carichi(Dati& d) const;
    // What both reports print: the height, the lists, the loads, the results
    // and the allowable values.
    template <class Caso>
    void RiempiCaso(Caso& caso) const;

    // The heaviest case the boxes take, whose figures are the widest the
    // result boxes show: the loads and the height at their boxes' limits,
    // on the lowest beam (kPutrellaPiuBassa: the thickest topping and the
    // weakest section) between the widest and heaviest planks. Each window
    // adds its length, its beam's section and what is its own.
    template <class Dati>
    void CaricoMassimo(Dati& d) const;
    // Shear, moment and the steel stresses of the result boxes shown whole
    // up to the figures of `r`.
    template <class Risultati>
    void RisultatiPerInteri(const Risultati& r);

    StampaApertura stampa_;
    RisultatiLegati risultati_;

    Decifield* dfLunghezza_ = nullptr;
    Decifield* dfAltezza_ = nullptr;
    QComboBox* cmbPutrella_ = nullptr;
    QComboBox* cmbTipoDiFerro_ = nullptr;
    QComboBox* cmbTavellone_ = nullptr;
    std::array<Decifield*, 7> dfCR_{};  // 1 to 6
    std::array<Decifield*, 3> dfCD_{};  // 1, 2
    // Result rows from 1, their allowable values from 1 (row 3 on), the
    // markers between them from 0: those the window has.
    std::array<Decifield*, 7> dfRisultati_{};
    std::array<Decifield*, 5> dfVAmmessi_{};
    std::array<QLabel*, 4> lblAttenzione_{};
    // The captions of the loads and results, which the report prints.
    std::array<QLabel*, 7> didascalieCR_{};
    std::array<QLabel*, 3> didascalieCD_{};
    std::array<QLabel*, 7> didascalieRisultati_{};
    QPushButton* cmdCalc_Acc_ = nullptr;
    QPushButton* cmdCALCOLAPERMANENTE_ = nullptr;
    QPushButton* cmdCALC_RIEMPIMENTO_ = nullptr;
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* cmdSTAMPA_ = nullptr;
    QPushButton* ComEsci_ = nullptr;

private:
    static void Segnala(QLabel* segno, bool visibile);
    void NascondiSegnali();
    void cmdCALC_RIEMPIMENTO_Click();
    void ComCalcola_Click();
    void cmdSTAMPA_Click();
    void ComEsci_Click();

    // A rule of the list `elenco` that notes the choice it runs for in
    // `scelta`.
    void RegolaDellElenco(QComboBox* elenco, QString& scelta, std::function<void()> regola);

    QString rifiutoZero_;
    QString accodata_;
    // The beam and the plank the rules of their lists last ran for.
    QString putrellaRegola_;
    QString tavelloneRegola_;
};

template <class Risultati>
void FinestraPutrelle::MostraTensioni(const Risultati& r) {
    NascondiSegnali();
    dfRisultati_[1]->setValore(r.taglio);
    dfRisultati_[2]->setValore(r.momento);
    Segnala(lblAttenzione_[1], r.tauEccessiva);
    dfRisultati_[4]->setValore(r.tau);
    Segnala(lblAttenzione_[0], r.sigmaEccessiva);
    dfRisultati_[3]->setValore(r.sigma);
    risultati_.Mostrati();
}

template <class Dati>
void FinestraPutrelle::Carichi(Dati& d) const {
    d.interasse = LunghezzaTavellone(Testo(cmbTavellone_));
    d.accidentale = dfCR_[1]->Valore();
    for (int i = 2; i <= 6; ++i) d.permanenti[i - 2] = dfCR_[i]->Valore();
    d.pesoPutrella = dfCD_[1]->Valore();
    d.direttoRipartito = dfCD_[2]->Valore();
    d.sigmaAmmissibile = dfVAmmessi_[1]->Valore();
    d.tauAmmissibile = dfVAmmessi_[2]->Valore();
}

template <class Dati>
void FinestraPutrelle::CaricoMassimo(Dati& d) const {
    const std::string& tavellone = CodiciTavelloni().back();
    const ProfiloINP putrella = DatiProfiloINP(kPutrellaPiuBassa);
    d.interasse = LunghezzaTavellone(tavellone);
    d.accidentale = dfCR_[1]->ValoreMax();
    const double permanenti[] = {dfCR_[2]->ValoreMax(), PesoSolettina(dfAltezza_->ValoreMax() - putrella.Altezza / 10),
                                 PesoTavellone(tavellone), dfCR_[5]->ValoreMax(), dfCR_[6]->ValoreMax()};
    std::copy(std::begin(permanenti), std::end(permanenti), std::begin(d.permanenti));
    d.pesoPutrella = putrella.Peso;
    d.direttoRipartito = dfCD_[2]->ValoreMax();
}

template <class Risultati>
void FinestraPutrelle::RisultatiPerInteri(const Risultati& r) {
    MostraPerIntero(dfRisultati_[1], r.taglio);
    MostraPerIntero(dfRisultati_[2], r.momento);
    MostraPerIntero(dfRisultati_[3], r.sigma);
    MostraPerIntero(dfRisultati_[4], r.tau);
}

template <class Caso>
void FinestraPutrelle::RiempiCaso(Caso& caso) const {
    caso.altezza = dfAltezza_->Valore();
    caso.putrella = Testo(cmbPutrella_);
    caso.acciaio = Testo(cmbTipoDiFerro_);
    caso.tavellone = Testo(cmbTavellone_);
    for (int i = 1; i <= 6; ++i) caso.ripartiti[i - 1] = Voce(didascalieCR_[i], dfCR_[i]);
    for (int i = 1; i <= 2; ++i) caso.diretti[i - 1] = Voce(didascalieCD_[i], dfCD_[i]);
    for (std::size_t i = 1; i <= caso.risultati.size(); ++i)
        caso.risultati[i - 1] = Voce(didascalieRisultati_[i], dfRisultati_[i]);
    for (std::size_t i = 1; i <= caso.ammessi.size(); ++i) caso.ammessi[i - 1] = dfVAmmessi_[i]->Valore();
}

}  // namespace velto
