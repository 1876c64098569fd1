#pragma once
// The tariff periods as the utility lists offer them; the period is the
// entry's leading number. The works-accounting list stops at period 5.

namespace velto {

// clang-format off
inline constexpr const char* kPeriodiTariffa[] = {
    "1 - Tariffa 1965 ( dal 18/03/65 al 18/12/71 )",
    "2 - Tariffa 1971 ( dal 19/12/71 al 05/05/76 )",
    "3 - Tariffa 1976 ( dal 06/05/76 al 18/07/81 )",
    "4 - Tariffa 1981 ( dal 19/07/81 al 30/06/87 )",
    "5 - Tariffa 1987 ( dopo lo 01/07/87 )",
    "6 - Nuova tariffa ",
};
// clang-format on

}  // namespace velto
