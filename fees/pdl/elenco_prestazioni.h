#pragma once
// The Tab. B letters of one group of the services that a services string
// names, for the statement's "prestazioni" texts.
#include <string>
#include <string_view>

namespace velto {

// Group "PROGETTO": the letters a to f found in `prestazioni`; any other
// group: g, h, i, l. Always in that fixed order, joined by "+"; "" for none.
std::string ElencoPrestazioniPDL(std::string_view prestazioni, std::string_view parte);

}  // namespace velto
