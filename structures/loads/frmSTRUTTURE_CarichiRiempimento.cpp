/*
 * Builds the fill dialog, which offers three options in a grid. Frame1 sits beside Option2 and
 * holds the lightweight-concrete density; Frame2 sits beside Option3 and holds the plank list and
 * its concrete density. Any toggle of an option runs Option_Click, which shows only the frame of
 * the checked option. O.K. checks the numeric boxes and, with Option3, checks the chosen plank
 * against the room set through AltezzaMassima and Larghezza before the dialog hides.
 */
#include "frmSTRUTTURE_CarichiRiempimento.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "controllo_numerico.h"
#include "decifield.h"
#include "messaggio.h"
#include "tavelloni.h"

namespace velto {

namespace {

// The bound and the start value are shared by both density boxes, dfCLS_1 and dfCLS_2.
constexpr double kDensitaMassima = 2400;  // kg/m3
constexpr double kDensitaIniziale = 800;

// "Calcestruzzo" over a density box, "Kg/mc" to its right.
void RigaDensita(QGroupBox* riquadro, QGridLayout* griglia, int riga, Decifield* casella) {
    // The caption goes on row riga, and the box with its unit on riga + 1; Frame2 passes 2 because
    // the plank caption and list take rows 0 and 1.
    griglia->addWidget(Etichetta(riquadro, "Calcestruzzo"), riga, 0);
    griglia->addWidget(casella, riga + 1, 0);
    griglia->addWidget(Etichetta(riquadro, "Kg/mc"), riga + 1, 1);
}

}  // namespace

void frmSTRUTTURE_CarichiRiempimento::CreaControlli() {
    setWindowTitle("Calcolo del carico ripartito dovuto al riempimento");
    auto* colonna = new QVBoxLayout(this);
    auto* ok = Pulsante(this, "OKButton", "&O.K.");
    connect(ok, &QPushButton::clicked, this, &frmSTRUTTURE_CarichiRiempimento::OKButton_Click);
    auto* griglia = new QGridLayout;
    Option1_ = new QRadioButton("Cls normale", this);
    Option1_->setObjectName("Option1");
    Option2_ = new QRadioButton("Cls alleggerito", this);
    Option2_->setObjectName("Option2");
    Option3_ = new QRadioButton("Riempimento misto cls e tavelloni", this);
    Option3_->setObjectName("Option3");
    // The options connect to toggled rather than clicked, so a setChecked from code, such as a
    // caller's preset or AlCaricamento, also updates the frames.
    for (QRadioButton* opzione : {Option1_, Option2_, Option3_})
        connect(opzione, &QRadioButton::toggled, this, &frmSTRUTTURE_CarichiRiempimento::Option_Click);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName("Frame1");
    auto* leggero = new QGridLayout(Frame1_);
    dfCLS_1_ = CasellaCarico(Frame1_, "dfCLS_1", kDensitaMassima, kDensitaIniziale);
    RigaDensita(Frame1_, leggero, 0, dfCLS_1_);

    Frame2_ = new QGroupBox(this);
    Frame2_->setObjectName("Frame2");
    auto* misto = new QGridLayout(Frame2_);
    misto->addWidget(Etichetta(Frame2_, "Tavellone"), 0, 0);
    cmbTavellone_ = new QComboBox(Frame2_);
    cmbTavellone_->setObjectName("cmbTavellone");
    cmbTavellone_->setToolTip("I tipi di tavelloni sono individuati da Lunghezza x Altezza");
    // The list follows the order of CodiciTavelloni; AlCaricamento selects index
    // kTavelloneIniziale.
    for (const std::string& codice : CodiciTavelloni()) cmbTavellone_->addItem(QString::fromStdString(codice));
    misto->addWidget(cmbTavellone_, 1, 0);
    dfCLS_2_ = CasellaCarico(Frame2_, "dfCLS_2", kDensitaMassima, kDensitaIniziale);
    RigaDensita(Frame2_, misto, 2, dfCLS_2_);

    griglia->addWidget(Option1_, 0, 0, Qt::AlignTop);
    griglia->addWidget(Option2_, 1, 0, Qt::AlignTop);
    griglia->addWidget(Frame1_, 1, 1);
    griglia->addWidget(Option3_, 2, 0, Qt::AlignTop);
    griglia->addWidget(Frame2_, 2, 1);
    griglia->setColumnStretch(1, 1);
    TieniIlPosto({Frame1_, Frame2_});  // shown with their option
    colonna->addLayout(griglia);
    colonna->addWidget(ok, 0, Qt::AlignRight);
    setFixedWidth(560);
}

void frmSTRUTTURE_CarichiRiempimento::AlCaricamento() {
    // Option1 is checked only when no option is, so a caller's preset survives loading.
    if (!Option1_->isChecked() && !Option2_->isChecked() && !Option3_->isChecked())
        Option1_->setChecked(true);
    // Option_Click is called directly because a preset option sends no new toggle here.
    Option_Click();
    // The plank list is set to kTavelloneIniziale on each loading, after any earlier selection.
    cmbTavellone_->setCurrentIndex(kTavelloneIniziale);
    CentraForm(*this);
}

void frmSTRUTTURE_CarichiRiempimento::Option_Click() {
    Frame1_->setVisible(Option2_->isChecked());
    Frame2_->setVisible(Option3_->isChecked());
}

void frmSTRUTTURE_CarichiRiempimento::OKButton_Click() {
    if (!CaselleAccettabili(*this, findChildren<ControlloNumerico*>()))
        return;
    if (Option3_->isChecked()) {
        // The selected code is split into plank sizes and compared with altezzaMassima_ and
        // larghezza_, which stay 0 unless the caller sets them.
        const auto esito = ControllaTavellone(DividiTavellone(cmbTavellone_->currentText().toStdString()),
                                              altezzaMassima_, larghezza_);
        // TroppoAlto gives the height message, and any other refusal gives the width message.
        if (esito != EsitoTavellone::Entra) {
            Attenzione(esito == EsitoTavellone::TroppoAlto
                           ? "L'ALTEZZA DEL TAVELLONE SUPERA QUELLA A DISPOSIZIONE !"
                           : "LA LARGHEZZA DEL TAVELLONE SUPERA QUELLA A DISPOSIZIONE !",
                       Icona::Informazione);
            // The focus goes back to the plank list and the dialog stays open.
            cmbTavellone_->setFocus();
            return;
        }
    }
    Nascondi();
}

}  // namespace velto
