// The appraisal statement reached as the program reaches it: the calculation
// dispatch with the criteria window, the document and the word processor.
#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "parcella_atteso.h"
#include "registra_pes.h"
#include "registro_messaggi.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

class DispatchPES : public ::testing::Test {
protected:
    void SetUp() override { velto::RegistraPES(); }
    velto::test::CartellaTemporanea cartella;
};

// A case that reads gives the document, opened in the word processor (its
// fee worked out in parcella_pes_test.cpp: 15.176 Lire); one whose class is
// not in Tabella F gives the message naming the file and no document.
TEST_F(DispatchPES, CalcoloDalDispatch) {
    for (const bool leggibile : {true, false}) {
        SCOPED_TRACE(leggibile ? "caso leggibile" : "classe fuori tabella");
        std::filesystem::remove("OUT_PES.DOC");
        Gen.ModoLire = -1;
        Gen.CodiceParcella = "PES";
        Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        velto::test::ScriviUtenteEssenziale();
        ScriviByte("INT_PES.DAP", "\"Comune di Roma\"\r\n\"Stima\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("INP_PES.DAP", std::string("1\r\n\"5\",\"") + (leggibile ? "1" : "0") +
                                      "\",\"SOMMARIA\",1000000,10\r\n0,0,\"\",1\r\n");
        velto::test::RegistroAvvii registro;
        CatenaDialoghi catena;
        catena.Criteri({{"Option2", true}});
        if (!leggibile)
            catena.Messaggio("INP_PES.DAP");
        catena.EseguiCompleta(velto::CalcolaParcella);
        if (leggibile) {
            registro.DocumentoAperto("OUT_PES.DOC", "/usr/bin/xdg-open");
            EXPECT_NE(LeggiDocumento("OUT_PES.DOC").find(" 0,5 x 1,1 x 2,7594% x 1.000.000"), std::string::npos);
        } else {
            registro.NessunDocumento("OUT_PES.DOC");
        }
    }
}

}  // namespace
