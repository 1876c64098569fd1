/*
 * Provides the steps of entering a fee through modal forms. ApriInserimento first makes sure both
 * data files can be saved, then asks for the heading, and, when a data file already exists, asks
 * whether this is a new fee or a change to the saved one. The other helpers each drive one form:
 * the fee type, a yes/no question, the partial-assignment surcharge, the class of a lot and, after
 * saving, the down-payments. Functions returning bool give false on cancel or on a file error, and
 * write to their in/out arguments only when confirmed.
 */
#include "inserimento_parcella.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "avviso_errore_file.h"
#include "errore_file.h"
#include "file_dati.h"
#include "frmGEN_Acconti.h"
#include "frmGEN_Classe.h"
#include "frmGEN_Intestazione.h"
#include "frmGEN_NuovoCaso.h"
#include "frmGEN_SiNo.h"
#include "frmGEN_Tipologia.h"
#include "salvataggio.h"
#include "velto_gen.h"

namespace velto {

bool ApriInserimento(const std::function<RecordAcconti()>& leggiCaso) {
    // Found at the end, a file that cannot be saved would lose the whole input.
    for (const std::string& file : {Gen.NomeFileIntestazione, Gen.FileDati}) {
        try {
            // This check runs before any form is shown, so the user never fills in forms for data
            // that could not be saved.
            ControllaSalvabile(file);
        } catch (const ErroreFile& errore) {
            AvvisoErroreFile(errore,
                             "I DATI DELLA PARCELLA NON POTREBBERO ESSERE SALVATI: L'INSERIMENTO NON PUÒ INIZIARE");
            return false;
        }
    }
    auto& intestazione = Istanza<frmGEN_Intestazione>();
    intestazione.FileIntestazione(Q(Gen.NomeFileIntestazione));
    // A cancelled heading stops before the down-payments in Gen are touched.
    if (!Confermata(intestazione))
        return false;
    // Default down-payments are used for a new fee, and also when no data file exists yet.
    RecordAcconti acconti;
    if (std::filesystem::exists(Gen.FileDati)) {
        auto& nuovo = Istanza<frmGEN_NuovoCaso>();
        if (!Confermata(nuovo))
            return false;
        if (nuovo.Risposta() == "VARIAZIONE") {
            try {
                // The caller supplies the reading of the saved case; a read error aborts the whole
                // start.
                acconti = leggiCaso();
            } catch (const ErroreFile& errore) {
                AvvisoErroreFile(errore);
                return false;
            }
        }
    }
    // Reached only on success, so Gen's down-payments change only here.
    ImpostaAcconti(Gen, acconti);
    return true;
}

bool TipoDiParcella(std::string& tipo, bool scissa) {
    auto& tipologia = Istanza<frmGEN_Tipologia>();
    // When the fee is not split, Option4 and its help are disabled before the form opens.
    if (!scissa) {
        tipologia.Option4().setEnabled(false);
        tipologia.Help4().setEnabled(false);
    }
    // tipo is both the preset choice and the result; it changes only when the user confirms.
    tipologia.Scelta(Q(tipo));
    if (!Confermata(tipologia))
        return false;
    tipo = S(tipologia.Scelta());
    tipologia.Scarica();
    return true;
}

bool DomandaSiNo(const QString& titolo, const QString& domanda, const QString& avvertenza, std::string& risposta) {
    auto& finestra = Istanza<frmGEN_SiNo>();
    finestra.setWindowTitle(titolo);
    finestra.Label1().setText(domanda);
    // risposta presets the form and is overwritten only on confirmation, so a cancel leaves it
    // unchanged.
    finestra.Risposta(Q(risposta));
    finestra.Avvertenza().setPlainText(avvertenza);
    if (!Confermata(finestra))
        return false;
    risposta = S(finestra.Risposta());
    return true;
}

bool IncaricoParziale(const QString& titolo, std::string& risposta) {
    return DomandaSiNo(titolo, "MAGGIORAZIONE PER INCARICO PARZIALE ?",
                       "ATTENZIONE !\n"
                       "La procedura non esegue alcun controllo di legittimità : \n"
                       "per cui se indebitamente richiesta, la maggiorazione potrebbe essere applicata "
                       "contemporaneamente sia alla Progettazione sia alla Direzione Lavori.",
                       risposta);
}

// Only fills in the class form and does not show it. A saved lot gets its class back, plus its
// category except for classes "5" and "8"; a new lot starts at class "1", category "a".
void ProponiClasseLotto(int numero, bool salvato, const std::string& classe, const std::string& categoria) {
    auto& finestra = Istanza<frmGEN_Classe>();
    if (salvato) {
        finestra.Label1().setText("");
        finestra.Classe(Q(classe));
        if (classe != "5" && classe != "8")
            finestra.Categoria(Q(categoria));
    } else {
        finestra.Label1().setText("NUOVO LOTTO");
        finestra.Classe("1");
        finestra.Categoria("a");
    }
    finestra.setWindowTitle("CLASSE E CATEGORIA per il LOTTO n° " + QString::number(numero));
}

bool ConcludiInserimento(const ScritturaDati& dati) {
    try {
        // The down-payment form is shown only after the data are saved.
        dati.salva();
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return false;
    }
    auto& acconti = Istanza<frmGEN_Acconti>();
    acconti.Acconto(Gen.Acconti);
    acconti.PercDiRiduzione(Gen.PercRiduzione);
    acconti.TipoDiRiduzione(Q(Gen.TipoRiduzione));
    acconti.TipoDiApplicazione(Gen.BaseRiduzione);
    acconti.Mostra();
    return true;
}

}  // namespace velto
