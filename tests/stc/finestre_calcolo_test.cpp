// The statement of a condition-survey case asked for from the menu: the
// dispatch opens the document, shows the criteria, runs the registered
// calculation and hands the document to the word processor, or, when the
// revaluation cannot be made, says why and hands over nothing.
#include "dispatch_parcelle.h"
#include "modale.h"
#include "parcella_atteso.h"
#include "registra_stc.h"
#include "registro_messaggi.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using velto::Gen;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

// IND.CFG of 21 years on one base, every index 100 but that of June 1999.
std::string FileIndici(const char* giugno1999) {
    std::string testo = "\"indici\"\r\n";
    for (int anno = 1981; anno <= 2001; ++anno) {
        testo += "\"\",1995";
        for (int mese = 1; mese <= 12; ++mese)
            testo += anno == 1999 && mese == 6 ? std::string(",") + giugno1999 : ",100";
        testo += "\r\n";
    }
    return testo;
}

class CalcoloSTC : public ::testing::Test {
protected:
    void SetUp() override {
        velto::RegistraSTC();
        velto::test::PreparaCartellaParcella("STC", true);
        Gen.PercorsoWordProcessor = "/usr/bin/wp";
        ScriviByte("INP_STC.DAP", "3000,0,0,0,0,1999,6,0\r\n");
    }
    // The criteria window before the calculation, closed from its close box.
    static void Calcola() {
        velto::test::AlProssimoModale([](QWidget* criteri) { criteri->close(); });
        velto::CalcolaParcella();
    }
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
};

TEST_F(CalcoloSTC, DocumentoAlWordProcessor) {
    ScriviByte("IND.CFG", FileIndici("110"));
    Calcola();
    EXPECT_TRUE(registro.messaggi.empty());
    registro.DocumentoAperto("OUT_STC.DOC");
    EXPECT_NE(
        LeggiDocumento("OUT_STC.DOC").find("Rivalutazione monetaria Onorario                       L.         28.500"),
        std::string::npos);
}

// June 1999 without its index: the message names IND.CFG, no document.
TEST_F(CalcoloSTC, RivalutazioneImpossibileNessunDocumento) {
    ScriviByte("IND.CFG", FileIndici("0"));
    Calcola();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_TRUE(registro.messaggi[0].testo.contains("IND.CFG")) << registro.messaggi[0].testo.toStdString();
    registro.NessunDocumento("OUT_STC.DOC");
}

}  // namespace
