/*
 * Works out, from the rows of a geotechnical case, the figures its statement prices. These are the
 * percentage bases of a lot with the excess of directed works over design, the sums of every lot
 * with its subclass letter, the works total of the case, the aliquots of a subclass, and the
 * letter lists of the selected services. Lot L spans rows UltimaRigaLotto[L - 1] + 1 to
 * UltimaRigaLotto[L]. The bases and the total count design amounts by magnitude and directed
 * amounts only above 2, while the lot sums keep signs and count every directed amount.
 */
#include "basi_lotto_geo.h"

#include <cmath>

#include "numeri_e_stringhe.h"

namespace velto {

namespace {

// Directed amounts of 2 or less do not count in the bases.
constexpr double kSogliaDiretti = 2;

// clang-format off
// The aliquots a to f of subclasses 1 to 4.
constexpr double kAliquote[5][7] = {
    {0, 0,    0,    0,    0,    0,    0},
    {0, 0.05, 0.15, 0.20, 0.40, 0.15, 0.05},
    {0, 0.05, 0.20, 0.15, 0.35, 0.20, 0.05},
    {0, 0.05, 0.20, 0.15, 0.35, 0.20, 0.05},
    {0, 0.05, 0.15, 0.15, 0.40, 0.20, 0.05},
};
// clang-format on

std::string Elenco(const FlagPrestazioniGEO& flag, int da, int a) {
    std::string elenco;
    for (int i = da; i <= a; ++i) {
        // Any nonzero flag selects its letter.
        if (flag[i] == 0)
            continue;
        if (!elenco.empty())
            elenco += "+";
        // 96 + i maps index 1 to 'a' and 5 to 'e'; for example, flags 1 and 3 set in 1..4 give
        // "a+c".
        elenco += static_cast<char>(96 + i);
    }
    return elenco;
}

}  // namespace

void ImportiBaseLottoGEO(int lotto, const CasoGEO& caso, double& baseProgettazione, double& baseDirezioneLavori,
                         double& eccedenzaDiretti) {
    baseProgettazione = 0;
    baseDirezioneLavori = 0;
    eccedenzaDiretti = 0;
    double diretti = 0;
    // For lot 1 the range starts at row 1 because UltimaRigaLotto[0] is 0.
    for (int r = caso.UltimaRigaLotto[lotto - 1] + 1; r <= caso.UltimaRigaLotto[lotto]; ++r) {
        baseProgettazione += std::fabs(caso.Righe[r].ImportoProgetto);
        if (caso.Righe[r].ImportoDiretto > kSogliaDiretti)
            diretti += caso.Righe[r].ImportoDiretto;
    }
    const std::string& tipo = caso.TipologiaParcella;
    // SCISSA returns before the excess is worked out, so its excess stays 0.
    if (tipo == "SCISSA") {
        baseDirezioneLavori = diretti;
        return;
    }
    // Example: design 100 and directed 150 give excess 50 and a NORMALE works-direction base of
    // 150; design 200 and directed 150 give excess 0 and base 200.
    if (diretti > baseProgettazione)
        eccedenzaDiretti = diretti - baseProgettazione;
    if (tipo == "CONSUNTIVA" || tipo == "INTERROTTA")
        baseDirezioneLavori = diretti;
    else
        baseDirezioneLavori = diretti > baseProgettazione ? diretti : baseProgettazione;
}

void SommeImportiLottiGEO(const CasoGEO& caso, TabellaLottiGEO& sommaProgetto, TabellaLottiGEO& sommaDiretti,
                          std::array<std::string, kMassimoLottiGEO + 1>& letteraSottoclasse) {
    // Adds onto whatever the tables already hold, so the caller decides whether they start at
    // zero.
    for (int L = 1; L <= caso.NumeroLotti; ++L) {
        for (int r = caso.UltimaRigaLotto[L - 1] + 1; r <= caso.UltimaRigaLotto[L]; ++r) {
            // Unlike the bases, design amounts keep their sign, and every directed amount counts,
            // even 2 or less.
            sommaProgetto[L] += caso.Righe[r].ImportoProgetto;
            sommaDiretti[L] += caso.Righe[r].ImportoDiretto;
        }
        // The subclass of the lot's last row names the lot, so "3" gives "c".
        const int s = static_cast<int>(Val(caso.Righe[caso.UltimaRigaLotto[L]].Sottoclasse));
        letteraSottoclasse[L] = std::string(1, static_cast<char>(96 + s));
    }
}

double ImportoTotaleLavoriGEO(const CasoGEO& caso) {
    double progetto = 0;
    double diretti = 0;
    // Runs over every row of the case, whatever its lot.
    for (int r = 1; r <= caso.NumeroRighe; ++r) {
        progetto += std::fabs(caso.Righe[r].ImportoProgetto);
        if (caso.Righe[r].ImportoDiretto > kSogliaDiretti)
            diretti += caso.Righe[r].ImportoDiretto;
    }
    // Example: design 500 against directed 600 gives 600.
    return progetto < diretti ? diretti : progetto;
}

void AliquotePrestazioniGEO(const std::string& sottoclasse, const FlagPrestazioniGEO& flag, AliquoteGEO& aliquote,
                            double& sommaProgetto, double& sommaDirezione) {
    aliquote = {};
    const double s = Val(sottoclasse);
    // Any subclass other than 1 to 4 leaves every aliquot at 0, so both sums come out 0.
    if (s == 1 || s == 2 || s == 3 || s == 4) {
        for (int i = 1; i <= 6; ++i) aliquote[i] = kAliquote[static_cast<int>(s)][i];
    }
    // Each flag multiplies its aliquot. For subclass "1" with a to f all set, design is
    // 0.05+0.15+0.20+0.40 = 0.80 and works direction is 0.15+0.05 = 0.20.
    sommaProgetto = flag[1] * aliquote[1] + flag[2] * aliquote[2] + flag[3] * aliquote[3] + flag[4] * aliquote[4];
    sommaDirezione = flag[5] * aliquote[5] + flag[6] * aliquote[6];
}

std::string ElencoPrestazioniProgettoGEO(const FlagPrestazioniGEO& flag) { return Elenco(flag, 1, 4); }

std::string ElencoPrestazioniDirezioneLavoriGEO(const FlagPrestazioniGEO& flag) { return Elenco(flag, 5, 6); }

}  // namespace velto
