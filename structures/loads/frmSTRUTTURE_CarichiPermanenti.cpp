/*
 * Builds the permanent-load dialog from fixed geometry and no layout. It places Frame1 with eight
 * item rows in two columns of four, O.K. below it, and seven calculator panels, all hidden, at one
 * spot under Frame1. cmdCalcola_Click enlarges the window, shows one panel and disables O.K. The
 * panel's Commando button checks its boxes, calls Compatta to return to the compact size, then
 * writes the item computed by CalcolaVoce. The enabled state of O.K. is the only record of which
 * state is current, and PassoIndietro reads it.
 */
#include "frmSTRUTTURE_CarichiPermanenti.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "carichi_permanenti.h"
#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "pannelli_permanenti.h"
#include "testo_carico.h"

namespace velto {

namespace {

// Sizes in pixels, from twips at 15 twips per pixel.
constexpr int kLarghezza = 10600 / 15;
constexpr int kAltezzaCompatta = 3500 / 15;
// With integer division, 3500/15 is 233 px and 6200/15 is 413 px; with kCimaPannello at 3200/15 =
// 213, the panel below is 413 - 213 - 4 = 196 px high.
constexpr int kAltezzaAperta = 6200 / 15;
constexpr int kSinistraPannello = 257 / 15;
constexpr int kCimaPannello = 3200 / 15;
constexpr int kLarghezzaPannello = 10000 / 15;
// The panel fills the window below Frame1: its rows need more than 2300 twips
// in the fonts of this platform.
constexpr int kAltezzaPannello = kAltezzaAperta - kCimaPannello - 4;

// Used on the main O.K. and on each panel's Commando button.
void FacciaGialla(QPushButton* pulsante) {
    QPalette giallo = pulsante->palette();
    giallo.setColor(QPalette::Button, QColor(255, 255, 192));
    pulsante->setPalette(giallo);
    pulsante->setAutoFillBackground(true);
}

}  // namespace

void frmSTRUTTURE_CarichiPermanenti::CreaControlli() {
    setWindowTitle("Carichi permanenti");
    OKButton_ = Pulsante(this, "OKButton", "&O.K.");
    FacciaGialla(OKButton_);
    connect(OKButton_, &QPushButton::clicked, this, &frmSTRUTTURE_CarichiPermanenti::OKButton_Click);

    auto* Frame1 = new QGroupBox("SOVRACCARICHI RIPARTITI  [Kg/mq]", this);
    Frame1->setObjectName("Frame1");
    Frame1->setStyleSheet("QGroupBox::title { color: rgb(255, 0, 0); }");
    auto* griglia = new QGridLayout(Frame1);
    griglia->setVerticalSpacing(2);
    const char* const didascalie[kVoci] = {"Carico da neve",
                                           "Manto di copertura",
                                           "Massetto per pendenze o impianti",
                                           "Soffitto",
                                           "Carico Ripartito Tramezzatura",
                                           "Impermeabilizzazione",
                                           "Pavimentazione",
                                           "Altro sovraccarico ripartito"};
    for (int i = 1; i <= kVoci; ++i) {
        // Worked: items 1 to 4 take rows 0 to 3 in column 0, and items 5 to 8 take rows 0 to 3 in
        // column 4. Each item uses columns c to c + 2 (caption, box, button), so column 3 stays an
        // empty gap.
        const int riga = (i - 1) % 4;
        const int colonna = (i - 1) / 4 * 4;
        griglia->addWidget(Etichetta(Frame1, Indice("lblDescrizioneCarico", i), didascalie[i - 1]), riga, colonna);
        // Only item 8 gets the bound 10000 here; the other items pass -1.
        dfCarico_[i - 1] = CasellaCarico(Frame1, Indice("dfCarico", i), i == kVoci ? 10000 : -1);
        // Items 2 to 5 can be written only by their panel; items 1, 6, 7 and 8 can also be typed,
        // and CasellaDelCarico registers them.
        if (i >= 2 && i <= 5) {
            dfCarico_[i - 1]->setLocked(true);
            dfCarico_[i - 1]->setRiempimento("IL VALORE SI CALCOLA CON IL PULSANTE ► ACCANTO.");
        } else {
            CasellaDelCarico(dfCarico_[i - 1]);
        }
        griglia->addWidget(dfCarico_[i - 1], riga, colonna + 1);
        // Items 1 to 7 get a ► button; item 8 has no panel.
        if (i <= kPannelli) {
            auto* calcola = Pulsante(Frame1, Indice("cmdCalcola", i), "►");
            calcola->setFixedWidth(24);
            // i is captured by value, so each button opens its own panel.
            connect(calcola, &QPushButton::clicked, this, [this, i] { cmdCalcola_Click(i); });
            griglia->addWidget(calcola, riga, colonna + 2);
        }
    }
    // Keeps the empty column 3 as a 12 px gap between the two item columns.
    griglia->setColumnMinimumWidth(3, 12);
    Frame1->setGeometry(kSinistraPannello, 6, kLarghezzaPannello, 160);
    // O.K. ends at the right edge of Frame1: x = 17 + 666 - 90 = 593.
    OKButton_->setGeometry(kSinistraPannello + kLarghezzaPannello - 90, 174, 90, 28);

    for (int i = 1; i <= kPannelli; ++i) {
        QGroupBox* pannello = CreaPannelloPermanenti(this, i);
        // The panel's own O.K. is found by the name Commando(i).
        auto* commando = pannello->findChild<QPushButton*>(Indice("Commando", i));
        FacciaGialla(commando);
        connect(commando, &QPushButton::clicked, this, [this, i] { Commando_Click(i); });
        // Every panel gets the same rectangle; cmdCalcola_Click makes sure only one is visible at
        // a time.
        pannello->setGeometry(kSinistraPannello, kCimaPannello, kLarghezzaPannello, kAltezzaPannello);
        pannello->hide();
        frmSpecificaCarichi_[i - 1] = pannello;
    }
    // The dialog starts compact, with every panel hidden.
    setFixedSize(kLarghezza, kAltezzaCompatta);
}

void frmSTRUTTURE_CarichiPermanenti::AlCaricamento() { CentraForm(*this); }

void frmSTRUTTURE_CarichiPermanenti::cmdCalcola_Click(int indice) {
    setFixedSize(kLarghezza, kAltezzaAperta);
    CentraForm(*this);
    OKButton_->setEnabled(false);
    // Shows panel indice and hides the other six, so a panel left open by an earlier click does
    // not stay under the new one.
    for (int j = 1; j <= kPannelli; ++j) frmSpecificaCarichi_[j - 1]->setVisible(j == indice);
}

// Reverses cmdCalcola_Click: it hides all panels, restores the compact size and enables O.K.
// again, which is the signal PassoIndietro relies on.
void frmSTRUTTURE_CarichiPermanenti::Compatta() {
    for (QGroupBox* pannello : frmSpecificaCarichi_) pannello->hide();
    setFixedSize(kLarghezza, kAltezzaCompatta);
    CentraForm(*this);
    OKButton_->setEnabled(true);
}

void frmSTRUTTURE_CarichiPermanenti::Commando_Click(int indice) {
    QGroupBox* pannello = frmSpecificaCarichi_[indice - 1];
    // A refused value never enters an item; a hidden box takes back the last
    // value it accepted.
    for (ControlloNumerico* casella : pannello->findChildren<ControlloNumerico*>()) {
        if (!casella->isVisibleTo(pannello)) {
            casella->RiprendiAccettato();
        } else if (!casella->Accettabile()) {
            casella->SegnalaRifiuto();
            return;
        }
    }
    // The panel closes before the computation, even when CalcolaVoce then leaves the item
    // unchanged.
    Compatta();
    double valore = 0;
    if (CalcolaVoce(indice, valore))
        dfCarico_[indice - 1]->setValore(valore);
}

// Each case reads the panel's chosen option with SceltaPannello and its boxes by name, then calls
// the matching Carico function. The default case serves panel 7, the flooring.
bool frmSTRUTTURE_CarichiPermanenti::CalcolaVoce(int indice, double& valore) {
    const QGroupBox& p = *frmSpecificaCarichi_[indice - 1];
    const auto v = [&p](const char* nome) { return ValorePannello(p, nome); };
    switch (indice) {
    case 1:
        valore = CaricoNeve(SceltaPannello(p, "optNeve", 1, 2, 0), v("dfAltezza"), v("dfInclinazione"));
        return true;
    case 2: valore = CaricoManto(SceltaPannello(p, "optManto", 0, 8, -1), v("dfManto")); return true;
    case 3:
        valore = CaricoMassetto(
            SceltaPannello(p, "optMassetto", 0, 4, -1),
            {v("dfMassetto(0)"), v("dfMassetto(1)"), v("dfMassetto(2)"), v("dfMassetto(3)"), v("dfMassetto(4)")});
        return true;
    case 4:
        valore = CaricoSoffitto(SceltaPannello(p, "optSoffitto", 0, 5, -1),
                                {v("dfIntonaco(0)"), v("dfIntonaco(1)"), 0, v("dfIntonaco(3)")});
        return true;
    case 5: {
        const auto tramezzi = CaricoTramezzi(
            SceltaPannello(p, "optTramezzi", 1, 2, 0),
            {v("dfTramezzi(0)"), v("dfTramezzi(1)"), v("dfTramezzi(2)"), v("dfTramezzi(3)"), v("dfTramezzi(4)")});
        // An empty result from CaricoTramezzi is the one path that returns false and keeps item 5
        // as it was.
        if (!tramezzi)
            return false;
        valore = *tramezzi;
        return true;
    }
    case 6: valore = CaricoImpermeabilizzazione(SceltaPannello(p, "optImper", 0, 2, -1), v("dfImper")); return true;
    default: valore = CaricoPavimentazione(SceltaPannello(p, "optPAV", 0, 16, -1), v("dfPavimento")); return true;
    }
}

bool frmSTRUTTURE_CarichiPermanenti::PassoIndietro() {
    // Enabled O.K. means compact, so Esc is left to the base dialog, which cancels.
    if (OKButton_->isEnabled())
        return false;
    Compatta();  // the panel closes; its item stays as it was
    return true;
}

QString frmSTRUTTURE_CarichiPermanenti::Carico() {
    Carica();
    double somma = 0;
    // Adds dfCarico(1) to dfCarico(8) in order; Carica beforehand makes sure the boxes exist.
    for (const Decifield* voce : dfCarico_) somma += voce->Valore();
    return QString::fromStdString(TestoCarico(somma));
}

}  // namespace velto
