/*
 * Window for the kind and three amounts of one variant report. CreaControlli builds a kind combo,
 * a euro emblem and three frames. Each frame holds a Lire integer box and a Euro decimal box, kept
 * as one CaselleImporto in importi_ and indexed by VoceImporto. Before display the caller writes
 * the amounts through Importo and the kind through TipoPerizia. Reads and writes both pass through
 * Casella, which loads the window first. Activation shows the current currency's boxes and selects
 * tipo_ in the combo; OK hides the window only when all three amount boxes accept their values.
 */
#include "frmPDL_ImpPer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

void frmPDL_ImpPer::CreaControlli() {
    setWindowTitle("IMPORTI DEI LAVORI IN PERIZIA");
    auto* colonna = new QVBoxLayout(this);

    auto* Frame4 = new QGroupBox("TIPO DI PERIZIA", this);
    Frame4->setObjectName("Frame4");
    auto* tipo = new QHBoxLayout(Frame4);
    Combo1_ = new QComboBox(Frame4);
    Combo1_->setObjectName("Combo1");
    Combo1_->addItems({"1 - di variante e suppletiva", "2 - di assestamento"});
    tipo->addWidget(Combo1_, 1);
    Image1_ = new EmblemaEuro(this);
    Image1_->setObjectName("Image1");
    auto* testa = new QHBoxLayout;
    testa->addWidget(Frame4, 1);
    testa->addWidget(Image1_);
    colonna->addLayout(testa);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    auto* importi = new QVBoxLayout(Frame1);
    struct Riquadro {
        const char* frame;
        const char* titolo;
        VoceImporto importo;
        const char* casella;
    };
    // The screen order is varied works, expropriations, supplementary works, which differs from
    // the enum order. Each frame writes importi_[r.importo], so the array keeps enum order
    // whatever the layout.
    const Riquadro riquadri[] = {
        {"Frame9", "IMPORTO LAVORI VARIATI", LavVar, "ImportoLavVar"},
        {"Frame3", "IMPORTO ESPROPRI IN PERIZIA", EspropriPerizia, "ImportoEspropriPerizia"},
        {"Frame2", "IMPORTO LAVORI SUPPLETIVI", LavSup, "ImportoLavSup"},
    };
    for (const Riquadro& r : riquadri) {
        auto* frame = new QGroupBox(r.titolo, Frame1);
        frame->setObjectName(r.frame);
        auto* caselle = new QVBoxLayout(frame);
        CaselleImporto& coppia = importi_[r.importo];
        // The object names come from casella: the first frame gives wfImportoLavVar and
        // dfImportoLavVar.
        coppia = CaselleImporto(frame, QString("wf") + r.casella, QString("df") + r.casella);
        caselle->addWidget(coppia.lire);
        caselle->addWidget(coppia.euro);
        importi->addWidget(frame);
    }
    colonna->addWidget(Frame1);

    Command1_ = PiedeOK(this, colonna, "Command1");
    connect(Command1_, &QPushButton::clicked, this, &frmPDL_ImpPer::Command1_Click);
}

void frmPDL_ImpPer::AlCaricamento() {
    CentraForm(*this);
    MostraValuta();
}

void frmPDL_ImpPer::AllAttivazione() {
    MostraValuta();
    // TipoPerizia yields only 1 or 2, so the index is 0 or 1, both existing combo items. Setting
    // it at every activation shows a kind given after the window loaded.
    Combo1_->setCurrentIndex(tipo_ - 1);
}

void frmPDL_ImpPer::MostraValuta() {
    for (const CaselleImporto& coppia : importi_) coppia.MostraValuta();
    Image1_->setVisible(!Gen.InLire());
}

void frmPDL_ImpPer::TipoPerizia(const QString& tipo) { tipo_ = tipo.startsWith('2') ? 2 : 1; }

ControlloNumerico& frmPDL_ImpPer::Casella(VoceImporto importo) {
    Carica();
    return importi_[importo].Casella();
}

double frmPDL_ImpPer::Importo(VoceImporto importo) { return Casella(importo).Valore(); }

void frmPDL_ImpPer::Importo(VoceImporto importo, double valore) { Casella(importo).setValore(valore); }

void frmPDL_ImpPer::Command1_Click() {
    if (!CaselleAccettabili(*this, {&Casella(LavVar), &Casella(EspropriPerizia), &Casella(LavSup)}))
        return;
    Nascondi();
}

QComboBox& frmPDL_ImpPer::Combo1() { return Controllo(Combo1_); }

Wholefield& frmPDL_ImpPer::wfImporto(VoceImporto importo) { return Controllo(importi_[importo].lire); }

Decifield& frmPDL_ImpPer::dfImporto(VoceImporto importo) { return Controllo(importi_[importo].euro); }

}  // namespace velto
