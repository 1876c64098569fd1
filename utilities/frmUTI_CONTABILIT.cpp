/*
 * Runs the works-accounting fee window over a single ContabilitaLavori, stato_. The two lists and
 * the amount box of the chosen currency feed Inserisci through the insert button. CALCOLA runs
 * Calcola in Lire or Euro. After every change, Aggiorna copies stato_ back to the button, the
 * frame title and both panes. After a calculation, focus on an amount box or a pick in a list
 * empties the list through Riparti.
 */
#include "frmUTI_CONTABILIT.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <span>
#include <string>

#include "controlli_nominati.h"
#include "decifield.h"
#include "messaggio.h"
#include "pannello_fisso.h"
#include "periodi_tariffa.h"
#include "pulsante_figura.h"
#include "sola_lettura.h"
#include "wholefield.h"

namespace velto {

namespace {

// Shown by the window's only menu entry, through Mnu_istruz_Click.
const char* const kDefinizione =
    "L'importo totale di contabilità, ovvero l'importo su cui calcolare l'onorario, è ottenuto\n"
    "come somma di più LOTTI CONTABILI\n"
    "\n"
    "Per LOTTO CONTABILE o di CONTABILITÀ si intende un Importo Lavori caratterizzato \n"
    "\n"
    "1 - dall'appartenere ad un unico Periodo Tariffario\n"
    "2 - dall'avere un determinato e distinto coefficiente di contabilità\n"
    "3 - dal possedere un preciso posto nella sequenza temporale dell'esecuzione dei lavori\n"
    "\n"
    "Se una sola delle caratteristiche varia occorre considerare un nuovo e diverso LOTTO CONTABILE";

// What fills the lotto list, said to a key typed there.
const char* const kRiempimentoLotti = "I LOTTI SI AGGIUNGONO CON IL PULSANTE \"INSERISCI LOTTO\".";

// Shared by the focus check at the limit and by an insertion refused for the limit.
void AvvisoLimite() {
    Messaggio(" Numero Lotti contabili superiore a quello consentito ", Pulsanti::OK, Icona::Esclamativa, "AVVERTENZA");
}

// Takes any range of string-like values; each goes through std::string, so both the period texts
// and the coefficient strings fit.
template <class Voci>
QComboBox* Lista(QWidget* genitore, const char* nome, const Voci& voci) {
    auto* lista = new QComboBox(genitore);
    lista->setObjectName(nome);
    for (const auto& voce : voci) lista->addItem(QString::fromStdString(std::string(voce)));
    return lista;
}

}  // namespace

void frmUTI_CONTABILIT::CreaControlli() {
    setWindowTitle("ONORARIO PER CONTABILITÀ LAVORI");
    // A title bar with no close button, so the window is left only through ESCI.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* colonna = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QAction* istruzioni = menu->addAction("Definizione di Lotto Contabile");
    istruzioni->setObjectName("Mnu_istruz");
    colonna->setMenuBar(menu);

    fraValuta_ = new QGroupBox("VALUTA", this);
    fraValuta_->setObjectName("fraValuta");
    optLire_ = new QRadioButton("Lire", fraValuta_);
    optLire_->setObjectName("optLire");
    optEuro_ = new QRadioButton("Euro", fraValuta_);
    optEuro_->setObjectName("optEuro");
    auto* valuta = new QHBoxLayout(fraValuta_);
    valuta->addWidget(optLire_);
    valuta->addWidget(optEuro_);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName("Frame1");
    // Only the first five periods are offered; Inserisci reads the leading number of the chosen
    // text as the lotto's tariff.
    Combo1_ = Lista(Frame1_, "Combo1", std::span(kPeriodiTariffa).first(5));
    Combo2_ = Lista(Frame1_, "Combo2", ContabilitaLavori::VociCoefficiente());
    wfImportoLotto_ = new Wholefield(Frame1_);
    wfImportoLotto_->setObjectName("wfImportoLotto");
    // The Euro box has 0 as its lowest accepted value.
    dfImportoLotto_ = new Decifield(Frame1_);
    dfImportoLotto_->setObjectName("dfImportoLotto");
    dfImportoLotto_->setValoreMin(0);
    // Starts with no caption; Aggiorna sets it with the next lotto number.
    Command1_ = Pulsante(Frame1_, "Command1", "");
    auto* lotto = new QGridLayout(Frame1_);
    lotto->addWidget(Etichetta(Frame1_, "Label1", "PERIODO TARIFFARIO"), 0, 0);
    lotto->addWidget(Combo1_, 0, 1);
    lotto->addWidget(Etichetta(Frame1_, "Label2", "COEFFICIENTE DI CONTABILITÀ"), 1, 0);
    lotto->addWidget(Combo2_, 1, 1);
    lotto->addWidget(Etichetta(Frame1_, "Label3", "IMPORTO LAVORI DEL LOTTO"), 2, 0);
    auto* importo = new QHBoxLayout;
    importo->addWidget(wfImportoLotto_);
    importo->addWidget(dfImportoLotto_);
    importo->addStretch();
    lotto->addLayout(importo, 2, 1);
    lotto->addWidget(Command1_, 3, 0, 1, 2);

    RichTextBox1_ = PannelloFisso(this, "RichTextBox1", 10, kRiempimentoLotti);
    RichTextBox2_ = PannelloFisso(this, "RichTextBox2", 9, kValoreCalcolato);
    RichTextBox1_->setMinimumSize(300, 300);
    RichTextBox2_->setMinimumSize(420, 300);
    // Needs both lists, both amount boxes and both panes already built, because it reads their
    // contents and sizes the panes.
    PerLeCifrePiuLarghe();
    ComCalcola_ = PulsanteFigura(this, "ComCalcola", "CALCOLA");
    ComEsci_ = PulsanteFigura(this, "ComEsci", "ESCI");

    auto* alto = new QHBoxLayout;
    alto->addWidget(fraValuta_, 0, Qt::AlignTop);
    alto->addWidget(Frame1_, 1);
    colonna->addLayout(alto);
    auto* pannelli = new QGridLayout;
    pannelli->addWidget(Etichetta(this, "Label4", "Lotti inseriti "), 0, 0);
    pannelli->addWidget(RichTextBox1_, 1, 0);
    pannelli->addWidget(Etichetta(this, "Label5", "ONORARIO PER MISURE e CONTABILITÀ ( tab E )"), 0, 1);
    pannelli->addWidget(RichTextBox2_, 1, 1);
    colonna->addLayout(pannelli);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ComCalcola_);
    pulsanti->addWidget(ComEsci_);
    colonna->addLayout(pulsanti);

