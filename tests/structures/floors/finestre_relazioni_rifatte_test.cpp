// The steel-beam reports state every datum their figures come from: a
// checker holding the page, the NP table and the method's constants works
// every figure out again. Each test prints from the real window, reads the
// report back and redoes the check from its lines alone, as arithmetic on
// the numbers it parses off them; a data line the report leaves out fails it.
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catena_dialoghi.h"
#include "documento_letto.h"
#include "finestre_putrelle.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "messaggio.h"
#include "numeri_e_stringhe.h"

namespace {

using velto::test::CatenaDialoghi;

// The NP 140 of the steel tables: h, tw, tf in mm, A in cm2, Wx in cm3, Jx
// in cm4.
struct NP140 {
    static constexpr double h = 140, tw = 5.7, tf = 8.6, A = 18.2, Wx = 81.8, Jx = 572;
};
constexpr double kE = 2100000;  // kg/cm2
constexpr double kN = 15;       // steel to concrete

// The lines of one case of a report, without their CR LF.
using Righe = std::vector<std::string>;

// The cases of a report, each from its title line ("Sbalzo n. :") on.
std::vector<Righe> Casi(const std::string& testo, std::string_view titolo) {
    std::vector<Righe> casi;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find("\r\n", inizio);
        if (fine == std::string::npos)
            fine = testo.size();
        const std::string riga = testo.substr(inizio, fine - inizio);
        if (riga.starts_with(titolo))
            casi.emplace_back();
        if (!casi.empty())
            casi.back().push_back(riga);
        inizio = fine + 2;
    }
    return casi;
}

// A number as the report writes it: blanks, digits, a decimal comma; read
// whatever the machine's locale.
double Numero(std::string testo) {
    std::replace(testo.begin(), testo.end(), ',', '.');
    return velto::Val(testo);
}

// The line that starts with `inizio`, if the case has one.
std::optional<std::string> Riga(const Righe& caso, std::string_view inizio) {
    for (const std::string& riga : caso)
        if (riga.starts_with(inizio))
            return riga;
    return std::nullopt;
}

// The value of a data line: after its label, from column 42.
std::string Dato(const Righe& caso, std::string_view etichetta) {
    const std::optional<std::string> riga = Riga(caso, etichetta);
    if (!riga || riga->size() < 41) {
        ADD_FAILURE() << "no data line " << etichetta;
        return "";
    }
    return riga->substr(41);
}
double NumeroDato(const Righe& caso, std::string_view etichetta) { return Numero(Dato(caso, etichetta)); }

// The figure of a load or result line, from column 45 (a failed one with
// its mark after it). A load of 0 has no line: 0.
double Cifra(const Righe& caso, std::string_view didascalia) {
    const std::optional<std::string> riga = Riga(caso, didascalia);
    return riga && riga->size() > 44 ? Numero(riga->substr(44)) : 0;
}
bool Segnata(const Righe& caso, std::string_view didascalia) {
    const std::optional<std::string> riga = Riga(caso, didascalia);
    return riga && riga->ends_with(" >");
}

// The allowable value on the line under the figure of `didascalia`.
double Ammesso(const Righe& caso, std::string_view didascalia) {
    for (std::size_t i = 0; i + 1 < caso.size(); ++i)
        if (caso[i].starts_with(didascalia))
            return Numero(caso[i + 1].substr(44));
    ADD_FAILURE() << "no line " << didascalia;
    return 0;
}

// The plank length of a code "90 x 8": the beam spacing, cm.
double Interasse(const std::string& tavellone) { return Numero(tavellone.substr(0, tavellone.find(' '))); }

// A printed figure is the worked one cut to `decimali`, never rounded.
void Tagliata(double stampata, double rifatta, int decimali, const char* nome) {
    const double passo = std::pow(10.0, -decimali);
    EXPECT_LE(stampata, rifatta + 1e-9) << nome;
    EXPECT_GT(stampata, rifatta - passo) << nome;
}

