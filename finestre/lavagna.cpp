/*
 * Draws lines, circles, arcs, texts and dots in user drawing units onto a fixed-size RGB image,
 * and the widget only paints that image. Pixel maps a point linearly from the scale's corners onto
 * the image's pixels, so a reversed scale flips that axis. Each primitive paints on the image with
 * its own QPainter, records the painted area in pixels in segni_ (through Annota for strokes), and
 * then calls update. Cls empties the image and the record together, which keeps the two in step.
 */
#include "lavagna.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace velto {

namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

Lavagna::Lavagna(QWidget* genitore) : QWidget(genitore) {
    // A font sized in pixels reports a point size of -1, so the surface falls back to 8 points.
    fontSize_ = font().pointSizeF() > 0 ? font().pointSizeF() : 8;
    // The default surface is 1500 x 1500 twips, which is 100 x 100 pixels.
    setDimensioniTwips(kTwipsPerPixel * 100, kTwipsPerPixel * 100);
}

void Lavagna::setDimensioniTwips(int larghezza, int altezza) {
    // Integer division truncates, and a side under 15 twips would come out as 0 pixels, so each
    // side is at least 1. For example, 9500 twips gives 633 pixels.
    const int w = std::max(1, larghezza / kTwipsPerPixel);
    const int h = std::max(1, altezza / kTwipsPerPixel);
    immagine_ = QImage(w, h, QImage::Format_RGB32);
    setFixedSize(w, h);
    Cls();
}

