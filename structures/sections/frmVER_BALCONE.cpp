/*
 * Builds and runs the stone balcony check window. CreaControlli lays out the stacked geometry
 * frames, the seismic zone, the loads, the materials, the results, the kinds, the note, the
 * buttons and the drawing surface. It then binds the seven result boxes and the note to
 * risultati_, whose callback whitens the surface and redraws the scheme. AlCaricamento, which
 * needs the widgets CreaControlli made, sizes the window and selects kind 2 and no seismic zone
 * through the click handlers. ComCalcola_Click checks the visible boxes, gathers DatiBalcone
 * through Dati, tests the geometry and runs CalcolaBalcone with a yes/no question. It then shows
 * the verdict and the stresses. TipoBalcone, set by optTipo_Click, is what Disegna draws.
 */
#include "frmVER_BALCONE.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "disegno_balcone.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_PIETRE.h"
#include "lavagna.h"
#include "messaggio.h"
#include "valore_mostrato.h"
#include "verifica_balcone.h"

namespace velto {

namespace {

// Caption of every message box this window raises.
const QString kTitolo = "   ATTENZIONE    ";
const QString kSimbolo = "►";  // the glyph of the buttons that open a dialog
const QString kNonSicuro = "IL BALCONE NON RISULTA SICURO.";

// One input box of a table: its caption, its starting value, the maximum given to CasellaCarico
// and to MostraPerIntero, and the decimals it shows.
struct Casella {
    const char* didascalia;
    double iniziale, massimo;
    int decimali;
};

// clang-format off
const Casella kGeo1[] = {
    {"Spessore lastra all'incastro [m]", 0.3, 10, 2},
    {"Spessore lastra all'estremità [m]", 0.2, 10, 2},
    {"Presa lastra nella muratura [m]", 0.4, 10, 2},
    {"Aggetto lastra  [m]", 1.1, 10, 2},
    {"Lunghezza lastra [m]", 1.3, 10, 2},
};
// Geometry of kind 2 (slab on stone corbels), shown in frame 2; kGeo1 serves frame 1 and kGeo3
// frame 3.
const Casella kGeo2[] = {
    {"Spessore della lastra [m]", 0.125, 2, 3},
    {"Larghezza della lastra [m]", 1.25, 20, 3},
    {"Lunghezza sbalzi laterali [m]", 0.5, 20, 2},
    {"Luce campata centrale [m]", 1.5, 20, 2},
    {"Base sezione della mensola [m]", 0.2, 2, 2},
    {"Altezza mensola all'incastro [m]", 0.5, 10, 2},
    {"Altezza mensola all'estremità [m]", 0.2, 10, 2},
    {"Presa mensola nella muratura [m]", 0.3, 10, 2},
    {"Lunghezza mensola  [m]", 1.1, 10, 2},
};
// Kind 3 (slab on beams) reuses the four slab rows of kGeo2, the built-in depth caption with its
// own start of 0.4, and the length row: six boxes, matching dfGeo3_ 1 to 6.
const Casella kGeo3[] = {kGeo2[0], kGeo2[1], kGeo2[2], kGeo2[3], {kGeo2[7].didascalia, 0.4, 10, 2}, kGeo2[8]};
const Casella kCarichi[] = {
    {"Peso ringhiera [Kg/ml]", 20, 100, 2},
    {"Carico accidentale [Kg/mq]", 400, 1000, 2},
    {"Peso specifico pietra lastra [Kg/mc]", 3000, 10000, 2},
    {"Peso specifico pietra mensole [Kg/mc]", 3000, 10000, 2},
};
// Items of cmbPutrella_, in this order; index 3 ("140") is what optTipo_Click selects for kind 3.
const char* const kAltezzeNP[] = {"80",  "100", "120", "140", "160", "180", "200", "220", "240",
                                  "250", "260", "280", "300", "320", "340", "360", "380", "400"};
// clang-format on

// The widest stress the boxes' limits give, kg/cm2: on the wall under a
// corbel 1 cm wide built in by 1 cm, 10 m high and long, under a slab 2 m
// thick, 20 m wide, with a span and side overhangs of 20 m, every load at
// its limit in a seismic zone with the whole live load (s = 1). No stress
// of the check is negative.
constexpr double kTensionePiuLarga = 106037505000;

// The boxes of a table, label and box side by side, `colonne` pairs a row.
template <size_t N>
void Caselle(QWidget* riquadro, QGridLayout* griglia, const char* nome, const Casella (&tabella)[N],
             Decifield** caselle, int colonne, QLabel** etichette = nullptr) {
    // Counts from 1 because the box and label arrays are indexed from 1, so `caselle` and
    // `etichette` need N + 1 slots, slot 0 left empty.
    for (size_t i = 1; i <= N; ++i) {
        const Casella& c = tabella[i - 1];
        auto* etichetta = Etichetta(riquadro, c.didascalia);
        caselle[i] = CasellaCarico(riquadro, Indice(nome, static_cast<int>(i)), c.massimo);
        caselle[i]->setNumeroCifreDecimali(static_cast<quint8>(c.decimali));
        MostraPerIntero(caselle[i], c.massimo);
        caselle[i]->setValore(c.iniziale);  // 0.125 needs its three decimals first
        // Row-major placement, two grid columns per pair: with colonne = 2, i = 3 gives row 1,
        // column 0 and i = 4 gives row 1, column 2; with colonne = 1 every box has its own row.
        const int riga = static_cast<int>(i - 1) / colonne, colonna = static_cast<int>(i - 1) % colonne * 2;
        griglia->addWidget(etichetta, riga, colonna);
        griglia->addWidget(caselle[i], riga, colonna + 1);
        if (etichette)
            etichette[i] = etichetta;
    }
}

// Tight margins and row spacing shared by every frame of the window.
QGridLayout* Griglia(QWidget* riquadro) {
    auto* griglia = new QGridLayout(riquadro);
    griglia->setContentsMargins(4, 2, 4, 2);
    griglia->setVerticalSpacing(1);
    return griglia;
}

// A grid under the headings of the sigma and tau columns.
QGridLayout* GrigliaSigmaTau(QWidget* riquadro) {
    // The headings take row 0, columns 1 and 2, so the materials and results rows start at row 1
    // and their sigma and tau boxes fall under them.
    auto* griglia = Griglia(riquadro);
    griglia->addWidget(Etichetta(riquadro, "σ [Kg/cmq]"), 0, 1, Qt::AlignHCenter);
    griglia->addWidget(Etichetta(riquadro, "τ [Kg/cmq]"), 0, 2, Qt::AlignHCenter);
    return griglia;
}

}  // namespace

void frmVER_BALCONE::CreaControlli() {
    setWindowTitle("VERIFICA STABILITÀ BALCONE in PIETRA");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(6, 4, 6, 4);
    colonna->setSpacing(2);

    // Top band: the geometry frames take all spare width (stretch 1), the seismic zone frame only
    // its own.
    auto* alto = new QHBoxLayout;
    colonna->addLayout(alto);
    auto* riquadri = new QWidget(this);
    CreaGeometrie(riquadri);
    alto->addWidget(riquadri, 1);
    auto* ZONA = new QGroupBox("ZONA SISMICA", this);
    auto* zona = new QVBoxLayout(ZONA);
    const char* zone[] = {"Sì", "No"};
    for (int i = 1; i <= 2; ++i) {
        optZona_[i] = new QRadioButton(zone[i - 1], ZONA);
        optZona_[i]->setObjectName(Indice("optZona", i));
        zona->addWidget(optZona_[i]);
        // Each lambda captures its own i, so optZona_Click learns which option was clicked.
        connect(optZona_[i], &QRadioButton::clicked, this, [this, i] { optZona_Click(i); });
    }
    // Left without text here; AlCaricamento gives it the dialog glyph.
    cmdCAR_SISMICHE_ = Pulsante(ZONA, "cmdCAR_SISMICHE", "");
    zona->addWidget(cmdCAR_SISMICHE_);
    connect(cmdCAR_SISMICHE_, &QPushButton::clicked, this, &frmVER_BALCONE::cmdCAR_SISMICHE_Click);
    alto->addWidget(ZONA);

    auto* mezzo = new QHBoxLayout;
    colonna->addLayout(mezzo);
    mezzo->addWidget(CreaCarichi());
    mezzo->addWidget(CreaMateriali());

    auto* basso = new QHBoxLayout;
    colonna->addLayout(basso);
    basso->addWidget(CreaRisultati());
    auto* TIPO = new QGroupBox("TIPO", this);
    auto* tipo = new QVBoxLayout(TIPO);
    const char* tipi[] = {"Lastra semplice", "Lastra su mensole in pietra", "Lastra su putrelle in ferro"};
    for (int i = 1; i <= 3; ++i) {
        optTipo_[i] = new QRadioButton(tipi[i - 1], TIPO);
        optTipo_[i]->setObjectName(Indice("optTipo", i));
        tipo->addWidget(optTipo_[i]);
        connect(optTipo_[i], &QRadioButton::clicked, this, [this, i] { optTipo_Click(i); });
    }
    basso->addWidget(TIPO);
    auto* NOTE = new QGroupBox("NOTE", this);
    auto* note = new QVBoxLayout(NOTE);
    Label_NOTA_ = Etichetta(NOTE, "Label_NOTA", "");
    Label_NOTA_->setWordWrap(true);
    Label_NOTA_->setStyleSheet("color: rgb(0, 0, 255)");
    // The note takes the room left beside the results, at least a line of
    // the verdict: what it says never moves them, and reads whole.
    Label_NOTA_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LargaPerLeRighe(Label_NOTA_, kNonSicuro);
    note->addWidget(Label_NOTA_);
    basso->addWidget(NOTE, 1);
    auto* pulsanti = new QVBoxLayout;
    auto* ComCalcola = Pulsante(this, "ComCalcola", "CALCOLA");
    // The exit button shows only a standard close icon; its name is in the tooltip.
    auto* ComEsci = Pulsante(this, "ComEsci", "");
    ComEsci->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ComEsci->setToolTip("Esci");
    pulsanti->addWidget(ComCalcola);
    pulsanti->addWidget(ComEsci);
    basso->addLayout(pulsanti);
    connect(ComCalcola, &QPushButton::clicked, this, &frmVER_BALCONE::ComCalcola_Click);
    // Scarica unloads the window.
    connect(ComEsci, &QPushButton::clicked, this, [this] { Scarica(); });

    // The drawing surface sits centred under the controls, with no stretch.
    Lavagna_ = new Lavagna(this);
    Lavagna_->setObjectName("Lavagna");
    colonna->addWidget(Lavagna_, 0, Qt::AlignHCenter);

    // What the kinds hide and show (optTipo_Click) keeps its room.
    TieniIlPosto({CaricoMensole_, dfCarichi_[4], PietraMensole_, dfMaterialiS_[2], dfMaterialiT_[2], cdbMateriali_[2],
                  RisultatoMensole_, dfOUT_[3], dfOUT_[4], TipoDiAcciaio_, cmbTipoDiFerro_, RisultatoAcciaio_,
                  dfOUT_[6], dfOUT_[7]});

    // The stresses and the verdict go with any change of the data, the
    // yellow of the scheme with them.
    std::vector<QWidget*> risultati(dfOUT_.begin() + 1, dfOUT_.end());
    // dfOUT_ slot 0 is never made, so the copy starts at begin() + 1: results 1 to 7, then the
    // note.
    risultati.push_back(Label_NOTA_);
    // The reset callback calls Disegna, so the scheme redrawn is that of the kind chosen at that
    // moment.
    risultati_.Lega(*this, {risultati, {}, {}, [this] {
                                Lavagna_->setBackColor(kBianco);
                                Disegna();
                            }});
}

void frmVER_BALCONE::CreaGeometrie(QWidget* riquadri) {
    // The three frames stand in one place, only the kind's one shown.
    auto* pila = new QGridLayout(riquadri);
    pila->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= 3; ++k) {
        auto* riquadro = new QGroupBox("GEOMETRIA", riquadri);
        riquadro->setObjectName(Indice("FrameGeometria", k));
        FrameGeometria_[k] = riquadro;
        // All three frames share grid cell 0, 0 and overlap; optTipo_Click leaves only the chosen
        // kind's frame visible.
        pila->addWidget(riquadro, 0, 0);
        TieniIlPosto({riquadro});
        auto* griglia = Griglia(riquadro);
        if (k == 1)
            Caselle(riquadro, griglia, "dfGeo1", kGeo1, dfGeo1_.data(), 2);
        else if (k == 2)
            Caselle(riquadro, griglia, "dfGeo2", kGeo2, dfGeo2_.data(), 2);
        else {
            Caselle(riquadro, griglia, "dfGeo3", kGeo3, dfGeo3_.data(), 2);
            // Only the beam kind has the NP height list.
            cmbPutrella_ = new QComboBox(riquadro);
            cmbPutrella_->setObjectName("cmbPutrella");
            for (const char* altezza : kAltezzeNP) cmbPutrella_->addItem(altezza);
            // Six boxes in two columns fill rows 0 to 2, so row 3 is the first free one.
            griglia->addWidget(Etichetta(riquadro, "Putrella NP [ H in mm ]"), 3, 0);
            griglia->addWidget(cmbPutrella_, 3, 1);
        }
    }
}

