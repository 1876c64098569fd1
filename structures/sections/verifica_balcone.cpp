/*
 * Computes the stone balcony check for its three kinds. ProvaGeometriaBalcone runs the tests of
 * the chosen kind in a fixed order and reports the first that fails, so it belongs before the
 * calculation. CalcolaBalcone scales loads for seismic zones, checks overturning for kinds 2 and 3
 * through the callback, and writes bending, shear and wall-bearing stresses into Risultati.
 * BalconeSicuro then compares those stresses with the allowable ones and fails whenever a warning
 * was accepted.
 */
#include "verifica_balcone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "profili_acciaio.h"

namespace velto {

const char* const kCausaSbalziLaterali = " CAUSA SBALZI LATERALI                  ";
const char* const kCausaSportoLastra = " CAUSA SPORTO LASTRA SU MENSOLE        ";

namespace {

// Outside a seismic zone c is 0 and every factor is 1. Inside, with s = 0.5, dead loads are scaled
// by 1.4, live loads by 1.2 and stabilising loads by 0.6.
constexpr double kCoefficienteSismico = 0.4;
constexpr double kSicurezzaRibaltamento = 1.5;
constexpr double kDaMetri = 1e-4;  // kg/m2 to kg/cm2

const char* const kLastra = "DIMENSIONI DELLA LASTRA NON ACCETTABILI !";
const char* const kMensola = "DIMENSIONI DELLA MENSOLA NON ACCETTABILI !";
const char* const kPutrella = "DIMENSIONI DELLA PUTRELLA NON ACCETTABILI !";
const char* const kAltezzaNulla = "  SEZIONE DI ALTEZZA NULLA  ";
const char* const kLarghezzaNulla = "  LARGHEZZA NULLA  ";
const char* const kCampataCorta = "  CAMPATA CENTRALE TROPPO CORTA  ";
const char* const kPresaNulla = "  PRESA DI LUNGHEZZA NULLA  ";
const char* const kAggettoNullo = "     AGGETTO NULLO   ";
const char* const kAltezzaIncastro = "  SEZIONE DI ALTEZZA NULLA ALL'INCASTRO  ";
const char* const kRastremazione = "LA RASTREMAZIONE DEVE ESSERE VERSO L'ESTERNO";

// One geometry test: its failing condition and the two message lines it shows.
struct Prova {
    bool fallisce;
    const char* prima;
    const char* seconda;
};

// The slab of kinds 2 and 3, and the load on one of its two supports.
struct Lastra {
    double S, La, Ls, L, Pm, Lm;
};

}  // namespace

std::string AvvisoInstabilita(const std::string& causa) {
    return "LA LASTRA POTREBBE ESSERE INSTABILE !\n" + causa + "\n           CONTINUARE COMUNQUE       ";
}

std::optional<std::pair<std::string, std::string>> ProvaGeometriaBalcone(const DatiBalcone& dati) {
    std::vector<Prova> prove;
    if (dati.Tipo == 3) {
        const auto& g = dati.Geo3;
        const double b = DatiProfiloINP(dati.Putrella).Larghezza;
        // The beam width divided by 1000 must not exceed the central span g[4].
        prove = {{g[1] == 0, kLastra, kAltezzaNulla},
                 {g[2] == 0, kLastra, kLarghezzaNulla},
                 {b / 1000 > g[4], kLastra, kCampataCorta},
                 {g[5] == 0, kPutrella, kPresaNulla},
                 {g[6] == 0, kPutrella, kAggettoNullo}};
    } else if (dati.Tipo == 2) {
        const auto& g = dati.Geo2;
        prove = {{g[1] == 0, kLastra, kAltezzaNulla},     {g[2] == 0, kLastra, kLarghezzaNulla},
                 {g[5] > g[4], kLastra, kCampataCorta},   {g[5] == 0, kMensola, "  BASE NULLA  "},
                 {g[6] == 0, kMensola, kAltezzaIncastro}, {g[7] > g[6], kMensola, kRastremazione},
                 {g[8] == 0, kMensola, kPresaNulla},      {g[9] == 0, kMensola, kAggettoNullo}};
    } else if (dati.Tipo == 1) {
        const auto& g = dati.Geo1;
        // Kind 1 tests the taper first, so Hi = 0 with He > 0 reports the taper, not the zero
        // height.
        prove = {{g[2] > g[1], "  DIMENSIONI DELLA LASTRA NON ACCETTABILI !", kRastremazione},
                 {g[1] == 0, kLastra, kAltezzaIncastro},
                 {g[3] == 0, kLastra, "  PRESA DI LUNGHEZZA NULLA   "},
                 {g[4] == 0, kLastra, kAggettoNullo},
                 {g[5] == 0, kLastra, "     LUNGHEZZA NULLA   "}};
    }
    // The first failing test in list order wins; an unknown kind has no tests and passes.
    for (const Prova& prova : prove)
        if (prova.fallisce)
            return std::make_pair(std::string(prova.prima), std::string(prova.seconda));
    return std::nullopt;
}

EsitoBalcone CalcolaBalcone(const DatiBalcone& dati, const std::function<bool(const std::string& causa)>& continuare) {
    EsitoBalcone esito;
    auto& r = esito.Risultati;
    const double c = dati.ZonaSismica ? kCoefficienteSismico : 0;
    const double s = dati.ZonaSismica ? dati.s : 0;
    const double morti = 1 + c, vivi = 1 + s * c, stabilizzanti = 1 - c;
    const double qr = dati.Carichi[1], q = dati.Carichi[2], gl = dati.Carichi[3], gm = dati.Carichi[4];

    if (dati.Tipo == 1) {
        const auto& g = dati.Geo1;
        const double Hi = g[1], He = g[2], Pm = g[3], La = g[4], B = g[5];
        // Kind 1 is a cantilever of length La built in over the grip Pm. g1 is the uniform load
        // from the slab at thickness He, plus two qr and the live load. The wedge Hi - He adds a
        // triangle with moment arm La/3, hence La²/6, and qr·B acts at the tip. For example, M =
        // 100 with B = 1 and Hi = 0.2 gives r[1] = 600/0.04 × 1e-4 = 1.5.
        const double g1 = morti * (gl * B * He + 2 * qr) + vivi * q * B;
        const double V = g1 * La + morti * gl * B * (Hi - He) * La / 2 + morti * qr * B;
        const double M = g1 * La * La / 2 + morti * gl * B * (Hi - He) * La * La / 6 + morti * qr * B * La;
        r[1] = 6 * M / (B * Hi * Hi) * kDaMetri;
        r[2] = 9 * V / (2 * B * Hi) * kDaMetri;
        r[5] = (6 * M / Pm + 5 * V) / (B * Pm) * kDaMetri;
        return esito;
    }
    // Any other kind returns all zeros with status 0.
    if (dati.Tipo != 2 && dati.Tipo != 3)
        return esito;

    const bool mensole = dati.Tipo == 2;
    const auto& g2 = dati.Geo2;
    const auto& g3 = dati.Geo3;
    // Both supported kinds are mapped to one Lastra, so the slab part below is shared.
    const Lastra l =
        mensole ? Lastra{g2[1], g2[2], g2[3], g2[4], g2[8], g2[9]} : Lastra{g3[1], g3[2], g3[3], g3[4], g3[5], g3[6]};
    const double pesoLastra = gl * l.S * l.La;  // per metre along the wall

    // Overturning of the side overhangs about a support's axis.
    const double g = morti * pesoLastra + morti * qr + vivi * q * l.La;
    // The side overhang Ls overturns under g with arm Ls/2 and under qr·La at arm Ls. It is held
    // by the reduced weight of overhang plus span, length Ls + L, at arm half that length.
    const double Mo1 = g * l.Ls * l.Ls / 2 + morti * qr * l.La * l.Ls;
    const double Ms1 = stabilizzanti * pesoLastra * (l.Ls + l.L) * (l.Ls + l.L) / 2;
    // A yes marks the warning as accepted and the check goes on; a no sets status 1 and stops,
    // before any stress is written.
    const auto avviso = [&](const char* causa) {
        if (continuare(causa)) {
            esito.AvvisoAccettato = true;
            return true;
        }
        r[0] = 1;
        return false;
    };
    // With the 1.5 factor, Mo1 = 10 and Ms1 = 14 give 15 > 14, so the warning is asked.
    if (kSicurezzaRibaltamento * Mo1 > Ms1 && !avviso(kCausaSbalziLaterali))
        return esito;
    // Overturning of the projection beyond the supports' ends.
    if (l.La > l.Lm) {
        const double w = 2 * l.Ls + l.L, d = l.La - l.Lm;
        const double g_ = morti * gl * l.S * w + 2 * morti * qr + vivi * q * w;
        const double Mo2 = g_ * d * d / 2 + morti * qr * w * d;
        const double Ms2 = stabilizzanti * gl * l.S * w * l.Lm * l.Lm / 2;
        if (kSicurezzaRibaltamento * Mo2 > Ms2 && !avviso(kCausaSportoLastra))
            return esito;
    }

    // The slab between and beyond its supports.
    const double campata = pesoLastra + qr + q * l.La;
    // The span moment of a simply supported L is reduced by the overhangs' stabilising moment; the
    // design moment is the larger of this and Mo1.
    const double Mb = campata * l.L * l.L / 8 - stabilizzanti * pesoLastra * l.Ls * l.Ls / 2;
    const double M = Mb > Mo1 ? Mb : Mo1;
    // The shear is the larger of the overhang's shear and half the span's load.
    const double V = std::max(g * l.Ls + morti * qr * l.La, campata * l.L / 2);
    r[1] = 6 * M / (l.La * l.S * l.S) * kDaMetri;
    r[2] = 9 * V / (2 * l.La * l.S) * kDaMetri;

    // One support: the strip a of the slab over the projection La.
    const double a = l.L / 2 + l.Ls;
    const double gs = morti * gl * l.S * a + morti * qr + vivi * q * a;
    double Vs = gs * l.La + morti * qr * a;
    double Ms = gs * l.La * l.La / 2 + morti * qr * a * l.La;
    double bw = 0;
    // For corbels, the tapered corbel's own weight is added and r[3], r[4] hold the corbel
    // stresses. For beams, the NP weight is added, r[6] comes from the section modulus and r[7]
    // from web height times web thickness. bw is the width bearing on the wall in r[5].
    if (mensole) {
        const double B = g2[5], Hi = g2[6], He = g2[7];
        Vs += morti * gm * B * ((Hi - He) * l.Lm / 2 + He * l.Lm);
        Ms += morti * gm * B * ((Hi - He) * l.Lm * l.Lm / 6 + He * l.Lm * l.Lm / 2);
        r[3] = 6 * Ms / (B * Hi * Hi) * kDaMetri;
        r[4] = 3 * Vs / (2 * B * Hi) * kDaMetri;
        bw = B;
    } else {
        const ProfiloINP np = DatiProfiloINP(dati.Putrella);
        Vs += morti * np.Peso * l.Lm;
        Ms += morti * np.Peso * l.Lm * l.Lm / 2;
        r[6] = 100 * Ms / np.ModuloResistenza;
        r[7] = 100 * Vs / ((np.Altezza - 2 * np.SpessoreAla) * np.SpessoreAnima);
        bw = np.Larghezza / 1000;
    }
    r[5] = (6 * Ms / l.Pm + 5 * Vs) / (bw * l.Pm) * kDaMetri;
    return esito;
}

bool BalconeSicuro(const DatiBalcone& dati, const EsitoBalcone& esito) {
    const auto& r = esito.Risultati;
    // Absolute values are compared, so equality passes; kind 1 tests only r[1] and r[2].
    bool sicuro = dati.MaterialiS[1] >= std::fabs(r[1]) && dati.MaterialiT[1] >= std::fabs(r[2]);
    if (dati.Tipo == 2)
        sicuro = sicuro && dati.MaterialiS[2] >= std::fabs(r[3]) && dati.MaterialiT[2] >= std::fabs(r[4]);
    if (dati.Tipo == 3) {
        // Kind 3 takes its steel allowable stresses from TipoDiFerro.
        const TensioniAmmissibili acciaio = TensioniAcciaio(dati.TipoDiFerro);
        sicuro = sicuro && std::fabs(r[6]) <= acciaio.SigmaAmmissibile && std::fabs(r[7]) <= acciaio.TauAmmissibile;
    }
    return sicuro && !esito.AvvisoAccettato;
}

}  // namespace velto
