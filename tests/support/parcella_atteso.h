#pragma once
// The statement test kit of every fee kind: a working folder with the files
// a statement reads, and expected statements written line by line with the
// layout of the fee statements: items at fixed columns (from 1), fee amounts
// at column 56 in the fee column ("L. " or the Euro sign, then 14
// characters), works amounts at column 48 in the works column (16
// characters). The figures are the test's own; the helpers only place them.
//
//   class ParcellaXXX : public velto::test::ProvaParcella {};
//   TEST_F(ParcellaXXX, UnCaso) {
//       Prepara("XXX", true);                        // Lire
//       Gen.CriterioCompensi = "ASSEGNATA";          // criteria the case needs
//       Atteso atteso(true);
//       atteso.Intestazione("the kind's sentence :", "===== its first banner =====")
//           .voce("...", "1.234.567")
//           ...
//           .Totali("1.234.567", "637,60");
//       EXPECT_EQ(Calcola(caso, CalcoloParcellaXXX), atteso.Byte());
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "caso_parcella.h"
#include "cp1252.h"
#include "documento_letto.h"
#include "velto_gen.h"

namespace velto::test {

// The client, the case subject and the professional (an engineer) of the
// working folder, as the heading prints them.
inline const std::string kCommittente = "Comune di Prova";
inline const std::string kOggetto = "Scuola media in via Verdi";
inline const std::string kProfessionista = "Rossi Mario";

// The banners that open the first section of most statements: the amounts,
// or the data of the case.
inline const std::string kSpecifica = "======================= SPECIFICA DEGLI IMPORTI ========================";
inline const std::string kSpecificaDati = "======================= SPECIFICA DATI PARCELLA ========================";

// Writes into the current folder UTENTE.DAG, the case header of fee code
// `codice` in the currency (INT_<codice>.DAP, INT_<codice>_E.DAP in Euro)
// and CAC.CFG (30 % for every amount); sets `Gen` as the dispatch does for
// that code and currency, the calculation criteria at their defaults (those
// of a missing CRITERI.PER): a test changes them in `Gen` before it calculates.
inline void PreparaCartellaParcella(const std::string& codice, bool lire) {
    Gen = StatoGenerale{};
    ImpostaParcella(codice, lire);
    ScriviByte("UTENTE.DAG", "\"" + kProfessionista +
                                 "\"\r\n\"Via Roma 1\"\r\n\"00100\"\r\n\"\"\r\n\"RM\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                 "\"\"\r\n\"\"\r\n\"Roma\"\r\n\"123\"\r\n\"01/01/1990\"\r\n\"Ingegnere\"\r\n");
    ScriviByte(Gen.NomeFileIntestazione, "\"" + kCommittente + "\"\r\n\"" + kOggetto + "\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,30,\"fino a un miliardo\"\r\n");
}

// Writes into the current folder UTENTE.DAG with nothing but the
// professional's name and title (an engineer).
inline void ScriviUtenteEssenziale() {
    std::string utente = "\"" + kProfessionista + "\"\r\n";
    for (int voce = 2; voce <= 13; ++voce) utente += "\"\"\r\n";
    ScriviByte("UTENTE.DAG", utente + "\"Ingegnere\"\r\n");
}

// Fixture of a fee kind's statement tests: a fresh working folder prepared
// as above, with the statement document open as OUT_<codice>.DOC
// (OUT_<codice>_E.DOC in Euro).
class ProvaParcella : public ::testing::Test {
protected:
    void Prepara(const std::string& codice, bool lire) {
        PreparaCartellaParcella(codice, lire);
        Gen.CanaleDocumento.Apri("OUT_" + codice + (lire ? ".DOC" : "_E.DOC"));
    }
    // Writes the case file, runs the statement, gives the document as the
    // user reads it (documento_letto.h), every line within the page.
    std::string Calcola(const std::string& caso, const std::function<void()>& calcolo) {
        ScriviByte(Gen.FileDati, caso);
        calcolo();
        Gen.CanaleDocumento.Chiudi();
        return LeggiDocumento(Gen.CanaleDocumento.Nome());
    }

    CartellaTemporanea cartella;
};

class Atteso {
public:
    explicit Atteso(bool lire) : lire_(lire) {}