QWidget* frmVER_BALCONE::CreaCarichi() {
    auto* CARICHI = new QGroupBox("CARICHI", this);
    // Five slots for labels 1 to 4; label 4 (the corbel stone weight) is kept as CaricoMensole_ so
    // that optTipo_Click can hide it with its box.
    std::array<QLabel*, 5> etichette{};
    Caselle(CARICHI, Griglia(CARICHI), "dfCarichi", kCarichi, dfCarichi_.data(), 1, etichette.data());
    CaricoMensole_ = etichette[4];
    return CARICHI;
}

QWidget* frmVER_BALCONE::CreaMateriali() {
    auto* MATERIALI = new QGroupBox("MATERIALI", this);
    auto* griglia = GrigliaSigmaTau(MATERIALI);
    // Row 1 is the slab stone, row 2 the corbel stone, which optTipo_Click shows only for kind 2.
    for (int i = 1; i <= 2; ++i) {
        auto* riga = Etichetta(MATERIALI, i == 1 ? "Pietra lastra" : "Pietra mensole");
        // The picker hands back up to 40: a row takes what it gives.
        dfMaterialiS_[i] = CasellaCarico(MATERIALI, Indice("dfMaterialiS", i), 200);
        dfMaterialiT_[i] = CasellaCarico(MATERIALI, Indice("dfMaterialiT", i), 200);
        cdbMateriali_[i] = Pulsante(MATERIALI, Indice("cdbMateriali", i), "");
        // The row number is passed on, so the stone picker fills the row whose button was pressed.
        connect(cdbMateriali_[i], &QPushButton::clicked, this, [this, i] { cdbMateriali_Click(i); });
        griglia->addWidget(riga, i, 0);
        griglia->addWidget(dfMaterialiS_[i], i, 1);
        griglia->addWidget(dfMaterialiT_[i], i, 2);
        griglia->addWidget(cdbMateriali_[i], i, 3);
        if (i == 2)
            PietraMensole_ = riga;
    }
    TipoDiAcciaio_ = Etichetta(MATERIALI, "Tipo di Acciaio");
    cmbTipoDiFerro_ = new QComboBox(MATERIALI);
    cmbTipoDiFerro_->setObjectName("cmbTipoDiFerro");
    cmbTipoDiFerro_->addItems({"Fe 360", "Fe 430", "Fe 510"});
    griglia->addWidget(TipoDiAcciaio_, 3, 0);
    // The steel grade row sits under the stones, its list spanning the sigma and tau columns.
    griglia->addWidget(cmbTipoDiFerro_, 3, 1, 1, 2);
    return MATERIALI;
}

