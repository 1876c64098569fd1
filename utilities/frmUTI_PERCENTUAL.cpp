/*
 * Shows the tariff percentages: either Tab. A for a period, class and category, or the accessory
 * compensations under one of two criteria, for an amount in Lire or in Euro. Two pairs of frames
 * each share one grid cell, and the radio buttons show one frame of each pair. A class change
 * rebuilds the category list and the two descriptions. ComCalcola_Click collects every choice into
 * a RichiestaPercentuale, passes it to CalcolaPercentuale and shows the returned texts, the
 * heading and its colour, and the second row. Any input change clears the results and hides the
 * second row.
 */
#include "frmUTI_PERCENTUAL.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "avviso_errore_file.h"
#include "classi_tariffa.h"
#include "controlli_nominati.h"
#include "controlli_utilita.h"
#include "decifield.h"
#include "errore_file.h"
#include "messaggio.h"
#include "numeri_e_stringhe.h"
#include "percentuali_tariffa.h"
#include "periodi_tariffa.h"
#include "pulsante_figura.h"
#include "wholefield.h"

namespace velto {

namespace {

// Dark red is the heading's colour at opening, red marks the discretionary maximum, and black is
// used for every other heading.
const QColor kRossoScuro(128, 64, 64);
const QColor kRosso(255, 0, 0);
const QColor kNero(0, 0, 0);

// Passes the view's explicit length, so a view with no terminating null is converted correctly.
QString Testo(std::string_view testo) { return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())); }

QLabel* Descrizione(QWidget* genitore, const char* nome) {
    QLabel* label = Etichetta(genitore, nome, "");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fixed size of 440 pixels by six lines lets long class and category texts wrap without
    // resizing the frame each time the text changes.
    label->setFixedSize(440, 6 * label->fontMetrics().lineSpacing());
    return label;
}

}  // namespace

