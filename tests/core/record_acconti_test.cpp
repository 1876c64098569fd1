// The advances record read back after a fee kind's own items, and written.
#include "record_acconti.h"
#include "cartella_temporanea.h"
#include "errore_file.h"
#include "file_dati.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using velto::RecordAcconti;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

TEST(RecordAcconti, LettoDopoIRecordDelCaso) {
    struct Caso {
        const char* byte;                     // the whole input file
        std::optional<RecordAcconti> atteso;  // empty: the file is unreadable
    };
    const Caso casi[] = {
        // Written by the advances dialog.
        {"\"NORMALE\",3\r\n10,1234.56,\"CONCORDATA\",2\r\n", RecordAcconti{10, 1234.56, "CONCORDATA", 2}},
        {"\"NORMALE\",3\r\n0,0,\"\",1\r\n", RecordAcconti{}},
        // Never appended: the new-case values, with or without a last empty line.
        {"\"NORMALE\",3\r\n", RecordAcconti{}},
        {"\"NORMALE\",3\r\n\r\n", RecordAcconti{}},
        // Items on separate lines read alike.
        {"\"NORMALE\",3\r\n.5\r\n100\r\n\"\"\r\n3\r\n", RecordAcconti{0.5, 100, "", 3}},
        // Begun but cut short, or an item of the wrong kind: not a record.
        {"\"NORMALE\",3\r\n10,1234.56\r\n", std::nullopt},
        {"\"NORMALE\",3\r\n10,1234.56,\"CONCORDATA\",x\r\n", std::nullopt},
        {"\"NORMALE\",3\r\nuno,0,\"\",1\r\n", std::nullopt},
    };
    velto::test::CartellaTemporanea cartella;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.byte);
        ScriviByte("INP_PDL.DAP", caso.byte);
        velto::LetturaDati lettura("INP_PDL.DAP", velto::Origine::Programma);
        EXPECT_EQ(lettura.testo(), "NORMALE");
        EXPECT_EQ(lettura.intero(), 3);
        if (!caso.atteso) {
            EXPECT_THROW(velto::LeggiRecordAcconti(lettura), velto::ErroreFile);
            continue;
        }
        const RecordAcconti letto = velto::LeggiRecordAcconti(lettura);
        EXPECT_EQ(letto.PercRiduzione, caso.atteso->PercRiduzione);
        EXPECT_EQ(letto.Acconti, caso.atteso->Acconti);
        EXPECT_EQ(letto.TipoRiduzione, caso.atteso->TipoRiduzione);
        EXPECT_EQ(letto.BaseRiduzione, caso.atteso->BaseRiduzione);
    }
}

TEST(RecordAcconti, ScrittoSuUnaRiga) {
    velto::test::CartellaTemporanea cartella;
    velto::ScritturaDati scrittura("INP_COA_E.DAP");
    velto::ScriviRecordAcconti(scrittura, RecordAcconti{});
    velto::ScriviRecordAcconti(scrittura, RecordAcconti{12.5, 0.05, "CONCORDATA", 3});
    scrittura.salva();
    EXPECT_EQ(LeggiByte("INP_COA_E.DAP"), "0,0,\"\",1\r\n12.5,.05,\"CONCORDATA\",3\r\n");
}

}  // namespace
