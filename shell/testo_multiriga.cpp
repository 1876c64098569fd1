#include "testo_multiriga.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace velto {

TestoMultiriga::TestoMultiriga(QWidget* genitore) : QPlainTextEdit(genitore) {
    setTabChangesFocus(true);
}

void TestoMultiriga::keyPressEvent(QKeyEvent* evento) {
    if (evento->text().contains(QLatin1Char('"'))) {
        QApplication::beep();
        evento->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void TestoMultiriga::insertFromMimeData(const QMimeData* dati) {
    QString testo = dati->text();
    if (testo.contains(QLatin1Char('"'))) {
        QApplication::beep();
        testo.remove(QLatin1Char('"'));
    }
    insertPlainText(testo);
}

}  // namespace velto
