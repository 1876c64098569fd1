/*
 * Builds and drives the end-load dialog: four frames stacked in one column, of which Attivato
 * shows either the load pair (Frame1 and Frame2) or the couple pair (Frame3 and Frame4), as tipo_
 * asks. Clicking an option shows only the boxes that belong to it, then recomputes the locked box
 * of its pair through CalcolaParapetto or CalcolaSpinta; leaving a typed box does the same. O.K.
 * checks every numeric control, recomputes once more and hides the dialog. Carico and Coppia load
 * the dialog when needed and return the sum of the locked and typed box of their pair as text.
 */
#include "frmSTRUTTURE_CarichiEstremita.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "carichi_estremita.h"
#include "caselle_accettabili.h"
#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "controllo_numerico.h"
#include "decifield.h"
#include "testo_carico.h"

namespace velto {

namespace {

QGroupBox* Riquadro(QWidget* genitore, const QString& nome, const QString& titolo) {
    auto* riquadro = new QGroupBox(titolo, genitore);
    riquadro->setObjectName(nome);
    return riquadro;
}

// A frame of two rows: the computed (locked) box `nome`(1), which the choice
// in the frame `scelta` fills, and the typed box `nome`(2), whose sum the
// dialog hands back.
QGroupBox* Somma(QWidget* genitore, const QString& riquadro, const QString& titolo, const char* nome,
                 const QString& calcolata, const QString& digitata, const QString& scelta,
                 std::array<Decifield*, 2>& caselle) {
    QGroupBox* frame = Riquadro(genitore, riquadro, titolo);
    auto* griglia = new QGridLayout(frame);
    const QString didascalie[2] = {calcolata, digitata};
    for (int i = 0; i < 2; ++i) {
        // Box caselle[0] carries the number 1 in its name and caselle[1] the number 2, so the
        // array is zero-based while the names are one-based.
        caselle[i] = CasellaCarico(frame, Indice(nome, i + 1));
        griglia->addWidget(Etichetta(frame, didascalie[i]), i, 0);
        griglia->addWidget(caselle[i], i, 1);
    }
    // Only the computed box is locked, so the user can change only the typed box of a pair; the
    // fill text names the frame whose choice writes the locked one.
    caselle[0]->setLocked(true);
    caselle[0]->setRiempimento(QString("IL VALORE SEGUE LA SCELTA NEL RIQUADRO \"%1\".").arg(scelta));
    // The empty column 2 takes the spare width, which keeps the captions and boxes at their
    // natural size on the left.
    griglia->setColumnStretch(2, 1);
    return frame;
}

// Upper bound of the typed parapet weight dfParapetto.
constexpr double kMassimoParapetto = 1000;  // kg/m
constexpr double kMassimoCorrimano = 2;     // m, and the typed couple of row 3
// The start value of all three dfCorrimano boxes: a railing height of 1 m on rows 1 and 2, and a
// typed couple of 1 on row 3.
constexpr double kCorrimanoIniziale = 1;

}  // namespace

void frmSTRUTTURE_CarichiEstremita::CreaControlli() {
    setWindowTitle("Sovraccarichi all'estremità di sbalzi ");
    auto* colonna = new QVBoxLayout(this);
    auto* ok = Pulsante(this, "OKButton", "&O.K.");
    connect(ok, &QPushButton::clicked, this, &frmSTRUTTURE_CarichiEstremita::OKButton_Click);

    // The load pair.
    Frame_[0] = Somma(this, "Frame1", "CARICO RIPARTITO  [ Kg/ml. ]", "dfCarico", "Parapetto", "Altro carico ripartito",
                      "PARAPETTO", dfCarico_);

    // Frame2 holds the nine parapet options, which CalcolaParapetto reads by their index.
    Frame_[1] = Riquadro(this, "Frame2", "PARAPETTO");
    auto* parapetti = new QGridLayout(Frame_[1]);
    parapetti->setVerticalSpacing(2);
    // clang-format off
    const char* const didascalie[9] = {
        "Altro tipo di parapetto",
        "Ringhiera in ferro sagomato in esecuzione leggera",
        "Ringhiera in ferro sagomato in esecuzione pesante",
        "Parapetto (H=1,00 m.) di mattoni forati da 8 cm. di spessore, compresi due intonaci",
        "Parapetto (H=1,00 m.) di mattoni forati da 12 cm. di spessore, compresi due intonaci",
        "Parapetto (H=1,00 m.) di mattoni semipieni  da 12 cm. di spessore, compresi due intonaci",
        "Parapetto (H=1,00 m.) di mattoni pieni  da 12 cm. di spessore, compresi due intonaci",
        "Parapetto (H=1,00 m.) in cls armato da 8 cm. di spessore, compresi due intonaci",
        "Parapetto (H=1,00 m.) in cls armato da 10 cm. di spessore a faccia vista",
    };
    // clang-format on
    for (int i = 1; i <= 9; ++i) {
        // Worked: i = 1 to 8 gives indexes 1 to 8 on grid rows 0 to 7, and i = 9 gives index 0,
        // the caption "Altro tipo di parapetto", which goes into the grid later on row 8.
        const int indice = i % 9;  // 1 to 8 top to bottom, 0 on the last row
        optCARICO_[indice] = new QRadioButton(didascalie[indice], Frame_[1]);
        optCARICO_[indice]->setObjectName(Indice("optCARICO", indice));
        connect(optCARICO_[indice], &QRadioButton::clicked, this, &frmSTRUTTURE_CarichiEstremita::optCARICO_Click);
        // Option 0 is left out of the grid here because it is placed with its box at row 8 below.
        if (indice != 0)
            parapetti->addWidget(optCARICO_[indice], i - 1, 0);
    }
    // The typed weight beside its option, on the last row alone: the captions
    // above keep the whole width, and the box its room while hidden.
    dfParapetto_ = CasellaCarico(Frame_[1], "dfParapetto", kMassimoParapetto);
    Label1_ = Etichetta(Frame_[1], "Label1", "Kg/ml.");
    TieniIlPosto({dfParapetto_, Label1_});
    auto* rigaAltro = new QHBoxLayout;
    rigaAltro->addWidget(optCARICO_[0]);
    rigaAltro->addWidget(dfParapetto_);
    rigaAltro->addWidget(Label1_);
    rigaAltro->addStretch();
    parapetti->addLayout(rigaAltro, 8, 0);
    // Leaving the typed weight rewrites dfCarico(1) at once, without waiting for another option
    // click.
    connect(dfParapetto_, &Decifield::LostFocus, this, &frmSTRUTTURE_CarichiEstremita::CalcolaParapetto);

    // The couple pair.
    Frame_[2] = Somma(this, "Frame3", "COPPIA RIPARTITA  [ Kg x m / ml. ]", "dfCoppia", "Spinta sul Parapetto",
                      "Altro coppia ripartita", "SPINTA SUL PARAPETTO", dfCoppia_);

    // Frame4 holds the three push rows: rows 1 and 2 take a railing height, and row 3 takes the
    // couple itself.
    Frame_[3] = Riquadro(this, "Frame4", "SPINTA SUL PARAPETTO");
    auto* spinte = new QGridLayout(Frame_[3]);
    const char* const spinta[3] = {"Locale pubblico", "Locale di civile abitazione", "Altro tipo di spinta"};
    for (int i = 1; i <= 3; ++i) {
        optSpinta_[i - 1] = new QRadioButton(spinta[i - 1], Frame_[3]);
        optSpinta_[i - 1]->setObjectName(Indice("optSpinta", i));
        connect(optSpinta_[i - 1], &QRadioButton::clicked, this, &frmSTRUTTURE_CarichiEstremita::optSpinta_Click);
        // The same kind of box serves as a height on rows 1 and 2 and as a couple on row 3. Each
        // has a bound of 2 and a start value of 1, and each recomputes dfCoppia(1) when left.
        dfCorrimano_[i - 1] = CasellaCarico(Frame_[3], Indice("dfCorrimano", i), kMassimoCorrimano, kCorrimanoIniziale);
        connect(dfCorrimano_[i - 1], &Decifield::LostFocus, this, &frmSTRUTTURE_CarichiEstremita::CalcolaSpinta);
        spinte->addWidget(optSpinta_[i - 1], i - 1, 0);
        if (i < 3) {
            const QString n = QString::number(i);
            etichetteSpinta_[i - 1] = {Etichetta(Frame_[3], "Label" + n + "a", "Altezza del Corrimano"),
                                       Etichetta(Frame_[3], "Label" + n + "b", "ml.")};
            spinte->addWidget(etichetteSpinta_[i - 1][0], i - 1, 1);
            spinte->addWidget(dfCorrimano_[i - 1], i - 1, 2);
            spinte->addWidget(etichetteSpinta_[i - 1][1], i - 1, 3);
        } else {
            // Row 3 has no height caption, so its second label slot stays null, and the loops over
            // etichetteSpinta_ skip it.
            etichetteSpinta_[2] = {Etichetta(Frame_[3], "Label3a", "Kg x ml. / ml."), nullptr};
            spinte->addWidget(dfCorrimano_[2], 2, 2);
            spinte->addWidget(etichetteSpinta_[2][0], 2, 3);
        }
    }
    // Column 4 takes the spare width, keeping the push rows packed on the left.
    spinte->setColumnStretch(4, 1);
    for (int i = 0; i < 3; ++i) {
        TieniIlPosto({dfCorrimano_[i]});  // shown with their option
        for (QLabel* etichetta : etichetteSpinta_[i])
            if (etichetta)
                TieniIlPosto({etichetta});
    }

    // What goes into the load as typed: the other load and couple, the
    // parapet's weight, the push of row 3.
    for (Decifield* casella : {dfCarico_[1], dfCoppia_[1], dfParapetto_, dfCorrimano_[2]}) CasellaDelCarico(casella);

    // The frames stack in array order, Frame1 to Frame4; Attivato later hides two of them.
    for (QGroupBox* riquadro : Frame_) colonna->addWidget(riquadro);
    colonna->addWidget(ok, 0, Qt::AlignRight);
    // Only the width is fixed; the height comes from adjustSize once Attivato has chosen the
    // frames.
    setFixedWidth(640);
}

void frmSTRUTTURE_CarichiEstremita::AlCaricamento() { CentraForm(*this); }

void frmSTRUTTURE_CarichiEstremita::Attivato() {
    // The pair Tipo asks for, its computed box recomputed, and the box of the
    // selected option shown: no hidden value enters a load.
    Frame_[0]->setVisible(tipo_);
    Frame_[1]->setVisible(tipo_);
    Frame_[2]->setVisible(!tipo_);
    Frame_[3]->setVisible(!tipo_);
    if (tipo_) {
        optCARICO_Click();
    } else {
        optSpinta_Click();
    }
    // The dialog shrinks to the two visible frames before it is centred, so centring uses its
    // final size.
    adjustSize();
    CentraForm(*this);
}

void frmSTRUTTURE_CarichiEstremita::OKButton_Click() {
    // The computed box follows the box being left even when the focus never
    // leaves it before the dialog hides.
    if (!CaselleAccettabili(*this, findChildren<ControlloNumerico*>()))
        return;
    // Only the pair on show is recomputed; the hidden pair keeps its last value, which Carico or
    // Coppia still reads.
    if (tipo_) {
        CalcolaParapetto();
    } else {
        CalcolaSpinta();
    }
    Nascondi();
}

// Attivato also calls this, so the typed weight is visible only when option 0 is checked, even
// before any click.
void frmSTRUTTURE_CarichiEstremita::optCARICO_Click() {
    const bool altro = optCARICO_[0]->isChecked();
    dfParapetto_->setVisible(altro);
    Label1_->setVisible(altro);
    CalcolaParapetto();
}

// A row's box and labels are visible only while its option is checked; with no option checked, all
// three rows hide theirs and CalcolaSpinta gets option 0.
void frmSTRUTTURE_CarichiEstremita::optSpinta_Click() {
    for (int i = 0; i < 3; ++i) {
        const bool scelta = optSpinta_[i]->isChecked();
        dfCorrimano_[i]->setVisible(scelta);
        for (QLabel* etichetta : etichetteSpinta_[i])
            if (etichetta)
                etichetta->setVisible(scelta);
    }
    CalcolaSpinta();
}

// opzione stays -1 when no option is checked. The typed weight is always passed, even while
// hidden, and PesoParapetto decides whether to use it. Example: option 3 checked gives
// PesoParapetto(3, typed weight) into dfCarico(1).
void frmSTRUTTURE_CarichiEstremita::CalcolaParapetto() {
    int opzione = -1;
    for (int i = 0; i < 9; ++i)
        if (optCARICO_[i]->isChecked())
            opzione = i;
    dfCarico_[0]->setValore(PesoParapetto(opzione, dfParapetto_->Valore()));
}

// The options map to 1 to 3 (index + 1), or 0 when none is checked. All three dfCorrimano values
// go to CoppiaSpinta whichever row is chosen.
void frmSTRUTTURE_CarichiEstremita::CalcolaSpinta() {
    int opzione = 0;
    for (int i = 0; i < 3; ++i)
        if (optSpinta_[i]->isChecked())
            opzione = i + 1;
    dfCoppia_[0]->setValore(
        CoppiaSpinta(opzione, {dfCorrimano_[0]->Valore(), dfCorrimano_[1]->Valore(), dfCorrimano_[2]->Valore()}));
}

// Carica makes sure the controls exist. Example: 50 in dfCarico(1) and 20 in dfCarico(2) give
// TestoCarico(70).
QString frmSTRUTTURE_CarichiEstremita::Carico() {
    Carica();
    return QString::fromStdString(TestoCarico(dfCarico_[0]->Valore() + dfCarico_[1]->Valore()));
}

// The same as Carico, for the couple pair.
QString frmSTRUTTURE_CarichiEstremita::Coppia() {
    Carica();
    return QString::fromStdString(TestoCarico(dfCoppia_[0]->Valore() + dfCoppia_[1]->Valore()));
}

}  // namespace velto
