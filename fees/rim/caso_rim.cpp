/*
 * Maps a building-survey case between its named fields and an array of sixteen uniform rows
 * (quantity, a, b, c). This lets the file code and the data window loop over rows instead of
 * fields. RigheDelCaso gathers the rows and ImpostaRighe scatters them back. For the plans they
 * index the per-scale arrays. For the elevations and sections they use kCoppie, a table of member
 * pointers. The counts of floors and elevations and the advances are not rows and are left alone
 * by both. CampiCasoRIM keeps the single case shared by the whole run.
 */
#include "caso_rim.h"

namespace velto {

namespace {

// The fields of the elevations and of the sections: regular, then irregular.
struct CampiCoppia {
    // The irregular row is always prima + 1.
    int prima;  // the row of the regular one
    // Each array holds the member pointers in the order {regular, irregular}, matching k in the
    // loops below.
    std::array<double CasoRIM::*, 2> quantita;
    std::array<std::int16_t CasoRIM::*, 2> a, b, c;
};

// There are two entries: elevations at rows 12–13 and sections at rows 14–15.
const CampiCoppia kCoppie[] = {
    {RigaProspetti,
     {&CasoRIM::MQ_PRO_REG, &CasoRIM::MQ_PRO_IRR},
     {&CasoRIM::MAGG_PRO_A_REG, &CasoRIM::MAGG_PRO_A_IRR},
     {&CasoRIM::MAGG_PRO_B_REG, &CasoRIM::MAGG_PRO_B_IRR},
     {&CasoRIM::MAGG_PRO_C_REG, &CasoRIM::MAGG_PRO_C_IRR}},
    {RigaSezioni,
     {&CasoRIM::MC_SEZ_REG, &CasoRIM::MC_SEZ_IRR},
     {&CasoRIM::MAGG_SEZ_A_REG, &CasoRIM::MAGG_SEZ_A_IRR},
     {&CasoRIM::MAGG_SEZ_B_REG, &CasoRIM::MAGG_SEZ_B_IRR},
     {&CasoRIM::MAGG_SEZ_C_REG, &CasoRIM::MAGG_SEZ_C_IRR}},
};

}  // namespace

std::array<RigaRIM, RigheRIM> RigheDelCaso(const CasoRIM& caso) {
    std::array<RigaRIM, RigheRIM> righe{};
    for (int i = 0; i < ScaleRIM; ++i) {
        // RigaPianta gives 2i for the regular row and 2i+1 for the irregular one. Scale 2
        // therefore fills rows 4 and 5.
        righe[RigaPianta(i, false)] = {caso.MQ_PIANTA_REG[i], caso.MAGG_PIA_A_REG[i], caso.MAGG_PIA_B_REG[i],
                                       caso.MAGG_PIA_C_REG[i]};
        righe[RigaPianta(i, true)] = {caso.MQ_PIANTA_IRR[i], caso.MAGG_PIA_A_IRR[i], caso.MAGG_PIA_B_IRR[i],
                                      caso.MAGG_PIA_C_IRR[i]};
    }
    for (const CampiCoppia& coppia : kCoppie) {
        // For elevations and sections, b is an int16 field and is widened to double here.
        for (std::size_t k = 0; k < 2; ++k)
            righe[coppia.prima + k] = {caso.*coppia.quantita[k], caso.*coppia.a[k], double(caso.*coppia.b[k]),
                                       caso.*coppia.c[k]};
    }
    return righe;
}

void ImpostaRighe(CasoRIM& caso, const std::array<RigaRIM, RigheRIM>& righe) {
    for (int i = 0; i < ScaleRIM; ++i) {
        const RigaRIM& reg = righe[RigaPianta(i, false)];
        const RigaRIM& irr = righe[RigaPianta(i, true)];
        caso.MQ_PIANTA_REG[i] = reg.Quantita;
        caso.MAGG_PIA_A_REG[i] = reg.A;
        caso.MAGG_PIA_B_REG[i] = reg.B;
        caso.MAGG_PIA_C_REG[i] = reg.C;
        caso.MQ_PIANTA_IRR[i] = irr.Quantita;
        caso.MAGG_PIA_A_IRR[i] = irr.A;
        caso.MAGG_PIA_B_IRR[i] = irr.B;
        caso.MAGG_PIA_C_IRR[i] = irr.C;
    }
    for (const CampiCoppia& coppia : kCoppie) {
        for (std::size_t k = 0; k < 2; ++k) {
            const RigaRIM& riga = righe[coppia.prima + k];
            caso.*coppia.quantita[k] = riga.Quantita;
            caso.*coppia.a[k] = riga.A;
            // b is narrowed back to int16, so a row value of 3.0 is stored as 3.
            caso.*coppia.b[k] = static_cast<std::int16_t>(riga.B);
            caso.*coppia.c[k] = riga.C;
        }
    }
}

CasoRIM& CampiCasoRIM() {
    // A function-local static, built on the first call and kept until the program ends. Every
    // caller shares this one object.
    static CasoRIM campi;
    return campi;
}

}  // namespace velto