    Atteso& riga(const std::string& testo = {}) { return colonne({{1, testo}}); }
    Atteso& colonne(std::initializer_list<std::pair<int, std::string>> pezzi) {
        std::string riga;
        for (const auto& [colonna, testo] : pezzi) {
            if (ContaCaratteri(riga) >= static_cast<std::size_t>(colonna)) {
                testo_ += riga + "\r\n";
                riga.clear();
            }
            riga += std::string(colonna - 1 - ContaCaratteri(riga), ' ') + testo;
        }
        testo_ += riga + "\r\n";
        return *this;
    }
    // A fee line (label under 54 characters).
    Atteso& voce(const std::string& etichetta, const std::string& importo) {
        return colonne({{1, etichetta}, {56, Colonna(importo, 14)}});
    }
    // A works-amount line: label from column 2 (or `colonna`), amount at 48.
    Atteso& lavori(const std::string& etichetta, const std::string& importo, int colonna = 2) {
        return colonne({{colonna, etichetta}, {48, Colonna(importo, 16)}});
    }
    // A percentage line: its text from column 1, " su " at column 33 and the
    // amount it applies to in the works column.
    Atteso& su(const std::string& testo, const std::string& importo) {
        return colonne({{1, testo}, {33, " su  "}, {48, Colonna(importo, 16)}});
    }
    // A line naming a decree at column 32 after its text.
    Atteso& conDecreto(const std::string& testo, const std::string& decreto) {
        return colonne({{1, testo}, {32, decreto}});
    }
    // Text written as it stands (lines joined by bare line feeds).
    Atteso& testo(const std::string& t) {
        testo_ += t;
        return *this;
    }
    // A money column; an amount wider than its column is not cut.
    std::string Colonna(const std::string& importo, std::size_t larghezza) const {
        const std::size_t caratteri = ContaCaratteri(importo);
        return (lire_ ? "L. " : "€") + std::string(caratteri < larghezza ? larghezza - caratteri : 0, ' ') + importo;
    }

    // The heading of every statement from the files of PreparaCartellaParcella:
    // `frase`, the fee kind's sentence before the case subject, and `banner`,
    // the line that opens its first section; a test that writes a header of
    // its own gives its client and subject.
    Atteso& Intestazione(const std::string& frase, const std::string& banner,
                         const std::string& committente = kCommittente, const std::string& oggetto = kOggetto) {
        return colonne({{15, "PARCELLA DELLE COMPETENZE PROFESSIONALI"}})
            .colonne({{3, "( Legge 2-marzo-1949 n.° 143 e succes. modifiche ed integrazioni )"}})
            .riga("dovute da : " + committente)
            .riga("all' Ingegnere " + kProfessionista)
            .riga(frase)
            .riga(oggetto)
            .riga(banner);
    }
    Atteso& Onorari() { return riga("========================== ONORARI E COMPENSI =========================="); }
    Atteso& Riepilogo() { return riga("============================== RIEPILOGO ==============================="); }
    Atteso& Compensi(const std::string& percentuale) {
        return riga("=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================").riga(percentuale);
    }
    Atteso& Compensi(const std::string& percentuale, const std::string& importo) {
        riga("=============== COMPENSI ACCESSORI CONGLOBATI (art. 13) ================");
        return colonne({{1, "Percentuale : " + percentuale + "% su "}, {48, Colonna(importo, 16)}});
    }
    Atteso& SezioneTotali() { return riga("================================ TOTALI ================================"); }
    // The totals with no reduction and no advances, and the signature (the
    // professional's town is empty: no place and date).
    Atteso& Totali(const std::string& totale, const std::string& euro = {}) {
        SezioneTotali().voce("TOTALE (Onorari e Compensi)", totale);
        return Competenze(totale, euro);
    }
    Atteso& Competenze(const std::string& dovuto, const std::string& euro = {}) {
        voce("COMPETENZE S.E.&.O. (oltre Contr.INARCASSA e IVA )", dovuto);
        if (lire_)
            colonne({{6, "ed in EURO"}, {72 - static_cast<int>(ContaCaratteri(euro)), euro}});
        return colonne({{56, std::string(17, '=')}})
            .colonne({{44, "IL  PROFESSIONISTA"}})
            .colonne({{42, "Dott. Ing. " + kProfessionista}});
    }

    // The document as LeggiDocumento gives it: a Windows-1252 byte a character.
    std::string Byte() const { return Utf8InCp1252(testo_); }

private:
    bool lire_;
    std::string testo_;
};

}  // namespace velto::test
