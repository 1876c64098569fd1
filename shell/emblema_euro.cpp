/*
 * Draws a fixed 44 by 32 widget: a filled blue ellipse with a bold yellow Euro sign centred on it.
 */
#include "emblema_euro.h"

#include <QPainter>

namespace velto {

EmblemaEuro::EmblemaEuro(QWidget* genitore) : QWidget(genitore) { setFixedSize(sizeHint()); }

void EmblemaEuro::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(QColor(0, 51, 153));
    pittore.drawEllipse(rect().adjusted(1, 1, -1, -1));
    QFont carattere = font();
    carattere.setBold(true);
    // Two thirds of the height: 32 pixels give a 21-pixel sign.
    carattere.setPixelSize(height() * 2 / 3);
    pittore.setFont(carattere);
    pittore.setPen(QColor(255, 204, 0));
    pittore.drawText(rect(), Qt::AlignCenter, "\u20AC");
}

}  // namespace velto
