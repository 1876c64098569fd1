#include "errore_sistema.h"

#include <cerrno>

namespace velto {

std::string MotivoErroreSistema(int codice) {
    switch (codice) {
    case EISDIR: return "IL NOME E' QUELLO DI UNA CARTELLA, NON DI UN FILE";
    case EACCES: return "LA CARTELLA NON PERMETTE DI SCRIVERVI";
    case EPERM: return "IL SISTEMA NON PERMETTE DI MODIFICARE IL FILE";
    case EROFS: return "IL DISCO E' IN SOLA LETTURA";
    case ENOSPC: return "IL DISCO E' PIENO";
    case EDQUOT: return "LO SPAZIO SU DISCO CONCESSO ALL'UTENTE E' ESAURITO";
    case ENOENT:
    case ENOTDIR: return "LA CARTELLA NON ESISTE";
    case ENAMETOOLONG: return "IL NOME DEL FILE E' TROPPO LUNGO";
    case ELOOP: return "IL NOME PASSA PER TROPPI COLLEGAMENTI SIMBOLICI";
    case EMFILE:
    case ENFILE: return "CI SONO TROPPI FILE APERTI";
    case ENOMEM: return "LA MEMORIA NON E' SUFFICIENTE";
    case EFBIG: return "IL FILE SUPERA LA DIMENSIONE CHE IL DISCO AMMETTE";
    case EIO: return "IL DISCO HA DATO UN ERRORE DI SCRITTURA";
    case EBUSY:
    case ETXTBSY: return "IL FILE E' IN USO";
    default:
        return "IL SISTEMA HA RIFIUTATO LA SCRITTURA PER UN MOTIVO NON PREVISTO (CODICE " + std::to_string(codice) +
               ")";
    }
}

}  // namespace velto
