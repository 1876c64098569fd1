/*
 * Keeps a table of converters keyed by fee code and runs the converter for one code over the two
 * Lire files of a case, producing the two Euro files. ConvertiInEuro reads through the converter
 * into the two writers. It then checks that both readers reached the end and that each Euro file
 * can be replaced, and keeps copies of any Euro files already there. Only after that does it save
 * the header writer and then the data writer. A failure while copying removes every copy, and a
 * failure while saving removes the copies of the files not yet saved and reports the ones kept.
 */
#include "conversione_euro.h"

#include <map>

#include "errore_file.h"
#include "file_dati.h"
#include "salvataggio.h"

namespace velto {

namespace {

// A function-local static, so the table exists at the first registration whatever order other
// files' static initialisers run in.
std::map<std::string, Convertitore>& Convertitori() {
    static std::map<std::string, Convertitore> tabella;
    return tabella;
}

// Items the converter left unread are refused, so a converter that stops short never yields a Euro
// case built from part of a file.
void LettoTutto(const LetturaDati& file, const std::string& nome) {
    if (!file.fineFile())
        throw ErroreFile(nome, "IL FILE CONTIENE DATI OLTRE QUELLI PREVISTI");
}

constexpr const char* kNonConvertito =
    "IL CASO IN EURO ESISTENTE NON PUÒ ESSERE CONSERVATO: LA CONVERSIONE NON È STATA ESEGUITA E NESSUN FILE È "
    "CAMBIATO";

// Removes the copies from `da` on: their files were not replaced.
void Rimuovi(std::array<std::filesystem::path, 2>& copie, std::size_t da) {
    for (std::size_t i = da; i < copie.size(); ++i) {
        // The error_code overload keeps a failed removal from throwing inside a catch handler; the
        // slot is cleared either way, so NonVuote no longer reports it.
        std::error_code errore;
        if (!copie[i].empty())
            std::filesystem::remove(copie[i], errore);
        copie[i].clear();
    }
}

// The copies actually made, header before data; an empty slot means no Euro file was there to
// replace.
std::vector<std::filesystem::path> NonVuote(const std::array<std::filesystem::path, 2>& copie) {
    std::vector<std::filesystem::path> fatte;
    for (const auto& copia : copie)
        if (!copia.empty())
            fatte.push_back(copia);
    return fatte;
}

}  // namespace

void RegistraConvertitore(const std::string& codice, Convertitore convertitore) {
    Convertitori()[codice] = std::move(convertitore);
}

bool ConvertitoreRegistrato(const std::string& codice) { return Convertitori().contains(codice); }

void SvuotaConvertitori() { Convertitori().clear(); }

std::array<std::string, 2> FileCasoEuro(const std::string& codice) {
    return {"INT_" + codice + "_E.DAP", "INP_" + codice + "_E.DAP"};
}

std::vector<std::filesystem::path> ConvertiInEuro(const std::string& codice) {
    const std::string intestazione = "INT_" + codice + ".DAP";
    const std::string dati = "INP_" + codice + ".DAP";
    // Looked up before any reader opens, so an unknown code fails naming the Lire data file
    // without touching the disk.
    const auto trovato = Convertitori().find(codice);
    if (trovato == Convertitori().end())
        throw ErroreFile(dati, "MANCA LA CONVERSIONE IN EURO PER " + codice);

    const auto euro = FileCasoEuro(codice);
    LetturaDati leggiIntestazione(intestazione, Origine::Programma);
    LetturaDati leggiDati(dati, Origine::Programma);
    ScritturaDati scriviIntestazione(euro[0]);
    ScritturaDati scriviDati(euro[1]);
    trovato->second(leggiIntestazione, leggiDati, scriviIntestazione, scriviDati);
    // Both checks come after the converter ran, so a file with trailing items fails here, before
    // any Euro file is examined or copied.
    LettoTutto(leggiIntestazione, intestazione);
    LettoTutto(leggiDati, dati);

    // A Euro file that cannot be replaced is said before any copy is made.
    for (const std::string& file : euro) ControllaSalvabile(file);
    std::array<std::filesystem::path, 2> copie;  // empty where no file was there
    try {
        // If the copy of the data file fails, copie[0] may already hold the header's copy;
        // Rimuovi(copie, 0) takes it away so that the kNonConvertito text holds.
        for (std::size_t i = 0; i < euro.size(); ++i) copie[i] = ConservaSostituito(euro[i]);
    } catch (const ErroreFile& errore) {
        Rimuovi(copie, 0);
        throw ErroreFile(errore.file(), errore.motivo() + "\n\n" + kNonConvertito, errore.operazione());
    }

    const ScritturaDati* scritture[] = {&scriviIntestazione, &scriviDati};
    // Header first. If the header save fails (i = 0), both copies go, because neither file
    // changed. If the data save fails (i = 1), the header copy stays, because the header was
    // already replaced.
    for (std::size_t i = 0; i < euro.size(); ++i) {
        try {
            scritture[i]->salva();
        } catch (const ErroreFile& errore) {
            // The files not replaced need no copy; one replaced is told.
            Rimuovi(copie, i);
            const auto conservate = NonVuote(copie);
            // No copies means there was no earlier Euro case, so the save error is rethrown
            // unchanged.
            if (conservate.empty())
                throw;
            throw ErroreFile(errore.file(), errore.motivo() + "\n\n" + TestoCopieConservate(conservate),
                             errore.operazione());
        }
    }
    return NonVuote(copie);
}

std::string TestoCopieConservate(const std::vector<std::filesystem::path>& copie) {
    std::string testo = "IL CASO IN EURO SOSTITUITO È CONSERVATO COME\n";
    for (const auto& copia : copie) testo += "\n" + copia.filename().string();
    std::error_code errore;
    // current_path is called with an error_code, so a failure gives an empty folder name instead
    // of a second exception while an error is being built.
    return testo + "\n\nNELLA CARTELLA\n\n" + std::filesystem::current_path(errore).string();
}

// Exactly four texts are read, so a header holding more items is refused afterwards by LettoTutto.
void ConvertiIntestazione(LetturaDati& intestazione, ScritturaDati& intestazioneEuro) {
    const std::string committente = intestazione.testo();
    const std::string oggetto = intestazione.testo();
    const std::string documenti = intestazione.testo();
    const std::string note = intestazione.testo();
    intestazioneEuro.record({committente, oggetto, documenti, note});
}

}  // namespace velto
