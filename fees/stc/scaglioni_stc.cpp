/*
 * Works out the January 1993 fee of one condition-survey quantity from bracket tables. The row of
 * a quantity is found by walking up to the first bound that the quantity does not pass. That row's
 * Lire or Euro tariff is then applied to the excess over the figure the row counts from. The walk
 * ends because the last row of every table is bounded by the largest 32-bit value.
 */
#include "scaglioni_stc.h"

#include <limits>
#include <span>

#include "testo_numero.h"

namespace velto {

namespace {

// The fee is computed as base + aliquota x excess. The text holds the formula up to the excess,
// which is appended afterwards.
struct Tariffa {
    double base;
    double aliquota;  // per unit of excess; 0 in a row of a fixed fee
    const char* testo;
};

// The rows of a table must rise by fino. Each row's dedotto equals the previous row's fino, so the
// excess counts only what lies above the lower bracket.
struct Scaglione {
    std::int32_t fino;     // the last quantity of the row
    std::int32_t dedotto;  // the excess counts from here
    Tariffa lire;
    Tariffa euro;
};

// No quantity can pass this bound, so a quantity that reaches the last row stops there.
constexpr std::int32_t Oltre = std::numeric_limits<std::int32_t>::max();

// clang-format off
const Scaglione Superficie[] = {
    {2000, 0, {200000, 0, "200.000"}, {103.29, 0, "103,29"}},
    {5000, 2000, {200000, 85, "200.000 + 85x"}, {103.29, 0.04, "103,29 + 0,04x"}},
    {10000, 5000, {455000, 60, "200.000 + 85x3.000 + 60x"}, {223.29, 0.03, "103,29 + 0,04x3.000 + 0,03x"}},
    {Oltre, 10000, {755000, 30, "200.000 + 85x3.000 + 60x5.000 + 30x"},
     {373.29, 0.02, "103,29 + 0,04x3.000 + 0,03x5.000 + 0,02x"}},
};

const Scaglione Partite[] = {
    {1, 0, {175000, 0, "175.000"}, {90.38, 0, "90,38"}},
    {Oltre, 1, {175000, 60000, "175.000 + 60.000x"}, {90.38, 30.99, "90,38 + 30,99x"}},
};

const Scaglione Mappali[] = {
    {Oltre, 0, {0, 30000, "30.000 x "}, {0, 15.49, "15,49 x "}},
};

const Scaglione Abitazioni[] = {
    {500, 0, {350000, 0, "350.000"}, {180.76, 0, "180,76"}},
    {2000, 500, {350000, 350, "350.000+350x"}, {180.76, 0.18, "180,76+0,18x"}},
    {4000, 2000, {875000, 230, "350.000+350x1.500+230x"}, {450.76, 0.12, "180,76+0,18x1.500+0,12x"}},
    {8000, 4000, {1335000, 115, "350.000+350x1.500+230x2.000+115x"},
     {690.76, 0.06, "180,76+0,18x1.500+0,12x2.000+0,06x"}},
    {Oltre, 8000, {1795000, 60, "350.000+350x1.500+230x2.000+115x4.000+60x"},
     {930.76, 0.03, "180,76+0,18x1.500+0,12x2.000+0,06x4.000+0,03x"}},
};

const Scaglione Agricola[] = {
    {1000, 0, {350000, 0, "350.000"}, {180.76, 0, "180,76"}},
    {2000, 1000, {350000, 175, "350.000 + 175x "}, {180.76, 0.09, "180,76 + 0,09x "}},
    {Oltre, 2000, {525000, 115, "350.000 + 175x1.000 + 115x"}, {270.76, 0.06, "180,76 + 0,09x1.000 + 0,06x"}},
};
// clang-format on

std::span<const Scaglione> Tabella(VoceSTC voce) {
    // Agricola, like any value not listed, leaves the switch and gets the agricultural table.
    switch (voce) {
    case VoceSTC::Superficie: return Superficie;
    case VoceSTC::Partite: return Partite;
    case VoceSTC::Mappali: return Mappali;
    case VoceSTC::Abitazioni: return Abitazioni;
    case VoceSTC::Agricola: break;
    }
    return Agricola;
}

}  // namespace

OnorarioSTC OnorarioVoceSTC(VoceSTC voce, std::int32_t quantita, bool lire) {
    // A zero quantity returns a fee of 0 and an empty text, and StampaOnorario then prints nothing
    // for it.
    if (quantita == 0)
        return {};
    const Scaglione* riga = Tabella(voce).data();
    while (quantita > riga->fino) ++riga;  // the last row has no bound
    // Both currencies share the same bounds and the same excess, and only the tariff constants
    // differ.
    const Tariffa& tariffa = lire ? riga->lire : riga->euro;
    // Fees are formed in double: 71,583 map lots give 2,147,490,000 Lire.
    double eccedenza = static_cast<double>(quantita) - riga->dedotto;
    // For example, 3,000 square metres in Lire passes 2000 and stops at 5000, which gives an
    // excess of 1000. The fee is 1000 x 85 + 200,000 = 285,000 and the text is "200.000 +
    // 85x1.000".
    OnorarioSTC onorario{eccedenza * tariffa.aliquota + tariffa.base, tariffa.testo};
    // A fixed-fee row, such as a single parcel at 175,000 Lire, prints only its text with no
    // excess after it.
    if (tariffa.aliquota != 0) {
        std::string n;
        FormattaNumero(eccedenza, n, 0);
        onorario.testo += n;
    }
    return onorario;
}

}  // namespace velto
