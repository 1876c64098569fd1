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

// A paste from a word processor may bring control characters: its line
// breaks within a paragraph (vertical tab), page breaks and the Unicode line
// and paragraph separators become line breaks, as CR LF and a lone CR do;
// the tab stays; any other control character goes, since the file item
// would not read back as typed.
QString ConLeSoleRighe(const QString& testo) {
    QString righe;
    righe.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
            continue;  // the LF after it stands for the pair
        if (c == u'\r' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            righe += u'\n';
        else if (c == u'\n' || c == u'\t' || c.category() != QChar::Other_Control)
            righe += c;
    }
    return righe;
}

}  // namespace

TestoMultiriga::TestoMultiriga(QWidget* genitore) : QPlainTextEdit(genitore) { setTabChangesFocus(true); }

void TestoMultiriga::keyPressEvent(QKeyEvent* evento) {
    const QString rifiutato = PrimoNonAmmesso(evento->text());
    if (!rifiutato.isEmpty()) {
        evento->accept();
        Rifiuta(rifiutato);
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void TestoMultiriga::insertFromMimeData(const QMimeData* dati) {
    const QString testo = ConLeSoleRighe(dati->text());
    const QString rifiutato = PrimoNonAmmesso(testo);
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
    QInputMethodEvent senza(evento->preeditString(), evento->attributes());
    senza.setCommitString(SoloAmmessi(evento->commitString()), evento->replacementStart(), evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&senza);
    evento->accept();
    Rifiuta(rifiutato);
}

}  // namespace velto
