#pragma once
// Fixture of a fee kind's Euro conversion tests: a fresh working folder with
// the kind's converter registered under its codes, and the two runs every
// kind's tests repeat: a Lire case converted, and a conversion refused with
// every file left as it was.
//
//   class ConversioneXXX : public velto::test::ProvaConversione {
//   protected:
//       ConversioneXXX() : ProvaConversione({"XXX"}, velto::ConversioneEuroXXX) {}
//   };
//   TEST_F(ConversioneXXX, ImportiInEuro) {
//       EXPECT_EQ(Converti(lire, {"Comune", "Scuola", "", ""}), euro);
//   }
//   TEST_F(ConversioneXXX, SenzaIntestazione) {
//       Rifiutata({std::nullopt, lire, "INT_XXX.DAP"}, std::nullopt, "caso euro precedente");
//   }
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cartella_temporanea.h"
#include "caso_parcella.h"
#include "conversione_euro.h"
#include "errore_file.h"

namespace velto::test {

class ProvaConversione : public ::testing::Test {
protected:
    ProvaConversione(std::vector<std::string> codici, Convertitore convertitore)
        : codici_(std::move(codici)), convertitore_(std::move(convertitore)) {}

    void SetUp() override {
        for (const std::string& codice : codici_) RegistraConvertitore(codice, convertitore_);
    }

    // Writes the Lire case of `codice` (the first code unless given): its
    // header with `testata` and its case file `lire`; converts it; the Euro
    // header must hold the same texts on one line. Gives the Euro case's
    // bytes.
    std::string Converti(const std::string& lire, const Testata& testata, std::string codice = {}) {
        if (codice.empty())
            codice = codici_.front();
        ScriviByte("INT_" + codice + ".DAP", IntestazioneLire(testata));
        ScriviByte("INP_" + codice + ".DAP", lire);
        ConvertiInEuro(codice);
        EXPECT_EQ(LeggiByte("INT_" + codice + "_E.DAP"), IntestazioneEuro(testata));
        return LeggiByte("INP_" + codice + "_E.DAP");
    }

    // Lire files that must not convert.
    struct Rifiuto {
        std::optional<std::string> intestazione;  // the header's bytes; none: no file
        std::string dati;                         // the case file's bytes
        std::string nominato;                     // the file the error names
    };

    // In a folder of its own, the Lire files of `caso` and the Euro twins
    // `intestazioneEuro` and `datiEuro` (none: no file) of the first code:
    // the conversion throws an error naming `caso.nominato`, and every file
    // stays as it was.
    void Rifiutata(const Rifiuto& caso, const std::optional<std::string>& intestazioneEuro,
                   const std::optional<std::string>& datiEuro) {
        SCOPED_TRACE("caso: " + caso.dati);
        CartellaTemporanea propria;
        const std::string& codice = codici_.front();
        const std::pair<std::string, std::optional<std::string>> file[] = {
            {"INT_" + codice + ".DAP", caso.intestazione},
            {"INP_" + codice + ".DAP", caso.dati},
            {"INT_" + codice + "_E.DAP", intestazioneEuro},
            {"INP_" + codice + "_E.DAP", datiEuro},
        };
        for (const auto& [nome, byte] : file)
            if (byte)
                ScriviByte(nome, *byte);
        try {
            ConvertiInEuro(codice);
            ADD_FAILURE() << "converted";
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), caso.nominato);
        }
        for (const auto& [nome, byte] : file) {
            EXPECT_EQ(std::filesystem::exists(nome), byte.has_value()) << nome;
            if (byte) {
                EXPECT_EQ(LeggiByte(nome), *byte) << nome;
            }
        }
    }

    CartellaTemporanea cartella;

private:
    std::vector<std::string> codici_;
    Convertitore convertitore_;
};

}  // namespace velto::test