// The live load and the permanent loads that one beam carries, kg/m, from
// the distributed loads over a spacing of `interasse` cm.
struct Ripartiti {
    double accidentale, permanenti;
};
Ripartiti SullaPutrella(const Righe& caso, double interasse) {
    const double permanenti = Cifra(caso, "Carichi Permanenti") + Cifra(caso, "Solettina di ripartizione") +
                              Cifra(caso, "Peso Tavelloni") + Cifra(caso, "Peso Riempimento") +
                              Cifra(caso, "Altro Ripartito");
    return {Cifra(caso, "Sovraccarico di esercizio") * interasse / 100, permanenti * interasse / 100};
}

class RelazioneSbalzo : public velto::test::ProvaSbalzo {};

// The cantilever redone from its page. A seismic zone is on the page only
// through its lines: without them, I and psi, nothing says the seismic
// share was added.
void RifaiSbalzo(const Righe& caso) {
    EXPECT_EQ(Dato(caso, "Putrella NP"), "140");
    const double L = NumeroDato(caso, "Lunghezza");
    const double s = Interasse(Dato(caso, "Tipo di laterizio"));
    const bool sismico = Riga(caso, "Zona sismica").has_value();
    const double I = sismico ? NumeroDato(caso, "Coeff. di protezione sismica") : 0;
    const double psi = sismico ? NumeroDato(caso, "Coeff. riduzione sovraccarichi") : 0;
    if (sismico) {
        EXPECT_EQ(Dato(caso, "Zona sismica"), "S\xEC");
    }
    const double sismica = I * 0.4;
    const auto [qacc, qperm] = SullaPutrella(caso, s);
    const double qs = (psi * qacc + qperm) * sismica;
    const double qd = (Cifra(caso, "Peso Proprio Putrella") + Cifra(caso, "Diretto ripartito")) * (1 + sismica);
    const double qtot = qperm + qacc + qs + qd;
    const double P = Cifra(caso, "Carico  [") * s / 100;
    const double Ps = sismica * P;
    const double Mc = Cifra(caso, "Coppia  [") * s / 100;

    const double V = Cifra(caso, "Taglio max all'incastro");
    const double M = Cifra(caso, "Momento max all'incastro");
    const double sigma = Cifra(caso, "Tensione normale max");
    const double tau = Cifra(caso, "Tensione tangenziale max");
    Tagliata(V, L * qtot + P + Ps, 2, "V");
    Tagliata(M, L * L * qtot / 2 + L * (P + Ps) + Mc, 2, "M");
    // With the printed V and M, as the check goes on with them.
    const double tauRifatta = V * 100 / ((NP140::h - 2 * NP140::tf) * NP140::tw);
    const double sigmaRifatta = M * 100 / NP140::Wx;
    Tagliata(tau, tauRifatta, 2, "tau");
    Tagliata(sigma, sigmaRifatta, 2, "sigma");
    EXPECT_EQ(Segnata(caso, "Tensione normale max"), sigma > Ammesso(caso, "Tensione normale max"));
    EXPECT_EQ(Segnata(caso, "Tensione tangenziale max"), tau > Ammesso(caso, "Tensione tangenziale max"));
}