QWidget* frmVER_BALCONE::CreaRisultati() {
    auto* RISULTATI = new QGroupBox("RISULTATI", this);
    auto* griglia = GrigliaSigmaTau(RISULTATI);
    // Result i at row, column.
    const int posti[8][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {4, 2}};
    for (int i = 1; i <= 7; ++i) {
        dfOUT_[i] = new Decifield(RISULTATI);
        dfOUT_[i]->setObjectName(Indice("dfOUT", i));
        dfOUT_[i]->setLocked(true);
        // Every result box is made wide enough for the largest stress the input limits allow, so
        // no result is cut.
        MostraPerIntero(dfOUT_[i], kTensionePiuLarga);
        griglia->addWidget(dfOUT_[i], posti[i][0], posti[i][1]);
    }
    griglia->addWidget(Etichetta(RISULTATI, "Pietra lastra"), 1, 0);
    RisultatoMensole_ = Etichetta(RISULTATI, "Pietra mensole ");
    griglia->addWidget(RisultatoMensole_, 2, 0);
    griglia->addWidget(Etichetta(RISULTATI, "Incremento su Muratura  "), 3, 0);
    RisultatoAcciaio_ = Etichetta(RISULTATI, "Acciaio");
    griglia->addWidget(RisultatoAcciaio_, 4, 0);
    return RISULTATI;
}

