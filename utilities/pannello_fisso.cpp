/*
 * Builds read-only text panes that never wrap lines and use a fixed-width font, and widens a pane
 * so the longest line of a given text fits. The pane is created first, and LargoPerLeRighe is
 * applied to it later with the text it is meant to hold.
 */
#include "pannello_fisso.h"

#include "carattere_fisso.h"
#include "sola_lettura.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace velto {

QPlainTextEdit* PannelloFisso(QWidget* genitore, const QString& nome, int punti, const QString& riempimento) {
    auto* pannello = new QPlainTextEdit(genitore);
    pannello->setObjectName(nome);
    RendiSolaLettura(pannello, riempimento);
    pannello->setLineWrapMode(QPlainTextEdit::NoWrap);
    pannello->setFont(CarattereFisso(punti));
    return pannello;
}

void LargoPerLeRighe(QPlainTextEdit* pannello, const QString& testo) {
    const QFontMetricsF misure(pannello->font());
    double riga = 0;
    // The widest line is measured in the pane's own font, so the font must be set before this
    // runs. Splitting on '\n' counts an empty text as one line of width 0.
    for (const QString& testoRiga : testo.split('\n')) riga = std::max(riga, misure.horizontalAdvance(testoRiga));
    // The document's margin either side, a pixel of caret, the frame.
    const double contenuto = riga + 2 * pannello->document()->documentMargin() + 1;
    // The minimum width can only grow. For example, a 400.2 px line with a margin of 4 gives
    // 409.2, rounded up to 410, before the frame on both sides and the scroll bar's hinted width
    // are added.
    pannello->setMinimumWidth(
        std::max(pannello->minimumWidth(), static_cast<int>(std::ceil(contenuto)) + 2 * pannello->frameWidth() +
                                               pannello->verticalScrollBar()->sizeHint().width()));
}

}  // namespace velto
