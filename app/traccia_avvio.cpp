#include "traccia_avvio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace velto {

namespace {

long long Adesso() {
    QElapsedTimer orologio;
    orologio.start();
    return orologio.msecsSinceReference();
}

// Waits for the first exposure of the window, which Qt handles by painting
// the whole window and flushing it to the screen.
class AttesaQuadro : public QObject {
public:
    AttesaQuadro(const TracciaAvvio& traccia, bool esci, QObject* genitore)
        : QObject(genitore), traccia_(traccia), esci_(esci) {}

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Expose || !static_cast<QWindow*>(oggetto)->isExposed())
            return false;
        oggetto->removeEventFilter(this);
        deleteLater();
        QCoreApplication::sendEvent(oggetto, evento);  // painted and flushed on return
        traccia_.Tappa("primo quadro");
        if (esci_)
            std::_Exit(0);  // at once: nothing queued behind the frame runs
        return true;
    }

private:
    const TracciaAvvio& traccia_;
    bool esci_;
};

}  // namespace

TracciaAvvio::TracciaAvvio() : inizio_(Adesso()) {
    const QByteArray valore = qgetenv("VELTO_TRACCIA_AVVIO");
    attiva_ = !valore.isEmpty();
    esci_ = valore == "esci";
}

void TracciaAvvio::Tappa(const char* nome) const {
    if (attiva_)
        std::fprintf(stderr, "avvio: %-14s %5lld ms\n", nome, Adesso() - inizio_);
}

void TracciaAvvio::PrimoQuadro(QWidget& finestra) const {
    if (!attiva_ || !finestra.windowHandle())
        return;
    QWindow* finestraNativa = finestra.windowHandle();
    finestraNativa->installEventFilter(new AttesaQuadro(*this, esci_, finestraNativa));
}

}  // namespace velto