// The window as it opens, 1,5 m long; plank 90 x 8, so 90 cm a beam.
// Seismic zone, "Azioni sismiche" set to I = 1,4 and psi = 0,5:
//   qacc = 400 x 0,9 = 360; qperm = (100 + 50 + 38 + 144) x 0,9 = 298,8
//   qs = (0,5 x 360 + 298,8) x 1,4 x 0,4 = 478,8 x 0,56 = 268,128
//   qd = 14,3 x 1,56 = 22,308; qtot = 298,8 + 360 + 268,128 + 22,308 = 949,236
//   P = 110 x 0,9 = 99, Ps = 0,56 x 99 = 55,44, Mc = 120 x 0,9 = 108
//   V = 1,5 x 949,236 + 154,44 = 1578,294 -> 1578,29
//   M = 2,25 x 474,618 + 1,5 x 154,44 + 108 = 1407,5505 -> 1407,55
//   tau = 157829 / ((140 - 17,2) x 5,7) = 225,48; sigma = 140755 / 81,8 =
//   1720,72, over the 1600 of "Fe 360".
// No seismic zone, appended as case 2: qtot = 298,8 + 360 + 14,3 = 673,1;
//   V = 1,5 x 673,1 + 99 = 1108,65, M = 1,125 x 673,1 + 148,5 + 108 =
//   1013,7375 -> 1013,73, sigma = 1239,27.
TEST_F(RelazioneSbalzo, RifattaDallaPagina) {
    CatenaDialoghi sismica;
    sismica.Premi("frmSTRUTTURE_CarichiSismici", {{"Option1", true}, {"Option5", true}}, "OKButton");
    sismica.Esegui([this] { Clic("cmdCAR_SISMICHE"); });
    ASSERT_TRUE(sismica.Completa()) << sismica.Rapporto().toStdString();
    // The chain leaves the real boxes: the append notice recorded again.
    velto::ImpostaRisponditore([this](const velto::MessaggioMostrato& m) {
        registro_.messaggi.push_back(m);
        return velto::Risposta::OK;
    });
    Scrivi("dfLunghezza", "1,5");
    Clic("cmdSTAMPA");
    Clic("Option2");
    Clic("cmdSTAMPA");
    ASSERT_EQ(registro_.messaggi.size(), 1u);  // the notice of case 2
    const std::vector<Righe> casi = Casi(velto::test::LeggiDocumento("OUT_SBALZIP.DOC"), "Sbalzo n. :");
    ASSERT_EQ(casi.size(), 2u);

    EXPECT_EQ(NumeroDato(casi[0], "Coeff. di protezione sismica"), 1.4);
    EXPECT_EQ(NumeroDato(casi[0], "Coeff. riduzione sovraccarichi"), 0.5);
    EXPECT_EQ(Cifra(casi[0], "Taglio max all'incastro"), 1578.29);
    EXPECT_EQ(Cifra(casi[0], "Momento max all'incastro"), 1407.55);
    EXPECT_EQ(Cifra(casi[0], "Tensione tangenziale max"), 225.48);
    EXPECT_EQ(Cifra(casi[0], "Tensione normale max"), 1720.72);
    EXPECT_TRUE(Segnata(casi[0], "Tensione normale max"));
    RifaiSbalzo(casi[0]);

    // Out of a seismic zone the page has none of the three lines.
    for (const char* sismico : {"Zona sismica", "Coeff. di protezione", "Coeff. riduzione"})
        EXPECT_FALSE(Riga(casi[1], sismico)) << sismico;
    EXPECT_EQ(Cifra(casi[1], "Taglio max all'incastro"), 1108.65);
    EXPECT_EQ(Cifra(casi[1], "Momento max all'incastro"), 1013.73);
    EXPECT_EQ(Cifra(casi[1], "Tensione normale max"), 1239.27);
    RifaiSbalzo(casi[1]);
}

class RelazioneSolaio : public velto::test::ProvaPutrelle<velto::frmVER_SOLAIO_P> {};

// The floor redone from its page: the moment takes the smaller of the two
// coefficients on the span of calculation, the deflections the midspan one.
void RifaiSolaio(const Righe& caso) {
    EXPECT_EQ(Dato(caso, "Putrella NP"), "140");
    const double L = NumeroDato(caso, "Luce netta");
    const double H = NumeroDato(caso, "Altezza totale sezione");
    const double i = Interasse(Dato(caso, "Tipo di laterizio"));
    const double incastro = NumeroDato(caso, "Coeff. momento all'incastro");
    const double mezzeria = NumeroDato(caso, "Coeff. momento in mezzeria");
    const double Lc = NumeroDato(caso, "Luce di calcolo");
    EXPECT_NEAR(Lc, std::max(1.1 * L, L + 0.2), 1e-9);
    const auto [qacc, qperm] = SullaPutrella(caso, i);
    const double qdir = Cifra(caso, "Peso Proprio Putrella") + Cifra(caso, "Diretto ripartito");
    const double q = qperm + qacc + qdir;

    const double V = Cifra(caso, "Taglio max");
    const double M = Cifra(caso, "Momento max");
    Tagliata(V, L * q / 2, 2, "V");
    Tagliata(M, Lc * Lc * q / std::min(incastro, mezzeria), 2, "M");
    Tagliata(Cifra(caso, "Tensione tangenziale max"), 100 * V / ((NP140::h - 2 * NP140::tf) * NP140::tw), 2, "tau");
    Tagliata(Cifra(caso, "Tensione normale max"), 100 * M / NP140::Wx, 2, "sigma");

    // The topping over the beam, homogenised, with the beam.
    const double s = H - NP140::h / 10;
    const double Ac = s * i / kN;
    const double Jc = s * s * s * i / 12 / kN;
    const double meta = NP140::h / 20;
    const double yG = (NP140::A * (meta + s) + s * Ac / 2) / (NP140::A + Ac);
    const double J = Jc + NP140::Jx + (yG - s / 2) * (yG - s / 2) * Ac + (meta + s - yG) * (meta + s - yG) * NP140::A;
    const double cm = 100 * Lc;
    const double K = (48 - mezzeria) / 384 * cm * cm * cm * cm / (mezzeria * kE);
    const double totale = Cifra(caso, "Freccia elastica per carico totale");
    const double permanente = Cifra(caso, "Freccia elastica per carico permanente");
    Tagliata(totale, q / 100 * K / J, 4, "f_tot");
    Tagliata(permanente, (qperm + qdir) / 100 * K / J, 4, "f_perm");
    EXPECT_EQ(Segnata(caso, "Freccia elastica per carico totale"),
              totale > Ammesso(caso, "Freccia elastica per carico totale"));
}

