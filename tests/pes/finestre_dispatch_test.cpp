// The appraisal statement reached as the program reaches it: the calculation
// dispatch with the criteria window, the document and the word processor.
#include "avvio_programma.h"
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "registra_pes.h"
#include "velto_gen.h"

#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::LeggiByte;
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
        std::string utente = "\"Rossi Mario\"\r\n";
        for (int voce = 2; voce <= 13; ++voce) utente += "\"\"\r\n";
        ScriviByte("UTENTE.DAG", utente + "\"Ingegnere\"\r\n");
        ScriviByte("INT_PES.DAP", "\"Comune di Roma\"\r\n\"Stima\"\r\n\"\"\r\n\"\"\r\n");
        ScriviByte("INP_PES.DAP", std::string("1\r\n\"5\",\"") + (leggibile ? "1" : "0") +
                                      "\",\"SOMMARIA\",1000000,10\r\n0,0,\"\",1\r\n");
        std::vector<QStringList> avvii;
        velto::ImpostaAvviatore([&](const QString& programma, const QStringList& argomenti) {
            avvii.push_back(QStringList{programma} + argomenti);
            return true;
        });
        CatenaDialoghi catena;
        catena.Premi("frmPER_Criteri", {{"Option2", true}}, "btnOK");
        if (!leggibile)
            catena.Messaggio("INP_PES.DAP");
        catena.Esegui(velto::CalcolaParcella);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        if (leggibile) {
            ASSERT_EQ(avvii.size(), 1u);
            EXPECT_EQ(avvii[0], (QStringList{"/usr/bin/xdg-open", "OUT_PES.DOC"}));
            EXPECT_NE(LeggiByte("OUT_PES.DOC").find(" 0,5 x 1,1 x 2,7594% x 1.000.000"), std::string::npos);
        } else {
            EXPECT_TRUE(avvii.empty());
            EXPECT_FALSE(std::filesystem::exists("OUT_PES.DOC"));
        }
    }
}

}  // namespace
