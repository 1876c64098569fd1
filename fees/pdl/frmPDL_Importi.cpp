/*
 * Window for the five works amounts of one lotto period, headed by class, category, tariff and
 * decree labels. A local lambda builds each amount frame and fills importi_[n] for n from 1 to 5
 * with a Lire box and a Euro box; entry 0 is never built. Boxes 1 and 2 sit under design, 3 and 4
 * under variant reports, and 5 under works direction. Loading shows each pair in the current
 * currency and shows the euro emblem outside Lire. Importo reads and writes through Casella, which
 * loads the window first, and OK hides the window only when every box accepts its value.
 */
#include "frmPDL_Importi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

void frmPDL_Importi::CreaControlli() {
    setWindowTitle("PARCELLA PROGETTAZIONE E D.L. ante D.M. 4-4-01 : IMPORTI DEI LAVORI NEL LOTTO ");
    auto* colonna = new QVBoxLayout(this);

    auto* intestazione = new QGridLayout;
    Label3_ = Etichetta(this, "Label3", "Label3");
    Label4_ = Etichetta(this, "Label4", "Label4");
    Label5_ = Etichetta(this, "Label5", "TARIFFA");
    Label6_ = Etichetta(this, "Label6", "Label6");
    intestazione->addWidget(Etichetta(this, "Label1", "CLASSE"), 0, 0);
    intestazione->addWidget(Label3_, 0, 1);
    intestazione->addWidget(Etichetta(this, "Label2", "CATEGORIA"), 0, 2);
    intestazione->addWidget(Label4_, 0, 3);
    intestazione->addWidget(Label5_, 1, 0);
    intestazione->addWidget(Label6_, 1, 1, 1, 3);
    intestazione->setColumnStretch(3, 1);
    Image1_ = new EmblemaEuro(this);
    Image1_->setObjectName("Image1");
    auto* testa = new QHBoxLayout;
    testa->addLayout(intestazione, 1);
    testa->addWidget(Image1_);
    colonna->addLayout(testa);

    // An amount frame holds the Lire and the Euro box of one amount; a
    // negative works amount is left out of the fee.
    auto riquadro = [this](QWidget* genitore, const char* nome, const char* titolo, int n) {
        auto* frame = new QGroupBox(titolo, genitore);
        frame->setObjectName(nome);
        auto* caselle = new QVBoxLayout(frame);
        // Only box 1, the works amount that the note below allows to be negative, gets true as the
        // last argument. Object names follow n, as in wfImporto3 and dfImporto3.
        importi_[n] = CaselleImporto(frame, QString("wfImporto%1").arg(n), QString("dfImporto%1").arg(n), n == 1);
        caselle->addWidget(importi_[n].lire);
        caselle->addWidget(importi_[n].euro);
        return frame;
    };

    auto* Frame1 = new QGroupBox("PROGETTAZIONE", this);
    Frame1->setObjectName("Frame1");
    auto* progetto = new QHBoxLayout(Frame1);
    auto* Frame2 = riquadro(Frame1, "Frame2", "IMPORTO LAVORI", 1);
    // The note goes into Frame2's own layout, below its two boxes.
    Frame2->layout()->addWidget(Etichetta(Frame2, "Label9", "Negativo per escluderlo dal calcolo dell'onorario"));
    progetto->addWidget(Frame2);
    Frame3_ = riquadro(Frame1, "Frame3", "ESPROPRI", 2);
    // Frame2 is taller because of the note, so the expropriations frame is held at the top rather
    // than centred.
    progetto->addWidget(Frame3_, 0, Qt::AlignTop);
    colonna->addWidget(Frame1);

    Frame4_ = new QGroupBox("PERIZIE", this);
    Frame4_->setObjectName("Frame4");
    auto* perizie = new QHBoxLayout(Frame4_);
    perizie->addWidget(riquadro(Frame4_, "Frame5", "IMPORTO LAVORI SUPPLETIVI", 3));
    perizie->addWidget(riquadro(Frame4_, "Frame6", "ESPROPRI  IN  PERIZIE", 4));
    colonna->addWidget(Frame4_);

    auto* Frame7 = new QGroupBox("DIREZIONE LAVORI", this);
    Frame7->setObjectName("Frame7");
    auto* direzione = new QHBoxLayout(Frame7);
    direzione->addWidget(riquadro(Frame7, "Frame8", "IMPORTO ", 5));
    direzione->addStretch();
    colonna->addWidget(Frame7);

    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignRight, "Line1");
    connect(Command1_, &QPushButton::clicked, this, &frmPDL_Importi::Command1_Click);
}

void frmPDL_Importi::AlCaricamento() {
    CentraForm(*this);
    // The loop starts at 1 because entry 0 never gets boxes.
    for (int n = 1; n <= kImporti; ++n) importi_[n].MostraValuta();
    Image1_->setVisible(!Gen.InLire());
}

ControlloNumerico& frmPDL_Importi::Casella(int n) {
    Carica();
    // at() throws std::out_of_range for n above 5 instead of reading past the array.
    return importi_.at(n).Casella();
}

double frmPDL_Importi::Importo(int n) { return Casella(n).Valore(); }

void frmPDL_Importi::Importo(int n, double valore) { Casella(n).setValore(valore); }

void frmPDL_Importi::Command1_Click() {
    // Each box is tested on its own, in order 1..5. The first refused box keeps the window open,
    // and the later boxes are left unchecked.
    for (int n = 1; n <= kImporti; ++n)
        if (!CaselleAccettabili(*this, {&Casella(n)}))
            return;
    Nascondi();
}

Wholefield& frmPDL_Importi::wfImporto(int n) { return Controllo(importi_.at(n).lire); }

Decifield& frmPDL_Importi::dfImporto(int n) { return Controllo(importi_.at(n).euro); }

QLabel& frmPDL_Importi::Label3() { return Controllo(Label3_); }

QLabel& frmPDL_Importi::Label4() { return Controllo(Label4_); }

QLabel& frmPDL_Importi::Label5() { return Controllo(Label5_); }

QLabel& frmPDL_Importi::Label6() { return Controllo(Label6_); }

QGroupBox& frmPDL_Importi::Frame3() { return Controllo(Frame3_); }

QGroupBox& frmPDL_Importi::Frame4() { return Controllo(Frame4_); }

}  // namespace velto
