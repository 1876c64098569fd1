#include "applicazione.h"
#include "frmGEN_Main.h"
#include "registra_moduli.h"
#include "traccia_avvio.h"

int main(int argc, char** argv) {
    const velto::TracciaAvvio traccia;
    velto::Applicazione app(argc, argv);
    QApplication::setApplicationName("VELTO");
    traccia.Tappa("applicazione");
    // Fee kinds, utilities and structural tools register their routines and
    // windows before the menus are built.
    velto::RegistraModuli();
    traccia.Tappa("moduli");
    velto::frmGEN_Main finestra;
    traccia.Tappa("finestra");
    if (!finestra.Carica())
        return 0;  // the user has been told why
    traccia.Tappa("caricata");
    finestra.MostraIngrandita();
    traccia.Tappa("mostrata");
    traccia.PrimoQuadro(finestra);
    return app.exec();
}
