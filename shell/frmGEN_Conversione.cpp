/*
 * Builds a window of fifteen buttons, one per fee kind of `kTipi`, placed in two columns in the
 * order of `kSinistra` and `kDestra`. Each opening enables a button only when `INP_<code>.DAP`
 * exists in the current folder and a converter is registered for the code. A click runs
 * `ConvertiParcella`, which asks the question `Domanda` builds from the Euro case files of the
 * kind, sets `Gen.CodiceParcella` for the kinds that need it, calls `ConvertiInEuro` and reports
 * the copies it kept.
 */
#include "frmGEN_Conversione.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "conversione_euro.h"
#include "errore_file.h"
#include "file_dati.h"
#include "messaggio.h"
#include "velto_gen.h"

namespace velto {

namespace {

// `didascalia` is the button caption and `codice` the fee code that names the kind's files and
// converter.
struct Tipo {
    const char* didascalia;
    const char* codice;
    bool impostaCodice;  // the shared converters read CodiceParcella
};

// The index into this table is also the button's index in `cmdConverti_` and the number
// `ConvertiParcella` receives.
const Tipo kTipi[15] = {
    {"AGGIORNAMENTO PREZZI", "AGP", false},
    {"COLLAUDO STATICO 1", "CS1", true},
    {"COLLAUDO STATICO 2", "CS2", true},
    {"INGEGNERE CAPO", "INC", false},
    {"PROGETTAZIONE E D.L. 1", "PDL", false},
    {"PROGETTAZIONE E D.L. 2", "ESL", false},
    {"PRESTAZIONI GEOTECNICHE", "GEO", false},
    {"SICUREZZA CANTIERI 1", "SC1", true},
    {"SICUREZZA CANTIERI 2", "SC2", true},
    {"PERIZIE ESTIMATIVE", "PES", false},
    {"PIANI PARTICELLARI DI ESPROPRIO", "PPE", false},
    {"STATI DI CONSISTENZA", "STC", false},
    {"RILIEVI MANUFATTI", "RIM", false},
    {"RILIEVI PLANO-ALTIMETRICI", "RPA", false},
    {"COLLAUDO AMMINISTRATIVO", "COA", false},
};

// The order of the fee menus, down the left column and then the right.
const int kSinistra[] = {0, 14, 1, 2, 3, 4, 5, 6};
// Eight indexes on the left and seven on the right place each of the fifteen buttons once; index
// 14 comes second on the left.
const int kDestra[] = {7, 8, 9, 10, 11, 12, 13};

// A text of the header on one line of the question, cut where a long one
// would fill the box: enough to tell one case from another.
constexpr qsizetype kCaratteriMostrati = 100;
// `simplified()` turns the line breaks of a multi-line text into single spaces. A 150-character
// text keeps 99 characters plus the ellipsis, 100 in all.
QString SuUnaRiga(const std::string& testo) {
    QString riga = QString::fromStdString(testo).simplified();
    if (riga.size() > kCaratteriMostrati)
        riga = riga.left(kCaratteriMostrati - 1) + "…";
    return riga;
}

// The confirmation asked before converting: with no Euro case of the kind,
// that none will be replaced; otherwise that the Euro files will be written
// over, and the client and subject of the case they hold, or why they
// cannot be told.
QString Domanda(const std::string& codice) {
    // Only when neither file exists is there no case to replace; a missing header alone still
    // means a case that will be written over.
    const auto euro = FileCasoEuro(codice);
    // The `error_code` overloads do not throw: a path that cannot be checked counts as missing.
    std::error_code errore;
    const bool intestazione = std::filesystem::exists(euro[0], errore);
    if (!intestazione && !std::filesystem::exists(euro[1], errore))
        return "NON ESISTE UN CASO IN EURO DI QUESTO TIPO: NESSUN CASO SARÀ SOSTITUITO";
    const QString inizio =
        "I FILE DATI IN EURO VERRANNO SOVRASCRITTI\n\n"
        "IL CASO IN EURO CHE SARÀ SOSTITUITO (E CONSERVATO A PARTE) ";
    if (!intestazione)
        return inizio + "NON HA INTESTAZIONE: MANCA IL FILE " + QString::fromStdString(euro[0]);
    // The first two texts of the header are the client and the subject, in the order the header
    // window saves them.
    try {
        LetturaDati lettura(euro[0], Origine::Programma);
        const std::string committente = lettura.testo();
        const std::string oggetto = lettura.testo();
        return inizio + "È:\n\nCOMMITTENTE: " + SuUnaRiga(committente) + "\nOGGETTO: " + SuUnaRiga(oggetto);
    } catch (const ErroreFile& illeggibile) {
        return inizio + "HA L'INTESTAZIONE DANNEGGIATA:\n\n" + QString::fromStdString(illeggibile.messaggio());
    }
}

}  // namespace

void frmGEN_Conversione::CreaControlli() {
    setWindowTitle("Conversione file DATI da LIRE ad EURO");
    auto* colonna = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* griglia = new QGridLayout(frame);
    for (int i = 0; i < 15; ++i) {
        cmdConverti_[i] = Pulsante(frame, QString("cmdConverti_%1").arg(i), QString(), true);
        cmdConverti_[i]->setMinimumWidth(260);
        // `i` is captured by value, so each button converts its own kind.
        connect(cmdConverti_[i], &QPushButton::clicked, this, [this, i] { ConvertiParcella(i); });
    }
    for (int r = 0; r < 8; ++r) griglia->addWidget(cmdConverti_[kSinistra[r]], r, 0);
    for (int r = 0; r < 7; ++r) griglia->addWidget(cmdConverti_[kDestra[r]], r, 1);
    colonna->addWidget(frame);
    auto* cmdESCI = Pulsante(this, "cmdESCI", "ESCI", true);
    colonna->addWidget(cmdESCI, 0, Qt::AlignHCenter);
    connect(cmdESCI, &QPushButton::clicked, this, &frmGEN_Conversione::Scarica);
}

void frmGEN_Conversione::AlCaricamento() {
    CentraForm(*this);
    for (int i = 0; i < 15; ++i) {
        const std::string codice = kTipi[i].codice;
        cmdConverti_[i]->setText(QString::fromUtf8(kTipi[i].didascalia));
        // `AlCaricamento` checks this at each opening, so files that appear while the window is
        // open do not enable a button.
        cmdConverti_[i]->setEnabled(std::filesystem::exists("INP_" + codice + ".DAP") &&
                                    ConvertitoreRegistrato(codice));
    }
}

void frmGEN_Conversione::ConvertiParcella(int indice) {
    // Any index outside the table does nothing.
    if (indice < 0 || indice >= 15)
        return;
    const Tipo& tipo = kTipi[indice];
    // Annulla returns before anything is set or written.
    if (Messaggio(Domanda(tipo.codice), Pulsanti::OKAnnulla, Icona::Esclamativa, "ATTENZIONE") == Risposta::Annulla)
        return;
    // Only the four kinds marked `true` set it; the others leave `Gen.CodiceParcella` as it was.
    if (tipo.impostaCodice)
        Gen.CodiceParcella = tipo.codice;
    std::vector<std::filesystem::path> copie;
    try {
        copie = ConvertiInEuro(tipo.codice);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    QString esito = "CONVERSIONE ESEGUITA";
    // A non-empty list means a replaced Euro case was kept under the names listed.
    if (!copie.empty())
        esito += "\n\n" + QString::fromStdString(TestoCopieConservate(copie));
    Messaggio(esito, Pulsanti::OK, Icona::Informazione, "MESSAGGIO");
}

}  // namespace velto
