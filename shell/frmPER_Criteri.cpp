/*
 * Edits the shared calculation criteria held in Gen and writes them to CRITERI.PER. On load the
 * controls take their values from Gen, while the file is read again into a throwaway state only to
 * learn whether it is damaged. Choosing an accessory-compensation criterion shows only the boxes
 * that belong to it. O.K. checks the number boxes, builds a new state from Gen's criteria and the
 * controls, and writes the file. Only after that write does it copy the new state into Gen and
 * unload the window. CriterioFuoriLuogo flags a criterion that does not suit the fee code.
 */
#include "frmPER_Criteri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <type_traits>

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "criteri_letti.h"
#include "criteri_per.h"
#include "decifield.h"
#include "linefield.h"
#include "messaggio.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// Turns a checkbox into the "SI"/"NO" words in which the criteria keep their flags.
std::string SiNo(const QCheckBox* casella) { return casella->isChecked() ? "SI" : "NO"; }

// Adds a radio option to a group's layout. Options made in the same frame exclude each other,
// because they share that parent.
QRadioButton* Opzione(QWidget* frame, QLayout* disposizione, const char* nome, const QString& didascalia) {
    auto* opzione = new QRadioButton(didascalia, frame);
    opzione->setObjectName(nome);
    disposizione->addWidget(opzione);
    return opzione;
}

// Unlike Opzione, it leaves placement to the caller, because the grids put each checkbox in a cell
// of their own.
QCheckBox* Casella(QWidget* frame, const QString& nome, const QString& didascalia) {
    auto* casella = new QCheckBox(didascalia, frame);
    casella->setObjectName(nome);
    return casella;
}

// A number box with the limits that CRITERI.PER is read with (criteri_per.h).
template <class Controllo>
Controllo* Numero(QWidget* frame, const QString& nome, double massimo) {
    // Every box gets a minimum of 0 and the given maximum.
    auto* controllo = new Controllo(frame);
    controllo->setObjectName(nome);
    controllo->setValoreMin(0);
    controllo->setValoreMax(massimo);
    // The if constexpr keeps the decimal-count call out of the Wholefield instances of this
    // template.
    if constexpr (std::is_same_v<Controllo, Decifield>)
        controllo->setNumeroCifreDecimali(kCifreDecimaliCriteri);
    return controllo;
}

}  // namespace

// True when the criterion does not suit the fee code. Each group of codes rules out its own
// criteria, COA accepts only CALABRIA, and any code outside the lists accepts every criterion.
// Example: "ESL" with "CALCOLATA" gives true, and "ESL" with "ASSEGNATA" gives false.
bool CriterioFuoriLuogo(const std::string& codice, const std::string& criterio) {
    const auto tra = [](const std::string& voce, std::initializer_list<const char*> elenco) {
        for (const char* e : elenco)
            if (voce == e)
                return true;
        return false;
    };
    if (tra(codice, {"GEO", "AGP", "INC", "CS1", "CS2"}))
        return criterio == "CALABRIA";
    // COA is the reverse case: every criterion except CALABRIA is out of place, including an
    // unrecognised one.
    if (codice == "COA")
        return criterio != "CALABRIA";
    if (tra(codice, {"PDL", "SC1"}))
        return tra(criterio, {"NUOVA TARIFFA", "CALABRIA"});
    if (tra(codice, {"ESL", "SC2", "SUP"}))
        return tra(criterio, {"CALCOLATA", "CALABRIA"});
    return false;
}

