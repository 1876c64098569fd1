/*
 * Builds and runs the INARCASSA pension window: a year-by-year grid of income boxes, the seniority
 * boxes, the pension box and the Nuovo/Archiviato case choice. Picking Archiviato loads
 * REDDITI.PER through LeggiCaso into the boxes and keeps its header in Testata. ARCHIVIA CASO
 * writes the incomes back with that header and then selects Archiviato. CALCOLA PENSIONE checks
 * the boxes, averages the incomes over a span set by the seniority and shows the pension, raised
 * to the minimum when it falls below it.
 */
#include "frmINA_INPENSIONE.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "controlli_utilita.h"
#include "errore_file.h"
#include "file_iniziali.h"
#include "messaggio.h"
#include "wholefield.h"

namespace velto {

namespace {

// Row i of the income grid is labelled with year kPrimoAnno + i, so row 0 is 1984.
constexpr int kPrimoAnno = 1984;
// The header's texts are shown nowhere but carried to the next save: they
// must be texts a box of the program would take, as long as a box holds.
constexpr int kLunghezzaTestata = 256;

Wholefield* Casella(QWidget* genitore, const QString& nome) {
    auto* casella = new Wholefield(genitore);
    casella->setObjectName(nome);
    return casella;
}

}  // namespace

void frmINA_INPENSIONE::CreaControlli() {
    setWindowTitle("CALCOLO PENSIONE INARCASSA MATURATA NELL'ANNO 2001");

    auto* redditi = new QGridLayout;
    redditi->addWidget(Etichetta(this, "Label2", "  ANNO  "), 0, 0);
    redditi->addWidget(Etichetta(this, "Label3", "  REDDITO PROFESSIONALE  "), 0, 1);
    // The headings take row 0, hence i + 1; each income box is limited to kRedditoMassimo.
    for (int i = 0; i < kAnniRedditi; ++i) {
        redditi->addWidget(Etichetta(this, QString("Label1(%1)").arg(i), QString::number(kPrimoAnno + i)), i + 1, 0);
        wfRedditi_[i] = Casella(this, QString("wfRedditi(%1)").arg(i));
        wfRedditi_[i]->setValoreMax(kRedditoMassimo);
        redditi->addWidget(wfRedditi_[i], i + 1, 1);
    }

    wfAnni_ = Casella(this, "wfAnni");
    wfAnni_->setValoreMax(kAnniAnzianitaMassimi);
    wfGiorni_ = Casella(this, "wfGiorni");
    wfGiorni_->setValoreMax(kGiorniAnzianitaMassimi);
    auto* anzianita = new QGridLayout;
    anzianita->addWidget(Etichetta(this, "Label5", "  Anzianità di Contribuzione  "), 0, 0, 1, 2);
    anzianita->addWidget(Etichetta(this, "Label6", "Anni"), 1, 0);
    anzianita->addWidget(Etichetta(this, "Label7", "Giorni"), 1, 1);
    anzianita->addWidget(wfAnni_, 2, 0);
    anzianita->addWidget(wfGiorni_, 2, 1);

    wfPensioneAnnuale_ = Casella(this, "wfPensioneAnnuale");
    // Locked, because only the calculation and AzzeraPensione write the pension.
    wfPensioneAnnuale_->setLocked(true);
    lblPensioneMinima_ = Etichetta(this, "lblPensioneMinima", "    PENSIONE MINIMA    ");
    TieniIlPosto({lblPensioneMinima_});  // the window keeps still when it shows

    QGroupBox* Frame1 = Cornice(this, "Frame1", "CASO");
    Option1_ = Opzione(Frame1, "Option1", "Nuovo ");
    Option2_ = Opzione(Frame1, "Option2", "Archiviato");
    auto* caso = new QHBoxLayout(Frame1);
    caso->addWidget(Option1_);
    caso->addWidget(Option2_);

    cmdARCHIVIA_ = Pulsante(this, "cmdARCHIVIA", "ARCHIVIA CASO");
    cmdCALCOLOPENSIONE_ = Pulsante(this, "cmdCALCOLOPENSIONE", "CALCOLA PENSIONE");

    auto* destra = new QVBoxLayout;
    destra->addLayout(anzianita);
    destra->addSpacing(20);
    destra->addWidget(Etichetta(this, "Label4", "  IMPORTO ANNUALE PENSIONE  "));
    destra->addWidget(wfPensioneAnnuale_);
    destra->addWidget(lblPensioneMinima_);
    destra->addStretch();
    destra->addWidget(Frame1);
    destra->addWidget(cmdARCHIVIA_);
    destra->addWidget(cmdCALCOLOPENSIONE_);
    auto* riga = new QHBoxLayout(this);
    riga->addLayout(redditi);
    riga->addSpacing(20);
    riga->addLayout(destra);

    // toggled fires for the button being unchecked as well as for the one being checked; each
    // handler gets false for the former and returns at once.
    connect(Option1_, &QRadioButton::toggled, this, &frmINA_INPENSIONE::Option1_Click);
    connect(Option2_, &QRadioButton::toggled, this, &frmINA_INPENSIONE::Option2_Click);
    connect(cmdARCHIVIA_, &QPushButton::clicked, this, &frmINA_INPENSIONE::cmdARCHIVIA_Click);
    connect(cmdCALCOLOPENSIONE_, &QPushButton::clicked, this, &frmINA_INPENSIONE::cmdCALCOLOPENSIONE_Click);
    // The pension box reads 0 until a calculation, as it did before one.
    risultati_.Lega(*this, {{}, {}, {wfPensioneAnnuale_}, [this] { AzzeraPensione(); }});
}

// Incomes are zeroed here as well as in Option1_Click, because setChecked emits no toggled when
// Nuovo is already checked.
void frmINA_INPENSIONE::AlCaricamento() {
    CentraForm(*this);
    lblPensioneMinima_->hide();
    AzzeraRedditi();
    Option1_->setChecked(true);
}

void frmINA_INPENSIONE::AzzeraPensione() {
    lblPensioneMinima_->hide();
    wfPensioneAnnuale_->setValore(0);
}

void frmINA_INPENSIONE::AzzeraRedditi() {
    for (Wholefield* casella : wfRedditi_) casella->setValore(0);
}

// Only a change of the choice runs it: a click on the option already chosen does nothing.
void frmINA_INPENSIONE::Option1_Click(bool scelto) {
    if (!scelto)
        return;
    AzzeraRedditi();
    AzzeraPensione();
}

void frmINA_INPENSIONE::Option2_Click(bool scelto) {
    if (!scelto)
        return;
    AzzeraPensione();
    // Archiviato with no file zeroes the boxes and shows the error; the option stays chosen.
    if (!std::filesystem::exists(kFileRedditi)) {
        AzzeraRedditi();
        AvvisoErroreFile(ErroreFile(kFileRedditi, "IL FILE NON ESISTE"));
        return;
    }
    const CasoRedditi caso = LeggiCaso();
    // From here on, saving writes back this header instead of rereading the file.
    Testata = caso.testata;
    TestataCaricata = true;
    bool letto = false;
    // A damaged income leaves its box as it was.
    for (std::size_t i = 0; i < caso.redditi.size(); ++i) {
        if (!caso.redditi[i])
            continue;
        // Only clean incomes reach RedditiAnnui and the boxes; letto tells Avvisa whether any did.
        RedditiAnnui[i] = *caso.redditi[i];
        wfRedditi_[i]->setValore(*caso.redditi[i]);
        letto = true;
    }
    danneggiato_.Avvisa(letto, "ARCHIVIA CASO");
}

CasoRedditi frmINA_INPENSIONE::LeggiCaso() {
    // Each call starts a new load of danneggiato_, even when the file is missing and an empty case
    // is returned.
    danneggiato_.Azzera(kFileRedditi);
    CasoRedditi caso;
    if (!std::filesystem::exists(kFileRedditi))
        return caso;
    danneggiato_.Leggi([&](VociDanneggiate& voci) { LeggiRedditi(kFileRedditi, caso, voci); });
    int dato = 0;
    // dato numbers the header texts 1, 2 and 3 for Accetta; a text it refuses is cleared, so only
    // an accepted text reaches the next save.
    for (std::string* testo : {&caso.testata.data1, &caso.testata.data2, &caso.testata.codice})
        if (!danneggiato_.Accetta(*testo, kLunghezzaTestata, ++dato))
            testo->clear();
    return caso;
}

// Stops at the first refused box, so at most one message shows. The seniority boxes count only for
// the calculation, since saving stores incomes alone.
bool frmINA_INPENSIONE::CaselleAccettabili(bool conAnzianita) {
    std::vector<Wholefield*> caselle(wfRedditi_.begin(), wfRedditi_.end());
    if (conAnzianita) {
        caselle.push_back(wfAnni_);
        caselle.push_back(wfGiorni_);
    }
    for (Wholefield* casella : caselle) {
        if (!casella->Accettabile()) {
            casella->SegnalaRifiuto();
            return false;
        }
    }
    return true;
}

void frmINA_INPENSIONE::cmdARCHIVIA_Click() {
    if (!CaselleAccettabili(false))
        return;
    std::array<double, kAnniRedditi> redditi{};
    for (int i = 0; i < kAnniRedditi; ++i) redditi[i] = wfRedditi_[i]->Valore();
    // No case loaded in this run: the file's own first line is kept, and the
    // file is read whole to know whether it must be kept beside.
    const TestataRedditi testata = TestataCaricata ? Testata : LeggiCaso().testata;
    // Whether it follows the load above or the one made at Archiviato, Conserva works on the file
    // as last read; false leaves REDDITI.PER unwritten.
    if (!danneggiato_.Conserva())
        return;
    try {
        ScriviRedditi(kFileRedditi, testata, redditi);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    // This reloads the file just written only when Nuovo was chosen; if Archiviato is already
    // checked, nothing is emitted.
    Option2_->setChecked(true);
}

void frmINA_INPENSIONE::cmdCALCOLOPENSIONE_Click() {
    if (!CaselleAccettabili(true))
        return;
    // Cleared first, so a stop for zero seniority below leaves 0 in the box and the minimum label
    // hidden.
    AzzeraPensione();
    const double anni = wfAnni_->Valore();
    const double giorni = wfGiorni_->Valore();
    if (anni <= 0) {
        Attenzione("L'ANZIANITÀ NON È BEN DEFINITA\n\nIL CALCOLO NON SARÀ ESEGUITO", Icona::Informazione);
        return;
    }
    for (int i = 0; i < kAnniRedditi; ++i) RedditiAnnui[i] = wfRedditi_[i]->Valore();
    // FinestraPerAnzianita turns the years into the span that CalcolaRedditoMedio averages.
    RedditoMedio = CalcolaRedditoMedio(RedditiAnnui, FinestraPerAnzianita(anni));
    ImportoPensione = CalcolaPensione(RedditoMedio, anni, giorni);
    // A pension equal to the minimum also shows the label. ImportoPensione keeps the computed
    // figure even when the box shows kPensioneMinima.
    if (ImportoPensione <= kPensioneMinima) {
        wfPensioneAnnuale_->setValore(kPensioneMinima);
        lblPensioneMinima_->show();
    } else {
        wfPensioneAnnuale_->setValore(ImportoPensione);
    }
    risultati_.Mostrati();
}

}  // namespace velto
