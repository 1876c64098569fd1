/*
 * Lays out one cantilever case: the shared head and loads, the end loads, then shear, moment and
 * stresses against allowable values.
 */
#include "stampa_sbalzo.h"

#include <vector>

#include "numeri_e_stringhe.h"

namespace velto {

void StampaSbalzo(Documento& d, const CasoSbalzo& caso, int numero) {
    std::vector<DatoStampato> sismici;
    if (caso.sismico)
        sismici = {{"Zona sismica                          :  ", "Sì"},
                   {"Coeff. di protezione sismica        I :  ", NumeroStampato(caso.protezione)},
                   {"Coeff. riduzione sovraccarichi    psi :  ", NumeroStampato(caso.riduzione)}};
    StampaTestaECarichi(
        d,
        {"Sbalzo n. :", "Lunghezza                         ml. :  ", "Altezza totale sezione sbalzo     cm. :  ",
         "CARICHI RIPARTITI SULLO SBALZO", "CARICHI DIRETTAMENTE APPLICATI LUNGO LA PUTRELLA"},
        caso.lunghezza, caso, numero, sismici);
    // End loads per metre come after the beam loads.
    StampaCarichi(d, "CARICHI DI ESTREMITÀ per ml.", caso.estremita);
    StampaSollecitazioniETensioni(d, caso.risultati, caso.ammessi);
}

}  // namespace velto
