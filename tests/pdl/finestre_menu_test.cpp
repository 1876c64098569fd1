// The "Input Dati" items of the design and works-direction fee in both fee
// menus reach its case input with the case files of their currency.
#include "catena_dialoghi.h"
#include "cartella_temporanea.h"
#include "frm_gen_main.h"
#include "registra_input_pdl.h"
#include "velto_gen.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

QAction* Voce(QWidget& finestra, const QString& nome) {
    for (QAction* voce : finestra.findChildren<QAction*>())
        if (voce->objectName() == nome)
            return voce;
    return nullptr;
}

TEST(MenuPDL, VociInputDatiAttiveNelleDueValute) {
    velto::test::CartellaTemporanea cartella;
    velto::RegistraInputPDL();
    velto::frmGEN_Main principale;
    for (const auto& [nome, modoLire, file] : {std::tuple{"PARCELLE_PDL_ID", -1, "INP_PDL.DAP"},
                                               std::tuple{"PARCELLE_PDL_E_ID", 0, "INP_PDL_E.DAP"}}) {
        SCOPED_TRACE(nome);
        QAction* voce = Voce(principale, nome);
        ASSERT_NE(voce, nullptr);
        EXPECT_TRUE(voce->isEnabled());
        velto::Gen.ModoLire = modoLire;
        velto::test::CatenaDialoghi catena;
        catena.Chiudi("frmGEN_Intestazione");
        catena.Esegui([voce] { voce->trigger(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(velto::Gen.CodiceParcella, "PDL");
        EXPECT_EQ(velto::Gen.FileDati, file);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace
