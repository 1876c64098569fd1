// The expropriation-plan statement reached as the program reaches it: the
// calculation dispatch, which binds its scratch total to the statement's.
#include "avvio_programma.h"
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "registra_ppe.h"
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
        std::string utente = "\"Rossi Mario\"\r\n";
        for (int voce = 2; voce <= 13; ++voce) utente += "\"\"\r\n";
        ScriviByte("UTENTE.DAG", utente + "\"Ingegnere\"\r\n");
        ScriviByte("INT_PPE.DAP", Intestazione);
        ScriviByte("INP_PPE.DAP", leggibile ? "12,30,5,2,1\r\n0,0,\"\",1\r\n" : "12,30,5,2\r\n");
        std::vector<QStringList> avvii;
        velto::ImpostaAvviatore([&](const QString& programma, const QStringList& argomenti) {
            avvii.push_back(QStringList{programma} + argomenti);
            return true;
        });
        CatenaDialoghi catena;
        catena.Premi("frmPER_Criteri", {}, "btnOK");
        if (!leggibile)
            catena.Messaggio("INP_PPE.DAP");
        catena.Esegui(velto::CalcolaParcella);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        if (leggibile) {
            EXPECT_EQ(Gen.ValoreAppoggio, 4854000);
            ASSERT_EQ(avvii.size(), 1u);
            EXPECT_EQ(avvii[0], (QStringList{"/usr/bin/xdg-open", "OUT_PPE.DOC"}));
            EXPECT_NE(LeggiByte("OUT_PPE.DOC").find("2.506,88"), std::string::npos);
        } else {
            EXPECT_TRUE(avvii.empty());
            EXPECT_FALSE(std::filesystem::exists("OUT_PPE.DOC"));
        }
    }
}

}  // namespace
