#include "pannello_fisso.h"

#include "carattere_fisso.h"
#include "sola_lettura.h"

#include <QPlainTextEdit>

namespace velto {

QPlainTextEdit* PannelloFisso(QWidget* genitore, const QString& nome, int punti, const QString& riempimento) {
    auto* pannello = new QPlainTextEdit(genitore);
    pannello->setObjectName(nome);
    RendiSolaLettura(pannello, riempimento);
    pannello->setLineWrapMode(QPlainTextEdit::NoWrap);
    pannello->setFont(CarattereFisso(punti));
    return pannello;
}

}  // namespace velto
