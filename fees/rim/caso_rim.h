#pragma once
// A building-survey case (fee code "RIM"): plans by drawing scale, elevations
// and sections, each regular and irregular, every quantity with its three
// surcharges (a: structures surveyed, b: complex technological plants
// surveyed, c: building under a preservation order), and the numbers of
// floors and elevations surveyed. Surveyed quantities are not money: the
// case is the same in Lire and in Euro.
//
// The case fields are the module's: CampiCasoRIM() holds them for the whole
// run. The entry, the statement and the conversion read into them, and an
// entry with no case file starts from the values they hold.
#include <array>
#include <cstdint>

#include "record_acconti.h"

namespace velto {

// Scales of the plans, by index: 1:10, 1:20, 1:50, 1:100, 1:200, 1:500.
inline constexpr int ScaleRIM = 6;
// Surcharge b counts plant systems: at most 100 for one quantity.
inline constexpr int MassimoImpiantiRIM = 100;

struct CasoRIM {
    std::array<double, ScaleRIM> MQ_PIANTA_REG{};         // m2
    std::array<std::int16_t, ScaleRIM> MAGG_PIA_A_REG{};  // 0 or 1
    std::array<double, ScaleRIM> MAGG_PIA_B_REG{};        // a whole number
    std::array<std::int16_t, ScaleRIM> MAGG_PIA_C_REG{};  // 0 or 1
    std::array<double, ScaleRIM> MQ_PIANTA_IRR{};
    std::array<std::int16_t, ScaleRIM> MAGG_PIA_A_IRR{};
    std::array<double, ScaleRIM> MAGG_PIA_B_IRR{};
    std::array<std::int16_t, ScaleRIM> MAGG_PIA_C_IRR{};
    std::int16_t NumeroPiani = 0;

    double MQ_PRO_REG = 0;  // m2
    double MQ_PRO_IRR = 0;
    std::int16_t MAGG_PRO_A_REG = 0;
    std::int16_t MAGG_PRO_A_IRR = 0;
    std::int16_t MAGG_PRO_B_REG = 0;
    std::int16_t MAGG_PRO_B_IRR = 0;
    std::int16_t MAGG_PRO_C_REG = 0;
    std::int16_t MAGG_PRO_C_IRR = 0;
    std::int16_t NumeroProspetti = 0;

    double MC_SEZ_REG = 0;  // m3
    double MC_SEZ_IRR = 0;
    std::int16_t MAGG_SEZ_A_REG = 0;
    std::int16_t MAGG_SEZ_A_IRR = 0;
    std::int16_t MAGG_SEZ_B_REG = 0;
    std::int16_t MAGG_SEZ_B_IRR = 0;
    std::int16_t MAGG_SEZ_C_REG = 0;
    std::int16_t MAGG_SEZ_C_IRR = 0;

    RecordAcconti Acconti;  // line 23 of the file
};

// The sixteen quantities of a case, each with its surcharges, in the order
// of the plan lines of the file: per scale the regular plans, then the
// irregular ones (RigaPianta), then the regular and the irregular elevations
// (RigaProspetti), then the sections (RigaSezioni). The data window has one
// row of controls for each.
inline constexpr int RigheRIM = 16;
constexpr int RigaPianta(int scala, bool irregolare) { return 2 * scala + (irregolare ? 1 : 0); }
inline constexpr int RigaProspetti = 12;  // + 1: irregular
inline constexpr int RigaSezioni = 14;    // + 1: irregular

struct RigaRIM {
    double Quantita = 0;
    std::int16_t A = 0;
    double B = 0;
    std::int16_t C = 0;
};

std::array<RigaRIM, RigheRIM> RigheDelCaso(const CasoRIM& caso);
// The counts b of elevations and sections are whole numbers from 0 to 100
// in every row handed here.
void ImpostaRighe(CasoRIM& caso, const std::array<RigaRIM, RigheRIM>& righe);

// The module's case fields (see above); all zero at program start.
CasoRIM& CampiCasoRIM();

}  // namespace velto
