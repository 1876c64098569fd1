// The lattice floor's drawings rendered into the surface's image and probed
// at the points their geometry fixes, a pixel of slack either way.
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "disegni_solaio.h"
#include "lavagna.h"
#include "misure_finestra.h"
#include "solaio_traliccio.h"

namespace {

using velto::EsitoSolaioTraliccio;

constexpr QRgb kNero = qRgb(0, 0, 0);
constexpr QRgb kBianco = qRgb(255, 255, 255);

// A completed design: the bars in the order of ArmatureSolaio (the three
// bottom bars, short and long stub at the left, then at the right), the parts
// over the supports in the order short left, short right, long left, long
// right.
EsitoSolaioTraliccio Progetto(double luce, std::array<double, 7> diametri, std::array<double, 7> lunghezze,
                              std::array<double, 4> incastri = {}) {
    EsitoSolaioTraliccio e;
    e.completato = true;
    e.armature = {luce, diametri, lunghezze};
    e.IncastroCortoSin = incastri[0];
    e.IncastroCortoDex = incastri[1];
    e.IncastroLungoSin = incastri[2];
    e.IncastroLungoDex = incastri[3];
    return e;
}

class DisegniSolaio : public ::testing::Test {
protected:
    QPoint P(double x, double y) const {
        const QPointF p = lavagna_.Pixel(x, y);
        return {static_cast<int>(p.x()), static_cast<int>(p.y())};
    }
    // Black within a pixel of the point.
    bool Nero(double x, double y) const {
        const QPoint p = P(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (lavagna_.Immagine().valid(p.x() + dx, p.y() + dy) &&
                    lavagna_.Immagine().pixel(p.x() + dx, p.y() + dy) == kNero)
                    return true;
        return false;
    }
    bool Bianco(double x, double y) const { return lavagna_.Immagine().pixel(P(x, y)) == kBianco; }
    // Black all along a row from x1 to x2.
    void RigaNera(double y, double x1, double x2) const {
        for (double x = x1; x <= x2; x += 2) EXPECT_TRUE(Nero(x, y)) << x << ", " << y;
    }
    // Something off white in the box between two points.
    bool Disegnato(double x1, double y1, double x2, double y2) const {
        const QRect r = QRect(P(x1, y1), P(x2, y2)).normalized();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (lavagna_.Immagine().pixel(x, y) != kBianco)
                    return true;
        return false;
    }
    velto::Lavagna lavagna_;
};

TEST_F(DisegniSolaio, SchemaInput) {
    EXPECT_EQ(velto::DisegnaSchemaInput(lavagna_), "SCHEMA DI INPUT DATI");
    EXPECT_EQ(lavagna_.Immagine().size(), QSize(566, 233));
    EXPECT_TRUE(Nero(500, 420));
    EXPECT_TRUE(Nero(500, 460));
    EXPECT_TRUE(Bianco(500, 440));
    for (const double x : {100.0, 900.0}) EXPECT_TRUE(Nero(x, 440)) << x;
    for (const double x : {150.0, 850.0}) {
        EXPECT_TRUE(Nero(x, 410)) << x;
        EXPECT_TRUE(Nero(x, 470)) << x;
    }
    // clang-format off
    const double righe[][3] = {
        {50, 125, 875}, {125, 325, 675}, {200, 225, 775}, {275, 125, 425},
        {275, 575, 875}, {350, 125, 325}, {350, 675, 875},
    };
    // clang-format on
    for (const auto& r : righe) RigaNera(r[0], r[1], r[2]);
    // The reference line at x = 100 is dashed.
    int neri = 0, bianchi = 0;
    const int colonna = P(100, 0).x();
    for (int y = P(0, 400).y() + 1; y < P(0, 30).y(); ++y) {
        const QRgb c = lavagna_.Immagine().pixel(colonna, y);
        neri += c == kNero;
        bianchi += c == kBianco;
    }
    EXPECT_GT(neri, 20);
    EXPECT_GT(bianchi, 20);
    // The base of the joist closes on its first corner; inside it is white.
    EXPECT_TRUE(Nero(1050, 100));
    EXPECT_TRUE(Nero(1250, 130));
    EXPECT_TRUE(Nero(1050, 115));
    EXPECT_TRUE(Bianco(1150, 115));
    for (const auto& c : {QPointF(1100, 115), QPointF(1200, 115), QPointF(1150, 250), QPointF(1120, 115),
                          QPointF(1180, 115), QPointF(1150, 150)})
        EXPECT_EQ(lavagna_.Immagine().pixel(P(c.x(), c.y())), kNero) << c.x() << ", " << c.y();
    // "Luce netta" stands in the middle of the span, in a break of the
    // dimension line, nothing below it.
    EXPECT_TRUE(Disegnato(470, 408, 530, 392));
    RigaNera(400, 152, 400);
    RigaNera(400, 600, 848);
    EXPECT_TRUE(Bianco(425, 400));
    EXPECT_TRUE(Bianco(575, 400));
    EXPECT_FALSE(Disegnato(352, 385, 650, 375));
    // The surface is left at width 1, solid, transparent.
    EXPECT_EQ(lavagna_.DrawWidth(), 1);
    EXPECT_EQ(lavagna_.DrawStyle(), velto::Lavagna::Stile::Continua);
    EXPECT_EQ(lavagna_.FillStyle(), velto::Lavagna::Riempimento::Trasparente);
}

TEST_F(DisegniSolaio, SchemaSempreUguale) {
    velto::Lavagna nuova;
    velto::DisegnaSchemaInput(nuova);
    velto::DisegnaSchemaInput(lavagna_);
    EXPECT_EQ(lavagna_.Immagine(), nuova.Immagine());
    velto::DisegnaSchemaInput(lavagna_);
    EXPECT_EQ(lavagna_.Immagine(), nuova.Immagine());
    const EsitoSolaioTraliccio e =
        Progetto(4.9, {14, 12, 10, 8, 8, 12, 12}, {5.1, 4, 3, 1, 1, 1.45, 1.45}, {0.3, 0.3, 0.5, 0.5});
    EXPECT_EQ(velto::DisegnaArmature(&e, lavagna_), "DISEGNO ARMATURE");
    EXPECT_NE(lavagna_.Immagine(), nuova.Immagine());
    velto::DisegnaSchemaInput(lavagna_);
    EXPECT_EQ(lavagna_.Immagine(), nuova.Immagine());
}

// Without a completed design, or with a span of 0, the input scheme.
TEST_F(DisegniSolaio, SenzaProgettoLoSchema) {
    velto::Lavagna schema;
    velto::DisegnaSchemaInput(schema);
    EsitoSolaioTraliccio rifiutato = Progetto(4.9, {14}, {5.1});
    rifiutato.completato = false;
    const EsitoSolaioTraliccio senzaLuce = Progetto(0, {14}, {5.1});
    const std::array<const EsitoSolaioTraliccio*, 3> progetti{nullptr, &rifiutato, &senzaLuce};
    for (const EsitoSolaioTraliccio* e : progetti) {
        EXPECT_EQ(velto::DisegnaArmature(e, lavagna_), "SCHEMA DI INPUT DATI");
        EXPECT_EQ(lavagna_.Immagine(), schema.Immagine());
    }
}

// The default floor: 14 mm of 5.10 m at midspan, long monconi of 1.45 m with
// 0.50 m over the support, on 4.90 m. Half the bar: 5.10 / 4.90 x 350 =
// 364.3; the monconi's span part: 0.95 / 4.90 x 700 = 135.7.
TEST_F(DisegniSolaio, ArmatureDelSolaioDiPartenza) {
    const EsitoSolaioTraliccio e =
        Progetto(4.9, {14, 0, 0, 0, 12, 0, 12}, {5.1, 0, 0, 0, 1.45, 0, 1.45}, {0, 0, 0.5, 0.5});
    EXPECT_EQ(velto::DisegnaArmature(&e, lavagna_), "DISEGNO ARMATURE");
    RigaNera(50, 137, 863);
    EXPECT_TRUE(Bianco(129, 50));
    EXPECT_TRUE(Bianco(871, 50));
    // The rows of the bars not used stay blank, reference lines apart.
    for (const double y : {125.0, 200.0, 350.0})
        for (double x = 110; x <= 890; x += 2)
            if (std::abs(x - 150) > 5 && std::abs(x - 850) > 5) {
                EXPECT_TRUE(Bianco(x, y)) << x << ", " << y;
            }
    RigaNera(275, 110, 284);
    RigaNera(275, 716, 895);
    EXPECT_TRUE(Bianco(293, 275));
    EXPECT_TRUE(Bianco(707, 275));
    for (const double x : {110.0, 895.0}) EXPECT_TRUE(Nero(x, 266)) << x;
    // "(4,90 ml)" after "Luce netta", in the break of the dimension line;
    // nothing there in the scheme.
    EXPECT_TRUE(Disegnato(580, 410, 620, 403));
    velto::DisegnaSchemaInput(lavagna_);
    EXPECT_FALSE(Disegnato(580, 410, 620, 403));
}

TEST_F(DisegniSolaio, GeometriaDelleBarre) {
    struct Caso {
        EsitoSolaioTraliccio progetto;
        double y, da, a;  // the line expected
    };
    // clang-format off
    const Caso casi[] = {
        {Progetto(4, {12}, {4}), 50, 150, 850},
        // 6 / 4 x 350 = 525 either side of 500, clipped at the canvas.
        {Progetto(4, {12}, {6}), 50, -25, 1025},
        // (1.20 - 0.30) / 4.20 x 700 = 150.
        {Progetto(4.2, {0, 0, 0, 10}, {0, 0, 0, 1.2}, {0.3}), 350, 110, 300},
        {Progetto(4.2, {0, 0, 0, 0, 0, 10}, {0, 0, 0, 0, 0, 1.2}, {0, 0.3}), 350, 700, 895},
        {Progetto(4.2, {0, 0, 0, 0, 10}, {0, 0, 0, 0, 1.2}, {0, 0, 0.3}), 275, 110, 300},
        {Progetto(4.2, {0, 0, 0, 0, 0, 0, 10}, {0, 0, 0, 0, 0, 0, 1.2}, {0, 0, 0, 0.3}), 275, 700, 895},
        // Wholly inside its support.
        {Progetto(4.2, {0, 0, 0, 10}, {0, 0, 0, 0.4}, {0.4}), 350, 110, 150},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.y << ": " << c.da << " to " << c.a);
        velto::DisegnaArmature(&c.progetto, lavagna_);
        RigaNera(c.y, std::max(c.da, 0.0) + 2, std::min(c.a, 1398.0) - 2);
        // A moncone's hooked end is on its support's wall.
        if (c.da > 110) {
            EXPECT_TRUE(Bianco(c.da - 7, c.y));
        }
        if (c.a < 895) {
            EXPECT_TRUE(Bianco(c.a + 7, c.y));
        }
    }
}

// The scheme and the bar layouts keep their texts clear: the monconi's names
// and lengths between the reference lines of the supports ("(1,85 ml)" of a
// right moncone ends before the line at 850), the integrative bars' names
// apart below the joist, every leader a gap short of its text.
TEST_F(DisegniSolaio, TestiSenzaLineeAttraverso) {
    velto::DisegnaSchemaInput(lavagna_);
    EXPECT_EQ(velto::test::DifettiDelDisegno(lavagna_), QStringList());
    const EsitoSolaioTraliccio progetti[] = {
        Progetto(4.9, {14, 0, 0, 0, 12, 0, 12}, {5.1, 0, 0, 0, 1.45, 0, 1.45}, {0, 0, 0.5, 0.5}),
        Progetto(4.2, {12, 10, 8, 10, 12, 10, 12}, {4.5, 3, 1.75, 1.2, 1.85, 1.2, 1.85}, {0.3, 0.3, 0.3, 0.3}),
        Progetto(3, {10, 10, 8, 10, 10, 10, 10}, {3.1, 3.1, 1.35, 0.55, 0.8, 0.55, 0.8}, {0.15, 0.15, 0.15, 0.15}),
        Progetto(4.2, {12, 0, 0, 10, 0, 10}, {4.5, 0, 0, 1.55, 0, 1.55}, {1.05, 1.05}),
    };
    for (const EsitoSolaioTraliccio& e : progetti) {
        SCOPED_TRACE(e.armature.luce);
        velto::DisegnaArmature(&e, lavagna_);
        EXPECT_EQ(velto::test::DifettiDelDisegno(lavagna_), QStringList());
    }
    // The right long moncone of the second layout: its length ends left of
    // the reference line at 850.
    velto::DisegnaArmature(&progetti[1], lavagna_);
    const auto& segni = lavagna_.Segni();
    const double linea = lavagna_.Pixel(850, 0).x();
    int lunghezze = 0;
    for (const velto::Lavagna::Segno& s : segni)
        if (s.testo == "(1,85 ml)" && s.sagoma.boundingRect().left() > lavagna_.Pixel(500, 0).x()) {
            ++lunghezze;
            EXPECT_LT(s.sagoma.boundingRect().right(), linea - 2);
        }
    EXPECT_EQ(lunghezze, 1);
}

}  // namespace
