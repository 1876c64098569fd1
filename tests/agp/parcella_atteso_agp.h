/*
 * Builds the expected text of a price-update fee statement and runs the real computation, so a
 * test can compare the two byte for byte. Atteso collects lines in testo_ through colonne, which
 * places each piece at a 1-based column counted in characters. The helpers Intestazione, voce,
 * Compensi, Totali and Competenze chain in the order the statement prints its sections. Byte then
 * turns that UTF-8 text into single bytes. ParcellaAGPTest::Prepara writes the input files and
 * opens the output channel, so it must run before Calcola, which writes the case, runs
 * CalcoloParcellaAGP and returns the document's bytes.
 */
#pragma once
// Expected price-update statements, line by line at the statement's columns.
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "parcella_agp.h"
#include "velto_gen.h"

namespace velto::test {

class Atteso {
public:
    // lire_ picks the currency mark ("L. " in Lire, "€" otherwise) and, in Competenze, adds the
    // "ed in EURO" line only in Lire.
    explicit Atteso(bool lire) : lire_(lire) {}

    Atteso& riga(const std::string& testo = {}) { return colonne({{1, testo}}); }
    // Each pair is a 1-based column and its text, and every line ends in CRLF. If the line already
    // reaches the column, it is flushed and the piece starts a new line. For example,
    // {{1,"ab"},{2,"c"}} gives "ab" and then " c" on a line of its own.
    Atteso& colonne(std::initializer_list<std::pair<int, std::string>> pezzi) {
        std::string riga;
        for (const auto& pezzo : pezzi) {
            if (Caratteri(riga) >= static_cast<std::size_t>(pezzo.first)) {
                testo_ += riga + "\r\n";
                riga.clear();
            }
            // The padding is the column minus one, minus the characters already there. For
            // example, "Totale" (6 characters) followed by column 56 gets 49 spaces, so the
            // amount's first character sits at column 56.
            riga += std::string(pezzo.first - 1 - Caratteri(riga), ' ') + pezzo.second;
        }
        testo_ += riga + "\r\n";
        return *this;
    }
    Atteso& voce(const std::string& etichetta, const std::string& importo) {
        // The amount block is the currency mark followed by the amount right-aligned in 14
        // characters, starting at column 56.
        return colonne({{1, etichetta}, {56, Colonna(importo, 14)}});
    }
    // Right-aligns the amount after the mark. For example, "1.000" in width 14 gets 9 spaces.
    std::string Colonna(const std::string& importo, std::size_t larghezza) const {
        return (lire_ ? "L. " : "€") + std::string(larghezza - Caratteri(importo), ' ') + importo;
    }
    Atteso& Intestazione() {
        return colonne({{15, "PARCELLA DELLE COMPETENZE PROFESSIONALI"}})
            .colonne({{3, "( Legge 2-marzo-1949 n.° 143 e succes. modifiche ed integrazioni )"}})
            .riga("dovute da : Comune di Prova")
            .riga("all' Ingegnere Rossi Mario")
            .riga("Per l'aggiornamento prezzi relativo a :")
            .riga("Strada provinciale 12")
            .riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    }
    Atteso& Compensi(const std::string& percentuale, const std::string& importo) {
        riga("=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================");
        return colonne({{1, "Percentuale : " + percentuale + "% su "}, {48, Colonna(importo, 16)}});
    }
    Atteso& Totali(const std::string& totale) {
        riga("================================ TOTALI ================================");
        return voce("TOTALE (Onorari e Compensi)", totale);
    }
    Atteso& Competenze(const std::string& dovuto, const std::string& euro = {}) {
        voce("COMPETENZE S.E.&.O. (oltre Contr.INARCASSA e IVA )", dovuto);
        // The Euro figure is placed so that its last character falls in column 71. For example,
        // "12,34" (5 characters) starts at column 67.
        if (lire_) colonne({{6, "ed in EURO"}, {72 - static_cast<int>(Caratteri(euro)), euro}});
        return colonne({{56, std::string(17, '=')}})
            .colonne({{44, "IL  PROFESSIONISTA"}})
            .colonne({{42, "Dott. Ing. Rossi Mario"}});
    }
    // "°" is two bytes in UTF-8 and "€" is three, so the loop skips one or two extra bytes after
    // writing 0xB0 or 0x80. Every other byte is copied as it is.
    std::string Byte() const {
        std::string byte;
        for (std::size_t i = 0; i < testo_.size(); ++i) {
            const std::string_view resto(testo_.data() + i, testo_.size() - i);
            if (resto.starts_with("°")) byte += '\xB0', ++i;
            else if (resto.starts_with("€")) byte += '\x80', i += 2;
            else byte += testo_[i];
        }
        return byte;
    }

private:
    static std::size_t Caratteri(const std::string& t) {
        std::size_t n = 0;
        // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx), so "€" and "°" each
        // count as one character.
        for (unsigned char c : t) n += (c & 0xC0) != 0x80;
        return n;
    }
    bool lire_;
    std::string testo_;
};

class ParcellaAGPTest : public ::testing::Test {
protected:
    void Prepara(bool lire) {
        Gen = StatoGenerale{};
        // Lire mode is -1 and Euro mode is 0; each currency reads and writes its own files.
        Gen.ModoLire = lire ? -1 : 0;
        Gen.FileDati = lire ? "INP_AGP.DAP" : "INP_AGP_E.DAP";
        Gen.NomeFileIntestazione = lire ? "INT_AGP.DAP" : "INT_AGP_E.DAP";
        ScriviByte("UTENTE.DAG",
                   "\"Rossi Mario\"\r\n\"Via Roma 1\"\r\n\"00100\"\r\n\"\"\r\n\"RM\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                   "\"\"\r\n\"\"\r\n\"Roma\"\r\n\"123\"\r\n\"01/01/1990\"\r\n\"Ingegnere\"\r\n");
        ScriviByte(Gen.NomeFileIntestazione, "\"Comune di Prova\"\r\n\"Strada provinciale 12\"\r\n\"\"\r\n\"\"\r\n");
        // The accessory-compensation table: 30 % for every amount.
        ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,30,\"fino a un miliardo\"\r\n");
        Gen.CanaleDocumento.Apri(lire ? "OUT_AGP.DOC" : "OUT_AGP_E.DOC");
    }
    // Writes the case to the data file that Prepara chose. Closing the channel before reading
    // makes the whole document available to LeggiByte.
    std::string Calcola(const std::string& caso) {
        ScriviByte(Gen.FileDati, caso);
        CalcoloParcellaAGP();
        Gen.CanaleDocumento.Chiudi();
        return LeggiByte(Gen.CanaleDocumento.Nome());
    }

    CartellaTemporanea cartella;
};

}  // namespace velto::test
