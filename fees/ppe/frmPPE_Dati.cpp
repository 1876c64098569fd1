#include "frmPPE_Dati.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "wholefield.h"

namespace velto {

namespace {

// A frame of count boxes, each beside its label.
QGroupBox* Riquadro(QWidget* genitore, const char* nome, const QString& titolo) {
    auto* frame = new QGroupBox(titolo, genitore);
    frame->setObjectName(nome);
    new QGridLayout(frame);
    return frame;
}

// Row `riga` of the frame: the label, then the box.
Wholefield* Casella(QGroupBox* frame, int riga, const QString& nome, const QString& etichetta) {
    auto* griglia = static_cast<QGridLayout*>(frame->layout());
    auto* casella = new Wholefield(frame);
    casella->setObjectName(nome);
    casella->setValoreMax(frmPPE_Dati::MassimoConteggio);  // the counts of a case are 16-bit
    griglia->addWidget(Etichetta(frame, etichetta), riga, 0);
    griglia->addWidget(casella, riga, 1);
    griglia->setColumnStretch(0, 1);
    return casella;
}

}  // namespace

void frmPPE_Dati::CreaControlli() {
    setWindowTitle("INPUT DATI PER ONORARIO PIANI PARTICELLARI DI ESPROPRIO");
    auto* colonna = new QVBoxLayout(this);

    auto* Frame1 = Riquadro(this, "Frame1", "");
    wfPP_[0] = Casella(Frame1, 0, "wfPP(0)", "Numero PARTITE CATASTALI");
    wfPP_[1] = Casella(Frame1, 1, "wfPP(1)", "Numero PARTICELLE CATASTALI");
    colonna->addWidget(Frame1);

    auto* Frame2 = Riquadro(this, "Frame2", "VERBALE DI CONSISTENZA");
    wfVC_[0] = Casella(Frame2, 0, "wfVC(0)", "Numero delle PARTICELLE CATASTALI");
    wfVC_[1] = Casella(Frame2, 1, "wfVC(1)", "Numero FABBRICATI");
    colonna->addWidget(Frame2);

    auto* Frame3 = Riquadro(this, "Frame3", "");
    wfFrazionamenti_ = Casella(Frame3, 0, "wfFrazionamenti", "Numero dei FRAZIONAMENTI");
    colonna->addWidget(Frame3);

    cmdESCI_ = Pulsante(this, "cmdESCI", "&FINE INPUT DATI");
    colonna->addWidget(cmdESCI_, 0, Qt::AlignHCenter);
    connect(cmdESCI_, &QPushButton::clicked, this, &frmPPE_Dati::cmdESCI_Click);
}

void frmPPE_Dati::AlCaricamento() { CentraForm(*this); }

// A box still holding a value it refused keeps the window open: it says why
// and takes the focus.
void frmPPE_Dati::cmdESCI_Click() {
    if (!CaselleAccettabili(*this, {wfPP_[0], wfPP_[1], wfVC_[0], wfVC_[1], wfFrazionamenti_}))
        return;
    Nascondi();
}

Wholefield& frmPPE_Dati::wfPP(int indice) { return Controllo(wfPP_.at(indice)); }

Wholefield& frmPPE_Dati::wfVC(int indice) { return Controllo(wfVC_.at(indice)); }

Wholefield& frmPPE_Dati::wfFrazionamenti() { return Controllo(wfFrazionamenti_); }

}  // namespace velto