void frmUTI_PERCENTUAL::CreaControlli() {
    setWindowTitle("CALCOLO PERCENTUALI A VIDEO");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    fraScelta_ = Cornice(this, "fraScelta", "SCELTA DELLA PERCENTUALE");
    optTABELLAA_ = Opzione(fraScelta_, "optTABELLAA", "da TABELLA   A");
    optCOMPENSIACCESSORI_ = Opzione(fraScelta_, "optCOMPENSIACCESSORI", "per COMPENSI ACCESSORI");
    auto* scelta = new QVBoxLayout(fraScelta_);
    scelta->addWidget(optTABELLAA_);
    scelta->addWidget(optCOMPENSIACCESSORI_);

    fraValuta_ = Cornice(this, "fraValuta", "VALUTA");
    optLire_ = Opzione(fraValuta_, "optLire", "Lire");
    optEuro_ = Opzione(fraValuta_, "optEuro", "Euro");
    auto* valuta = new QVBoxLayout(fraValuta_);
    valuta->addWidget(optLire_);
    valuta->addWidget(optEuro_);

    fraImportoL_ = Cornice(this, "fraImportoL", "IMPORTO TOTALE LAVORI");
    wfImporto_ = new Wholefield(fraImportoL_);
    wfImporto_->setObjectName("wfImporto");
    auto* lire = new QHBoxLayout(fraImportoL_);
    lire->addWidget(wfImporto_);
    lire->addWidget(Etichetta(fraImportoL_, "Label4", "Lire"));
    fraImportoE_ = Cornice(this, "fraImportoE", "IMPORTO TOTALE LAVORI");
    dfImporto_ = new Decifield(fraImportoE_);
    dfImporto_->setObjectName("dfImporto");
    dfImporto_->setValoreMin(0);
    auto* euro = new QHBoxLayout(fraImportoE_);
    euro->addWidget(dfImporto_);
    euro->addWidget(Etichetta(fraImportoE_, "Label10", "Euro"));

    fraTABELLAA_ = Cornice(this, "fraTABELLAA", "PERCENTUALE da TABELLA A");
    fraTABELLAA_->setToolTip("Per il periodo attuale dare la tariffa 6");
    cmbTARIFFA_ = new QComboBox(fraTABELLAA_);
    cmbTARIFFA_->setObjectName("cmbTARIFFA");
    // ComCalcola_Click later reads the period number from the leading digits of the chosen item's
    // text with Val.
    for (const char* periodo : kPeriodiTariffa) cmbTARIFFA_->addItem(periodo);
    cmbCLASSE_ = new QComboBox(fraTABELLAA_);
    cmbCLASSE_->setObjectName("cmbCLASSE");
    // Class n sits at index n - 1, and every handler turns the index back into a class with + 1.
    for (int classe = 1; classe <= 9; ++classe) cmbCLASSE_->addItem(QString::number(classe));
    cmbCATEGORIA_ = new QComboBox(fraTABELLAA_);
    cmbCATEGORIA_->setObjectName("cmbCATEGORIA");
    Label6_ = Descrizione(fraTABELLAA_, "Label6");
    Label7_ = Descrizione(fraTABELLAA_, "Label7");
    auto* tabella = new QGridLayout(fraTABELLAA_);
    tabella->addWidget(Etichetta(fraTABELLAA_, "Label1", "PERIODO TARIFFARIO"), 0, 0, 1, 3);
    tabella->addWidget(cmbTARIFFA_, 1, 0, 1, 3);
    // Label and combo align to the top so they line up with the first line of the tall description
    // beside them.
    tabella->addWidget(Etichetta(fraTABELLAA_, "Label2", "CLASSE"), 2, 0, Qt::AlignTop);
    tabella->addWidget(cmbCLASSE_, 2, 1, Qt::AlignTop);
    tabella->addWidget(Label6_, 2, 2);
    tabella->addWidget(Etichetta(fraTABELLAA_, "Label3", "CATEGORIA"), 3, 0, Qt::AlignTop);
    tabella->addWidget(cmbCATEGORIA_, 3, 1, Qt::AlignTop);
    tabella->addWidget(Label7_, 3, 2);

    fraCOMPENSIACCESSORI_ = Cornice(this, "fraCOMPENSIACCESSORI", "PERCENTUALE COMPENSI ACCESSORI");
    QGroupBox* criteri = Cornice(fraCOMPENSIACCESSORI_, "fraCRITERICALCOLO", "Criterio di calcolo");
    Option1_ = Opzione(criteri, "Option1", "Criterio Personalizzato ");
    Option1_->setToolTip("ovvero secondo quanto impostato nel file editabile in Personalizzazione");
    // Option1 means a personalised criterion in the request, and Option2 means the tariff
    // criterion. Only Option1's state is sent to CalcolaPercentuale.
    Option2_ = Opzione(criteri, "Option2", "Criterio Tariffa  D.M.  4-4-2001");
    auto* criterio = new QVBoxLayout(criteri);
    criterio->addWidget(Option1_);
    criterio->addWidget(Option2_);
    auto* compensi = new QVBoxLayout(fraCOMPENSIACCESSORI_);
    compensi->addWidget(criteri);
    compensi->addStretch();

    QGroupBox* risultati = Cornice(this, "FraRisultati", "RISULTATI");
    Label5_ = Etichetta(risultati, "Label5", "");
    Label8_ = Etichetta(risultati, "Label8", "su 5 miliardi");
    Label9_ = Etichetta(risultati, "Label9", "sul restante importo");
    Text1_ = Risultato(risultati, "Text1");
    Text2_ = Risultato(risultati, "Text2");
    auto* righe = new QGridLayout(risultati);
    righe->addWidget(Label5_, 0, 0, 1, 2);
    righe->addWidget(Label8_, 1, 0);
    righe->addWidget(Text1_, 1, 1);
    righe->addWidget(Label9_, 2, 0);
    righe->addWidget(Text2_, 2, 1);
    TieniIlPosto({Label8_, Label9_, Text2_});
    // The heading stays dark red until an amount change or a calculation sets it to black or red.
    ColoreLabel5(kRossoScuro);

    ComCalcola_ = PulsanteFigura(this, "ComCalcola", "CALCOLA");
    ComEsci_ = PulsanteFigura(this, "ComEsci", "ESCI");

    // The two amount frames, and the two kind frames, take one place each.
    auto* importi = new QGridLayout;
    // The Lire and Euro amount frames share this cell. AlCaricamento hides the Euro one, and the
    // currency handlers show only one at a time.
    importi->addWidget(fraImportoL_, 0, 0);
    importi->addWidget(fraImportoE_, 0, 0);
    auto* tipi = new QGridLayout;
    // The same holds for the Tab. A and compensation frames, switched by the kind handlers.
    tipi->addWidget(fraTABELLAA_, 0, 0);
    tipi->addWidget(fraCOMPENSIACCESSORI_, 0, 0);

    auto* colonna = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    alto->addWidget(fraScelta_);
    alto->addWidget(fraValuta_);
    alto->addLayout(importi);
    colonna->addLayout(alto);
    colonna->addLayout(tipi);
    auto* basso = new QHBoxLayout;
    // The stretch factor gives the results frame all the width the buttons leave.
    basso->addWidget(risultati, 1);
    auto* pulsanti = new QVBoxLayout;
    pulsanti->addWidget(ComCalcola_);
    pulsanti->addWidget(ComEsci_);
    basso->addLayout(pulsanti);
    colonna->addLayout(basso);

    connect(wfImporto_, &Wholefield::change, this, &frmUTI_PERCENTUAL::Importo_change);
    connect(dfImporto_, &Decifield::change, this, &frmUTI_PERCENTUAL::Importo_change);
    // activated fires only on a user choice and not on setCurrentIndex, which is why AlCaricamento
    // calls the handlers itself.
    connect(cmbTARIFFA_, &QComboBox::activated, this, &frmUTI_PERCENTUAL::cmbTARIFFA_Click);
    connect(cmbCLASSE_, &QComboBox::activated, this, &frmUTI_PERCENTUAL::cmbCLASSE_Click);
    connect(cmbCATEGORIA_, &QComboBox::activated, this, &frmUTI_PERCENTUAL::cmbCATEGORIA_Click);
    connect(optTABELLAA_, &QRadioButton::clicked, this, &frmUTI_PERCENTUAL::optTABELLAA_Click);
    connect(optCOMPENSIACCESSORI_, &QRadioButton::clicked, this, &frmUTI_PERCENTUAL::optCOMPENSIACCESSORI_Click);
    // Changing the criterion clears only the first result box.
    connect(Option1_, &QRadioButton::clicked, Text1_, &QLineEdit::clear);
    connect(Option2_, &QRadioButton::clicked, Text1_, &QLineEdit::clear);
    connect(optLire_, &QRadioButton::clicked, this, &frmUTI_PERCENTUAL::optLire_Click);
    connect(optEuro_, &QRadioButton::clicked, this, &frmUTI_PERCENTUAL::optEuro_Click);
    connect(ComCalcola_, &QPushButton::clicked, this, &frmUTI_PERCENTUAL::ComCalcola_Click);
    connect(ComEsci_, &QPushButton::clicked, this, &frmUTI_PERCENTUAL::Scarica);
}

