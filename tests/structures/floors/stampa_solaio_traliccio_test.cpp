// The lattice floor report, byte for byte: the floor of a freshly opened
// window through the report of one opening, the lines of single values with
// their columns, the row texts cut from the captions and the optional parts.
#include "stampa_solaio_traliccio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cartella_temporanea.h"
#include "didascalie_solaio_traliccio.h"
#include "documento_letto.h"
#include "solaio_traliccio.h"
#include "stampa_apertura.h"

namespace {

using velto::Documento;
using velto::Nervatura;
using velto::SolaioTraliccioStampato;

// One line of the report in Windows-1252 (one byte a character): each text
// from its column (from 1), blanks between, then CR LF.
std::string Riga(std::initializer_list<std::pair<int, std::string>> pezzi) {
    std::string riga;
    for (const auto& pezzo : pezzi) {
        EXPECT_LE(riga.size(), static_cast<std::size_t>(pezzo.first - 1)) << pezzo.second;
        riga.resize(static_cast<std::size_t>(pezzo.first - 1), ' ');
        riga += pezzo.second;
    }
    return riga + "\r\n";
}

std::string Riga(const std::string& testo) { return testo + "\r\n"; }

// The window as it opens (4.90 m, 330 + 200 + 200 kg/m2, class "300",
// "Fe B 44 k", "R 38 x 20", slab "5", one joist, "1 / 16", "1 / 10",
// "1 / 16", bars chosen by the design) after a completed design: the boxes
// hold what the design wrote, the allowable boxes what the window set at
// load (6 for the shear, 2600 for the steel, 87.75 for the concrete).
SolaioTraliccioStampato FinestraPredefinita(Nervatura schema = Nervatura::MonoTRAVE) {
    const velto::DatiSolaioTraliccio dati = {"300",    "Fe B 44 k",     "R 38 x 20", "5",
                                             "1 / 16", "1 / 16",        "1 / 10",    {"", "", "", "", ""},
                                             4.90,     {330, 200, 200}, schema};
    const velto::EsitoSolaioTraliccio esito = velto::CalcolaSolaioTraliccio(dati);
    EXPECT_TRUE(esito.completato) << esito.messaggio;
    SolaioTraliccioStampato s;
    s.solettina = dati.solettina;
    s.classe = dati.classe;
    s.acciaio = dati.acciaio;
    s.tavellone = dati.tavellone;
    s.coefficienteSin = dati.coefficienteSin;
    s.coefficienteMezzeria = dati.coefficienteMezzeria;
    s.coefficienteDex = dati.coefficienteDex;
    s.schema = dati.schema;
    s.luce = dati.luce;
    s.carichi = dati.carichi;
    s.ammessi = {6, 2600, 87.75, 2600, 87.75, 2600, 87.75, 2600, 87.75, 2600, 87.75};
    for (const velto::ScritturaRisultato& w : esito.scritture) {
        if (w.riquadro == velto::Riquadro::dfRisultati)
            s.risultati.at(static_cast<std::size_t>(w.indice - 1)) = w.valore;
        else
            s.lunghezze.at(static_cast<std::size_t>(w.indice - 1)) = w.valore;
    }
    for (std::size_t i = 0; i < s.righeCarichi.size(); ++i) s.righeCarichi[i] = velto::kDidascalieLblFR_04[i];
    for (std::size_t i = 0; i < s.righeRisultati.size(); ++i) s.righeRisultati[i] = velto::kDidascalieLblFR_06[i];
    s.IncastroCortoSin = esito.IncastroCortoSin;
    s.IncastroLungoSin = esito.IncastroLungoSin;
    s.IncastroCortoDex = esito.IncastroCortoDex;
    s.IncastroLungoDex = esito.IncastroLungoDex;
    return s;
}

const std::string kTrattini = " " + std::string(73, '-');

const std::string kTitolo = Riga(" VERIFICA SICUREZZA SOLAIO A TRAVETTI TRALICCIATI E LATERIZI") + Riga("") +
                            Riga(kTrattini) + Riga("               CALCOLO STATICO AD USO ESCLUSIVO DEL") +
                            Riga("                 PROGETTISTA E/O DIRETTORE DEI LAVORI") + Riga(kTrattini);

// The data lines of the opening floor: labels of 41 characters.
const std::string kDati = Riga("Tipo   : MONOTRAVE ") + Riga("Luce netta                            :  4,90 ml") +
                          Riga("Altezza solettina                     :  5    cm") +
                          Riga("Classe cls                            :  300 Kg/cmq") +
                          Riga("Tipo di acciaio                       :  Fe B 44 k") +
                          Riga("Tipo di laterizio                     :  R 38 x 20") +
                          Riga("Ferri inferiori traliccio             :  2 \xD8 5");

// A load or action ends in column 39: a text of n characters starts in
// column 40 - n (the stresses have columns of their own, below).
const std::string kCarichi =
    Riga("== CARICHI RIPARTITI SUL SOLAIO ==") + Riga({{1, "Peso proprio"}, {37, "330"}, {42, "Kg/mq"}}) +
    Riga({{1, "Permanente"}, {37, "200"}, {42, "Kg/mq"}}) + Riga({{1, "Accidentale"}, {37, "200"}, {42, "Kg/mq"}});

// V 938.96, M 603.87 at the supports and 966.19 at midspan (the design's
// figures), midspan between the two supports.
const std::string kSollecitazioni = Riga("== SOLLECITAZIONI TRAVETTI ==") +
                                    Riga({{1, "Taglio max"}, {34, "938,96"}, {42, "Kg"}}) +
                                    Riga({{1, "Momento incastro SIN"}, {24, "1/16"}, {34, "603,87"}, {42, "Kg x ml"}}) +
                                    Riga({{1, "Momento mezzeria"}, {24, "1/10"}, {34, "966,19"}, {42, "Kg x ml"}}) +
                                    Riga({{1, "Momento incastro DEX"}, {24, "1/16"}, {34, "603,87"}, {42, "Kg x ml"}});

// A stress line: the stress ends in column 32 (a text of n characters
// starts in column 33 - n), "Kg/cmq" from 36, "Ammessa : " from 43, the
// allowable value ends in column 59 (from 60 - n), "Kg/cmq" from 61.
std::string Tensione(const char* riga, int colonna, const char* valore, int colonnaAmmessa, const char* ammessa) {
    return Riga(
        {{1, riga}, {colonna, valore}, {36, "Kg/cmq"}, {43, "Ammessa : "}, {colonnaAmmessa, ammessa}, {61, "Kg/cmq"}});
}

// The same line of a stress over its allowable value: " >" right after the
// figure (in columns 33 and 34, a blank before the unit); under it a line of
// its own, "NON VERIFICATA" from column 53 to 66, under the allowable value
// and its unit.
std::string TensioneOltre(const char* riga, int colonna, const std::string& valore, int colonnaAmmessa,
                          const char* ammessa) {
    return Riga({{1, riga},
                 {colonna, valore + " >"},
                 {36, "Kg/cmq"},
                 {43, "Ammessa : "},
                 {colonnaAmmessa, ammessa},
                 {61, "Kg/cmq"}}) +
           Riga({{53, "NON VERIFICATA"}});
}

// The design's stresses: tau 4.06; at both supports 1994.52 and 28.75 in
// the solid section, 1829.13 and 50.12 in the rib; at midspan 2332.61 and
// 39.02: "1994,52" starts in column 26, "28,75" in 28, "4,06" in 29.
// "2600,00" starts in column 53, "87,75" in 55, "6,00" in 56.
const std::string kTensioni =
    Riga("== TENSIONI ==") + Tensione("Tensione tangenziale", 29, "4,06", 56, "6,00") +
    Riga("IN CORRISPONDENZA DELL'INCASTRO SIN") + Tensione("Acciaio sup. sez. piena", 26, "1994,52", 53, "2600,00") +
    Tensione("Cls inf. sez. piena", 28, "28,75", 55, "87,75") +
    Tensione("Acciaio sup. travetto", 26, "1829,13", 53, "2600,00") +
    Tensione("Cls inf. travetto", 28, "50,12", 55, "87,75") + Riga("IN CORRISPONDENZA DELL'INCASTRO DEX") +
    Tensione("Acciaio sup. sez. piena", 26, "1994,52", 53, "2600,00") +
    Tensione("Cls inf. sez. piena", 28, "28,75", 55, "87,75") +
    Tensione("Acciaio sup. travetto", 26, "1829,13", 53, "2600,00") +
    Tensione("Cls inf.  travetto", 28, "50,12", 55, "87,75") + Riga("IN CORRISPONDENZA DELLA MEZZERIA") +
    Tensione("Tensione acciaio inf.", 26, "2332,61", 53, "2600,00") +
    Tensione("Tensione cls sup.", 28, "39,02", 55, "87,75");

// A 14 mm bar through the span, 5.10 m; at each support a long 14 mm stub
// of 1.45 m, 0.50 m inside the support and 0.95 m in the span; no short
// stubs, no second integrative or additional bar.
const std::string kArmature =
    Riga("== ARMATURE ==") +
    Riga({{1, "Ferro integrativo n.1 in campata"}, {34, "\xD8 = "}, {38, "14"}, {42, "Lun.: 5,10"}, {54, "ml"}}) +
    Riga({{1, "Moncone lungo superiore SIN"},
          {34, "\xD8 = "},
          {38, "14"},
          {42, "Lun.: 1,45"},
          {54, "ml"},
          {57, "[cm 50inc.-95camp.]"}}) +
    Riga({{1, "Moncone lungo superiore DEX"},
          {34, "\xD8 = "},
          {38, "14"},
          {42, "Lun.: 1,45"},
          {54, "ml"},
          {57, "[cm 50inc.-95camp.]"}});

// Zones of 0.075 m: 7.5 cm in number form.
const std::string kZone = Riga("== ZONE PIENE ==") + Riga({{1, "Lunghezza zona piena a SIN"}, {35, " 7,5   cm"}}) +
                          Riga({{1, "Lunghezza zona piena a DEX"}, {35, " 7,5   cm"}});

const std::string kChiusura = Riga(std::string(75, '='));

std::string SolaioAtteso(char numero) {
    return "\r\nSolaio n. : " + std::string(1, numero) + " \r\n" + kDati + kCarichi + kSollecitazioni + kTensioni +
           kArmature + kZone + kChiusura;
}

void Stampa(velto::StampaApertura& stampa, const SolaioTraliccioStampato& s) {
    stampa.Scrivi([&s](Documento& d, int numero) { velto::StampaSolaioTraliccio(d, s, numero); });
}

std::string Rapporto(const SolaioTraliccioStampato& s, int numero = 1) {
    Documento d;
    velto::StampaSolaioTraliccio(d, s, numero);
    return velto::test::TestoLetto(d.byte());
}

TEST(StampaSolaioTraliccio, FinestraPredefinitaPerApertura) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte(velto::kFileSolaioTraliccio, "vecchio");
    velto::StampaApertura stampa(velto::kFileSolaioTraliccio, velto::TitoloSolaioTraliccio());
    const SolaioTraliccioStampato s = FinestraPredefinita();
    Stampa(stampa, s);
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAIOT.DOC"), kTitolo + SolaioAtteso('1'));
    Stampa(stampa, s);
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAIOT.DOC"), kTitolo + SolaioAtteso('1') + SolaioAtteso('2'));
    // The window opened again: a new file under the title.
    stampa.Azzera();
    Stampa(stampa, s);
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAIOT.DOC"), kTitolo + SolaioAtteso('1'));
}

