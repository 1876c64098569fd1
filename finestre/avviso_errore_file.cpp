/*
 * Shows the error's message alone, or followed by a blank line and `seguito` when one is given.
 */
#include "avviso_errore_file.h"

#include "messaggio.h"

namespace velto {

void AvvisoErroreFile(const ErroreFile& errore, const QString& seguito) {
    const QString testo = QString::fromStdString(errore.messaggio());
    Attenzione(seguito.isEmpty() ? testo : testo + "\n\n" + seguito);
}

}  // namespace velto
