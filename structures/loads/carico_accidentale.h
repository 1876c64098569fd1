#pragma once
// The live load of a floor, in kg/m2, from the categories of D.M. 16-01-1996
// as the live-load dialog holds them.
//
//   SceltaAccidentale scelta;
//   scelta.categoria = 4;           // optCarico(4)
//   scelta.dfAltriCarichi = 35;
//   CaricoAccidentale(scelta);      // "535"
#include <string>

namespace velto {

struct SceltaAccidentale {
    int categoria = 0;          // selected optCarico, 1 to 9; 0 none
    int copertura = 0;          // selected optCoperture, 1 to 6; 0 none (counts with category 7)
    int rimessa = 0;            // selected optRimesse, 1 or 2; 0 none (counts with category 8)
    double dfCopertura = 0;     // counts with roof option 6
    double dfRimesse = 0;       // counts with garage option 2
    double dfArchivi = 0;       // counts with category 9
    double dfAltriCarichi = 0;  // always counts
};

// Categories 1 to 6, roof options 1 to 5, garage option 1 (kg/m2).
inline constexpr int kCarichiCategoria[] = {200, 300, 400, 500, 400, 100};
inline constexpr int kCarichiCopertura[] = {50, 200, 300, 400, 500};
inline constexpr int kCaricoRimessa = 250;

// The load as text (testo_carico.h): the category value, then the roof, the
// garage, the archives and the additional load, each step reading the
// running text back and adding to it.
std::string CaricoAccidentale(const SceltaAccidentale& scelta);

}  // namespace velto
