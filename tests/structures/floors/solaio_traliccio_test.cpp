#include "solaio_traliccio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lunghezze_campata.h"

namespace {

using velto::CalcolaSolaioTraliccio;
using velto::DatiSolaioTraliccio;
using velto::EsitoSolaioTraliccio;
using velto::Nervatura;
using velto::Riquadro;
using velto::ScritturaRisultato;
using Scritture = std::vector<ScritturaRisultato>;

constexpr auto R = Riquadro::dfRisultati;
constexpr auto Lu = Riquadro::dfLunghezze;

const std::string kRiprova = "\n\n         VARIARE I DATI E RIPROVARE.           ";

// The window as it opens: 4.90 m, 330 + 200 + 200 kg/m2, class "300",
// "Fe B 44 k", "R 38 x 20" under a 5 cm slab, one joist, SIN and DEX
// "1 / 16", MEZ "1 / 10", every bar chosen by the design.
DatiSolaioTraliccio Predefiniti() {
    return {"300", "Fe B 44 k",     "R 38 x 20",         "5", "1 / 16", "1 / 16", "1 / 10", {"", "", "", "", ""},
            4.90,  {330, 200, 200}, Nervatura::MonoTRAVE};
}

// The floors of the refusals: slab 4 cm, class "250".
DatiSolaioTraliccio Sottile(double luce, const char* tavellone, const char* sin, const char* dex, const char* mez,
                            std::array<double, 3> carichi) {
    return {"250", "Fe B 44 k", tavellone,           "4", sin, dex, mez, {"", "", "", "", ""},
            luce,  carichi,     Nervatura::MonoTRAVE};
}

// Box by box, in the order written; values to the last shown digit.
void VerificaScritture(const Scritture& scritte, const Scritture& attese) {
    ASSERT_EQ(scritte.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const ScritturaRisultato& s = scritte[i];
        EXPECT_EQ(s.riquadro, attese[i].riquadro) << "scrittura " << i;
        EXPECT_EQ(s.indice, attese[i].indice) << "scrittura " << i;
        EXPECT_NEAR(s.valore, attese[i].valore, 1e-9)
            << (s.riquadro == R ? "dfRisultati(" : "dfLunghezze(") << s.indice << ")";
    }
}

// The actions of the opening floor: q = (330 + 200 + 200) x 0.50 = 365 kg/m,
// Lc = 1.05 x 4.90 = 5.145 m, V = 5.145 x 182.5 = 938.9625 -> 938.96,
// 5.145^2 x 365 = 9661.92 -> / 16 = 603.87, / 10 = 966.19.
const Scritture kAzioniPredefinite = {{R, 1, 938.96}, {R, 2, 603.87}, {R, 3, 603.87}, {R, 4, 966.19}};

// Midspan of the opening floor: T section b 50, bw 12, s 5, H 25, the bars
// at 23 cm. Candidate 4 (kind 1 at 12 mm, 0.39 + 1.13 = 1.52 cm2) leaves
// 2940.35 > 2600 in the steel. Candidate 5, 14 mm: As = 0.39 + 1.54 = 1.93;
// the axis in the slab: 25 x^2 + 28.95 x - 665.85 = 0, x = 4.614 cm;
// I = 50 x^3 / 3 + 15 x 1.93 x (23 - x)^2 = 1637.2 + 9786.3 = 11423.5;
// sigma c = 96619 x 4.614 / 11423.5 = 39.02, sigma s = 15 x 96619 x 18.386 /
// 11423.5 = 2332.61. One bar through: tau b = 3 x 6 = 18, anchorage
// 14 x (938.96 / 1.93) / 720 = 9.46 cm -> 10 cm, 4.90 + 2 x 0.10 = 5.10 m.
const Scritture kMezzeriaPredefinita = {{R, 15, 39.02}, {R, 14, 2332.61}, {R, 16, 14}, {R, 17, 0},
                                        {R, 18, 0},     {Lu, 1, 5.10},    {Lu, 2, 0},  {Lu, 3, 0}};

Scritture Unisci(std::initializer_list<Scritture> parti) {
    Scritture tutte;
    for (const Scritture& p : parti) tutte.insert(tutte.end(), p.begin(), p.end());
    return tutte;
}

TEST(SolaioTraliccio, FinestraPredefinita) {
    const EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(Predefiniti());
    ASSERT_TRUE(e.completato) << e.messaggio;
    EXPECT_EQ(e.messaggio, "");
    // Zones (4.90 - 19 x 0.25) / 2 = 0.075. Both supports at candidate 5, a
    // long 14 mm bar (1.54 at 4 cm), bottom 1.93 at 23 cm. Solid section,
    // turned over: 25 x^2 + 52.05 x - 543 = 0, x = 3.734 cm; I = 867.8 +
    // 87.05 + 6886.4 = 7841.3; 60387 x 3.734 / 7841.3 = 28.75 and
    // 15 x 60387 x 17.266 / 7841.3 = 1994.52. The rib at 0.075 m takes
    // M = -60387 - 3.65 x 7.5^2 / 2 + 7.5 x 938.96 = -53447.5 kg cm, the web
    // in compression: 6 y^2 + 52.05 y - 543 = 0, y = 6.118 cm from the bottom
    // (axis 18.88 below the top); I = 12 y^3 / 3 + 28.95 x 4.118^2 +
    // 23.1 x 14.882^2 = 6522.6; 53447.5 x 6.118 / 6522.6 = 50.12 and
    // 15 x 53447.5 x 14.882 / 6522.6 = 1829.13. tau = (938.96 - 365 x
    // 0.075 / 2) / (12 x (14.88 + 2 x 6.12 / 3)) = 4.06 <= 6.
    // Top bar: a = (938.96 - sqrt(938.96^2 - 730 x 603.87)) / 365 = 0.7535
    // -> 0.80; inside: L0 = 14 x 1994.52 / 360 = 77.56, 77.56 - 28 = 49.56
    // -> 50 cm; beyond: 15 cm; 0.80 + 0.50 + 0.15 = 1.45.
    VerificaScritture(e.scritture, Unisci({kAzioniPredefinite,
                                           kMezzeriaPredefinita,
                                           {{R, 19, 0},
                                            {R, 20, 14},
                                            {R, 21, 0},
                                            {R, 22, 14},
                                            {R, 5, 4.06},
                                            {R, 6, 1994.52},
                                            {R, 7, 28.75},
                                            {R, 8, 1829.13},
                                            {R, 9, 50.12},
                                            {R, 10, 1994.52},
                                            {R, 11, 28.75},
                                            {R, 12, 1829.13},
                                            {R, 13, 50.12},
                                            {Lu, 5, 1.45},
                                            {Lu, 4, 0},
                                            {Lu, 7, 1.45},
                                            {Lu, 6, 0},
                                            {R, 23, 0.075},
                                            {R, 24, 0.075}}}));
    EXPECT_EQ(e.IncastroLungoSin, 0.50);
    EXPECT_EQ(e.IncastroLungoDex, 0.50);
    EXPECT_EQ(e.IncastroCortoSin, 0);
    EXPECT_EQ(e.IncastroCortoDex, 0);
    EXPECT_EQ(e.armature.luce, 4.90);
    const std::array<double, 7> diametri = {14, 0, 0, 0, 14, 0, 14};
    EXPECT_EQ(e.armature.diametri, diametri);
    EXPECT_NEAR(e.armature.lunghezze[0], 5.10, 1e-9);
    EXPECT_NEAR(e.armature.lunghezze[4], 1.45, 1e-9);
    EXPECT_NEAR(e.armature.lunghezze[6], 1.45, 1e-9);
}

// Two joists with the self-weight kept at 330: q = 730 x 0.62 = 452.6,
// V = 5.145 x 226.3 = 1164.3135 -> 1164.31, 26.471025 x 452.6 = 11980.79:
// / 16 = 748.79, / 10 = 1198.07. Candidate 3, two bars of 10 mm: b 62,
// bw 24, 2 x (0.39 + 0.79) = 2.36 at 23 cm gives 39.25 and 2364.33. The
// anchorage takes one bar beside the lattice: 0.78 + 0.79 = 1.57,
// 10 x (1164.31 / 1.57) / 720 = 10.30 -> 15 cm, 4.90 + 0.30 = 5.20.
// a = (1164.31 - sqrt(1164.31^2 - 905.2 x 748.79)) / 452.6 = 0.7535 -> 0.80;
// inside 10 x 2399.50 / 360 - 20 = 46.65 -> 50 cm; 0.80 + 0.50 + 0.15.
TEST(SolaioTraliccio, DueTravetti) {
    DatiSolaioTraliccio d = Predefiniti();
    d.schema = Nervatura::BiTRAVE;
    const EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(d);
    ASSERT_TRUE(e.completato) << e.messaggio;
    VerificaScritture(
        e.scritture,
        {{R, 1, 1164.31}, {R, 2, 748.79},  {R, 3, 748.79}, {R, 4, 1198.07},  {R, 15, 39.25}, {R, 14, 2364.33},
         {R, 16, 10},     {R, 17, 0},      {R, 18, 0},     {Lu, 1, 5.20},    {Lu, 2, 0},     {Lu, 3, 0},
         {R, 19, 0},      {R, 20, 10},     {R, 21, 0},     {R, 22, 10},      {R, 5, 2.46},   {R, 6, 2399.50},
         {R, 7, 31.26},   {R, 8, 2175.31}, {R, 9, 43.52},  {R, 10, 2399.50}, {R, 11, 31.26}, {R, 12, 2175.31},
         {R, 13, 43.52},  {Lu, 5, 1.45},   {Lu, 4, 0},     {Lu, 7, 1.45},    {Lu, 6, 0},     {R, 23, 0.075},
         {R, 24, 0.075}});
}

// 6.00 m on the opening floor: Lc = 6.3, V = 6.3 x 182.5 = 1149.75,
// 39.69 x 365 = 14486.85: / 16 = 905.42, / 10 = 1448.68. Candidate 7: kind 1
// at 16 mm, kind 2 at 6 mm. T + A1 = 0.39 + 2.01 = 2.40 > 0.28 and > V /
// 2600 = 0.44: kind 1 through (16 x 479.06 / 720 = 10.65 -> 15 cm, 6.30 m),
// kind 2 cut: L0 = sqrt(39.69 x 8 / 10) = 5.635, z = 20.7, 5.635 x
// sqrt(0.28 / 2.68) = 1.821 m, anchorage 2 x 0.6 x 2546.08 x 2.40 / 2.68 /
// 72 = 38.0 cm, 2.201 -> 2.25 m. Zones 0 (24 steps of 25 cm). Supports at
// candidate 6, 16 mm. a = (1149.75 - sqrt(1149.75^2 - 730 x 905.42)) / 365
// = 0.9226 -> 0.95; inside 16 x 2307.39 / 360 - 32 = 70.55 -> 75 cm;
// beyond 20 cm; 0.95 + 0.75 + 0.20 = 1.90.
TEST(SolaioTraliccio, LuceSeiMetri) {
    DatiSolaioTraliccio d = Predefiniti();
    d.luce = 6.00;
    const EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(d);
    ASSERT_TRUE(e.completato) << e.messaggio;
    // The boxes worked out above, each as last written.
    const Scritture attese = {{R, 1, 1149.75}, {R, 2, 905.42}, {R, 3, 905.42}, {R, 4, 1448.68}, {R, 16, 16},
                              {R, 17, 6},      {R, 18, 0},     {Lu, 1, 6.30},  {Lu, 2, 2.25},   {Lu, 3, 0},
                              {R, 20, 16},     {R, 22, 16},    {R, 5, 5.10},   {Lu, 5, 1.90},   {Lu, 4, 0},
                              {R, 23, 0},      {R, 24, 0}};
    for (const ScritturaRisultato& a : attese) {
        const auto s = std::find_if(e.scritture.rbegin(), e.scritture.rend(), [&a](const ScritturaRisultato& s) {
            return s.riquadro == a.riquadro && s.indice == a.indice;
        });
        ASSERT_NE(s, e.scritture.rend()) << a.indice;
        EXPECT_NEAR(s->valore, a.valore, 1e-9) << a.indice;
    }
    EXPECT_EQ(e.IncastroLungoSin, 0.75);
}

// Both stubs left out, or no load at all: refused before any box is written.
TEST(SolaioTraliccio, RifiutiSenzaScritture) {
    DatiSolaioTraliccio senzaMonconi = Predefiniti();
    senzaMonconi.ferri[3] = "0";
    senzaMonconi.ferri[4] = "0";
    DatiSolaioTraliccio senzaCarichi = Predefiniti();
    senzaCarichi.carichi = {0, 0, 0};
    const std::pair<DatiSolaioTraliccio, const char*> casi[] = {
        {senzaMonconi, "   MANCANO I MONCONI SUPERIORI."},
        {senzaCarichi, "   I CARICHI RIPARTITI SONO NULLI."},
    };
    for (const auto& [dati, riga] : casi) {
        const EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(dati);
        EXPECT_FALSE(e.completato) << riga;
        EXPECT_EQ(e.messaggio, std::string("NON È POSSIBILE VERIFICARE IL SOLAIO !\n\n") + riga +
                                   "\n\n   VARIARE I DATI E RIPROVARE.");
        EXPECT_TRUE(e.scritture.empty()) << riga;
    }
    // A coefficient without a divisor is no text of the lists.
    DatiSolaioTraliccio senzaDivisore = Predefiniti();
    senzaDivisore.coefficienteDex = "1/16";
    EXPECT_THROW(CalcolaSolaioTraliccio(senzaDivisore), std::invalid_argument);
    // One stub left out is no refusal.
    senzaMonconi.ferri[4] = "";
    EXPECT_TRUE(CalcolaSolaioTraliccio(senzaMonconi).completato);
}

// A midspan refusal leaves the actions only.
TEST(SolaioTraliccio, RifiutiInMezzeria) {
    // Kind 1 fixed at 6 mm, the others out: 19 identical checks, 0.67 cm2
    // cannot carry 966.19 kg m.
    DatiSolaioTraliccio acciaio = Predefiniti();
    acciaio.ferri = {"6", "0", "0", "", ""};
    EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(acciaio);
    EXPECT_FALSE(e.completato);
    EXPECT_EQ(e.messaggio,
              "NON È POSSIBILE VERIFICARE IL SOLAIO !\n\n"
              "IN MEZZERIA LE TENSIONI DELL'ACCIAIO SONO SUPERIORI A QUELLE AMMISSIBILI." +
                  kRiprova);
    VerificaScritture(e.scritture, kAzioniPredefinite);

    // A 16 cm floor under 1730 kg/m2 with q l^2 / 8: the 4 cm slab crushes.
    DatiSolaioTraliccio cls = Sottile(3.05, "R 38 x 12", "1 / 12", "1 / 12", "1 / 8", {330, 200, 1200});
    e = CalcolaSolaioTraliccio(cls);
    EXPECT_FALSE(e.completato);
    EXPECT_EQ(e.messaggio,
              "NON È POSSIBILE VERIFICARE IL SOLAIO !\n\n"
              "IN MEZZERIA LE TENSIONI DEL CLS SONO SUPERIORI A QUELLE AMMISSIBILI." +
                  kRiprova);
    ASSERT_EQ(e.scritture.size(), 4u);
    EXPECT_EQ(e.scritture.back().indice, 4);
}

struct CasoAppoggio {
    const char* nome;
    DatiSolaioTraliccio dati;
    std::string messaggio;
    int ultimaScrittura;  // dfRisultati: 0 when the left support refuses
};

TEST(SolaioTraliccio, RifiutiAgliAppoggi) {
    DatiSolaioTraliccio acciaioSin = Predefiniti();
    acciaioSin.ferri = {"", "", "", "6", "0"};
    DatiSolaioTraliccio acciaioDex = acciaioSin;
    acciaioDex.coefficienteSin = "1 / 100";
    const CasoAppoggio casi[] = {
        {"cls a sinistra", Sottile(1.00, "R 38 x 12", "1 / 12", "1 / 12", "1 / 24", {500, 10000, 10000}),
         "ALL'APPOGGIO DI SINISTRA LE TENSIONI NORMALI DEL CLS SONO SUPERIORI A QUELLE AMMISSIBILI.", 0},
        {"acciaio a sinistra", acciaioSin,
         "ALL'APPOGGIO DI SINISTRA LE TENSIONI NORMALI DELL'ACCIAIO SONO SUPERIORI A QUELLE AMMISSIBILI.", 0},
        {"cls a destra", Sottile(1.00, "R 38 x 12", "1 / 100", "1 / 12", "1 / 24", {500, 10000, 10000}),
         "ALL'APPOGGIO DI DESTRA LE TENSIONI NORMALI DEL CLS SONO SUPERIORI A QUELLE AMMISSIBILI.", 20},
        {"acciaio a destra", acciaioDex,
         "ALL'APPOGGIO DI DESTRA LE TENSIONI NORMALI DELL'ACCIAIO SONO SUPERIORI A QUELLE AMMISSIBILI.", 20},
    };
    for (const CasoAppoggio& c : casi) {
        const EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(c.dati);
        EXPECT_FALSE(e.completato) << c.nome;
        EXPECT_EQ(e.messaggio, c.messaggio + kRiprova) << c.nome;
        // Actions, midspan, and the left diameters when the right refuses.
        ASSERT_EQ(e.scritture.size(), c.ultimaScrittura ? 14u : 12u) << c.nome;
        EXPECT_EQ(e.scritture.back().riquadro, c.ultimaScrittura ? R : Lu) << c.nome;
        EXPECT_EQ(e.scritture.back().indice, c.ultimaScrittura ? 20 : 3) << c.nome;
    }
}

// 5.70 m, 20 cm floor: zones start at (5.70 - 5.50) / 2 = 0.1. The left rib
// section fails for every stub until 0.225; the right one takes the zones
// to 0.35 and 0.475, and 0.6 ends the design. The left diameters of this
// run are shown; rows 5 to 13 and 21 to 24 keep the previous run's.
TEST(SolaioTraliccio, ZonePieneTroppoLunghePerIMomenti) {
    const EsitoSolaioTraliccio e =
        CalcolaSolaioTraliccio(Sottile(5.70, "R 38 x 16", "1 / 16", "1 / 12", "1 / 10", {330, 200, 200}));
    EXPECT_FALSE(e.completato);
    EXPECT_EQ(e.messaggio, "LUNGHEZZA ECCESSIVA DELLE ZONE PIENE PER RESISTENZA AI MOMENTI" + kRiprova);
    ASSERT_EQ(e.scritture.size(), 14u);
    EXPECT_EQ(e.scritture[12], (ScritturaRisultato{R, 19, 16}));
    EXPECT_EQ(e.scritture[13], (ScritturaRisultato{R, 20, 18}));
}

TEST(SolaioTraliccio, Taglio) {
    // 3.20 m, 16 cm floor under 1300 kg/m2: both supports accepted, then tau
    // stays over 5.33 up to zones of 0.5 m.
    EsitoSolaioTraliccio e =
        CalcolaSolaioTraliccio(Sottile(3.20, "R 38 x 12", "1 / 16", "1 / 12", "1 / 10", {400, 300, 600}));
    EXPECT_FALSE(e.completato);
    EXPECT_EQ(e.messaggio, "LUNGHEZZA ECCESSIVA DELLE ZONE PIENE PER RESISTENZA AL TAGLIO" + kRiprova);
    ASSERT_EQ(e.scritture.size(), 16u);
    EXPECT_EQ(e.scritture.back().indice, 22);

    // 3.00 m, class "400": the zones start at 0 and the shear takes them to
    // 0.375, where tau comes within 7.33.
    DatiSolaioTraliccio d = Sottile(3.00, "R 38 x 12", "1 / 16", "1 / 16", "1 / 10", {400, 300, 600});
    d.classe = "400";
    e = CalcolaSolaioTraliccio(d);
    ASSERT_TRUE(e.completato) << e.messaggio;
    const std::size_t m = e.scritture.size();
    EXPECT_EQ(e.scritture[m - 2], (ScritturaRisultato{R, 23, 0.375}));
    EXPECT_EQ(e.scritture[m - 1], (ScritturaRisultato{R, 24, 0.375}));
}

// 2.00 m on the opening floor, no added bottom bar: the lattice alone,
// 0.39 cm2 at 23 cm, takes 160.96 kg m (2.1^2 x 365 / 10): 25 x^2 + 5.85 x
// - 134.55 = 0, x = 2.206; I = 178.9 + 5.85 x 20.794^2 = 2708.4;
// 15 x 16096 x 20.794 / 2708.4 = 1853.67 <= 2600. Diameters and lengths 0.
TEST(SolaioTraliccio, SoloTraliccio) {
    DatiSolaioTraliccio d = Predefiniti();
    d.luce = 2.00;
    d.ferri = {"0", "0", "0", "", ""};
    const EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(d);
    ASSERT_TRUE(e.completato) << e.messaggio;
    VerificaScritture(
        Scritture(e.scritture.begin() + 4, e.scritture.begin() + 12),
        {{R, 15, 13.11}, {R, 14, 1853.67}, {R, 16, 0}, {R, 17, 0}, {R, 18, 0}, {Lu, 1, 0}, {Lu, 2, 0}, {Lu, 3, 0}});
}

// Span 0, which the window refuses, gives zero actions and zero lengths. A
// support whose accepted candidate has no bar (long stub "0", candidate 1)
// gets lengths and inside parts 0.
TEST(SolaioTraliccio, LuceNullaESenzaMonconi) {
    DatiSolaioTraliccio d = Predefiniti();
    d.luce = 0;
    d.ferri[3] = "0";
    const EsitoSolaioTraliccio e = CalcolaSolaioTraliccio(d);
    ASSERT_TRUE(e.completato) << e.messaggio;
    for (const ScritturaRisultato& s : e.scritture)
        if (!(s.riquadro == R && s.indice == 16)) {
            EXPECT_EQ(s.valore, 0) << s.indice;
        }
    EXPECT_EQ(e.IncastroCortoSin + e.IncastroLungoSin + e.IncastroCortoDex + e.IncastroLungoDex, 0);
}

// The cut of the other bottom bars needs strictly more area running
// through, and more than the shear needs. Areas of one joist, T = 0.39.
TEST(LunghezzeFerriCampata, TaglioDeiFerri) {
    struct Caso {
        const char* nome;
        velto::FerriCampata ferri;
        double areaTaglio;
        std::array<double, 3> attese;
    };
    // 1000 kg, tau b 18: one bar through of 10 mm anchored on x cm2 takes
    // 10 x 1000 / x / 720 cm, rounded up to 5 cm at each end of 4.00 m.
    const Caso casi[] = {
        // 0.39 + 0.79 = 1.18 > 0.50 and > 0.2: kind 2 cut at C2 = 2.00, kind 1
        // anchored on 1.18: 11.77 cm -> 15.
        {"taglio", {1, {0.79, 0.50, 0}, {10, 8, 0}}, 0.2, {4.30, 2.00, 0}},
        // n A2 = T + n A1 = 1.18: both through, anchored on 2.36 (5.88 and
        // 7.06 cm -> 10).
        {"aree uguali", {1, {0.79, 0.39 + 0.79, 0}, {10, 12, 0}}, 0.2, {4.20, 4.20, 0}},
        // T + n A1 = AreaTaglio: no cut; both anchored on 1.68 (8.27 and
        // 6.61 cm -> 10).
        {"area di taglio", {1, {0.79, 0.50, 0}, {10, 8, 0}}, 0.39 + 0.79, {4.20, 4.20, 0}},
        // Kinds 2 and 3 refused together (0.50 + 0.79 > 1.18), kind 3 alone
        // against 1.68: cut at C3 = 1.50.
        {"tre tipi", {1, {0.79, 0.50, 0.79}, {10, 8, 10}}, 0.2, {4.20, 4.20, 1.50}},
        // Two joists: 0.78 + 2 x 0.79 = 2.36 > 2 x 0.50; anchorage on
        // 0.78 + 0.79 = 1.57 (one bar beside the lattice): 8.85 cm.
        {"due travetti", {2, {0.79, 0.50, 0}, {10, 8, 0}}, 0.2, {4.20, 2.00, 0}},
        {"nessuno", {1, {0, 0, 0}, {0, 0, 0}}, 0.2, {0, 0, 0}},
    };
    for (const Caso& c : casi) {
        const std::array<double, 3> l = velto::LunghezzeFerriCampata(c.ferri, 4.00, 1000, 18, c.areaTaglio, 2.00, 1.50);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(l[i], c.attese[i], 1e-9) << c.nome << " " << i + 1;
    }
}

}  // namespace
