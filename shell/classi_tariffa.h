#pragma once
// The tariff's classes of works I to IX with their lettered categories and
// the descriptions the class dialog shows as the choice changes.
#include <string_view>

namespace velto {

// Number of categories of a class ("a" onwards): 7 for class 1, 2 for
// class 6, none for classes 5 and 8, 3 for the others; 0 outside 1 to 9.
int NumeroCategorie(int classe);

// Description of a class 1 to 9; empty outside.
std::string_view TestoClasse(int classe);

// Description of a category of a class (`categoria` 0 is "a"); empty for a
// category the class does not have.
std::string_view TestoCategoria(int classe, int categoria);

}  // namespace velto
