/*
 * Maps an errno value to an upper-case Italian reason that follows the file name in a save
 * message.
 */
#include "errore_sistema.h"

#include <cerrno>

namespace velto {

std::string MotivoErroreSistema(int codice) {
    switch (codice) {
    case EISDIR: return "IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE";
    case EACCES: return "LA CARTELLA NON PERMETTE DI SCRIVERVI";
    case EPERM: return "IL SISTEMA NON PERMETTE DI MODIFICARE IL FILE";
    case EROFS: return "IL DISCO È IN SOLA LETTURA";
    case ENOSPC: return "IL DISCO È PIENO";
    case EDQUOT: return "LO SPAZIO SU DISCO CONCESSO ALL'UTENTE È ESAURITO";
    // A missing folder and a path part that is not a folder both mean, for the user, that the
    // folder is absent.
    case ENOENT:
    case ENOTDIR: return "LA CARTELLA NON ESISTE";
    case ENAMETOOLONG: return "IL NOME DEL FILE È TROPPO LUNGO";
    case ELOOP: return "IL NOME PASSA PER TROPPI COLLEGAMENTI SIMBOLICI";
    // The per-process and the system-wide limit on open files give one message.
    case EMFILE:
    case ENFILE: return "CI SONO TROPPI FILE APERTI";
    case ENOMEM: return "LA MEMORIA NON È SUFFICIENTE";
    case EFBIG: return "IL FILE SUPERA LA DIMENSIONE CHE IL DISCO AMMETTE";
    case EIO: return "IL DISCO HA DATO UN ERRORE DI SCRITTURA";
    case EBUSY:
    case ETXTBSY: return "IL FILE È IN USO";
    default:
        // The number stays in the text, so unlisted codes can still be told apart.
        return "IL SISTEMA HA RIFIUTATO LA SCRITTURA PER UN MOTIVO NON PREVISTO (CODICE " + std::to_string(codice) +
               ")";
    }
}

}  // namespace velto
