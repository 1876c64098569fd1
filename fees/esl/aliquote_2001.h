#pragma once
// Service rates of D.M. 4-4-2001: Tab. B (base services a to l1) and Tab. B1
// (supplementary services m to l4), the share of a lotto's Tab. A fee that
// each service is worth, by tariff column; and, phase by phase, the letters
// of a lotto's services string as the statement lists them.
//
// A services string holds the letters of the ticked boxes joined by "+"
// ("a+b+c+l"). A letter is found only as a whole item of the string,
// compared case-sensitively, as the services dialogs write it: "l" is not
// found in "l1", nor "a" in "A" or "a ".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velto {

inline constexpr int kColonneAliquote = 13;  // 0 (no column) to 12
using RigaAliquote = std::array<double, kColonneAliquote>;

// Row 0 and column 0 hold 0; rows 1 to 11 are a, b, c, d, e, f, g, h, i, l, l1.
extern const std::array<RigaAliquote, 12> AliquoteBase2001;
// Row 0 and column 0 hold 0; rows 1 to 17 are m, n, o1, o2, o3, o4, o5, p, q,
// r1, r2, r3, r4, s, l2, l3, l4 (l4 per staff member).
extern const std::array<RigaAliquote, 18> AliquoteIntegrative2001;

// The letters of the rows above (element 0 is no letter).
extern const std::array<std::string_view, 12> kLettereBase2001;
extern const std::array<std::string_view, 18> kLettereIntegrative2001;

// Column of the rate tables: class "1" with category "a" to "d" 1, "e" 2,
// "f" 3, "g" 4, any other 0 (no rate); classes "2" to "9" 5 to 12, whatever
// the category. Any other class gives 0.
std::int16_t ColonnaAliquote(std::string_view classe, std::string_view categoria);

// True when `lettera` is one of the "+"-joined items of `servizi`.
bool PrestazionePresente(std::string_view servizi, std::string_view lettera);

// A phase's rows of a rate table, `prima` to `ultima`.
struct GruppoAliquote {
    int prima;
    int ultima;
};

// The eight lists of the statement, one per phase and table: the phase's
// letters found in `servizi`, in table order, joined by "+".
std::string PrestazioniBasePreliminare(std::string_view servizi);
std::string PrestazioniBaseDefinitivo(std::string_view servizi);
std::string PrestazioniBaseEsecutivo(std::string_view servizi);
std::string PrestazioniBaseDirezioneLavori(std::string_view servizi);
std::string PrestazioniIntegrativePreliminare(std::string_view servizi);
std::string PrestazioniIntegrativeDefinitivo(std::string_view servizi);
std::string PrestazioniIntegrativeEsecutivo(std::string_view servizi);
std::string PrestazioniIntegrativeDirezioneLavori(std::string_view servizi);

// The phases with their rows in Tab. B and Tab. B1 and their lists, in the
// statement's order: preliminary, definitive, executive, works direction.
struct FaseESL {
    const char* titolo;
    GruppoAliquote base;
    GruppoAliquote integrative;
    std::string (*elencoBase)(std::string_view servizi);
    std::string (*elencoIntegrative)(std::string_view servizi);
};
extern const std::array<FaseESL, 4> kFasiESL;

}  // namespace velto
