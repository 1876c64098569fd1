/*
 * Reads INC.CFG into a TabellaINC, then derives from its rows the statement's services text and
 * per-letter divisors, and trims note lines for printing. LeggiTabellaINC supplies the table;
 * TestoPrestazioniINC and NotaStampata only use what it returned.
 */
#include "prestazioni_inc.h"

#include <string_view>

#include "file_dati.h"
#include "numeri_e_stringhe.h"
#include "tabelle_esempio.h"

namespace velto {

namespace {

// The position of a letter here is its index in DivisoreLettera: 'a' is 0 and 'l' is 9, with no
// 'j' or 'k' between them.
constexpr std::string_view kLettere = "abcdefghil";

}  // namespace

TabellaINC LeggiTabellaINC(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Utente);
    TabellaINC tabella;
    // Each of the four note lines is a quoted text followed by its own comment item.
    for (std::string& nota : tabella.RigaNota) {
        nota = lettura.testo();
        lettura.commentoTraVirgolette();
    }
    const int righe = lettura.intero(0, kMassimoPrestazioniINC);
    // Kept so that fineTabella can refer to the count item when rows follow past it.
    const LetturaDati::Posizione conteggio = lettura.posizioneVoce();
    lettura.commentoTraVirgolette();
    for (int k = 0; k < righe; ++k) {
        PrestazioneINC riga;
        riga.SiglaPrestazione = lettura.testo();
        riga.DivisorePrestazione = lettura.reale();
        if (riga.DivisorePrestazione < 0)
            lettura.rifiuta("È NEGATIVO");
        lettura.commentoTraVirgolette();
        tabella.Prestazioni.push_back(riga);
    }
    lettura.fineTabella(conteggio, righe);
    SegnalaSeEsempio(lettura, UsoTabella::Calcolo);  // read by the statement alone
    return tabella;
}

PrestazioniINC TestoPrestazioniINC(const TabellaINC& tabella) {
    PrestazioniINC risultato;
    std::string testo;
    for (const PrestazioneINC& riga : tabella.Prestazioni) {
        // Divisor 0 marks a row not recognised: it is neither shown in the text nor counted.
        if (riga.DivisorePrestazione == 0)
            continue;
        // Every shown row gets a leading " + ", and the first one is stripped below: rows a/1,
        // b/0, c/2 give " + a + (1/2)c", then "a + (1/2)c".
        testo += " + ";
        if (riga.DivisorePrestazione != 1)
            testo += "(1/" + FormaGenerale(riga.DivisorePrestazione) + ")";
        testo += riga.SiglaPrestazione;
    }
    // Only a text with no shown row lacks " + "; otherwise the first three characters are that
    // leading separator.
    if (testo.find(" + ") != std::string::npos)
        testo.erase(0, 3);
    risultato.PrestazioniRiconosciute = testo;
    for (const PrestazioneINC& riga : tabella.Prestazioni) {
        // Only one-character labels can name a Tab. B letter. A divisor of 0 is still stored, so a
        // later zero row of a letter clears that letter.
        if (riga.SiglaPrestazione.size() != 1)
            continue;
        const std::size_t lettera = kLettere.find(riga.SiglaPrestazione[0]);
        if (lettera != std::string_view::npos)
            risultato.DivisoreLettera[lettera] = riga.DivisorePrestazione;
    }
    return risultato;
}

std::string NotaStampata(const std::string& nota) {
    // The first 71 characters, then no outer blanks.
    const std::string_view testo = PrimiCaratteri(nota, 71);
    const std::size_t inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos)
        return "";
    // The length runs from the first to the last non-blank inclusive: "  ab " gives inizio 2 and
    // last 3, so "ab".
    return std::string(testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1));
}

}  // namespace velto
