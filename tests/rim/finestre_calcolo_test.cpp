// The statement reached as the user reaches it: the "Calcolo" dispatch with
// the criteria window, the fee total bound to ValoreAppoggio, the document
// handed to the word processor; a case file that does not read gives its
// message and no document.
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "dispatch_parcelle.h"
#include "modale.h"
#include "parcella_atteso.h"
#include "registra_rim.h"
#include "registro_messaggi.h"

namespace velto {
namespace {

using test::LeggiDocumento;
using test::ScriviByte;

// 120.5 m2 of regular plan at 1:10: 120.5 x 770 = 92,785 Lire.
const std::string kCaso =
    "120.5,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
    "0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0,\"\",1\r\n";

class CalcoloRIM : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraRIM();
        test::PreparaCartellaParcella("RIM", true);
        Gen.PercorsoWordProcessor = "/usr/bin/wp";
        // The criteria window comes first; closed, the calculation follows.
        test::AlProssimoModale([](QWidget* criteri) { criteri->close(); });
    }
    test::CartellaTemporanea cartella;
    test::RegistroMessaggi registro;
};

TEST_F(CalcoloRIM, DocumentoETotaleDellaParcella) {
    ScriviByte("INP_RIM.DAP", kCaso);
    CalcolaParcella();
    EXPECT_TRUE(registro.messaggi.empty());
    EXPECT_EQ(Gen.ValoreAppoggio, 92785);
    const std::string documento = LeggiDocumento("OUT_RIM.DOC");
    EXPECT_NE(documento.find("Onorario Base :  mq. 120,5 x 770 ="), std::string::npos);
    registro.DocumentoAperto("OUT_RIM.DOC");
}

TEST_F(CalcoloRIM, CasoIlleggibileMessaggioENessunDocumento) {
    ScriviByte("INP_RIM.DAP", "120.5,0,0,0\r\n0,0,0,0\r\n");
    CalcolaParcella();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.contains("INP_RIM.DAP"));
    registro.NessunDocumento("OUT_RIM.DOC");
}

}  // namespace
}  // namespace velto
