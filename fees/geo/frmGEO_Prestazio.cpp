/*
 * Builds and runs the dialog that chooses complete or partial geotechnical services for one row.
 * CreaControlli lays out the two options from CreaOpzioniPrestazioni, six ticks each beside its
 * wrapped description, and the O.K. button. AllAttivazione copies TipoDiPrestazione and
 * StringaDellePrestazioni into the controls, the option clicks only enable or grey the ticks, and
 * Command1_Click writes the choice back into the two fields and hides the window so the caller can
 * read them before unloading it.
 */
#include "frmGEO_Prestazio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "opzioni_prestazioni.h"

namespace velto {

namespace {

// Letters and descriptions pair by index with Check_ and Label_, so both tables need kServizi
// entries: index 0 is letter "a", box "Check1" and label "Label1".
const char* const kLettere[] = {"a", "b", "c", "d", "e", "f"};
const char* const kDescrizioni[] = {
    "INDIVIDUAZIONE DEI PROBLEMI GEOTECNICI, COMPILAZIONE DEL PROGRAMMA DI INDAGINI E PROVE. REDAZIONE DEL "
    "RELATIVO PREVENTIVO E DEL CAPITOLATO SPECIALE DI APPALTO",
    "SUPERVISIONE NELLO SVOLGIMENTO DEL PROGRAMMA DI INDAGINI E PROVE",
    "ESAME DELLE POSSIBILI SOLUZIONI PER LA COSTRUENDA OPERA E CALCOLAZIONI GEOTECNICHE RELATIVE ALLA SOLUZIONE "
    "IN DEFINITIVA PRESCELTA",
    "REDAZIONE DELLA RELAZIONE GEOTECNICA CON I RELATIVI ALLEGATI",
    "CONSULENZA ED ASSISTENZA GEOTECNICA IN FASE DI REALIZZAZIONE DELL'OPERA",
    "ASSISTENZA AL COLLAUDO ED ALLE OPERAZIONI DI LIQUIDAZIONE DEI LAVORI"};

}  // namespace

void frmGEO_Prestazio::CreaControlli() {
    setObjectName("frmGEO_Prestazio");
    setWindowTitle("PRESTAZIONI GEOTECNICHE");
    auto* colonna = new QVBoxLayout(this);

    const OpzioniPrestazioni opzioni = CreaOpzioniPrestazioni(this, colonna);
    Option1_ = opzioni.complete;
    Option2_ = opzioni.parziali;

    Frame2_ = new QGroupBox("PRESTAZIONI ", this);
    Frame2_->setObjectName("Frame2");
    auto* servizi = new QGridLayout(Frame2_);
    for (int i = 0; i < kServizi; ++i) {
        Check_[i] = new QCheckBox(kLettere[i], Frame2_);
        Check_[i]->setObjectName(QString("Check%1").arg(i + 1));
        Label_[i] = Etichetta(Frame2_, QString("Label%1").arg(i + 1), kDescrizioni[i]);
        Label_[i]->setWordWrap(true);
        // AlignTop keeps each tick level with the first line of its wrapped description.
        servizi->addWidget(Check_[i], i, 0, Qt::AlignTop);
        servizi->addWidget(Label_[i], i, 1);
    }
    // Only the description column stretches, so the text takes the extra width and wraps less.
    servizi->setColumnStretch(1, 1);
    colonna->addWidget(Frame2_);
    setMinimumWidth(560);

    Command1_ = PiedeOK(this, colonna, "Command1");

    connect(Option1_, &QRadioButton::clicked, this, &frmGEO_Prestazio::Option1_Click);
    connect(Option2_, &QRadioButton::clicked, this, &frmGEO_Prestazio::Option2_Click);
    connect(Command1_, &QPushButton::clicked, this, &frmGEO_Prestazio::Command1_Click);
}

void frmGEO_Prestazio::AlCaricamento() { CentraForm(*this); }

// The members are shown once per display, when it begins: coming back from
// another program leaves the ticks as the user left them.
void frmGEO_Prestazio::AllAttivazione() {
    // Only exactly "T" counts as complete; an empty or any other value shows the partial option
    // with the ticks enabled.
    const bool complete = TipoDiPrestazione == "T";
    Option1_->setChecked(complete);
    Option2_->setChecked(!complete);
    Abilita(!complete);
    // Every tick is cleared first, so ticks from an earlier display do not carry over into this
    // one.
    for (QCheckBox* casella : Check_) casella->setChecked(false);
    // Ticks follow the letters also for complete services, greyed.
    SpuntaLettere(Check_, kLettere, StringaDellePrestazioni);
}

void frmGEO_Prestazio::Abilita(bool abilitati) {
    // The frame, each box and each label change together, so a greyed description never sits
    // beside an enabled tick.
    Frame2_->setEnabled(abilitati);
    for (int i = 0; i < kServizi; ++i) {
        Check_[i]->setEnabled(abilitati);
        Label_[i]->setEnabled(abilitati);
    }
}

void frmGEO_Prestazio::Option1_Click() { Abilita(false); }

void frmGEO_Prestazio::Option2_Click() { Abilita(true); }

void frmGEO_Prestazio::Command1_Click() {
    // Complete empties the letter string so the caller reads "" with "T"; partial stores whatever
    // letters are ticked.
    if (Option1_->isChecked()) {
        TipoDiPrestazione = "T";
        StringaDellePrestazioni.clear();
    } else {
        TipoDiPrestazione = "P";
        StringaDellePrestazioni = LettereSpuntate(Check_, kLettere);
    }
    // The window is hidden, not unloaded: the caller reads both fields first and then calls
    // Scarica.
    Nascondi();
}

}  // namespace velto
