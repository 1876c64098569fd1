/*
 * Window for the Tab. B services of a row or of a report's varied works: either complete, or
 * partial with ten tickable services. Before display the caller sets tipo_, stringa_ and lavori_.
 * Impostazione rebuilds the option, the enabling and the ticks from them at load and at every
 * activation. The option buttons' handlers only enable or disable the service list. OK writes the
 * choice back into tipo_ and stringa_ before hiding the window.
 */
#include "frmPDL_Prestazio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "opzioni_prestazioni.h"

namespace velto {

namespace {

// Tab. B: a..f design services, g..l works-direction services.
constexpr int kPrimoDirezione = 6;
// The letters and descriptions pair by index with Check_ and Label_. Index kPrimoDirezione (6) is
// g, the first works-direction service.
const char* const kLettere[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "l"};
const char* const kDescrizioni[] = {"PROGETTO DI MASSIMA",
                                    "PREVENTIVO SOMMARIO",
                                    "PROGETTO ESECUTIVO",
                                    "PREVENTIVO PARTICOLAREGGIATO",
                                    "PARTICOLARI COSTRUTTIVI E DECORATIVI",
                                    "CAPITOLATI E CONTRATTI",
                                    "DIREZIONE LAVORI",
                                    "PROVE DI OFFICINA",
                                    "ASSISTENZA AL COLLAUDO",
                                    "LIQUIDAZIONE"};

}  // namespace

frmPDL_Prestazio::frmPDL_Prestazio() {
    setObjectName("frmPDL_Prestazio");
    setWindowTitle(" ");  // the caller gives it before every display
}

void frmPDL_Prestazio::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);

    const OpzioniPrestazioni opzioni = CreaOpzioniPrestazioni(this, colonna);
    Option1_ = opzioni.complete;
    Option2_ = opzioni.parziali;

    Frame2_ = new QGroupBox("PRESTAZIONI", this);
    Frame2_->setObjectName("Frame2");
    auto* servizi = new QGridLayout(Frame2_);
    for (int i = 0; i < kServizi; ++i) {
        Check_[i] = new QCheckBox(Frame2_);
        Check_[i]->setObjectName(QString("Check%1").arg(i + 1));
        Label_[i] = Etichetta(Frame2_, QString("Label%1").arg(i + 1), kDescrizioni[i]);
        servizi->addWidget(Check_[i], i, 0);
        servizi->addWidget(Label_[i], i, 1);
    }
    servizi->setColumnStretch(1, 1);
    colonna->addWidget(Frame2_);

    Command1_ = PiedeOK(this, colonna, "Command1");

    // A choice reacts when it changes, by the user or by the setup step.
    connect(Option1_, &QRadioButton::toggled, this, [this](bool scelta) {
        // toggled also fires for the button losing the check; only the button gaining it reacts.
        if (scelta)
            Option1_Click();
    });
    connect(Option2_, &QRadioButton::toggled, this, [this](bool scelta) {
        if (scelta)
            Option2_Click();
    });
    connect(Command1_, &QPushButton::clicked, this, &frmPDL_Prestazio::Command1_Click);
}

void frmPDL_Prestazio::AlCaricamento() { Impostazione(); }

// The services are given after the window loads (the caption loads it), so
// the display shows what was given last.
void frmPDL_Prestazio::AllAttivazione() { Impostazione(); }

void frmPDL_Prestazio::Impostazione() {
    CentraForm(*this);
    // An empty text or T selects complete; any other text, such as P, selects partial.
    if (tipo_.isEmpty() || tipo_ == "T") {
        Option1_->setChecked(true);
        Frame2_->setEnabled(false);
        for (int i = 0; i < kServizi; ++i) {
            Abilita(i, false);
            Check_[i]->setChecked(false);
        }
    } else {
        // Checking Option2_ may call Option2_Click through toggled. The loop below resets enabling
        // and ticks anyway, so the outcome is the same either way.
        Option2_->setChecked(true);
        Frame2_->setEnabled(true);
        for (int i = 0; i < kServizi; ++i) {
            // With lavori_ set to PERIZIA, indices 0..5 (a..f) are enabled and 6..9 (g..l) are
            // disabled; with any other text all ten are enabled.
            Abilita(i, i < kPrimoDirezione || lavori_ != "PERIZIA");
            Check_[i]->setChecked(false);
        }
    }
    // Ticks follow the letters whatever the boxes' state: a letter of the
    // works direction stays ticked, greyed, on varied works.
    SpuntaLettere(Check_, kLettere, stringa_);
}

void frmPDL_Prestazio::Abilita(int indice, bool abilitato) {
    Check_[indice]->setEnabled(abilitato);
    Label_[indice]->setEnabled(abilitato);
}

void frmPDL_Prestazio::Option1_Click() {
    Frame2_->setEnabled(false);
    for (int i = 0; i < kServizi; ++i) Abilita(i, false);
}

void frmPDL_Prestazio::Option2_Click() {
    Frame2_->setEnabled(true);
    for (int i = 0; i < kServizi; ++i) {
        // Switching to partial by hand clears the g..l ticks but keeps the a..f ones.
        if (i >= kPrimoDirezione)
            Check_[i]->setChecked(false);
        Abilita(i, i < kPrimoDirezione || lavori_ != "PERIZIA");
    }
}

void frmPDL_Prestazio::Command1_Click() {
    // Complete stores T with no letters. Partial stores P with the letters of the ticked boxes, as
    // read by LettereSpuntate.
    if (Option1_->isChecked()) {
        tipo_ = "T";
        stringa_.clear();
    } else {
        tipo_ = "P";
        stringa_ = LettereSpuntate(Check_, kLettere);
    }
    Nascondi();
}

}  // namespace velto
