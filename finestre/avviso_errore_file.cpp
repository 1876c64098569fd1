#include "avviso_errore_file.h"

#include "messaggio.h"

namespace velto {

void AvvisoErroreFile(const ErroreFile& errore) { Attenzione(QString::fromStdString(errore.messaggio())); }

}  // namespace velto
