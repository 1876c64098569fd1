#include "immagine_principale.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {

constexpr int kLatoQuadretto = 20;

// The ground at row `y`: dark blue, darker at the foot.
QColor ColoreFondo(int y) {
    const double t = (y + 0.5) / kAltezzaImmagine;
    return QColor(qRound(22 - 10 * t), qRound(58 - 24 * t), qRound(104 - 38 * t));
}

// A line of the squared paper over `fondo`: white at 22/255 upon it.
QColor ColoreLinea(const QColor& fondo) {
    const auto schiarito = [](int c) { return c + (255 - c) * 22 / 255; };
    return QColor(schiarito(fondo.red()), schiarito(fondo.green()), schiarito(fondo.blue()));
}

// A building elevation drawn like a sheet of a project: plinth, three floors
// of windows, a pitched roof and a dimension line under it.
void DisegnaFacciata(QPainter& p, const QRectF& area) {
    QPen tratto(QColor(235, 242, 250), 2);
    p.setPen(tratto);
    p.setBrush(Qt::NoBrush);
    const double piano = area.height() / 4.6;
    const QRectF corpo(area.left(), area.bottom() - 3 * piano, area.width(), 3 * piano);
    p.drawRect(corpo);
    QPainterPath tetto;
    tetto.moveTo(corpo.left() - 18, corpo.top());
    tetto.lineTo(corpo.center().x(), area.top() + 10);
    tetto.lineTo(corpo.right() + 18, corpo.top());
    tetto.closeSubpath();
    p.drawPath(tetto);
    p.drawLine(QPointF(corpo.left() - 30, corpo.bottom()), QPointF(corpo.right() + 30, corpo.bottom()));

    p.setPen(QPen(QColor(235, 242, 250), 1.2));
    const int finestre = 5;
    const double passo = corpo.width() / finestre;
    for (int livello = 0; livello < 3; ++livello) {
        for (int i = 0; i < finestre; ++i) {
            const QRectF vano(corpo.left() + i * passo + passo * 0.3, corpo.top() + livello * piano + piano * 0.22,
                              passo * 0.4, piano * (livello == 2 && i == finestre / 2 ? 0.78 : 0.55));
            p.drawRect(vano);
            p.drawLine(QPointF(vano.center().x(), vano.top()), QPointF(vano.center().x(), vano.bottom()));
        }
        if (livello > 0)
            p.drawLine(QPointF(corpo.left(), corpo.top() + livello * piano),
                       QPointF(corpo.right(), corpo.top() + livello * piano));
    }

    // Dimension line with its ticks and figure.
    const double y = corpo.bottom() + 28;
    p.drawLine(QPointF(corpo.left(), y), QPointF(corpo.right(), y));
    for (const double x : {corpo.left(), corpo.right()}) {
        p.drawLine(QPointF(x - 6, y + 6), QPointF(x + 6, y - 6));
        p.drawLine(QPointF(x, corpo.bottom() + 6), QPointF(x, y + 8));
    }
    QFont quota("Sans Serif", 10);
    p.setFont(quota);
    p.drawText(QRectF(corpo.left(), y - 22, corpo.width(), 18), Qt::AlignCenter, "24,60");
}

// The whole picture, its top left corner at the painter's origin.
void Disegna(QPainter& p) {
    // The squared paper of a drawing board, its ground darkening downwards,
    // drawn in plain colours row by row and square by square: a gradient
    // brush or translucent lines over the whole picture would have Qt start
    // a pool of threads to share the fill.
    for (int y = 0; y < kAltezzaImmagine; ++y) {
        const QColor fondo = ColoreFondo(y);
        p.fillRect(QRect(0, y, kLarghezzaImmagine, 1), y % kLatoQuadretto == 0 ? ColoreLinea(fondo) : fondo);
    }
    for (int y = 0; y < kAltezzaImmagine; y += kLatoQuadretto) {
        const QColor linea = ColoreLinea(ColoreFondo(y + kLatoQuadretto / 2));
        for (int x = 0; x < kLarghezzaImmagine; x += kLatoQuadretto)
            p.fillRect(QRect(x, y + 1, 1, kLatoQuadretto - 1), linea);
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(235, 242, 250), 3));
    p.drawRect(QRectF(12, 12, kLarghezzaImmagine - 24, kAltezzaImmagine - 24));

    DisegnaFacciata(p, QRectF(90, 110, 420, 420));

    // Title block.
    const QRectF cartiglio(560, 150, 360, 330);
    p.setPen(QPen(QColor(235, 242, 250), 2));
    p.drawRect(cartiglio);
    p.drawLine(QPointF(cartiglio.left(), cartiglio.top() + 150), QPointF(cartiglio.right(), cartiglio.top() + 150));
    p.drawLine(QPointF(cartiglio.left(), cartiglio.top() + 250), QPointF(cartiglio.right(), cartiglio.top() + 250));

    QFont titolo("Sans Serif", 46, QFont::Bold);
    p.setFont(titolo);
    p.setPen(QColor(255, 214, 90));
    p.drawText(QRectF(cartiglio.left(), cartiglio.top() + 15, cartiglio.width(), 80), Qt::AlignCenter, "VELTO");
    QFont anno("Sans Serif", 22, QFont::Bold);
    p.setFont(anno);
    p.drawText(QRectF(cartiglio.left(), cartiglio.top() + 90, cartiglio.width(), 40), Qt::AlignCenter, "2002");

    p.setPen(QColor(235, 242, 250));
    QFont testo("Sans Serif", 13, QFont::Bold);
    p.setFont(testo);
    p.drawText(QRectF(cartiglio.left() + 10, cartiglio.top() + 150, cartiglio.width() - 20, 100),
               Qt::AlignCenter | Qt::TextWordWrap, "PARCELLE PROFESSIONALI\nDI INGEGNERI E ARCHITETTI");
    QFont nota("Sans Serif", 10);
    p.setFont(nota);
    p.drawText(QRectF(cartiglio.left() + 10, cartiglio.top() + 250, cartiglio.width() - 20, 80),
               Qt::AlignCenter | Qt::TextWordWrap,
               "Tariffa professionale L. 143/1949 e D.M. 4 aprile 2001\nUtilità e verifiche strutturali");
}

}  // namespace

ImmaginePrincipale::ImmaginePrincipale(QWidget* genitore) : QWidget(genitore) {
    setObjectName("Image1");
    setFixedSize(kLarghezzaImmagine, kAltezzaImmagine);
    // Every pixel is painted: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImmaginePrincipale::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Disegna(p);
}

QPixmap ImmagineRidotta(int larghezza) {
    QImage immagine(kLarghezzaImmagine, kAltezzaImmagine, QImage::Format_RGB32);
    QPainter p(&immagine);
    Disegna(p);
    p.end();
    return QPixmap::fromImage(immagine.scaledToWidth(larghezza, Qt::SmoothTransformation));
}

}  // namespace velto
