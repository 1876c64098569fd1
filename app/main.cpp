#include <QApplication>
#include <QScreen>

#include "frm_gen_main.h"
#include "registra_pdl.h"
#include "registra_ppe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VELTO");
    // Fee kinds, settings dialogs, utilities and structural tools register
    // their routines and windows here (registro.h), before the menus are built.
    velto::RegistraPDL();
    velto::RegistraPPE();
    velto::frmGEN_Main finestra;
    if (!finestra.Carica())
        return 0;  // the user has been told why
    // The whole screen also where no window manager maximizes it.
    finestra.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    finestra.showMaximized();
    return app.exec();
}
