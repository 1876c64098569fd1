#include "opzioni_prestazioni.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace velto {

OpzioniPrestazioni CreaOpzioniPrestazioni(QWidget* finestra, QBoxLayout* colonna) {
    auto* Frame1 = new QGroupBox("PRESTAZIONI", finestra);
    Frame1->setObjectName("Frame1");
    auto* tipi = new QHBoxLayout(Frame1);
    OpzioniPrestazioni opzioni;
    opzioni.complete = new QRadioButton("COMPLETE", Frame1);
    opzioni.complete->setObjectName("Option1");
    opzioni.parziali = new QRadioButton("PARZIALI", Frame1);
    opzioni.parziali->setObjectName("Option2");
    tipi->addWidget(opzioni.complete);
    tipi->addWidget(opzioni.parziali);
    colonna->addWidget(Frame1);
    return opzioni;
}

}  // namespace velto
