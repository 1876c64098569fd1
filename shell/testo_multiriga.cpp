#include "testo_multiriga.h"

#include "messaggio.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace velto {

namespace {

// The same refusal as the single-line text control's.
void RifiutaVirgolette() {
    Messaggio("CARATTERE \" NON AMMESSO !", Pulsanti::OK, Icona::Critica, " VALORE NON ACCETTABILE ");
}

}  // namespace

TestoMultiriga::TestoMultiriga(QWidget* genitore) : QPlainTextEdit(genitore) {
    setTabChangesFocus(true);
}

void TestoMultiriga::keyPressEvent(QKeyEvent* evento) {
    if (evento->text().contains(QLatin1Char('"'))) {
        evento->accept();
        RifiutaVirgolette();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void TestoMultiriga::insertFromMimeData(const QMimeData* dati) {
    QString testo = dati->text();
    const bool virgolette = testo.contains(QLatin1Char('"'));
    testo.remove(QLatin1Char('"'));
    insertPlainText(testo);
    if (virgolette)
        RifiutaVirgolette();
}

void TestoMultiriga::inputMethodEvent(QInputMethodEvent* evento) {
    if (!evento->commitString().contains(QLatin1Char('"'))) {
        QPlainTextEdit::inputMethodEvent(evento);
        return;
    }
    QString testo = evento->commitString();
    testo.remove(QLatin1Char('"'));
    QInputMethodEvent senza(evento->preeditString(), evento->attributes());
    senza.setCommitString(testo, evento->replacementStart(), evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&senza);
    evento->accept();
    RifiutaVirgolette();
}

}  // namespace velto
