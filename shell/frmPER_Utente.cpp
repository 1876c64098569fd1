/*
 * Edits the professional's data: thirteen text boxes and an engineer/architect choice, which
 * become the fourteen texts of UTENTE.DAG. AlCaricamento fills the boxes from the file over
 * defaults and tells the damage notice whether the read changed anything. Command1_Click checks
 * every box, builds the fourteen texts in the same order, keeps a damaged file aside and writes
 * the new one, then closes.
 */
#include "frmPER_Utente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "linefield.h"
#include "professionista_letto.h"
#include "scrivi_professionista.h"

namespace velto {

void frmPER_Utente::CreaControlli() {
    setWindowTitle("UTILIZZATORE DELLA PROCEDURA");
    auto* griglia = new QGridLayout(this);
    // Entry 0 is empty so that label i belongs to box i, for i from 1 to 13.
    const char* etichette[] = {"",
                               "Cognome e Nome",
                               "Indirizzo",
                               "Cap",
                               "Città",
                               "Provincia",
                               "Tel.",
                               "FAX",
                               "E-MAIL",
                               "Codice Fiscale",
                               "PART. I.V.A.",
                               "Ordine di appartenenza",
                               "N° di Iscrizione",
                               "Data di iscrizione"};
    for (int i = 1; i <= 13; ++i) {
        linefield_[i] = new Linefield(this);
        linefield_[i]->setObjectName(QString("linefield%1").arg(i));
        linefield_[i]->setLunghezzaMax(kLunghezzaDatoProfessionista);
    }
    // A box under its label; `riga` and `colonna` count label-and-box cells.
    const auto metti = [&](int i, int riga, int colonna, int larghezza) {
        griglia->addWidget(Etichetta(this, QString::fromUtf8(etichette[i])), 2 * riga, colonna, 1, larghezza);
        griglia->addWidget(linefield_[i], 2 * riga + 1, colonna, 1, larghezza);
    };
    metti(1, 0, 0, 6);
    metti(2, 1, 0, 6);
    metti(3, 2, 0, 1);
    metti(4, 2, 1, 4);
    metti(5, 2, 5, 1);
    metti(6, 3, 0, 2);
    metti(7, 3, 2, 2);
    metti(8, 3, 4, 2);
    metti(9, 4, 0, 3);
    metti(10, 4, 3, 3);
    metti(11, 5, 3, 3);
    metti(12, 6, 3, 3);
    metti(13, 7, 3, 3);

    auto* frame = new QGroupBox("PROFESSIONE", this);
    auto* v = new QVBoxLayout(frame);
    Option1_ = new QRadioButton("INGEGNERE", frame);
    Option1_->setObjectName("Option1");
    option2_ = new QRadioButton("ARCHITETTO", frame);
    option2_->setObjectName("option2");
    v->addWidget(Option1_);
    v->addWidget(option2_);
    // Rows 10 to 15, columns 0 to 2: beside boxes 11 to 13, which sit in columns 3 to 5.
    griglia->addWidget(frame, 10, 0, 6, 3);

    auto* Command1 = Pulsante(this, "Command1", "&O.K.");
    griglia->addWidget(Command1, 16, 5);
    connect(Command1, &QPushButton::clicked, this, &frmPER_Utente::Command1_Click);
}

void frmPER_Utente::AlCaricamento() {
    DatiProfessionista dati;
    // Index 13 holds the profession; it defaults to "Ingegnere" so that a file without it still
    // checks a button.
    dati[13] = "Ingegnere";
    // This copy, made before the read, shows afterwards whether the file changed anything.
    const DatiProfessionista iniziali = dati;
    LeggiProfessionista(dati, danneggiato_);
    for (int i = 1; i <= 13; ++i)
        linefield_[i]->setTesto(QString::fromStdString(dati[static_cast<std::size_t>(i - 1)]));
    // As the statements print it: an empty profession is an engineer's.
    (ProfessioneStampata(dati) == "Ingegnere" ? Option1_ : option2_)->setChecked(true);
    danneggiato_.Avvisa(dati != iniziali);
}

void frmPER_Utente::AllAttivazione() { CentraForm(*this); }

void frmPER_Utente::Command1_Click() {
    DatiProfessionista dati;
    for (int i = 1; i <= 13; ++i) {
        // The first box that is not acceptable stops the save, and nothing is written.
        if (!linefield_[i]->Accettabile()) {
            linefield_[i]->SegnalaRifiuto();
            return;
        }
        dati[static_cast<std::size_t>(i - 1)] = linefield_[i]->Testo().toStdString();
    }
    dati[13] = Option1_->isChecked() ? "Ingegnere" : "Architetto";
    if (!danneggiato_.Conserva())
        return;
    try {
        ScriviDatiProfessionista(dati);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    Scarica();
}

}  // namespace velto
