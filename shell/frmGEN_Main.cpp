#include "frmGEN_Main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "avviso_errore_file.h"
#include "avviso_tabelle_esempio.h"
#include "cartella_di_lavoro.h"
#include "criteri_letti.h"
#include "criteri_per.h"
#include "file_iniziali.h"
#include "frmGEN_Presentazione.h"
#include "frmPER_Criteri.h"
#include "frmPER_Editor.h"
#include "immagine_principale.h"
#include "messaggio.h"
#include "percorsi_letti.h"
#include "salvataggio.h"
#include "velto_gen.h"

namespace velto {

namespace {

// How long after a restore from maximised the window manager's new geometry
// is awaited, in milliseconds.
constexpr int kAttesaRipristino = 1000;

bool SchermoSufficiente() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const QSize dimensione = schermo ? schermo->size() : QSize();
    return dimensione.width() >= 1024 && dimensione.height() >= 768;
}

// The working folder refused: why, the folder, and the program's end.
void CartellaRifiutata(const QString& motivo, const QString& cartella = QDir::currentPath()) {
    Messaggio(motivo + "\n\n" + cartella + "\n\nLA PROCEDURA VIENE CHIUSA", Pulsanti::OK, Icona::Esclamativa,
              "ATTENZIONE");
}

// Each settings file read here puts in use what it holds clean; what it
// does not keep its default. True when the file is damaged: its window
// then tells it (PrimaAttivazione).
bool CaricaPercorsiProgrammi() {
    // On this system every document, configuration file and PDF goes to the
    // desktop's opener, unless EDITOR.PER names other programs.
    PercorsiProgrammi percorsi{kApritoreDesktop, kApritoreDesktop, kApritoreDesktop};
    FileDanneggiato danneggiato;
    LeggiPercorsi(percorsi, danneggiato);
    ImpostaPercorsiInUso(percorsi);
    return danneggiato.Danneggiato();
}

bool CaricaCriteri() {
    StatoGenerale criteri;
    FileDanneggiato danneggiato;
    LeggiCriteri(criteri, danneggiato);
    CopiaCriteri(criteri, Gen);
    return danneggiato.Danneggiato();
}

}  // namespace

frmGEN_Main::frmGEN_Main() {
    setObjectName("frmGEN_Main");
    setWindowTitle("VELTO 2002 - Parcelle professionali di ingegneri e architetti");
    Image1_ = new ImmaginePrincipale(this);
    setCentralWidget(Image1_);
    creaMenu();
}

bool frmGEN_Main::Carica() {
    if (!SchermoSufficiente()) {
        Messaggio(
            "La risoluzione dello schermo non permette una corretta visione della procedura\n\n"
            "Si prega di impostare la risoluzione ad almeno 1024x768\n\n"
            "e poi far ripartire la procedura",
            Pulsanti::OK, Icona::Informazione, "ATTENZIONE");
        return false;
    }
    const RifiutoCartella rifiuto = EntraNellaCartellaDiLavoro();
    if (!rifiuto.motivo.empty()) {
        CartellaRifiutata("LA CARTELLA DI LAVORO INDICATA DA VELTOPROG_LAVORO NON PUÒ ESSERE USATA:\n" +
                              QString::fromStdString(rifiuto.motivo),
                          QFile::decodeName(rifiuto.cartella.c_str()));
        return false;
    }
    // The folder is claimed before any of its files is read: a second copy
    // started on it ends here, every file as it was.
    switch (presa_.Prendi()) {
    case EsitoPresa::Presa: break;
    case EsitoPresa::InUso:
        CartellaRifiutata("UN'ALTRA COPIA DEL PROGRAMMA STA GIÀ LAVORANDO NELLA CARTELLA DI LAVORO");
        return false;
    case EsitoPresa::NonScrivibile:
        CartellaRifiutata("NON È POSSIBILE SCRIVERE NELLA CARTELLA DI LAVORO");
        return false;
    }
    // The folder is this copy's alone now: a temporary file of a save that
    // an earlier copy's end cut short belongs to no copy.
    RimuoviTemporaneiRimasti(".");

    percorsiDanneggiati_ = CaricaPercorsiProgrammi();
    criteriDanneggiati_ = CaricaCriteri();
    InstallaAvvisoEsempio();
    try {
        CreaRedditiSeManca();
        CreaUtenteSeManca();
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
    }
    return true;
}

void frmGEN_Main::MostraIngrandita() {
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        setGeometry(schermo->availableGeometry());
    showMaximized();
}

void frmGEN_Main::PrimaAttivazione() {
    if (attivata_)
        return;
    attivata_ = true;
    Istanza<frmGEN_Presentazione>().Mostra();
    // A damaged settings file opens its window, which names it and takes its
    // data anew.
    for (bool mostra = percorsiDanneggiati_; mostra || StatoProgrammi() != 11; mostra = false)
        Istanza<frmPER_Editor>().Mostra();
    if (criteriDanneggiati_)
        Istanza<frmPER_Criteri>().Mostra();
}

void frmGEN_Main::paintEvent(QPaintEvent* evento) {
    QMainWindow::paintEvent(evento);
    // Once the window's first frame is drawn: the splash comes over a main
    // window already on screen, not before it.
    if (!attivata_ && !attivazioneAttesa_) {
        attivazioneAttesa_ = true;
        QTimer::singleShot(0, this, &frmGEN_Main::PrimaAttivazione);
    }
}

void frmGEN_Main::closeEvent(QCloseEvent* evento) {
    // Closing the main window ends the program, a modeless window open or not.
    evento->accept();
    QCoreApplication::exit(0);
}

void frmGEN_Main::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    constexpr Qt::WindowStates kNonNormale = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if (evento->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(evento)->oldState() & Qt::WindowMaximized) &&
        !(windowState() & kNonNormale)) {
        ripristino_ = true;
        QTimer::singleShot(0, this, &frmGEN_Main::nelloSchermo);
        QTimer::singleShot(kAttesaRipristino, this, [this] { ripristino_ = false; });
    }
}

void frmGEN_Main::moveEvent(QMoveEvent* evento) {
    QMainWindow::moveEvent(evento);
    if (ripristino_)
        QTimer::singleShot(0, this, &frmGEN_Main::nelloSchermo);
}

void frmGEN_Main::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    if (ripristino_)
        QTimer::singleShot(0, this, &frmGEN_Main::nelloSchermo);
}

void frmGEN_Main::nelloSchermo() {
    const QScreen* schermo = screen();
    if (!ripristino_ || windowState() != Qt::WindowNoState || !schermo)
        return;
    const QRect area = schermo->availableGeometry();
    if (area.contains(frameGeometry()))
        return;
    ripristino_ = false;
    const QMargins cornice = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize spazio = area.size().shrunkBy(cornice);
    const QSize dimensione =
        QSize(kLarghezzaImmagine, kAltezzaImmagine + menuBar()->sizeHint().height()).boundedTo(spazio);
    setGeometry(QRect(area.topLeft() + QPoint(cornice.left() + (spazio.width() - dimensione.width()) / 2,
                                              cornice.top() + (spazio.height() - dimensione.height()) / 2),
                      dimensione));
}

}  // namespace velto