void frmPER_Criteri::CreaControlli() {
    setWindowTitle("CRITERI");
    auto* griglia = new QGridLayout(this);

    auto* Frame1 = new QGroupBox("PERCENTUALE COMPENSI ACCESSORI", this);
    Frame1->setObjectName("Frame1");
    auto* v1 = new QVBoxLayout(Frame1);
    Option1_ = Opzione(Frame1, v1, "Option1", "CALCOLATA  secondo FILE PERSONALIZZATO ( es. criterio CASMEZ)");
    Option2_ = Opzione(Frame1, v1, "Option2", "ASSEGNATA per CONVENZIONE");
    Option3_ =
        Opzione(Frame1, v1, "Option3", "CRITERIO REGIONE CALABRIA PER ONORARI COLLAUDI TECNICI ED AMMINISTRATIVI");
    Option13_ = Opzione(Frame1, v1, "Option13", "CALCOLATA secondo D.M. 4-4-01");
    // Each switch sends toggled(false) from the option left and toggled(true) from the one chosen.
    // Reacting only to true redraws once per switch.
    for (QRadioButton* opzione : {Option1_, Option2_, Option3_, Option13_})
        connect(opzione, &QRadioButton::toggled, this, [this](bool scelta) {
            if (scelta)
                mostraCriterio();
        });

    Frame4_ = new QGroupBox("PERCENTUALE PER COMPENSI ACCESSORI", this);
    Frame4_->setObjectName("Frame4");
    auto* h4 = new QHBoxLayout(Frame4_);
    Percentualecompensi_ = Numero<Decifield>(Frame4_, "Percentualecompensi", kMassimoPercentualeCompensi);
    h4->addWidget(Percentualecompensi_);
    // The text only states the limit. The box itself enforces kMassimoPercentualeCompensi.
    h4->addWidget(Etichetta(Frame4_, "max 60"));

    Frame5_ = new QGroupBox("RESIDENZA COLLAUDATORE", this);
    Frame5_->setObjectName("Frame5");
    auto* v5 = new QVBoxLayout(Frame5_);
    Option8_ = Opzione(Frame5_, v5, "Option8", "Entro 100 Km");
    Option7_ = Opzione(Frame5_, v5, "Option7", "Oltre 100 Km");
    Option6_ = Opzione(Frame5_, v5, "Option6", "Fuori Regione");

    auto* Frame2 = new QGroupBox("ONORARI DIREZIONE LAVORI con Aliquote", this);
    Frame2->setObjectName("Frame2");
    auto* v2 = new QVBoxLayout(Frame2);
    Option4_ = Opzione(Frame2, v2, "Option4", "CUMULATE");
    Option5_ = Opzione(Frame2, v2, "Option5", "SEPARATE");

    auto* Frame3 = new QGroupBox("NUMERO DECIMALI NELLE PERCENTUALI DI CALCOLO ", this);
    Frame3->setObjectName("Frame3");
    auto* g3 = new QGridLayout(Frame3);
    wholefield1_ = Numero<Wholefield>(Frame3, "wholefield1", kMassimoDecimali);
    g3->addWidget(Etichetta(Frame3, "Tabelle A, C, F e similari"), 0, 0);
    g3->addWidget(wholefield1_, 0, 1);
    g3->addWidget(Etichetta(Frame3, "0 per criterio automatico"), 0, 2);
    Label2_ = Etichetta(Frame3, "Label2", "Compensi Accessori");
    wholefield2_ = Numero<Wholefield>(Frame3, "wholefield2", kMassimoDecimali);
    Label5_ = Etichetta(Frame3, "Label5", "0 per criterio automatico");
    g3->addWidget(Label2_, 1, 0);
    g3->addWidget(wholefield2_, 1, 1);
    g3->addWidget(Label5_, 1, 2);
    // These are the same controls that mostraCriterio shows and hides.
    TieniIlPosto({Label2_, wholefield2_, Label5_, Frame4_, Frame5_});

    auto* Frame9 = new QGroupBox("COMPENSI ACCESSORI SU", this);
    Frame9->setObjectName("Frame9");
    auto* v9 = new QVBoxLayout(Frame9);
    chkCA_[0] = Casella(Frame9, "chkCA_0", "MAGGIORAZIONE INCARICO PARZIALE");
    chkCA_[1] = Casella(Frame9, "chkCA_1", "SORVEGLIANZA");
    v9->addWidget(chkCA_[0]);
    v9->addWidget(chkCA_[1]);

    auto* Frame8 = new QGroupBox("PARERE CONGRUITÀ ORDINE PROFESSIONALE", this);
    Frame8->setObjectName("Frame8");
    auto* g8 = new QGridLayout(Frame8);
    chkStampaParere_ = Casella(Frame8, "chkStampaParere", "Stampa ");
    dfQuotaFissa_ = Numero<Decifield>(Frame8, "dfQuotaFissa", kMassimaQuotaFissa);
    dfQuotaPercentuale_ = Numero<Decifield>(Frame8, "dfQuotaPercentuale", kMassimaQuotaPercentuale);
    lfPresidente_ = new Linefield(Frame8);
    lfPresidente_->setObjectName("lfPresidente");
    lfPresidente_->setLunghezzaMax(kLunghezzaPresidente);
    g8->addWidget(chkStampaParere_, 0, 0);
    g8->addWidget(Etichetta(Frame8, "Quota fissa ( € )"), 1, 0);
    g8->addWidget(dfQuotaFissa_, 1, 1);
    g8->addWidget(Etichetta(Frame8, "Quota Percent."), 2, 0);
    g8->addWidget(dfQuotaPercentuale_, 2, 1);
    g8->addWidget(Etichetta(Frame8, "Presidente dell'Ordine"), 3, 0);
    g8->addWidget(lfPresidente_, 3, 1);

    auto* Frame6 = new QGroupBox("SPESE AGGIUNTIVE PER IL COMMITTENTE", this);
    Frame6->setObjectName("Frame6");
    auto* g6 = new QGridLayout(Frame6);
    chkAggiuntive_ = Casella(Frame6, "chkAggiuntive", "Stampa ");
    g6->addWidget(chkAggiuntive_, 0, 0);
    // Entry 0 is a placeholder, so that captions and boxes count from 1 to 4. Slot 0 of chkSpese_
    // and dfPercentualeAggiuntive_ is never created here.
    const char* spese[] = {"", "Contr. INARCASSA ", "Contr. INPS ", "I.V.A. ", "Tassa Ordine per Rilascio Parere"};
    for (int i = 1; i <= 4; ++i) {
        chkSpese_[i] = Casella(Frame6, QString("chkSpese_%1").arg(i), QString::fromUtf8(spese[i]));
        g6->addWidget(chkSpese_[i], i, 0);
        // Only the first three charges take a percentage. The Order's tax, number 4, is a checkbox
        // alone.
        if (i <= 3) {
            dfPercentualeAggiuntive_[i] =
                Numero<Decifield>(Frame6, QString("dfPercentualeAggiuntive_%1").arg(i), kMassimoPercentualeSpese);
            g6->addWidget(dfPercentualeAggiuntive_[i], i, 1);
        }
    }

    auto* btnOK = Pulsante(this, "btnOK", "&O.K.");
    connect(btnOK, &QPushButton::clicked, this, &frmPER_Criteri::btnOK_Click);

    griglia->addWidget(Frame1, 0, 0);
    griglia->addWidget(Frame4_, 1, 0);
    griglia->addWidget(Frame5_, 2, 0);
    griglia->addWidget(Frame2, 3, 0);
    griglia->addWidget(Frame3, 0, 1);
    griglia->addWidget(Frame9, 1, 1);
    griglia->addWidget(Frame8, 2, 1);
    griglia->addWidget(Frame6, 3, 1);
    griglia->addWidget(btnOK, 4, 1, Qt::AlignRight);
}

