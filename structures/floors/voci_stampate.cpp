#include "voci_stampate.h"

#include "numeri_e_stringhe.h"

namespace velto {

namespace {

void Valore(Documento& d, const VoceStampata& voce) {
    d.scrivi(voce.didascalia);
    d.scrivi(45, NumeroStampato(voce.valore));
}

}  // namespace

void StampaMateriali(Documento& d, std::string_view putrella, std::string_view acciaio, std::string_view tavellone) {
    d.scrivi("Putrella NP                        mm :  ");
    d.riga(putrella);
    d.scrivi("Tipo di acciaio                       :  ");
    d.riga(acciaio);
    d.scrivi("Tipo di laterizio                     :  ");
    d.riga(tavellone);
}

void StampaVoce(Documento& d, const VoceStampata& voce) {
    Valore(d, voce);
    d.fineRiga();
}

void StampaCarichi(Documento& d, std::string_view intestazione, std::span<const VoceStampata> voci) {
    d.riga(intestazione);
    for (const VoceStampata& voce : voci)
        if (voce.valore != 0)
            StampaVoce(d, voce);
}

void StampaConfronto(Documento& d, const VoceStampata& voce, std::string_view etichetta, double ammesso,
                     std::string_view unita) {
    Valore(d, voce);
    d.scrivi(60, etichetta);
    d.scrivi(NumeroStampato(ammesso));
    d.riga(80, unita);
}

}  // namespace velto
