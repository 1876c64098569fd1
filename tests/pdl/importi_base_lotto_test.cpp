/*
 * Checks ImportiBaseLottoPDL, which turns the rows of one lotto of a CasoPDL into its design base,
 * works-direction base and excess, and ElencoPrestazioniPDL, which keeps the service letters of
 * one part. Each case of the first test puts lotto 1 on row 1 with amounts of 1e9 and tests lotto
 * 2 on the rows after it. A row of lotto 1 leaking into lotto 2 would therefore show up as a huge
 * base.
 */
#include <gtest/gtest.h>

#include "elenco_prestazioni.h"
#include "importi_base_lotto.h"

namespace velto {
namespace {

// One row's amounts, copied by the loop in this order to ImportoLavori, ImportoEspropri,
// ImportoSuppletivi and ImportoDirezioneLavori.
struct RigaProva {
    double lavori, espropri, suppletivi, direzione;
};

struct CasoBasi {
    const char* tipo;
    std::vector<RigaProva> righe;
    double progetto, direzione, eccedenza;
};

TEST(ImportiBaseLottoPDL, BasiPerTipoDiParcella) {
    const CasoBasi casi[] = {
        // Directed works above the design works: the excess raises both bases.
        {"NORMALE", {{100, 0, 0, 150}}, 150, 150, 50},
        {"NORMALE", {{100, 7, 0, 150}}, 157, 150, 50},
        // With supplementary works the design base stays: the larger of 110 and 150.
        {"NORMALE", {{100, 0, 10, 150}}, 100, 150, 0},
        {"NORMALE", {{100, 0, 10, 80}}, 100, 110, 0},
        {"CONSUNTIVA", {{100, 0, 0, 80}}, 100, 80, 0},
        {"CONSUNTIVA", {{100, 0, 0, 0}}, 100, 0, 0},
        {"CONSUNTIVA", {{100, 0, 10, 80}}, 100, 80, 0},
        // Amounts of 2 or less are no directed works.
        {"SCISSA", {{100, 0, 0, 2}}, 100, 0, 0},
        {"SCISSA", {{100, 0, 0, 300}}, 100, 300, 0},
        {"INTERROTTA", {{100, 0, 10, 60}}, 100, 60, 0},
        // Negative works count by their size; the rows of the lotto add up.
        {"NORMALE", {{-100, 5, 0, 0}, {50, 0, 0, 2.5}}, 155, 150, 0},
    };
    for (const CasoBasi& c : casi) {
        CasoPDL caso;
        caso.TipoParcella = c.tipo;
        caso.NumeroLotti = 2;
        // Lotto 1 is the row before the tested lotto 2.
        caso.UltimaRigaLotto[1] = 1;
        caso.Righe[1].ImportoLavori = 1e9;
        caso.Righe[1].ImportoDirezioneLavori = 1e9;
        int r = 1;
        for (const RigaProva& riga : c.righe) {
            ++r;
            caso.Righe[r].ImportoLavori = riga.lavori;
            caso.Righe[r].ImportoEspropri = riga.espropri;
            caso.Righe[r].ImportoSuppletivi = riga.suppletivi;
            caso.Righe[r].ImportoDirezioneLavori = riga.direzione;
        }
        // The last row of lotto 2: rows are copied from row 2 on, so r ends at 1 plus the number
        // of rows; UltimaRigaLotto holds 16-bit values.
        caso.UltimaRigaLotto[2] = static_cast<std::int16_t>(r);
        const BasiLottoPDL basi = ImportiBaseLottoPDL(caso, 2);
        EXPECT_EQ(basi.BaseProgettazione, c.progetto) << c.tipo << " " << c.righe[0].direzione;
        EXPECT_EQ(basi.BaseDirezioneLavori, c.direzione) << c.tipo << " " << c.righe[0].direzione;
        EXPECT_EQ(basi.EccedenzaDirezione, c.eccedenza) << c.tipo << " " << c.righe[0].direzione;
    }
}

TEST(ImportiBaseLottoPDL, UnLottoSenzaRigheHaBasiNulle) {
    CasoPDL caso;
    caso.NumeroLotti = 2;
    caso.UltimaRigaLotto[1] = 1;
    // Lotto 2 ends where lotto 1 ends, so it has no rows and all three bases are 0, while lotto 1
    // still yields 100.
    caso.UltimaRigaLotto[2] = 1;
    caso.Righe[1].ImportoLavori = 100;
    const BasiLottoPDL basi = ImportiBaseLottoPDL(caso, 2);
    EXPECT_EQ(basi.BaseProgettazione, 0);
    EXPECT_EQ(basi.BaseDirezioneLavori, 0);
    EXPECT_EQ(basi.EccedenzaDirezione, 0);
    EXPECT_EQ(ImportiBaseLottoPDL(caso, 1).BaseProgettazione, 100);
}

TEST(ElencoPrestazioniPDL, LettereDellaParteInOrdineFisso) {
    // Letters a to f belong to "PROGETTO" and g to l to "DL". The result lists them in fixed order
    // whatever the input order, and upper-case letters match nothing.
    EXPECT_EQ(ElencoPrestazioniPDL("a+c+g+l", "PROGETTO"), "a+c");
    EXPECT_EQ(ElencoPrestazioniPDL("a+c+g+l", "DL"), "g+l");
    EXPECT_EQ(ElencoPrestazioniPDL("c+a", "PROGETTO"), "a+c");
    EXPECT_EQ(ElencoPrestazioniPDL("g", "PROGETTO"), "");
    EXPECT_EQ(ElencoPrestazioniPDL("", "DL"), "");
    EXPECT_EQ(ElencoPrestazioniPDL("A+G", "DL"), "");
}

}  // namespace
}  // namespace velto
