#pragma once
// The main window: the program's start, its menus and its end.
//
//   frmGEN_Main finestra;            // menus built: register first (registro.h)
//   if (!finestra.Carica()) return;  // start-up refused: the program ends
//   finestra.showMaximized();        // first frame drawn: splash, program paths
#include <QMainWindow>

class QMenu;

namespace velto {

class frmGEN_Main : public QMainWindow {
    Q_OBJECT
public:
    frmGEN_Main();

    // Start-up: screen check, working folder check, program paths,
    // criteria, incomes and professional's files. False when the program
    // must end (the user has been told why).
    bool Carica();

    // First activation: the splash, then the program-paths window until the
    // word processor and the text editor both exist. Later calls do nothing.
    void PrimaAttivazione();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void creaMenu();
    void creaMenuParcelle(QMenu* menu, bool euro);

    QWidget* Image1_ = nullptr;
    bool attivata_ = false;
    bool attivazioneAttesa_ = false;
};

}  // namespace velto
