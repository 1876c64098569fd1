#pragma once
// The 26 columns of the tariff tables by class and category of works:
// class 1 a to g, classes 2, 3, 4 a to c, class 5, class 6 a and b, class 7
// a to c, class 8, class 9 a to c. Classes 5 and 8 have no category.
#include <cstddef>
#include <optional>
#include <string_view>

namespace velto {

inline constexpr std::size_t kColonneTariffa = 26;

// Column 0..25 of a class "1".."9" and a lower-case category, compared as
// exact texts ("A" is not "a"); the category of classes 5 and 8 is ignored.
// No column for any other pair.
std::optional<std::size_t> ColonnaClasseCategoria(std::string_view classe, std::string_view categoria);

}  // namespace velto