struct CasoRiga {
    const char* nome;
    std::function<void(SolaioTraliccioStampato&)> modifica;
    std::string riga;
};

// Each line from its own values, with the columns of its items.
TEST(StampaSolaioTraliccio, RigheDiEsempio) {
    const CasoRiga casi[] = {
        {"peso proprio 260", [](SolaioTraliccioStampato& s) { s.carichi[0] = 260; },
         Riga({{1, "Peso proprio"}, {37, "260"}, {42, "Kg/mq"}})},
        {"carico 112,5 a 113", [](SolaioTraliccioStampato& s) { s.carichi[1] = 112.5; },
         Riga({{1, "Permanente"}, {37, "113"}, {42, "Kg/mq"}})},
        {"taglio 1234,5", [](SolaioTraliccioStampato& s) { s.risultati[0] = 1234.5; },
         Riga({{1, "Taglio max"}, {33, "1234,50"}, {42, "Kg"}})},
        {"momento SIN 812,37",
         [](SolaioTraliccioStampato& s) {
             s.risultati[1] = 812.37;
             s.coefficienteSin = "1 / 16";
         },
         Riga({{1, "Momento incastro SIN"}, {24, "1/16"}, {34, "812,37"}, {42, "Kg x ml"}})},
        {"momento DEX 1 / 100", [](SolaioTraliccioStampato& s) { s.coefficienteDex = "1 / 100"; },
         Riga({{1, "Momento incastro DEX"}, {24, "1/100"}, {34, "603,87"}, {42, "Kg x ml"}})},
        {"tensione tangenziale 6,12 su 6",
         [](SolaioTraliccioStampato& s) {
             s.risultati[4] = 6.12;
             s.ammessi[0] = 6;
         },
         TensioneOltre("Tensione tangenziale", 29, "6,12", 56, "6,00")},
        {"integrativo 12 mm",
         [](SolaioTraliccioStampato& s) {
             s.risultati[15] = 12;
             s.lunghezze[0] = 4.65;
         },
         Riga({{1, "Ferro integrativo n.1 in campata"}, {34, "\xD8 = "}, {38, "12"}, {42, "Lun.: 4,65"}, {54, "ml"}})},
        {"moncone corto SIN",
         [](SolaioTraliccioStampato& s) {
             s.risultati[18] = 10;
             s.lunghezze[3] = 1.35;
             s.IncastroCortoSin = 0.45;
         },
         Riga({{1, "Moncone corto superiore SIN"},
               {34, "\xD8 = "},
               {38, "10"},
               {42, "Lun.: 1,35"},
               {54, "ml"},
               {57, "[cm 45inc.-90camp.]"}})},
        {"zona SIN 0,45", [](SolaioTraliccioStampato& s) { s.risultati[22] = 0.45; },
         Riga({{1, "Lunghezza zona piena a SIN"}, {35, " 45   cm"}})},
        {"zona DEX 0,005", [](SolaioTraliccioStampato& s) { s.risultati[23] = 0.005; },
         Riga({{1, "Lunghezza zona piena a DEX"}, {35, " 0,5   cm"}})},
        {"luce 0,456", [](SolaioTraliccioStampato& s) { s.luce = 0.456; },
         Riga("Luce netta                            :  0,46 ml")},
    };
    for (const CasoRiga& c : casi) {
        SolaioTraliccioStampato s = FinestraPredefinita();
        c.modifica(s);
        EXPECT_NE(Rapporto(s).find("\r\n" + c.riga), std::string::npos) << c.nome << "\n" << Rapporto(s);
    }
}

