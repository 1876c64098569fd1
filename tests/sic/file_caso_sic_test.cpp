// The case file: read and written back byte for byte, refused by name when
// it holds what no entry writes, and converted to Euro.
#include "file_caso_sic.h"

#include <gtest/gtest.h>

#include <string>

#include "caso_parcella.h"
#include "conversione_euro.h"
#include "conversione_euro_sic.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const std::string kZeri25(25, '0');

std::string Caso(const std::string& intestazione, const std::string& lotti, const std::string& tariffe,
                 const std::string& voci) {
    return intestazione + "\r\n" + lotti + tariffe + voci;
}

// One "SC1" lotto: 1/a, 1,936,270 and 1,000,000 Lire, services 5 and 4 with
// the increments of its version.
const std::string kVoceSC1 =
    "\"1\",\"a\",\"5\",1936270,1000000\r\n\"00011\",\"" + std::string(20, '0') + "10001\",\"220101\"\r\n";
const std::string kCasoSC1 = Caso("\"INTERROTTA\",1,1", "1,1\r\n", "5\r\n", kVoceSC1) + "0,110000,\"\",2\r\n";

class FileCasoSIC : public ::testing::Test {
protected:
    test::CartellaTemporanea cartella;
};

TEST_F(FileCasoSIC, LettoERiscrittoUguale) {
    ScriviByte("INP_SC1.DAP", kCasoSC1);
    const CasoSIC caso = LeggiCasoSIC("INP_SC1.DAP", "SC1");
    EXPECT_EQ(caso.TipoParcellaSIC, "INTERROTTA");
    EXPECT_EQ(caso.Voci[1].IncrementiVoceSIC, "220101");
    EXPECT_EQ(test::Riscritto(caso, RecordCasoSIC), kCasoSC1);
}

// Every refusal names the file.
TEST_F(FileCasoSIC, FileRifiutati) {
    const std::string voce2 = "\"2\",\"b\",\"5\",0,0\r\n\"00000\",\"" + kZeri25 + "\",\"000000\"\r\n";
    const std::string casi[] = {
        Caso("\"SCISSA\",1,1", "1,1\r\n", "5\r\n", kVoceSC1),
        Caso("\"NORMALE\",21,21", "", "", ""),
        Caso("\"NORMALE\",-1,-1", "", "", ""),
        Caso("\"NORMALE\",1,2", "1,1\r\n", "5\r\n", kVoceSC1),
        Caso("\"NORMALE\",1,1", "2,1\r\n", "5\r\n", kVoceSC1),
        Caso("\"NORMALE\",2,2", "1,1\r\n1,1\r\n", "5\r\n5\r\n", kVoceSC1 + voce2),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "6\r\n", kVoceSC1),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "5\r\n",
             "\"1\",\"a\",\"5\",1,1\r\n\"0001\",\"" + kZeri25 + "\",\"000000\"\r\n"),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "5\r\n",
             "\"1\",\"a\",\"5\",1,1\r\n\"00001\",\"" + std::string(50, '0') + "\",\"000000\"\r\n"),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "5\r\n",
             "\"1\",\"a\",\"5\",1,1\r\n\"00002\",\"" + kZeri25 + "\",\"000000\"\r\n"),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "5\r\n",
             "\"1\",\"a\",\"5\",1,1\r\n\"00001\",\"" + kZeri25 + "\",\"00000x\"\r\n"),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "5\r\n", "\"1\",\"a\",\"5\",1,1\r\n\"00001\",\"" + kZeri25 + "\"\r\n"),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "5\r\n",
             "\"1\",\"h\",\"5\",1,1\r\n\"00001\",\"" + kZeri25 + "\",\"000000\"\r\n"),
        Caso("\"NORMALE\",1,1", "1,1\r\n", "5\r\n",
             "\"1\",\"a\",\"5\",1E13,1\r\n\"00001\",\"" + kZeri25 + "\",\"000000\"\r\n"),
    };
    for (const std::string& caso : casi)
        test::Rifiutato("INP_SC1.DAP", caso, [](const std::filesystem::path& file) { LeggiCasoSIC(file, "SC1"); });
}

// 1,936,270 Lire give 1000 Euro, 1,000,000 give 516.46, the advances
// 110,000 give 56.81; the flags with their 2s, the slot code bare and the
// item codes quoted. The header's four lines become one.
TEST_F(FileCasoSIC, ConversioneInEuro) {
    SvuotaConvertitori();
    RegistraConvertitore("SC1", ConversioneEuroSIC);
    RegistraConvertitore("SC2", ConversioneEuroSIC);
    Gen.CodiceParcella = "SC1";
    ScriviByte("INT_SC1.DAP", "\"Comune\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_SC1.DAP", kCasoSC1);
    ConvertiInEuro("SC1");
    EXPECT_EQ(LeggiByte("INT_SC1_E.DAP"), "\"Comune\",\"Scuola\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_SC1_E.DAP"),
              Caso("\"INTERROTTA\",1,1", "1,1\r\n", "5\r\n",
                   "\"1\",\"a\",\"5\",1000,516.46\r\n\"00011\",\"" + std::string(20, '0') + "10001\",\"220101\"\r\n") +
                  "0,56.81,\"\",2\r\n");

    // The "SC2" button writes the "SC2" files; a refused file changes nothing.
    Gen.CodiceParcella = "SC2";
    ScriviByte("INT_SC2.DAP", "\"A\",\"B\",\"\",\"\"\r\n");
    ScriviByte("INP_SC2.DAP", Caso("\"NORMALE\",0,0", "", "", "") + "0,0,\"\",1\r\n");
    ConvertiInEuro("SC2");
    EXPECT_EQ(LeggiByte("INP_SC2_E.DAP"), "\"NORMALE\",0,0\r\n0,0,\"\",1\r\n");
    ScriviByte("INP_SC2.DAP", Caso("\"NORMALE\",0,1", "", "", ""));
    EXPECT_THROW(ConvertiInEuro("SC2"), ErroreFile);
    EXPECT_EQ(LeggiByte("INP_SC2_E.DAP"), "\"NORMALE\",0,0\r\n0,0,\"\",1\r\n");
    SvuotaConvertitori();
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST_F(FileCasoSIC, TestiRilettiComeScritti) {
    test::TestiRiletti(
        "INP_SC1.DAP", kCasoSC1, [](const std::filesystem::path& file) { return LeggiCasoSIC(file, "SC1"); },
        RecordCasoSIC);
}

}  // namespace
}  // namespace velto
