#pragma once
// The condition-survey fee of each quantity at January 1993 values, from
// five bracket tables held as data: every row with its Lire and its Euro
// constants and the text the statement prints before the excess. The Euro
// constants are the program's own, never converted at run time.
#include <cstdint>
#include <string>

namespace velto {

// The quantities that earn a fee, each with its own table.
enum class VoceSTC { Superficie, Partite, Mappali, Abitazioni, Agricola };

struct OnorarioSTC {
    double importo = 0;  // in the currency asked for, not yet cut to what is shown
    std::string testo;   // "200.000 + 85x1.000"
};

// The fee of `quantita` under the table of `voce`, in Lire or in Euro: 0
// and no text for a quantity of 0; otherwise from the row whose upper bound
// the quantity does not pass (a bound belongs to the lower row): excess x
// rate + base, where the excess is the quantity less the figure the row
// counts from, the same in both currencies. A row with a rate prints the
// excess after its text, with "." between thousands.
OnorarioSTC OnorarioVoceSTC(VoceSTC voce, std::int32_t quantita, bool lire);

}  // namespace velto
