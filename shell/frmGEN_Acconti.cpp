/*
 * A window for the advances received and the reduction of a fee, preset by its caller and ending
 * by appending one advances record to the case input file. Each preset setter loads the window
 * first, so the defaults set at load come before the preset values. O.K. validates the two boxes,
 * builds the record from the controls and, once the record is on disk, puts it into the shared
 * state and unloads the window; a close by the user writes the preset values instead.
 */
#include "frmGEN_Acconti.h"

#include "avviso_errore_file.h"
#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "errore_file.h"
#include "file_dati.h"
#include "record_acconti.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto {

void frmGEN_Acconti::CreaControlli() {
    setWindowTitle("RAPPORTI CONVENUTI CON IL COMMITTENTE");
    auto* colonna = new QVBoxLayout(this);

    auto* frmAcconti = new QGroupBox("Acconti ricevuti", this);
    frmAcconti->setObjectName("frmAcconti");
    auto* acconti = new QHBoxLayout(frmAcconti);
    // Two boxes, lire and euro; Casella() gives the one of the current currency mode.
    acconti_ = CaselleImporto(frmAcconti, "wfAccontiRicevuti", "dfAccontiRicevuti");
    lblValuta_ = Etichetta(frmAcconti, "lblValuta", "");
    acconti->addWidget(acconti_.lire);
    acconti->addWidget(acconti_.euro);
    acconti->addWidget(lblValuta_);
    acconti->addStretch();

    auto* frmRiduzione = new QGroupBox("Riduzione", this);
    frmRiduzione->setObjectName("frmRiduzione");
    auto* riduzione = new QGridLayout(frmRiduzione);
    optRiduzione1_ = new QRadioButton("Concordata", frmRiduzione);
    optRiduzione1_->setObjectName("optRiduzione1");
    optRiduzione2_ = new QRadioButton("Ex Art. 4 comma 12bis L. 155/89 ( max 20 %)", frmRiduzione);
    optRiduzione2_->setObjectName("optRiduzione2");
    dfPercentualeRiduzione_ = new Decifield(frmRiduzione);
    dfPercentualeRiduzione_->setObjectName("dfPercentualeRiduzione");
    // A percentage with two decimals, from 0 to 100.
    dfPercentualeRiduzione_->setValoreMin(0);
    dfPercentualeRiduzione_->setValoreMax(100);
    dfPercentualeRiduzione_->setNumeroCifreDecimali(2);
    riduzione->addWidget(optRiduzione1_, 0, 0, 1, 2);
    riduzione->addWidget(optRiduzione2_, 1, 0, 1, 2);
    riduzione->addWidget(Etichetta(frmRiduzione, "Percentuale di Riduzione "), 2, 0);
    riduzione->addWidget(dfPercentualeRiduzione_, 2, 1);

    auto* Frame1 = new QGroupBox("Applicazione della riduzione su", this);
    Frame1->setObjectName("Frame1");
    auto* applicazione = new QHBoxLayout(Frame1);
    const char* didascalie[] = {"Onorari e Compensi Accessori", "solo Onorari", "solo Compensi Accessori"};
    // Object names optApplicazione1 to optApplicazione3 match the BaseRiduzione values 1 to 3.
    for (int n = 0; n < 3; ++n) {
        optApplicazione_[n] = new QRadioButton(didascalie[n], Frame1);
        optApplicazione_[n]->setObjectName(QString("optApplicazione%1").arg(n + 1));
        applicazione->addWidget(optApplicazione_[n]);
    }

    emblema_ = new EmblemaEuro(this);
    emblema_->setObjectName("Image1");
    OK_ = Pulsante(this, "OK", "&O.K.");
    auto* piede = new QHBoxLayout;
    piede->addWidget(emblema_);
    piede->addStretch();
    piede->addWidget(OK_);

    colonna->addWidget(frmAcconti);
    colonna->addWidget(frmRiduzione);
    colonna->addWidget(Frame1);
    colonna->addLayout(piede);
    connect(OK_, &QPushButton::clicked, this, &frmGEN_Acconti::OK_Click);
}

