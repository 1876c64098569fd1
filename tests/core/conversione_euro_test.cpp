#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "conversione_euro.h"
#include "errore_file.h"
#include "file_dati.h"
#include "lire_euro.h"

namespace {

using velto::test::LeggiByte;
using velto::test::ScriviByte;

// A small case layout: one amount and one text, then the advances record.
void ConvertiProva(velto::LetturaDati& intestazione, velto::LetturaDati& dati, velto::ScritturaDati& intestazioneEuro,
                   velto::ScritturaDati& datiEuro) {
    velto::ConvertiIntestazione(intestazione, intestazioneEuro);
    const double importo = dati.reale();
    const std::string nota = dati.testo();
    datiEuro.record({velto::LireInEuro(importo), nota});
    const double perc = dati.reale();
    const double acconti = dati.reale();
    const std::string tipo = dati.testo();
    const std::int16_t base = dati.intero();
    datiEuro.record({perc, velto::LireInEuro(acconti), tipo, velto::Voce::Intero(base)});
}

const std::string kIntestazione = "\"Comune, Roma\"\r\n\"Scuola\"\r\n\"Delibera\"\r\n\"\"\r\n";
const std::string kDati = "100000,\"nota\"\r\n10,1936270,\"\",1\r\n";

class Conversione : public ::testing::Test {
protected:
    void SetUp() override {
        velto::RegistraConvertitore("TST", ConvertiProva);
        ScriviByte("INT_TST.DAP", kIntestazione);
        ScriviByte("INP_TST.DAP", kDati);
        ScriviByte("INT_TST_E.DAP", "vecchia intestazione");
        ScriviByte("INP_TST_E.DAP", "vecchi dati");
    }
    velto::test::CartellaTemporanea cartella_;
};

TEST_F(Conversione, ScriveIDueFileInEuro) {
    EXPECT_TRUE(velto::ConvertitoreRegistrato("TST"));
    EXPECT_FALSE(velto::ConvertitoreRegistrato("XYZ"));
    velto::ConvertiInEuro("TST");
    // 100,000 Lire = 51.6457... Euro, half up to 51.65; 1,936,270 Lire = 1000 Euro.
    EXPECT_EQ(LeggiByte("INT_TST_E.DAP"), "\"Comune, Roma\",\"Scuola\",\"Delibera\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "51.65,\"nota\"\r\n10,1000,\"\",1\r\n");
    EXPECT_EQ(LeggiByte("INP_TST.DAP"), kDati);
}

// Whatever is wrong with either Lire file, neither Euro file changes and the
// error names the file at fault.
TEST_F(Conversione, LireIlleggibiliNonToccanoNienteENominanoIlFile) {
    struct Caso {
        const char* file;
        std::string byte;
    };
    const std::vector<Caso> casi = {
        {"INT_TST.DAP", "\"Comune\"\r\n\"Scuola\"\r\n"},                   // short header
        {"INP_TST.DAP", "100000,\"nota\"\r\n10,1936270\r\n"},              // short input
        {"INP_TST.DAP", "100000,\"nota\"\r\n10,1936270,\"\",1\r\n7\r\n"},  // an item the layout does not know
        {"INP_TST.DAP", "centomila,\"nota\"\r\n10,1936270,\"\",1\r\n"},
        {"INT_TST.DAP", kIntestazione + "\"quinto\"\r\n"},
    };
    for (const Caso& caso : casi) {
        ScriviByte(caso.file, caso.byte);
        try {
            velto::ConvertiInEuro("TST");
            ADD_FAILURE() << caso.byte;
        } catch (const velto::ErroreFile& errore) {
            EXPECT_EQ(errore.file(), caso.file) << caso.byte;
        }
        EXPECT_EQ(LeggiByte("INT_TST_E.DAP"), "vecchia intestazione");
        EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "vecchi dati");
        ScriviByte("INT_TST.DAP", kIntestazione);
        ScriviByte("INP_TST.DAP", kDati);
    }
    std::filesystem::remove("INT_TST.DAP");
    EXPECT_THROW(velto::ConvertiInEuro("TST"), velto::ErroreFile);
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "vecchi dati");
}

TEST_F(Conversione, EuroNonScrivibileNominaIlFile) {
    std::filesystem::remove("INP_TST_E.DAP");
    std::filesystem::create_directory("INP_TST_E.DAP");  // a folder cannot be replaced by a file
    try {
        velto::ConvertiInEuro("TST");
        ADD_FAILURE();
    } catch (const velto::ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "INP_TST_E.DAP");
        EXPECT_EQ(errore.operazione(), velto::ErroreFile::Operazione::Scrittura);
    }
}

}  // namespace
