/*
 * Builds the frame that chooses complete or partial services, and turns the services between a
 * string of letters joined by "+" and the check boxes that stand for them.
 */
#include "opzioni_prestazioni.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStringList>

namespace velto {

// The group box is a child of `finestra`, and its layout is a child of the box, so Qt deletes both
// with the window; the returned buttons belong to the frame.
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

void SpuntaLettere(std::span<QCheckBox* const> caselle, std::span<const char* const> lettere, const QString& stringa) {
    // Each piece is matched against every letter: with the letters a, b, c, the string "a+c" ticks
    // the first and third boxes. A piece that matches no letter ticks nothing.
    for (const QString& pezzo : stringa.split('+')) {
        for (std::size_t i = 0; i < caselle.size(); ++i) {
            if (pezzo == lettere[i])
                caselle[i]->setChecked(true);
        }
    }
}

QString LettereSpuntate(std::span<QCheckBox* const> caselle, std::span<const char* const> lettere) {
    QStringList spuntate;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        if (caselle[i]->isChecked())
            spuntate << lettere[i];
    }
    // With a and c ticked the result is "a+c"; with no box ticked it is an empty string.
    return spuntate.join('+');
}

}  // namespace velto
