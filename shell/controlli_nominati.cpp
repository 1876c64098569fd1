#include "controlli_nominati.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace velto {

QLabel* Etichetta(QWidget* genitore, const char* nome, const QString& testo) {
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(nome);
    return etichetta;
}

QPushButton* Pulsante(QWidget* genitore, const char* nome, const QString& testo) {
    auto* pulsante = new QPushButton(testo, genitore);
    pulsante->setObjectName(nome);
    pulsante->setAutoDefault(false);
    return pulsante;
}

QFrame* Linea(QWidget* genitore, const char* nome) {
    auto* linea = new QFrame(genitore);
    linea->setObjectName(nome);
    linea->setFrameShape(QFrame::HLine);
    return linea;
}

}  // namespace velto
