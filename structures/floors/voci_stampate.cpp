#include "voci_stampate.h"

#include "cp1252.h"
#include "numeri_e_stringhe.h"
#include "oltre_ammissibile.h"

namespace velto {

namespace {

constexpr int kColonnaValore = 45;
// After an allowable value of up to eight characters: 99999,99, the widest
// figure of a box; an allowable deflection is a span of at most 40 m over
// 500 or 1000 ("7,998").
constexpr int kColonnaUnita = 55;

void Valore(Documento& d, const VoceStampata& voce) {
    d.scrivi(voce.didascalia);
    d.scrivi(kColonnaValore, NumeroStampato(voce.valore));
}

}  // namespace

void StampaTestaECarichi(Documento& d, const TestiCaso& testi, double lunghezza, const CasoPutrelle& caso, int numero,
                         std::span<const DatoStampato> altri) {
    d.riga();
    d.scrivi(testi.titolo);
    d.riga(NumeroStampato(numero));
    d.scrivi(testi.etichettaLunghezza);
    d.riga(NumeroStampato(lunghezza));
    d.scrivi(testi.etichettaAltezza);
    d.riga(NumeroStampato(caso.altezza));
    d.scrivi("Putrella NP                        mm :  ");
    d.riga(caso.putrella);
    d.scrivi("Tipo di acciaio                       :  ");
    d.riga(caso.acciaio);
    d.scrivi("Tipo di laterizio                     :  ");
    d.riga(caso.tavellone);
    for (const DatoStampato& dato : altri) {
        d.scrivi(dato.etichetta);
        d.riga(dato.valore);
    }
    StampaCarichi(d, testi.ripartiti, caso.ripartiti);
    StampaCarichi(d, testi.diretti, caso.diretti);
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

void StampaSollecitazioniETensioni(Documento& d, std::span<const VoceStampata, 4> risultati,
                                   std::span<const double, 2> ammessi) {
    d.riga("SOLLECITAZIONI");
    StampaVoce(d, risultati[0]);
    StampaVoce(d, risultati[1]);
    d.riga("TENSIONI");
    StampaConfronto(d, risultati[2], "Ammessa : ", ammessi[0], "Kg/cmq");
    StampaConfronto(d, risultati[3], "Ammessa : ", ammessi[1], "Kg/cmq");
}

void StampaConfronto(Documento& d, const VoceStampata& voce, std::string_view etichetta, double ammesso,
                     std::string_view unita) {
    const bool oltre = OltreAmmissibile(voce.valore, ammesso);
    Valore(d, voce);
    if (oltre)
        d.scrivi(kSegnoOltre.substr(1));  // after the blank the number ends with
    d.fineRiga();
    // Caption, figure, allowable value, unit and verdict of a failed check
    // would pass the 80 characters of the word processor's page: the
    // allowable value goes on a line of its own, right under the figure.
    d.scrivi(kColonnaValore - static_cast<int>(ContaCaratteri(etichetta)), etichetta);
    d.scrivi(NumeroStampato(ammesso));
    d.scrivi(kColonnaUnita, unita);
    if (oltre)
        d.scrivi(kNonVerificata);
    d.fineRiga();
}

}  // namespace velto
