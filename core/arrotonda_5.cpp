#include "arrotonda_5.h"

#include "numeri_e_stringhe.h"

#include <cmath>
#include <stdexcept>

namespace velto {

double ModuloReale(double dividendo, double divisore) {
    if (divisore == 0)
        throw std::domain_error("ModuloReale: divisore nullo");
    return dividendo - Int(dividendo / divisore) * divisore;
}

// The scaled magnitude is taken at its 15-digit text, as the program shows
// numbers, before its fraction is looked at: 0.55 m x 100 is
// 55.00000000000001 in binary and would otherwise count as 55 cm plus a
// fraction and go up to 60 (and a computed 325.00000000000006 up to 330).
double ArrotondaA5(double valore, std::uint8_t scala, std::uint8_t perEccesso) {
    if (scala != 2)
        scala = 0;
    if (perEccesso != 0)
        perEccesso = 1;
    if (valore == 0)
        return 0;
    double a = std::fabs(valore);
    a = Val(TestoInvariante(scala == 2 ? a * 100 : a));
    const double intero = Int(a);
    const bool tagliato = intero != a;
    a = intero;
    double risultato;
    if (ModuloReale(a, 5) == 0)
        risultato = perEccesso == 1 && tagliato ? a + 5 : a;
    else
        risultato = (Int(a / 5) + perEccesso) * 5;
    if (valore < 0)
        risultato = -risultato;
    return scala == 2 ? risultato / 100 : risultato;
}

}  // namespace velto
