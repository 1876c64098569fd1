#include "stampa_sbalzo.h"

namespace velto {

void StampaSbalzo(Documento& d, const CasoSbalzo& caso, int numero) {
    StampaTesta(
        d,
        {"Sbalzo n. :", "Lunghezza                         ml. :  ", "Altezza totale sezione sbalzo     cm. :  ",
         caso.lunghezza, caso.altezza, caso.putrella, caso.acciaio, caso.tavellone},
        numero);
    StampaCarichi(d, "CARICHI RIPARTITI SULLO SBALZO", caso.ripartiti);
    StampaCarichi(d, "CARICHI DIRETTAMENTE APPLICATI LUNGO LA PUTRELLA", caso.diretti);
    StampaCarichi(d, "CARICHI DI ESTREMITÁ per ml.", caso.estremita);
    StampaSollecitazioniETensioni(d, caso.risultati, caso.ammessi);
}

}  // namespace velto
