// The drawing surface: twips and user scale onto pixels, colours read back
// exactly, and what stays set across calls.
#include "lavagna.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

namespace {

constexpr QRgb kBianco = qRgb(255, 255, 255);
constexpr QRgb kNero = qRgb(0, 0, 0);
constexpr QRgb kRosso = qRgb(255, 0, 0);
constexpr QRgb kBlu = qRgb(0, 0, 255);

// The surface of the section windows: 9500 x 3000 twips, x 0 to 30, y 10 at
// the top to 0.
class LavagnaSezioni : public ::testing::Test {
protected:
    LavagnaSezioni() {
        lavagna_.setDimensioniTwips(9500, 3000);
        lavagna_.Scala(0, 10, 30, 0);
    }
    QRgb Colore(int x, int y) const { return lavagna_.Immagine().pixel(x, y); }
    // How many pixels of `colore` lie in the rectangle of pixels.
    int Conta(QRgb colore, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += Colore(x, y) == colore;
        return n;
    }
    velto::Lavagna lavagna_;
};

TEST_F(LavagnaSezioni, DimensioniEScala) {
    EXPECT_EQ(lavagna_.Immagine().size(), QSize(633, 200));
    EXPECT_EQ(lavagna_.size(), QSize(633, 200));
    EXPECT_EQ(lavagna_.Pixel(0, 10), QPointF(0, 0));
    EXPECT_EQ(lavagna_.Pixel(30, 0), QPointF(633, 200));
    EXPECT_EQ(Colore(300, 100), kBianco);
}

TEST_F(LavagnaSezioni, LineeNeiColoriEsatti) {
    lavagna_.Linea(0.5, 5, 26, 5, kBlu);  // row 100
    EXPECT_EQ(Colore(300, 100), kBlu);
    EXPECT_EQ(Colore(300, 97), kBianco);
    // Continued from (26, 5), in the pen colour.
    lavagna_.LineaContinua(26, 1);
    EXPECT_EQ(Conta(kNero, 547, 150, 550, 150), 1);
    lavagna_.setForeColor(kRosso);
    lavagna_.Linea(1, 9, 2, 9);
    EXPECT_EQ(Colore(32, 20), kRosso);
}

TEST_F(LavagnaSezioni, LarghezzaEStileDellaPenna) {
    lavagna_.setDrawWidth(3);
    lavagna_.Linea(1, 5, 10, 5);
    EXPECT_EQ(Conta(kNero, 100, 96, 100, 104), 3);
    lavagna_.setDrawWidth(1);
    lavagna_.setDrawStyle(velto::Lavagna::Stile::Punteggiata);
    lavagna_.Linea(1, 2, 10, 2);  // row 160
    const int neri = Conta(kNero, 30, 160, 300, 160);
    EXPECT_GT(neri, 50);
    EXPECT_LT(neri, 220);
}

// Dashes only at width 1: a wider line in the dashed style is solid.
TEST_F(LavagnaSezioni, TratteggioSoloALarghezzaUno) {
    lavagna_.setDrawStyle(velto::Lavagna::Stile::Tratteggiata);
    lavagna_.Linea(1, 2, 10, 2);  // row 160
    const int neri = Conta(kNero, 30, 160, 200, 160);
    EXPECT_GT(neri, 60);
    EXPECT_LT(neri, 160);
    lavagna_.setDrawWidth(2);
    lavagna_.Linea(1, 5, 10, 5);  // row 100
    for (int x = 30; x <= 200; ++x) EXPECT_GT(Conta(kNero, x, 98, x, 102), 0) << x;
}

// A filled circle is black inside whatever its pen's colour; the default
// leaves the inside as it was.
TEST_F(LavagnaSezioni, CerchioPienoOTrasparente) {
    EXPECT_EQ(lavagna_.FillStyle(), velto::Lavagna::Riempimento::Trasparente);
    lavagna_.setFillStyle(velto::Lavagna::Riempimento::Pieno);
    lavagna_.Cerchio(10, 5, 2, kRosso);
    const QPointF centro = lavagna_.Pixel(10, 5);
    EXPECT_EQ(Colore(static_cast<int>(centro.x()), static_cast<int>(centro.y())), kNero);
    lavagna_.setFillStyle(velto::Lavagna::Riempimento::Trasparente);
    lavagna_.Cerchio(20, 5, 2);
    const QPointF altro = lavagna_.Pixel(20, 5);
    EXPECT_EQ(Colore(static_cast<int>(altro.x()), static_cast<int>(altro.y())), kBianco);
}

TEST_F(LavagnaSezioni, SfondoNuovoCancella) {
    lavagna_.Linea(0, 5, 30, 5);
    lavagna_.setBackColor(qRgb(255, 255, 0));
    EXPECT_EQ(Conta(qRgb(255, 255, 0), 0, 0, 632, 199), 633 * 200);
    lavagna_.Linea(0, 5, 30, 5);
    lavagna_.Cls();
    EXPECT_EQ(Colore(300, 100), qRgb(255, 255, 0));
}

// Round on screen: the radius is in horizontal units, 21.1 pixels each.
TEST_F(LavagnaSezioni, CerchioTondoEArcoConRaggi) {
    lavagna_.Cerchio(10, 5, 2);
    const QPointF centro = lavagna_.Pixel(10, 5);
    const double r = 2 * 633.0 / 30;
    EXPECT_EQ(Colore(static_cast<int>(centro.x() + r), static_cast<int>(centro.y())), kNero);
    EXPECT_EQ(Colore(static_cast<int>(centro.x()), static_cast<int>(centro.y() - r)), kNero);
    EXPECT_EQ(Colore(static_cast<int>(centro.x()), static_cast<int>(centro.y())), kBianco);
    lavagna_.Cls();
    // A quarter from the right to the top: both radii, no arc below.
    lavagna_.ArcoConRaggi(10, 5, 2, 0, std::numbers::pi / 2, kRosso);
    EXPECT_EQ(Colore(static_cast<int>(centro.x() + r / 2), static_cast<int>(centro.y())), kRosso);
    EXPECT_EQ(Colore(static_cast<int>(centro.x()), static_cast<int>(centro.y() - r / 2)), kRosso);
    EXPECT_EQ(Conta(kRosso, 0, static_cast<int>(centro.y()) + 3, 632, 199), 0);
}

// A text hangs below its point, and its size stays across calls and Cls.
TEST_F(LavagnaSezioni, TestoSottoIlPuntoEDimensioneCheResta) {
    lavagna_.setFontSize(10);
    lavagna_.Scrivi(10, 5, "asse neutro");
    EXPECT_EQ(Conta(kNero, 0, 0, 632, 97), 0);
    EXPECT_EQ(Conta(kNero, 0, 100, 205, 199), 0);
    const int piccolo10 = Conta(kNero, 206, 100, 632, 199);
    EXPECT_GT(piccolo10, 0);
    lavagna_.Cls();
    EXPECT_EQ(lavagna_.FontSize(), 10);
    lavagna_.setFontSize(6);
    lavagna_.Scrivi(10, 5, "asse neutro");
    EXPECT_LT(Conta(kNero, 206, 100, 632, 199), piccolo10);
}

TEST_F(LavagnaSezioni, PuntoConPennaDiTrePixelSenzaCambiarla) {
    lavagna_.Punto(10, 5);
    const QPointF p = lavagna_.Pixel(10, 5);
    EXPECT_GE(Conta(kNero, static_cast<int>(p.x()) - 2, static_cast<int>(p.y()) - 2, static_cast<int>(p.x()) + 2,
                    static_cast<int>(p.y()) + 2),
              4);
    EXPECT_EQ(lavagna_.DrawWidth(), 1);
}

// What the surface says it painted is what the picture holds: every pixel of
// a text's ink inside the outline it keeps for the text, every pixel of a line
// inside its stroke; a dashed line is known as such; Cls forgets them all.
TEST_F(LavagnaSezioni, SegniComeDipinti) {
    lavagna_.setFontSize(10);
    lavagna_.Scrivi(5, 8, "Altezza totale");
    lavagna_.setDrawWidth(2);
    lavagna_.Linea(1, 2, 20, 2, kRosso);
    lavagna_.setDrawWidth(1);
    lavagna_.setDrawStyle(velto::Lavagna::Stile::Tratteggiata);
    lavagna_.Linea(22, 1, 22, 9, kBlu);
    const auto& segni = lavagna_.Segni();
    ASSERT_EQ(segni.size(), 3u);
    EXPECT_EQ(segni[0].testo, "Altezza totale");
    EXPECT_TRUE(segni[1].continuo);
    EXPECT_EQ(segni[1].linea.p1(), lavagna_.Pixel(1, 2));
    EXPECT_FALSE(segni[2].continuo);
    const QRectF testo = segni[0].sagoma.boundingRect().adjusted(-1, -1, 1, 1);
    int inchiostro = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 633; ++x) {
            const QRgb colore = Colore(x, y);
            const QPointF centro(x + 0.5, y + 0.5);
            if (colore != kBianco && colore != kRosso && colore != kBlu) {  // the text, its edges softened
                ++inchiostro;
                EXPECT_TRUE(testo.contains(centro)) << x << "," << y;
            } else if (colore == kRosso) {
                EXPECT_TRUE(segni[1].sagoma.boundingRect().adjusted(-1, -1, 1, 1).contains(centro)) << x << "," << y;
            }
        }
    EXPECT_GT(inchiostro, 50);
    // The text's room in drawing units: its advance, its line's height.
    const QSizeF dimensioni = lavagna_.DimensioniTesto("Altezza totale");
    EXPECT_NEAR(dimensioni.width() * 633 / 30, segni[0].sagoma.boundingRect().width(), 4);
    EXPECT_GT(dimensioni.height() * 200 / 10, segni[0].sagoma.boundingRect().height());
    lavagna_.Cls();
    EXPECT_TRUE(lavagna_.Segni().empty());
}

}  // namespace
