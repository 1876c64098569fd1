// The procedure-support case file: its two lines, and the files it refuses.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_sup.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

TEST(FileCasoSUP, LeggeICampiEIlRecordAcconti) {
    test::CartellaTemporanea cartella;
    ScriviByte("INP_SUP_E.DAP", "150000,120000,1.4,2,7,18000,\"101000\",\"010001\"\r\n10,500.5,\"CONCORDATA\",2\r\n");
    const CasoSUP caso = LeggiCasoSUP("INP_SUP_E.DAP");
    EXPECT_EQ(caso.ImportoBaseGara, 150000);
    EXPECT_EQ(caso.ImportoEseguiti, 120000);
    EXPECT_EQ(caso.PercIncentivo, 1.4);
    EXPECT_EQ(caso.OpzioneComplessita, 2);
    EXPECT_EQ(caso.QuotaResponsabile, 7);
    EXPECT_EQ(caso.OnorarioProgettazione, 18000);
    EXPECT_EQ(caso.AttivitaInterne, "101000");
    EXPECT_EQ(caso.AttivitaEsterne, "010001");
    EXPECT_EQ(caso.Acconti.PercRiduzione, 10);
    EXPECT_EQ(caso.Acconti.Acconti, 500.5);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");
    EXPECT_EQ(caso.Acconti.BaseRiduzione, 2);
}

// The advances dialog appends line 2 only when confirmed.
TEST(FileCasoSUP, SenzaRigaAccontiLeggeQuelliDiUnCasoNuovo) {
    test::CartellaTemporanea cartella;
    ScriviByte("INP_SUP_E.DAP", "0,0,0,4,100,0,\"000000\",\"111111\"\r\n");
    const CasoSUP caso = LeggiCasoSUP("INP_SUP_E.DAP");
    EXPECT_EQ(caso.OpzioneComplessita, 4);
    EXPECT_EQ(caso.AttivitaEsterne, "111111");
    test::AccontiNuovi(caso.Acconti);
}

TEST(FileCasoSUP, ScriveLaRigaDelCaso) {
    test::CartellaTemporanea cartella;
    CasoSUP caso;
    caso.ImportoBaseGara = 150000;
    caso.ImportoEseguiti = 120000.5;
    caso.PercIncentivo = 1.4;
    caso.OpzioneComplessita = 2;
    caso.OnorarioProgettazione = 18000;
    caso.AttivitaInterne = "101000";
    caso.AttivitaEsterne = "010001";
    ScritturaDati scrittura("INP_SUP_E.DAP");
    RecordCasoSUP(scrittura, caso);
    scrittura.salva();
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), "150000,120000.5,1.4,2,7,18000,\"101000\",\"010001\"\r\n");
}

// No dialog can write these: each is refused with the file's name.
TEST(FileCasoSUP, RifiutaIlFileCheNessunaFinestraScrive) {
    test::CartellaTemporanea cartella;
    for (const char* byte : {
             "",                                                     // empty
             "1,1,1,1,7,1,\"000000\"\r\n",                           // short line 1
             "1,1,1,1,7,1,\"00000\",\"000000\"\r\n",                 // five flags
             "1,1,1,1,7,1,\"000000\",\"0000001\"\r\n",               // seven flags
             "1,1,1,1,7,1,\"000200\",\"000000\"\r\n",                // a flag not 0 or 1
             "1,1,1,0,7,1,\"000000\",\"000000\"\r\n",                // option 0
             "1,1,1,5,7,1,\"000000\",\"000000\"\r\n",                // option 5
             "1,1,1,1,100.5,1,\"000000\",\"000000\"\r\n",            // quota beyond 100
             "1,1,1,1,-1,1,\"000000\",\"000000\"\r\n",               // negative quota
             "1,1,1.6,1,7,1,\"000000\",\"000000\"\r\n",              // incentive beyond 1.5
             "1,1,-0.1,1,7,1,\"000000\",\"000000\"\r\n",             // negative incentive
             "-1,1,1,1,7,1,\"000000\",\"000000\"\r\n",               // negative amount
             "1,-1,1,1,7,1,\"000000\",\"000000\"\r\n",               // negative executed
             "1,1,1,1,7,-1,\"000000\",\"000000\"\r\n",               // negative fee
             "1E13,1,1,1,7,1,\"000000\",\"000000\"\r\n",             // beyond the boxes
             "1,1,1,1,7,1,\"000000\",\"000000\"\r\n0,x,\"\",1\r\n",  // advances not a number
         })
        test::Rifiutato("INP_SUP_E.DAP", byte, LeggiCasoSUP);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoSUP, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_SUP_E.DAP", "150000,120000,1.4,2,7,18000,\"101000\",\"010001\"\r\n", LeggiCasoSUP,
                       RecordCasoSUP);
}

}  // namespace
}  // namespace velto
