// Widget tests run with the program's own application object (offscreen
// platform, set by CTest), so that a handler's exception ends as the
// program's message, as it does for the user.
// Run by hand without CTest's environment, the binary gets the offscreen
// platform too. Every test starts from the program's state at start-up
// (see stato_pulito.h), with no window of the program loaded.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "applicazione.h"
#include "avvio_programma.h"
#include "finestra.h"
#include "messaggio.h"
#include "modale.h"
#include "stato_pulito.h"

namespace {

// On the offscreen platform a hidden window stays the focus window, and
// showing it again never activates it. A throwaway window takes the focus
// and goes, taking it away: the next test starts as a new process does, with
// no focus window.
void NessunaFinestraAttiva() {
    if (!QGuiApplication::focusWindow())
        return;
    QWidget passante;
    passante.show();
    if (!QTest::qWaitForWindowActive(&passante))
        ADD_FAILURE() << "the focus window of the test before could not be dropped";
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    velto::Applicazione app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    velto::test::AzzeraPrimaDiOgniTest([] {
        velto::test::AnnullaAttesaModali();
        velto::ScaricaFinestre();
        // The unloaded controls go now, not in some later test's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NessunaFinestraAttiva();
        velto::ImpostaRisponditore({});
        velto::ImpostaAvviatore({});
    });
    velto::test::InstallaStatoPulito();
    return RUN_ALL_TESTS();
}
