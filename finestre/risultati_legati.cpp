/*
 * Keeps a calculation's results on screen only while the window's data match the data they came
 * from. Lega stores the result controls, markers and extra reset action, connects every data
 * control's change signal to Cambio and empties the results. Mostrati takes a text snapshot of the
 * data after a calculation. Cambio compares the current data with that snapshot and calls Azzera
 * only when they differ. Azzera empties the results once and then does nothing more until the next
 * Mostrati.
 */
#include "risultati_legati.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "controllo_numerico.h"

namespace velto {

namespace {

// `controllo` is one of `controlli` or stands inside one.
bool Dentro(const QWidget* controllo, const std::vector<QWidget*>& controlli, const QWidget& finestra) {
    // Walks up from the control through its parents and stops at the window, so the window's own
    // ancestors are never matched.
    for (const QWidget* w = controllo; w && w != &finestra; w = w->parentWidget())
        if (std::find(controlli.begin(), controlli.end(), w) != controlli.end())
            return true;
    return false;
}

}  // namespace

void RisultatiLegati::Lega(QWidget& finestra, const Legame& legame) {
    risultati_.assign(legame.risultati.begin(), legame.risultati.end());
    segni_.assign(legame.segni.begin(), legame.segni.end());
    azzera_ = legame.azzera;
    dati_.clear();
    const auto cambio = [this] { Cambio(); };
    for (QWidget* controllo : finestra.findChildren<QWidget*>()) {
        if (Dentro(controllo, legame.risultati, finestra) || Dentro(controllo, legame.segni, finestra) ||
            Dentro(controllo, legame.nonDati, finestra))
            continue;
        // The window is the connection's context, so the connections end when the window is
        // destroyed.
        if (auto* riga = qobject_cast<QLineEdit*>(controllo))
            QObject::connect(riga, &QLineEdit::textChanged, &finestra, cambio);
        else if (auto* elenco = qobject_cast<QComboBox*>(controllo))
            QObject::connect(elenco, &QComboBox::currentIndexChanged, &finestra, cambio);
        else if (auto* opzione = qobject_cast<QAbstractButton*>(controllo); opzione && opzione->isCheckable())
            QObject::connect(opzione, &QAbstractButton::toggled, &finestra, cambio);
        else
            continue;
        // Dati reads the controls in this order, so the snapshot and later readings compare entry
        // by entry.
        dati_.emplace_back(controllo);
    }
    mostrati_ = false;
    Svuota();
}

void RisultatiLegati::Mostrati() {
    mostrati_ = true;
    fotografia_ = Dati();
}

void RisultatiLegati::Azzera() {
    if (!mostrati_)
        return;
    // Cleared first, so any change signal raised while emptying or by azzera_ finds nothing shown
    // and does not start another reset.
    mostrati_ = false;
    Svuota();
    if (azzera_)
        azzera_();
}

// What the data show when the signal comes, not what it carries: a box that
// formats a value written into it passes through a text of its own ("1600"
// on the way to "1.600"), and the same value written again changes nothing.
void RisultatiLegati::Cambio() {
    if (mostrati_ && Dati() != fotografia_)
        Azzera();
}

QStringList RisultatiLegati::Dati() const {
    QStringList dati;
    for (const QPointer<QWidget>& controllo : dati_) {
        // A destroyed control's pointer is null and adds no entry.
        if (const auto* riga = qobject_cast<const QLineEdit*>(controllo))
            dati << riga->text();
        else if (const auto* elenco = qobject_cast<const QComboBox*>(controllo))
            dati << elenco->currentText();
        else if (const auto* opzione = qobject_cast<const QAbstractButton*>(controllo))
            dati << (opzione->isChecked() ? "1" : "0");
    }
    return dati;
}

void RisultatiLegati::Svuota() {
    for (QWidget* risultato : risultati_) {
        if (auto* numero = qobject_cast<ControlloNumerico*>(risultato)) {
            // The box ends up reading 0 and showing no figure.
            numero->setValore(0);
            numero->Svuota();
        } else if (auto* etichetta = qobject_cast<QLabel*>(risultato)) {
            etichetta->clear();
        }
    }
    for (QWidget* segno : segni_)
        if (segno)
            segno->hide();
}

}  // namespace velto
