/*
 * Builds and drives the administrative-testing data window. CreaControlli lays the controls on a
 * grid, and AlCaricamento centres the window and shows the Euro emblem only in Euro mode.
 * SelezionaTipo and a change in the kind list both run cboTipo_Click, which shows the increase and
 * pages group only for the first kind. cmdProsegui_Click checks the boxes, zeroes hidden ones and
 * hides the window, and callers then read the controls through accessors that load it first.
 */
#include "frmCOA_Dati.h"

#include <QComboBox>
#include <QGridLayout>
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

namespace {

// The kind rule compares the list's current text with this string, so the first list item and the
// test stay the same text.
const char* const kPrimoTipo = "1 - COLLAUDO AMMINISTRATIVO";

}  // namespace

void frmCOA_Dati::CreaControlli() {
    setWindowTitle("INPUT DATI PARCELLA PER COLLAUDO AMMINISTRATIVO");
    auto* colonna = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    colonna->addLayout(griglia);
    auto* Label2 = Etichetta(this, "Label2", "PERIODO TARIFFARIO");
    cboDecreti_ = new QComboBox(this);
    cboDecreti_->setObjectName("cboDecreti");
    // List indexes 0 to 2 stand for decree periods 3 to 5, the mapping input_dati_coa uses both
    // ways.
    cboDecreti_->addItems({"D.M. 13-04-1976  dal   06/05/76  al  18/07/81",
                           "D.M. 29-06-1981  dal   19/07/81  al  30/06/87", "D.M. 11-06-1987  dopo lo 01/07/87"});
    auto* Label3 = Etichetta(this, "Label3", "TIPOLOGIA DI COLLAUDO");
    cboTipo_ = new QComboBox(this);
    cboTipo_->setObjectName("cboTipo");
    cboTipo_->addItems({kPrimoTipo, "2 - CERTIFICATO REGOLARE ESECUZIONE"});
    auto* Label4 = Etichetta(this, "Label4", "IMPORTO DEI LAVORI COLLAUDATI");
    importo_ = CaselleImporto(this, "wfImporto", "dfImporto");
    Image1_ = new EmblemaEuro(this);
    Image1_->setObjectName("Image1");

    Label1_ = Etichetta(this, "Label1", "MAGGIORAZIONE PER COLLAUDO IN CORSO D'OPERA");
    dfMaggiorazione_ = new Decifield(this);
    dfMaggiorazione_->setObjectName("dfMaggiorazione");
    // Same 0 to 30 range as the case reader accepts, with two decimals.
    dfMaggiorazione_->setValoreMin(0);
    dfMaggiorazione_->setValoreMax(30);
    dfMaggiorazione_->setNumeroCifreDecimali(2);
    Label6_ = Etichetta(this, "Label6", "%");
    Label7_ = Etichetta(this, "Label7", "max 30%");
    Label5_ = Etichetta(this, "Label5", "NUMERO FACCIATE DEI DOCUMENTI CONTABILI REVISIONATI");
    wfNUMEROPAGINE_ = new Wholefield(this);
    wfNUMEROPAGINE_->setObjectName("wfNUMEROPAGINE");
    // The case file keeps the pages in a 16-bit field.
    wfNUMEROPAGINE_->setValoreMax(32767);

    griglia->addWidget(Label2, 0, 0);
    griglia->addWidget(cboDecreti_, 0, 1, 1, 3);
    griglia->addWidget(Label3, 1, 0);
    griglia->addWidget(cboTipo_, 1, 1, 1, 3);
    griglia->addWidget(Label4, 2, 0);
    // The Lire and Euro boxes share one cell; which one shows follows the currency mode.
    griglia->addWidget(importo_.lire, 2, 1);
    griglia->addWidget(importo_.euro, 2, 1);
    griglia->addWidget(Image1_, 2, 2);
    griglia->addWidget(Label1_, 3, 0);
    griglia->addWidget(dfMaggiorazione_, 3, 1);
    griglia->addWidget(Label6_, 3, 2);
    griglia->addWidget(Label7_, 3, 3);
    griglia->addWidget(Label5_, 4, 0);
    griglia->addWidget(wfNUMEROPAGINE_, 4, 1);
    griglia->setColumnMinimumWidth(1, 200);
    TieniIlPosto({dfMaggiorazione_, Label1_, Label6_, wfNUMEROPAGINE_, Label5_, Label7_});
    cmdProsegui_ = PiedeOK(this, colonna, "cmdProsegui", Qt::AlignHCenter, "Line1");

    // currentIndexChanged fires only on an actual change, hence SelezionaTipo calls the handler
    // itself.
    connect(cboTipo_, &QComboBox::currentIndexChanged, this, &frmCOA_Dati::cboTipo_Click);
    connect(cmdProsegui_, &QPushButton::clicked, this, &frmCOA_Dati::cmdProsegui_Click);
}

void frmCOA_Dati::AlCaricamento() {
    CentraForm(*this);
    importo_.MostraValuta();
    Image1_->setVisible(!Gen.InLire());
}

ControlloNumerico& frmCOA_Dati::Importo() {
    // Loads the window first so that the returned box exists.
    Carica();
    return importo_.Casella();
}

void frmCOA_Dati::SelezionaTipo(int indice) {
    Carica();
    cboTipo_->setCurrentIndex(indice);
    // Run explicitly because setCurrentIndex with the same index emits no signal.
    cboTipo_Click();
}

// The increase and the pages belong to an administrative testing only;
// hidden boxes keep their values until O.K.
void frmCOA_Dati::cboTipo_Click() {
    const bool collaudo = cboTipo_->currentText() == kPrimoTipo;
    const std::initializer_list<QWidget*> gruppi = {dfMaggiorazione_, Label1_, Label6_,
                                                    wfNUMEROPAGINE_,  Label5_, Label7_};
    for (QWidget* controllo : gruppi) controllo->setVisible(collaudo);
}

void frmCOA_Dati::cmdProsegui_Click() {
    // An unacceptable box keeps the window open.
    if (!CaselleAccettabili(*this, {&importo_.Casella(), dfMaggiorazione_, wfNUMEROPAGINE_}))
        return;
    // A certificate is saved with increase 0 and pages 0, whatever the hidden boxes held.
    if (dfMaggiorazione_->isHidden())
        dfMaggiorazione_->setValore(0);
    if (wfNUMEROPAGINE_->isHidden())
        wfNUMEROPAGINE_->setValore(0);
    // Only hides, so the caller can still read the boxes before unloading.
    Nascondi();
}

}  // namespace velto
