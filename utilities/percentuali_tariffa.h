#pragma once
// The tariff percentages on screen: the percentage of Tab. A or of the
// accessory compensations for an amount, with the thresholds that split the
// result in two rows (above 5 billion Lire) or make it discretionary (up to
// 50 million Lire under D.M. 4-4-2001).
#include <string>

namespace velto {

struct RichiestaPercentuale {
    bool tabellaA = true;        // else accessory compensations
    bool euro = false;           // the amount is in Euro
    bool personalizzato = true;  // compensations by CAC.CFG, else by D.M. 4-4-2001
    double importo = 0;
    int periodo = 5;  // 1 to 6
    std::string classe;
    std::string categoria;
};

struct RisultatoPercentuale {
    enum class Riga { Invariata, Nascosta, Mostrata };
    enum class Intestazione { Invariata, Applicazione, Discrezione };
    bool eseguito = false;  // false: a period outside 1 to 6, nothing changes
    std::string testo1;     // the first box (emptied for an amount of 0)
    Riga secondaRiga = Riga::Invariata;
    std::string testo2;  // with the second row shown
    Intestazione intestazione = Intestazione::Invariata;
};

// The percentage text of the result boxes: at most five decimals, cut.
std::string TestoPercentuale(double perc);

// Throws ErroreFile when CAC.CFG, read for the custom criterion, is missing
// or malformed.
RisultatoPercentuale CalcolaPercentuale(const RichiestaPercentuale& richiesta);

}  // namespace velto
