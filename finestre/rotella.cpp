#include "rotella.h"

#include "finestra.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace velto {

bool ValoreDallaRotella(const QWidget& controllo) {
    if (qobject_cast<const QAbstractSlider*>(&controllo))
        return !qobject_cast<const QScrollBar*>(&controllo);
    return qobject_cast<const QAbstractSpinBox*>(&controllo) || qobject_cast<const QComboBox*>(&controllo);
}

bool RotellaSulValore(const QWidget& controllo) {
    const QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || !(fuoco == &controllo || controllo.isAncestorOf(fuoco)) || !controllo.isVisible())
        return false;
    const QWidget* finestra = controllo.window();
    if (QApplication::activeWindow() != finestra)
        return false;
    // A box the user writes in shows its caret; any other control its focus
    // frame, which the style draws only once the window shows where the
    // focus is (as after a Tab: every window of the layer does from its
    // opening).
    return CasellaScrivibile(&controllo) || finestra->testAttribute(Qt::WA_KeyboardFocusChange);
}

void RotellaSenzaFuoco(QObject* destinatario) {
    for (auto* controllo = qobject_cast<QWidget*>(destinatario); controllo; controllo = controllo->parentWidget()) {
        if ((controllo->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            controllo->setFocusPolicy(Qt::StrongFocus);
        if (controllo->isWindow())
            break;
    }
}

bool RotellaSulFuoco::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::Wheel)
        return false;
    const auto* controllo = qobject_cast<const QWidget*>(oggetto);
    if (!controllo || !ValoreDallaRotella(*controllo) || RotellaSulValore(*controllo))
        return false;
    // Taken here and not accepted, a turn goes on to what holds the control
    // (a turn the platform sends; one sent by code stops here).
    evento->ignore();
    return true;
}

}  // namespace velto
