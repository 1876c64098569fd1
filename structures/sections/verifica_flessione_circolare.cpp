#include "verifica_flessione_circolare.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "estremi_ordinamento.h"

namespace velto {

namespace {

constexpr double kN = 15;  // modular ratio of the steel
constexpr double kPi = 3.14159265358979;
constexpr double kTolleranza = kPi / 64800;  // 1/360 of a degree
constexpr double kCopriferro = 2;            // cm

// First and second moment about its chord of the circular segment of
// half-angle a in a circle of diameter D.
double Sseg(double a, double D) {
    const double s = std::sin(a), c = std::cos(a);
    return D * D * D * (s * s * s / 12 - c * (a - s * c) / 8);
}

double Iseg(double a, double D) {
    const double s = std::sin(a), c = std::cos(a);
    return D * D * D * D * (a * (1 + 4 * c * c) / 64 - s * c * (15 - 2 * s * s) / 192);
}

// Half-angle of the hole's own segment cut by the chord of half-angle alfa.
// At the region's edges rounding can put t just outside [-1, 1].
double Beta(double alfa, double D, double Di) {
    // For example, alfa = π/2 gives t = 0 and a half-angle of π/2: a chord through the centre cuts
    // the hole along its diameter.
    const double t = D * std::cos(alfa) / Di;
    if (t >= 1)
        return 0;
    if (t <= -1)
        return kPi;
    return kPi / 2 - std::atan(t / std::sqrt(1 - t * t));
}

double AreaForo(double Di) { return kPi * Di * Di / 4; }

// The steel's share, the same in every region.
double Ss(double alfa, double D, double A1, double A2, double A3, double A4, double d3, double d4) {
    // The rings' centres lie D/2·cos(alfa) from the chord. Groups count with depth minus x, so
    // steel below the chord adds to Ss and steel above it subtracts.
    const double x = D / 2 * (1 - std::cos(alfa));
    return (A1 + A2) * (D / 2) * std::cos(alfa) + A3 * (d3 - x) + A4 * (d4 - x);
}

double Is(double alfa, double D, double A1, double A2, double A3, double A4, double d3, double d4, double D1,
          double D2) {
    // A ring of area A and diameter D1 has A·D1²/8 about its own diameter; the parallel-axis term
    // uses its centre.
    const double x = D / 2 * (1 - std::cos(alfa));
    const double centro = D / 2 * std::cos(alfa);
    return (A1 + A2) * centro * centro + A1 * D1 * D1 / 8 + A2 * D2 * D2 / 8 + A3 * (d3 - x) * (d3 - x) +
           A4 * (d4 - x) * (d4 - x);
}

struct Sezione {
    double D, Di, A1, D1, A2, D2, A3, d3, A4, d4;
};

enum class Regione { Segmento, ForoTagliato, ForoCompresso };

// A solid circle is tested before its angles: D/Di has no meaning there.
Regione RegioneDi(double alfa, const Sezione& z) {
    if (z.Di == 0)
        return Regione::Segmento;
    // phi1 is arccos(Di/D), the half-angle at which the chord touches the hole. With D = 40 and Di
    // = 20, phi1 = π/3: up to π/3 the chord misses the hole, from 2π/3 on the whole hole is
    // compressed, and between them the chord cuts it.
    const double phi1 = std::atan(std::sqrt((z.D / z.Di) * (z.D / z.Di) - 1));
    if (alfa <= phi1)
        return Regione::Segmento;
    if (alfa >= kPi - phi1)
        return Regione::ForoCompresso;
    return Regione::ForoTagliato;
}

double S(double alfa, const Sezione& z) {
    switch (RegioneDi(alfa, z)) {
    case Regione::Segmento: return MomentoStaticoSezioneCircolare(alfa, z.D, z.A1, z.A2, z.A3, z.A4, z.d3, z.d4);
    case Regione::ForoTagliato:
        return MomentoStaticoSezioneAnulare(alfa, z.D, z.Di, z.A1, z.A2, z.A3, z.A4, z.d3, z.d4);
    // The break leaves the switch, so this region and any other value take the return after it.
    case Regione::ForoCompresso: break;
    }
    return MomentoStaticoAnulareForoCompresso(alfa, z.D, z.Di, z.A1, z.A2, z.A3, z.A4, z.d3, z.d4);
}

double I(double alfa, const Sezione& z) {
    switch (RegioneDi(alfa, z)) {
    case Regione::Segmento:
        return MomentoInerziaSezioneCircolare(alfa, z.D, z.A1, z.A2, z.A3, z.A4, z.d3, z.d4, z.D1, z.D2);
    case Regione::ForoTagliato:
        return MomentoInerziaSezioneAnulare(alfa, z.D, z.Di, z.A1, z.A2, z.A3, z.A4, z.d3, z.d4, z.D1, z.D2);
    case Regione::ForoCompresso: break;
    }
    return MomentoInerziaAnulareForoCompresso(alfa, z.D, z.Di, z.A1, z.A2, z.A3, z.A4, z.d3, z.d4, z.D1, z.D2);
}

// A group lies in the wall above or below the hole, 2 cm from it.
bool NelloSpessore(double d, const Sezione& z) {
    // With D = 40 and Di = 20, a group is accepted at d ≤ 8 or d ≥ 32.
    return d <= (z.D - z.Di) / 2 - kCopriferro || d >= (z.D + z.Di) / 2 + kCopriferro;
}

// Status 1 means impossible diameters, 3 misplaced bars and 2 no steel at all; 1 is tested before
// 3, and 3 before 2.
int Stato(const Sezione& z) {
    if (z.D <= 0 || z.Di < 0 || z.D <= z.Di)
        return 1;
    // Each ring must fit inside the outer diameter less two covers.
    if (z.D1 < 0 || z.D2 < 0 || z.D1 > z.D - kCopriferro || z.D2 > z.D - kCopriferro)
        return 3;
    if ((z.A3 != 0 && z.d3 < kCopriferro) || (z.A4 != 0 && z.d4 < kCopriferro))
        return 3;
    if (z.d3 > z.D - kCopriferro || z.d4 > z.D - kCopriferro)
        return 3;
    if (z.Di != 0) {
        if (!NelloSpessore(z.d3, z) || !NelloSpessore(z.d4, z))
            return 3;
        // With a hole, each ring carrying steel must clear the hole by two covers.
        if ((z.A1 != 0 && z.D1 < z.Di + kCopriferro) || (z.A2 != 0 && z.D2 < z.Di + kCopriferro))
            return 3;
    }
    if (z.A1 + z.A2 + z.A3 + z.A4 <= 0)
        return 2;
    return 0;
}

}  // namespace

double MomentoStaticoSezioneCircolare(double alfa, double D, double A1, double A2, double A3, double A4, double d3,
                                      double d4) {
    return Sseg(alfa, D) - kN * Ss(alfa, D, A1, A2, A3, A4, d3, d4);
}

double MomentoInerziaSezioneCircolare(double alfa, double D, double A1, double A2, double A3, double A4, double d3,
                                      double d4, double D1, double D2) {
    return Iseg(alfa, D) + kN * Is(alfa, D, A1, A2, A3, A4, d3, d4, D1, D2);
}

double MomentoStaticoSezioneAnulare(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                    double d3, double d4) {
    return Sseg(alfa, D) - Sseg(Beta(alfa, D, Di), Di) - kN * Ss(alfa, D, A1, A2, A3, A4, d3, d4);
}

double MomentoStaticoAnulareForoCompresso(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                          double d3, double d4) {
    // With the hole wholly in the compressed part, its full area at its centre, D/2·cos(alfa) from
    // the chord, takes the place of a cut segment.
    return Sseg(alfa, D) + AreaForo(Di) * (D / 2) * std::cos(alfa) - kN * Ss(alfa, D, A1, A2, A3, A4, d3, d4);
}

double MomentoInerziaSezioneAnulare(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                    double d3, double d4, double D1, double D2) {
    return Iseg(alfa, D) - Iseg(Beta(alfa, D, Di), Di) + kN * Is(alfa, D, A1, A2, A3, A4, d3, d4, D1, D2);
}

double MomentoInerziaAnulareForoCompresso(double alfa, double D, double Di, double A1, double A2, double A3, double A4,
                                          double d3, double d4, double D1, double D2) {
    const double centro = D / 2 * std::cos(alfa);
    // The hole's own inertia πDi⁴/64 and its parallel-axis term are subtracted.
    return Iseg(alfa, D) - kPi * Di * Di * Di * Di / 64 - AreaForo(Di) * centro * centro +
           kN * Is(alfa, D, A1, A2, A3, A4, d3, d4, D1, D2);
}

void VerificaFlessioneSezioneCircolare(std::span<const double> Dati, std::span<double> Risultati) {
    if (Dati.size() < kVociDatiSezioneCircolare || Risultati.size() < kVociRisultatiSezioneCircolare)
        throw std::invalid_argument("VerificaFlessioneSezioneCircolare: array troppo corti");
    // A non-finite input from index 1 on gives status 1 before any other test.
    for (int i = 1; i < kVociDatiSezioneCircolare; ++i)
        if (!std::isfinite(Dati[i])) {
            Risultati[0] = 1;
            return;
        }
    Sezione z{Dati[1], Dati[2], Dati[3], Dati[4], Dati[5], Dati[6], Dati[7], Dati[8], Dati[9], Dati[10]};
    double M = Dati[11];
    Risultati[0] = Stato(z);
    if (Risultati[0] != 0)
        return;
    // A zero moment keeps status 0 and zeroes every result.
    if (M == 0) {
        for (int i = 1; i < kVociRisultatiSezioneCircolare; ++i) Risultati[i] = 0;
        return;
    }
    const bool negativo = M < 0;
    // The section is mirrored so the compressed side is on top: d3 = 5 in D = 40 becomes 35. A
    // depth of 0 is kept, and the rings are symmetric, so they need no change.
    if (negativo) {
        if (z.d3 != 0)
            z.d3 = z.D - z.d3;
        if (z.d4 != 0)
            z.d4 = z.D - z.d4;
        M = -M;
    }
    // S(0) < 0 < S(pi) for accepted data; the bracket halves at every turn,
    // so the 17th turn at the latest is narrow enough.
    double basso = 0, alto = kPi, alfa = 0;
    // The loop keeps the half in which S changes sign: when S(basso) and S(alfa) have the same
    // sign, the root lies above alfa.
    for (;;) {
        alfa = (basso + alto) / 2;
        const double s = S(alfa, z);
        if (s == 0 || std::fabs(alto - basso) <= kTolleranza)
            break;
        if (S(basso, z) * s > 0)
            basso = alfa;
        else
            alto = alfa;
    }
    const double x = z.D / 2 * (1 - std::cos(alfa));
    const double inerzia = I(alfa, z);
    // The concrete stress at the compressed edge is M·x/I. Steel stress is kN·M·(d - x)/I,
    // positive below the chord, and 0 where the area is 0.
    const double sigmaCls = M * x / inerzia;
    const auto acciaio = [&](double area, double d) { return area != 0 ? kN * M * (d - x) / inerzia : 0.0; };
    // A ring's top and bottom points lie at depths (D - D1)/2 and (D + D1)/2.
    const double sopra1 = acciaio(z.A1, (z.D - z.D1) / 2), sotto1 = acciaio(z.A1, (z.D + z.D1) / 2);
    const double sopra2 = acciaio(z.A2, (z.D - z.D2) / 2), sotto2 = acciaio(z.A2, (z.D + z.D2) / 2);
    const double gruppo1 = acciaio(z.A3, z.d3), gruppo2 = acciaio(z.A4, z.d4);
    std::array<double, 6> tensioni;
    // For a negative moment, each ring's top and bottom trade places and the two groups are
    // exchanged before being stored in Risultati[4] to [9].
    if (negativo)
        tensioni = {sotto1, sopra1, sotto2, sopra2, gruppo2, gruppo1};
    else
        tensioni = {sopra1, sotto1, sopra2, sotto2, gruppo1, gruppo2};
    for (int p = 1; p <= 6; ++p) Risultati[3 + p] = tensioni[p - 1];
    int indiceMassimo = 0, indiceScartato = 0;
    // Risultati[10] and [11] and the index in Risultati[12] come from MassimoMinimoConIndice over
    // the six steel stresses.
    MassimoMinimoConIndice(tensioni, Risultati[10], Risultati[11], indiceMassimo, indiceScartato);
    Risultati[12] = indiceMassimo;
    // For a negative moment, x is measured back from the real top, and the compressive edge stress
    // goes to the bottom edge; compression is written negative and the tension edge gets 0.
    Risultati[1] = negativo ? z.D - x : x;
    Risultati[2] = negativo ? 0 : -sigmaCls;
    Risultati[3] = negativo ? -sigmaCls : 0;
}

bool SezioneCircolareVerificata(std::span<const double> Risultati, double TensAmmCls, double TensAmmAcciaio) {
    // The test is strict: a stress equal to its allowable value fails the check.
    return std::fabs(Risultati[2]) < TensAmmCls && std::fabs(Risultati[3]) < TensAmmCls &&
           std::fabs(Risultati[10]) < TensAmmAcciaio && std::fabs(Risultati[11]) < TensAmmAcciaio;
}

}  // namespace velto
