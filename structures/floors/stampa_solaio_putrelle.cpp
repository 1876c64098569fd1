/*
 * Lays out one steel-beam floor case: head and loads with the position, coefficients and span of
 * calculation, then stresses and the two deflections against their limits.
 */
#include "stampa_solaio_putrelle.h"

#include "numeri_e_stringhe.h"

namespace velto {

void StampaSolaio(Documento& d, const CasoSolaio& caso, int numero) {
    const DatoStampato calcolo[] = {{"Posizione solaio                      :  ", caso.posizione},
                                    {"Coeff. momento all'incastro        1/ :  ", NumeroStampato(caso.incastro)},
                                    {"Coeff. momento in mezzeria         1/ :  ", NumeroStampato(caso.mezzeria)},
                                    {"Luce di calcolo                   ml. :  ", NumeroStampato(caso.luceDiCalcolo)}};
    StampaTestaECarichi(
        d,
        {"Solaio n. :", "Luce netta                        ml. :  ", "Altezza totale sezione solaio     cm. :  ",
         "CARICHI RIPARTITI SUL SOLAIO", "CARICHI DIRETTAMENTE RIPARTITI SULLA PUTRELLA"},
        caso.luce, caso, numero, calcolo);
    // Only the first four results (V, M, sigma, tau) and the first two limits go to the shared
    // stress block.
    StampaSollecitazioniETensioni(d, std::span(caso.risultati).first<4>(), std::span(caso.ammessi).first<2>());
    d.riga("FRECCE");
    // Total deflection against its limit, then the permanent one at index 5.
    StampaConfronto(d, caso.risultati[4], "Accettata : ", caso.ammessi[2], "cm");
    StampaConfronto(d, caso.risultati[5], "Accettata : ", caso.ammessi[3], "cm");
}

}  // namespace velto
