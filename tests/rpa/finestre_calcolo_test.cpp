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
#include "registra_rpa.h"
#include "registro_messaggi.h"

namespace velto {
namespace {

using test::LeggiDocumento;
using test::ScriviByte;

// 10 hectares at 1:1.000: 10 x 865,000 = 8,650,000 Lire.
std::string Caso() {
    std::string caso = "0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n10,0,0,0,0,0,0\r\n";
    for (int i = 0; i < 3; ++i) caso += "0,0,0,0,0,0,0\r\n";
    caso += "0\r\n0\r\n";
    for (int j = 0; j < 18; ++j) caso += "0,0\r\n";
    return caso + "0\r\n0,0,\"\",1\r\n";
}

class CalcoloRPA : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraRPA();
        test::PreparaCartellaParcella("RPA", true);
        Gen.PercorsoWordProcessor = "/usr/bin/wp";
        // The criteria window comes first; closed, the calculation follows.
        test::AlProssimoModale([](QWidget* criteri) { criteri->close(); });
    }
    test::CartellaTemporanea cartella;
    test::RegistroMessaggi registro;
};

TEST_F(CalcoloRPA, DocumentoETotaleDellaParcella) {
    ScriviByte("INP_RPA.DAP", Caso());
    CalcolaParcella();
    EXPECT_TRUE(registro.messaggi.empty());
    EXPECT_EQ(Gen.ValoreAppoggio, 8650000);
    const std::string documento = LeggiDocumento("OUT_RPA.DOC");
    EXPECT_NE(documento.find("Onorario Base : Ettari 10 x 865.000 ="), std::string::npos);
    registro.DocumentoAperto("OUT_RPA.DOC");
}

TEST_F(CalcoloRPA, CasoIlleggibileMessaggioENessunDocumento) {
    ScriviByte("INP_RPA.DAP", "10,0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n");
    CalcolaParcella();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.contains("INP_RPA.DAP"));
    registro.NessunDocumento("OUT_RPA.DOC");
}

}  // namespace
}  // namespace velto
