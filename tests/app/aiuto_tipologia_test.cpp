// The "HELP" of "PREVENTIVA e IN CORSO D'OPERA" in every fee kind whose entry
// shows the TIPOLOGIA window, pressed in the kind's real entry: its note on
// the partial-assignment surcharge is there exactly where the entry then
// asks "MAGGIORAZIONE PER INCARICO PARZIALE ?".
#include <QLabel>
#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "figlio.h"
#include "programma_pronto.h"
#include "velto_gen.h"

namespace {

using velto::Gen;

struct Tipo {
    const char* codice;
    bool chiede;        // the entry asks the partial-assignment question
    const char* lotto;  // the first dialog of a lot, closed to end the entry
};

const Tipo kTipi[] = {
    {"PDL", true, "frmGEN_Classe"},  {"GEO", true, "frmGEO_Classi"},  {"ESL", false, "frmGEN_Classe"},
    {"SC1", false, "frmGEN_Classe"}, {"SC2", false, "frmGEN_Classe"}, {"INC", false, "frmGEN_Classe"},
};

const QString kAiuto =
    "È L'OPZIONE DA USARE NELLA MAGGIOR PARTE DELLE SITUAZIONI (PARCELLA IN CORSO D'OPERA).\n\n"
    "OCCORRE NECESSARIAMENTE UTILIZZARLA NEL CASO DI RISOLUZIONE DEL CONTRATTO NEL CORSO \n\n"
    "DI ESECUZIONE DEI LAVORI PER DECISIONE DEL PROFESSIONISTA.\n\n\n"
    "SI PUÒ USARE ANCHE PER LA STIMA PREVENTIVA DEGLI ONORARI.\n\n";
const QString kNota =
    "IN QUESTO CASO SI NOTI CHE\n\n"
    "CHIEDENDO LA MAGGIORAZIONE PER INCARICO PARZIALE E DANDO NEL CONTEMPO SIA IMPORTI\n\n"
    "PER PROGETTAZIONE CHE PER DIREZIONE LAVORI SI OTTIENE L'IMPORTO TOTALE DEGLI ONORARI\n\n"
    "CHE IL COMMITTENTE ANDRÀ A SPENDERE SE SEPARA GLI INCARICHI DI PROGETTAZIONE E D.L.\n\n";

// Lire then Euro, the kinds one after the other in one run: the one window
// of the program tells each kind its own help, whichever kind came before.
TEST(AiutoTipologia, NotaSullIncaricoParzialeSoltantoDoveLaDomandaCE) {
    velto::test::CartellaTemporanea cartella;
    velto::test::PreparaProgramma();
    for (const bool lire : {true, false})
        for (const Tipo& tipo : kTipi) {
            SCOPED_TRACE(std::string(tipo.codice) + (lire ? " Lire" : " Euro"));
            Gen.ModoLire = lire ? -1 : 0;
            Gen.CodiceParcella = tipo.codice;
            velto::test::CatenaDialoghi catena;
            catena.Intestazione()
                .Premi("frmGEN_Tipologia", {}, "Help1")
                .Messaggio("È L'OPZIONE DA USARE")
                .Premi("frmGEN_Tipologia", {}, "OKButton");
            if (tipo.chiede)
                catena.Premi("frmGEN_SiNo", {}, "Command1").Controlla([](QWidget& domanda) {
                    EXPECT_EQ(velto::test::Figlio<QLabel>(domanda, "Label1")->text(),
                              "MAGGIORAZIONE PER INCARICO PARZIALE ?");
                });
            catena.Chiudi(tipo.lotto);
            catena.EseguiCompleta(velto::InputParcella);
            ASSERT_FALSE(catena.Messaggi().empty());
            EXPECT_EQ(catena.Messaggi()[0].testo, tipo.chiede ? kAiuto + kNota : kAiuto);
        }
}

}  // namespace