void frmUTI_PERCENTUAL::AlCaricamento() {
    CentraForm(*this);
    // Index 4 is the default tariff period. cmbTARIFFA_Click is called next because setting the
    // index emits no activated signal.
    cmbTARIFFA_->setCurrentIndex(4);
    cmbTARIFFA_Click();
    cmbCLASSE_->setCurrentIndex(0);
    // Builds the category list and the descriptions for class 1.
    cmbCLASSE_Click();
    SecondaRiga(false);
    fraCOMPENSIACCESSORI_->hide();
    fraImportoE_->hide();
    optTABELLAA_->setChecked(true);
    // setChecked does not emit clicked, so each option's handler is called directly to apply its
    // frames and captions.
    optTABELLAA_Click();
    optLire_->setChecked(true);
    optLire_Click();
}

void frmUTI_PERCENTUAL::ColoreLabel5(const QColor& colore) {
    QPalette tavolozza = Label5_->palette();
    // WindowText is the palette role a QLabel draws its text with.
    tavolozza.setColor(QPalette::WindowText, colore);
    Label5_->setPalette(tavolozza);
}

void frmUTI_PERCENTUAL::SecondaRiga(bool visibile) {
    Label8_->setVisible(visibile);
    Label9_->setVisible(visibile);
    // The second row is hidden rather than cleared, and ComCalcola_Click overwrites Text2 before
    // it is shown again.
    Text2_->setVisible(visibile);
}

void frmUTI_PERCENTUAL::PulisciRisultati() {
    Text1_->clear();
    SecondaRiga(false);
}

void frmUTI_PERCENTUAL::IntestazionePerTipo() {
    Label5_->setText(optTABELLAA_->isChecked() ? "PERCENTUALE DI APPLICAZIONE" : "PERCENTUALE COMPENSI ACCESSORI");
}

// Resetting the colour to black keeps a red "discretion" heading from outliving the amount it was
// computed for.
void frmUTI_PERCENTUAL::Importo_change() {
    PulisciRisultati();
    ColoreLabel5(kNero);
    IntestazionePerTipo();
}

void frmUTI_PERCENTUAL::cmbTARIFFA_Click() {
    PulisciRisultati();
    IntestazionePerTipo();
}

void frmUTI_PERCENTUAL::cmbCLASSE_Click() {
    PulisciRisultati();
    Label5_->setText("PERCENTUALE DI APPLICAZIONE");
    // Index 0 is class 1.
    const int classe = cmbCLASSE_->currentIndex() + 1;
    {
        // The list is rebuilt whole: its own signals would describe half a list.
        const QSignalBlocker blocco(cmbCATEGORIA_);
        cmbCATEGORIA_->clear();
        // Categories are named by letter from 'a'. For example, a class with three categories
        // lists a, b and c.
        for (int categoria = 0; categoria < NumeroCategorie(classe); ++categoria)
            cmbCATEGORIA_->addItem(QString(QChar('a' + categoria)));
        if (cmbCATEGORIA_->count() == 0)
            cmbCATEGORIA_->addItem("");  // classes without categories
        cmbCATEGORIA_->setCurrentIndex(0);
    }
    // The category description is taken for index 0, matching the current index set just above.
    Label6_->setText(Testo(TestoClasse(classe)));
    Label7_->setText(Testo(TestoCategoria(classe, 0)));
}

