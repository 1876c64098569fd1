#pragma once
// What the geotechnical statement takes from the rows of a case: the
// percentage bases of a lot, the works sums of every lot with its subclass
// letter, the works total of the case, the aliquots of the six services for
// a subclass and the letter lists of the services selected.
//
// Services a to d are the design services, e and f those of the works
// direction. Selection flags are indexed 1 to 10 (flag i counts the letter
// Chr(96 + i)); only 1 to 6 take part.
#include <array>
#include <string>

#include "caso_geo.h"

namespace velto {

using FlagPrestazioniGEO = std::array<int, 11>;  // [1..10]
using AliquoteGEO = std::array<double, 7>;       // [1..6], a to f
using TabellaLottiGEO = std::array<double, kMassimoLottiGEO + 1>;

// Lot `lotto`: design base = sum of the absolute design amounts; S = sum of
// the directed amounts above 2. "SCISSA": works-direction base S, excess 0;
// otherwise excess = S - design base when positive, and the works-direction
// base S for "CONSUNTIVA" and "INTERROTTA", the larger of the two for any
// other kind.
void ImportiBaseLottoGEO(int lotto, const CasoGEO& caso, double& baseProgettazione, double& baseDirezioneLavori,
                         double& eccedenzaDiretti);

// For every lot: its design amounts with their sign and every directed
// amount, added to what the tables hold; the letter of the subclass of its
// last row ("a" for "1" ... "d" for "4").
void SommeImportiLottiGEO(const CasoGEO& caso, TabellaLottiGEO& sommaProgetto, TabellaLottiGEO& sommaDiretti,
                          std::array<std::string, kMassimoLottiGEO + 1>& letteraSottoclasse);

// Over all rows: the sum of the directed amounts above 2 when larger than the
// sum of the absolute design amounts, else that sum.
double ImportoTotaleLavoriGEO(const CasoGEO& caso);

// The aliquots of subclass `sottoclasse` ("1" to "4"; any other: all 0), and
// the sums of those selected among a to d and among e and f.
void AliquotePrestazioniGEO(const std::string& sottoclasse, const FlagPrestazioniGEO& flag, AliquoteGEO& aliquote,
                            double& sommaProgetto, double& sommaDirezione);

// The selected letters joined by "+": among a to d ("a+b+c+d"), among e and
// f ("e+f"); "" when none.
std::string ElencoPrestazioniProgettoGEO(const FlagPrestazioniGEO& flag);
std::string ElencoPrestazioniDirezioneLavoriGEO(const FlagPrestazioniGEO& flag);

}  // namespace velto
