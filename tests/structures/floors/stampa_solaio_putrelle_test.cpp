// The steel-beam floor report, byte for byte, on the worked floor (L 4,
// H 20, NP 140, "Fe 360", "90 x 8", loads 200, 150, 150, 38, 0, 0, beam 14,3
// and 0) as the window shows it after CALCOLA.
#include "stampa_solaio_putrelle.h"

#include <gtest/gtest.h>

#include <cstddef>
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
    c.posizione = "di Piano";
    c.incastro = 16;
    c.mezzeria = 10;
    c.luceDiCalcolo = 4.4;  // 1,1 x 4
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
// a number is a blank, its text with a decimal comma, a blank. After the
// plank, what the check also computed with: the position, the two moment
// coefficients and the span of calculation.
std::string Dati(char n) {
    return std::string("\r\n") + "Solaio n. : " + n + " \r\n" +
           "Luce netta                        ml. :   4 \r\n"
           "Altezza totale sezione solaio     cm. :   20 \r\n"
           "Putrella NP                        mm :  140\r\n"
           "Tipo di acciaio                       :  Fe 360\r\n"
           "Tipo di laterizio                     :  90 x 8\r\n"
           "Posizione solaio                      :  di Piano\r\n"
           "Coeff. momento all'incastro        1/ :   16 \r\n"
           "Coeff. momento in mezzeria         1/ :   10 \r\n"
           "Luce di calcolo                   ml. :   4,4 \r\n";
}

