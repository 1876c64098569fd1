/*
 * Filters each way text enters the multi-line box (key presses, pastes and input-method commits)
 * through the helpers of caratteri_ammessi.h. It reports the first refused character with the same
 * critical message each time. A key press carrying a refused character is dropped whole. A paste
 * or a commit is inserted without its refused characters, and the message follows.
 */
#include "testo_multiriga.h"

#include "caratteri_ammessi.h"
#include "messaggio.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace velto {

namespace {

// The same refusal as the single-line text control's.
void Rifiuta(const QString& carattere) {
    Messaggio(CarattereNonAmmesso(carattere), Pulsanti::OK, Icona::Critica, " VALORE NON ACCETTABILE ");
}

}  // namespace

TestoMultiriga::TestoMultiriga(QWidget* genitore) : QPlainTextEdit(genitore) { setTabChangesFocus(true); }

void TestoMultiriga::keyPressEvent(QKeyEvent* evento) {
    // An empty result means every character of the key's text is accepted.
    const QString rifiutato = PrimoNonAmmesso(evento->text());
    if (!rifiutato.isEmpty()) {
        // Accepting the event keeps it from reaching the parent widget.
        evento->accept();
        Rifiuta(rifiutato);
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void TestoMultiriga::insertFromMimeData(const QMimeData* dati) {
    const QString testo = SenzaControlli(dati->text(), true);
    const QString rifiutato = PrimoNonAmmesso(testo);
    // The accepted part goes in before the message, so a paste is never lost whole for one bad
    // character.
    insertPlainText(SoloAmmessi(testo));
    if (!rifiutato.isEmpty())
        Rifiuta(rifiutato);
}

void TestoMultiriga::inputMethodEvent(QInputMethodEvent* evento) {
    const QString rifiutato = PrimoNonAmmesso(evento->commitString());
    if (rifiutato.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(evento);
        return;
    }
    // A copy keeps the preedit text, its attributes and the replacement range, so that only the
    // committed string loses its refused characters and the composition goes on.
    QInputMethodEvent senza(evento->preeditString(), evento->attributes());
    senza.setCommitString(SoloAmmessi(evento->commitString()), evento->replacementStart(), evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&senza);
    evento->accept();
    Rifiuta(rifiutato);
}

}  // namespace velto