// A stress line carries the verdict only when the stress exceeds its
// allowable value: equal passes, a hundredth more is marked, and a line of
// 66 characters gets the verdict's line under it. The other lines stay as
// they were.
TEST(StampaSolaioTraliccio, TensioniOltreLAmmissibile) {
    struct Caso {
        int riga;
        double valore, ammesso;
        std::string atteso;
    };
    const Caso casi[] = {
        {5, 6, 6, Tensione("Tensione tangenziale", 29, "6,00", 56, "6,00")},
        {5, 6.01, 6, TensioneOltre("Tensione tangenziale", 29, "6,01", 56, "6,00")},
        {7, 87.75, 87.75, Tensione("Cls inf. sez. piena", 28, "87,75", 55, "87,75")},
        {7, 87.76, 87.75, TensioneOltre("Cls inf. sez. piena", 28, "87,76", 55, "87,75")},
        // The steel of a rib that the solid zones' growth left over 2200.
        {12, 2294.9, 2200, TensioneOltre("Acciaio sup. travetto", 26, "2294,90", 53, "2200,00")},
        {15, 87.76, 87.75, TensioneOltre("Tensione cls sup.", 28, "87,76", 55, "87,75")},
    };
    for (const Caso& caso : casi) {
        SolaioTraliccioStampato s = FinestraPredefinita();
        s.risultati[static_cast<std::size_t>(caso.riga - 1)] = caso.valore;
        s.ammessi[static_cast<std::size_t>(caso.riga - 5)] = caso.ammesso;
        const std::string rapporto = Rapporto(s);
        const bool segnata = caso.atteso.ends_with(" NON VERIFICATA\r\n");
        EXPECT_NE(rapporto.find("\r\n" + caso.atteso), std::string::npos) << caso.atteso << "\n" << rapporto;
        EXPECT_EQ(caso.atteso.size(), segnata ? 136u : 68u) << caso.atteso;  // with CR LF
        EXPECT_EQ(rapporto.find("NON VERIFICATA") != std::string::npos, segnata) << caso.atteso;
    }
}

