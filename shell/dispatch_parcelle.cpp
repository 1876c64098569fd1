/*
 * Maps a fee code to the names of its input and calculation routines through a fixed table, looks
 * those names up in the registry and runs them for the current case held in Gen. Both entry points
 * first derive the case file names from Gen.CodiceParcella and the currency, so they must run
 * after the code is set. The calculation checks that the professional's, header and input files
 * exist, writes the statement into Gen.CanaleDocumento and, when nothing throws, closes it and
 * opens it in the word processor; each failure it catches discards the document and shows one
 * message.
 */
#include "dispatch_parcelle.h"

#include <exception>
#include <filesystem>

#include "avvio_programma.h"
#include "avviso_errore_file.h"
#include "errore_calcolo.h"
#include "file_iniziali.h"
#include "frmPER_Criteri.h"
#include "messaggio.h"
#include "professionista_letto.h"
#include "registro.h"
#include "velto_gen.h"

namespace velto {

namespace {

// One fee code's row: the registry names of its routines, looked up at each call rather than bound
// here.
struct RigaDispatch {
    const char* codice;
    const char* input;  // empty: no input routine
    const char* calcolo;
    bool conTotale;  // the routine takes ValoreAppoggio
};

// Order of the comparisons; the first equal code wins.
// clang-format off
const RigaDispatch kTabella[] = {
    {"AGP", "InputDatiAGP", "CalcoloParcellaAGP", false},
    {"COA", "InputDatiCOA", "CalcoloParcellaCOA", false},
    {"CS1", "InputDatiCOS", "CalcoloParcellaCOS", false},
    {"CS2", "", "CalcoloParcellaCOS", false},
    {"ESL", "InputDatiESL", "CalcoloParcellaESL", true},
    {"GEO", "InputDatiGEO", "CalcoloParcellaGEO", false},
    {"INC", "InputDatiINC", "CalcoloParcellaINC", false},
    {"PDL", "InputDatiPDL", "CalcoloParcellaPDL", false},
    {"PES", "InputDatiPES", "CalcoloParcellaPES", false},
    {"PPE", "InputDatiPPE", "CalcoloParcellaPPE", true},
    {"SC1", "InputDatiSIC", "CalcoloParcellaSIC", false},
    {"RIM", "InputDatiRIM", "CalcoloParcellaRIM", true},
    {"RPA", "InputDatiRPA", "CalcoloParcellaRPA", true},
    {"SC2", "InputDatiSIC", "CalcoloParcellaSIC", false},
    {"STC", "InputDatiSTC", "CalcoloParcellaSTC", false},
    {"SUP", "InputDatiSUP", "CalcoloParcellaSUP", false},
};
// clang-format on

const RigaDispatch* Riga(const std::string& codice) {
    // Linear scan in table order; the returned pointer points into the static table, so it stays
    // valid for the whole run. An unknown code, such as "XYZ", gives nullptr.
    for (const RigaDispatch& riga : kTabella)
        if (codice == riga.codice)
            return &riga;
    return nullptr;
}

void ImpostaNomiCaso() {
    // Lire names end in .DAP and Euro names in _E.DAP: code PES in Euro gives INT_PES_E.DAP and
    // INP_PES_E.DAP.
    const std::string fine = Gen.InLire() ? ".DAP" : "_E.DAP";
    Gen.NomeFileIntestazione = "INT_" + Gen.CodiceParcella + fine;
    Gen.FileDati = "INP_" + Gen.CodiceParcella + fine;
}

bool Esiste(const std::string& file) { return std::filesystem::exists(file); }

// No statement rather than a wrong one, and the program goes on.
void NonCalcolabile(const QString& perche) {
    // Discards the statement being written, so the word processor is never started on a partial
    // one.
    Gen.CanaleDocumento.Scarta();
    Attenzione(QString("IL CALCOLO NON È POSSIBILE CON I DATI DELLA PARCELLA") + perche);
}

}  // namespace

RoutineParcella RoutineDelCodice(const std::string& codice) {
    const RigaDispatch* riga = Riga(codice);
    // An unknown code gives both names empty.
    return riga ? RoutineParcella{riga->input, riga->calcolo} : RoutineParcella{};
}

void AvvisoMancaUtente() {
    Attenzione(
        "NON ESISTE IL FILE DEI DATI DEL PROFESSIONISTA\n\n"
        "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA     \n\n"
        "OPZIONE DEL MENÙ PERSONALIZZAZIONE            ");
}

void InputParcella() {
    ImpostaNomiCaso();
    const RigaDispatch* riga = Riga(Gen.CodiceParcella);
    // No row, or a name the registry does not resolve, means nothing to run: the function returns
    // without a message.
    const Azione* input = riga ? TrovaAzione(riga->input) : nullptr;
    if (!input)
        return;
    try {
        (*input)();
    } catch (const ErroreFile& errore) {
        // A file the input routine cannot read ends the input with its message instead of
        // propagating further.
        AvvisoErroreFile(errore);
    }
}

void CalcolaParcella() {
    ImpostaNomiCaso();
    // Named like the case files: PES in Euro writes OUT_PES_E.DOC.
    const std::string documento = "OUT_" + Gen.CodiceParcella + (Gen.InLire() ? ".DOC" : "_E.DOC");
    // Checks go from the professional's data to the header to the input file; the first missing
    // one stops with its own message before any document is opened.
    if (!Esiste(kFileUtente)) {
        AvvisoMancaUtente();
        return;
    }
    if (!Esiste(Gen.NomeFileIntestazione)) {
        Attenzione(
            "NON ESISTE IL FILE DEI DATI DI INTESTAZIONE DELLA PARCELLA\n\n"
            "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA                 \n\n"
            "OPZIONE DEL MENÙ PARCELLE                                 ");
        return;
    }
    if (!Esiste(Gen.FileDati)) {
        Attenzione(
            "NON ESISTE IL FILE DEI DATI DELLA PARCELLA\n\n"
            "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA     \n\n"
            "OPZIONE DEL MENÙ PARCELLE                                 ");
        return;
    }
    // A statement carries only what the professional's data window takes.
    if (!ProfessionistaStampabile("LA PARCELLA NON È STATA CALCOLATA"))
        return;

    // Opened before the try: every path out of the block below either closes or discards this
    // document.
    Gen.CanaleDocumento.Apri(documento);
    try {
        const RigaDispatch* riga = Riga(Gen.CodiceParcella);
        // Without a row or a registered calculation the criteria are not shown and the document is
        // closed as it stands.
        if (const Calcolo* calcolo = riga ? TrovaCalcolo(riga->calcolo) : nullptr) {
            Istanza<frmPER_Criteri>().Mostra();  // the calculation follows however it was closed
            // Only rows marked conTotale hand Gen.ValoreAppoggio to the routine; the others get
            // this local zero, so they never touch the shared value.
            double scarto = 0;
            (*calcolo)(riga->conTotale ? Gen.ValoreAppoggio : scarto);
        }
        // A file error raised while closing is caught below as well, and discards the document.
        Gen.CanaleDocumento.Chiudi();
    } catch (const ErroreFile& errore) {
        Gen.CanaleDocumento.Scarta();
        AvvisoErroreFile(errore);
        return;
    } catch (const ErroreCalcolo& errore) {
        // The calculation error's own text follows the fixed sentence after a blank line.
        NonCalcolabile(QString(":\n\n") + QString::fromStdString(errore.what()));
        return;
    } catch (const std::exception&) {
        // A failure no check foresaw: its own text names routines and
        // libraries, nothing the user can act on.
        NonCalcolabile({});
        return;
    }
    // Reached only when the document closed without an exception.
    AvviaProgramma(QString::fromStdString(Gen.PercorsoWordProcessor), QString::fromStdString(documento));
}

}  // namespace velto
