/*
 * Sums a lotto's rows into a design base (absolute works plus expropriations) and a direction base
 * (absolute works plus supplementary works). It then adjusts the direction base, and in one case
 * the design base, by the statement kind.
 */
#include "importi_base_lotto.h"

#include <cmath>

namespace velto {

BasiLottoPDL ImportiBaseLottoPDL(const CasoPDL& caso, int lotto) {
    BasiLottoPDL basi;
    double espropri = 0;
    double suppletivi = 0;
    double diretti = 0;  // works-direction amounts above 2
    // Rows run from the previous lotto's last row plus one. UltimaRigaLotto[0] is 0, so lotto 1
    // starts at row 1.
    for (int r = caso.UltimaRigaLotto[lotto - 1] + 1; r <= caso.UltimaRigaLotto[lotto]; ++r) {
        const RigaPDL& riga = caso.Righe[r];
        basi.BaseProgettazione += std::abs(riga.ImportoLavori) + riga.ImportoEspropri;
        basi.BaseDirezioneLavori += std::abs(riga.ImportoLavori) + riga.ImportoSuppletivi;
        espropri += riga.ImportoEspropri;
        suppletivi += riga.ImportoSuppletivi;
        if (riga.ImportoDirezioneLavori > 2)
            diretti += riga.ImportoDirezioneLavori;
    }
    const std::string& tipo = caso.TipoParcella;
    if (tipo == "SCISSA") {
        basi.BaseDirezioneLavori = diretti;
        return basi;
    }
    // Example: works 100, expropriations 10, directed 150. The bases 110 and 100 become 160 and
    // 150, with an excess of 50.
    if (suppletivi == 0) {
        if (diretti > basi.BaseDirezioneLavori) {
            basi.EccedenzaDirezione = diretti - basi.BaseDirezioneLavori;
            basi.BaseProgettazione = diretti + espropri;
            basi.BaseDirezioneLavori = diretti;
        }
        if (tipo == "CONSUNTIVA" && diretti < basi.BaseDirezioneLavori)
            basi.BaseDirezioneLavori = diretti;
    } else {
        // With supplementary works, CONSUNTIVA ends with diretti as the direction base, and the
        // other kinds end with the larger of the base and diretti.
        if (tipo == "CONSUNTIVA" && diretti < basi.BaseDirezioneLavori)
            basi.BaseDirezioneLavori = diretti;
        if (diretti > basi.BaseDirezioneLavori)
            basi.BaseDirezioneLavori = diretti;
    }
    if (tipo == "INTERROTTA")
        basi.BaseDirezioneLavori = diretti;
    return basi;
}

}  // namespace velto
