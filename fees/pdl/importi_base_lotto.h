#pragma once
// The amounts on which a lotto's Tab. A percentages of design and of works
// direction are taken, by the kind of statement of the case.
#include "caso_pdl.h"

namespace velto {

struct BasiLottoPDL {
    double BaseProgettazione = 0;
    double BaseDirezioneLavori = 0;
    // Directed works beyond the design works of a lotto without
    // supplementary works; the statement adds it to every row's design amount.
    double EccedenzaDirezione = 0;
};

// Over the rows of lotto `lotto` (1..NumeroLotti), in the case's currency.
BasiLottoPDL ImportiBaseLottoPDL(const CasoPDL& caso, int lotto);

}  // namespace velto
