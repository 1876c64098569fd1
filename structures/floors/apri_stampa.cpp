/*
 * Writes one case into the report and, only when that succeeds, opens the report with the word
 * processor set in the general settings.
 */
#include "apri_stampa.h"

#include <QString>

#include "avvio_programma.h"
#include "avviso_errore_file.h"
#include "errore_file.h"
#include "velto_gen.h"

namespace velto {

bool StampaEApri(StampaApertura& stampa, const std::function<void(Documento&, int numero)>& caso) {
    try {
        stampa.Scrivi(caso);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return false;
    }
    AvviaProgramma(QString::fromStdString(Gen.PercorsoWordProcessor), QString::fromStdString(stampa.File().string()));
    return true;
}

}  // namespace velto
