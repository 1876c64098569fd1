#pragma once
// The compensation for the revision of the stability calculations (art.
// 19-f), the last fee item of a static-testing statement: for every item of
// every lot, 0,20 x the factor of its class and category x the Tab. A
// percentage of its lot's total x its verified amount x the accessory
// compensations' multiplier.
//
// Under "CS1" a period-5 item of a lot above 5,000,000,000 Lire (its Euro
// value in a Euro case) is split by the lot's running amount: what lies
// below the threshold after the lot's earlier items takes the percentage of
// the threshold, the rest that of the lot's total.
#include <string>
#include <string_view>

namespace velto {

struct CasoCOS;

// The factor of `classe` and `categoria` under the fee code (its "CS1"
// column for "CS1", the D.M. 4-4-2001 one for any other); classes outside
// "2" to "9" take the row of class "1". 0 for a pair the table does not
// list.
double FattoreRevisioneCOS(std::string_view codice, std::string_view classe, std::string_view categoria);

// Prints the block of every item with a verified amount to
// Gen.CanaleDocumento; `coefficiente` and `testoCoefficiente` are the
// multiplier and its text from CompensiAccessori. `totale` receives the sum
// of the fee lines as printed.
void CompensoRevisioneCalcoliCOS(const CasoCOS& caso, double coefficiente, const std::string& testoCoefficiente,
                                 double& totale);

}  // namespace velto
