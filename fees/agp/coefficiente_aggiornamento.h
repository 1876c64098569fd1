#pragma once
// The update coefficient of the price-update fee, by class and category of
// works of the tariff.
#include <string_view>

namespace velto {

// Class "1": categories "a" to "d" 0.10, the others 0.08; "2", "3" 0.10;
// "4", "5" 0.07; "6" 0.12; "7": "a" 0.05, "b" 0.045, the others 0.04;
// "8", "9" 0.05. Texts are compared exactly. For a class outside "1" to "9"
// `coefficiente` is left as it was (the case reader lets no such class in).
void CoefficienteAggiornamento(std::string_view classe, std::string_view categoria, double& coefficiente);

}  // namespace velto
