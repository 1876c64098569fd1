#include "pannello_fisso.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace velto {

QPlainTextEdit* PannelloFisso(QWidget* genitore, const QString& nome, int punti) {
    auto* pannello = new QPlainTextEdit(genitore);
    pannello->setObjectName(nome);
    pannello->setReadOnly(true);
    pannello->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(punti);
    pannello->setFont(font);
    return pannello;
}

}  // namespace velto
