/*
 * Creates named buttons with no text whose icon is a drawn word, and sets that word as the
 * button's accessible name so assistive tools can still read it.
 */
#include "pulsante_figura.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "controlli_nominati.h"

namespace velto {

namespace {

// Draws a 96×32 grey tile with a rounded navy border, inset 2 px, and the word centred in bold 14
// px type. A longer word may not fit inside the tile.
QPixmap Figura(const QString& parola) {
    QPixmap figura(96, 32);
    figura.fill(QColor(192, 192, 192));
    QPainter pittore(&figura);
    pittore.setPen(QPen(QColor(0, 0, 128), 2));
    pittore.drawRoundedRect(figura.rect().adjusted(2, 2, -2, -2), 6, 6);
    QFont font = pittore.font();
    font.setBold(true);
    font.setPixelSize(14);
    pittore.setFont(font);
    pittore.drawText(figura.rect(), Qt::AlignCenter, parola);
    return figura;
}

}  // namespace

QPushButton* PulsanteFigura(QWidget* genitore, const QString& nome, const QString& parola) {
    QPushButton* pulsante = Pulsante(genitore, nome, "");
    const QPixmap figura = Figura(parola);
    pulsante->setIcon(figura);
    // The icon size is matched to the pixmap so the drawn word is shown at full size rather than
    // scaled down.
    pulsante->setIconSize(figura.size());
    pulsante->setAccessibleName(parola);
    return pulsante;
}

}  // namespace velto
