// The cantilever report, byte for byte, and the report of one opening: the
// first case replaces the file under its title, the next ones are appended,
// and a file that cannot be written leaves the count as it was.
#include "stampa_sbalzo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "cartella_temporanea.h"
#include "documento_letto.h"
#include "errore_file.h"
#include "stampa_apertura.h"

namespace {

using velto::CasoSbalzo;
using velto::Documento;
using velto::StampaApertura;

// The case L = 2 of a freshly opened window, as it shows after CALCOLA.
CasoSbalzo CasoApertura() {
    CasoSbalzo c;
    c.lunghezza = 2;
    c.altezza = 16;
    c.putrella = "140";
    c.acciaio = "Fe 360";
    c.tavellone = "90 x 8";
    c.ripartiti = {{{"Sovraccarico di esercizio [Kg/mq]", 400},
                    {"Carichi Permanenti  [Kg/mq]", 100},
                    {"Solettina di ripartizione [Kg/mq]", 50},
                    {"Peso Tavelloni [Kg/mq]", 38},
                    {"Peso Riempimento [Kg/mq]", 144},
                    {"Altro Ripartito [Kg/mq]", 0}}};
    c.diretti = {{{"Peso Proprio Putrella [Kg/m]", 14.3}, {"Diretto ripartito [Kg/m]", 0}}};
    c.estremita = {{{"Carico  [ Kg/ml. ]", 110}, {"Coppia  [Kg x m / ml. ]", 120}}};
    c.risultati = {{{"Taglio max all'incastro [Kg]", 1830.32},
                    {"Momento max all'incastro [Kg x m]", 2076.92},
                    {"Tensione normale max acciaio  [Kg/cmq]", 2539.02},
                    {"Tensione tangenziale max acciaio [Kg/cmq]", 261.48}}};
    c.ammessi = {1600, 924};
    c.sismico = true;  // the seismic dialog as it opens: I 1, psi 0,33
    return c;
}

// The lines of the case above, numbered `n` (one digit), in Windows-1252.
// The data lines, the seismic zone with I and psi among them, carry their
// values from column 42. Captions stand in column 1, values in column 45
// (44 characters before them); under a stress, "Ammessa : " ends in column
// 44, the allowable value stands in 45 under the stress and "Kg/cmq" in
// column 55.
std::string CasoAtteso(char n) {
    const auto a45 = [](const std::string& s) { return s + std::string(44 - s.size(), ' '); };
    return std::string("\r\n") + "Sbalzo n. : " + n + " \r\n" +
           "Lunghezza                         ml. :   2 \r\n"
           "Altezza totale sezione sbalzo     cm. :   16 \r\n"
           "Putrella NP                        mm :  140\r\n"
           "Tipo di acciaio                       :  Fe 360\r\n"
           "Tipo di laterizio                     :  90 x 8\r\n"
           "Zona sismica                          :  S\xEC\r\n"
           "Coeff. di protezione sismica        I :   1 \r\n"
           "Coeff. riduzione sovraccarichi    psi :   0,33 \r\n"
           "CARICHI RIPARTITI SULLO SBALZO\r\n" +
           a45("Sovraccarico di esercizio [Kg/mq]") + " 400 \r\n" + a45("Carichi Permanenti  [Kg/mq]") + " 100 \r\n" +
           a45("Solettina di ripartizione [Kg/mq]") + " 50 \r\n" + a45("Peso Tavelloni [Kg/mq]") + " 38 \r\n" +
           a45("Peso Riempimento [Kg/mq]") + " 144 \r\n" + "CARICHI DIRETTAMENTE APPLICATI LUNGO LA PUTRELLA\r\n" +
           a45("Peso Proprio Putrella [Kg/m]") + " 14,3 \r\n" + "CARICHI DI ESTREMIT\xC0 per ml.\r\n" +
           a45("Carico  [ Kg/ml. ]") + " 110 \r\n" + a45("Coppia  [Kg x m / ml. ]") + " 120 \r\n" +
           "SOLLECITAZIONI\r\n" + a45("Taglio max all'incastro [Kg]") + " 1830,32 \r\n" +
           a45("Momento max all'incastro [Kg x m]") + " 2076,92 \r\n" + "TENSIONI\r\n" +
           // 2539,02 is over 1600: " 2539,02 " runs from column 45 to 53, the
           // mark's ">" stands in 54 and ends the line; 34 blanks, "Ammessa : "
           // from 35 to 44, " 1600 " from 45 to 50, four blanks to column 55;
           // the verdict after the unit.
           a45("Tensione normale max acciaio  [Kg/cmq]") + " 2539,02 >\r\n" + std::string(34, ' ') +
           "Ammessa :  1600 " + std::string(4, ' ') + "Kg/cmq NON VERIFICATA\r\n" +
           a45("Tensione tangenziale max acciaio [Kg/cmq]") + " 261,48 \r\n" + std::string(34, ' ') +
           "Ammessa :  924 " + std::string(5, ' ') + "Kg/cmq\r\n";
}

const std::string kTitolo = " VERIFICA SICUREZZA SBALZI A PUTRELLE E LATERIZI\r\n\r\n";

void Stampa(StampaApertura& stampa, const CasoSbalzo& caso) {
    stampa.Scrivi([&caso](Documento& d, int numero) { velto::StampaSbalzo(d, caso, numero); });
}

StampaApertura Rapporto() { return StampaApertura(velto::kFileSbalzi, {velto::kTitoloSbalzi, ""}); }

TEST(StampaSbalzo, PrimoCasoPoiAccodati) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte("OUT_SBALZIP.DOC", "vecchio");
    StampaApertura stampa = Rapporto();
    Stampa(stampa, CasoApertura());
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SBALZIP.DOC"), kTitolo + CasoAtteso('1'));
    Stampa(stampa, CasoApertura());
    EXPECT_EQ(stampa.Numero(), 2);
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SBALZIP.DOC"), kTitolo + CasoAtteso('1') + CasoAtteso('2'));
    // A new opening replaces the file.
    stampa.Azzera();
    Stampa(stampa, CasoApertura());
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SBALZIP.DOC"), kTitolo + CasoAtteso('1'));
}

