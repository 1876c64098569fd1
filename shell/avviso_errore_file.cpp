/*
 * Shows a file error's message text in an OK-only warning box with an exclamation icon.
 */
#include "avviso_errore_file.h"

#include "messaggio.h"

namespace velto {

void AvvisoErroreFile(const ErroreFile& errore) {
    Messaggio(QString::fromStdString(errore.messaggio()), Pulsanti::OK, Icona::Esclamativa,
              QStringLiteral("  ATTENZIONE !! "));
}

}  // namespace velto
