#include "messaggio.h"

#include "finestra.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace velto {

namespace {

Risponditore& risponditoreAttivo() {
    static Risponditore risponditore;
    return risponditore;
}

QMessageBox::Icon iconaQt(Icona icona) {
    switch (icona) {
    case Icona::Critica: return QMessageBox::Critical;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Esclamativa: return QMessageBox::Warning;
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons pulsantiQt(Pulsanti pulsanti) {
    switch (pulsanti) {
    case Pulsanti::OKAnnulla: return QMessageBox::Ok | QMessageBox::Cancel;
    case Pulsanti::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Pulsanti::SiNoAnnulla: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Pulsanti::OK: break;
    }
    return QMessageBox::Ok;
}

// Qt names the buttons in the language of the translations the machine has,
// English without one: the program's boxes speak Italian all the same. "S"
// and "N" answer as Qt's own "Y" and "N" do.
void PulsantiInItaliano(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, const char*> didascalie[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Annulla"},
        {QMessageBox::Yes, "&Sì"},
        {QMessageBox::No, "&No"},
    };
    for (const auto& [pulsante, didascalia] : didascalie) {
        if (QAbstractButton* b = box.button(pulsante))
            b->setText(didascalia);
    }
}

// The widest a QMessageBox lets itself be on a screen `schermo` pixels
// wide: the whole screen up to 1024 pixels, else the screen less 480 up to
// 1000. A text that needs more is broken anywhere, words too, and a label
// held wider stands cut at the box's edge.
int LarghezzaMassimaBox(int schermo) { return schermo <= 1024 ? schermo : std::min(schermo - 480, 1000); }

// The platform's box wraps a text wider than 500 pixels wherever a word
// ends, in mid-sentence. Its lines are kept whole as far as the box may
// grow on the screen; a line wider than that wraps between words inside the
// box. And it leaves its title only a few pixels beyond the text, so that a
// title bar cuts the long title of a short message ("VALORE N…ETTABILE"):
// the box is as wide as its title needs, within the same limit.
void TieniLeRighe(QMessageBox& box, const QString& testo) {
    const QScreen* schermo = box.screen();
    for (QLabel* etichetta : box.findChildren<QLabel*>()) {
        if (etichetta->text() != testo)
            continue;
        etichetta->setWordWrap(false);  // the box sets it again when shown
        const int larghezza = etichetta->sizeHint().width();
        etichetta->setMinimumWidth(larghezza);
        box.layout()->activate();
        const int intorno = box.layout()->totalMinimumSize().width() - etichetta->minimumWidth();
        int massimo = QWIDGETSIZE_MAX;
        if (schermo) {
            const int disponibile = schermo->availableGeometry().width();
            massimo = std::min(disponibile - 200, LarghezzaMassimaBox(disponibile) - intorno);
        }
        const int titolo = LarghezzaPerTitolo(box.windowTitle()) - intorno;
        etichetta->setMinimumWidth(std::max(0, std::min(std::max(larghezza, titolo), massimo)));
    }
}

// The window the box stood over gets the keyboard back as the box closes.
// A platform may leave no window active: the next click would then move the
// focus unseen, and an input box left that way would never run its tests.
class RiattivaSotto {
public:
    RiattivaSotto() : sotto_(QApplication::activeWindow()) {}
    ~RiattivaSotto() {
        if (sotto_ && sotto_->isVisible() && QApplication::activeWindow() != sotto_)
            sotto_->activateWindow();
    }
    RiattivaSotto(const RiattivaSotto&) = delete;
    RiattivaSotto& operator=(const RiattivaSotto&) = delete;

private:
    QPointer<QWidget> sotto_;
};

}  // namespace

Risposta Messaggio(const QString& testo, Pulsanti pulsanti, Icona icona, const QString& titolo) {
    if (risponditoreAttivo())
        return risponditoreAttivo()(MessaggioMostrato{testo, titolo, icona, pulsanti});

    const RiattivaSotto riattiva;
    QMessageBox box(iconaQt(icona), titolo.isEmpty() ? QApplication::applicationName() : titolo, testo,
                    pulsantiQt(pulsanti), QApplication::activeWindow());
    PulsantiInItaliano(box);
    TieniLeRighe(box, testo);
    switch (box.exec()) {
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Cancel: return Risposta::Annulla;
    default: return Risposta::OK;
    }
}

Risposta Attenzione(const QString& testo, Icona icona, Pulsanti pulsanti) {
    return Messaggio(testo, pulsanti, icona, "  ATTENZIONE !! ");
}

void ImpostaRisponditore(Risponditore risponditore) { risponditoreAttivo() = std::move(risponditore); }

}  // namespace velto