void frmVER_BALCONE::AlCaricamento() {
    // 10000 x 10200 twips, wider or taller only where its controls need more
    // room in the fonts of this platform.
    const QSize minimo = layout()->totalMinimumSize();
    // Twips become pixels at 15 a pixel: 10000 / 15 = 666 and 10200 / 15 = 680, raised to the
    // layout's minimum where that is larger; the size is then fixed.
    setFixedSize(std::max(10000 / 15, minimo.width()), std::max(10200 / 15, minimo.height()));
    CentraForm(*this);
    cmdCAR_SISMICHE_->setText(kSimbolo);
    cdbMateriali_[1]->setText(kSimbolo);
    cdbMateriali_[2]->setText(kSimbolo);
    // The scheme area is 9600 x 3000 twips, drawn in black on white with solid lines.
    Lavagna_->setDimensioniTwips(9600, 3000);
    Lavagna_->Scala(0, 10, 30, 0);
    Lavagna_->setForeColor(qRgb(0, 0, 0));
    Lavagna_->setBackColor(kBianco);
    Lavagna_->setDrawStyle(Lavagna::Stile::Continua);
    // setChecked emits no clicked signal, so each handler is called directly to hide, show and
    // draw for the starting choice.
    optTipo_[2]->setChecked(true);
    optTipo_Click(2);
    optZona_[2]->setChecked(true);
    optZona_Click(2);
}

