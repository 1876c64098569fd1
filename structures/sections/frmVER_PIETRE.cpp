/*
 * Builds the stone allowable-stress dialog as a grid. A header row sits above seven radio rows:
 * six stones, each with a sigma slider and a tau slider ranged from kPietre and a label that
 * follows each slider, and "ALTRO TIPO", whose values are two typed boxes. O.K. only hides the
 * dialog, so the choice survives. Sigma and Tau call Carica, then read the chosen row's slider, or
 * the typed box when the choice is 7 or none. All arrays are used from index 1.
 */
#include "frmVER_PIETRE.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "testo_numero.h"

namespace velto {

namespace {

// Each stone's allowable sigma and tau range, in kg/cmq; these are the bounds of its two sliders.
struct Pietra {
    const char* nome;
    int sigmaMin, sigmaMax, tauMin, tauMax;
};

// clang-format off
const Pietra kPietre[] = {
    {"GRANITO", 5, 20, 10, 40},
    {"PORFIDO", 15, 22, 30, 40},
    {"CALCARE ", 10, 22, 15, 35},
    {"ARENARIA", 5, 12, 10, 30},
    {"MARMO", 10, 30, 5, 20},
    {"SERPENTINO", 15, 32, 5, 20},
};
// clang-format on

QSlider* Cursore(QWidget* genitore, const QString& nome, int minimo, int massimo) {
    // The slider moves by 1 with the arrow keys and by 5 with page keys, and starts at its
    // minimum; for GRANITO sigma that is 5, within 5 to 20.
    auto* cursore = new QSlider(Qt::Horizontal, genitore);
    cursore->setObjectName(nome);
    cursore->setRange(minimo, massimo);
    cursore->setTickPosition(QSlider::TicksBelow);
    cursore->setTickInterval(1);
    cursore->setSingleStep(1);
    cursore->setPageStep(5);
    cursore->setValue(minimo);
    return cursore;
}

// The stress a slider stands on, beside it, following it as it moves; as
// wide as its largest value, so that the slider keeps its length.
QLabel* Valore(QWidget* genitore, const QString& nome, const QSlider* cursore) {
    // Values are shown with no decimals.
    const auto testo = [](int valore) { return QString::fromStdString(TestoFormattato(valore, 0)); };
    QLabel* valore = Etichetta(genitore, nome, testo(cursore->value()));
    valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured on the text of the slider's maximum, so, for example, moving from 5 to
    // 20 cannot widen the label.
    valore->setMinimumWidth(valore->fontMetrics().horizontalAdvance(testo(cursore->maximum())));
    // The label is the context object, so the connection ends when the label is destroyed.
    QObject::connect(cursore, &QSlider::valueChanged, valore, [valore, testo](int v) { valore->setText(testo(v)); });
    return valore;
}

}  // namespace

void frmVER_PIETRE::CreaControlli() {
    setWindowTitle("TENSIONI AMMISSIBILI PIETRA");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* colonna = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    colonna->addLayout(griglia);
    griglia->addWidget(Etichetta(this, "σ  [Kg/cmq]\na flessione"), 0, 1, 1, 2, Qt::AlignHCenter);
    griglia->addWidget(Etichetta(this, "τ  [Kg/cmq]"), 0, 3, 1, 2, Qt::AlignHCenter);
    // Created row by row: the tab order runs from "GRANITO" to O.K.
    for (int i = 1; i <= 7; ++i) {
        // Row i holds stone i; row 7 has no sliders, and its typed boxes go in slider columns 1
        // and 3 below.
        optPietra_[i] = new QRadioButton(i <= 6 ? kPietre[i - 1].nome : "ALTRO TIPO", this);
        optPietra_[i]->setObjectName(Indice("optPietra", i));
        griglia->addWidget(optPietra_[i], i, 0);
        if (i <= 6) {
            const Pietra& p = kPietre[i - 1];
            sldPietraS_[i] = Cursore(this, Indice("sldPietraS", i), p.sigmaMin, p.sigmaMax);
            sldPietraT_[i] = Cursore(this, Indice("sldPietraT", i), p.tauMin, p.tauMax);
            griglia->addWidget(sldPietraS_[i], i, 1);
            griglia->addWidget(Valore(this, Indice("lblSigma", i), sldPietraS_[i]), i, 2);
            griglia->addWidget(sldPietraT_[i], i, 3);
            griglia->addWidget(Valore(this, Indice("lblTau", i), sldPietraT_[i]), i, 4);
        }
    }
    dfSigma_ = CasellaCarico(this, "dfSigma", 200);
    dfTau_ = CasellaCarico(this, "dfTau", 200);
    griglia->addWidget(dfSigma_, 7, 1);
    griglia->addWidget(dfTau_, 7, 3);
    auto* ok = PiedeOK(this, colonna, "OKButton");
    // Hiding rather than closing keeps the selected button and slider positions for the next
    // opening.
    connect(ok, &QPushButton::clicked, this, [this] { Nascondi(); });
    setFixedWidth(520);
}

void frmVER_PIETRE::AlCaricamento() { CentraForm(*this); }

// Returns the first checked button in row order.
int frmVER_PIETRE::Scelta() const {
    for (int i = 1; i <= 7; ++i)
        if (optPietra_[i]->isChecked())
            return i;
    return 0;
}

double frmVER_PIETRE::Sigma() {
    Carica();
    const int k = Scelta();
    // A choice of 7 ("ALTRO TIPO") and a choice of 0 (none) both read the typed box.
    return k >= 1 && k <= 6 ? sldPietraS_[k]->value() : dfSigma_->Valore();
}

double frmVER_PIETRE::Tau() {
    Carica();
    const int k = Scelta();
    return k >= 1 && k <= 6 ? sldPietraT_[k]->value() : dfTau_->Valore();
}

}  // namespace velto
