#include "immagine_principale.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

namespace velto {

namespace {

constexpr int kLatoQuadretto = 20;

// The ground at row `y` of a picture `altezza` rows high: dark blue,
// darker at the foot.
QColor ColoreFondo(int y, int altezza) {
    const double t = (y + 0.5) / altezza;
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

// `righe` centred in `riquadro`, each on a line of its own: the font, from
// `carattere` down, is the largest in which the widest line fits across and
// all of them fit in height, so that no line breaks and no word is left
// alone on a line of its own, whatever the faces of the system.
void Righe(QPainter& p, const QRectF& riquadro, QFont carattere, const QStringList& righe) {
    constexpr qreal kPuntiMinimi = 6;
    for (;;) {
        const QFontMetricsF misure(carattere, p.device());
        qreal larghezza = 0;
        for (const QString& riga : righe) larghezza = std::max(larghezza, misure.horizontalAdvance(riga));
        const bool entra = larghezza <= riquadro.width() && misure.lineSpacing() * righe.size() <= riquadro.height();
        if (entra || carattere.pointSizeF() <= kPuntiMinimi)
            break;
        carattere.setPointSizeF(carattere.pointSizeF() - 0.5);
    }
    p.setFont(carattere);
    p.drawText(riquadro, Qt::AlignCenter, righe.join('\n'));
}

// The whole picture over `area`, its top left corner at the painter's
// origin: the board's ground, squared paper and border fill the area; the
// drawing keeps its natural size, across the middle and a quarter of the
// free height from the top (at the natural size, at the origin).
void Disegna(QPainter& p, const QSize& area) {
    const int larghezza = area.width();
    const int altezza = area.height();
    // The squared paper of a drawing board, its ground darkening downwards,
    // drawn in plain colours row by row and square by square: a gradient
    // brush or translucent lines over the whole picture would have Qt start
    // a pool of threads to share the fill.
    for (int y = 0; y < altezza; ++y) {
        const QColor fondo = ColoreFondo(y, altezza);
        p.fillRect(QRect(0, y, larghezza, 1), y % kLatoQuadretto == 0 ? ColoreLinea(fondo) : fondo);
    }
    for (int y = 0; y < altezza; y += kLatoQuadretto) {
        const QColor linea = ColoreLinea(ColoreFondo(std::min(y + kLatoQuadretto / 2, altezza - 1), altezza));
        for (int x = 0; x < larghezza; x += kLatoQuadretto) p.fillRect(QRect(x, y + 1, 1, kLatoQuadretto - 1), linea);
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(235, 242, 250), 3));
    p.drawRect(QRectF(12, 12, larghezza - 24, altezza - 24));

    p.translate(std::max(0, (larghezza - kLarghezzaImmagine) / 2), std::max(0, (altezza - kAltezzaImmagine) / 4));

    DisegnaFacciata(p, QRectF(90, 110, 420, 420));

    // Title block.
    const QRectF cartiglio(560, 150, 360, 330);
    p.setPen(QPen(QColor(235, 242, 250), 2));
    p.drawRect(cartiglio);
    p.drawLine(QPointF(cartiglio.left(), cartiglio.top() + 150), QPointF(cartiglio.right(), cartiglio.top() + 150));
    p.drawLine(QPointF(cartiglio.left(), cartiglio.top() + 250), QPointF(cartiglio.right(), cartiglio.top() + 250));

    p.setPen(QColor(255, 214, 90));
    Righe(p, QRectF(cartiglio.left() + 10, cartiglio.top() + 15, cartiglio.width() - 20, 80),
          QFont("Sans Serif", 46, QFont::Bold), {"VELTO"});
    Righe(p, QRectF(cartiglio.left() + 10, cartiglio.top() + 90, cartiglio.width() - 20, 40),
          QFont("Sans Serif", 22, QFont::Bold), {"2002"});
    p.setPen(QColor(235, 242, 250));
    Righe(p, QRectF(cartiglio.left() + 10, cartiglio.top() + 150, cartiglio.width() - 20, 100),
          QFont("Sans Serif", 13, QFont::Bold), {"PARCELLE PROFESSIONALI", "DI INGEGNERI E ARCHITETTI"});
    Righe(p, QRectF(cartiglio.left() + 10, cartiglio.top() + 250, cartiglio.width() - 20, 80), QFont("Sans Serif", 10),
          {"Tariffa professionale L. 143/1949", "e D.M. 4 aprile 2001", "Utilità e verifiche strutturali"});
}

}  // namespace

ImmaginePrincipale::ImmaginePrincipale(QWidget* genitore) : QWidget(genitore) {
    setObjectName("Image1");
    // Every pixel is painted: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImmaginePrincipale::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Disegna(p, size());
}

QPixmap ImmagineRidotta(int larghezza) {
    QImage immagine(kLarghezzaImmagine, kAltezzaImmagine, QImage::Format_RGB32);
    QPainter p(&immagine);
    Disegna(p, immagine.size());
    p.end();
    return QPixmap::fromImage(immagine.scaledToWidth(larghezza, Qt::SmoothTransformation));
}

}  // namespace velto
