/*
 * Reads a static-testing tariff file item by item through LetturaDati, in the layout's order:
 * period names, variation titles and descriptions, rounding step, then tables until the end of the
 * file. Testo and Numero skip the comment item after each value. TariffaCOS::Tabella maps a
 * 1-based period onto the vector of tables.
 */
#include "tariffa_cos.h"

#include "errore_file.h"
#include "file_dati.h"

namespace velto {

namespace {

// A value item and the comment that follows it.
std::string Testo(LetturaDati& lettura) {
    std::string testo = lettura.testo();
    lettura.commento();
    return testo;
}

double Numero(LetturaDati& lettura, bool nonNegativo = false) {
    const double numero = lettura.reale();
    // The rejection comes before the comment is skipped, so the error names the value item itself.
    if (nonNegativo && numero < 0)
        lettura.rifiuta("È NEGATIVO");
    lettura.commento();
    return numero;
}

TabellaCOS LeggiTabella(LetturaDati& lettura) {
    TabellaCOS tabella;
    tabella.Tipo = Testo(lettura);
    // The reader enforces the range 2 to 20 and rejects anything outside it.
    const int punti = lettura.intero(2, 20);
    lettura.commento();
    tabella.Minimo = Numero(lettura, true);
    tabella.Eccedenza = Numero(lettura);
    // All the amounts come first, then all the values, each with its own comment item.
    for (int j = 0; j < punti; ++j) {
        tabella.Importi.push_back(lettura.reale());
        // Equal amounts would leave no line between them.
        if (j > 0 && !(tabella.Importi[j] > tabella.Importi[j - 1]))
            lettura.rifiuta("NON È MAGGIORE DELL'IMPORTO CHE LO PRECEDE NELLA TABELLA");
        lettura.commento();
    }
    for (int j = 0; j < punti; ++j) tabella.Valori.push_back(Numero(lettura));
    return tabella;
}

}  // namespace

std::filesystem::path FileTariffaCOS(const std::string& codice) { return codice + ".CFG"; }

const TabellaCOS& TariffaCOS::Tabella(int periodo) const {
    if (periodo < 1 || periodo > static_cast<int>(Tabelle.size()))
        throw ErroreFile(File, "NON HA LA TABELLA DEL PERIODO TARIFFARIO " + std::to_string(periodo));
    return Tabelle[periodo - 1];
}

TariffaCOS LeggiTariffaCOS(const std::filesystem::path& file, UsoTabella uso) {
    LetturaDati lettura(file, Origine::Utente);
    TariffaCOS tariffa;
    tariffa.File = file.string();
    // Element 0 of these arrays stays empty; periods and variations use 1 to 5.
    for (int p = 1; p <= 5; ++p) tariffa.NomiPeriodi[p] = Testo(lettura);
    for (int v = 1; v <= 5; ++v) {
        tariffa.Titoli[v] = Testo(lettura);
        tariffa.Descrizioni[v] = Testo(lettura);
    }
    tariffa.Passo = Numero(lettura, true);
    while (!lettura.fineFile()) {
        // Checked before reading, so anything at all after a fifth table is refused.
        if (tariffa.Tabelle.size() == 5)
            lettura.rifiuta("SEGUE LA TABELLA DEL QUINTO PERIODO, CHE È L'ULTIMO");
        tariffa.Tabelle.push_back(LeggiTabella(lettura));
    }
    // The example notice is raised only after the whole file has been read.
    SegnalaSeEsempio(lettura, uso);
    return tariffa;
}

}  // namespace velto
