#pragma once
// The number a result box of the section checks shows: the value rounded as
// its display pattern writes it ("###0.00", "###0.0"), read back.
#include <string_view>

namespace velto {

// 17.4962 with "###0.00" gives 17.5, -95.44 with "###0.0" gives -95.4.
double ValoreMostrato(double valore, std::string_view schema);

}  // namespace velto
