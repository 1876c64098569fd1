#include "materiali_solaio.h"

#include <array>
#include <cstddef>

#include "numeri_e_stringhe.h"

namespace velto {

namespace {

struct RigaCls {
    std::string_view classe;
    DatiCls dati;
};

// Stored as the program has always used them: the shear stresses cut to two
// decimals, the modulus rounded to 10.
// clang-format off
constexpr std::array<RigaCls, 4> kTabellaCls = {{
    {"250", {59.5,  85.0,  76.5,   59.5,  5.33, 16.86, 284600}},
    {"300", {68.25, 97.5,  87.75,  68.25, 6.0,  18.29, 311770}},
    {"350", {77.0,  110.0, 99.0,   77.0,  6.67, 19.71, 336750}},
    {"400", {85.75, 122.5, 110.25, 85.75, 7.33, 21.14, 360000}},
}};

struct RigaValore {
    std::string_view testo;
    double valore;
};

constexpr std::array<RigaValore, 4> kTensioniFerro = {{
    {"Fe B 22 k", 1200}, {"Fe B 32 k", 1600}, {"Fe B 38 k", 2200}, {"Fe B 44 k", 2600},
}};

// kg/m2 per cm of height, by the last two characters of the code.
constexpr std::array<RigaValore, 6> kPesiSerieS = {{
    {"12", 6.5}, {"16", 5.5}, {"18", 5.0}, {"20", 4.85}, {"24", 4.75}, {"28", 4.2},
}};
constexpr std::array<RigaValore, 5> kPesiSerieR = {{
    {"12", 4.1}, {"16", 4.1}, {"20", 3.5}, {"25", 3.9}, {"30", 3.5},
}};
// clang-format on

template <std::size_t N>
double Cerca(const std::array<RigaValore, N>& tabella, std::string_view testo) {
    for (const RigaValore& r : tabella)
        if (r.testo == testo)
            return r.valore;
    return 1.0;
}

// The number of word `indice` (from 0) of the text split at every blank,
// empty words counting; 0 when the text has fewer words.
double NumeroDelPezzo(std::string_view testo, int indice) {
    for (int i = 0; i < indice; ++i) {
        const std::size_t blank = testo.find(' ');
        if (blank == std::string_view::npos)
            return 0;
        testo.remove_prefix(blank + 1);
    }
    return Val(testo.substr(0, testo.find(' ')));
}

}  // namespace

DatiCls CaratteristicheCls(std::string_view classe) {
    for (const RigaCls& r : kTabellaCls)
        if (r.classe == classe)
            return r.dati;
    return {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
}

double TensioneAmmAcciaio(std::string_view tipo) { return Cerca(kTensioniFerro, tipo); }

double AltezzaBlocco(std::string_view codice) { return NumeroDelPezzo(codice, 3); }

double PesoUnitarioBlocco(std::string_view codice) {
    const bool serieS = codice.starts_with('S');
    return serieS ? Cerca(kPesiSerieS, UltimiDueCaratteri(codice)) : Cerca(kPesiSerieR, UltimiDueCaratteri(codice));
}

double CoefficienteMomento(std::string_view testo) { return NumeroDelPezzo(testo, 2); }

std::string_view UltimiDueCaratteri(std::string_view testo) {
    // UTF-8: a character starts at any byte that is not a continuation byte.
    std::size_t inizio = testo.size();
    for (int caratteri = 0; caratteri < 2 && inizio > 0;) {
        --inizio;
        if ((static_cast<unsigned char>(testo[inizio]) & 0xC0) != 0x80)
            ++caratteri;
    }
    return testo.substr(inizio);
}

}  // namespace velto
