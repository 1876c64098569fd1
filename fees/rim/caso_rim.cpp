#include "caso_rim.h"

namespace velto {

std::array<RigaRIM, RigheRIM> RigheDelCaso(const CasoRIM& caso) {
    std::array<RigaRIM, RigheRIM> righe{};
    for (int i = 0; i < ScaleRIM; ++i) {
        righe[RigaPianta(i, false)] = {caso.MQ_PIANTA_REG[i], caso.MAGG_PIA_A_REG[i], caso.MAGG_PIA_B_REG[i],
                                       caso.MAGG_PIA_C_REG[i]};
        righe[RigaPianta(i, true)] = {caso.MQ_PIANTA_IRR[i], caso.MAGG_PIA_A_IRR[i], caso.MAGG_PIA_B_IRR[i],
                                      caso.MAGG_PIA_C_IRR[i]};
    }
    righe[RigaProspetti] = {caso.MQ_PRO_REG, caso.MAGG_PRO_A_REG, double(caso.MAGG_PRO_B_REG), caso.MAGG_PRO_C_REG};
    righe[RigaProspetti + 1] = {caso.MQ_PRO_IRR, caso.MAGG_PRO_A_IRR, double(caso.MAGG_PRO_B_IRR),
                                caso.MAGG_PRO_C_IRR};
    righe[RigaSezioni] = {caso.MC_SEZ_REG, caso.MAGG_SEZ_A_REG, double(caso.MAGG_SEZ_B_REG), caso.MAGG_SEZ_C_REG};
    righe[RigaSezioni + 1] = {caso.MC_SEZ_IRR, caso.MAGG_SEZ_A_IRR, double(caso.MAGG_SEZ_B_IRR), caso.MAGG_SEZ_C_IRR};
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
    auto conteggio = [](double b) { return static_cast<std::int16_t>(b); };
    const RigaRIM& proReg = righe[RigaProspetti];
    const RigaRIM& proIrr = righe[RigaProspetti + 1];
    caso.MQ_PRO_REG = proReg.Quantita;
    caso.MQ_PRO_IRR = proIrr.Quantita;
    caso.MAGG_PRO_A_REG = proReg.A;
    caso.MAGG_PRO_A_IRR = proIrr.A;
    caso.MAGG_PRO_B_REG = conteggio(proReg.B);
    caso.MAGG_PRO_B_IRR = conteggio(proIrr.B);
    caso.MAGG_PRO_C_REG = proReg.C;
    caso.MAGG_PRO_C_IRR = proIrr.C;
    const RigaRIM& sezReg = righe[RigaSezioni];
    const RigaRIM& sezIrr = righe[RigaSezioni + 1];
    caso.MC_SEZ_REG = sezReg.Quantita;
    caso.MC_SEZ_IRR = sezIrr.Quantita;
    caso.MAGG_SEZ_A_REG = sezReg.A;
    caso.MAGG_SEZ_A_IRR = sezIrr.A;
    caso.MAGG_SEZ_B_REG = conteggio(sezReg.B);
    caso.MAGG_SEZ_B_IRR = conteggio(sezIrr.B);
    caso.MAGG_SEZ_C_REG = sezReg.C;
    caso.MAGG_SEZ_C_IRR = sezIrr.C;
}

CasoRIM& CampiCasoRIM() {
    static CasoRIM campi;
    return campi;
}

}  // namespace velto
