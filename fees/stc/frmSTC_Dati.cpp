/*
 * Builds the condition-survey data window as one column. It holds five quantity boxes, each in its
 * own captioned frame with an optional unit label, then the frontage checkbox, the date picker in
 * a sixth frame and an O.K. footer. O.K. first checks every box. If all are accepted, it stores
 * the increase from the checkbox and hides the window so the caller can still read the controls.
 * When the window is next shown, the checkbox is set again from the stored increase.
 */
#include "frmSTC_Dati.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdint>
#include <limits>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "selettore_data.h"
#include "wholefield.h"

namespace velto {

namespace {

// A frame of its own for one control, with the control's caption and a
// label beside it ("" for none).
QGroupBox* Riquadro(QWidget* finestra, const QString& nome, const QString& titolo, QWidget* controllo,
                    const QString& nomeEtichetta, const QString& etichetta) {
    // The frame is parented to the window and the row layout is installed on the frame, so the
    // control and its label are both owned by the frame.
    auto* riquadro = new QGroupBox(titolo, finestra);
    riquadro->setObjectName(nome);
    auto* riga = new QHBoxLayout(riquadro);
    riga->addWidget(controllo);
    // No label is added for an empty text. The parcel and map-lot boxes therefore show no unit.
    if (!etichetta.isEmpty())
        riga->addWidget(Etichetta(riquadro, nomeEtichetta, etichetta));
    // The stretch keeps the control and its label packed to the left.
    riga->addStretch();
    return riquadro;
}

}  // namespace

void frmSTC_Dati::CreaControlli() {
    setWindowTitle("STATI DI CONSISTENZA");
    auto* colonna = new QVBoxLayout(this);
    struct Casella {
        const char* titolo;
        const char* unita;
    };
    // The order of these entries must follow the case file and kQuantita: entry i is box i+1.
    const Casella caselle[Quantita] = {
        {"SUPERFICIE INTERESSATA DALL'INCARICO", "metri quadri"},
        {"Numero delle PARTITE", ""},
        {"Numero dei MAPPALI", ""},
        {"COSTRUZIONI ADIBITE AD ABITAZIONI OD UFFICI", "metri cubi"},
        {"COSTRUZIONI ADIBITE AD USO AGRICOLO", "metri quadri"},
    };
    for (int i = 0; i < Quantita; ++i) {
        // Object names are 1-based, so they run from wholefield1, Frame1 and Label1 to
        // wholefield5, Frame5 and Label5. Frame6 and Label6 belong to the date.
        const QString n = QString::number(i + 1);
        auto* casella = new Wholefield(this);
        casella->setObjectName("wholefield" + n);
        // The case file holds each quantity as a 32-bit integer.
        casella->setValoreMax(std::numeric_limits<std::int32_t>::max());
        // The array keeps the boxes so that wholefield(n) and CaselleAccettabili can reach them by
        // index.
        wholefield_[i] = casella;
        colonna->addWidget(Riquadro(this, "Frame" + n, caselle[i].titolo, casella, "Label" + n, caselle[i].unita));
    }
    Check1_ = new QCheckBox("Maggiorazione per fronti stradali in allargamento", this);
    Check1_->setObjectName("Check1");
    colonna->addWidget(Check1_);
    DTPicker1_ = new SelettoreData(PrimaData(), UltimaData(), this);
    DTPicker1_->setObjectName("DTPicker1");
    // This starting date is replaced whenever the caller sets the picker, as InputSTC::Dati does
    // before every display.
    DTPicker1_->setValore({2000, 8, 31});
    colonna->addWidget(Riquadro(this, "Frame6", "DATA DI ESPLETAMENTO DELLA PRESTAZIONE", DTPicker1_, "Label6",
                                "( il giorno è ininfluente)"));
    Command1_ = PiedeOK(this, colonna, "Command1");
    // O.K. is the only connected button, and everything else on the window is read by the caller.
    connect(Command1_, &QPushButton::clicked, this, &frmSTC_Dati::Command1_Click);
}

void frmSTC_Dati::AlCaricamento() { CentraForm(*this); }

// Only an increase of exactly 0.25 shows the box ticked. Any other stored value, including one
// from a hand-edited file, shows it unticked.
void frmSTC_Dati::AllAttivazione() { Check1_->setChecked(maggiorazione_ == 0.25); }

void frmSTC_Dati::Command1_Click() {
    // When any box refuses its value, the window stays open and the stored increase is left
    // unchanged.
    if (!CaselleAccettabili(*this, wholefield_))
        return;
    // The increase is stored only on an accepted O.K., so closing the window any other way keeps
    // the earlier value.
    maggiorazione_ = Check1_->isChecked() ? 0.25 : 0;
    Nascondi();
}

}  // namespace velto