void frmUTI_PERCENTUAL::cmbCATEGORIA_Click() {
    PulisciRisultati();
    Label5_->setText("PERCENTUALE DI APPLICAZIONE");
    // The category index is 0-based. The blank item of a class without categories is also index 0.
    Label7_->setText(Testo(TestoCategoria(cmbCLASSE_->currentIndex() + 1, cmbCATEGORIA_->currentIndex())));
}

void frmUTI_PERCENTUAL::optTABELLAA_Click() {
    fraTABELLAA_->show();
    fraCOMPENSIACCESSORI_->hide();
    Label5_->setText("PERCENTUALE D'APPLICAZIONE");
    Text1_->show();
    Text1_->clear();
}

void frmUTI_PERCENTUAL::optCOMPENSIACCESSORI_Click() {
    fraTABELLAA_->hide();
    fraCOMPENSIACCESSORI_->show();
    // The personalised criterion is selected again each time this kind is chosen.
    Option1_->setChecked(true);
    Label5_->setText("PERCENTUALE COMPENSI ACCESSORI");
    Text1_->show();
    Text1_->clear();
    SecondaRiga(false);
}

void frmUTI_PERCENTUAL::optLire_Click() {
    fraImportoL_->show();
    fraImportoE_->hide();
    // Only the first row's threshold caption depends on the currency.
    Label8_->setText("su 5 miliardi");
}

void frmUTI_PERCENTUAL::optEuro_Click() {
    fraImportoL_->hide();
    fraImportoE_->show();
    Label8_->setText("su 2.582.284,49");
}

void frmUTI_PERCENTUAL::ComCalcola_Click() {
    RichiestaPercentuale richiesta;
    richiesta.tabellaA = optTABELLAA_->isChecked();
    richiesta.euro = optEuro_->isChecked();
    richiesta.personalizzato = Option1_->isChecked();
    // The amount is read from the field of the chosen currency, the only one that is visible.
    richiesta.importo = richiesta.euro ? dfImporto_->Valore() : wfImporto_->Valore();
    // The period number comes from the leading digits of the combo text, as Val reads them.
    richiesta.periodo = static_cast<int>(Val(cmbTARIFFA_->currentText().toStdString()));
    richiesta.classe = cmbCLASSE_->currentText().toStdString();
    // For a class without categories, this is the blank item's empty text.
    richiesta.categoria = cmbCATEGORIA_->currentText().toStdString();
    RisultatoPercentuale risultato;
    try {
        risultato = CalcolaPercentuale(richiesta);
    } catch (const ErroreFile& errore) {
        Text1_->clear();
        AvvisoErroreFile(errore);
        return;
    }
    // A calculation that did not run leaves the whole screen as it was.
    if (!risultato.eseguito)
        return;
    using Riga = RisultatoPercentuale::Riga;
    using Intestazione = RisultatoPercentuale::Intestazione;
    // Invariata leaves the second row's visibility unchanged. Otherwise Mostrata shows the row and
    // any other value hides it.
    if (risultato.secondaRiga != Riga::Invariata)
        SecondaRiga(risultato.secondaRiga == Riga::Mostrata);
    // Any other heading value leaves the heading text and colour as they are.
    if (risultato.intestazione == Intestazione::Discrezione) {
        ColoreLabel5(kRosso);
        Label5_->setText("PERCENTUALE a discrezione con un max di :");
    } else if (risultato.intestazione == Intestazione::Applicazione) {
        ColoreLabel5(kNero);
        Label5_->setText("PERCENTUALE DI APPLICAZIONE");
    }
    Text1_->setText(QString::fromStdString(risultato.testo1));
    Text2_->setText(QString::fromStdString(risultato.testo2));
    // The check runs after the texts are set, so the result from CalcolaPercentuale is on screen
    // when the warning appears.
    if (richiesta.importo == 0) {
        // No percentage of a zero amount: the first box stays empty, and the
        // user is told why and taken back to the amount.
        Attenzione("SI RICHIEDE IMPORTO NON NULLO", Icona::Critica);
        (richiesta.euro ? static_cast<QWidget*>(dfImporto_) : wfImporto_)->setFocus();
    }
}

}  // namespace velto