void frmGEN_Acconti::AlCaricamento() {
    // Defaults before any preset: no advance, no reduction, the legal reduction option and
    // application 1.
    acconto_ = 0;
    percDiRiduzione_ = 0;
    tipoDiRiduzione_.clear();
    tipoDiApplicazione_ = 1;
    optRiduzione2_->setChecked(true);
    CentraForm(*this);
    const bool lire = Gen.InLire();
    acconti_.MostraValuta();
    lblValuta_->setText(lire ? "LIRE" : "EURO");
    // The Euro emblem shows only when amounts are in Euro.
    emblema_->setVisible(!lire);
}

void frmGEN_Acconti::Acconto(double acconto) {
    // Carica comes first: if the window loads now, its load defaults are set and then overwritten
    // here.
    Carica();
    acconto_ = acconto;
    acconti_.Casella().setValore(acconto);
}

void frmGEN_Acconti::PercDiRiduzione(double percentuale) {
    Carica();
    percDiRiduzione_ = percentuale;
    dfPercentualeRiduzione_->setValore(percentuale);
}

void frmGEN_Acconti::TipoDiRiduzione(const QString& tipo) {
    Carica();
    // Any text but CONCORDATA, such as "LEGALE", is kept as empty and selects the legal option.
    tipoDiRiduzione_ = tipo == "CONCORDATA" ? tipo : QString();
    (tipo == "CONCORDATA" ? optRiduzione1_ : optRiduzione2_)->setChecked(true);
}

void frmGEN_Acconti::TipoDiApplicazione(int applicazione) {
    Carica();
    tipoDiApplicazione_ = applicazione;
    // An out-of-range value is kept but selects no option; a close by the user then falls back to
    // Gen.BaseRiduzione.
    if (applicazione >= 1 && applicazione <= 3)
        optApplicazione_[applicazione - 1]->setChecked(true);
}

void frmGEN_Acconti::OK_Click() {
    // Both boxes are checked before any record is built.
    if (!CaselleAccettabili(*this, {&acconti_.Casella(), dfPercentualeRiduzione_}))
        return;  // a refused value is never stored
    RecordAcconti record;
    record.TipoRiduzione = optRiduzione1_->isChecked() ? "CONCORDATA" : "";
    record.BaseRiduzione = Gen.BaseRiduzione;  // kept when no option is selected
    // The first checked option gives 1 to 3: "solo Onorari" gives 2.
    for (int n = 0; n < 3; ++n)
        if (optApplicazione_[n]->isChecked()) {
            record.BaseRiduzione = static_cast<std::int16_t>(n + 1);
            break;
        }
    record.Acconti = acconti_.Casella().Valore();
    record.PercRiduzione = dfPercentualeRiduzione_->Valore();
    // The window stays open when the write fails, so the user can press O.K. again after the
    // message.
    if (Registra(record))
        Scarica();
}

bool frmGEN_Acconti::AllaChiusuraDallUtente() {
    // The input file is already written: it still gets its record, with the
    // values the window was opened with.
    RecordAcconti record;
    record.Acconti = acconto_;
    record.PercRiduzione = percDiRiduzione_;
    record.TipoRiduzione = tipoDiRiduzione_.toStdString();
    // Same range rule as TipoDiApplicazione: 1 to 3 taken as they are, anything else keeps
    // Gen.BaseRiduzione.
    record.BaseRiduzione = tipoDiApplicazione_ >= 1 && tipoDiApplicazione_ <= 3
                               ? static_cast<std::int16_t>(tipoDiApplicazione_)
                               : Gen.BaseRiduzione;
    Registra(record);
    // The close goes ahead even when the write failed; its message has already been shown.
    return true;
}

bool frmGEN_Acconti::Registra(const RecordAcconti& record) {
    try {
        // Append mode, so the record goes after what the input routine already wrote.
        ScritturaDati scrittura(Gen.FileDati, ScritturaDati::Modo::Accoda);
        ScriviRecordAcconti(scrittura, record);
        scrittura.salva();
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return false;
    }
    // Only after salva succeeds is the record put into Gen, so a failed write leaves the shared
    // state unchanged.
    ImpostaAcconti(Gen, record);
    return true;
}

}  // namespace velto
