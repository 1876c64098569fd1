#include <QScreen>

#include "applicazione.h"
#include "frmGEN_Main.h"
#include "registra_moduli.h"

int main(int argc, char** argv) {
    velto::Applicazione app(argc, argv);
    QApplication::setApplicationName("VELTO");
    // Fee kinds, utilities and structural tools register their routines and
    // windows before the menus are built.
    velto::RegistraModuli();
    velto::frmGEN_Main finestra;
    if (!finestra.Carica())
        return 0;  // the user has been told why
    // The whole screen also where no window manager maximizes it.
    finestra.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    finestra.showMaximized();
    return app.exec();
}
