#include "controlli_utilita.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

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
    auto* box = new QLineEdit(genitore);
    box->setObjectName(nome);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    // Drawn on the window's colour, as every box of the program that takes
    // no typing: the white of a box to write in would invite the keys.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

}  // namespace velto
