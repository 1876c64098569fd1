#include "stampa_solaio_putrelle.h"

namespace velto {

void StampaSolaio(Documento& d, const CasoSolaio& caso, int numero) {
    StampaTestaECarichi(
        d,
        {"Solaio n. :", "Luce netta                        ml. :  ", "Altezza totale sezione solaio     cm. :  ",
         "CARICHI RIPARTITI SUL SOLAIO", "CARICHI DIRETTAMENTE RIPARTITI SULLA PUTRELLA"},
        caso.luce, caso, numero);
    StampaSollecitazioniETensioni(d, std::span(caso.risultati).first<4>(), std::span(caso.ammessi).first<2>());
    d.riga("FRECCE");
    StampaConfronto(d, caso.risultati[4], "Accettata : ", caso.ammessi[2], "cm");
    StampaConfronto(d, caso.risultati[5], "Accettata : ", caso.ammessi[3], "cm");
}

}  // namespace velto
