/*
 * Holds the Tab. B and Tab. B1 rate tables with their letters, and turns a lotto's "+"-joined
 * services string into the per-phase lists the statement prints. ColonnaAliquote maps class and
 * category to a table column, and PrestazionePresente tests one letter against the string. Elenco
 * walks a phase's rows, given by a GruppoAliquote, and keeps the letters it finds in table order.
 * The eight Prestazioni functions bind Elenco to one table and one phase group. kFasiESL bundles
 * each phase's title, groups and list functions for the statement.
 */
#include "aliquote_2001.h"

namespace velto {

// clang-format off
const std::array<RigaAliquote, 12> AliquoteBase2001 = {{
    //      I a-d I e   I f   I g   II    III   IV    V     VI    VII   VIII  IX
    {0,     0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0},
    {0,     0.09, 0.10, 0.07, 0.07, 0.11, 0.11, 0.07, 0.11, 0.08, 0.07, 0.07, 0.10},  // a
    {0,     0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01},  // b
    {0,     0.23, 0.27, 0.16, 0.16, 0.26, 0.16, 0.20, 0.22, 0.22, 0.20, 0.15, 0.24},  // c
    {0,     0.01, 0.01, 0.01, 0.01, 0.01, 0.02, 0.01, 0.01, 0.01, 0.01, 0.02, 0.01},  // d
    {0,     0.07, 0.07, 0.04, 0.04, 0.07, 0.08, 0.06, 0.04, 0.06, 0.05, 0.06, 0.06},  // e
    {0,     0.05, 0.06, 0.16, 0.16, 0.04, 0.15, 0.04, 0.06, 0.04, 0.04, 0.10, 0.06},  // f
    {0,     0.13, 0.15, 0.05, 0.05, 0.10, 0.05, 0.06, 0.10, 0.08, 0.07, 0.05, 0.12},  // g
    {0,     0.04, 0.04, 0.04, 0.04, 0.03, 0.05, 0.03, 0.03, 0.03, 0.03, 0.06, 0.03},  // h
    {0,     0.02, 0.02, 0.01, 0.01, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.03, 0.02},  // i
    {0,     0.32, 0.24, 0.42, 0.42, 0.32, 0.32, 0.45, 0.38, 0.42, 0.45, 0.42, 0.32},  // l
    {0,     0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.05, 0.02, 0.03, 0.05, 0.03, 0.03},  // l1
}};

// A rate is read as table[row][column], with the row matching the index of the same letter in the
// letter arrays and the column from ColonnaAliquote. Row 0 and column 0 hold zeros, so an unknown
// column or no letter adds nothing.
const std::array<RigaAliquote, 18> AliquoteIntegrative2001 = {{
    //      I a-d  I e    I f    I g    II     III    IV     V      VI     VII    VIII   IX
    {0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0},
    {0,     0.03,  0.02,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03},   // m
    {0,     0.07,  0.07,  0.07,  0.07,  0.07,  0.07,  0.07,  0.07,  0.07,  0.07,  0.07,  0.07},   // n
    {0,     0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03},   // o1
    {0,     0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015},  // o2
    {0,     0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015},  // o3
    {0,     0.015, 0.015, 0.015, 0.015, 0.015, 0.15,  0.015, 0.015, 0.015, 0.015, 0.015, 0.015},  // o4
    {0,     0.015, 0.15,  0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015},  // o5
    {0,     0.03,  0.03,  0.03,  0.03,  0.01,  0.01,  0.01,  0.01,  0.03,  0.01,  0.01,  0.03},   // p
    {0,     0.07,  0.07,  0.07,  0.07,  0.08,  0.08,  0.08,  0.07,  0.07,  0.07,  0.07,  0.07},   // q
    {0,     0.06,  0.06,  0.06,  0.06,  0.06,  0.06,  0.06,  0.06,  0.06,  0.06,  0.06,  0.06},   // r1
    {0,     0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03},   // r2
    {0,     0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03},   // r3
    {0,     0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03,  0.03},   // r4
    {0,     0.02,  0.02,  0.02,  0.02,  0.03,  0.03,  0.02,  0.03,  0.03,  0.02,  0.02,  0.03},   // s
    {0,     0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02},   // l2
    {0,     0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02,  0.02},   // l3
    {0,     0.10,  0.10,  0.10,  0.10,  0.10,  0.10,  0.10,  0.10,  0.10,  0.10,  0.10,  0.10},   // l4
}};

// Element i is the letter of row i of Tab. B; "l" and "l1" are distinct items because letters
// match only as whole items.
const std::array<std::string_view, 12> kLettereBase2001 = {"", "a", "b", "c", "d", "e", "f", "g", "h", "i", "l", "l1"};
const std::array<std::string_view, 18> kLettereIntegrative2001 = {
    "", "m", "n", "o1", "o2", "o3", "o4", "o5", "p", "q", "r1", "r2", "r3", "r4", "s", "l2", "l3", "l4"};

// clang-format on

std::int16_t ColonnaAliquote(std::string_view classe, std::string_view categoria) {
    // Class "1" is the only class whose column depends on the category.
    if (classe == "1") {
        if (categoria == "a" || categoria == "b" || categoria == "c" || categoria == "d")
            return 1;
        if (categoria == "e")
            return 2;
        if (categoria == "f")
            return 3;
        if (categoria == "g")
            return 4;
        return 0;
    }
    if (classe.size() == 1 && classe[0] >= '2' && classe[0] <= '9')
        return static_cast<std::int16_t>(classe[0] - '0' + 3);
    return 0;
}

// Each pass compares the text up to the next "+", or the whole remainder when there is none, then
// drops that item and its "+". Example: "a+l1" with "l" compares "a", then "l1", and returns
// false.
bool PrestazionePresente(std::string_view servizi, std::string_view lettera) {
    while (true) {
        const std::size_t piu = servizi.find('+');
        if (servizi.substr(0, piu) == lettera)
            return true;
        if (piu == std::string_view::npos)
            return false;
        servizi.remove_prefix(piu + 1);
    }
}

namespace {

template <std::size_t N>
std::string Elenco(std::string_view servizi, GruppoAliquote gruppo, const std::array<std::string_view, N>& lettere) {
    std::string elenco;
    // The list follows table order, not the string's order. Example: "c+a" in the preliminary base
    // rows 1 to 2 gives "a", since "c" is row 3.
    for (int riga = gruppo.prima; riga <= gruppo.ultima; ++riga) {
        if (!PrestazionePresente(servizi, lettere[riga]))
            continue;
        // "+" goes only between letters actually found.
        if (!elenco.empty())
            elenco += '+';
        elenco += lettere[riga];
    }
    return elenco;
}

std::string ElencoBase(std::string_view servizi, GruppoAliquote gruppo) {
    return Elenco(servizi, gruppo, kLettereBase2001);
}

std::string ElencoIntegrative(std::string_view servizi, GruppoAliquote gruppo) {
    return Elenco(servizi, gruppo, kLettereIntegrative2001);
}

// clang-format off
constexpr GruppoAliquote kBasePreliminare{1, 2}, kBaseDefinitivo{3, 5}, kBaseEsecutivo{6, 9}, kBaseDirezione{10, 11};
// By the letter arrays, the base groups are a-b, c-e, f-i and l-l1. The supplementary groups are
// m-o5, p-r4, s alone and l2-l4.
constexpr GruppoAliquote kIntegrativePreliminare{1, 7}, kIntegrativeDefinitivo{8, 13}, kIntegrativeEsecutivo{14, 14},
                         kIntegrativeDirezione{15, 17};
// clang-format on

}  // namespace

// Plain functions of one argument, so kFasiESL can hold them as FaseESL's function pointers.
std::string PrestazioniBasePreliminare(std::string_view servizi) { return ElencoBase(servizi, kBasePreliminare); }
std::string PrestazioniBaseDefinitivo(std::string_view servizi) { return ElencoBase(servizi, kBaseDefinitivo); }
std::string PrestazioniBaseEsecutivo(std::string_view servizi) { return ElencoBase(servizi, kBaseEsecutivo); }
std::string PrestazioniBaseDirezioneLavori(std::string_view servizi) { return ElencoBase(servizi, kBaseDirezione); }

std::string PrestazioniIntegrativePreliminare(std::string_view servizi) {
    return ElencoIntegrative(servizi, kIntegrativePreliminare);
}
std::string PrestazioniIntegrativeDefinitivo(std::string_view servizi) {
    return ElencoIntegrative(servizi, kIntegrativeDefinitivo);
}
std::string PrestazioniIntegrativeEsecutivo(std::string_view servizi) {
    return ElencoIntegrative(servizi, kIntegrativeEsecutivo);
}
std::string PrestazioniIntegrativeDirezioneLavori(std::string_view servizi) {
    return ElencoIntegrative(servizi, kIntegrativeDirezione);
}

// clang-format off
const std::array<FaseESL, 4> kFasiESL = {{
    {"PROGETTO PRELIMINARE", kBasePreliminare, kIntegrativePreliminare,
     PrestazioniBasePreliminare, PrestazioniIntegrativePreliminare},
    {"PROGETTO DEFINITIVO", kBaseDefinitivo, kIntegrativeDefinitivo,
     PrestazioniBaseDefinitivo, PrestazioniIntegrativeDefinitivo},
    {"PROGETTO ESECUTIVO", kBaseEsecutivo, kIntegrativeEsecutivo,
     PrestazioniBaseEsecutivo, PrestazioniIntegrativeEsecutivo},
    {"DIREZIONE LAVORI", kBaseDirezione, kIntegrativeDirezione,
     PrestazioniBaseDirezioneLavori, PrestazioniIntegrativeDirezioneLavori},
}};
// clang-format on

}  // namespace velto
