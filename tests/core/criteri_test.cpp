/*
 * Tests how CRITERI.PER is read into a StatoGenerale and written back. The file holds 20 items on
 * four lines. With no file, the defaults apply and nothing is written until ScriviCriteriPer is
 * called. A whole file round-trips byte for byte. In a damaged file, each item that fails to read
 * keeps the value the state already had, and VociDanneggiate reports it keyed by its item number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "criteri_per.h"
#include "errore_file.h"
#include "velto_gen.h"

namespace {

using velto::test::LeggiByte;
using velto::test::ScriviByte;

const std::string kPredefiniti =
    "\"CALCOLATA\",\"UNITE\",\"ENTRO100KM\",0\r\n"
    "0,0,\"SI\",\"SI\"\r\n"
    "\"NO\",0,0,\"\"\r\n"
    "\"NO\",\"NO\",\"NO\",\"NO\",\"NO\",2,4,20\r\n";

// Differs from the defaults in most items, so the round trip shows that each one is read and
// written in its own place, including a quoted text with a comma and ".25".
const std::string kScelti =
    "\"ASSEGNATA\",\"SEPARATE\",\"OLTRE100KM\",12.5\r\n"
    "3,10,\"NO\",\"SI\"\r\n"
    "\"SI\",150.5,.25,\"Ing. Bianchi, presidente\"\r\n"
    "\"SI\",\"SI\",\"NO\",\"SI\",\"NO\",4,4,22\r\n";

TEST(Criteri, SenzaFileValgonoIPredefinitiEScrittiSonoQuattroRighe) {
    velto::test::CartellaTemporanea cartella;
    // Values that differ from the defaults, so the asserts below prove the defaults overwrote
    // them.
    velto::StatoGenerale stato;
    stato.CriterioCompensi = "CALABRIA";
    stato.PercIVA = 10;
    velto::VociDanneggiate danneggiate;
    // A missing file gives false and leaves danneggiate to the defaults path.
    EXPECT_FALSE(velto::LeggiCriteriPer(stato, danneggiate));
    EXPECT_EQ(stato.CriterioCompensi, "CALCOLATA");
    EXPECT_EQ(stato.PercIVA, 20);
    EXPECT_FALSE(std::filesystem::exists("CRITERI.PER"));  // reading never writes
    velto::ScriviCriteriPer(stato);
    EXPECT_EQ(LeggiByte("CRITERI.PER"), kPredefiniti);
}

TEST(Criteri, LettiEScrittiVocePerVoce) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("CRITERI.PER", kScelti);
    velto::StatoGenerale stato;
    velto::VociDanneggiate danneggiate;
    EXPECT_TRUE(velto::LeggiCriteriPer(stato, danneggiate));
    EXPECT_TRUE(danneggiate.Nessuna());
    EXPECT_EQ(stato.CriterioCompensi, "ASSEGNATA");
    EXPECT_EQ(stato.AliquoteDL, "SEPARATE");
    EXPECT_EQ(stato.ResidenzaCollaudatore, "OLTRE100KM");
    EXPECT_EQ(stato.PercCompensiAssegnata, 12.5);
    EXPECT_EQ(stato.DecimaliTabelle, 3);
    EXPECT_EQ(stato.DecimaliCompensi, 10);
    EXPECT_EQ(stato.CompensiSuMaggiorazione, "NO");
    EXPECT_EQ(stato.CompensiSuSorveglianza, "SI");
    EXPECT_EQ(stato.StampaParere, "SI");
    EXPECT_EQ(stato.QuotaFissaOrdine, 150.5);
    EXPECT_EQ(stato.QuotaPercOrdine, 0.25);
    EXPECT_EQ(stato.PresidenteOrdine, "Ing. Bianchi, presidente");
    EXPECT_EQ(stato.StampaSpeseAggiuntive, "SI");
    EXPECT_EQ(stato.ContributoInarcassa, "SI");
    EXPECT_EQ(stato.ContributoINPS, "NO");
    EXPECT_EQ(stato.ApplicaIVA, "SI");
    EXPECT_EQ(stato.TassaOrdine, "NO");
    EXPECT_EQ(stato.PercInarcassa, 4);
    EXPECT_EQ(stato.PercINPS, 4);
    EXPECT_EQ(stato.PercIVA, 22);
    std::filesystem::remove("CRITERI.PER");
    velto::ScriviCriteriPer(stato);
    EXPECT_EQ(LeggiByte("CRITERI.PER"), kScelti);
}

// A damaged file: a criterion that does not read keeps the value it had,
// the criteria before and after it are read, and each damaged one is named
// by its place. Once the file has no more to give, that is said once.
TEST(Criteri, FileGuastoLeggeLeVociPuliteDopoQuelleDanneggiate) {
    velto::test::CartellaTemporanea cartella;
    struct Caso {
        std::string byte;
        std::map<int, std::string> danneggiate;
        const char* criterio;
        std::uint8_t decimali;
        const char* parere;
        double iva;
    };
    // Dropping the last 5 bytes (",22\r\n") loses only item 20, so PercIVA keeps its seeded 10.
    const Caso casi[] = {
        {kScelti.substr(0, kScelti.size() - 5),
         {{20, "IL FILE FINISCE PRIMA DEL DATO N. 20 (RIGA 4)"}},
         "ASSEGNATA",
         3,
         "SI",
         10},
        // A comma for the point: 12 and 5 read as two items, then the file ends.
        {"\"ASSEGNATA\",\"UNITE\",\"ENTRO100KM\",12,5\r\n",
         {{6, "IL FILE FINISCE PRIMA DEL DATO N. 6 (RIGA 2)"}},
         "ASSEGNATA",
         5,
         "NO",
         10},
        {"\"CALCOLATA\",\"UNITE\",\"ENTRO100KM\",0\r\n300,0,\"SI\",\"SI\"\r\n\"SI\",0,0,\"\"\r\n"
         "\"NO\",\"NO\",\"NO\",\"NO\",\"NO\",2,quattro,22\r\n",
         {{5, "IL DATO N. 5 (RIGA 2) VALE 300, FUORI DAI LIMITI DA 0 A 10"},
          {19, "IL DATO N. 19 (RIGA 4) \"quattro\" NON È UN NUMERO"}},
         "CALCOLATA",
         7,
         "SI",
         22},
        // The order's fee switch opens a text that runs to the end of the file.
        {kScelti.substr(0, kScelti.find("\"NO\",4,4,22")) + "\"NO,4,4,22\r\n",
         {{17, "IL DATO N. 17 (RIGA 4) NON HA LE VIRGOLETTE DI CHIUSURA"}},
         "ASSEGNATA",
         3,
         "SI",
         10},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.byte);
        ScriviByte("CRITERI.PER", caso.byte);
        velto::StatoGenerale stato;
        // Seeded with non-default values so each expectation shows whether an item was read or
        // kept.
        stato.CriterioCompensi = "CALABRIA";
        stato.DecimaliTabelle = 7;
        stato.PercIVA = 10;
        velto::VociDanneggiate danneggiate;
        // True whenever the file exists, however damaged it is.
        EXPECT_TRUE(velto::LeggiCriteriPer(stato, danneggiate));
        EXPECT_EQ(danneggiate.Motivi(), caso.danneggiate);
        EXPECT_EQ(stato.CriterioCompensi, caso.criterio);
        EXPECT_EQ(stato.DecimaliTabelle, caso.decimali);
        EXPECT_EQ(stato.StampaParere, caso.parere);
        EXPECT_EQ(stato.PercIVA, caso.iva);
    }
}

}  // namespace