// A cut keeps its trailing blanks: a stress of 8 characters starts a blank
// after the 23 characters of a stress row, one of 9 starts a line of its
// own, a blank in from column 23; such stresses are over their allowable
// values, and so marked.
TEST(StampaSolaioTraliccio, RigheTagliateConISpazi) {
    const std::pair<int, const char*> righe[] = {
        {6, "Acciaio sup. sez. piena"},  {7, "Cls inf. sez. piena    "},  {8, "Acciaio sup. travetto  "},
        {9, "Cls inf. travetto      "},  {10, "Acciaio sup. sez. piena"}, {11, "Cls inf. sez. piena    "},
        {12, "Acciaio sup. travetto  "}, {13, "Cls inf.  travetto     "},
    };
    for (const auto& [riga, testo] : righe) {
        SolaioTraliccioStampato s = FinestraPredefinita();
        s.risultati[static_cast<std::size_t>(riga - 1)] = 12345.67;
        EXPECT_NE(Rapporto(s).find("\r\n" + std::string(testo) + " 12345,67 > Kg/cmq"), std::string::npos) << riga;
        s.risultati[static_cast<std::size_t>(riga - 1)] = 123456.78;
        EXPECT_NE(Rapporto(s).find("\r\n" + std::string(testo) + "\r\n" + std::string(23, ' ') + "123456,78 > Kg/cmq"),
                  std::string::npos)
            << riga;
    }
    // The midspan rows keep 22 characters: a stress of 9 starts in column 24.
    const std::pair<int, const char*> mezzeria[] = {{14, "Tensione acciaio inf. "}, {15, "Tensione cls sup.     "}};
    for (const auto& [riga, testo] : mezzeria) {
        SolaioTraliccioStampato s = FinestraPredefinita();
        s.risultati[static_cast<std::size_t>(riga - 1)] = 123456.78;
        EXPECT_NE(Rapporto(s).find("\r\n" + std::string(testo) + " 123456,78 > Kg/cmq"), std::string::npos) << riga;
    }
    // The loads keep 12: "Permanente" and two blanks, "Accidentale" and one.
    SolaioTraliccioStampato s = FinestraPredefinita();
    s.carichi = {0, 1e26, 1e26};
    const std::string valore = "1" + std::string(26, '0') + "  Kg/mq\r\n";
    EXPECT_NE(Rapporto(s).find("==\r\nPermanente  " + valore + "Accidentale " + valore + "=="), std::string::npos)
        << Rapporto(s);
}

