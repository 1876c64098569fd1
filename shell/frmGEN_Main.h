#pragma once
// The main window: the program's start, its menus and its end.
//
//   frmGEN_Main finestra;            // menus built: register first (registro.h)
//   if (!finestra.Carica()) return;  // start-up refused: the program ends
//   finestra.MostraIngrandita();     // first frame drawn: splash, program paths
//
// Restored from maximised, the window stands inside the screen's available
// area, its frame and title bar too, at the picture's natural size (less
// where the screen is smaller), centred.
#include <QMainWindow>

#include "presa_cartella.h"

class QMenu;

namespace velto {

class frmGEN_Main : public QMainWindow {
    Q_OBJECT
public:
    frmGEN_Main();

    // Start-up: screen check, the working folder entered
    // (cartella_di_lavoro.h) and claimed (presa_cartella.h) for as long as
    // the window lives, the temporary files that the program's saves cut
    // short left in it removed, program paths, criteria, incomes and
    // professional's files. False when the program must end (the user has
    // been told why).
    bool Carica();

    // Shown maximised; where no window manager maximises it, as large as
    // the available screen all the same.
    void MostraIngrandita();

    // First activation: the splash, then the program-paths window until the
    // word processor and the text editor both exist, and at least once when
    // EDITOR.PER is damaged; then the criteria window when CRITERI.PER is.
    // Later calls do nothing.
    void PrimaAttivazione();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // The window manager restores the geometry the window had before it
    // was maximised, which may be the whole screen with the frame beyond
    // it: the geometry it gives is looked at as it comes.
    void changeEvent(QEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void creaMenu();
    void creaMenuParcelle(QMenu* menu, bool euro);
    // Restored: the frame inside the available screen, if it is not.
    void nelloSchermo();

    PresaCartella presa_;
    QWidget* Image1_ = nullptr;
    bool attivata_ = false;
    bool percorsiDanneggiati_ = false;  // EDITOR.PER, as Carica read it
    bool criteriDanneggiati_ = false;   // CRITERI.PER
    bool attivazioneAttesa_ = false;
    bool ripristino_ = false;  // restored from maximised, the new geometry awaited
};

}  // namespace velto
