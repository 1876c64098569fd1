#include "controlli_nominati.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "controllo_base.h"

namespace velto {

namespace {

// A button pressed by the user, by a click or by its access key, first takes
// the focus, so that the box being left runs its tests; a box that refuses
// keeps the focus and the button does nothing. Qt moves no focus for an
// access key, and for a click it would move it only after the press had
// begun: the button does both itself.
class PulsanteComando : public QPushButton {
public:
    PulsanteComando(const QString& testo, QWidget* genitore) : QPushButton(testo, genitore) {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::Shortcut && !PrendeFocus(Qt::ShortcutFocusReason))
            return true;
        return QPushButton::event(evento);
    }
    void mousePressEvent(QMouseEvent* evento) override {
        if (evento->button() == Qt::LeftButton && !PrendeFocus(Qt::MouseFocusReason)) {
            evento->accept();
            return;
        }
        QPushButton::mousePressEvent(evento);
    }

private:
    bool PrendeFocus(Qt::FocusReason motivo) {
        if (hasFocus())
            return true;
        if (!ControlloBase::LasciaFocus(*this))
            return false;
        setFocus(motivo);
        // A box that reads its text as it is left (the date box) and refuses
        // it has taken the focus back.
        return window()->focusWidget() == this;
    }
};

}  // namespace

QLabel* Etichetta(QWidget* genitore, const QString& nome, const QString& testo) {
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(nome);
    return etichetta;
}

QLabel* Etichetta(QWidget* genitore, const QString& testo) { return new QLabel(testo, genitore); }

QPushButton* Pulsante(QWidget* genitore, const QString& nome, const QString& testo, bool predefinibile) {
    auto* pulsante = new PulsanteComando(testo, genitore);
    pulsante->setObjectName(nome);
    if (!predefinibile)
        pulsante->setAutoDefault(false);
    return pulsante;
}

void LargaPerLeRighe(QLabel* etichetta, const QString& testo) {
    // A fraction of a pixel short, the line wraps.
    double larghezza = 0;
    for (const QString& riga : testo.split('\n'))
        larghezza = std::max(larghezza, QFontMetricsF(etichetta->font()).horizontalAdvance(riga));
    etichetta->setMinimumWidth(static_cast<int>(std::ceil(larghezza)));
}

QFrame* Linea(QWidget* genitore, const QString& nome) {
    auto* linea = new QFrame(genitore);
    linea->setObjectName(nome);
    linea->setFrameShape(QFrame::HLine);
    return linea;
}

void TieniIlPosto(std::initializer_list<QWidget*> controlli) {
    for (QWidget* controllo : controlli) {
        QSizePolicy politica = controllo->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        controllo->setSizePolicy(politica);
    }
}

QPushButton* PiedeOK(QWidget* finestra, QBoxLayout* colonna, const QString& nome, Qt::Alignment allineamento,
                     const QString& linea) {
    if (!linea.isEmpty())
        colonna->addWidget(Linea(finestra, linea));
    QPushButton* ok = Pulsante(finestra, nome, "&O.K.");
    colonna->addWidget(ok, 0, allineamento);
    return ok;
}

}  // namespace velto