void frmPER_Criteri::AlCaricamento() {
    CentraForm(*this);
    // The window shows the criteria in use; the file is read again only to
    // tell whether it is damaged, as start-up found it.
    StatoGenerale delFile;
    // delFile is discarded. Only the result of the read and what danneggiato_ records are used, by
    // Avvisa below and by Conserva at O.K.
    const bool letti = LeggiCriteri(delFile, danneggiato_);
    Percentualecompensi_->setValore(Gen.PercCompensiAssegnata);
    const std::string& criterio = Gen.CriterioCompensi;
    // Any criterion word other than the three named, CALABRIA included, checks the Calabria
    // option.
    QRadioButton* scelta = criterio == "CALCOLATA"       ? Option1_
                           : criterio == "ASSEGNATA"     ? Option2_
                           : criterio == "NUOVA TARIFFA" ? Option13_
                                                         : Option3_;
    scelta->setChecked(true);
    // Called explicitly because setChecked on an option that is already checked sends no toggled,
    // which would leave the frames as they were.
    mostraCriterio();
    (Gen.AliquoteDL == "UNITE" ? Option4_ : Option5_)->setChecked(true);
    const std::string& residenza = Gen.ResidenzaCollaudatore;
    // A residence word outside the three checks none of these options here.
    if (residenza == "FUORIREGIONE")
        Option6_->setChecked(true);
    if (residenza == "OLTRE100KM")
        Option7_->setChecked(true);
    if (residenza == "ENTRO100KM")
        Option8_->setChecked(true);
    wholefield1_->setValore(Gen.DecimaliTabelle);
    wholefield2_->setValore(Gen.DecimaliCompensi);
    chkCA_[0]->setChecked(Gen.CompensiSuMaggiorazione == "SI");
    chkCA_[1]->setChecked(Gen.CompensiSuSorveglianza == "SI");
    chkStampaParere_->setChecked(Gen.StampaParere == "SI");
    chkAggiuntive_->setChecked(Gen.StampaSpeseAggiuntive == "SI");
    chkSpese_[1]->setChecked(Gen.ContributoInarcassa == "SI");
    chkSpese_[2]->setChecked(Gen.ContributoINPS == "SI");
    chkSpese_[3]->setChecked(Gen.ApplicaIVA == "SI");
    chkSpese_[4]->setChecked(Gen.TassaOrdine == "SI");
    dfQuotaFissa_->setValore(Gen.QuotaFissaOrdine);
    dfQuotaPercentuale_->setValore(Gen.QuotaPercOrdine);
    lfPresidente_->setTesto(QString::fromStdString(Gen.PresidenteOrdine));
    dfPercentualeAggiuntive_[1]->setValore(Gen.PercInarcassa);
    dfPercentualeAggiuntive_[2]->setValore(Gen.PercINPS);
    dfPercentualeAggiuntive_[3]->setValore(Gen.PercIVA);

    // Hands over the outcome of the read only after every control has its value.
    danneggiato_.Avvisa(letti);
    // Only a notice: the criterion stays as it is, and the window remains open for changes.
    if (CriterioFuoriLuogo(Gen.CodiceParcella, criterio))
        Attenzione(
            "IL CRITERIO PER I COMPENSI ACCESSORI NON SEMBRA \n\n"
            "IN ACCORDO CON IL TIPO DI PARCELLA DA CALCOLARE.",
            Icona::Informazione);
}

