/*
 * Runs the case entry of the price-update fee. ApriInserimento loads any saved case through the
 * lambda, DatiGenerali passes the three general texts through frmAGP_Datig, Lotti gathers the
 * lotti in frmGEN_Classe, and ConcludiInserimento writes the case with RecordCasoAGP. All steps
 * work on one CasoAGP, and a false from any of them stops the chain before anything is written.
 */
#include "input_dati_agp.h"

#include <QLabel>

#include "caso_agp.h"
#include "file_caso_agp.h"
#include "frmAGP_Datig.h"
#include "frmGEN_Classe.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Fills the general-data window from the case and copies its three texts back only on
// confirmation; returns false otherwise.
bool DatiGenerali(CasoAGP& caso) {
    auto& datig = Istanza<frmAGP_Datig>();
    datig.TipoDiAggiornamento(Q(caso.TipoDiAggiornamento));
    datig.EsecutoreDellAggiornamento(Q(caso.EsecutoreDellAggiornamento));
    datig.PeriodoTariffario(Q(caso.PeriodoTariffario));
    if (!Confermata(datig))
        return false;
    caso.TipoDiAggiornamento = S(datig.TipoDiAggiornamento());
    caso.EsecutoreDellAggiornamento = S(datig.EsecutoreDellAggiornamento());
    caso.PeriodoTariffario = S(datig.PeriodoTariffario());
    datig.Scarica();
    return true;
}

// The saved lotti shown one by one, then new ones, in the one class window.
// "FINE" keeps the lotti confirmed so far (saved ones after it are dropped);
// the twentieth confirmed lotto ends the list as "FINE" would.
bool Lotti(CasoAGP& caso) {
    auto& classe = Istanza<frmGEN_Classe>();
    int k = 0;
    while (k < MassimoLottiAGP) {
        if (k < caso.NumeroLotti) {
            // Lotti are numbered from 1, so pass k shows saved lotto k+1.
            const LottoAGP& salvato = caso.Lotti[k + 1];
            classe.Classe(Q(salvato.ClasseLotto));
            classe.Label1().setText("LOTTO n° " + QString::number(k + 1));
            // For classes "8" and "5" the category box keeps what it already holds; the saved
            // category is loaded only for the other classes.
            if (salvato.ClasseLotto != "8" && salvato.ClasseLotto != "5")
                classe.Categoria(Q(salvato.CategoriaLotto));
            classe.Importo(salvato.ImportoLotto);
        } else {
            classe.Label1().setText("NUOVO LOTTO");
            classe.Classe("1");
            classe.Categoria("a");
            classe.Importo(0);
        }
        classe.setWindowTitle("IMPORTO DEI LAVORI RICADENTI NELLA CLASSE E CATEGORIA INDICATA");
        if (!Confermata(classe))
            return false;
        if (classe.Pulsante() == "FINE")
            break;
        // k counts confirmed lotti and is raised before storing, so the first confirmation writes
        // Lotti[1].
        ++k;
        LottoAGP& lotto = caso.Lotti[k];
        lotto.ImportoLotto = classe.Importo();
        lotto.ClasseLotto = CarattereSingolo(S(classe.Classe()));
        lotto.CategoriaLotto = CarattereSingolo(S(classe.Categoria()));
    }
    // With 3 saved lotti and "FINE" on the second window, k is 1, so only lotto 1 remains.
    caso.NumeroLotti = static_cast<std::int16_t>(k);
    classe.Scarica();
    return true;
}

}  // namespace

void InputDatiAGP() {
    CasoAGP caso;
    // Reads the saved case and hands its advances to ApriInserimento.
    if (!ApriInserimento([&caso] {
            caso = LeggiCasoAGP(Gen.FileDati);
            return caso.Acconti;
        }) ||
        !DatiGenerali(caso) || !Lotti(caso))
        return;
    ConcludiInserimento(caso, RecordCasoAGP);
}

}  // namespace velto
