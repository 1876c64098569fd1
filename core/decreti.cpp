/*
 * Maps tariff decree codes to multiplying factors and printed names, and checks a tariff period
 * code read from a file.
 */
#include "decreti.h"

#include "file_dati.h"

namespace velto {

double FattoreDecreto(int decreto, double k4) {
    if (decreto < 1 || decreto > 6)
        return 0;
    const double fattori[] = {1.15, 1.15, 1.2, k4, 0};
    double c = 1;
    // Decree n multiplies the first n−1 factors: decree 1 gives 1, decree 3 gives 1.15 × 1.15 =
    // 1.3225, and decree 5 gives 1.3225 × 1.2 × k4.
    for (int i = 0; i < decreto - 1; ++i) c *= fattori[i];
    return c;
}

void ControllaPeriodoTariffa(const LetturaDati& lettura, std::string_view codice) {
    // Only a single character from '1' to '5' passes, so "10" and an empty code are refused.
    if (codice.size() != 1 || codice[0] < '1' || codice[0] > '5')
        lettura.rifiuta("VALE \"" + VoceCitata(codice) + "\", CHE NON È UN PERIODO DI TARIFFA (DA 1 A 5)");
}

std::string NomeDecreto(std::string_view codice) {
    if (codice == "1")
        return "D.M. 25-febbraio-1965";
    if (codice == "2")
        return "D.M. 18-novembre-1971";
    if (codice == "3")
        return "D.M. 13-aprile-1976";
    if (codice == "4")
        return "D.M. 29-giugno-1981";
    if (codice == "5")
        return "D.M. 11-giugno-1987";
    if (codice == "6")
        return "D.M. 4-aprile-2001 ";
    return "D.M. xx-yyyyy-zzzz";
}

std::string DecretoConValidita(std::string_view codice) {
    if (codice == "1")
        return "D.M. 25-febbraio-1965  dal 18-03-1965 al 18-12-1971";
    if (codice == "2")
        return "D.M. 18-novembre-1971  dal 19-12-1971 al 05-05-1976";
    if (codice == "3")
        return "D.M. 13-aprile-1976    dal 06-05-1976 al 18-07-1981";
    if (codice == "4")
        return "D.M. 29-giugno-1981    dal 19-07-1981 al 30-06-1987";
    // Any code other than "1" to "4" falls through to the 1987 decree's line.
    return "D.M. 11-giugno-1987    dall' 01-07-1987 a  oggi";
}

}  // namespace velto