// Zero loads drop their lines, never a heading; 2,5 puts its 2 in column 43.
TEST(StampaSbalzo, CarichiNulliELunghezza) {
    CasoSbalzo caso = CasoApertura();
    caso.lunghezza = 2.5;
    caso.estremita[0].valore = caso.estremita[1].valore = 0;
    Documento d;
    velto::StampaSbalzo(d, caso, 1);
    const std::string& testo = d.testo();
    EXPECT_NE(testo.find("\r\nLunghezza                         ml. :   2,5 \r\n"), std::string::npos);
    // A number below 1 keeps its zero.
    Documento mezzo;
    caso.lunghezza = 0.5;
    velto::StampaSbalzo(mezzo, caso, 1);
    EXPECT_NE(mezzo.testo().find("ml. :   0,5 \r\n"), std::string::npos);
    const std::string riga = "Lunghezza                         ml. :   2,5 ";
    EXPECT_EQ(riga.find('2'), 42u);  // column 43
    EXPECT_NE(testo.find("CARICHI DIRETTAMENTE APPLICATI LUNGO LA PUTRELLA\r\nPeso Proprio Putrella [Kg/m]" +
                         std::string(16, ' ') + " 14,3 \r\nCARICHI DI ESTREMITÀ per ml.\r\nSOLLECITAZIONI\r\n"),
              std::string::npos);
}

