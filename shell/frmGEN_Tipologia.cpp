/*
 * Lets the user pick one of four fee-statement kinds. Each kind is a radio option with a HELP
 * button that shows its guidance in an information message. The table kTipi pairs each caption
 * with the word that is stored and with its help text. Scelta(tipo) checks the option whose word
 * matches, and O.K. stores the word of the checked option and unloads the window. The help of the
 * first kind gains a closing note unless the current fee code is one of the four that never ask
 * about a partial assignment.
 */
#include "frmGEN_Tipologia.h"

#include "controlli_nominati.h"
#include "messaggio.h"
#include "velto_gen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// One row of the window: the radio caption, the word that Scelta() stores and returns, and the
// help text in UTF-8.
struct Tipo {
    const char* didascalia;
    const char* parola;
    const char* aiuto;
};

// Entry i is also row i of Option_ and Help_. The fourth entry, "SCISSA", is the one that
// Option4() and Help4() expose to the caller.
const std::array<Tipo, 4> kTipi = {{
    {"PREVENTIVA e IN CORSO D'OPERA", "NORMALE",
     "È L'OPZIONE DA USARE NELLA MAGGIOR PARTE DELLE SITUAZIONI (PARCELLA IN CORSO D'OPERA).\n"
     "\n"
     "OCCORRE NECESSARIAMENTE UTILIZZARLA NEL CASO DI RISOLUZIONE DEL CONTRATTO NEL CORSO \n"
     "\n"
     "DI ESECUZIONE DEI LAVORI PER DECISIONE DEL PROFESSIONISTA.\n"
     "\n"
     "\n"
     "SI PUÒ USARE ANCHE PER LA STIMA PREVENTIVA DEGLI ONORARI.\n"
     "\n"},
    {"CONSUNTIVA a Fine Lavori", "CONSUNTIVA",
     "DA USARE PER IL CALCOLO DELL'ONORARIO A FINE LAVORI\n"
     "\n"
     "L'OPZIONE DEVE ESSERE ATTIVATA SEMPRE IN PRESENZA DI\n"
     "\n"
     "MAGGIOR LAVORI SENZA PERIZIA DI VARIANTE O DI MINOR\n"
     "\n"
     "LAVORI RISPETTO ALLA STIMA DEL PROGETTO ORIGINARIO o DI PERIZIA\n"
     "\n"},
    {"INTERROTTA per risoluzione Incarico", "INTERROTTA",
     "DA USARE PER IL CALCOLO DELL'ONORARIO NEL CASO\n"
     "\n"
     "DI RISOLUZIONE DEL CONTRATTO NEL CORSO DI ESECUZIONE\n"
     "\n"
     "DEI LAVORI PER DECISIONE DEL COMMITTENTE\n"
     "\n"},
    {"A Percentuali distinte per Prog. e D.L.", "SCISSA",
     "DA USARE PER IL CALCOLO DELL'ONORARIO NEI CASI IN CUI\n"
     "\n"
     "OCCORRE UTILIZZARE PERCENTUALI DISTINTE E SEPARATE\n"
     "\n"
     "PER LA PROGETTAZIONE E LA DIREZIONE DEI LAVORI\n"
     "\n"},
}};

// The end of the help of "NORMALE", about the partial-assignment question:
// said only in the fee kinds whose entry asks it.
constexpr const char* kNotaIncaricoParziale =
    "IN QUESTO CASO SI NOTI CHE\n"
    "\n"
    "CHIEDENDO LA MAGGIORAZIONE PER INCARICO PARZIALE E DANDO NEL CONTEMPO SIA IMPORTI\n"
    "\n"
    "PER PROGETTAZIONE CHE PER DIREZIONE LAVORI SI OTTIENE L'IMPORTO TOTALE DEGLI ONORARI\n"
    "\n"
    "CHE IL COMMITTENTE ANDRÀ A SPENDERE SE SEPARA GLI INCARICHI DI PROGETTAZIONE E D.L.\n"
    "\n";

// The fee kinds that show this window and never ask "MAGGIORAZIONE PER
// INCARICO PARZIALE ?": public works under D.M. 4-4-01, site safety (both
// versions) and chief engineer.
bool SenzaIncaricoParziale() {
    // Compares Gen.CodiceParcella by equality with each code in turn. For example, "SC1" returns
    // true at the second comparison.
    for (const char* codice : {"ESL", "SC1", "SC2", "INC"})
        if (Gen.CodiceParcella == codice)
            return true;
    // Any code outside the four, for example "GEO", keeps the note in the help.
    return false;
}

QString Aiuto(int i) {
    QString aiuto = QString::fromUtf8(kTipi[i].aiuto);
    // Evaluated at each click rather than when the window is built, so the note follows the fee
    // code in force when HELP is pressed.
    if (i == 0 && !SenzaIncaricoParziale())
        aiuto += QString::fromUtf8(kNotaIncaricoParziale);
    return aiuto;
}

}  // namespace

void frmGEN_Tipologia::CreaControlli() {
    setWindowTitle("TIPOLOGIA DI  PARCELLA");
    auto* colonna = new QVBoxLayout(this);
    auto* cornice = new QGroupBox(this);
    auto* griglia = new QGridLayout(cornice);
    for (int i = 0; i < 4; ++i) {
        Option_[i] = new QRadioButton(kTipi[i].didascalia, cornice);
        Option_[i]->setObjectName(QString("Option%1").arg(i + 1));
        Help_[i] = Pulsante(cornice, QString("Help%1").arg(i + 1), "HELP");
        griglia->addWidget(Option_[i], i, 0);
        griglia->addWidget(Help_[i], i, 1);
        // The lambda captures i by value, so each HELP button shows the text of its own row.
        connect(Help_[i], &QPushButton::clicked, this,
                [i] { Messaggio(Aiuto(i), Pulsanti::OK, Icona::Informazione, "  INFORMAZIONE "); });
    }
    colonna->addWidget(cornice);
    OKButton_ = PiedeOK(this, colonna, "OKButton", Qt::AlignHCenter);
    connect(OKButton_, &QPushButton::clicked, this, &frmGEN_Tipologia::OKButton_Click);
}

void frmGEN_Tipologia::AlCaricamento() { CentraForm(*this); }

void frmGEN_Tipologia::Scelta(const QString& tipo) {
    Carica();
    // A word that matches no entry leaves checked whatever option already was. The options share
    // one group box, so checking one unchecks the others.
    for (int i = 0; i < 4; ++i)
        if (tipo == kTipi[i].parola)
            Option_[i]->setChecked(true);
}

QRadioButton& frmGEN_Tipologia::Option4() { return Controllo(Option_[3]); }

QPushButton& frmGEN_Tipologia::Help4() { return Controllo(Help_[3]); }

void frmGEN_Tipologia::OKButton_Click() {
    // If no option is checked, scelta_ keeps its previous value (empty before the first O.K.), and
    // the window still unloads.
    for (int i = 0; i < 4; ++i)
        if (Option_[i]->isChecked())
            scelta_ = kTipi[i].parola;
    Scarica();
}

}  // namespace velto