// Under a figure compared with its allowable value, a line of its own:
// "Ammessa : " from column 35 (34 blanks) or "Accettata : " from 33 (32
// blanks), so that the label ends in column 44; the allowable value from
// column 45; the unit from column 55.
std::string Risultati() {
    return "SOLLECITAZIONI\r\n" + A45("Taglio max [Kg]") + " 997 \r\n" + A45("Momento max [Kg x m]") + " 965,09 \r\n" +
           "TENSIONI\r\n" + A45("Tensione normale max acciaio  [Kg/cmq]") + " 1179,81 \r\n" +
           // " 1600 " fills 45 to 50: four blanks to column 55.
           std::string(34, ' ') + "Ammessa :  1600 " + std::string(4, ' ') + "Kg/cmq\r\n" +
           A45("Tensione tangenziale max acciaio [Kg/cmq]") + " 142,43 \r\n" +
           // " 924 " 45 to 49: five blanks.
           std::string(34, ' ') + "Ammessa :  924 " + std::string(5, ' ') + "Kg/cmq\r\n" + "FRECCE\r\n" +
           A45("Freccia elastica per carico totale [cm]") + " 0,4661 \r\n" +
           // " 0,8 " 45 to 49: five blanks.
           std::string(32, ' ') + "Accettata :  0,8 " + std::string(5, ' ') + "cm\r\n" +
           A45("Freccia elastica per carico permanente [cm]") + " 0,2978 \r\n" + std::string(32, ' ') +
           "Accettata :  0,4 " + std::string(5, ' ') + "cm\r\n";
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

// A stress or deflection carries the window's verdict only when the figure
// exceeds its allowable value: equal passes, one unit of the last decimal
// more is marked, " >" after the figure and " NON VERIFICATA" after the unit
// (the allowable value's line of a stress then 75 characters long, of a
// deflection 71). Every other line stays as it was.
TEST(StampaSolaio, FigureOltreLAmmissibile) {
    struct Caso {
        std::size_t riga;  // 2 sigma, 3 tau, 4 total and 5 permanent deflection
        double valore, ammesso;
        std::string atteso;
    };
    const std::string sigma = A45("Tensione normale max acciaio  [Kg/cmq]");
    const std::string tau = A45("Tensione tangenziale max acciaio [Kg/cmq]");
    const std::string totale = A45("Freccia elastica per carico totale [cm]");
    const std::string permanente = A45("Freccia elastica per carico permanente [cm]");
    // The label ends in column 44, the allowable value starts in 45.
    const std::string ammessa = "\r\n" + std::string(34, ' ') + "Ammessa : ";
    const std::string accettata = "\r\n" + std::string(32, ' ') + "Accettata : ";
    const Caso casi[] = {
        // " 1600 " from 45 to 50, four blanks to column 55.
        {2, 1600, 1600, sigma + " 1600 " + ammessa + " 1600 " + std::string(4, ' ') + "Kg/cmq"},
        // " 1600,01 " to 53, ">" in 54.
        {2, 1600.01, 1600, sigma + " 1600,01 >" + ammessa + " 1600 " + std::string(4, ' ') + "Kg/cmq NON VERIFICATA"},
        // " 924 " from 45 to 49, five blanks.
        {3, 924, 924, tau + " 924 " + ammessa + " 924 " + std::string(5, ' ') + "Kg/cmq"},
        {3, 924.01, 924, tau + " 924,01 >" + ammessa + " 924 " + std::string(5, ' ') + "Kg/cmq NON VERIFICATA"},
        // " 0,8 " from 45 to 49, five blanks.
        {4, 0.8, 0.8, totale + " 0,8 " + accettata + " 0,8 " + std::string(5, ' ') + "cm"},
        {4, 0.8001, 0.8, totale + " 0,8001 >" + accettata + " 0,8 " + std::string(5, ' ') + "cm NON VERIFICATA"},
        // The span of 4,5 m allows 0,45 under the permanent load: " 0,45 "
        // from 45 to 50, four blanks.
        {5, 0.45, 0.45, permanente + " 0,45 " + accettata + " 0,45 " + std::string(4, ' ') + "cm"},
        {5, 0.5364, 0.45, permanente + " 0,5364 >" + accettata + " 0,45 " + std::string(4, ' ') + "cm NON VERIFICATA"},
    };
    for (const Caso& caso : casi) {
        CasoSolaio solaio = Esempio();
        solaio.risultati[caso.riga].valore = caso.valore;
        solaio.ammessi[caso.riga - 2] = caso.ammesso;
        Documento d;
        velto::StampaSolaio(d, solaio, 1);
        const bool segnata = caso.atteso.ends_with(" NON VERIFICATA");
        EXPECT_NE(d.testo().find("\r\n" + caso.atteso + "\r\n"), std::string::npos) << caso.atteso << "\n" << d.testo();
        EXPECT_EQ(caso.atteso.size() - caso.atteso.rfind('\n') - 1, (caso.riga < 4 ? 60u : 56u) + (segnata ? 15 : 0))
            << caso.atteso;
        EXPECT_EQ(d.testo().find("NON VERIFICATA") != std::string::npos, segnata) << caso.atteso;
    }
}

// Every check failed with the widest figures a box shows, 99999,99 over
// 99999,98 for the stresses and 99999,9999 over the 7,998 cm of a 39,99 m
// span for the deflections, every other figure as wide, over twelve cases:
// every line fits the page. The widest is a stress's allowable value line,
// 75 characters; a deflection's runs to 71 and its figure to column 57.
TEST(StampaSolaio, FallitoEntroLaPagina) {
    velto::test::CartellaTemporanea cartella;
    CasoSolaio caso = Esempio();
    caso.luce = caso.altezza = 99999.99;
    caso.posizione = "di Copertura";
    caso.incastro = caso.mezzeria = caso.luceDiCalcolo = 99999.99;
    for (velto::VoceStampata& voce : caso.ripartiti) voce.valore = 99999.99;
    for (velto::VoceStampata& voce : caso.diretti) voce.valore = 99999.99;
    for (velto::VoceStampata& voce : caso.risultati) voce.valore = 99999.99;
    caso.risultati[4].valore = caso.risultati[5].valore = 99999.9999;
    caso.ammessi = {99999.98, 99999.98, 7.998, 7.998};
    StampaApertura stampa(velto::kFileSolai, {velto::kTitoloSolai, ""});
    for (int i = 1; i <= 12; ++i) Stampa(stampa, caso);
    const std::string testo = velto::test::LeggiDocumento("OUT_SOLAI.DOC");  // every line within 80
    EXPECT_EQ(velto::test::RigaPiuLarga(testo), 75u);
    const std::string freccia = "\r\nFreccia elastica per carico permanente [cm]  99999,9999 >\r\n" +
                                std::string(32, ' ') + "Accettata :  7,998    cm NON VERIFICATA\r\n";
    EXPECT_NE(testo.find("Solaio n. : 12 \r\n"), std::string::npos);
    EXPECT_NE(testo.find(freccia), std::string::npos) << testo;
}

}  // namespace
