#pragma once
// Lavagna: the drawing surface of the structural windows. Its size is given in
// twips (15 to a pixel) and a user scale maps drawing units onto its pixels;
// every primitive takes drawing units. The picture is kept in an image and
// painted from it, so a drawing stays until it is cleared or drawn over.
//
//   auto* lavagna = new velto::Lavagna(this);
//   lavagna->setDimensioniTwips(9500, 3000);      // 633 x 200 pixels
//   lavagna->Scala(0, 10, 30, 0);                 // top-left, bottom-right
//   lavagna->setBackColor(qRgb(255, 255, 0));     // clears to yellow
//   lavagna->Linea(0.5, 5, 26, 5, qRgb(0, 0, 255));
//   lavagna->LineaContinua(23.5, 1);              // from (26, 5)
//   lavagna->setFontSize(6);
//   lavagna->Scrivi(13, 5.8, "asse neutro");     // hangs below (13, 5.8)
//   lavagna->ScriviDopo(8, 5, "6,03 cmq.");      // after a leader ending at (8, 5)
//
// Nothing is anti-aliased, so a colour drawn is the colour read back from
// `Immagine`. Pen width, line style, colours and point size stay as set,
// across calls and across `Cls`.
//
// Beside the picture the surface keeps where it put each text and stroke
// (`Segni`), so that a check can tell whether a text is covered or cut.
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <vector>

namespace velto {

// The basic colours the drawings and their windows use.
inline constexpr QRgb kNero = qRgb(0, 0, 0);
inline constexpr QRgb kBianco = qRgb(255, 255, 255);
inline constexpr QRgb kBlu = qRgb(0, 0, 255);
inline constexpr QRgb kVerde = qRgb(0, 255, 0);
inline constexpr QRgb kRosso = qRgb(255, 0, 0);
inline constexpr QRgb kGiallo = qRgb(255, 255, 0);

class Lavagna : public QWidget {
    Q_OBJECT
public:
    // The gap in pixels between the end of a leader and its text.
    static constexpr int kStaccoRichiamo = 4;
    // A dashed line is dashed only at width 1: wider lines come out solid.
    enum class Stile { Continua, Punteggiata, Tratteggiata };
    // Circles are filled with `FillColor` or left transparent.
    enum class Riempimento { Trasparente, Pieno };

    // A text or a stroke as painted, in pixels of the surface: the outline
    // of a text's glyphs, or the area a line, circle or arc covers with its
    // pen (and its fill); a line also has its two ends.
    struct Segno {
        QString testo;  // empty for a stroke
        QPainterPath sagoma;
        QLineF linea;          // null but for a line
        bool continuo = true;  // a stroke drawn solid, not dashed or dotted
    };

    explicit Lavagna(QWidget* genitore = nullptr);

    // Size of the surface in twips; the picture is cleared to `BackColor`.
    void setDimensioniTwips(int larghezza, int altezza);
    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right
    // one; y grows upwards when y2 < y1. Equal ends are refused (the scale
    // stays as it was).
    void Scala(double x1, double y1, double x2, double y2);

    QRgb ForeColor() const { return foreColor_; }
    void setForeColor(QRgb colore) { foreColor_ = colore; }
    QRgb BackColor() const { return backColor_; }
    // Also clears the surface to the new colour.
    void setBackColor(QRgb colore);
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixel);  // at least 1
    Stile DrawStyle() const { return drawStyle_; }
    void setDrawStyle(Stile stile) { drawStyle_ = stile; }
    Riempimento FillStyle() const { return fillStyle_; }
    void setFillStyle(Riempimento riempimento) { fillStyle_ = riempimento; }
    QRgb FillColor() const { return fillColor_; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double punti);  // above 0

    // Paints the whole surface in `BackColor`.
    void Cls();
    // A line in `ForeColor` or `colore`; the next continued line starts at
    // its end.
    void Linea(double x1, double y1, double x2, double y2);
    void Linea(double x1, double y1, double x2, double y2, QRgb colore);
    void LineaContinua(double x, double y);
    void LineaContinua(double x, double y, QRgb colore);
    // A circle round on screen, its radius in horizontal units.
    void Cerchio(double x, double y, double raggio);
    void Cerchio(double x, double y, double raggio, QRgb colore);
    // The arc of that circle from angle `inizio` to `fine` (radians,
    // anticlockwise from the right), with the radii to both its ends.
    void ArcoConRaggi(double x, double y, double raggio, double inizio, double fine, QRgb colore);
    // A text in the window's font at `FontSize`, its top-left corner at (x, y).
    void Scrivi(double x, double y, const QString& testo);
    // The text of a leader that ends at (x, y): level with that point, a few
    // pixels to its right (kStaccoRichiamo), so that the leader does not run
    // on into the text.
    void ScriviDopo(double x, double y, const QString& testo);
    // Where a text meant to start at `x` starts so that it ends a few
    // pixels inside the surface's right edge: `x`, or as far left of it as
    // the text needs.
    double InizioDentro(double x, const QString& testo) const;
    // A dot: a circle of radius 0.01 drawn with a 3-pixel pen in `ForeColor`.
    void Punto(double x, double y);

    // The picture as drawn (pixel size of the surface).
    const QImage& Immagine() const { return immagine_; }
    // Pixel of a point in drawing units.
    QPointF Pixel(double x, double y) const;
    // What the picture holds since it was last cleared, in drawing order.
    const std::vector<Segno>& Segni() const { return segni_; }
    // The room a text takes at `FontSize` (its advance and its line's
    // height), in drawing units, both positive.
    QSizeF DimensioniTesto(const QString& testo) const;
    // A pixel's width and height in drawing units, both positive: the unit
    // of the gaps that keep texts clear of lines.
    QSizeF DimensioniPixel() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPen Penna(QRgb colore, int larghezza) const;
    double PixelPerUnita() const;
    QFont Carattere() const;
    void Annota(const QPen& penna, const QPainterPath& tratto, bool pieno = false);
    void ScriviInPixel(const QPointF& angolo, const QString& testo);

    QImage immagine_;
    std::vector<Segno> segni_;
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
    double ultimoX_ = 0, ultimoY_ = 0;
    QRgb foreColor_ = qRgb(0, 0, 0);
    QRgb backColor_ = qRgb(255, 255, 255);
    int drawWidth_ = 1;
    Stile drawStyle_ = Stile::Continua;
    Riempimento fillStyle_ = Riempimento::Trasparente;
    QRgb fillColor_ = qRgb(0, 0, 0);
    double fontSize_ = 8;
};

}  // namespace velto
