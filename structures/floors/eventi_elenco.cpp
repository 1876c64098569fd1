/*
 * Gives a drop-down list its two events: each user pick calls `click`, and a filter object
 * parented to the list calls `lostFocus` when the focus leaves it. The filter only watches and
 * never swallows an event.
 */
#include "eventi_elenco.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>

namespace velto {

namespace {

// Lives as the list's child: it goes when the list goes.
class UscitaElenco : public QObject {
public:
    UscitaElenco(QComboBox* elenco, std::function<void()> lostFocus)
        : QObject(elenco), lostFocus_(std::move(lostFocus)) {
        elenco->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // Opening the list's own popup, or another window becoming active, is not counted as
            // leaving the list.
            if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
                lostFocus_();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> lostFocus_;
};

}  // namespace

void EventiElenco(QComboBox* elenco, std::function<void()> click, std::function<void()> lostFocus) {
    QObject::connect(elenco, &QComboBox::activated, elenco, [click = std::move(click)](int) { click(); });
    new UscitaElenco(elenco, std::move(lostFocus));
}

}  // namespace velto