void Lavagna::Scala(double x1, double y1, double x2, double y2) {
    // Equal ends would divide by zero in Pixel and PixelPerUnita. Any infinite or NaN value among
    // the four makes their sum non-finite, so one test covers them all.
    if (x1 == x2 || y1 == y2 || !std::isfinite(x1 + y1 + x2 + y2))
        return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void Lavagna::setBackColor(QRgb colore) {
    backColor_ = colore;
    Cls();
}

void Lavagna::setDrawWidth(int pixel) { drawWidth_ = std::max(1, pixel); }

void Lavagna::setFontSize(double punti) {
    if (punti > 0)
        fontSize_ = punti;
}

void Lavagna::Cls() {
    immagine_.fill(backColor_);
    segni_.clear();
    update();
}

QPointF Lavagna::Pixel(double x, double y) const {
    // With Scala(0, 10, 30, 0) on 633 x 200 pixels, (13, 5.8) maps to x = 13/30 * 633 ≈ 274.3 and
    // y = (5.8 - 10)/(0 - 10) * 200 = 84.
    return {(x - x1_) / (x2_ - x1_) * immagine_.width(), (y - y1_) / (y2_ - y1_) * immagine_.height()};
}

// Circles use this one factor on both axes, so they stay round in pixels whatever the vertical
// scale.
double Lavagna::PixelPerUnita() const { return immagine_.width() / std::fabs(x2_ - x1_); }

// The font in the surface's own resolution, as a painter on it uses it.
QFont Lavagna::Carattere() const {
    QFont carattere = font();
    carattere.setPointSizeF(fontSize_);
    return QFont(carattere, &immagine_);
}

QSizeF Lavagna::DimensioniTesto(const QString& testo) const {
    const QFontMetricsF misure(Carattere(), &immagine_);
    // The width goes through the horizontal scale and the height through the vertical one. fabs
    // keeps both positive when a scale is reversed.
    return {misure.horizontalAdvance(testo) / PixelPerUnita(),
            misure.height() * std::fabs(y2_ - y1_) / immagine_.height()};
}

QSizeF Lavagna::DimensioniPixel() const {
    return {std::fabs(x2_ - x1_) / immagine_.width(), std::fabs(y2_ - y1_) / immagine_.height()};
}

void Lavagna::Annota(const QPen& penna, const QPainterPath& tratto, bool pieno) {
    QPainterPathStroker contorno(penna);
    // createStroke gives the area the pen covers, not the path itself.
    QPainterPath sagoma = contorno.createStroke(tratto);
    if (pieno)
        sagoma = sagoma.united(tratto);
    // Penna turns a wide dashed pen solid, so such a stroke is recorded as continuous.
    segni_.push_back({QString(), sagoma, QLineF(), penna.style() == Qt::SolidLine});
}

QPen Lavagna::Penna(QRgb colore, int larghezza) const {
    QPen penna{QColor(colore)};
    penna.setWidth(larghezza);
    // Dotted stays dotted at every width, while dashed falls back to solid at any width other than
    // 1.
    if (drawStyle_ == Stile::Punteggiata)
        penna.setStyle(Qt::DotLine);
    else if (drawStyle_ == Stile::Tratteggiata && larghezza == 1)
        penna.setStyle(Qt::DashLine);
    else
        penna.setStyle(Qt::SolidLine);
    penna.setCapStyle(Qt::RoundCap);
    return penna;
}

void Lavagna::Linea(double x1, double y1, double x2, double y2) { Linea(x1, y1, x2, y2, foreColor_); }

void Lavagna::Linea(double x1, double y1, double x2, double y2, QRgb colore) {
    const QLineF linea(Pixel(x1, y1), Pixel(x2, y2));
    const QPen penna = Penna(colore, drawWidth_);
    QPainter pittore(&immagine_);
    pittore.setPen(penna);
    pittore.drawLine(linea);
    QPainterPath tratto(linea.p1());
    tratto.lineTo(linea.p2());
    Annota(penna, tratto);
    // Annota has just pushed this mark, so back() is this line and gets its two ends here. The
    // last point is kept in drawing units, for LineaContinua.
    segni_.back().linea = linea;
    ultimoX_ = x2;
    ultimoY_ = y2;
    update();
}

void Lavagna::LineaContinua(double x, double y) { LineaContinua(x, y, foreColor_); }

// Starts at the end of the last Linea, or at (0, 0) before any line; Cls does not reset it.
void Lavagna::LineaContinua(double x, double y, QRgb colore) { Linea(ultimoX_, ultimoY_, x, y, colore); }

void Lavagna::Cerchio(double x, double y, double raggio) { Cerchio(x, y, raggio, foreColor_); }

void Lavagna::Cerchio(double x, double y, double raggio, QRgb colore) {
    const double r = std::fabs(raggio) * PixelPerUnita();
    const QPen penna = Penna(colore, drawWidth_);
    QPainter pittore(&immagine_);
    pittore.setPen(penna);
    // Without Pieno the painter keeps its default empty brush, so the inside is left as it was.
    if (fillStyle_ == Riempimento::Pieno)
        pittore.setBrush(QColor(fillColor_));
    pittore.drawEllipse(Pixel(x, y), r, r);
    QPainterPath cerchio;
    cerchio.addEllipse(Pixel(x, y), r, r);
    Annota(penna, cerchio, fillStyle_ == Riempimento::Pieno);
    update();
}

void Lavagna::ArcoConRaggi(double x, double y, double raggio, double inizio, double fine, QRgb colore) {
    const double r = std::fabs(raggio) * PixelPerUnita();
    const QPointF centro = Pixel(x, y);
    const QRectF quadro(centro.x() - r, centro.y() - r, 2 * r, 2 * r);
    const double gradi = 180 / std::numbers::pi;
    // fmod keeps the sweep within one turn, and adding 2π makes a negative sweep anticlockwise.
    // For example, from 3π/2 to π/2 gives -π, which becomes π.
    double ampiezza = std::fmod(fine - inizio, 2 * std::numbers::pi);
    if (ampiezza < 0)
        ampiezza += 2 * std::numbers::pi;
    const QPen penna = Penna(colore, drawWidth_);
    QPainter pittore(&immagine_);
    pittore.setPen(penna);
    // Qt's angles are sixteenths of a degree, anticlockwise on screen.
    const int partenza = static_cast<int>(std::lround(inizio * gradi * 16));
    // The sweep is rounded to sixteenths just like the start angle. The path below reuses both
    // rounded values in degrees, so the record matches the painted pie.
    const int arco = static_cast<int>(std::lround(ampiezza * gradi * 16));
    pittore.drawPie(quadro, partenza, arco);
    QPainterPath spicchio(centro);
    spicchio.arcTo(quadro, partenza / 16.0, arco / 16.0);
    // Starting the path at the centre draws the first radius, arcTo adds the arc, and closing the
    // path adds the second radius.
    spicchio.closeSubpath();
    Annota(penna, spicchio);
    update();
}

void Lavagna::Scrivi(double x, double y, const QString& testo) { ScriviInPixel(Pixel(x, y), testo); }

void Lavagna::ScriviDopo(double x, double y, const QString& testo) {
    const QPointF capo = Pixel(x, y);
    const double altezza = QFontMetricsF(Carattere(), &immagine_).height();
    // The top is raised by half the line height, so the line's middle sits level with the leader's
    // end. With a 12-pixel line, the text top is 6 pixels above that point.
    ScriviInPixel({capo.x() + kStaccoRichiamo, capo.y() - altezza / 2}, testo);
}

double Lavagna::InizioDentro(double x, const QString& testo) const {
    const double destra = std::max(x1_, x2_);
    // Leaves three pixels between the text's end and the right edge; when x already leaves that
    // room, x itself is returned.
    return std::min(x, destra - DimensioniTesto(testo).width() - 3 * DimensioniPixel().width());
}

void Lavagna::ScriviInPixel(const QPointF& angolo, const QString& testo) {
    const QFont carattere = Carattere();
    QPainter pittore(&immagine_);
    pittore.setFont(carattere);
    pittore.setPen(QColor(foreColor_));
    // drawText takes a baseline, so the top-left corner is moved down by the font's ascent.
    const QPointF linea(angolo.x(), angolo.y() + QFontMetricsF(carattere, &immagine_).ascent());
    pittore.drawText(linea, testo);
    QPainterPath glifi;
    // The record outlines the same glyphs at the same baseline and in the same font as painted.
    glifi.addText(linea, carattere, testo);
    segni_.push_back({testo, glifi, QLineF(), true});
    update();
}

// A circle of radius 0.01 is under a pixel wide: the 3-pixel pen's point.
void Lavagna::Punto(double x, double y) {
    QPainter pittore(&immagine_);
    QPen penna = Penna(foreColor_, 3);
    // The dot is forced solid even when DrawStyle is dotted or dashed.
    penna.setStyle(Qt::SolidLine);
    pittore.setPen(penna);
    pittore.drawPoint(Pixel(x, y));
    QPainterPath punto;
    // A radius of 1.5 pixels matches the 3-pixel pen's width.
    punto.addEllipse(Pixel(x, y), 1.5, 1.5);
    segni_.push_back({QString(), punto, QLineF(), true});
    update();
}

void Lavagna::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    // The widget's fixed size equals the image's size, so the image fills it exactly.
    pittore.drawImage(0, 0, immagine_);
}

}  // namespace velto
