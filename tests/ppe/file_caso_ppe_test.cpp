// The expropriation-plan case file: its two lines, and the files it refuses.
#include <gtest/gtest.h>

#include "caso_parcella.h"
#include "file_caso_ppe.h"

namespace velto {
namespace {

using test::LeggiByte;
using test::ScriviByte;

TEST(FileCasoPPE, LeggeIConteggiEIlRecordAcconti) {
    test::CartellaTemporanea cartella;
    ScriviByte("INP_PPE.DAP", "12,30,5,2,1\r\n10,500000,\"CONCORDATA\",2\r\n");
    const CasoPPE caso = LeggiCasoPPE("INP_PPE.DAP");
    EXPECT_EQ(caso.PartiteCatastali, 12);
    EXPECT_EQ(caso.ParticelleCatastali, 30);
    EXPECT_EQ(caso.ParticelleVerbale, 5);
    EXPECT_EQ(caso.FabbricatiVerbale, 2);
    EXPECT_EQ(caso.Frazionamenti, 1);
    EXPECT_EQ(caso.Acconti.PercRiduzione, 10);
    EXPECT_EQ(caso.Acconti.Acconti, 500000);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");
    EXPECT_EQ(caso.Acconti.BaseRiduzione, 2);
}

// The advances dialog appends line 2 only when confirmed.
TEST(FileCasoPPE, SenzaRigaAccontiLeggeQuelliDiUnCasoNuovo) {
    test::CartellaTemporanea cartella;
    ScriviByte("INP_PPE.DAP", "0,0,0,2,0\r\n");
    const CasoPPE caso = LeggiCasoPPE("INP_PPE.DAP");
    EXPECT_EQ(caso.FabbricatiVerbale, 2);
    test::AccontiNuovi(caso.Acconti);
}

TEST(FileCasoPPE, ScriveLaRigaDeiConteggi) {
    test::CartellaTemporanea cartella;
    CasoPPE caso;
    caso.PartiteCatastali = 12;
    caso.ParticelleCatastali = 30;
    caso.ParticelleVerbale = 5;
    caso.FabbricatiVerbale = 2;
    caso.Frazionamenti = 32767;
    ScritturaDati scrittura("INP_PPE.DAP");
    RecordCasoPPE(scrittura, caso);
    scrittura.salva();
    EXPECT_EQ(LeggiByte("INP_PPE.DAP"), "12,30,5,2,32767\r\n");
}

// No dialog can write these: each is refused with the file's name.
TEST(FileCasoPPE, RifiutaIlFileCheNessunaFinestraScrive) {
    test::CartellaTemporanea cartella;
    for (const char* byte : {
             "",                             // empty
             "12,30,5,2\r\n",                // short line 1
             "12,30,\"5\",2,1\r\n",          // a text for a count
             "12,30,5,2,abc\r\n",            // not a number
             "-1,0,0,0,0\r\n",               // negative count
             "0,32768,0,0,0\r\n",            // beyond 16 bits
             "0,0,0,0,1\r\n0,0,\"\"\r\n",    // advances record cut short
             "0,0,0,0,1\r\n0,x,\"\",1\r\n",  // advances not a number
         })
        test::Rifiutato("INP_PPE.DAP", byte, LeggiCasoPPE);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST(FileCasoPPE, TestiRilettiComeScritti) {
    test::CartellaTemporanea cartella;
    test::TestiRiletti("INP_PPE.DAP", "12,30,5,2,1\r\n", LeggiCasoPPE, RecordCasoPPE);
}

}  // namespace
}  // namespace velto
