#pragma once
// The statement test kit of every fee kind: an expected document written
// line by line with the layout of the fee statements, and a fixture that
// prepares the working folder and opens the statement document.
//
// Expected lines put items at fixed columns (from 1), fee amounts at column
// 56 in the fee column ("L. " or the Euro sign, then 14 characters), works
// amounts at column 48 in the works column (16 characters). The figures are
// the test's own; the helpers only place them.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "velto_gen.h"

namespace velto::test {

class DocumentoAtteso {
public:
    explicit DocumentoAtteso(bool lire) : lire_(lire) {}

    DocumentoAtteso& riga(const std::string& testo = {}) { return colonne({{1, testo}}); }
    DocumentoAtteso& colonne(std::initializer_list<std::pair<int, std::string>> pezzi) {
        std::string riga;
        for (const auto& [colonna, testo] : pezzi) {
            if (Caratteri(riga) >= static_cast<std::size_t>(colonna)) {
                testo_ += riga + "\r\n";
                riga.clear();
            }
            riga += std::string(colonna - 1 - Caratteri(riga), ' ') + testo;
        }
        testo_ += riga + "\r\n";
        return *this;
    }
    // A fee line (label under 54 characters).
    DocumentoAtteso& voce(const std::string& etichetta, const std::string& importo) {
        return colonne({{1, etichetta}, {56, Colonna(importo, 14)}});
    }
    // A works-amount line: label from column 2, amount at 48.
    DocumentoAtteso& lavori(const std::string& etichetta, const std::string& importo) {
        return colonne({{2, etichetta}, {48, Colonna(importo, 16)}});
    }
    // Text written as it stands (lines joined by bare line feeds).
    DocumentoAtteso& testo(const std::string& t) {
        testo_ += t;
        return *this;
    }
    std::string Colonna(const std::string& importo, std::size_t larghezza) const {
        return (lire_ ? "L. " : "€") + std::string(larghezza - Caratteri(importo), ' ') + importo;
    }

    // The heading of the fixture's professional and case, with the fee
    // kind's sentence, then the banner of the statement's first section.
    DocumentoAtteso& Intestazione(const std::string& frase, const std::string& sezione) {
        return colonne({{15, "PARCELLA DELLE COMPETENZE PROFESSIONALI"}})
            .colonne({{3, "( Legge 2-marzo-1949 n.° 143 e succes. modifiche ed integrazioni )"}})
            .riga("dovute da : Comune di Prova")
            .riga("all' Ingegnere Rossi Mario")
            .riga(frase)
            .riga("Scuola media in via Verdi")
            .riga(sezione);
    }
    DocumentoAtteso& Onorari() { return riga("========================== ONORARI E COMPENSI =========================="); }
    DocumentoAtteso& Riepilogo() { return riga("============================== RIEPILOGO ==============================="); }
    DocumentoAtteso& Compensi(const std::string& percentuale) {
        return riga("=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================").riga(percentuale);
    }
    DocumentoAtteso& Compensi(const std::string& percentuale, const std::string& importo) {
        riga("=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================");
        return colonne({{1, "Percentuale : " + percentuale + "% su "}, {48, Colonna(importo, 16)}});
    }
    // The totals with no reduction and no advances, and the signature (the
    // professional's town is empty: no place and date).
    DocumentoAtteso& Totali(const std::string& totale, const std::string& euro = {}) {
        riga("================================ TOTALI ================================");
        voce("TOTALE (Onorari e Compensi)", totale);
        return Competenze(totale, euro);
    }
    DocumentoAtteso& Competenze(const std::string& dovuto, const std::string& euro = {}) {
        voce("COMPETENZE S.E.&.O. (oltre Contr.INARCASSA e IVA )", dovuto);
        if (lire_) colonne({{6, "ed in EURO"}, {72 - static_cast<int>(Caratteri(euro)), euro}});
        return colonne({{56, std::string(17, '=')}})
            .colonne({{44, "IL  PROFESSIONISTA"}})
            .colonne({{42, "Dott. Ing. Rossi Mario"}});
    }

    // Windows-1252 bytes of the few characters outside ASCII used here.
    std::string Byte() const {
        std::string byte;
        for (std::size_t i = 0; i < testo_.size(); ++i) {
            const std::string_view resto(testo_.data() + i, testo_.size() - i);
            if (resto.starts_with("°")) byte += '\xB0', ++i;
            else if (resto.starts_with("À")) byte += '\xC0', ++i;
            else if (resto.starts_with("€")) byte += '\x80', i += 2;
            else byte += testo_[i];
        }
        return byte;
    }

private:
    static std::size_t Caratteri(const std::string& t) {
        std::size_t n = 0;
        for (unsigned char c : t) n += (c & 0xC0) != 0x80;
        return n;
    }
    bool lire_;
    std::string testo_;
};

// A working folder with the professional's data, the case header and the
// accessory-compensation table (30 % for every amount); the shared state
// fresh, in Lire or Euro, with the case files and the statement document
// OUT_<code>.DOC (OUT_<code>_E.DOC) of the fee code.
class ParcellaTest : public ::testing::Test {
protected:
    void Prepara(const std::string& codice, bool lire) {
        const std::string valuta = lire ? "" : "_E";
        Gen = StatoGenerale{};
        Gen.ModoLire = lire ? -1 : 0;
        Gen.CodiceParcella = codice;
        Gen.FileDati = "INP_" + codice + valuta + ".DAP";
        Gen.NomeFileIntestazione = "INT_" + codice + valuta + ".DAP";
        ScriviByte("UTENTE.DAG",
                   "\"Rossi Mario\"\r\n\"Via Roma 1\"\r\n\"00100\"\r\n\"\"\r\n\"RM\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                   "\"\"\r\n\"\"\r\n\"Roma\"\r\n\"123\"\r\n\"01/01/1990\"\r\n\"Ingegnere\"\r\n");
        ScriviByte(Gen.NomeFileIntestazione, "\"Comune di Prova\"\r\n\"Scuola media in via Verdi\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,30,\"fino a un miliardo\"\r\n");
        Gen.CanaleDocumento.Apri("OUT_" + codice + (lire ? ".DOC" : "_E.DOC"));
    }
    // Writes the case file, runs the statement, gives the document's bytes.
    std::string Calcola(const std::string& caso, const std::function<void()>& calcolo) {
        ScriviByte(Gen.FileDati, caso);
        calcolo();
        Gen.CanaleDocumento.Chiudi();
        return LeggiByte(Gen.CanaleDocumento.Nome());
    }

    CartellaTemporanea cartella;
};

}  // namespace velto::test
