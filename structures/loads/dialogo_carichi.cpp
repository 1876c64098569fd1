/*
 * Implements the shared behaviour of the load dialogs. At each showing, the registered load boxes
 * take the caller's limit, the state of every child control is recorded, and the subclass's
 * Attivato runs. A user close first tries PassoIndietro; if that does nothing, the recorded state
 * is written back and the dialog hides. O.K. hides the dialog only when CaselleAccettabili accepts
 * every numeric box.
 */
#include "dialogo_carichi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "caselle_accettabili.h"
#include "controllo_numerico.h"

namespace velto {

DialogoCarichi::DialogoCarichi(QWidget* genitore) : Finestra(genitore) {
    // No close box: the dialogs close through their O.K.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogoCarichi::CasellaDelCarico(ControlloNumerico* casella) {
    // The limit the box has when it is registered is kept as its own, and bounds it at every later
    // showing.
    caselleDelCarico_.emplace_back(casella, casella->ValoreMax());
}

void DialogoCarichi::OKButton_Click() {
    if (CaselleAccettabili(*this, findChildren<ControlloNumerico*>()))
        Nascondi();
}

void DialogoCarichi::AllAttivazione() {
    // The limit is the smaller of the box's own and the caller's. With no MassimoDelCarico, the
    // infinite default leaves the box's own limit. An own limit of 10000 with a caller's limit of
    // 5000 gives 5000.
    for (const auto& [casella, proprio] : caselleDelCarico_)
        casella->setValoreMax(std::min(proprio, massimoDelCarico_));
    ricorda();
    Attivato();
}

void DialogoCarichi::AlloScaricamento() { caselleDelCarico_.clear(); }

bool DialogoCarichi::AllaChiusuraDallUtente() {
    if (PassoIndietro())
        return false;
    ripristina();
    Nascondi();
    return false;  // hidden by the dialog itself: TipodiUscita is 0
}

void DialogoCarichi::ricorda() {
    stati_.clear();
    for (QWidget* controllo : findChildren<QWidget*>()) {
        // These are the widget's own hidden and disabled flags, not states inherited from a
        // parent, so setHidden and setEnabled in ripristina put back exactly what was set.
        Stato stato{controllo, controllo->isHidden(), !controllo->testAttribute(Qt::WA_Disabled), false, 0, -1};
        if (auto* pulsante = qobject_cast<QAbstractButton*>(controllo))
            stato.spuntato = pulsante->isChecked();
        if (auto* casella = qobject_cast<ControlloNumerico*>(controllo))
            stato.valore = casella->Valore();
        if (auto* elenco = qobject_cast<QComboBox*>(controllo))
            stato.indice = elenco->currentIndex();
        stati_.push_back(stato);
    }
}

void DialogoCarichi::ripristina() {
    // Values first, with the handlers quiet; then what is shown and enabled,
    // which the handlers would otherwise derive again.
    for (const Stato& stato : stati_) {
        if (auto* pulsante = qobject_cast<QAbstractButton*>(stato.controllo); pulsante && pulsante->isCheckable()) {
            // Blocked so that toggled handlers do not run while the group is only partly restored.
            const QSignalBlocker silenzio(pulsante);
            const bool esclusivo = pulsante->autoExclusive();
            pulsante->setAutoExclusive(false);  // a group may go back to no choice
            pulsante->setChecked(stato.spuntato);
            pulsante->setAutoExclusive(esclusivo);
        }
        if (auto* casella = qobject_cast<ControlloNumerico*>(stato.controllo))
            casella->setValore(stato.valore);
        if (auto* elenco = qobject_cast<QComboBox*>(stato.controllo)) {
            const QSignalBlocker silenzio(elenco);
            elenco->setCurrentIndex(stato.indice);
        }
    }
    for (const Stato& stato : stati_) {
        stato.controllo->setHidden(stato.nascosto);
        stato.controllo->setEnabled(stato.abilitato);
    }
}

}  // namespace velto
