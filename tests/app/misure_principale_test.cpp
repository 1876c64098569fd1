// The main window and the calculator beside it, as the program shows them:
// the main window restored from maximised stands inside the screen, title
// bar and all; the calculator closed from its close box and opened again
// stands where it stood. Run also on an X display under a window manager
// (CMakeLists.txt), where the frames are real.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "cartella_temporanea.h"
#include "frmGEN_Main.h"
#include "misure_comune.h"
#include "misure_finestra.h"
#include "modale.h"

namespace {

class MisurePrincipale : public velto::test::ProvaMisure {
protected:
    // The main window as the program starts it, its menus built from what
    // the modules registered: loaded, its splash closed, shown maximised.
    void Avvia() {
        velto::test::ScriviByte("EDITOR.PER", "\"/bin/sh\",\"/bin/cat\",\"\"\r\n");  // both programs exist
        principale = std::make_unique<velto::frmGEN_Main>();
        ASSERT_TRUE(principale->Carica());
        velto::test::AlProssimoModale([](QWidget* splash) {
            QKeyEvent tasto(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(splash, &tasto);
        });
        principale->PrimaAttivazione();
        principale->MostraIngrandita();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return principale->isMaximized(); }));
        QTest::qWait(200);  // a window manager's frame
    }

    std::unique_ptr<velto::frmGEN_Main> principale;
};

TEST_F(MisurePrincipale, RipristinataDentroLoSchermo) {
    Avvia();
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        const QRect ingrandita = principale->frameGeometry();
        principale->showNormal();
        // The window manager's restore comes, then the window's answer. The
        // maximised window is inside the screen: only once it has left its
        // maximised place has the restore come.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                return principale->frameGeometry() != ingrandita &&
                       velto::test::FuoriDalloSchermo(*principale).isEmpty();
            },
            3000));
        QTest::qWait(200);
        difetti << velto::test::FuoriDalloSchermo(*principale);
        EXPECT_FALSE(principale->isMaximized());
        principale->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([this] { return principale->isMaximized(); }));
        QTest::qWait(200);
    }
}

// Opened three times from its menu item, closed each time from its close
// box: the window measures compare each opening with the first.
TEST_F(MisurePrincipale, CalcolatriceDoveStava) {
    Avvia();
    auto* voce = principale->findChild<QAction*>("UTIL_CALCOLATRICE");
    ASSERT_NE(voce, nullptr);
    for (int volta = 1; volta <= 3; ++volta) {
        SCOPED_TRACE(volta);
        voce->trigger();
        QWidget* calcolatrice = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* finestra : QApplication::topLevelWidgets())
                if (finestra->objectName() == "frmUTI_CALCOLATRI" && finestra->isVisible())
                    calcolatrice = finestra;
            return calcolatrice != nullptr;
        }));
        QTest::qWait(200);  // placed by the window manager
        Misura(*calcolatrice);
        difetti << velto::test::FuoriDalloSchermo(*calcolatrice);
        calcolatrice->close();
        ASSERT_TRUE(QTest::qWaitFor([calcolatrice] { return !calcolatrice->isVisible(); }));
    }
}

}  // namespace
