// The steel-beam floor report, byte for byte, on the worked floor (L 4,
// H 20, NP 140, "Fe 360", "90 x 8", loads 200, 150, 150, 38, 0, 0, beam 14,3
// and 0) as the window shows it after CALCOLA.
#include "stampa_solaio_putrelle.h"

#include <gtest/gtest.h>

#include <string>

#include "cartella_temporanea.h"
#include "documento_letto.h"
#include "stampa_apertura.h"

namespace {

using velto::CasoSolaio;
using velto::Documento;
using velto::StampaApertura;

CasoSolaio Esempio() {
    CasoSolaio c;
    c.luce = 4;
    c.altezza = 20;
    c.putrella = "140";
    c.acciaio = "Fe 360";
    c.tavellone = "90 x 8";
    c.ripartiti = {{{"Sovraccarico di esercizio [Kg/mq]", 200},
                    {"Carichi Permanenti  [Kg/mq]", 150},
                    {"Solettina di ripartizione [Kg/mq]", 150},
                    {"Peso Tavelloni [Kg/mq]", 38},
                    {"Peso Riempimento [Kg/mq]", 0},
                    {"Altro Ripartito [Kg/mq]", 0}}};
    c.diretti = {{{"Peso Proprio Putrella [Kg/m]", 14.3}, {"Diretto ripartito [Kg/m]", 0}}};
    c.risultati = {{{"Taglio max [Kg]", 997},
                    {"Momento max [Kg x m]", 965.09},
                    {"Tensione normale max acciaio  [Kg/cmq]", 1179.81},
                    {"Tensione tangenziale max acciaio [Kg/cmq]", 142.43},
                    {"Freccia elastica per carico totale [cm]", 0.4661},
                    {"Freccia elastica per carico permanente [cm]", 0.2978}}};
    c.ammessi = {1600, 924, 0.8, 0.4};
    return c;
}

// A caption followed by blanks up to column 44: its value starts in 45.
std::string A45(const std::string& s) { return s + std::string(44 - s.size(), ' '); }

// The data lines carry their values from column 42 (41-character labels);
// a number is a blank, its text with a decimal comma, a blank.
std::string Dati(char n) {
    return std::string("\r\n") + "Solaio n. : " + n + " \r\n" +
           "Luce netta                        ml. :   4 \r\n"
           "Altezza totale sezione solaio     cm. :   20 \r\n"
           "Putrella NP                        mm :  140\r\n"
           "Tipo di acciaio                       :  Fe 360\r\n"
           "Tipo di laterizio                     :  90 x 8\r\n";
}

std::string Risultati() {
    return "SOLLECITAZIONI\r\n" + A45("Taglio max [Kg]") + " 997 \r\n" + A45("Momento max [Kg x m]") + " 965,09 \r\n" +
           "TENSIONI\r\n" +
           // " 1179,81 " fills columns 45 to 53: six blanks to column 60;
           // "Ammessa :  1600 " fills 60 to 75: four blanks to column 80.
           A45("Tensione normale max acciaio  [Kg/cmq]") + " 1179,81 " + std::string(6, ' ') + "Ammessa :  1600 " +
           std::string(4, ' ') + "Kg/cmq\r\n" +
           // " 142,43 " 45 to 52: seven blanks; "Ammessa :  924 " 60 to 74: five.
           A45("Tensione tangenziale max acciaio [Kg/cmq]") + " 142,43 " + std::string(7, ' ') + "Ammessa :  924 " +
           std::string(5, ' ') + "Kg/cmq\r\n" + "FRECCE\r\n" +
           // " 0,4661 " 45 to 52: seven blanks; "Accettata :  0,8 " 60 to 76:
           // three blanks to column 80.
           A45("Freccia elastica per carico totale [cm]") + " 0,4661 " + std::string(7, ' ') + "Accettata :  0,8 " +
           std::string(3, ' ') + "cm\r\n" + A45("Freccia elastica per carico permanente [cm]") + " 0,2978 " +
           std::string(7, ' ') + "Accettata :  0,4 " + std::string(3, ' ') + "cm\r\n";
}

// The four floor loads that are not 0 and the beam's own weight.
std::string Caso(char n) {
    return Dati(n) + "CARICHI RIPARTITI SUL SOLAIO\r\n" + A45("Sovraccarico di esercizio [Kg/mq]") + " 200 \r\n" +
           A45("Carichi Permanenti  [Kg/mq]") + " 150 \r\n" + A45("Solettina di ripartizione [Kg/mq]") + " 150 \r\n" +
           A45("Peso Tavelloni [Kg/mq]") + " 38 \r\n" + "CARICHI DIRETTAMENTE RIPARTITI SULLA PUTRELLA\r\n" +
           A45("Peso Proprio Putrella [Kg/m]") + " 14,3 \r\n" + Risultati();
}

const std::string kTitolo = " VERIFICA SICUREZZA SOLAIO PUTRELLE E LATERIZI\r\n\r\n";

void Stampa(StampaApertura& stampa, const CasoSolaio& caso) {
    stampa.Scrivi([&caso](Documento& d, int numero) { velto::StampaSolaio(d, caso, numero); });
}

TEST(StampaSolaio, PrimoCasoPoiAccodati) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte("OUT_SOLAI.DOC", "vecchio");
    StampaApertura stampa(velto::kFileSolai, {velto::kTitoloSolai, ""});
    Stampa(stampa, Esempio());
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAI.DOC"), kTitolo + Caso('1'));
    Stampa(stampa, Esempio());
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAI.DOC"), kTitolo + Caso('1') + Caso('2'));
    stampa.Azzera();
    Stampa(stampa, Esempio());
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAI.DOC"), kTitolo + Caso('1'));
}

// Six floor loads of 0: the two headings stand one under the other.
TEST(StampaSolaio, CarichiNulli) {
    CasoSolaio caso = Esempio();
    for (velto::VoceStampata& voce : caso.ripartiti) voce.valore = 0;
    Documento d;
    velto::StampaSolaio(d, caso, 1);
    EXPECT_EQ(d.testo(), Dati('1') + "CARICHI RIPARTITI SUL SOLAIO\r\n" +
                             "CARICHI DIRETTAMENTE RIPARTITI SULLA PUTRELLA\r\n" + A45("Peso Proprio Putrella [Kg/m]") +
                             " 14,3 \r\n" + Risultati());
}

}  // namespace
