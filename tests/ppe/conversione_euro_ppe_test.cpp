// Euro conversion of a saved expropriation-plan case.
#include <gtest/gtest.h>

#include "conversione_euro_ppe.h"
#include "prova_conversione.h"

namespace velto {
namespace {

class ConversioneEuroPPETest : public test::ProvaConversione {
protected:
    ConversioneEuroPPETest() : ProvaConversione({"PPE"}, ConversioneEuroPPE) {}
};

// The counts are copied; the advances 500,000 / 1936.27 = 258.228.. go half
// up to 258.23; the reduction percentage, kind and base are copied.
TEST_F(ConversioneEuroPPETest, ConteggiCopiatiAccontiInEuro) {
    EXPECT_EQ(Converti("12,30,5,2,1\r\n10,500000,\"CONCORDATA\",2\r\n",
                       {"Comune di Citt\xe0", "Strada provinciale", "Delibera n. 5", ""}),
              "12,30,5,2,1\r\n10,258.23,\"CONCORDATA\",2\r\n");
}

// A Lire case saved without its advances line: the Euro case gets the
// new-case record written out.
TEST_F(ConversioneEuroPPETest, SenzaRigaAccontiScriveQuelliDiUnCasoNuovo) {
    EXPECT_EQ(Converti("0,0,0,2,0\r\n", {"A", "B", "", ""}), "0,0,0,2,0\r\n0,0,\"\",1\r\n");
}

// A file that does not read, or a missing header: the error names the file
// and neither Euro file is touched.
TEST_F(ConversioneEuroPPETest, FileIlleggibileNonCambiaNulla) {
    const std::string intestazione = test::IntestazioneLire({"A", "B", "", ""});
    const Rifiuto casi[] = {
        {std::nullopt, "12,30,5,2,1\r\n", "INT_PPE.DAP"},
        {intestazione, "12,30,5\r\n", "INP_PPE.DAP"},
        {intestazione, "12,30,5,2,40000\r\n", "INP_PPE.DAP"},
        {intestazione, "1,1,1,1,1\r\n0,0,\"\",1\r\n7\r\n", "INP_PPE.DAP"},
    };
    for (const Rifiuto& caso : casi) Rifiutata(caso, "intestazione euro precedente", "caso euro precedente");
}

}  // namespace
}  // namespace velto
