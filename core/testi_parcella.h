#pragma once
// Two short texts of the fee statements.
#include <string>
#include <string_view>

namespace velto {

// The coefficient of the type of works: exactly 0.7, 1.2, 1.1 or 1.4 give
// "0,70", "1,20", "1,10", "1,40"; any other value "1,00".
std::string TestoCoefficiente(double k);

// "1/a", "9/c"; classes 5 and 8 have no category: "5", "8".
std::string TestoClasseCategoria(std::string_view classe, std::string_view categoria);

}  // namespace velto
