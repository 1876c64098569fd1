/*
 * Drives the cantilever check window. CreaControlli builds it from box layouts: input frames in
 * two columns, with results and buttons below, and it wires the height box, the end-load buttons
 * and the seismic options. Dati gathers the boxes, the chosen beam's section and the seismic
 * dialog's coefficients into a DatiSbalzo. Calcola passes that to CalcolaSbalzo and
 * MostraTensioni, and Caso turns the same inputs into the case that Stampa prints. SbalzoMassimo
 * runs the same calculation with the largest inputs so the result boxes can be sized. The seismic
 * dialog is a shared instance that Dati reads on each call.
 */
#include "frmVER_SBALZI_P.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

#include "apri_stampa.h"
#include "comuni_putrelle.h"
#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "frmSTRUTTURE_CarichiEstremita.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "profili_acciaio.h"
#include "segnalatore.h"
#include "tavelloni.h"

namespace velto {

namespace {

// Given to the base constructor as the message for a zero length.
const QString kLunghezzaZero = "IL CALCOLO NON VERRÀ ESEGUITO PERCHÉ LA LUNGHEZZA È ZERO";

// What the check reads of the beam's section.
void Sezione(DatiSbalzo& d, const ProfiloINP& profilo) {
    // Used for the chosen beam in Dati and for kPutrellaPiuBassa in SbalzoMassimo.
    d.altezza = profilo.Altezza;
    d.spessoreAnima = profilo.SpessoreAnima;
    d.spessoreAla = profilo.SpessoreAla;
    d.moduloResistenza = profilo.ModuloResistenza;
}

}  // namespace

frmVER_SBALZI_P::frmVER_SBALZI_P()
    : FinestraPutrelle(kFileSbalzi, kTitoloSbalzi, kLunghezzaZero,
                       "LA STAMPA SARÀ ACCODATA A QUELLA DELLO SBALZO PRECEDENTE") {}

void frmVER_SBALZI_P::CreaControlli() {
    setWindowTitle("VERIFICA SBALZI A PUTRELLE E TAVELLONI");
    auto* colonna = new QVBoxLayout(this);
    colonna->setSpacing(2);
    auto* sopra = new QHBoxLayout;
    colonna->addLayout(sopra);
    auto* sinistra = new QVBoxLayout;
    auto* destra = new QVBoxLayout;
    sopra->addLayout(sinistra);
    sopra->addLayout(destra);

    // Makes a titled group box with a tight grid, adds it to the given column and returns both, so
    // each call below binds the frame (upper-case name) and its grid (lower-case name).
    const auto riquadro = [this](const QString& titolo, QBoxLayout* dove) {
        auto* frame = new QGroupBox(titolo, this);
        auto* griglia = new QGridLayout(frame);
        griglia->setVerticalSpacing(1);
        griglia->setContentsMargins(4, 2, 4, 2);
        dove->addWidget(frame);
        return std::pair{frame, griglia};
    };
    // Makes an arrow button whose width is its size-hint height plus 4, so it stays narrow beside
    // a box. For example, a hint height of 22 gives a width of 26.
    const auto pulsanteCarico = [](QWidget* genitore, const char* nome) {
        QPushButton* pulsante = Pulsante(genitore, nome, kFreccia);
        pulsante->setFixedWidth(pulsante->sizeHint().height() + 4);
        return pulsante;
    };

    auto [GEOMETRIA, geometria] = riquadro("GEOMETRIA DELLO SCHEMA", sinistra);
    dfLunghezza_ = CasellaCarico(GEOMETRIA, "dfLunghezza", kLunghezzaSbalzoMassima);
    dfAltezza_ = CasellaCarico(GEOMETRIA, "dfAltezza", kAltezzaMassima);
    geometria->addWidget(Etichetta(GEOMETRIA, "Lunghezza sbalzo [m]"), 0, 0);
    geometria->addWidget(dfLunghezza_, 0, 1);
    geometria->addWidget(Etichetta(GEOMETRIA, "Altezza totale sezione [cm]"), 1, 0);
    geometria->addWidget(dfAltezza_, 1, 1);

    auto [MATERIALI, materiali] = riquadro("MATERIALI", sinistra);
    cmbPutrella_ = ElencoPutrelle(MATERIALI);
    cmbTipoDiFerro_ = ElencoAcciai(MATERIALI);
    cmbTavellone_ = ElencoTavelloni(MATERIALI);
    materiali->addWidget(Etichetta(MATERIALI, "Putrella NP [ H in mm ]"), 0, 0);
    materiali->addWidget(cmbPutrella_, 0, 1);
    materiali->addWidget(Etichetta(MATERIALI, "Tipo di Acciaio"), 1, 0);
    materiali->addWidget(cmbTipoDiFerro_, 1, 1);
    materiali->addWidget(Etichetta(MATERIALI, "Tipo di Tavellone"), 2, 0);
    materiali->addWidget(cmbTavellone_, 2, 1);

    auto [SISMICA, sismica] = riquadro("ZONA SISMICA", sinistra);
    Option1_ = new QRadioButton("Sì", SISMICA);
    Option1_->setObjectName("Option1");
    Option2_ = new QRadioButton("No", SISMICA);
    Option2_->setObjectName("Option2");
    cmdCAR_SISMICHE_ = pulsanteCarico(SISMICA, "cmdCAR_SISMICHE");
    sismica->addWidget(Option1_, 0, 0);
    sismica->addWidget(Option2_, 0, 1);
    sismica->addWidget(cmdCAR_SISMICHE_, 0, 2);

    auto [NOTE, note] = riquadro("NOTE", sinistra);
    QLabel* nota = Etichetta(NOTE, "Label_NOTA",
                             "I valori dei campi in blu sono calcolati automaticamente dalla procedura in funzione "
                             "dei valori forniti in altri campi.");
    nota->setWordWrap(true);
    note->addWidget(nota, 0, 0);
    sinistra->addStretch();

    // One row of a load frame: caption, box, and the load button when it has one.
    const auto riga = [](QWidget* frame, QGridLayout* griglia, int r, QLabel*& etichetta, Decifield* casella,
                         const QString& nomeEtichetta, const QString& didascalia, QPushButton* pulsante) {
        etichetta = Etichetta(frame, nomeEtichetta, didascalia);
        griglia->addWidget(etichetta, r, 0);
        griglia->addWidget(casella, r, 1);
        if (pulsante)
            griglia->addWidget(pulsante, r, 2);
    };
    auto [RIPARTITI, ripartiti] = riquadro("CARICHI RIPARTITI a mq.", destra);
    // Rows 3 and 4 get -1 as their maximum and are made Calcolata below. Only rows 1 and 2 start
    // at a nonzero value (400 and 100).
    const double massimiCR[] = {5000, 10000, -1, -1, kCaricoMassimo, kCaricoMassimo};
    const double inizialiCR[] = {400, 100, 0, 0, 0, 0};
    // The boxes are kept at indices 1 to 6 and the local tables start at 0, hence i - 1.
    for (int i = 1; i <= 6; ++i)
        dfCR_[i] = CasellaCarico(RIPARTITI, Indice("dfCR", i), massimiCR[i - 1], inizialiCR[i - 1]);
    Calcolata(dfCR_[3]);
    Calcolata(dfCR_[4]);
    cmdCalc_Acc_ = pulsanteCarico(RIPARTITI, "cmdCalc_Acc");
    cmdCALCOLAPERMANENTE_ = pulsanteCarico(RIPARTITI, "cmdCALCOLAPERMANENTE");
    cmdCALC_RIEMPIMENTO_ = pulsanteCarico(RIPARTITI, "cmdCALC_RIEMPIMENTO");
    // A nullptr entry leaves that row without a button, because riga skips it. Rows 1, 2 and 5 get
    // the live-load, permanent-load and fill buttons.
    QPushButton* pulsantiCR[] = {cmdCalc_Acc_, cmdCALCOLAPERMANENTE_, nullptr, nullptr, cmdCALC_RIEMPIMENTO_, nullptr};
    for (int i = 1; i <= 6; ++i)
        riga(RIPARTITI, ripartiti, i - 1, didascalieCR_[i], dfCR_[i], Indice("lblCR", i), kDidascalieRipartiti[i - 1],
             pulsantiCR[i - 1]);

    auto [DIRETTI, diretti] = riquadro("CARICHI applicati lungo la putrella a ml.", destra);
    // Row 1 holds the beam's own weight: its maximum is -1 and it is computed. Row 2 is capped at
    // kCaricoMassimo.
    for (int i = 1; i <= 2; ++i) dfCD_[i] = CasellaCarico(DIRETTI, Indice("dfCD", i), i == 1 ? -1 : kCaricoMassimo);
    Calcolata(dfCD_[1]);
    riga(DIRETTI, diretti, 0, didascalieCD_[1], dfCD_[1], "lblCD(1)", "Peso Proprio Putrella [Kg/m]", nullptr);
    riga(DIRETTI, diretti, 1, didascalieCD_[2], dfCD_[2], "lblCD(2)", "Diretto ripartito [Kg/m]", nullptr);

    auto [ESTREMITA, estremita] = riquadro("CARICHI di estremità per ml.", destra);
    // The end load starts at 110 and the couple at 120, both with a maximum of 2000.
    dfCE_[1] = CasellaCarico(ESTREMITA, "dfCE(1)", 2000, 110);
    dfCE_[2] = CasellaCarico(ESTREMITA, "dfCE(2)", 2000, 120);
    cmdCarico_ = pulsanteCarico(ESTREMITA, "cmdCarico");
    cmdCOPPIA_ = pulsanteCarico(ESTREMITA, "cmdCOPPIA");
    riga(ESTREMITA, estremita, 0, lblCE_[1], dfCE_[1], "lblCE(1)", "Carico  [ Kg/ml. ]", cmdCarico_);
    riga(ESTREMITA, estremita, 1, lblCE_[2], dfCE_[2], "lblCE(2)", "Coppia  [Kg x m / ml. ]", cmdCOPPIA_);

    auto* sotto = new QHBoxLayout;
    colonna->addLayout(sotto);
    auto [RISULTATI, risultati] = riquadro("RISULTATI", sotto);
    // The column headers sit on grid row 0. The four results fill rows 1 to 4, and only the two
    // stress rows (3 and 4) get a marker in column 2 and an allowable value in column 3.
    risultati->addWidget(Etichetta(RISULTATI, "CALCOLATI"), 0, 1);
    risultati->addWidget(Etichetta(RISULTATI, "VALORI AMMESSI"), 0, 3);
    const char* didascalieRisultati[] = {"Taglio max all'incastro [Kg]", "Momento max all'incastro [Kg x m]",
                                         "Tensione normale max acciaio  [Kg/cmq]",
                                         "Tensione tangenziale max acciaio [Kg/cmq]"};
    for (int i = 1; i <= 4; ++i) {
        dfRisultati_[i] = CasellaCarico(RISULTATI, Indice("dfRisultati", i));
        // Lets the box hold values far below zero.
        dfRisultati_[i]->setValoreMin(-1e12);
        Calcolata(dfRisultati_[i]);
        riga(RISULTATI, risultati, i, didascalieRisultati_[i], dfRisultati_[i], Indice("lblRisultati", i),
             didascalieRisultati[i - 1], nullptr);
    }
    // The markers are indexed from 0 and the allowable boxes from 1. The case i = 1 puts
    // lblAttenzione_[0] and dfVAmmessi_[1] beside the normal stress on grid row 3.
    for (int i = 1; i <= 2; ++i) {
        lblAttenzione_[i - 1] = Segnalatore(RISULTATI, Indice("lblAttenzione", i - 1));
        dfVAmmessi_[i] = CasellaCarico(RISULTATI, Indice("dfVAmmessi", i));
        Calcolata(dfVAmmessi_[i]);
        risultati->addWidget(lblAttenzione_[i - 1], i + 2, 2);
        risultati->addWidget(dfVAmmessi_[i], i + 2, 3);
    }
    // Runs the heaviest case once while the window is built and hands its results to
    // RisultatiPerInteri, before any real check.
    RisultatiPerInteri(velto::CalcolaSbalzo(SbalzoMassimo()));
    auto* pulsanti = new QVBoxLayout;
    sotto->addLayout(pulsanti);
    ComCalcola_ = Pulsante(this, "ComCalcola", "CALCOLA");
    cmdSTAMPA_ = Pulsante(this, "cmdSTAMPA", "STAMPA");
    ComEsci_ = Pulsante(this, "ComEsci", "");
    ComEsci_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ComEsci_->setToolTip("Esci");
    pulsanti->addWidget(ComCalcola_);
    pulsanti->addWidget(cmdSTAMPA_);
    pulsanti->addStretch();
    pulsanti->addWidget(ComEsci_);

    // Unlike the floor window, the height also triggers Solettina on each change, not only when
    // the box loses focus.
    connect(dfAltezza_, &Decifield::change, this, &frmVER_SBALZI_P::Solettina);
    connect(dfAltezza_, &Decifield::LostFocus, this, &frmVER_SBALZI_P::Solettina);
    connect(cmdCarico_, &QPushButton::clicked, this, &frmVER_SBALZI_P::cmdCarico_Click);
    connect(cmdCOPPIA_, &QPushButton::clicked, this, &frmVER_SBALZI_P::cmdCOPPIA_Click);
    connect(cmdCAR_SISMICHE_, &QPushButton::clicked, this, &frmVER_SBALZI_P::cmdCAR_SISMICHE_Click);
    // The seismic coefficients button is enabled only while "Sì" is chosen.
    connect(Option1_, &QRadioButton::clicked, this, [this] { cmdCAR_SISMICHE_->setEnabled(true); });
    connect(Option2_, &QRadioButton::clicked, this, [this] { cmdCAR_SISMICHE_->setEnabled(false); });
    // The handlers are private, so they are passed as lambdas.
    CreaEventi([this] { cmbPutrella_Click(); }, [this] { cmbTavellone_Click(); });
}

// Sets the initial beam, steel, plank and seismic choice before ValoriIniziali runs.
void frmVER_SBALZI_P::AlCaricamento() {
    CentraForm(*this);
    cmbPutrella_->setCurrentText("140");
    cmbTipoDiFerro_->setCurrentText("Fe 360");
    cmbTavellone_->setCurrentIndex(kTavelloneIniziale);
    Option1_->setChecked(true);
    cmdCAR_SISMICHE_->setEnabled(true);
    ValoriIniziali();
}

void frmVER_SBALZI_P::cmbPutrella_Click() {
    Putrella();
    // A new beam clears the fill load to 0. The floor window recomputes it instead.
    dfCR_[5]->setValore(0);
}

void frmVER_SBALZI_P::cmbTavellone_Click() {
    // The plank's weight goes into the computed row 4 and the fill is cleared, as for a new beam.
    Scrivi(dfCR_[4], PesoTavellone(Testo(cmbTavellone_)));
    dfCR_[5]->setValore(0);
}

// The load and the couple share one dialog instance. Tipo(true) sets it up for a load, Tipo(false)
// for a couple, and CaricoDalDialogo copies the named member into the given box.
void frmVER_SBALZI_P::cmdCarico_Click() {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
    dialogo.Tipo(true);
    CaricoDalDialogo(dialogo, &frmSTRUTTURE_CarichiEstremita::Carico, dfCE_[1]);
}

void frmVER_SBALZI_P::cmdCOPPIA_Click() {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
    dialogo.Tipo(false);
    CaricoDalDialogo(dialogo, &frmSTRUTTURE_CarichiEstremita::Coppia, dfCE_[2]);
}

// The coefficients chosen in the dialog are data of the check too.
void frmVER_SBALZI_P::cmdCAR_SISMICHE_Click() {
    // Snapshots the inputs before and after the dialog. Results are cleared only when the
    // protection or reduction factor actually changed, so choosing the same options again keeps
    // them.
    const DatiSbalzo prima = Dati();
    Istanza<frmSTRUTTURE_CarichiSismici>().Mostra();
    const DatiSbalzo dopo = Dati();
    if (dopo.protezione != prima.protezione || dopo.riduzione != prima.riduzione)
        risultati_.Azzera();
}

// When the zone is not seismic, protezione and riduzione are left as DatiSbalzo sets them.
DatiSbalzo frmVER_SBALZI_P::Dati() const {
    DatiSbalzo d;
    d.lunghezza = dfLunghezza_->Valore();
    Carichi(d);
    d.caricoEstremita = dfCE_[1]->Valore();
    d.coppiaEstremita = dfCE_[2]->Valore();
    Sezione(d, DatiProfiloINP(Testo(cmbPutrella_)));
    d.sismico = Option1_->isChecked();
    if (d.sismico) {
        auto& sismici = Istanza<frmSTRUTTURE_CarichiSismici>();
        // Option1 gives 1.4, Option2 gives 1.2, otherwise 1.0. For the reduction, Option4 gives
        // 0.33, Option5 gives 0.5, otherwise 1.0. For example, Option2 with Option5 yields 1.2 and
        // 0.5.
        d.protezione = sismici.Option1().isChecked() ? 1.4 : sismici.Option2().isChecked() ? 1.2 : 1.0;
        d.riduzione = sismici.Option4().isChecked() ? 0.33 : sismici.Option5().isChecked() ? 0.5 : 1.0;
    }
    return d;
}

// The heaviest case at the longest length, its seismic share the largest
// (I = 1.4 on the whole live load), with the end load and couple.
DatiSbalzo frmVER_SBALZI_P::SbalzoMassimo() const {
    DatiSbalzo d;
    // Each length, load and couple is taken at its box's ValoreMax, not its current value.
    d.lunghezza = dfLunghezza_->ValoreMax();
    CaricoMassimo(d);
    d.caricoEstremita = dfCE_[1]->ValoreMax();
    d.coppiaEstremita = dfCE_[2]->ValoreMax();
    Sezione(d, DatiProfiloINP(kPutrellaPiuBassa));
    d.sismico = true;
    d.protezione = 1.4;
    d.riduzione = 1;
    return d;
}

// The same inputs go to the calculation as to Caso, so the printed case matches the one shown.
void frmVER_SBALZI_P::Calcola() { MostraTensioni(velto::CalcolaSbalzo(Dati())); }

CasoSbalzo frmVER_SBALZI_P::Caso() const {
    CasoSbalzo caso;
    caso.lunghezza = dfLunghezza_->Valore();
    RiempiCaso(caso);
    // Each end row is printed with its caption and its value.
    for (int i = 1; i <= 2; ++i) caso.estremita[i - 1] = Voce(lblCE_[i], dfCE_[i]);
    // The seismic fields come from Dati, so the print uses exactly the coefficients the
    // calculation read.
    const DatiSbalzo dati = Dati();
    caso.sismico = dati.sismico;
    caso.protezione = dati.protezione;
    caso.riduzione = dati.riduzione;
    return caso;
}

void frmVER_SBALZI_P::Stampa() {
    const CasoSbalzo caso = Caso();
    // The lambda captures caso by reference, which is valid only while StampaEApri runs in this
    // scope. numero is the case's position in the report.
    StampaEApri(stampa_, [&caso](Documento& d, int numero) { StampaSbalzo(d, caso, numero); });
}

}  // namespace velto