// Every stress failed with the widest figure a box shows, 99999,99, the
// actions as wide, over twelve floors: every line fits the page. A marked
// stress line: the row text, a blank at least, "99999,99" ending in column
// 32, " >", a blank, "Kg/cmq", "Ammessa : ", the allowable value ending in
// 59 and "Kg/cmq" to column 66; the verdict under them to 66 too. The
// widest line is the closing row of "=", 75 characters.
TEST(StampaSolaioTraliccio, FallitoEntroLaPagina) {
    velto::test::CartellaTemporanea cartella;
    SolaioTraliccioStampato s = FinestraPredefinita();
    for (std::size_t i = 0; i < 15; ++i) s.risultati[i] = 99999.99;
    velto::StampaApertura stampa(velto::kFileSolaioTraliccio, velto::TitoloSolaioTraliccio());
    for (int i = 1; i <= 12; ++i) Stampa(stampa, s);
    const std::string testo = velto::test::LeggiDocumento("OUT_SOLAIOT.DOC");  // every line within 80
    EXPECT_EQ(velto::test::RigaPiuLarga(testo), 75u);
    EXPECT_NE(testo.find("Solaio n. : 12 \r\n"), std::string::npos);
    EXPECT_NE(testo.find(TensioneOltre("Acciaio sup. sez. piena", 25, "99999,99", 53, "2600,00")), std::string::npos)
        << testo;
    EXPECT_NE(testo.find(TensioneOltre("Tensione tangenziale", 25, "99999,99", 56, "6,00")), std::string::npos);
}

