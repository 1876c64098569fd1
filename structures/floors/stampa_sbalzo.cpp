#include "stampa_sbalzo.h"

#include "numeri_e_stringhe.h"

namespace velto {

namespace {

void Carichi(Documento& d, const char* intestazione, const VoceStampata* voci, int quante) {
    d.riga(intestazione);
    for (int i = 0; i < quante; ++i)
        if (voci[i].valore != 0) {
            d.scrivi(voci[i].didascalia);
            d.riga(45, NumeroStampato(voci[i].valore));
        }
}

void Tensione(Documento& d, const VoceStampata& voce, double ammessa) {
    d.scrivi(voce.didascalia);
    d.scrivi(45, NumeroStampato(voce.valore));
    d.scrivi(60, "Ammessa : ");
    d.scrivi(NumeroStampato(ammessa));
    d.riga(80, "Kg/cmq");
}

}  // namespace

void StampaSbalzo(Documento& d, const CasoSbalzo& caso, int numero) {
    d.riga();
    d.riga("Sbalzo n. :" + NumeroStampato(numero));
    d.riga("Lunghezza                         ml. :  " + NumeroStampato(caso.lunghezza));
    d.riga("Altezza totale sezione sbalzo     cm. :  " + NumeroStampato(caso.altezza));
    d.riga("Putrella NP                        mm :  " + caso.putrella);
    d.riga("Tipo di acciaio                       :  " + caso.acciaio);
    d.riga("Tipo di laterizio                     :  " + caso.tavellone);
    Carichi(d, "CARICHI RIPARTITI SULLO SBALZO", caso.ripartiti.data(), 6);
    Carichi(d, "CARICHI DIRETTAMENTE APPLICATI LUNGO LA PUTRELLA", caso.diretti.data(), 2);
    Carichi(d, "CARICHI DI ESTREMITÁ per ml.", caso.estremita.data(), 2);
    d.riga("SOLLECITAZIONI");
    for (int i = 0; i < 2; ++i) {
        d.scrivi(caso.risultati[i].didascalia);
        d.riga(45, NumeroStampato(caso.risultati[i].valore));
    }
    d.riga("TENSIONI");
    Tensione(d, caso.risultati[2], caso.ammessi[0]);
    Tensione(d, caso.risultati[3], caso.ammessi[1]);
}

}  // namespace velto
