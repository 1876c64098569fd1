#include "verifica_flessione_t.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "estremi_ordinamento.h"

namespace velto {

namespace {

constexpr double kN = 15;              // modular ratio of the steel
constexpr double kTolleranza = 0.001;  // cm, width that ends the bisection
constexpr double kCopriferro = 2;      // cm
constexpr int kStrati = 8;

// The section as the check sees it; layers at positions 1 to 8.
struct Sezione {
    double B1, bw, B2, H, s1, s2;
    std::array<double, kStrati + 1> A{}, d{};
};

// First moment about an axis at depth x of the compressed concrete above it
// and of 15 times every bar.
double MomentoStaticoSezioneT(double x, const Sezione& z) {
    double cls;
    if (x <= z.s1)
        cls = z.B1 * x * x / 2;
    else {
        cls = z.bw * x * x / 2 + (z.B1 - z.bw) * z.s1 * (x - z.s1 / 2);
        if (x > z.H - z.s2)
            cls += (z.B2 - z.bw) * (x - z.H + z.s2) * (x - z.H + z.s2) / 2;
    }
    double acciaio = 0;
    for (int i = 1; i <= kStrati; ++i) acciaio += z.A[i] * (x - z.d[i]);
    return cls + kN * acciaio;
}

// Second moment of the cracked homogenised section about the same axis.
double MomentoInerziaSezioneT(double x, const Sezione& z) {
    double cls;
    if (x <= z.s1)
        cls = z.B1 * x * x * x / 3;
    else {
        cls = z.bw * x * x * x / 3 + (z.B1 - z.bw) * z.s1 * z.s1 * z.s1 / 12 +
              (z.B1 - z.bw) * z.s1 * (x - z.s1 / 2) * (x - z.s1 / 2);
        if (x > z.H - z.s2) {
            const double sotto = x - z.H + z.s2;
            cls += (z.B2 - z.bw) * sotto * sotto * sotto / 3;
        }
    }
    double acciaio = 0;
    for (int i = 1; i <= kStrati; ++i) acciaio += z.A[i] * (z.d[i] - x) * (z.d[i] - x);
    return cls + kN * acciaio;
}

int Stato(const Sezione& z) {
    bool profonditaNegativa = false, areaNegativa = false, fuoriCopriferro = false;
    double areaTotale = 0;
    for (int i = 1; i <= kStrati; ++i) {
        profonditaNegativa = profonditaNegativa || z.d[i] < 0;
        areaNegativa = areaNegativa || z.A[i] < 0;
        areaTotale += z.A[i];
        // Bars at depth 0 have no cover at all; an empty layer holds none.
        fuoriCopriferro = fuoriCopriferro || z.d[i] > z.H - kCopriferro || (z.A[i] != 0 && z.d[i] < kCopriferro);
    }
    if (z.H <= 0 || z.B1 <= 0 || z.B2 <= 0 || z.bw <= 0 || z.s1 < 0 || z.s2 < 0 || z.s1 + z.s2 >= z.H ||
        profonditaNegativa)
        return 1;
    if (areaNegativa)
        return 4;
    if (areaTotale <= 0)
        return 2;
    return fuoriCopriferro ? 3 : 0;
}

}  // namespace

void VerificaFlessioneSezioneT(std::span<const double> Dati, std::span<double> Risultati) {
    if (Dati.size() < kVociDatiSezioneT || Risultati.size() < kVociRisultatiSezioneT)
        throw std::invalid_argument("VerificaFlessioneSezioneT: array troppo corti");
    for (int i = 1; i < kVociDatiSezioneT; ++i)
        if (!std::isfinite(Dati[i])) {
            Risultati[0] = 1;
            return;
        }
    Sezione z{Dati[1], Dati[2], Dati[3], Dati[4], Dati[5], Dati[6]};
    double M = Dati[23];
    for (int i = 1; i <= kStrati; ++i) {
        z.A[i] = Dati[5 + 2 * i];
        z.d[i] = z.A[i] == 0 ? 0 : Dati[6 + 2 * i];
    }
    Risultati[0] = Stato(z);
    if (Risultati[0] != 0)
        return;
    if (M == 0) {
        for (int i = 1; i < kVociRisultatiSezioneT; ++i) Risultati[i] = 0;
        return;
    }
    const bool negativo = M < 0;
    if (negativo) {
        Scambia(z.B1, z.B2);
        Scambia(z.s1, z.s2);
        for (int i = 1; i <= kStrati; ++i)
            if (z.d[i] != 0)
                z.d[i] = z.H - z.d[i];
        M = -M;
    }
    // Bisection on [0, H]: S(0) <= 0 < S(H) for accepted data. A height so
    // large that no double lies between the ends stops it as well.
    double basso = 0, alto = z.H, x = 0;
    for (;;) {
        x = (basso + alto) / 2;
        const double s = MomentoStaticoSezioneT(x, z);
        if (s == 0 || std::fabs(alto - basso) <= kTolleranza || x == basso || x == alto)
            break;
        if (s * MomentoStaticoSezioneT(basso, z) > 0)
            basso = x;
        else
            alto = x;
    }
    const double I = MomentoInerziaSezioneT(x, z);
    const double sigmaCls = -M * x / I;
    std::array<double, kStrati> acciaio{};
    for (int i = 1; i <= kStrati; ++i) {
        acciaio[i - 1] = z.A[i] != 0 ? kN * M * (z.d[i] - x) / I : 0;
        Risultati[3 + i] = acciaio[i - 1];
    }
    int indiceScartato = 0;
    MassimoMinimoConIndice(acciaio, Risultati[12], Risultati[13], indiceScartato, indiceScartato);
    Risultati[1] = negativo ? z.H - x : x;
    Risultati[2] = negativo ? 0 : sigmaCls;
    Risultati[3] = negativo ? sigmaCls : 0;
}

bool SezioneTVerificata(std::span<const double> Risultati, double TensAmmCls, double TensAmmAcciaio) {
    return std::fabs(Risultati[2]) < TensAmmCls && std::fabs(Risultati[3]) < TensAmmCls &&
           std::fabs(Risultati[12]) < TensAmmAcciaio;
}

}  // namespace velto
