#pragma once
// The text in which the load dialogs hand a load to their callers: 15
// significant digits, decimal comma, no thousands dots, whatever the locale
// ("1250,5", "0", "112,5"). Callers turn it into a box's value with
// LeggiNumero.
#include <string>

namespace velto {

std::string TestoCarico(double carico);

// Reads back a text of TestoCarico (the live-load sum reads its running text
// at every step): 0 for a text that is not a number.
double ValoreTestoCarico(const std::string& testo);

}  // namespace velto
