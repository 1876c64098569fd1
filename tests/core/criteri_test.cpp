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

TEST(Criteri, FileGuastoNonToccaIlQuadro) {
    velto::test::CartellaTemporanea cartella;
    for (const std::string& guasto : std::vector<std::string>{
             kScelti.substr(0, kScelti.size() - 5),              // ends before the VAT
             "\"ASSEGNATA\",\"UNITE\",\"ENTRO100KM\",12,5\r\n",  // a comma for the point shifts every item
             "\"CALCOLATA\",\"UNITE\",\"ENTRO100KM\",0\r\n300,0,\"SI\",\"SI\"\r\n"}) {
        ScriviByte("CRITERI.PER", guasto);
        velto::StatoGenerale stato;
        stato.CriterioCompensi = "CALABRIA";
        EXPECT_THROW(velto::LeggiCriteriPer(stato), velto::ErroreFile) << guasto;
        EXPECT_EQ(stato.CriterioCompensi, "CALABRIA");
        EXPECT_EQ(stato.PercIVA, 20);
    }
}

}  // namespace
