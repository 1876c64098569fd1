#include "frmGEN_Lettera.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "avvio_programma.h"
#include "avviso_errore_file.h"
#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "dispatch_parcelle.h"
#include "esc_chiude.h"
#include "file_iniziali.h"
#include "linefield.h"
#include "messaggio.h"
#include "professionista_letto.h"
#include "stampa_lettera.h"
#include "testo_multiriga.h"
#include "velto_gen.h"

namespace velto {

namespace {

QString Testo(const std::string& testo) { return QString::fromStdString(testo); }

// The attached documents of each answer until the user changes them: "NO"
// puts none.
const std::array<QString, 4> kDocumentiIniziali = {"", "Fotocopia parcella già liquidata",
                                                   "Autorizzazione all'esercizio della libera professione",
                                                   "Autorizzazione all'espletamento dell'atto professionale"};

// The letter's files hold CR LF inside a multi-line text, the box LF.
std::string PerIlFile(const QString& testo) { return QString(testo).replace("\n", "\r\n").toStdString(); }

constexpr const char* kLetteraNonScritta = "LA LETTERA NON È STATA SCRITTA";
// The characters each one-line text box of the window holds.
constexpr int kLunghezzaCasella = 256;

// A letter needs every file it reads whole: the user is told where its data
// are typed anew (a damaged file opens there with what could be read).
QString DoveCorreggere(const ErroreFile& errore) {
    if (errore.operazione() != ErroreFile::Operazione::Lettura)
        return {};
    const QString dove = errore.file() == kFileUtente ? kDoveReinserireProfessionista
                         : errore.file() == kFileLettera
                             ? "I SUOI DATI POSSONO ESSERE INSERITI DI NUOVO RICHIAMANDO L'OPZIONE INTRODUZIONE "
                               "DATI DEL MENÙ UTILITÀ"
                             : "I DATI DI INTESTAZIONE POSSONO ESSERE INSERITI DI NUOVO RICHIAMANDO L'OPZIONE "
                               "INPUT DATI DELLA PARCELLA NEL MENÙ PARCELLE";
    return QString(kLetteraNonScritta) + ": " + dove;
}

// LETTERA.DAG as the window takes it, for the window and for the letter: a
// text that does not read, or that its box would refuse typed, keeps its
// first value in `dati` and marks the file as damaged; the items after it
// are read all the same. The reference, the status and the currency take
// any text (the letter reads them as the window shows them).
void LeggiDatiLettera(DatiLettera& dati, FileDanneggiato& danneggiato) {
    danneggiato.Azzera(kFileLettera);
    DatiLettera letti = dati;
    danneggiato.Leggi([&](VociDanneggiate& voci) { LeggiLettera(letti, voci); });
    const DatiLettera primi = dati;
    dati = letti;
    const std::pair<std::string DatiLettera::*, int> caselle[] = {
        {&DatiLettera::Ordine, 1}, {&DatiLettera::Numero, 3}, {&DatiLettera::Data, 4}};
    for (const auto& [testo, voce] : caselle)
        if (!danneggiato.Accetta(dati.*testo, kLunghezzaCasella, voce))
            dati.*testo = primi.*testo;
    if (!danneggiato.Accetta(dati.Documenti, -1, 8, true))
        dati.Documenti = primi.Documenti;
}

Linefield* Casella(QWidget* genitore, const char* nome) {
    auto* casella = new Linefield(genitore);
    casella->setObjectName(nome);
    casella->setLunghezzaMax(kLunghezzaCasella);
    return casella;
}

QRadioButton* Opzione(QWidget* genitore, const QString& nome, const QString& didascalia) {
    auto* opzione = new QRadioButton(didascalia, genitore);
    opzione->setObjectName(nome);
    return opzione;
}

}  // namespace

void frmGEN_Lettera::CreaControlli() {
    setWindowTitle("LETTERA di TRASMISSIONE PARCELLA ALL'ORDINE");
    auto* griglia = new QGridLayout(this);

    griglia->addWidget(Etichetta(this, "ORDINE di"), 0, 0);
    lfOrdine_ = Casella(this, "lfOrdine");
    lfOrdine_->setTestoPiuLargo("Barletta-Andria-Trani");  // the longest name of a provincial order
    griglia->addWidget(lfOrdine_, 0, 1);
    griglia->addWidget(Etichetta(this, "Riferimento con altra parcella"), 1, 0);
    cmbRiferimento_ = new QComboBox(this);
    cmbRiferimento_->setObjectName("cmbRiferimento");
    cmbRiferimento_->addItems({"SI", "NO"});
    griglia->addWidget(cmbRiferimento_, 1, 1);
    connect(cmbRiferimento_, &QComboBox::activated, this, &frmGEN_Lettera::cmbRiferimento_Click);

    frmParcellaPrecedente_ = new QGroupBox("DATI  PARCELLA  PRECEDENTE", this);
    frmParcellaPrecedente_->setObjectName("frmParcellaPrecedente");
    TieniIlPosto({frmParcellaPrecedente_});  // shown with "SI"
    auto* gp = new QGridLayout(frmParcellaPrecedente_);
    lfNumero_ = Casella(frmParcellaPrecedente_, "lfNumero");
    lfData_ = Casella(frmParcellaPrecedente_, "lfData");
    gp->addWidget(Etichetta(frmParcellaPrecedente_, "Numero"), 0, 0);
    gp->addWidget(lfNumero_, 0, 1);
    gp->addWidget(Etichetta(frmParcellaPrecedente_, "Data"), 1, 0);
    gp->addWidget(lfData_, 1, 1);
    griglia->addWidget(frmParcellaPrecedente_, 2, 0, 1, 2);

    auto* frmStato = new QGroupBox("STATO PROFESSIONALE", this);
    frmStato->setObjectName("frmStato");
    auto* vs = new QVBoxLayout(frmStato);
    Option1_ = Opzione(frmStato, "Option1", "Libero professionista");
    Option2_ = Opzione(frmStato, "Option2", "Docente");
    Option3_ = Opzione(frmStato, "Option3", "Dipendente");
    for (QRadioButton* opzione : {Option1_, Option2_, Option3_}) {
        vs->addWidget(opzione);
        connect(opzione, &QRadioButton::toggled, this, [this](bool scelta) {
            if (scelta)
                MostraDocumenti(DelloStato());
        });
    }
    griglia->addWidget(frmStato, 3, 0, 1, 2);

    auto* Frame3 = new QGroupBox("PARCELLA", this);
    Frame3->setObjectName("Frame3");
    auto* g3 = new QGridLayout(Frame3);
    for (int k = 0; k < 15; ++k) {
        Op_tipo_[k] = Opzione(Frame3, QString("Op_tipo_%1").arg(k), Testo(kTipiParcellaLettera[k].didascalia));
        g3->addWidget(Op_tipo_[k], k < 8 ? k : k - 8, k < 8 ? 0 : 1);
    }
    griglia->addWidget(Frame3, 0, 2, 4, 1);

    auto* Frame4 = new QGroupBox("Valuta", this);
    Frame4->setObjectName("Frame4");
    auto* h4 = new QHBoxLayout(Frame4);
    optValuta1_ = Opzione(Frame4, "optValuta1", "Lire");
    optValuta2_ = Opzione(Frame4, "optValuta2", "Euro");
    h4->addWidget(optValuta1_);
    h4->addWidget(optValuta2_);
    connect(optValuta1_, &QRadioButton::toggled, this, [this](bool scelta) {
        if (scelta)
            dati_.Valuta = "LIRE";
    });
    connect(optValuta2_, &QRadioButton::toggled, this, [this](bool scelta) {
        if (scelta)
            dati_.Valuta = "EURO";
    });
    griglia->addWidget(Frame4, 4, 2);

    auto* Frame2 = new QGroupBox("DOCUMENTAZIONE ALLEGATA", this);
    Frame2->setObjectName("Frame2");
    auto* v2 = new QVBoxLayout(Frame2);
    Text1_ = new TestoMultiriga(Frame2);
    Text1_->setObjectName("Text1");
    v2->addWidget(Text1_);
    griglia->addWidget(Frame2, 4, 0, 2, 2);

    auto* cmdOK = Pulsante(this, "cmdOK", "&O.K.");
    griglia->addWidget(cmdOK, 5, 2, Qt::AlignRight | Qt::AlignBottom);
    connect(cmdOK, &QPushButton::clicked, this, &frmGEN_Lettera::cmdOK_Click);
    EscChiudeDaOgniControllo(*this);
}

void frmGEN_Lettera::AlCaricamento() {
    CentraForm(*this);
    dati_ = {};
    LeggiDatiLettera(dati_, danneggiato_);
    (dati_.Valuta == "LIRE" ? optValuta1_ : optValuta2_)->setChecked(true);
    lfOrdine_->setTesto(Testo(dati_.Ordine));
    cmbRiferimento_->setCurrentIndex(dati_.Riferimento == "SI" ? 0 : 1);
    cmbRiferimento_Click();
    (dati_.Stato == "Libero" ? Option1_ : dati_.Stato == "Docente" ? Option2_ : Option3_)->setChecked(true);
    Op_tipo_[dati_.TipoParcella]->setChecked(true);
    // What the file holds wins over the texts the choices above put in. Its
    // attached documents are those of the answer whose text the box shows
    // after the choices, in their order: the status, then the reference.
    lfNumero_->setTesto(Testo(dati_.Numero));
    lfData_->setTesto(Testo(dati_.Data));
    Text1_->setPlainText(RigheDelFile(dati_.Documenti));
    documenti_ = kDocumentiIniziali;
    mostrati_ = DelloStato();
    documenti_[mostrati_] = Text1_->toPlainText();
    danneggiato_.Avvisa(dati_ != DatiLettera{});
}

frmGEN_Lettera::Allegati frmGEN_Lettera::DelRiferimento() const {
    return cmbRiferimento_->currentText() == "SI" ? Riferimento : Propri;
}

frmGEN_Lettera::Allegati frmGEN_Lettera::DelloStato() const {
    return Option2_->isChecked() ? Docente : Option3_->isChecked() ? Dipendente : DelRiferimento();
}

void frmGEN_Lettera::cmbRiferimento_Click() {
    // Hidden, the number and date typed stay for a "SI" chosen again; "NO"
    // saves them empty.
    frmParcellaPrecedente_->setVisible(DelRiferimento() == Riferimento);
    MostraDocumenti(DelRiferimento());
}

void frmGEN_Lettera::MostraDocumenti(Allegati risposta) {
    documenti_[mostrati_] = Text1_->toPlainText();
    mostrati_ = risposta;
    Text1_->setPlainText(documenti_[risposta]);
}

void frmGEN_Lettera::cmdOK_Click() {
    const bool si = cmbRiferimento_->currentText() == "SI";
    if (!CaselleAccettabili(*this, {lfOrdine_}) || (si && !CaselleAccettabili(*this, {lfNumero_, lfData_})))
        return;
    DatiLettera nuovi = dati_;
    nuovi.Ordine = lfOrdine_->Testo().toStdString();
    nuovi.Riferimento = cmbRiferimento_->currentText().toStdString();
    nuovi.Numero = si ? lfNumero_->Testo().toStdString() : std::string();
    nuovi.Data = si ? lfData_->Testo().toStdString() : std::string();
    nuovi.Stato = Option1_->isChecked() ? "Libero" : Option2_->isChecked() ? "Docente" : "Dipendente";
    for (std::int16_t k = 0; k < 15; ++k)
        if (Op_tipo_[k]->isChecked())
            nuovi.TipoParcella = k;
    nuovi.Documenti = PerIlFile(Text1_->toPlainText());
    if (!danneggiato_.Conserva())
        return;
    try {
        ScriviLettera(nuovi);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    dati_ = nuovi;
    Scarica();
}

void StampaLetteraDaMenu() {
    if (!std::filesystem::exists(kFileUtente)) {
        AvvisoMancaUtente();
        return;
    }
    if (!std::filesystem::exists(kFileLettera)) {
        Attenzione(
            "NON ESISTE IL FILE DEI DATI RELATIVO ALLA LETTERA DI TRASMISSIONE\n\n"
            "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA                        \n\n"
            "OPZIONE DEL MENÙ UTILITÀ                                         ");
        return;
    }
    // The letter carries only what the windows of its data take.
    if (!ProfessionistaStampabile(kLetteraNonScritta))
        return;
    DatiLettera lettera;
    FileDanneggiato danneggiato;
    LeggiDatiLettera(lettera, danneggiato);
    if (danneggiato.Danneggiato()) {
        AvvisoErroreFile(danneggiato.Errore(), DoveCorreggere(danneggiato.Errore()));
        return;
    }
    // After a message there is no letter, or only an older one, which is not
    // the letter asked for: nothing to show.
    try {
        if (STAMPALETTERA() == EsitoLettera::MancaIntestazione) {
            Attenzione(
                "NON ESISTE IL FILE DATI DI INTESTAZIONE PER LA PARCELLA RICHIESTA\n\n"
                "PROVVEDERE A FORNIRE I RELATIVI DATI\n\n"
                "RICHIAMANDO L'APPOSITA OPZIONE DEL MENÙ PARCELLE",
                Icona::Informazione);
            return;
        }
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore, DoveCorreggere(errore));
        return;
    }
    AvviaProgramma(Testo(Gen.PercorsoWordProcessor), QString::fromLatin1(kFileOutLettera));
}

}  // namespace velto
