/*
 * Maps a class and a category to their tariff column through a table of each class's first column.
 */
#include "classe_categoria.h"

#include <array>

namespace velto {

std::optional<std::size_t> ColonnaClasseCategoria(std::string_view classe, std::string_view categoria) {
    struct Classe {
        std::string_view nome;
        std::string_view categorie;  // empty: no category
        std::size_t prima;           // column of the first category
    };
    static constexpr std::array<Classe, 9> kClassi = {{
        {"1", "abcdefg", 0},
        {"2", "abc", 7},
        {"3", "abc", 10},
        {"4", "abc", 13},
        {"5", "", 16},
        {"6", "ab", 17},
        {"7", "abc", 19},
        {"8", "", 22},
        {"9", "abc", 23},
    }};
    for (const Classe& c : kClassi) {
        if (c.nome != classe)
            continue;
        if (c.categorie.empty())
            return c.prima;
        // A category must be a single character in the class's list: class 6 with "b" gives 17 + 1
        // = 18, while "ab" or "d" gives no column.
        if (categoria.size() == 1)
            if (const auto i = c.categorie.find(categoria[0]); i != std::string_view::npos)
                return c.prima + i;
        // A known class with a wrong category ends the search with no column.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace velto
