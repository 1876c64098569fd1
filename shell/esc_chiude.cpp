#include "esc_chiude.h"

#include <QKeyEvent>
#include <QWidget>

#include "finestra.h"

namespace velto {

namespace {

constexpr char kNomeFiltro[] = "velto_esc_chiude";

// Sees the keys before the control with the focus: a box never gets the Esc.
class FiltroEsc : public QObject {
public:
    explicit FiltroEsc(Finestra& finestra) : QObject(&finestra), finestra_(finestra) { setObjectName(kNomeFiltro); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Cancel))
            return false;
        // A list's pop-up closes itself with Esc, as in every window.
        const auto* controllo = qobject_cast<const QWidget*>(oggetto);
        if (!controllo || controllo->window() != &finestra_)
            return false;
        finestra_.reject();  // where Esc and the close box end up
        return true;
    }

private:
    Finestra& finestra_;
};

}  // namespace

void EscChiudeDaOgniControllo(Finestra& finestra) {
    // One filter for the window's whole life; its controls are new at every load.
    QObject* filtro = finestra.findChild<QObject*>(kNomeFiltro, Qt::FindDirectChildrenOnly);
    if (!filtro)
        filtro = new FiltroEsc(finestra);
    for (QWidget* controllo : finestra.findChildren<QWidget*>()) controllo->installEventFilter(filtro);
}

}  // namespace velto
