// The lattice floor window's load, its events and the design it runs.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "comuni_putrelle.h"
#include "controllo_base.h"
#include "decifield.h"
#include "disegni_solaio.h"
#include "elenchi_solaio.h"
#include "eventi_elenco.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "materiali_solaio.h"
#include "messaggio.h"
#include "oltre_ammissibile.h"
#include "peso_proprio.h"

namespace velto {

namespace {

const QString kLuceZero = "IL CALCOLO NON PUÒ ESSERE ESEGUITO PERCHÉ LA LUCE È ZERO";
const QString kAltezzaMinima = "ALTEZZA DEL SOLAIO INFERIORE AL MINIMO DI LEGGE PER LA LUCE ASSEGNATA";
const QString kFerroFuoriElenco =
    "IL DIAMETRO INDICATO NON È PREVISTO PER QUESTO FERRO.\n\n"
    "LASCIARE IL CAMPO VUOTO, PORRE 0 O SCEGLIERE UN DIAMETRO DELL'ELENCO.";

// A press or a turn of the wheel, which picks in a list.
bool SceltaInElenco(QEvent::Type tipo) {
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick || tipo == QEvent::Wheel;
}

// The focus events of a control the window handles: `entrata` when the
// focus comes from another control of the window (not back from another
// window or a drop-down). An option button pressed with the mouse takes the
// focus first, as the window's buttons do: a box that refuses to be left
// keeps it, and the option stays as it was. A list takes a pick only while
// it holds the focus: one pressed or turned while a box that refuses to be
// left keeps the focus neither opens nor changes, so that what the window
// works out from a list when the list is left (the self-weight, the
// allowable stresses) always follows the item the list shows.
class FiltroFocus : public QObject {
public:
    // The filter is a child of the control, so it is deleted with the control. It watches only
    // that control.
    FiltroFocus(QWidget* controllo, std::function<void()> entrata) : QObject(controllo), entrata_(std::move(entrata)) {
        controllo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* controllo = static_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::FocusIn) {
            // Returning from a drop-down or from another window does not count as an entry, so the
            // entry action does not run again then.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
                entrata_();
        } else if (evento->type() == QEvent::MouseButtonPress && qobject_cast<QRadioButton*>(controllo) &&
                   static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && !controllo->hasFocus()) {
            // If LasciaFocus refuses to give the focus up, the press is swallowed and the option
            // button neither takes the focus nor toggles.
            if (!ControlloBase::LasciaFocus(*controllo))
                return true;
            // The focus is given here with a mouse reason, so the FocusIn branch runs this
            // control's entry action.
            controllo->setFocus(Qt::MouseFocusReason);
        } else if (SceltaInElenco(evento->type()) && qobject_cast<QComboBox*>(controllo) && !controllo->hasFocus()) {
            // A list without the focus does not react to a press or a turn of the wheel.
            return true;
        }
        // Every other event goes on to the control unchanged.
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> entrata_;
};

// The filter is owned by the control, so the object created with new needs no other owner.
void AllEntrata(QWidget* controllo, std::function<void()> entrata) { new FiltroFocus(controllo, std::move(entrata)); }

}  // namespace

// The report file and its title are fixed for the life of the window.
frmVER_SOLAIO_TRALIC::frmVER_SOLAIO_TRALIC() : stampa_(kFileSolaioTraliccio, TitoloSolaioTraliccio()) {}

void frmVER_SOLAIO_TRALIC::CreaEventi() {
    for (int i = 1; i <= 2; ++i) {
        // A click alone does not give focus. The filter hands it over only after LasciaFocus
        // allows it.
        optSchema_[i]->setFocusPolicy(Qt::TabFocus);
        // An empty entry action: the filter is here only to hold back a click while another box
        // refuses to be left.
        AllEntrata(optSchema_[i], [] {});
        connect(optSchema_[i], &QRadioButton::clicked, this, [this] {
            // A rib change goes back to the input scheme and recomputes the self-weight, which
            // depends on the rib.
            SelezionaVista0();
            CalcolaPesoProprio();
        });
    }
    for (int i = 0; i <= 4; ++i) {
        optVisualizza_[i]->setFocusPolicy(Qt::TabFocus);
        // Tabbing onto a view option selects it and shows its view, just as a click would.
        AllEntrata(optVisualizza_[i], [this, i] {
            optVisualizza_[i]->setChecked(true);
            VisualizzaRisultati(i);
        });
        connect(optVisualizza_[i], &QRadioButton::clicked, this, [this, i] { VisualizzaRisultati(i); });
    }
    // Entering any of these lists goes back to the input scheme.
    for (QComboBox* elenco : {cmbSolettina_, cmbTavellone_, cmbCCM_SIN_, cmbCCM_MEZ_, cmbCCM_DEX_})
        AllEntrata(elenco, [this] { SelezionaVista0(); });
    // These two lists only get the guard on picks. Their view change and their updates come from
    // EventiElenco below.
    for (QComboBox* elenco : {cmbTipoDiCls_, cmbTipoDiFerro_}) AllEntrata(elenco, [] {});
    for (int i = 1; i <= 5; ++i) {
        AllEntrata(cmbFERRI_[i], [this] { SelezionaVista0(); });
        EventiElenco(
            cmbFERRI_[i], [] {}, [this, i] { cmbFERRI_LostFocus(i); });
    }
    EventiElenco(
        cmbSolettina_, [] {}, [this] { cmbSolettina_LostFocus(); });
    EventiElenco(
        cmbTavellone_, [] {}, [this] { cmbTavellone_LostFocus(); });
    EventiElenco(
        cmbTipoDiFerro_,
        [this] {
            SelezionaVista0();
            AggiornaTensioniAcciaio();
        },
        [this] { AggiornaTensioniAcciaio(); });
    EventiElenco(
        cmbTipoDiCls_,
        [this] {
            SelezionaVista0();
            cmbTipoDiCls_LostFocus();
        },
        [this] { cmbTipoDiCls_LostFocus(); });
    connect(dfLuce_, &Decifield::GotFocus, this, &frmVER_SOLAIO_TRALIC::dfLuce_GotFocus);
    connect(dfLuce_, &Decifield::Validate, this, &frmVER_SOLAIO_TRALIC::dfLuce_Validate);
    for (int i = 1; i <= 3; ++i) connect(dfCR_[i], &Decifield::LostFocus, this, [this] { SelezionaVista0(); });
    connect(cmdCALCOLAPERMANENTE_, &QPushButton::clicked, this, &frmVER_SOLAIO_TRALIC::cmdCALCOLAPERMANENTE_Click);
    connect(cmdCalc_Acc_, &QPushButton::clicked, this, &frmVER_SOLAIO_TRALIC::cmdCalc_Acc_Click);
    connect(ComCalcola_, &QPushButton::clicked, this, &frmVER_SOLAIO_TRALIC::ComCalcola_Click);
    connect(comSTAMPA_, &QPushButton::clicked, this, &frmVER_SOLAIO_TRALIC::comSTAMPA_Click);
    connect(ComEsci_, &QPushButton::clicked, this, [this] { Scarica(); });
}

void frmVER_SOLAIO_TRALIC::AlCaricamento() {
    // 9200 × 10500 twips becomes 613 × 700 pixels, fixed.
    setFixedSize(qRound(9200 / 15.0), qRound(10500 / 15.0));
    CentraForm(*this);
    cmbTipoDiCls_->setCurrentIndex(1);
    cmbTipoDiFerro_->setCurrentIndex(1);
    cmbTavellone_->setCurrentIndex(2);
    for (int i = 1; i <= 5; ++i) cmbFERRI_[i]->setCurrentIndex(0);
    cmdCALCOLAPERMANENTE_->setText(kFreccia);
    cmdCalc_Acc_->setText(kFreccia);
    Option1_->setChecked(true);
    // The slab list is set before 630, because AggiornaTensioniCls reads its text.
    cmbSolettina_->setCurrentIndex(1);
    optSchema_[1]->setChecked(true);
    cmbCCM_SIN_->setCurrentIndex(4);
    cmbCCM_DEX_->setCurrentIndex(4);
    cmbCCM_MEZ_->setCurrentIndex(2);
    // The allowable stresses and the self-weight are worked out from the defaults selected above.
    // The rib option must already be checked (626) for CalcolaPesoProprio.
    cmbTipoDiCls_LostFocus();
    AggiornaTensioniAcciaio();
    CalcolaPesoProprio();
    stampa_.Azzera();
    // The span on load is what a refused span goes back to, if the box is left before GotFocus
    // stores a new one.
    LuceMemorizzata_ = dfLuce_->Valore();
    progetto_.reset();
}

void frmVER_SOLAIO_TRALIC::AllAttivazione() {
    // View 0 is selected and shown first, and the focus then moves to CALCOLA.
    FocusVista(0);
    ComCalcola_->setFocus(Qt::OtherFocusReason);
}

void frmVER_SOLAIO_TRALIC::VisualizzaRisultati(int indice) {
    // Only the chosen panel shows, and view 4 shows panel 0. For example, 2 shows the stress panel
    // alone.
    for (int i = 0; i <= 3; ++i) frmRISULTATI_[i]->setVisible(i == indice || (i == 0 && indice == 4));
    // Views 0 and 4 redraw the surface and take the drawing's returned text as the panel title.
    // With no stored design, the bar drawing receives nullptr.
    if (indice == 0)
        frmRISULTATI_[0]->setTitle(DisegnaSchemaInput(*Lavagna_));
    else if (indice == 4)
        frmRISULTATI_[0]->setTitle(DisegnaArmature(progetto_ ? &*progetto_ : nullptr, *Lavagna_));
}

void frmVER_SOLAIO_TRALIC::SelezionaVista0() {
    // Does nothing if view 0 is already selected, so a redraw runs only on a real change.
    if (optVisualizza_[0]->isChecked())
        return;
    optVisualizza_[0]->setChecked(true);
    VisualizzaRisultati(0);
}

void frmVER_SOLAIO_TRALIC::FocusVista(int indice) {
    optVisualizza_[indice]->setChecked(true);
    VisualizzaRisultati(indice);
    optVisualizza_[indice]->setFocus(Qt::OtherFocusReason);
}

Nervatura frmVER_SOLAIO_TRALIC::Schema() const {
    return optSchema_[2]->isChecked() ? Nervatura::BiTRAVE : Nervatura::MonoTRAVE;
}

void frmVER_SOLAIO_TRALIC::AggiornaTensioniCls() {
    const DatiCls cls = CaratteristicheCls(Testo(cmbTipoDiCls_));
    // A slab of "4" takes the reduced allowable value, and every other slab takes SigmaC09.
    const double ammessa = cmbSolettina_->currentText() == "4" ? cls.SigmaCRidotta : cls.SigmaC09;
    // The concrete checks are the odd allowable boxes 3 to 11. Box 1 gets the shear value in
    // cmbTipoDiCls_LostFocus.
    for (int i = 3; i <= 11; i += 2) dfVAmmessi_[i]->setValore(ammessa);
}

void frmVER_SOLAIO_TRALIC::AggiornaTensioniAcciaio() {
    const double ammessa = TensioneAmmAcciaio(Testo(cmbTipoDiFerro_));
    // The steel checks are the even allowable boxes 2 to 10.
    for (int i = 2; i <= 10; i += 2) dfVAmmessi_[i]->setValore(ammessa);
}

void frmVER_SOLAIO_TRALIC::CalcolaPesoProprio() {
    // The inputs are stored before writing, so PesoProprioSeCambiato can later tell whether they
    // still match.
    pesoProprioDa_ = {Testo(cmbSolettina_), Testo(cmbTavellone_), Schema()};
    dfCR_[1]->setValore(velto::CalcolaPesoProprio(Testo(cmbSolettina_), Testo(cmbTavellone_), Schema()));
}

void frmVER_SOLAIO_TRALIC::PesoProprioSeCambiato() {
    // Any of the three that differs triggers a recompute. If all match, a self-weight the user
    // typed stays.
    if (pesoProprioDa_ != std::tuple{Testo(cmbSolettina_), Testo(cmbTavellone_), Schema()})
        CalcolaPesoProprio();
}

bool frmVER_SOLAIO_TRALIC::AltezzaInsufficiente() const {
    return velto::AltezzaInsufficiente(Testo(cmbSolettina_), Testo(cmbTavellone_), dfLuce_->Valore(),
                                       Option1_->isChecked() ? Posizione::diPiano : Posizione::diCopertura);
}

void frmVER_SOLAIO_TRALIC::cmbTipoDiCls_LostFocus() {
    AggiornaTensioniCls();
    dfVAmmessi_[1]->setValore(CaratteristicheCls(Testo(cmbTipoDiCls_)).TauC0);
}

void frmVER_SOLAIO_TRALIC::dfLuce_GotFocus() {
    SelezionaVista0();
    // Stores the span held on entering, which dfLuce_Validate puts back on a refusal.
    LuceMemorizzata_ = dfLuce_->Valore();
}

// The warning keeps the user in the span box, with the span it had on
// entering; the control the user went for does nothing.
void frmVER_SOLAIO_TRALIC::dfLuce_Validate(bool& annulla) {
    if (!AltezzaInsufficiente())
        return;
    Attenzione(kAltezzaMinima, Icona::Informazione);
    dfLuce_->setValore(LuceMemorizzata_);
    annulla = true;
}

void frmVER_SOLAIO_TRALIC::cmbSolettina_LostFocus() {
    if (AltezzaInsufficiente()) {
        Attenzione(kAltezzaMinima, Icona::Informazione);
        // The focus goes to the block list, where a taller block can be picked.
        cmbTavellone_->setFocus(Qt::OtherFocusReason);
    }
    // Recomputed only if the slab or block really differs from what the shown self-weight was
    // computed for.
    PesoProprioSeCambiato();
    // The slab choice switches the concrete allowable value between reduced and full.
    AggiornaTensioniCls();
}

void frmVER_SOLAIO_TRALIC::cmbTavellone_LostFocus() {
    if (AltezzaInsufficiente()) {
        Attenzione(kAltezzaMinima, Icona::Informazione);
        // The focus stays on the block list, so another block can be chosen.
        cmbTavellone_->setFocus(Qt::OtherFocusReason);
    }
    PesoProprioSeCambiato();
}

QComboBox* frmVER_SOLAIO_TRALIC::FerroFuoriElenco() const {
    for (int i = 1; i <= 5; ++i) {
        const std::string testo = Testo(cmbFERRI_[i]);
        const auto elenco = ElencoFerri(i);
        // The text must match a list item exactly. A typed text that differs in any way counts as
        // outside.
        if (std::find(elenco.begin(), elenco.end(), testo) == elenco.end())
            return cmbFERRI_[i];
    }
    return nullptr;
}

void frmVER_SOLAIO_TRALIC::cmbFERRI_LostFocus(int indice) {
    // Warns only when this box is the first outside its list. If an earlier box is also outside,
    // leaving this one says nothing.
    if (FerroFuoriElenco() != cmbFERRI_[indice])
        return;
    Attenzione(kFerroFuoriElenco, Icona::Informazione);
    cmbFERRI_[indice]->setFocus(Qt::OtherFocusReason);
}

void frmVER_SOLAIO_TRALIC::cmdCALCOLAPERMANENTE_Click() {
    SelezionaVista0();
    CaricoPermanente(dfCR_[2]);
}

void frmVER_SOLAIO_TRALIC::cmdCalc_Acc_Click() {
    SelezionaVista0();
    CaricoAccidentale(dfCR_[3]);
}

bool frmVER_SOLAIO_TRALIC::CalcolaSolaioTraliccio() {
    // Every input is read as the text the window shows.
    const std::string classe = Testo(cmbTipoDiCls_), acciaio = Testo(cmbTipoDiFerro_), tavellone = Testo(cmbTavellone_),
                      solettina = Testo(cmbSolettina_), sin = Testo(cmbCCM_SIN_), dex = Testo(cmbCCM_DEX_),
                      mezzeria = Testo(cmbCCM_MEZ_);
    std::array<std::string, 5> ferri;
    for (int i = 1; i <= 5; ++i) ferri[i - 1] = Testo(cmbFERRI_[i]);
    const DatiSolaioTraliccio dati{classe,
                                   acciaio,
                                   tavellone,
                                   solettina,
                                   sin,
                                   dex,
                                   mezzeria,
                                   {ferri[0], ferri[1], ferri[2], ferri[3], ferri[4]},
                                   dfLuce_->Valore(),
                                   {dfCR_[1]->Valore(), dfCR_[2]->Valore(), dfCR_[3]->Valore()},
                                   Schema()};
    EsitoSolaioTraliccio esito = velto::CalcolaSolaioTraliccio(dati);
    for (const ScritturaRisultato& s : esito.scritture) {
        // at() stops an index the design writes outside the array from reaching memory past the
        // boxes.
        if (s.riquadro == Riquadro::dfRisultati)
            dfRisultati_.at(s.indice)->setValore(s.valore);
        else
            dfLunghezze_.at(s.indice)->setValore(s.valore);
    }
    // The design does not check the rib sections again after it lengthens
    // the solid zones: a stress there may pass its allowable value.
    for (int i = 1; i <= 11; ++i)
        lblAttenzione_[i - 1]->setVisible(OltreAmmissibile(dfRisultati_[i + 4]->Valore(), dfVAmmessi_[i]->Valore()));
    // Called before the check on completion, so the results and marks of an incomplete design also
    // stay on show until the next data change.
    risultati_.Mostrati();
    // An incomplete design shows its message and is not stored, so the bar drawing has nothing new
    // to draw.
    if (!esito.completato) {
        Attenzione(QString::fromStdString(esito.messaggio), Icona::Informazione);
        return false;
    }
    progetto_ = std::move(esito);
    return true;
}

bool frmVER_SOLAIO_TRALIC::Progettabile() {
    // The first value box that does not accept its value shows why and stops the design.
    for (Decifield* casella : findChildren<Decifield*>())
        if (!casella->Accettabile()) {
            casella->SegnalaRifiuto();
            return false;
        }
    // A bar box holding the focus has just said why on being left.
    if (QComboBox* ferro = FerroFuoriElenco()) {
        if (!ferro->hasFocus()) {
            Attenzione(kFerroFuoriElenco, Icona::Informazione);
            ferro->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    // Checked last, after every box holds an accepted value.
    if (dfLuce_->Valore() == 0) {
        Attenzione(kLuceZero);
        return false;
    }
    return true;
}

void frmVER_SOLAIO_TRALIC::ComCalcola_Click() {
    // A completed design shows the bar layout with the focus on its option, and a refused one goes
    // back to the input scheme.
    if (Progettabile())
        FocusVista(CalcolaSolaioTraliccio() ? 4 : 0);
}

}  // namespace velto
