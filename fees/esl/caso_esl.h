#pragma once
// A public-works design case under D.M. 4-4-2001 as its file holds it: the
// kind of statement, the answer to the testing question and up to twenty
// lotti, each with its class and category, its design and works-direction
// amounts, the services of Tab. B and Tab. B1 it charges, the staff of
// service l4 and its works accounting.
//
// The lotto table is indexed from 1 as the case numbers them; element 0 is
// never a lotto. A default CasoESL is a new case: every lotto starts from
// the values of a new lotto.
#include <array>
#include <cstdint>
#include <string>

#include "record_acconti.h"

namespace velto {

inline constexpr int kMassimoLottiESL = 20;
// The staff box of service l4 takes no more than this.
inline constexpr int kMassimoAddettiESL = 999;

struct LottoESL {
    // One character each; the category of classes "5" and "8" is whatever
    // the class dialog gave (a blank) and is never used.
    std::string ClasseESL = " ";
    std::string CategoriaESL = " ";
    double ImportoProgettazioneESL = 0;  // may be negative: left out of the fee
    double ImportoDirezioneLavoriESL = 0;
    std::string PrestazioniBaseESL;         // Tab. B letters joined by "+"
    std::string PrestazioniIntegrativeESL;  // Tab. B1 letters joined by "+"
    std::int16_t AddettiESL = 0;            // staff of service l4
    std::string MisureContabilitaESL = "NO";
    double CoefficienteTabEESL = 0;  // 0 without works accounting
};

struct CasoESL {
    // "NORMALE", "CONSUNTIVA" or "INTERROTTA".
    std::string TipologiaESL = "NORMALE";
    std::int16_t NumeroLottiESL = 0;
    // Testing or certificate of regular execution: "SI" or "NO".
    std::string CollaudoESL = "NO";
    std::array<LottoESL, kMassimoLottiESL + 1> Lotti{};
    RecordAcconti Acconti;  // the last line of the file
};

}  // namespace velto
