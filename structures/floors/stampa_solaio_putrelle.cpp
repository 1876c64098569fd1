#include "stampa_solaio_putrelle.h"

#include "numeri_e_stringhe.h"

namespace velto {

void StampaSolaio(Documento& d, const CasoSolaio& caso, int numero) {
    d.riga();
    d.riga("Solaio n. :" + NumeroStampato(numero));
    d.riga("Luce netta                        ml. :  " + NumeroStampato(caso.luce));
    d.riga("Altezza totale sezione solaio     cm. :  " + NumeroStampato(caso.altezza));
    StampaMateriali(d, caso.putrella, caso.acciaio, caso.tavellone);
    StampaCarichi(d, "CARICHI RIPARTITI SUL SOLAIO", caso.ripartiti);
    StampaCarichi(d, "CARICHI DIRETTAMENTE RIPARTITI SULLA PUTRELLA", caso.diretti);
    d.riga("SOLLECITAZIONI");
    StampaVoce(d, caso.risultati[0]);
    StampaVoce(d, caso.risultati[1]);
    d.riga("TENSIONI");
    StampaConfronto(d, caso.risultati[2], "Ammessa : ", caso.ammessi[0], "Kg/cmq");
    StampaConfronto(d, caso.risultati[3], "Ammessa : ", caso.ammessi[1], "Kg/cmq");
    d.riga("FRECCE");
    StampaConfronto(d, caso.risultati[4], "Accettata : ", caso.ammessi[2], "cm");
    StampaConfronto(d, caso.risultati[5], "Accettata : ", caso.ammessi[3], "cm");
}

}  // namespace velto
