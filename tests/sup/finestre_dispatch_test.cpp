// The procedure-support statement reached as the program reaches it: the
// calculation dispatch of the Euro fee menu.
#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "parcella_atteso.h"
#include "registra_sup.h"
#include "registro_messaggi.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

class DispatchSUP : public ::testing::Test {
protected:
    void SetUp() override { velto::RegistraSUP(); }
    velto::test::CartellaTemporanea cartella;
};

// Outside services 1, 2, 6 on a fee of 20,000.00 with complete works, under
// the default criterion and a table of 30 % (k = 1.3): 20,000 x 25 x 75 x
// 1.3 / 10000 = 4,875.00. A case that does not read leaves no document.
TEST_F(DispatchSUP, CalcoloDalDispatch) {
    for (const bool leggibile : {true, false}) {
        SCOPED_TRACE(leggibile ? "caso leggibile" : "caso troncato");
        std::filesystem::remove("OUT_SUP_E.DOC");
        Gen.ModoLire = 0;
        Gen.CodiceParcella = "SUP";
        Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        velto::test::ScriviUtenteEssenziale();
        ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,30,\"fino a un miliardo\"\r\n");
        ScriviByte("INT_SUP_E.DAP", "\"Comune di Roma\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("INP_SUP_E.DAP", leggibile ? "200000,200000,1.35,1,7,20000,\"000000\",\"110001\"\r\n"
                                              : "200000,200000,1.35,1,7,20000,\"000000\"\r\n");
        velto::test::RegistroAvvii registro;
        CatenaDialoghi catena;
        // The table criterion is not the one a support fee expects: the
        // criteria window says so, and the user goes on with it.
        catena.Messaggio("IN ACCORDO CON IL TIPO DI PARCELLA").Criteri();
        if (!leggibile)
            catena.Messaggio("INP_SUP_E.DAP");
        catena.EseguiCompleta(velto::CalcolaParcella);
        if (leggibile) {
            registro.DocumentoAperto("OUT_SUP_E.DOC", "/usr/bin/xdg-open");
            EXPECT_NE(LeggiDocumento("OUT_SUP_E.DOC")
                          .find(" 25% x 20.000,00 x 75% x 1,3 =                         \x80      4.875,00"),
                      std::string::npos);
        } else {
            registro.NessunDocumento("OUT_SUP_E.DOC");
        }
    }
}

}  // namespace