void frmVER_BALCONE::AllAttivazione() { Disegna(); }

void frmVER_BALCONE::Disegna() { DisegnaBalcone(TipoBalcone, *Lavagna_); }

void frmVER_BALCONE::optTipo_Click(int indice) {
    // Only the frame of the chosen kind stays visible; the other two hide and keep their room.
    for (int k = 1; k <= 3; ++k) FrameGeometria_[k]->setVisible(k == indice);
    const bool mensole = indice == 2, putrelle = indice == 3;
    for (QWidget* w : {static_cast<QWidget*>(CaricoMensole_), static_cast<QWidget*>(dfCarichi_[4])})
        w->setVisible(mensole);
    for (QWidget* w :
         {static_cast<QWidget*>(PietraMensole_), static_cast<QWidget*>(dfMaterialiS_[2]),
          static_cast<QWidget*>(dfMaterialiT_[2]), static_cast<QWidget*>(cdbMateriali_[2]),
          static_cast<QWidget*>(RisultatoMensole_), static_cast<QWidget*>(dfOUT_[3]), static_cast<QWidget*>(dfOUT_[4])})
        w->setVisible(mensole);
    for (QWidget* w :
         {static_cast<QWidget*>(TipoDiAcciaio_), static_cast<QWidget*>(cmbTipoDiFerro_),
          static_cast<QWidget*>(RisultatoAcciaio_), static_cast<QWidget*>(dfOUT_[6]), static_cast<QWidget*>(dfOUT_[7])})
        w->setVisible(putrelle);
    // Choosing the beam kind resets the NP height to "140" and the steel grade to "Fe 360".
    if (putrelle) {
        cmbPutrella_->setCurrentIndex(3);
        cmbTipoDiFerro_->setCurrentIndex(0);
    }
    // Stored before Disegna, which draws the kind stored here.
    TipoBalcone = indice;
    Disegna();
}

// The seismic loads dialog can be opened only when the zone is seismic ("Sì").
void frmVER_BALCONE::optZona_Click(int indice) { cmdCAR_SISMICHE_->setEnabled(indice == 1); }

// The reduction chosen in the dialog is data of the check too.
void frmVER_BALCONE::cmdCAR_SISMICHE_Click() {
    // The dialog's choice is read before and after it is shown; only a different s clears the
    // results.
    const double prima = RiduzioneSismica();
    Istanza<frmSTRUTTURE_CarichiSismici>().Mostra();
    if (RiduzioneSismica() != prima)
        risultati_.Azzera();
    Disegna();
}

