// The condition-survey case file: what it holds read back and written again
// byte for byte, and every file the reader refuses.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_stc.h"

namespace velto {
namespace {

TEST(FileCasoSTC, RiletturaEScritturaRestituisconoGliStessiByte) {
    test::CartellaTemporanea cartella;
    // The fifth quantity is 2147483647, the largest value the reader takes; the next case below
    // shows 2147483648 refused.
    const std::string byte = "3000,2,10,600,2147483647,2001,3,.25\r\n10,1234.56,\"CONCORDATA\",2\r\n";
    test::ScriviByte("INP_STC.DAP", byte);
    const CasoSTC caso = LeggiCasoSTC("INP_STC.DAP");
    EXPECT_EQ(caso.SuperficieIncarico, 3000);
    EXPECT_EQ(caso.NumeroPartite, 2);
    EXPECT_EQ(caso.NumeroMappali, 10);
    EXPECT_EQ(caso.VolumeAbitazioni, 600);
    EXPECT_EQ(caso.SuperficieAgricola, 2147483647);
    EXPECT_EQ(caso.AnnoPrestazione, 2001);
    EXPECT_EQ(caso.MesePrestazione, 3);
    EXPECT_EQ(caso.MaggiorazioneFronti, 0.25);
    EXPECT_EQ(caso.Acconti.PercRiduzione, 10);
    EXPECT_EQ(caso.Acconti.Acconti, 1234.56);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");
    EXPECT_EQ(caso.Acconti.BaseRiduzione, 2);

    // The rewrite must match byte for byte, so the writer keeps the increase as ".25" with no
    // leading zero and each line ends in CRLF.
    EXPECT_EQ(test::Riscritto(caso, RecordCasoSTC), byte);
}

TEST(FileCasoSTC, NuovoCasoESenzaAcconti) {
    test::CartellaTemporanea cartella;
    ScritturaDati scrittura("INP_STC.DAP");
    RecordCasoSTC(scrittura, CasoSTC{});
    // A default case writes only its first line of eight data: five zero quantities, June 1999 and
    // no increase.
    EXPECT_EQ(scrittura.byte(), "0,0,0,0,0,1999,6,0\r\n");
    scrittura.salva();
    const CasoSTC caso = LeggiCasoSTC("INP_STC.DAP");
    // The saved file has no advances line, so the reader gives the advances of a new case.
    test::AccontiNuovi(caso.Acconti);
}

TEST(FileCasoSTC, FileRifiutati) {
    test::CartellaTemporanea cartella;
    struct Caso {
        std::optional<std::string> byte;  // none: no file
        const char* motivo;
    };
    // The first line holds data 1 to 8 and the advances line holds 9 to 12. So "0,100" supplies
    // only data 9 and 10, and the reader stops before data 11.
    const Caso casi[] = {
        {std::nullopt, ""},
        {"3000,2,10,600,0,1999\r\n", "IL FILE FINISCE PRIMA DEL DATO N. 7"},
        {"3000,\"due\",10,600,0,1999,6,0\r\n", "IL DATO N. 2"},
        {"3000,2,10,2147483648,0,1999,6,0\r\n", "2147483648"},
        {"3000,2,-1,600,0,1999,6,0\r\n", "VALE -1, FUORI DAI LIMITI DA 0 A 2.147.483.647"},
        {"3000,2,10,600,0,1999,0,0\r\n", "VALE 0, CHE NON È UN MESE"},
        {"3000,2,10,600,0,1999,13,0\r\n", "VALE 13, CHE NON È UN MESE"},
        {"3000,2,10,600,0,99999,6,0\r\n", "IL DATO N. 6"},
        {"3000,2,10,600,0,1999,6,0\r\n0,100\r\n", "IL FILE FINISCE PRIMA DEL DATO N. 11"},
    };
    // Each file must be refused with a message containing its motivo text.
    for (const Caso& c : casi) test::Rifiutato("INP_STC.DAP", c.byte, LeggiCasoSTC, c.motivo);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoSTC, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_STC.DAP", "3000,2,10,600,2147483647,2001,3,.25\r\n", LeggiCasoSTC, RecordCasoSTC);
}

}  // namespace
}  // namespace velto
