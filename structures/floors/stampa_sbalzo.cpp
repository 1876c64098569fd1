#include "stampa_sbalzo.h"

namespace velto {

void StampaSbalzo(Documento& d, const CasoSbalzo& caso, int numero) {
    StampaTestaECarichi(
        d,
        {"Sbalzo n. :", "Lunghezza                         ml. :  ", "Altezza totale sezione sbalzo     cm. :  ",
         "CARICHI RIPARTITI SULLO SBALZO", "CARICHI DIRETTAMENTE APPLICATI LUNGO LA PUTRELLA"},
        caso.lunghezza, caso, numero);
    StampaCarichi(d, "CARICHI DI ESTREMITÀ per ml.", caso.estremita);
    StampaSollecitazioniETensioni(d, caso.risultati, caso.ammessi);
}

}  // namespace velto
