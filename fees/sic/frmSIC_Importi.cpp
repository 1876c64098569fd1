/*
 * Asks for the two works amounts of one lotto item. ChiediImporti fills the shared instance's
 * labels with the item's class, category and decree name, presets both amount pairs and waits on
 * Confermata; on confirmation it reads the amounts through Progetto and Esecuzione, then unloads
 * the window. CreaControlli lays out the labels, two framed amount pairs and the Euro emblem, and
 * AlCaricamento sets the caption from the fee code and shows the pair of the current currency.
 */
#include "frmSIC_Importi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "controllo_numerico.h"
#include "decifield.h"
#include "decreti.h"
#include "emblema_euro.h"
#include "inserimento_parcella.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// An outer frame holding the "IMPORTO LAVORI " frame with the amount pair.
QGroupBox* Riquadro(QWidget* genitore, const char* nome, const char* titolo, const char* nomeInterno,
                    CaselleImporto& importo, const QString& nomeLire, const QString& nomeEuro) {
    auto* esterno = new QGroupBox(titolo, genitore);
    esterno->setObjectName(nome);
    auto* colonna = new QVBoxLayout(esterno);
    auto* interno = new QGroupBox("IMPORTO LAVORI ", esterno);
    interno->setObjectName(nomeInterno);
    auto* riga = new QHBoxLayout(interno);
    // Assigns the caller's pair, so the member passed in (progetto_ or esecuzione_) holds the
    // boxes created inside this frame.
    importo = CaselleImporto(interno, nomeLire, nomeEuro);
    riga->addWidget(importo.lire);
    riga->addWidget(importo.euro);
    colonna->addWidget(interno);
    return esterno;
}

}  // namespace

frmSIC_Importi::frmSIC_Importi() {
    setObjectName("frmSIC_Importi");
    setWindowTitle("SICUREZZA CANTIERI  :  IMPORTI DEI LAVORI NEL LOTTO ");
}

bool frmSIC_Importi::ChiediImporti(const std::string& classe, const std::string& categoria, const std::string& tariffa,
                                   double& progetto, double& esecuzione) {
    // One instance serves every call; the three labels and both boxes are rewritten each time.
    auto& importi = Istanza<frmSIC_Importi>();
    importi.Label3().setText(Q(classe));
    importi.Label4().setText(Q(categoria));
    importi.Label6().setText(Q(NomeDecreto(tariffa)));
    importi.progetto_.Casella().setValore(progetto);
    importi.esecuzione_.Casella().setValore(esecuzione);
    // On a refusal the caller's amounts stay as they came in.
    if (!Confermata(importi))
        return false;
    // Both amounts are read before Scarica unloads the window.
    progetto = importi.Progetto();
    esecuzione = importi.Esecuzione();
    importi.Scarica();
    return true;
}

void frmSIC_Importi::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    auto* dati = new QGridLayout;
    dati->addWidget(Etichetta(this, "Label1", "CLASSE"), 0, 0);
    dati->addWidget(Etichetta(this, "Label2", "CATEGORIA"), 0, 1);
    dati->addWidget(Etichetta(this, "Label5", "TARIFFA"), 0, 2);
    Label3_ = Etichetta(this, "Label3", "");
    Label4_ = Etichetta(this, "Label4", "");
    Label6_ = Etichetta(this, "Label6", "");
    dati->addWidget(Label3_, 1, 0);
    dati->addWidget(Label4_, 1, 1);
    dati->addWidget(Label6_, 1, 2);
    // The tariff column takes the spare width of the grid.
    dati->setColumnStretch(2, 1);
    colonna->addLayout(dati);
    colonna->addWidget(Linea(this, "Line1"));

    auto* importi = new QHBoxLayout;
    importi->addWidget(Riquadro(this, "Frame1", "PROGETTAZIONE", "Frame2", progetto_, "wfImporto1", "dfImporto1"));
    importi->addWidget(Riquadro(this, "Frame7", "ESECUZIONE", "Frame8", esecuzione_, "wfImporto2", "dfImporto2"));
    Image1_ = new EmblemaEuro(this);
    Image1_->setObjectName("Image1");
    importi->addWidget(Image1_, 0, Qt::AlignBottom);
    colonna->addLayout(importi);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter);
    connect(Command1_, &QPushButton::clicked, this, &frmSIC_Importi::Command1_Click);
}

void frmSIC_Importi::AlCaricamento() {
    CentraForm(*this);
    // The chief-engineer fee "INC" shares this window; any other code gets the site-safety
    // caption.
    setWindowTitle(Gen.CodiceParcella == "INC" ? "INGEGNERE CAPO     : IMPORTI DEI LAVORI NEL LOTTO"
                                               : "SICUREZZA CANTIERI : IMPORTI DEI LAVORI NEL LOTTO ");
    progetto_.MostraValuta();
    esecuzione_.MostraValuta();
    // The emblem shows only in Euro mode.
    Image1_->setVisible(!Gen.InLire());
}

double frmSIC_Importi::Progetto() {
    Carica();
    return progetto_.Casella().Valore();
}

double frmSIC_Importi::Esecuzione() {
    Carica();
    return esecuzione_.Casella().Valore();
}

void frmSIC_Importi::Command1_Click() {
    // O.K. does nothing while either box holds an unacceptable value; otherwise it only hides the
    // window, and ChiediImporti reads the amounts afterwards.
    if (!CaselleAccettabili(*this, {&progetto_.Casella(), &esecuzione_.Casella()}))
        return;
    Nascondi();
}

}  // namespace velto
