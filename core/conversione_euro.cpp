#include "conversione_euro.h"

#include <map>

#include "errore_file.h"
#include "file_dati.h"

namespace velto {

namespace {

std::map<std::string, Convertitore>& Convertitori() {
    static std::map<std::string, Convertitore> tabella;
    return tabella;
}

void LettoTutto(const LetturaDati& file, const std::string& nome) {
    if (!file.fineFile())
        throw ErroreFile(nome, "IL FILE CONTIENE DATI OLTRE QUELLI PREVISTI");
}

}  // namespace

void RegistraConvertitore(const std::string& codice, Convertitore convertitore) {
    Convertitori()[codice] = std::move(convertitore);
}

bool ConvertitoreRegistrato(const std::string& codice) { return Convertitori().contains(codice); }

void SvuotaConvertitori() { Convertitori().clear(); }

void ConvertiInEuro(const std::string& codice) {
    const std::string intestazione = "INT_" + codice + ".DAP";
    const std::string dati = "INP_" + codice + ".DAP";
    const auto trovato = Convertitori().find(codice);
    if (trovato == Convertitori().end())
        throw ErroreFile(dati, "MANCA LA CONVERSIONE IN EURO PER " + codice);

    LetturaDati leggiIntestazione(intestazione, Origine::Programma);
    LetturaDati leggiDati(dati, Origine::Programma);
    ScritturaDati scriviIntestazione("INT_" + codice + "_E.DAP");
    ScritturaDati scriviDati("INP_" + codice + "_E.DAP");
    trovato->second(leggiIntestazione, leggiDati, scriviIntestazione, scriviDati);
    LettoTutto(leggiIntestazione, intestazione);
    LettoTutto(leggiDati, dati);

    scriviIntestazione.salva();
    scriviDati.salva();
}

void ConvertiIntestazione(LetturaDati& intestazione, ScritturaDati& intestazioneEuro) {
    const std::string committente = intestazione.testo();
    const std::string oggetto = intestazione.testo();
    const std::string documenti = intestazione.testo();
    const std::string note = intestazione.testo();
    intestazioneEuro.record({committente, oggetto, documenti, note});
}

}  // namespace velto