// One floor printed as a roof with the midspan coefficient typed to 8, then
// as a storey's floor (16 and 10): the same data lines above, told apart and
// redone by the position, the coefficients and Lc. L 4, H 20, NP 140,
// "90 x 8", loads 200, 150, 150, 38, beam 14,3: q = 180 + 304,2 + 14,3 =
// 498,5, V = 997, Lc = 4,4, s = 6, J = 1888,856.
//   Roof, 1/20 and 1/8: M = 19,36 x 498,5 / 8 = 1206,37, sigma = 1474,77;
//   K = 40/384 x 440^4 / (8 x 2100000) = 232,397, f_tot = 4,985 x K / J =
//   0,6133, f_perm = 3,185 x K / J = 0,3918.
//   Storey, 1/16 and 1/10: M = 965,09, sigma = 1179,81; K = 176,622,
//   f_tot = 0,4661, f_perm = 0,2978.
TEST_F(RelazioneSolaio, RifattaDallaPagina) {
    Digita("dfAltezza", "20");
    Scrivi("dfCR(2)", "150");
    Scrivi("dfCR(5)", "0");
    Digita("dfLunghezza", "4");
    Clic("Option2");
    Scrivi("dfMezzeria", "8");
    Clic("cmdSTAMPA");
    Clic("Option1");
    Clic("cmdSTAMPA");
    const std::vector<Righe> casi = Casi(velto::test::LeggiDocumento("OUT_SOLAI.DOC"), "Solaio n. :");
    ASSERT_EQ(casi.size(), 2u);

    EXPECT_EQ(Dato(casi[0], "Posizione solaio"), "di Copertura");
    EXPECT_EQ(NumeroDato(casi[0], "Coeff. momento all'incastro"), 20);
    EXPECT_EQ(NumeroDato(casi[0], "Coeff. momento in mezzeria"), 8);
    EXPECT_EQ(NumeroDato(casi[0], "Luce di calcolo"), 4.4);
    EXPECT_EQ(Cifra(casi[0], "Momento max"), 1206.37);
    EXPECT_EQ(Cifra(casi[0], "Tensione normale max"), 1474.77);
    EXPECT_EQ(Cifra(casi[0], "Freccia elastica per carico totale"), 0.6133);
    EXPECT_EQ(Cifra(casi[0], "Freccia elastica per carico permanente"), 0.3918);
    RifaiSolaio(casi[0]);

    EXPECT_EQ(Dato(casi[1], "Posizione solaio"), "di Piano");
    EXPECT_EQ(NumeroDato(casi[1], "Coeff. momento all'incastro"), 16);
    EXPECT_EQ(NumeroDato(casi[1], "Coeff. momento in mezzeria"), 10);
    EXPECT_EQ(Cifra(casi[1], "Momento max"), 965.09);
    EXPECT_EQ(Cifra(casi[1], "Freccia elastica per carico totale"), 0.4661);
    EXPECT_EQ(Cifra(casi[1], "Freccia elastica per carico permanente"), 0.2978);
    RifaiSolaio(casi[1]);
}

}  // namespace
