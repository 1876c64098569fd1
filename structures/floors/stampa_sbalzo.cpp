#include "stampa_sbalzo.h"

#include "numeri_e_stringhe.h"
#include "voci_stampate.h"

namespace velto {

void StampaSbalzo(Documento& d, const CasoSbalzo& caso, int numero) {
    d.riga();
    d.riga("Sbalzo n. :" + NumeroStampato(numero));
    d.riga("Lunghezza                         ml. :  " + NumeroStampato(caso.lunghezza));
    d.riga("Altezza totale sezione sbalzo     cm. :  " + NumeroStampato(caso.altezza));
    StampaMateriali(d, caso.putrella, caso.acciaio, caso.tavellone);
    StampaCarichi(d, "CARICHI RIPARTITI SULLO SBALZO", caso.ripartiti);
    StampaCarichi(d, "CARICHI DIRETTAMENTE APPLICATI LUNGO LA PUTRELLA", caso.diretti);
    StampaCarichi(d, "CARICHI DI ESTREMITÁ per ml.", caso.estremita);
    d.riga("SOLLECITAZIONI");
    StampaVoce(d, caso.risultati[0]);
    StampaVoce(d, caso.risultati[1]);
    d.riga("TENSIONI");
    StampaConfronto(d, caso.risultati[2], "Ammessa : ", caso.ammessi[0], "Kg/cmq");
    StampaConfronto(d, caso.risultati[3], "Ammessa : ", caso.ammessi[1], "Kg/cmq");
}

}  // namespace velto
