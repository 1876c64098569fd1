/*
 * Creates the frames, option buttons and result boxes of the utility windows, each owned by
 * genitore, so it is destroyed with its parent, and each given the object name passed in.
 */
#include "controlli_utilita.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "casella_cifra.h"
#include "sola_lettura.h"

namespace velto {

QGroupBox* Cornice(QWidget* genitore, const char* nome, const QString& titolo) {
    auto* cornice = new QGroupBox(titolo, genitore);
    cornice->setObjectName(nome);
    return cornice;
}

QRadioButton* Opzione(QWidget* genitore, const char* nome, const QString& testo) {
    auto* opzione = new QRadioButton(testo, genitore);
    opzione->setObjectName(nome);
    return opzione;
}

QLineEdit* Risultato(QWidget* genitore, const char* nome) {
    auto* box = new CasellaCifra(genitore);
    box->setObjectName(nome);
    box->setAlignment(Qt::AlignRight);
    RendiSolaLettura(box);
    return box;
}

}  // namespace velto
