#pragma once
// The row captions of the lattice-floor window, as its labels show them and
// as the report cuts them: the window sets its labels from these tables.
#include <array>
#include <string_view>

namespace velto {

// clang-format off
// lblFR_04(1) to (3): the distributed loads, beside dfCR(1) to (3).
inline constexpr std::array<std::string_view, 3> kDidascalieLblFR_04 = {
    "Peso proprio   [Kg/mq]", "Permanente   [Kg/mq]", "Accidentale   [Kg/mq]"};

// lblFR_06(1) to (24): the result rows, beside dfRisultati(1) to (24).
inline constexpr std::array<std::string_view, 24> kDidascalieLblFR_06 = {
    "Taglio max  [    Kg    ]",
    "Momento incastro SIN  [ Kg x m ]",
    "Momento incastro DEX  [ Kg x m ]",
    "Momento mezzeria  [ Kg x m ]",
    "Tensione tangenziale max  cls [Kg/cmq]",
    "INCASTRO SIN  : Acciaio sup. sez. piena [Kg/cmq] ",
    "INCASTRO SIN  : Cls inf. sez. piena           [Kg/cmq] ",
    "INCASTRO SIN  : Acciaio sup. travetto     [Kg/cmq] ",
    "INCASTRO SIN  : Cls inf. travetto             [Kg/cmq] ",
    "INCASTRO DEX  : Acciaio sup. sez. piena [Kg/cmq] ",
    "INCASTRO DEX  : Cls inf. sez. piena           [Kg/cmq] ",
    "INCASTRO DEX  : Acciaio sup. travetto     [Kg/cmq] ",
    "INCASTRO DEX  : Cls inf.  travetto             [Kg/cmq] ",
    "MEZZERIA     :  Tensione acciaio inf.      [Kg/cmq]",
    "MEZZERIA     :  Tensione cls sup.           [Kg/cmq]",
    "Ferro integrativo n.1 in campata",
    "Ferro integrativo n.2 in campata",
    "Ferro aggiuntivo in campata",
    "Moncone corto superiore SIN",
    "Moncone lungo superiore SIN",
    "Moncone corto superiore DEX",
    "Moncone lungo superiore DEX",
    "Lunghezza zona piena a SIN",
    "Lunghezza zona piena a DEX"};
// clang-format on

}  // namespace velto
