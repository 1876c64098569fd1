// The menu items of the registered utilities are enabled.
#include <QAction>
#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "registra_utilita.h"

namespace {

TEST(MenuUtilita, VociAbilitate) {
    velto::test::CartellaTemporanea cartella;
    // The utilities are registered before the main window is built, and the test then inspects
    // that window.
    velto::RegistraUtilita();
    velto::frmGEN_Main principale;
    // Each action is looked up by object name among the window's children. Streaming the name
    // makes a failure say which item was disabled.
    for (const char* voce : {"UTIL_CALCOLATRICE", "UTIL_OV_CL_COMBO", "UTIL_PERC_COMBO"})
        EXPECT_TRUE(velto::test::Figlio<QAction>(principale, voce)->isEnabled()) << voce;
}

}  // namespace
