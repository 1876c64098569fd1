/*
 * Enters the folder VELTOPROG_LAVORO names and turns a failed chdir into that folder and a reason.
 */
#include "cartella_di_lavoro.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include "errore_sistema.h"

namespace velto {

RifiutoCartella EntraNellaCartellaDiLavoro() {
    const char* cartella = std::getenv(kVariabileLavoro);
    if (!cartella || !*cartella || ::chdir(cartella) == 0)
        return {};
    // errno is read at once, before any other call can overwrite it.
    const int codice = errno;
    switch (codice) {
    // Entering needs the permission to pass, not to write.
    case EACCES: return {cartella, "L'UTENTE NON HA IL PERMESSO DI ENTRARE NELLA CARTELLA"};
    case ENOTDIR: return {cartella, "IL NOME NON È QUELLO DI UNA CARTELLA"};
    default: return {cartella, MotivoErroreSistema(codice)};
    }
}

}  // namespace velto
