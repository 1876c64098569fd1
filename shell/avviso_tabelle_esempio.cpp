#include "avviso_tabelle_esempio.h"

#include <QDir>

#include "messaggio.h"
#include "tabelle_esempio.h"

namespace velto {

void InstallaAvvisoEsempio() {
    ImpostaAvvisoEsempio([](const std::string& file) {
        Attenzione(QString("I VALORI DEL FILE %1 SONO QUELLI DI ESEMPIO FORNITI CON IL PROGRAMMA:\n"
                           "VANNO SOSTITUITI CON LE TABELLE IN VIGORE.\n\n"
                           "IL CALCOLO PROSEGUE CON I VALORI DI ESEMPIO.\n\n"
                           "IL FILE SI TROVA NELLA CARTELLA DI LAVORO\n%2\n"
                           "(SOSTITUITI I VALORI, TOGLIERE DAI SUOI COMMENTI LA PAROLA \"ESEMPIO\")")
                       .arg(QString::fromStdString(file), QDir::toNativeSeparators(QDir::currentPath())));
    });
}

}  // namespace velto