// A stress carries the window's verdict only when it exceeds its allowable
// value: equal passes, a hundredth more is marked, " >" after the figure and
// " NON VERIFICATA" after the unit, the allowable value's line then 75
// characters long. Every other line stays as it was.
TEST(StampaSbalzo, TensioniOltreLAmmissibile) {
    struct Caso {
        std::size_t riga;  // 2 sigma, 3 tau
        double valore, ammesso;
        std::string atteso;
    };
    const std::string sigma = "Tensione normale max acciaio  [Kg/cmq]" + std::string(6, ' ');
    const std::string tau = "Tensione tangenziale max acciaio [Kg/cmq]" + std::string(3, ' ');
    // "Ammessa : " from column 35 to 44, the allowable value from 45.
    const std::string ammessa = "\r\n" + std::string(34, ' ') + "Ammessa : ";
    const Caso casi[] = {
        // " 1600 " from 45 to 50, four blanks to column 55.
        {2, 1600, 1600, sigma + " 1600 " + ammessa + " 1600 " + std::string(4, ' ') + "Kg/cmq"},
        // " 1600,01 " to 53, ">" in 54.
        {2, 1600.01, 1600, sigma + " 1600,01 >" + ammessa + " 1600 " + std::string(4, ' ') + "Kg/cmq NON VERIFICATA"},
        // " 924 " from 45 to 49, five blanks.
        {3, 924, 924, tau + " 924 " + ammessa + " 924 " + std::string(5, ' ') + "Kg/cmq"},
        {3, 924.01, 924, tau + " 924,01 >" + ammessa + " 924 " + std::string(5, ' ') + "Kg/cmq NON VERIFICATA"},
        {3, 1386.5, 924, tau + " 1386,5 >" + ammessa + " 924 " + std::string(5, ' ') + "Kg/cmq NON VERIFICATA"},
    };
    for (const Caso& caso : casi) {
        CasoSbalzo sbalzo = CasoApertura();
        sbalzo.risultati[2].valore = 1000;  // within: no other line marked
        sbalzo.risultati[caso.riga].valore = caso.valore;
        sbalzo.ammessi[caso.riga - 2] = caso.ammesso;
        Documento d;
        velto::StampaSbalzo(d, sbalzo, 1);
        const bool segnata = caso.atteso.ends_with(" NON VERIFICATA");
        EXPECT_NE(d.testo().find("\r\n" + caso.atteso + "\r\n"), std::string::npos) << caso.atteso << "\n" << d.testo();
        EXPECT_EQ(caso.atteso.size() - caso.atteso.rfind('\n') - 1, segnata ? 75u : 60u) << caso.atteso;
        EXPECT_EQ(d.testo().find("NON VERIFICATA") != std::string::npos, segnata) << caso.atteso;
    }
}

// Both stresses failed with the widest figure a box shows, 99999,99 over
// 99999,98, and every other figure as wide, over twelve cases: every line
// fits the page. The widest is an allowable value's line: 34 blanks,
// "Ammessa : ", " 99999,98 " to column 54, "Kg/cmq" and " NON VERIFICATA",
// 75 characters; the stress above it ends in column 55.
TEST(StampaSbalzo, FallitoEntroLaPagina) {
    velto::test::CartellaTemporanea cartella;
    CasoSbalzo caso = CasoApertura();
    caso.lunghezza = caso.altezza = 99999.99;
    for (velto::VoceStampata& voce : caso.ripartiti) voce.valore = 99999.99;
    for (velto::VoceStampata& voce : caso.diretti) voce.valore = 99999.99;
    for (velto::VoceStampata& voce : caso.estremita) voce.valore = 99999.99;
    for (velto::VoceStampata& voce : caso.risultati) voce.valore = 99999.99;
    caso.ammessi = {99999.98, 99999.98};
    StampaApertura stampa = Rapporto();
    for (int i = 1; i <= 12; ++i) Stampa(stampa, caso);
    const std::string testo = velto::test::LeggiDocumento("OUT_SBALZIP.DOC");  // every line within 80
    EXPECT_EQ(velto::test::RigaPiuLarga(testo), 75u);
    const std::string tau = "\r\nTensione tangenziale max acciaio [Kg/cmq]    99999,99 >\r\n" + std::string(34, ' ') +
                            "Ammessa :  99999,98 Kg/cmq NON VERIFICATA\r\n";
    EXPECT_NE(testo.find("Sbalzo n. : 12 \r\n"), std::string::npos);
    EXPECT_NE(testo.find(tau), std::string::npos) << testo;
}

// A folder in the report's place: the error, the count unchanged, so the
// next print still starts with the title.
TEST(StampaSbalzo, FileNonScrivibile) {
    velto::test::CartellaTemporanea cartella;
    std::filesystem::create_directory("OUT_SBALZIP.DOC");
    StampaApertura stampa = Rapporto();
    EXPECT_THROW(Stampa(stampa, CasoApertura()), velto::ErroreFile);
    EXPECT_EQ(stampa.Numero(), 0);
    std::filesystem::remove("OUT_SBALZIP.DOC");
    Stampa(stampa, CasoApertura());
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SBALZIP.DOC"), kTitolo + CasoAtteso('1'));
    // The appending print of a file that turned into a folder.
    std::filesystem::remove("OUT_SBALZIP.DOC");
    std::filesystem::create_directory("OUT_SBALZIP.DOC");
    EXPECT_THROW(Stampa(stampa, CasoApertura()), velto::ErroreFile);
    EXPECT_EQ(stampa.Numero(), 1);
}

}  // namespace
