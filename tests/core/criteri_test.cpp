#include <gtest/gtest.h>

#include <filesystem>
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

const std::string kScelti =
    "\"ASSEGNATA\",\"SEPARATE\",\"OLTRE100KM\",12.5\r\n"
    "3,10,\"NO\",\"SI\"\r\n"
    "\"SI\",150.5,.25,\"Ing. Bianchi, presidente\"\r\n"
    "\"SI\",\"SI\",\"NO\",\"SI\",\"NO\",4,4,22\r\n";

TEST(Criteri, SenzaFileValgonoIPredefinitiEScrittiSonoQuattroRighe) {
    velto::test::CartellaTemporanea cartella;
    velto::StatoGenerale stato;
    stato.CriterioCompensi = "CALABRIA";
    stato.PercIVA = 10;
    EXPECT_FALSE(velto::LeggiCriteriPer(stato));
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
    EXPECT_TRUE(velto::LeggiCriteriPer(stato));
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

// A damaged file: the criteria read before the item that fails are in the
// state, the others as they were (the window that shows them tells the file
// as damaged).
TEST(Criteri, FileGuastoLasciaLeVociLetteEIlResto) {
    velto::test::CartellaTemporanea cartella;
    struct Caso {
        std::string byte;
        const char* criterio;
        double percentuale;  // the agreed percentage
        std::uint8_t decimali;
        double iva;
    };
    const Caso casi[] = {
        {kScelti.substr(0, kScelti.size() - 5), "ASSEGNATA", 12.5, 3, 10},  // ends before the VAT
        // A comma for the point: 12 and 5 read as two items, then the file ends.
        {"\"ASSEGNATA\",\"UNITE\",\"ENTRO100KM\",12,5\r\n", "ASSEGNATA", 12, 5, 10},
        {"\"CALCOLATA\",\"UNITE\",\"ENTRO100KM\",0\r\n300,0,\"SI\",\"SI\"\r\n", "CALCOLATA", 0, 7, 10},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.byte);
        ScriviByte("CRITERI.PER", caso.byte);
        velto::StatoGenerale stato;
        stato.CriterioCompensi = "CALABRIA";
        stato.DecimaliTabelle = 7;
        stato.PercIVA = 10;
        EXPECT_THROW(velto::LeggiCriteriPer(stato), velto::ErroreFile);
        EXPECT_EQ(stato.CriterioCompensi, caso.criterio);
        EXPECT_EQ(stato.PercCompensiAssegnata, caso.percentuale);
        EXPECT_EQ(stato.DecimaliTabelle, caso.decimali);
        EXPECT_EQ(stato.PercIVA, caso.iva);
    }
}

}  // namespace
