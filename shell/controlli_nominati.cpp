#include "controlli_nominati.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace velto {

QLabel* Etichetta(QWidget* genitore, const QString& nome, const QString& testo) {
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(nome);
    return etichetta;
}

QLabel* Etichetta(QWidget* genitore, const QString& testo) { return new QLabel(testo, genitore); }

QPushButton* Pulsante(QWidget* genitore, const QString& nome, const QString& testo, bool predefinibile) {
    auto* pulsante = new QPushButton(testo, genitore);
    pulsante->setObjectName(nome);
    if (!predefinibile)
        pulsante->setAutoDefault(false);
    return pulsante;
}

QFrame* Linea(QWidget* genitore, const QString& nome) {
    auto* linea = new QFrame(genitore);
    linea->setObjectName(nome);
    linea->setFrameShape(QFrame::HLine);
    return linea;
}

QPushButton* PiedeOK(QWidget* finestra, QBoxLayout* colonna, const QString& nome, Qt::Alignment allineamento,
                     const QString& linea) {
    if (!linea.isEmpty())
        colonna->addWidget(Linea(finestra, linea));
    QPushButton* ok = Pulsante(finestra, nome, "&O.K.");
    colonna->addWidget(ok, 0, allineamento);
    return ok;
}

}  // namespace velto
