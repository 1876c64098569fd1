// The bare window the program's start-up is measured against: a Qt main
// window with the program's nine top menus, one item each, and nothing else.
//
//   nuda                   shown as Qt leaves it (without a window manager:
//                          at its natural size)
//   nuda --schermo-intero  over the whole screen, as the program places its
//                          main window: the same window pixels to paint
//
// VELTO_TRACCIA_AVVIO works as in the program (traccia_avvio.h).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "traccia_avvio.h"

int main(int argc, char** argv) {
    const velto::TracciaAvvio traccia;
    QApplication app(argc, argv);
    traccia.Tappa("applicazione");
    QMainWindow finestra;
    finestra.setWindowTitle("NUDA");
    for (const char* menu : {"FILE", "CONFIGURAZIONE", "PERSONALIZZAZIONE", "UTILITÀ", "PARCELLE ( £ )",
                             "PARCELLE ( € )", "INARCASSA", "GADGET", "AIUTO"})
        finestra.menuBar()->addMenu(menu)->addAction("voce");
    traccia.Tappa("finestra");
    if (QApplication::arguments().contains("--schermo-intero"))
        finestra.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    finestra.showMaximized();
    traccia.Tappa("mostrata");
    traccia.PrimoQuadro(finestra);
    return app.exec();
}