struct CasoCoda {
    const char* nome;
    std::function<void(SolaioTraliccioStampato&)> modifica;
    std::string coda;  // from "== ARMATURE ==" to the end
};

// The bars, zones and warnings that a floor may leave out.
TEST(StampaSolaioTraliccio, PartiFacoltative) {
    const std::string integrativo =
        Riga({{1, "Ferro integrativo n.1 in campata"}, {34, "\xD8 = "}, {38, "14"}, {42, "Lun.: 5,10"}, {54, "ml"}});
    const auto lungo = [](const char* lato) {
        return Riga({{1, std::string("Moncone lungo superiore ") + lato},
                     {34, "\xD8 = "},
                     {38, "14"},
                     {42, "Lun.: 1,45"},
                     {54, "ml"},
                     {57, "[cm 50inc.-95camp.]"}});
    };
    const std::string armature = Riga("== ARMATURE ==");
    const std::string zonaSin = Riga({{1, "Lunghezza zona piena a SIN"}, {35, " 7,5   cm"}});
    const std::string biTrave =
        Riga("ATTENZIONE") + Riga("Si ricorda che le armature riportate si riferiscono al singolo travetto.");
    const std::string luce =
        Riga("ATTENZIONE") + Riga("   Come da Norme, \xE8 bene prevedere un travetto di ripartizione in mezzeria, ") +
        Riga("perpendicolare alla tessitura del solaio, armato con 4 \xD8 12 e staffe \xD8 6/15 cm.");
    const CasoCoda casi[] = {
        {"integrativo a 0", [](SolaioTraliccioStampato& s) { s.risultati[15] = 0; },
         armature + lungo("SIN") + lungo("DEX") + kZone + kChiusura},
        {"monconi SIN a 0",
         [](SolaioTraliccioStampato& s) {
             s.risultati[18] = 0;
             s.risultati[19] = 0;
         },
         armature + integrativo + lungo("DEX") + kZone + kChiusura},
        {"zone a 0",
         [](SolaioTraliccioStampato& s) {
             s.risultati[22] = 0;
             s.risultati[23] = 0;
         },
         kArmature + kChiusura},
        {"zona SIN sola", [](SolaioTraliccioStampato& s) { s.risultati[23] = 0; },
         kArmature + Riga("== ZONE PIENE ==") + zonaSin + kChiusura},
        {"luce 5,0", [](SolaioTraliccioStampato& s) { s.luce = 5.0; }, kArmature + kZone + kChiusura},
        {"luce 5,01", [](SolaioTraliccioStampato& s) { s.luce = 5.01; }, kArmature + kZone + luce + kChiusura},
        {"bitrave", [](SolaioTraliccioStampato& s) { s.schema = Nervatura::BiTRAVE; },
         kArmature + kZone + biTrave + kChiusura},
        {"bitrave 5,01",
         [](SolaioTraliccioStampato& s) {
             s.schema = Nervatura::BiTRAVE;
             s.luce = 5.01;
         },
         kArmature + kZone + biTrave + luce + kChiusura},
    };
    for (const CasoCoda& c : casi) {
        SolaioTraliccioStampato s = FinestraPredefinita();
        c.modifica(s);
        const std::string testo = Rapporto(s);
        const std::size_t inizio = testo.find("== ARMATURE ==");
        ASSERT_NE(inizio, std::string::npos) << c.nome;
        EXPECT_EQ(testo.substr(inizio), c.coda) << c.nome;
    }
}

// Two joists: their own type line; a zero load drops its line only.
TEST(StampaSolaioTraliccio, BitraveECarichiNulli) {
    SolaioTraliccioStampato s = FinestraPredefinita(Nervatura::BiTRAVE);
    s.carichi[1] = 0;
    const std::string testo = Rapporto(s, 3);
    EXPECT_EQ(testo.substr(0, 37), "\r\nSolaio n. : 3 \r\nTipo   : BITRAVE \r\n");
    EXPECT_NE(testo.find(
                  Riga("== CARICHI RIPARTITI SUL SOLAIO ==") + Riga({{1, "Peso proprio"}, {37, "330"}, {42, "Kg/mq"}}) +
                  Riga({{1, "Accidentale"}, {37, "200"}, {42, "Kg/mq"}}) + Riga("== SOLLECITAZIONI TRAVETTI ==")),
              std::string::npos);
}

}  // namespace
