// Start-up refuses a screen below 1024 x 768 before it touches any file;
// on a screen large enough the main window's picture fills the window
// whole, its title block's texts each on the lines they are written in.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "immagine_principale.h"
#include "modale.h"
#include "registro_messaggi.h"

namespace {

QSize SchermoDellaProva() {
    const QString schermo = qEnvironmentVariable("VELTO_SCHERMO");
    return {schermo.section('x', 0, 0).toInt(), schermo.section('x', 1, 1).toInt()};
}

TEST(Schermo, AvvioSecondoLaRisoluzione) {
    const QSize dimensione = SchermoDellaProva();
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), dimensione) << "screen configuration not applied";
    const bool basta = dimensione.width() >= 1024 && dimensione.height() >= 768;

    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main finestra;
    EXPECT_EQ(finestra.Carica(), basta);
    if (basta) {
        EXPECT_TRUE(registro.messaggi.empty());
        EXPECT_TRUE(std::filesystem::exists("UTENTE.DAG"));
        return;
    }
    ASSERT_EQ(registro.messaggi.size(), 1u);
    const velto::MessaggioMostrato& m = registro.messaggi[0];
    EXPECT_EQ(m.titolo, "ATTENZIONE");
    EXPECT_EQ(m.icona, velto::Icona::Informazione);
    EXPECT_EQ(m.pulsanti, velto::Pulsanti::OK);
    EXPECT_EQ(m.testo,
              "La risoluzione dello schermo non permette una corretta visione della procedura\n\n"
              "Si prega di impostare la risoluzione ad almeno 1024x768\n\n"
              "e poi far ripartire la procedura");
    EXPECT_TRUE(std::filesystem::is_empty(cartella.percorso())) << "nothing may be written";
}

// A row of text in a cell of the picture: the rows of pixels, one after the
// other, that hold a pixel of the texts (drawn light or gold on the dark
// board), and the columns from its leftmost such pixel to its rightmost.
struct RigaDiTesto {
    int alto = 0, basso = 0, sinistra = 0, destra = 0;
    int Larghezza() const { return destra - sinistra + 1; }
};

bool Chiaro(QRgb pixel) { return qRed(pixel) > 128; }  // the board's red is below 60

std::vector<RigaDiTesto> RigheDiTesto(const QImage& immagine, const QRect& cella) {
    std::vector<RigaDiTesto> righe;
    bool inRiga = false;
    for (int y = cella.top(); y <= cella.bottom(); ++y) {
        int sinistra = cella.right() + 1, destra = cella.left() - 1;
        for (int x = cella.left(); x <= cella.right(); ++x)
            if (Chiaro(immagine.pixel(x, y))) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
            }
        if (destra < sinistra) {
            inRiga = false;
            continue;
        }
        if (!inRiga)
            righe.push_back({y, y, sinistra, destra});
        RigaDiTesto& riga = righe.back();
        riga.basso = y;
        riga.sinistra = std::min(riga.sinistra, sinistra);
        riga.destra = std::max(riga.destra, destra);
        inRiga = true;
    }
    return righe;
}

// The main window as the program shows it, maximised on the screen: the
// picture fills it under the menu bar, with no band of the window's own
// grey on any side (at 1280 x 1024 there were 87 rows above it and 240
// below). The title block stands where the drawing's natural size puts it,
// across the middle and a quarter of the free height from the top; each of
// its lower cells shows its texts on the lines they are written in, none
// clipped by the cell, none broken to leave a word alone ("2001").
TEST(Schermo, ImmagineSenzaBandeECartiglioIntero) {
    const QSize dimensione = SchermoDellaProva();
    if (dimensione.width() < 1024 || dimensione.height() < 768)
        GTEST_SKIP() << "the program does not start on this screen";
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::test::ScriviByte("EDITOR.PER", "\"/bin/sh\",\"/bin/cat\",\"\"\r\n");  // both programs exist
    velto::frmGEN_Main finestra;
    ASSERT_TRUE(finestra.Carica());
    velto::test::AlProssimoModale([](QWidget* splash) {
        QKeyEvent tasto(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(splash, &tasto);
    });
    finestra.PrimaAttivazione();  // the splash, closed: the show below brings nothing else
    finestra.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QTest::qWait(20);

    const QImage schermata = finestra.grab().toImage();
    const QRect cliente(0, finestra.menuBar()->height(), finestra.width(),
                        finestra.height() - finestra.menuBar()->height());
    ASSERT_GE(cliente.height(), 600) << "a window of " << finestra.width() << " x " << finestra.height();
    const QRgb grigio = finestra.palette().color(QPalette::Window).rgb();
    const auto tuttaGrigia = [&](int x0, int y0, int dx, int dy, int n) {
        for (int i = 0; i < n; ++i)
            if (schermata.pixel(x0 + i * dx, y0 + i * dy) != grigio)
                return false;
        return true;
    };
    int bande = 0;
    for (int y = cliente.top(); y <= cliente.bottom(); ++y) bande += tuttaGrigia(0, y, 1, 0, cliente.width());
    for (int x = cliente.left(); x <= cliente.right(); ++x)
        bande += tuttaGrigia(x, cliente.top(), 0, 1, cliente.height());
    EXPECT_EQ(bande, 0) << "rows and columns of the window's grey around the picture";
    // The board's border, 12 pixels in from each side of the window.
    EXPECT_TRUE(Chiaro(schermata.pixel(cliente.left() + 12, cliente.center().y())));
    EXPECT_TRUE(Chiaro(schermata.pixel(cliente.right() - 12, cliente.center().y())));
    EXPECT_TRUE(Chiaro(schermata.pixel(cliente.center().x(), cliente.bottom() - 12)));

    // The title block of the drawing (560, 150, 360 x 330 at its natural size):
    // its middle cell 100 rows high, its lower one 80; the 2-pixel rules left out.
    const QPoint disegno = cliente.topLeft() + QPoint((cliente.width() - velto::kLarghezzaImmagine) / 2,
                                                      (cliente.height() - velto::kAltezzaImmagine) / 4);
    struct Cella {
        QRect rettangolo;
        std::size_t righe;
    };
    for (const Cella& cella : {Cella{QRect(563, 303, 354, 94), 2}, Cella{QRect(563, 403, 354, 74), 3}}) {
        const QRect dove = cella.rettangolo.translated(disegno);
        SCOPED_TRACE(QString("cell at %1, %2").arg(dove.x()).arg(dove.y()).toStdString());
        const std::vector<RigaDiTesto> righe = RigheDiTesto(schermata, dove);
        ASSERT_EQ(righe.size(), cella.righe);
        int larghezza = 0;
        for (const RigaDiTesto& riga : righe) larghezza = std::max(larghezza, riga.Larghezza());
        for (const RigaDiTesto& riga : righe) {
            EXPECT_GT(riga.sinistra, dove.left()) << "clipped on the left";
            EXPECT_LT(riga.destra, dove.right()) << "clipped on the right";
            EXPECT_GT(riga.alto, dove.top());
            EXPECT_LT(riga.basso, dove.bottom());
            EXPECT_GE(3 * riga.Larghezza(), larghezza)
                << "a line of " << riga.Larghezza() << " px beside one of " << larghezza << ": a word left alone";
        }
    }
}

}  // namespace
