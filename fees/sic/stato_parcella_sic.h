#pragma once
// The working state of one site-safety statement, and the small routines on
// the case that fill it: the tariff constants of the five services, the lot
// sums and fee bases, the per-item phase amounts, the case totals and the
// art. 13 coefficient. The statement builds one StatoParcellaSIC, fills it
// before the services and hands it to the service routines (onorari_sic.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "caso_sic.h"
#include "parcella_lotti.h"

namespace velto {

class DocumentoParcella;

// Services 1 to 5 (element 0 unused): title (numbered, "1 - ..."), rate (a
// fraction of the Tab. A fee) and minimum fee in Lire.
struct PrestazioneSIC {
    const char* titolo;
    double aliquota;
    double minimo;
};
// clang-format off
inline constexpr std::array<PrestazioneSIC, 6> kPrestazioniSIC = {{
    {"", 0, 0},
    {"1 - PRIME INDICAZIONI E PRESCRIZIONI",                              0.02,   400000},
    {"2 - RESPONSABILE DEI LAVORI IN FASE DI PROGETTO( Artt. 3-6 )",      0.0325, 500000},
    {"3 - RESPONSABILE DEI LAVORI IN FASE DI ESECUZIONE( Artt. 3-6 )",    0.0175, 500000},
    {"4 - COORDINATORE PER LA PROGETTAZIONE ( Art. 4 - comma 1 )",        0.15,   1500000},
    {"5 - COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )",            0.25,   2500000},
}};
// clang-format on

using TabellaSIC = std::array<double, kMassimoLottiSIC + 1>;

struct StatoParcellaSIC {
    StatoParcellaSIC(CasoSIC caso, std::string_view codice, bool lire);

    CasoSIC caso;
    bool sc2;  // the D.M. 4-4-2001 version
    bool lire;
    std::int16_t decimali;  // of money amounts
    double soglia;          // kSogliaLire in the case's currency

    // Per lotto: the sums of the absolute amounts (the design sum raised to
    // the executed one by a "NORMALE" statement) and the three fee bases.
    TabellaSIC SommaProgettoLottoSIC{};
    TabellaSIC SommaEseguitoLottoSIC{};
    TabellaSIC Base1LottoSIC{};
    TabellaSIC Base2LottoSIC{};
    TabellaSIC Base3LottoSIC{};
    // Per item: the amount a design-phase service is charged on (the larger
    // of design and executed) and an execution-phase one (the executed).
    TabellaSIC ImportoFaseProgettoVoceSIC{};
    TabellaSIC ImportoFaseEsecuzioneVoceSIC{};
    double TotaleProgettoSIC = 0;  // of the absolute design amounts
    double TotaleEseguitoSIC = 0;  // of the executed amounts above 2
    double MoltiplicatoreSIC = 0;  // art. 13
    std::string TestoMoltiplicatoreSIC;

    // A Euro amount of the case as the Lire amount a tariff lookup of tariff
    // code `codice` takes; a Lire amount as it is (see the .cpp).
    double LireTariffa(double importo, int codice) const;
    // Text of an amount with the money decimals; the amount takes the value shown.
    std::string Testo(double& importo) const;
    // A fee line's value as printed: whole Lire, or Euro cut to the cent.
    double Stampato(double onorario) const;
};

// The design and executed sums of lotto `lotto` over its items, of absolute
// amounts (a negative amount counts as the positive one).
void SommaImportiLottoSIC(const CasoSIC& caso, int lotto, double& progetto, double& eseguito);

// The three fee bases of a lotto from its two sums, by the kind of statement
// (the design sum of a "NORMALE" statement becomes the larger of the two).
void ImportiBaseLottoSIC(std::string_view tipo, double& progetto, double eseguito, double& base1, double& base2,
                         double& base3);

// Percentage of the surcharges a service block selects: "SC2" 5 for each "1"
// of its ten characters, "SC1" 10, 10, 5, 5, 20 for its five; any other
// character, or one missing, adds nothing.
double PercentualeMaggiorazioniSIC(std::string_view blocco, std::string_view codice);
// Percentage of the increments a three-character block selects: 15, 25, 15.
double PercentualeIncrementiSIC(std::string_view blocco);

}  // namespace velto