    connect(istruzioni, &QAction::triggered, this, &frmUTI_CONTABILIT::Mnu_istruz_Click);
    // clicked, not toggled, so only a user's click runs Valuta_Click; AlCaricamento therefore
    // calls it itself.
    connect(optLire_, &QRadioButton::clicked, this, &frmUTI_CONTABILIT::Valuta_Click);
    connect(optEuro_, &QRadioButton::clicked, this, &frmUTI_CONTABILIT::Valuta_Click);
    // activated comes only from the user, even when the same entry is picked again, and never from
    // the setCurrentIndex calls in AlCaricamento.
    connect(Combo1_, &QComboBox::activated, this, &frmUTI_CONTABILIT::Combo_Click);
    connect(Combo2_, &QComboBox::activated, this, &frmUTI_CONTABILIT::Combo_Click);
    connect(wfImportoLotto_, &Wholefield::GotFocus, this, &frmUTI_CONTABILIT::Importo_GotFocus);
    connect(dfImportoLotto_, &Decifield::GotFocus, this, &frmUTI_CONTABILIT::Importo_GotFocus);
    connect(Command1_, &QPushButton::clicked, this, &frmUTI_CONTABILIT::Command1_Click);
    connect(ComCalcola_, &QPushButton::clicked, this, &frmUTI_CONTABILIT::ComCalcola_Click);
    connect(ComEsci_, &QPushButton::clicked, this, &frmUTI_CONTABILIT::Scarica);
}

// Both panes as wide as their widest lines: twenty lotti at the amount's
// limit, at the highest coefficient, in every period and currency.
void frmUTI_CONTABILIT::PerLeCifrePiuLarghe() {
    // Five periods by two currencies give ten full lists, each of 20 lotti at the box's highest
    // value. Their texts are joined so that LargoPerLeRighe fits each pane to the widest line of
    // all of them.
    QString lotti, risultati;
    const std::string coefficiente = Combo2_->itemText(Combo2_->count() - 1).toStdString();
    for (int periodo = 0; periodo < Combo1_->count(); ++periodo)
        for (const bool euro : {false, true}) {
            // The amount is the highest value of the box a user would type in for that currency.
            const ControlloNumerico& casella =
                euro ? static_cast<ControlloNumerico&>(*dfImportoLotto_) : *wfImportoLotto_;
            ContabilitaLavori massima;
            for (int lotto = 1; lotto <= ContabilitaLavori::kMassimoLotti; ++lotto)
                massima.Inserisci(Combo1_->itemText(periodo).toStdString(), coefficiente, casella.ValoreMax(), euro);
            // Calcola fills TestoRisultati, including the totals line, whose figures are the
            // widest.
            massima.Calcola(euro);
            lotti += QString::fromStdString(massima.TestoLotti);
            risultati += "\n" + QString::fromStdString(massima.TestoRisultati);
        }
    LargoPerLeRighe(RichTextBox1_, lotti);
    LargoPerLeRighe(RichTextBox2_, risultati);
}

