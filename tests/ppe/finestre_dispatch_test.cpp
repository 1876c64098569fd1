// The expropriation-plan statement reached as the program reaches it: the
// calculation dispatch, which binds its scratch total to the statement's.
#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "parcella_atteso.h"
#include "registra_ppe.h"
#include "registro_messaggi.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

const std::string Intestazione = "\"Comune di Roma\"\r\n\"Variante SP 12\"\r\n\"\"\r\n\"\"\r\n";

class DispatchPPE : public ::testing::Test {
protected:
    void SetUp() override { velto::RegistraPPE(); }
    velto::test::CartellaTemporanea cartella;
};

// The dispatch binds its scratch total to the statement's total: 4,854,000
// Lire for the case of every fee item (2,506.88 Euro, worked out in
// parcella_ppe_test.cpp). A case that does not read leaves no document.
TEST_F(DispatchPPE, CalcoloDalDispatch) {
    for (const bool leggibile : {true, false}) {
        SCOPED_TRACE(leggibile ? "caso leggibile" : "caso troncato");
        std::filesystem::remove("OUT_PPE.DOC");
        Gen.ModoLire = -1;
        Gen.CodiceParcella = "PPE";
        Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        Gen.ValoreAppoggio = 0;
        velto::test::ScriviUtenteEssenziale();
        ScriviByte("INT_PPE.DAP", Intestazione);
        ScriviByte("INP_PPE.DAP", leggibile ? "12,30,5,2,1\r\n0,0,\"\",1\r\n" : "12,30,5,2\r\n");
        velto::test::RegistroAvvii registro;
        CatenaDialoghi catena;
        catena.Criteri();
        if (!leggibile)
            catena.Messaggio("INP_PPE.DAP");
        catena.EseguiCompleta(velto::CalcolaParcella);
        if (leggibile) {
            EXPECT_EQ(Gen.ValoreAppoggio, 4854000);
            registro.DocumentoAperto("OUT_PPE.DOC", "/usr/bin/xdg-open");
            EXPECT_NE(LeggiDocumento("OUT_PPE.DOC").find("2.506,88"), std::string::npos);
        } else {
            registro.NessunDocumento("OUT_PPE.DOC");
        }
    }
}

}  // namespace
