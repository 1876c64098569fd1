#pragma once
// Working values of one public-works design statement, shared by the
// statement routine and the fee steps of a lotto (design phases, works
// direction, works-accounting record).
#include <array>
#include <cstdint>
#include <string>

#include "caso_esl.h"
#include "stampa_misure.h"

namespace velto {

class DocumentoParcella;

struct StatoParcellaESL {
    StatoParcellaESL(CasoESL caso_, DocumentoParcella& doc_);

    CasoESL caso;
    DocumentoParcella& doc;
    bool lire;
    std::int16_t decimali;  // of money: 0 Lire, -2 Euro

    std::array<double, kMassimoLottiESL + 1> BaseProgetto{};
    std::array<double, kMassimoLottiESL + 1> BaseDirezioneLavori{};
    double SommaProgetto = 0;         // absolute design amounts of every lotto
    double SommaDirezioneLavori = 0;  // works-direction amounts above 2
    double CoeffCompensi = 0;         // art. 13 coefficient k
    std::string TestoCoeffCompensi;   // " x 1,3", or empty

    // The lotto being worked on, with its Tab. A percentages as printed.
    int LottoCorrenteESL = 0;
    double PercProgetto = 0;
    std::string TestoPercProgetto;
    double PercDirezioneLavori = 0;
    std::string TestoPercDirezioneLavori;
    double OnorarioProgetto = 0;
    double OnorarioDirezioneLavori = 0;

    std::array<double, 11> ImportiRiepilogo{};  // rows 1 design .. 4 certificate
    FileContemp contemp;

    LottoESL& Lotto() { return caso.Lotti[LottoCorrenteESL]; }
    // An amount of the case's currency in Lire, for the tariff tables.
    double InLire(double importo) const;
};

// Fee steps of the current lotto, in the order the statement runs them. Each
// prints its lines and sets its fee as printed: OnorarioProgetto (the three
// design phases), OnorarioDirezioneLavori; the last writes the lotto's
// works-accounting record.
void FasiProgettoESL(StatoParcellaESL& s);
void DirezioneLavoriESL(StatoParcellaESL& s);
void RecordMisureESL(StatoParcellaESL& s);

}  // namespace velto