void frmUTI_CONTABILIT::AlCaricamento() {
    CentraForm(*this);
    // Index 4 is the last of the five periods; coefficient entry 0 is the non-building works.
    Combo1_->setCurrentIndex(4);
    Combo2_->setCurrentIndex(0);
    stato_ = ContabilitaLavori{};
    optLire_->setChecked(true);
    // Called directly because setChecked does not emit clicked; it leaves only the Lire box
    // visible.
    Valuta_Click();
    Aggiorna();
}

void frmUTI_CONTABILIT::Aggiorna() {
    // After a calculation with three lotti, LottiElencati gives 3, so the caption reads n° 4.
    const QString numero = QString::number(stato_.LottiElencati() + 1);
    Command1_->setText("INSERISCI LOTTO n° " + numero);
    Frame1_->setTitle("DATI LOTTO CONTABILE n° " + numero);
    RichTextBox1_->setPlainText(QString::fromStdString(stato_.TestoLotti));
    RichTextBox2_->setPlainText(QString::fromStdString(stato_.TestoRisultati));
    // A listed amount is in the currency it was typed in.
    const bool vuota = stato_.TestoLotti.empty();
    optLire_->setEnabled(vuota);
    optEuro_->setEnabled(vuota);
}

void frmUTI_CONTABILIT::Valuta_Click() {
    const bool euro = optEuro_->isChecked();
    wfImportoLotto_->setVisible(!euro);
    dfImportoLotto_->setVisible(euro);
}

void frmUTI_CONTABILIT::Importo_GotFocus() {
    // The limit warning comes first. After a calculation, NumeroLotto is a count of at most 20, so
    // AlLimite is false and Riparti empties the list instead.
    if (stato_.AlLimite())
        AvvisoLimite();
    if (stato_.Riparti())
        Aggiorna();
}

void frmUTI_CONTABILIT::Combo_Click() {
    if (stato_.Riparti())
        Aggiorna();
}

void frmUTI_CONTABILIT::Command1_Click() {
    const bool euro = optEuro_->isChecked();
    // Reads the box of the current currency. On a refusal the box keeps its value; on success it
    // goes back to 0 for the next lotto.
    ControlloNumerico& casella = euro ? static_cast<ControlloNumerico&>(*dfImportoLotto_) : *wfImportoLotto_;
    switch (stato_.Inserisci(Combo1_->currentText().toStdString(), Combo2_->currentText().toStdString(),
                             casella.Valore(), euro)) {
    case ContabilitaLavori::Inserimento::Limite: AvvisoLimite(); return;
    case ContabilitaLavori::Inserimento::ImportoNullo:
        Attenzione("SI RICHIEDE IMPORTO NON NULLO", Icona::Critica);
        return;
    case ContabilitaLavori::Inserimento::Inserito: break;
    }
    Aggiorna();
    casella.setValore(0);
}

void frmUTI_CONTABILIT::ComCalcola_Click() {
    if (optLire_->isChecked())
        CalcoloOnorarioContabilita();
    else
        CalcoloOnorarioContabilita_E();
}

void frmUTI_CONTABILIT::CalcoloOnorarioContabilita() { Calcolo(false); }

void frmUTI_CONTABILIT::CalcoloOnorarioContabilita_E() { Calcolo(true); }

void frmUTI_CONTABILIT::Calcolo(bool euro) {
    // The results pane is cleared before the calculation. Aggiorna runs even for an empty list,
    // showing the emptied results and refreshing the captions.
    Carica();
    RichTextBox2_->clear();
    if (stato_.Calcola(euro) == ContabilitaLavori::Calcolo::ListaVuota)
        Attenzione(
            "L'IMPORTO PER CUI SI CHIEDE L'ONORARIO È NULLO\nProva ad aggiungere il lotto contabile al Totale "
            "Importo di Contabilità",
            Icona::Critica);
    Aggiorna();
}

void frmUTI_CONTABILIT::Mnu_istruz_Click() { Messaggio(kDefinizione, Pulsanti::OK, Icona::Informazione, "AVVERTENZA"); }

}  // namespace velto
