/*
 * Dialog for entering one appraisal lot of a tariff period: class with its name, kind of
 * appraisal, amount in the case's currency and difficulty from 0 to 25 with two decimals. The
 * caller presets controls through Importo and TipoPerizia, which call Carica first so the controls
 * exist. O.K. validates and hides the window leaving lblUscita at "DIVERSO DA 0", while the finish
 * button hides it with "0". The caller tells a new lot from the end of the period by that hidden
 * label's text.
 */
#include "frmPES_Dati.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "messaggio.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// clang-format off
const char* const kNomiClassi[] = {
    "I - COSTRUZIONI EDILIZIE.",
    "II - IMPIANTI INDUSTRIALI COMPLETI.",
    "III - IMPIANTI DI SERVIZI GENERALI.",
    "IV - IMPIANTI ELETTRICI.",
    "V - MACCHINE ISOLATE.",
    "VI - FERROVIE E STRADE.",
    "VII - OPERE IDRAULICHE.",
    "VIII - ACQUEDOTTI e FOGNATURE.",
    "IX - PONTI , MANUFATTI ISOLATI, STRUTTURE SPECIALI.",
};
// clang-format on

const char* const kTipoUnitario = "PARTICOLAREGGIATA";

}  // namespace

void frmPES_Dati::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    colonna->addLayout(griglia);

    auto* Label2 = Etichetta(this, "Label2", "CLASSE");
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName("Combo1");
    for (int classe = 1; classe <= 9; ++classe) Combo1_->addItem(QString::number(classe));
    // Adding the first item already selected index 0 before the signal is connected, so class 1's
    // name is set here.
    Label6_ = Etichetta(this, "Label6", kNomiClassi[0]);
    // The longest name sets the room, so the window keeps still as the class changes.
    Label6_->setMinimumWidth(Label6_->fontMetrics().horizontalAdvance(kNomiClassi[8]) + 8);
    auto* Label3 = Etichetta(this, "Label3", "TIPO DI PERIZIA");
    Combo2_ = new QComboBox(this);
    Combo2_->setObjectName("Combo2");
    Combo2_->addItems({"SOMMARIA", kTipoUnitario, "ANALITICA"});
    auto* Label4 = Etichetta(this, "Label4", "IMPORTO PERIZIA");
    importo_ = CaselleImporto(this, "wfImportoPerizia", "dfImportoPerizia");
    Image1_ = new EmblemaEuro(this);
    Image1_->setObjectName("Image1");
    auto* Label1 = Etichetta(this, "Label1", "COEFFICIENTE DI DIFFICOLTÀ");
    difficolta_ = new Decifield(this);
    difficolta_->setObjectName("difficolta");
    difficolta_->setValoreMin(0);
    difficolta_->setValoreMax(25);
    difficolta_->setNumeroCifreDecimali(2);
    auto* Label5 = Etichetta(this, "Label5", "max 25%");

    griglia->addWidget(Label2, 0, 0);
    griglia->addWidget(Combo1_, 0, 1);
    griglia->addWidget(Label6_, 0, 2, 1, 2);
    griglia->addWidget(Label3, 1, 0);
    griglia->addWidget(Combo2_, 1, 1, 1, 2);
    griglia->addWidget(Label4, 2, 0);
    griglia->addWidget(importo_.lire, 2, 1, 1, 2);
    griglia->addWidget(importo_.euro, 2, 1, 1, 2);
    griglia->addWidget(Image1_, 2, 3);
    griglia->addWidget(Label1, 3, 0);
    griglia->addWidget(difficolta_, 3, 1, 1, 2);
    griglia->addWidget(Label5, 3, 3);
    griglia->setColumnMinimumWidth(1, 100);

    auto* Spiegazione = new QPlainTextEdit(this);
    Spiegazione->setObjectName("Spiegazione");
    Spiegazione->setReadOnly(true);
    Spiegazione->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Seven text lines high, wrapping instead of scrolling sideways.
    Spiegazione->setFixedHeight(7 * Spiegazione->fontMetrics().lineSpacing());
    Spiegazione->setPlainText(
        "Fornire i dati relativi ad ogni lotto di perizia ricadente nel periodo tariffario precedentemente "
        "indicato.\n"
        "I dati di ogni lotto vengono introdotti premendo il pulsante O.K.\n"
        "Dopo aver confermato l'ultimo lotto del periodo occorre uscire dalla presente maschera premendo il "
        "pulsante FINE DEI LOTTI NEL PERIODO.");
    colonna->addWidget(Spiegazione);

    auto* pulsanti = new QHBoxLayout;
    Command1_ = Pulsante(this, "Command1", "&O.K.");
    Command2_ = Pulsante(this, "Command2", "&FINE DEI LOTTI NEL PERIODO");
    lblUscita_ = Etichetta(this, "lblUscita", "lbl");
    lblUscita_->hide();  // the caller's, never the user's
    pulsanti->addWidget(Command1_);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2_);
    colonna->addLayout(pulsanti);

    connect(Combo1_, &QComboBox::currentIndexChanged, this, &frmPES_Dati::Combo1_Click);
    connect(Command1_, &QPushButton::clicked, this, &frmPES_Dati::Command1_Click);
    connect(Command2_, &QPushButton::clicked, this, &frmPES_Dati::Command2_Click);
}

void frmPES_Dati::AlCaricamento() {
    CentraForm(*this);
    importo_.MostraValuta();
    // The Euro emblem shows only when the case is not in Lire.
    Image1_->setVisible(!Gen.InLire());
}

ControlloNumerico& frmPES_Dati::Importo() {
    Carica();
    return importo_.Casella();
}

void frmPES_Dati::TipoPerizia(const QString& tipo) {
    Carica();
    const int voce = Combo2_->findText(tipo);
    // A kind not in the list, such as a saved text outside the three, falls back to
    // PARTICOLAREGGIATA.
    Combo2_->setCurrentIndex(voce >= 0 ? voce : Combo2_->findText(kTipoUnitario));
}

// Every change of class, a caller's preset included, shows its name.
void frmPES_Dati::Combo1_Click() {
    const int voce = Combo1_->currentIndex();
    // Index -1 comes with an empty combo and would fall outside kNomiClassi.
    if (voce >= 0)
        Label6_->setText(kNomiClassi[voce]);
}

void frmPES_Dati::Command1_Click() {
    ControlloNumerico& importo = importo_.Casella();
    // On a rejected field the window stays open for correction.
    if (!CaselleAccettabili(*this, {&importo, difficolta_}))
        return;
    // Zero is refused; the message points to the finish button as the way to end the period.
    if (importo.Valore() == 0) {
        Attenzione(
            "VALORE NON ACCETTABILE : zero !\n\nPer finire l'introduzione dati premere\n"
            "FINE DEI LOTTI NEL PERIODO",
            Icona::Critica);
        return;
    }
    // Set before hiding, for the caller to read once the dialog is gone.
    lblUscita_->setText("DIVERSO DA 0");
    Nascondi();
}

void frmPES_Dati::Command2_Click() {
    // "0" marks no lot, so the amount and difficulty are not checked.
    lblUscita_->setText("0");
    Nascondi();
}

}  // namespace velto
