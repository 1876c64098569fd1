/*
 * Drives the single-span floor window. CreaControlli places most controls at fixed positions given
 * in twips, then widens the computed result column to fit the heaviest floor's figures and moves
 * everything to its right by the same amount. AlCaricamento runs each list and option handler in
 * turn, seeds the live and permanent loads from the load dialogs and derives the allowable
 * deflections from the span. Dati gathers the inputs into a DatiSolaio for CalcolaSolaio. Consenso
 * asks before checking a floor flagged too thin, Calcola shows stresses, deflections and markers,
 * and Caso and Stampa print the case.
 */
#include "frmVER_SOLAIO_P.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "apri_stampa.h"
#include "comuni_putrelle.h"
#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "messaggio.h"
#include "profili_acciaio.h"
#include "segnalatore.h"
#include "taglio.h"
#include "tavelloni.h"

namespace velto {

namespace {

const QString kLuceZero = "IL CALCOLO NON VERRÀ ESEGUITO PERCHÉ LA LUCE È ZERO";
// Shown by Consenso as a yes/no question.
const QString kAltezzaMinima =
    "ALTEZZA DEL SOLAIO INFERIORE AL MINIMO DI LEGGE PER LA LUCE ASSEGNATA\n\nESEGUO CALCOLO ?";
const QString kAccodata = "LA STAMPA SARÀ ACCODATA A QUELLA DEL SOLAIO PRECEDENTE";

// Places a control as the window's design gives it, in twips (15 a pixel).
template <class T>
T* Posa(T* controllo, int sinistra, int cima, int larghezza, int altezza) {
    // Integer division drops remainders: 8880 gives 592 pixels, and 7575 gives 505.
    controllo->setGeometry(sinistra / 15, cima / 15, larghezza / 15, altezza / 15);
    return controllo;
}

// A named group box placed in twips.
QGroupBox* Riquadro(QWidget* finestra, const char* nome, const QString& titolo, int sinistra, int cima, int larghezza,
                    int altezza) {
    auto* frame = new QGroupBox(titolo, finestra);
    frame->setObjectName(nome);
    return Posa(frame, sinistra, cima, larghezza, altezza);
}

void Colora(QWidget* controllo, QPalette::ColorRole ruolo, const QColor& colore) {
    // Works on a copy of the palette so every other role keeps its colour.
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(ruolo, colore);
    controllo->setPalette(tavolozza);
}

// A box with 2 decimals (or `decimali`) from `minimo` to `massimo` (its own
// maximum when negative).
Decifield* Casella(QWidget* frame, const QString& nome, double minimo, double massimo, double iniziale = 0,
                   int decimali = 2) {
    // The minimum and decimals are set after CasellaCarico has created the box with its maximum
    // and initial value.
    Decifield* casella = CasellaCarico(frame, nome, massimo, iniziale);
    casella->setValoreMin(minimo);
    casella->setNumeroCifreDecimali(static_cast<quint8>(decimali));
    return casella;
}

}  // namespace

frmVER_SOLAIO_P::frmVER_SOLAIO_P() : FinestraPutrelle(kFileSolai, kTitoloSolai, kLuceZero, kAccodata) {}

void frmVER_SOLAIO_P::CreaControlli() {
    setWindowTitle("VERIFICA SOLAI MONOCAMPATA PUTRELLE E TAVELLONI");
    // Gives 592 by 505 pixels. The width grows later by the result column's overflow.
    setFixedSize(8880 / 15, 7575 / 15);
    // The design's captions fit their places at 7,5 points.
    QFont carattere = font();
    carattere.setPointSizeF(7.5);
    setFont(carattere);
    // A caption at the left of a row whose box stands at `cima`.
    const auto didascalia = [](QWidget* frame, const QString& nome, const QString& testo, int sinistra, int cima,
                               int larghezza) {
        // The caption sits 15 twips (one pixel) below the box's top, and is 255 twips tall.
        return Posa(Etichetta(frame, nome, testo), sinistra, cima + 15, larghezza, 255);
    };

    QGroupBox* Frame_00 = Riquadro(this, "Frame_00", "POSIZIONE SOLAIO", 120, 120, 3500, 615);
    // "di Piano" is a storey floor and "di Copertura" a roof. Their click handlers set the moment
    // coefficients.
    Option1_ = Posa(new QRadioButton("di Piano", Frame_00), 240, 270, 1500, 285);
    Option1_->setObjectName("Option1");
    Option2_ = Posa(new QRadioButton("di Copertura", Frame_00), 1800, 270, 1600, 285);
    Option2_->setObjectName("Option2");

    QGroupBox* Frame_01 = Riquadro(this, "Frame_01", "GEOMETRIA DELLO SCHEMA", 120, 840, 3500, 1100);
    // The span and the height both start from a minimum of 0.
    dfLunghezza_ = Posa(Casella(Frame_01, "dfLunghezza", 0, kLuceMassima), 2300, 300, 1080, 285);
    dfAltezza_ = Posa(Casella(Frame_01, "dfAltezza", 0, kAltezzaMassima), 2300, 660, 1080, 285);
    didascalia(Frame_01, "lblFR_01(1)", "Luce netta [m]", 120, 300, 2150);
    didascalia(Frame_01, "lblFR_01(2)", "Altezza totale sezione [cm]", 120, 660, 2150);

    QGroupBox* Frame_02 = Riquadro(this, "Frame_02", "MATERIALI", 120, 2040, 3500, 1575);
    cmbPutrella_ = Posa(ElencoPutrelle(Frame_02), 2300, 300, 1080, 330);
    cmbTipoDiFerro_ = Posa(ElencoAcciai(Frame_02), 2300, 720, 1080, 330);
    cmbTavellone_ = Posa(ElencoTavelloni(Frame_02), 2300, 1140, 1080, 330);
    didascalia(Frame_02, "lblFR_02(1)", "Putrella NP [ H in mm ]", 120, 330, 2150);
    didascalia(Frame_02, "lblFR_02(2)", "Tipo di Acciaio", 120, 750, 2150);
    didascalia(Frame_02, "lblFR_02(3)", "Tipo di Tavellone", 120, 1170, 2150);

    QGroupBox* Frame_03 = Riquadro(this, "Frame_03", "COEFFICIENTI PER CALCOLO  MOMENTI", 120, 3720, 3495, 855);
    // One row laid out: the support's box is as wide as its largest
    // coefficient, wider than the design's place.
    auto* coefficienti = new QHBoxLayout(Frame_03);
    coefficienti->setContentsMargins(8, 0, 8, 2);
    coefficienti->setSpacing(2);
    // The support coefficient ranges from 12 to 10000 and the midspan one from 8 to 24. Their
    // initial values, 16 and 10, are the ones Option1_Click sets.
    dfIncastro_ = Casella(Frame_03, "dfIncastro", 12, 10000, 16);
    dfMezzeria_ = Casella(Frame_03, "dfMezzeria", 8, 24, 10);
    coefficienti->addWidget(Etichetta(Frame_03, "lblFR__03(1)", "Incastro"));
    coefficienti->addWidget(Etichetta(Frame_03, "Label3", "1/"));
    coefficienti->addWidget(dfIncastro_);
    coefficienti->addStretch();
    coefficienti->addWidget(Etichetta(Frame_03, "lblFR_03(2)", "Mezzeria"));
    coefficienti->addWidget(Etichetta(Frame_03, "Label4", "1/"));
    coefficienti->addWidget(dfMezzeria_);

    QGroupBox* Frame_04 = Riquadro(this, "Frame_04", "CARICHI RIPARTITI a mq.", 3840, 120, 4815, 2300);
    // Rows sit every 300 twips. Rows 3 and 4 are computed: their maximum is -1 and their captions
    // are blue, as the note explains.
    for (int i = 1; i <= 6; ++i) {
        const int cima = 300 * i;
        const bool calcolata = i == 3 || i == 4;
        dfCR_[i] =
            Posa(Casella(Frame_04, Indice("dfCR", i), 0, calcolata ? -1 : kCaricoMassimo), 2800, cima, 1150, 285);
        didascalieCR_[i] = didascalia(Frame_04, Indice("lblFR_04", i), kDidascalieRipartiti[i - 1], 120, cima, 2650);
        if (calcolata) {
            Calcolata(dfCR_[i]);
            Colora(didascalieCR_[i], QPalette::WindowText, Qt::blue);
        }
    }
    // The buttons stand at 4000 twips, just right of the boxes, which end at 2800 + 1150 = 3950.
    // They go on rows 1, 2 and 5.
    const auto pulsanteCarico = [Frame_04](const char* nome, int riga) {
        return Posa(Pulsante(Frame_04, nome, kFreccia), 4000, 300 * riga, 500, 300);
    };
    cmdCalc_Acc_ = pulsanteCarico("cmdCalc_Acc", 1);
    cmdCALCOLAPERMANENTE_ = pulsanteCarico("cmdCALCOLAPERMANENTE", 2);
    cmdCALC_RIEMPIMENTO_ = pulsanteCarico("cmdCALC_RIEMPIMENTO", 5);

    QGroupBox* Frame_05 =
        Riquadro(this, "Frame_05", "CARICHI applicati direttamente alla putrella a ml.", 3840, 2500, 4815, 1150);
    const char* didascalieCD[] = {"Peso Proprio Putrella [Kg/m]", "Diretto ripartito [Kg/m]"};
    for (int i = 1; i <= 2; ++i) {
        dfCD_[i] =
            Posa(Casella(Frame_05, Indice("dfCD", i), 0, i == 1 ? -1 : kCaricoMassimo), 2800, 300 * i, 1150, 285);
        didascalieCD_[i] = didascalia(Frame_05, Indice("lblFR_05", i), didascalieCD[i - 1], 120, 300 * i, 2650);
    }
    // The beam's own weight is computed, so its caption is blue too.
    Calcolata(dfCD_[1]);
    Colora(didascalieCD_[1], QPalette::WindowText, Qt::blue);

    QGroupBox* Frame1 = Riquadro(this, "Frame1", "NOTE", 3840, 3720, 4815, 855);
    QLabel* nota = Etichetta(Frame1, "Label2",
                             "I valori dei campi in blu sono calcolati automaticamente dalla procedura in funzione "
                             "dei valori forniti in altri campi.");
    nota->setWordWrap(true);
    Posa(nota, 120, 240, 4575, 555);

    QGroupBox* Frame_06 = Riquadro(this, "Frame_06", "RISULTATI", 120, 4680, 7095, 2655);
    Posa(Etichetta(Frame_06, "Label1", "CALCOLATI"), 3900, 270, 1200, 255);
    QLabel* ammessi = Posa(Etichetta(Frame_06, "Label_02_00", "VALORI AMMESSI"), 5500, 270, 1500, 255);
    const char* didascalieRisultati[] = {"Taglio max [Kg]",
                                         "Momento max [Kg x m]",
                                         "Tensione normale max acciaio  [Kg/cmq]",
                                         "Tensione tangenziale max acciaio [Kg/cmq]",
                                         "Freccia elastica per carico totale [cm]",
                                         "Freccia elastica per carico permanente [cm]"};
    // Six rows every 300 twips from 540, with 4 decimals for the two deflections. Only rows 3 to 6
    // get an allowable box and a marker. For example, i = 5 gives dfVAmmessi_[3] and
    // lblAttenzione_[2], the indices that dfLunghezza_LostFocus and Calcola use.
    for (int i = 1; i <= 6; ++i) {
        const int cima = 540 + 300 * (i - 1);
        const int decimali = i >= 5 ? 4 : 2;
        dfRisultati_[i] =
            Posa(Casella(Frame_06, Indice("dfRisultati", i), -1e12, -1, 0, decimali), 3900, cima, 1200, 285);
        Calcolata(dfRisultati_[i]);
        didascalieRisultati_[i] =
            didascalia(Frame_06, Indice("lblFR_06", i), didascalieRisultati[i - 1], 120, cima, 3700);
        if (i < 3)
            continue;
        dfVAmmessi_[i - 2] =
            Posa(Casella(Frame_06, Indice("dfVAmmessi", i - 2), 0, -1, 0, decimali), 5500, cima, 1200, 285);
        Calcolata(dfVAmmessi_[i - 2]);
        QLabel* segno = Posa(Segnalatore(Frame_06, Indice("lblAttenzione", i - 3)), 5160, cima, 330, 285);
        QFont nero = segno->font();
        // Only the marker's font family changes; its size follows the window's 7.5 points.
        nero.setFamily("Swis721 Blk BT");
        segno->setFont(nero);
        lblAttenzione_[i - 3] = segno;
    }

    ComCalcola_ = Posa(Pulsante(this, "ComCalcola", "CALCOLA"), 7440, 4800, 1100, 860);
    Colora(ComCalcola_, QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
    cmdSTAMPA_ = Posa(Pulsante(this, "cmdSTAMPA", "STAMPA"), 7440, 5760, 1100, 860);
    Colora(cmdSTAMPA_, QPalette::Button, QColor(0xC0, 0xFF, 0xC0));
    ComEsci_ = Posa(Pulsante(this, "ComEsci", ""), 7440, 6720, 1095, 615);
    ComEsci_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ComEsci_->setToolTip("Esci");

    // The computed column as wide as the heaviest floor's figures: what
    // stands right of it (the markers, the allowable column, the frame's
    // edge, the buttons and the window's) moves by what it takes beyond the
    // design's place.
    RisultatiPerInteri(CalcolaSolaio(SolaioMassimo(true)));
    // The case without the topping gives the largest deflections, so rows 5 and 6 are sized from
    // it rather than from the first case.
    const RisultatiSolaio frecce = CalcolaSolaio(SolaioMassimo(false));
    MostraPerIntero(dfRisultati_[5], frecce.frecciaTotale);
    MostraPerIntero(dfRisultati_[6], frecce.frecciaPermanente);
    // Starts from the design width of 80 pixels. If no box needs more, the offset is 0 and nothing
    // moves. If the widest needs 95, every control listed below moves right by 15, and the frame
    // and window grow by 15.
    int larghezza = 1200 / 15;
    for (int i = 1; i <= 6; ++i) larghezza = std::max(larghezza, dfRisultati_[i]->minimumWidth());
    const int scarto = larghezza - 1200 / 15;
    for (int i = 1; i <= 6; ++i) dfRisultati_[i]->resize(larghezza, dfRisultati_[i]->height());
    std::vector<QWidget*> aDestra = {ammessi, ComCalcola_, cmdSTAMPA_, ComEsci_};
    aDestra.insert(aDestra.end(), lblAttenzione_.begin(), lblAttenzione_.end());
    // Starts at index 1 because index 0 of dfVAmmessi_ is unused.
    aDestra.insert(aDestra.end(), dfVAmmessi_.begin() + 1, dfVAmmessi_.end());
    for (QWidget* controllo : aDestra) controllo->move(controllo->x() + scarto, controllo->y());
    Frame_06->resize(Frame_06->width() + scarto, Frame_06->height());
    setFixedSize(width() + scarto, height());

    // Here the height triggers Solettina only on focus loss. Leaving the span box recomputes the
    // allowable deflections.
    connect(dfAltezza_, &Decifield::LostFocus, this, &frmVER_SOLAIO_P::Solettina);
    connect(dfLunghezza_, &Decifield::LostFocus, this, &frmVER_SOLAIO_P::dfLunghezza_LostFocus);
    connect(Option1_, &QRadioButton::clicked, this, &frmVER_SOLAIO_P::Option1_Click);
    connect(Option2_, &QRadioButton::clicked, this, &frmVER_SOLAIO_P::Option2_Click);
    CreaEventi([this] { cmbPutrella_Click(); }, [this] { cmbTavellone_Click(); });
}

void frmVER_SOLAIO_P::AlCaricamento() {
    CentraForm(*this);
    // Each choice runs its rule: the beam's while no plank is chosen yet.
    cmbPutrella_->setCurrentText("140");
    // Each handler is called right after its list is set. The plank's handler writes row 4 and
    // then the fill, so it comes after the beam's.
    cmbPutrella_Click();
    cmbTipoDiFerro_->setCurrentText("Fe 360");
    cmbTipoDiFerro_Click();
    cmbTavellone_->setCurrentIndex(kTavelloneIniziale);
    cmbTavellone_Click();
    Option1_->setChecked(true);
    // Sets the storey-floor coefficients to 16 and 10.
    Option1_Click();
    // The first live-load category and 100 of other permanent loads, the
    // dialogs keeping every other setting.
    auto& accidentali = Istanza<frmSTRUTTURE_CarichiAccidentali>();
    accidentali.optCarico(1).setChecked(true);
    auto& permanenti = Istanza<frmSTRUTTURE_CarichiPermanenti>();
    permanenti.dfCarico(8).setValore(100);
    // Copies the loads the two dialogs now give into rows 1 and 2.
    ScriviCarico(dfCR_[1], accidentali.Carico());
    ScriviCarico(dfCR_[2], permanenti.Carico());
    ValoriIniziali();
    // Runs last, so the allowable deflections follow the span left by ValoriIniziali.
    dfLunghezza_LostFocus();
}

// Span / 500 and span / 1000, in cm.
void frmVER_SOLAIO_P::dfLunghezza_LostFocus() {
    const double luce = dfLunghezza_->Valore();
    // The span is in metres, and Taglia is called with 4, matching the 4 decimals of those boxes.
    // For example, a 4.5 m span gives 0.9 and 0.45 cm.
    dfVAmmessi_[3]->setValore(Taglia(luce / 5, 4));
    dfVAmmessi_[4]->setValore(Taglia(luce / 10, 4));
}

void frmVER_SOLAIO_P::cmbPutrella_Click() {
    Putrella();
    // The fill load is 24 times AltezzaRiempimento(). For example, 5 gives 120.
    Scrivi(dfCR_[5], AltezzaRiempimento() * 24);
}

void frmVER_SOLAIO_P::cmbTavellone_Click() {
    Scrivi(dfCR_[4], PesoTavellone(Testo(cmbTavellone_)));
    Scrivi(dfCR_[5], AltezzaRiempimento() * 24);
}

void frmVER_SOLAIO_P::Option1_Click() {
    // Storey floor: 1/16 at the support and 1/10 at midspan. Both lie within the boxes' ranges.
    dfIncastro_->setValore(16);
    dfMezzeria_->setValore(10);
}

void frmVER_SOLAIO_P::Option2_Click() {
    // Roof: 1/20 at the support and 1/9 at midspan.
    dfIncastro_->setValore(20);
    dfMezzeria_->setValore(9);
}

// The heaviest floor at the longest span, its moment and deflections at the
// smallest coefficients. Without the topping (`soletta` false) the section
// is at its least stiff: the deflections are the largest.
DatiSolaio frmVER_SOLAIO_P::SolaioMassimo(bool soletta) const {
    DatiSolaio d;
    d.luce = dfLunghezza_->ValoreMax();
    CaricoMassimo(d);
    d.profilo = DatiProfiloINP(kPutrellaPiuBassa);
    // Without the topping, the height is taken from the profile's height divided by 10, and
    // permanenti[1] is zeroed.
    d.altezza = soletta ? dfAltezza_->ValoreMax() : d.profilo.Altezza / 10;
    if (!soletta)
        d.permanenti[1] = 0;
    // The coefficients appear as divisors after "1/", so the minimums (12 and 8) give the largest
    // moments.
    d.mezzeria = dfMezzeria_->ValoreMin();
    d.incastro = dfIncastro_->ValoreMin();
    return d;
}

DatiSolaio frmVER_SOLAIO_P::Dati() const {
    DatiSolaio d;
    d.posizione = Option1_->isChecked() ? Posizione::diPiano : Posizione::diCopertura;
    d.luce = dfLunghezza_->Valore();
    d.altezza = dfAltezza_->Valore();
    Carichi(d);
    d.mezzeria = dfMezzeria_->Valore();
    d.incastro = dfIncastro_->Valore();
    d.profilo = DatiProfiloINP(Testo(cmbPutrella_));
    // These computed boxes hold whatever dfLunghezza_LostFocus last wrote for the span.
    d.frecciaTotaleAmmessa = dfVAmmessi_[3]->Valore();
    d.frecciaPermanenteAmmessa = dfVAmmessi_[4]->Valore();
    return d;
}

bool frmVER_SOLAIO_P::Consenso() {
    // Runs the calculation once just to read altezzaInsufficiente. A sufficient height returns
    // true without asking, and Calcola computes again afterwards.
    return !CalcolaSolaio(Dati()).altezzaInsufficiente ||
           Attenzione(kAltezzaMinima, Icona::Esclamativa, Pulsanti::SiNo) == Risposta::Si;
}

void frmVER_SOLAIO_P::Calcola() {
    const RisultatiSolaio r = CalcolaSolaio(Dati());
    MostraTensioni(r);
    // Markers 2 and 3 belong to the two deflection rows, 5 and 6.
    lblAttenzione_[2]->setVisible(r.frecciaTotaleEccessiva);
    dfRisultati_[5]->setValore(r.frecciaTotale);
    lblAttenzione_[3]->setVisible(r.frecciaPermanenteEccessiva);
    dfRisultati_[6]->setValore(r.frecciaPermanente);
}

CasoSolaio frmVER_SOLAIO_P::Caso() const {
    CasoSolaio caso;
    caso.luce = dfLunghezza_->Valore();
    // Prints the caption of the checked option.
    caso.posizione = (Option1_->isChecked() ? Option1_ : Option2_)->text().toStdString();
    caso.incastro = dfIncastro_->Valore();
    caso.mezzeria = dfMezzeria_->Valore();
    caso.luceDiCalcolo = LuceDiCalcolo(caso.luce);
    RiempiCaso(caso);
    return caso;
}

void frmVER_SOLAIO_P::Stampa() {
    const CasoSolaio caso = Caso();
    // caso is captured by reference and outlives the call. stampa_ supplies the case number.
    StampaEApri(stampa_, [&caso](Documento& d, int numero) { StampaSolaio(d, caso, numero); });
}

}  // namespace velto
