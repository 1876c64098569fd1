#pragma once
// Two small text helpers of the statements.
#include <string>

namespace velto {

// The text without any blank (" "); other white space stays.
std::string TogliSpazi(std::string testo);

// Pads the shorter of the two texts with leading blanks to the length of the
// longer one (lengths in characters), so that both stand right-aligned.
void PareggiaLunghezza(std::string& primo, std::string& secondo);

}  // namespace velto
