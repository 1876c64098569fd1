#pragma once
// The texts a C++ source writes as string literals, as the compiled program
// holds them, whatever the optimiser then does with them: adjacent literals
// ("AB" "CD", also across lines and comments) are one text, escapes are
// decoded (\n, \", \xC8, \u20AC...), raw literals kept as written. What a
// comment, a character literal ('"') or an #include name holds is no text.
//
//   for (const std::string& testo : velto::test::LetteraliStringa(sorgente)) ...
#include <string>
#include <string_view>
#include <vector>

namespace velto::test {

// Each text as UTF-8 (or the bytes a \x escape gives), in source order.
std::vector<std::string> LetteraliStringa(std::string_view sorgente);

}  // namespace velto::test
