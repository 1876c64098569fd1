/*
 * Draws a figure that does not fit as a centred row of "#". MostraIlTesto decides, comparing the
 * display text's width plus the caret pixel with the room Stanza gives. Both paintEvent and the
 * tooltip branch of event follow that choice. LarghezzaPer works the other way, from a text to the
 * box width it needs. setSoloIntera(false) turns the check off.
 */
#include "casella_cifra.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>

namespace velto {

namespace {

// QLineEdit draws its text this far in from its contents, and keeps a
// pixel beside it for the caret.
constexpr int kMargineTesto = 2;
constexpr int kCursore = 1;

}  // namespace

CasellaCifra::CasellaCifra(QWidget* parent) : QLineEdit(parent) {}

int CasellaCifra::LarghezzaPer(const QLineEdit& casella, const QString& testo) {
    QStyleOptionFrame opzione;
    opzione.initFrom(&casella);
    // The rectangle's size is only a measuring frame: what the style takes off around the contents
    // is all that is kept.
    opzione.rect = QRect(0, 0, 1000, 100);
    opzione.lineWidth =
        casella.hasFrame() ? casella.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &casella) : 0;
    const QRect contenuto = casella.style()->subElementRect(QStyle::SE_LineEditContents, &opzione, &casella);
    const QMargins margini = casella.textMargins();
    // Everything between box edge and text besides QLineEdit's own margins, e.g. a 1000-wide
    // rectangle with 996-wide contents and text margins 1 and 1 gives 4 + 2 = 6.
    const int cornice = opzione.rect.width() - contenuto.width() + margini.left() + margini.right();
    return casella.fontMetrics().horizontalAdvance(testo) + 2 * kMargineTesto + kCursore + cornice;
}

QRect CasellaCifra::Stanza() const {
    QStyleOptionFrame opzione;
    initStyleOption(&opzione);
    const QRect contenuto =
        style()->subElementRect(QStyle::SE_LineEditContents, &opzione, this).marginsRemoved(textMargins());
    return contenuto.adjusted(kMargineTesto, 0, -kMargineTesto, 0);
}

bool CasellaCifra::MostraIlTesto() const {
    // While the user edits, the text is always drawn, so that caret and scrolling work; a
    // read-only box with the focus is still checked.
    if (!soloIntera_ || (hasFocus() && !isReadOnly()))
        return true;
    return fontMetrics().horizontalAdvance(displayText()) + kCursore <= Stanza().width();
}

void CasellaCifra::setSoloIntera(bool soloIntera) {
    // The repaint shows the switch at once.
    soloIntera_ = soloIntera;
    update();
}

bool CasellaCifra::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip && !MostraIlTesto()) {
        // Only a hidden figure gets this tooltip, and it carries text(), the whole figure.
        QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), text(), this);
        return true;
    }
    return QLineEdit::event(evento);
}

void CasellaCifra::paintEvent(QPaintEvent* evento) {
    if (MostraIlTesto()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    QPainter pittore(this);
    QStyleOptionFrame opzione;
    initStyleOption(&opzione);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opzione, &pittore, this);
    const QRect stanza = Stanza();
    // How many "#" fit the room, at least one even in a box narrower than one "#"; e.g. room 50
    // with "#" 7 wide gives 7.
    const int cancelletti = std::max(1, stanza.width() / std::max(1, fontMetrics().horizontalAdvance(u'#')));
    // The Disabled colour group for a disabled box, the Active one otherwise, whatever the
    // window's activation.
    pittore.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    pittore.drawText(stanza, Qt::AlignCenter, QString(cancelletti, u'#'));
}

}  // namespace velto
