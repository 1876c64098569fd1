#include "avviso_tabelle_esempio.h"

#include <QDir>

#include "messaggio.h"
#include "tabelle_esempio.h"

namespace velto {

void InstallaAvvisoEsempio() {
    ImpostaAvvisoEsempio([](const std::string& file, UsoTabella uso) {
        // Read for an input, nothing is calculated yet. The shipped files
        // mark every row, and the notice comes back while one row still says
        // "esempio".
        const char* seguito = uso == UsoTabella::Calcolo
                                  ? "IL CALCOLO PROSEGUE CON I VALORI DI ESEMPIO."
                                  : "FINCHÉ NON SARANNO SOSTITUITI, I CALCOLI USERANNO I VALORI DI ESEMPIO.";
        Attenzione(
            QString("I VALORI DEL FILE %1 SONO QUELLI DI ESEMPIO FORNITI CON IL PROGRAMMA:\n"
                    "VANNO SOSTITUITI CON LE TABELLE IN VIGORE.\n\n%2\n\n"
                    "IL FILE SI TROVA NELLA CARTELLA DI LAVORO\n%3\n"
                    "(SOSTITUITI I VALORI, TOGLIERE LA PAROLA \"ESEMPIO\" DAL COMMENTO DI OGNI RIGA)")
                .arg(QString::fromStdString(file), QString(seguito), QDir::toNativeSeparators(QDir::currentPath())));
    });
}

}  // namespace velto