void frmVER_BALCONE::cdbMateriali_Click(int indice) {
    auto& pietre = Istanza<frmVER_PIETRE>();
    pietre.Mostra();
    // A zero TipodiUscita leaves the row's sigma and tau as they were; otherwise the chosen
    // stone's values fill that row.
    if (pietre.TipodiUscita() != 0) {
        dfMaterialiS_[indice]->setValore(pietre.Sigma());
        dfMaterialiT_[indice]->setValore(pietre.Tau());
    }
    Disegna();
}

// isVisibleTo(this) is false for boxes hidden by the kind or sitting in a hidden geometry frame,
// so only the boxes of the chosen kind can block the check.
bool frmVER_BALCONE::CaselleAccettabili() const {
    // The boxes shown are the ones the check reads.
    for (const Decifield* casella : findChildren<Decifield*>())
        if (casella->isVisibleTo(this) && !casella->Accettabile())
            return false;
    return true;
}

DatiBalcone frmVER_BALCONE::Dati() {
    DatiBalcone d;
    d.Tipo = TipoBalcone;
    const auto leggi = [](const auto& caselle, auto& valori) {
        // Slot 0 skipped: the values go to the same indexes as the boxes, 1 upwards.
        for (size_t i = 1; i < caselle.size(); ++i) valori[i] = caselle[i]->Valore();
    };
    // All three geometry sets are read whatever the kind; d.Tipo tells the check which one counts.
    leggi(dfGeo1_, d.Geo1);
    leggi(dfGeo2_, d.Geo2);
    leggi(dfGeo3_, d.Geo3);
    leggi(dfCarichi_, d.Carichi);
    leggi(dfMaterialiS_, d.MaterialiS);
    leggi(dfMaterialiT_, d.MaterialiT);
    d.Putrella = cmbPutrella_->currentText().toStdString();
    d.TipoDiFerro = cmbTipoDiFerro_->currentText().toStdString();
    d.ZonaSismica = optZona_[1]->isChecked();
    // The reduction is 0 outside a seismic zone, even when the dialog has a choice set.
    d.s = RiduzioneSismica();
    return d;
}

double frmVER_BALCONE::RiduzioneSismica() {
    if (!optZona_[1]->isChecked())
        return 0;
    auto& sismici = Istanza<frmSTRUTTURE_CarichiSismici>();
    // Seismic zone with Option5 chosen gives 0.5; if none of Option4 to Option6 is chosen, 0.
    return sismici.Option4().isChecked()   ? 0.33
           : sismici.Option5().isChecked() ? 0.5
           : sismici.Option6().isChecked() ? 1.0
                                           : 0;
}

void frmVER_BALCONE::ComCalcola_Click() {
    if (!CaselleAccettabili())
        return;
    const DatiBalcone d = Dati();
    // A geometry fault comes back as two strings, shown as two lines; the check stops and the
    // shown results stay as they were.
    if (const auto refuso = ProvaGeometriaBalcone(d)) {
        Messaggio(QString::fromStdString(refuso->first + "\n" + refuso->second), Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    // Each overturning question is put as yes/no; the callback gives true only for "Sì", and
    // CalcolaBalcone goes on with that answer.
    const EsitoBalcone esito = CalcolaBalcone(d, [](const std::string& causa) {
        return Messaggio(QString::fromStdString(AvvisoInstabilita(causa)), Pulsanti::SiNo, Icona::Nessuna, kTitolo) ==
               Risposta::Si;
    });
    // Result slot 0 equal to 1 flags a possibly unstable slab: a warning and no results.
    if (esito.Risultati[0] == 1) {
        Messaggio("LA LASTRA POTREBBE ESSERE INSTABILE !\n           VERIFICARE I DATI         ", Pulsanti::OK,
                  Icona::Critica, kTitolo);
        return;
    }
    const bool sicuro = BalconeSicuro(d, esito);
    // A safe balcony has an empty note on a white scheme; an unsafe one gets kNonSicuro and a
    // yellow scheme.
    Label_NOTA_->setText(sicuro ? "" : kNonSicuro);
    Lavagna_->setBackColor(sicuro ? kBianco : kGiallo);
    Disegna();
    // Each of the seven stresses is shown through the "###0.0" pattern.
    for (int i = 1; i <= 7; ++i) dfOUT_[i]->setValore(ValoreMostrato(esito.Risultati[i], "###0.0"));
    // Called once every result is shown; from here a change of data takes them away.
    risultati_.Mostrati();
}

}  // namespace velto
