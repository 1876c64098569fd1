#include "lire_euro.h"

#include <cmath>

namespace velto {

namespace {

// Last digit of the integer part of a non-negative value.
double UltimaCifra(double x) { return std::fmod(std::floor(x), 10.0); }

}  // namespace

// The deciding digit is read from the plain Double products |e| x 1000 and
// |l| x 10, as computed; a product within rounding noise of a whole number
// (51.645 Euro lies just below 51.645) goes the way the arithmetic gives it.
double LireInEuro(double lire) {
    const double e = lire / kLirePerEuro;
    const double a = std::fabs(e);
    double centesimi = std::floor(a * 100);
    if (UltimaCifra(a * 1000) >= 5)
        centesimi += 1;
    const double risultato = centesimi / 100;
    return e < 0 ? -risultato : risultato;
}

double EuroInLire(double euro) {
    const double l = euro * kLirePerEuro;
    const double a = std::fabs(l);
    double lire = std::floor(a);
    if (UltimaCifra(a * 10) >= 5)
        lire += 1;
    return l < 0 ? -lire : lire;
}

}  // namespace velto
