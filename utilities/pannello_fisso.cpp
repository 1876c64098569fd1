#include "pannello_fisso.h"

#include "carattere_fisso.h"

#include <QPlainTextEdit>

namespace velto {

QPlainTextEdit* PannelloFisso(QWidget* genitore, const QString& nome, int punti) {
    auto* pannello = new QPlainTextEdit(genitore);
    pannello->setObjectName(nome);
    pannello->setReadOnly(true);
    pannello->setLineWrapMode(QPlainTextEdit::NoWrap);
    pannello->setFont(CarattereFisso(punti));
    return pannello;
}

}  // namespace velto