// The agreed percentage belongs to "ASSEGNATA" only, the tester's residence
// to "CALABRIA" only; the decimals of the compensation percentage have no
// use under an agreed one.
void frmPER_Criteri::mostraCriterio() {
    const bool assegnata = Option2_->isChecked();
    Frame4_->setVisible(assegnata);
    Frame5_->setVisible(Option3_->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{wholefield2_, Label2_, Label5_}) w->setVisible(!assegnata);
}

void frmPER_Criteri::btnOK_Click() {
    // A value refused by its box is never stored: a box on show says why and
    // keeps the focus; one hidden by a choice takes back its last accepted
    // value (the box left refused, or written from a hand-edited file).
    for (ControlloBase* controllo : std::initializer_list<ControlloBase*>{
             Percentualecompensi_, wholefield1_, wholefield2_, dfQuotaFissa_, dfQuotaPercentuale_, lfPresidente_,
             dfPercentualeAggiuntive_[1], dfPercentualeAggiuntive_[2], dfPercentualeAggiuntive_[3]}) {
        if (controllo->Accettabile())
            continue;
        // isVisibleTo(this) counts a box inside a frame hidden by the criterion as hidden, even
        // before the window itself is on show.
        if (!controllo->isVisibleTo(this)) {
            controllo->RiprendiAccettato();
            continue;
        }
        controllo->SegnalaRifiuto();
        // Stops at the first refused box on show; nothing is built or stored.
        return;
    }

    StatoGenerale nuovo;
    // nuovo starts from Gen's criteria, so any field not set below keeps its current value.
    CopiaCriteri(Gen, nuovo);
    // Zeroed so that a percentage is stored only under ASSEGNATA; every other criterion stores 0.
    nuovo.PercCompensiAssegnata = 0;
    if (Option1_->isChecked()) {
        nuovo.CriterioCompensi = "CALCOLATA";
    } else if (Option2_->isChecked()) {
        nuovo.CriterioCompensi = "ASSEGNATA";
        nuovo.PercCompensiAssegnata = Percentualecompensi_->Valore();
    } else if (Option13_->isChecked()) {
        nuovo.CriterioCompensi = "NUOVA TARIFFA";
    } else if (Option3_->isChecked()) {
        // The residence changes only under CALABRIA. With any other criterion, or with none of the
        // three options checked, it stays as copied from Gen.
        nuovo.CriterioCompensi = "CALABRIA";
        if (Option6_->isChecked())
            nuovo.ResidenzaCollaudatore = "FUORIREGIONE";
        if (Option7_->isChecked())
            nuovo.ResidenzaCollaudatore = "OLTRE100KM";
        if (Option8_->isChecked())
            nuovo.ResidenzaCollaudatore = "ENTRO100KM";
    }
    // The CUMULATE option stores "UNITE"; otherwise "SEPARATE" is stored.
    nuovo.AliquoteDL = Option4_->isChecked() ? "UNITE" : "SEPARATE";
    nuovo.CompensiSuMaggiorazione = SiNo(chkCA_[0]);
    nuovo.CompensiSuSorveglianza = SiNo(chkCA_[1]);
    // The one-byte cast relies on the limits the boxes were given and on the check above, which
    // leaves only accepted values.
    nuovo.DecimaliTabelle = static_cast<std::uint8_t>(wholefield1_->Valore());
    nuovo.DecimaliCompensi = static_cast<std::uint8_t>(wholefield2_->Valore());
    nuovo.StampaParere = SiNo(chkStampaParere_);
    nuovo.QuotaFissaOrdine = dfQuotaFissa_->Valore();
    nuovo.QuotaPercOrdine = dfQuotaPercentuale_->Valore();
    // The text comes from a box that was given the limit kLunghezzaPresidente.
    nuovo.PresidenteOrdine = lfPresidente_->Testo().toStdString();
    nuovo.StampaSpeseAggiuntive = SiNo(chkAggiuntive_);
    nuovo.ContributoInarcassa = SiNo(chkSpese_[1]);
    nuovo.ContributoINPS = SiNo(chkSpese_[2]);
    nuovo.ApplicaIVA = SiNo(chkSpese_[3]);
    nuovo.TassaOrdine = SiNo(chkSpese_[4]);
    nuovo.PercInarcassa = dfPercentualeAggiuntive_[1]->Valore();
    nuovo.PercINPS = dfPercentualeAggiuntive_[2]->Valore();
    nuovo.PercIVA = dfPercentualeAggiuntive_[3]->Valore();

    // The shared criteria change only together with the file.
    if (!danneggiato_.Conserva())
        return;
    // A failed write shows the error and returns, leaving Gen unchanged and the window open.
    try {
        ScriviCriteriPer(nuovo);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    // Gen takes the new criteria only after a write that threw nothing, so the values in memory
    // match the file.
    CopiaCriteri(nuovo, Gen);
    Scarica();
}

}  // namespace velto
