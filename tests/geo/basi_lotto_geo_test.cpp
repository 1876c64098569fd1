// Lot bases, works sums and total, service aliquots and lists of a
// geotechnical case.
#include "basi_lotto_geo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace velto {
namespace {

// One lot of the given rows (design, directed), subclass "1".
CasoGEO UnLotto(const std::string& tipologia, std::initializer_list<std::pair<double, double>> righe) {
    CasoGEO caso;
    caso.TipologiaParcella = tipologia;
    caso.NumeroLotti = 1;
    for (const auto& riga : righe) {
        ++caso.NumeroRighe;
        caso.Righe[caso.NumeroRighe].Sottoclasse = "1";
        caso.Righe[caso.NumeroRighe].ImportoProgetto = riga.first;
        caso.Righe[caso.NumeroRighe].ImportoDiretto = riga.second;
    }
    caso.PeriodiLotto[1] = caso.NumeroRighe;
    caso.UltimaRigaLotto[1] = caso.NumeroRighe;
    return caso;
}

TEST(BasiLottoGEO, BasiEdEccedenza) {
    const struct {
        CasoGEO caso;
        double progettazione, direzione, eccedenza;
    } casi[] = {
        {UnLotto("NORMALE", {{100, 0}, {-40, 0}}), 140, 140, 0},
        {UnLotto("NORMALE", {{100, 150}, {0, 1}}), 100, 150, 50},
        {UnLotto("INTERROTTA", {{100, 150}, {0, 2}}), 100, 150, 50},
        {UnLotto("CONSUNTIVA", {{200, 150}}), 200, 150, 0},
        {UnLotto("SCISSA", {{100, 150}}), 100, 150, 0},
        {UnLotto("NORMALE", {{100, 2.5}}), 100, 100, 0},
        {UnLotto("CONSUNTIVA", {{0, 2.5}, {0, 2}}), 0, 2.5, 2.5},
        {UnLotto("SCISSA", {{0, 2.0}}), 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso.TipologiaParcella + " " + std::to_string(c.direzione));
        double p = -1, d = -1, e = -1;
        ImportiBaseLottoGEO(1, c.caso, p, d, e);
        EXPECT_EQ(p, c.progettazione);
        EXPECT_EQ(d, c.direzione);
        EXPECT_EQ(e, c.eccedenza);
    }
}

// The sums keep the sign of the design amounts and every directed amount;
// the letter is the subclass of the lot's last row. The total is the larger
// of the absolute design amounts and the directed amounts above 2.
TEST(BasiLottoGEO, SommeETotale) {
    CasoGEO caso = UnLotto("NORMALE", {{100, 0}, {-40, 0}, {100, 150}, {0, 1}});
    caso.NumeroLotti = 2;
    caso.UltimaRigaLotto[1] = 2;
    caso.UltimaRigaLotto[2] = 4;
    caso.Righe[4].Sottoclasse = "3";
    TabellaLottiGEO progetto{};
    TabellaLottiGEO diretti{};
    progetto[2] = 5;  // added to what the table holds
    std::array<std::string, kMassimoLottiGEO + 1> lettera{};
    SommeImportiLottiGEO(caso, progetto, diretti, lettera);
    EXPECT_EQ(progetto[1], 60);
    EXPECT_EQ(diretti[1], 0);
    EXPECT_EQ(progetto[2], 105);
    EXPECT_EQ(diretti[2], 151);
    EXPECT_EQ(lettera[1], "a");
    EXPECT_EQ(lettera[2], "c");

    EXPECT_EQ(ImportoTotaleLavoriGEO(UnLotto("NORMALE", {{100, 0}, {-300, 250}})), 400);
    EXPECT_EQ(ImportoTotaleLavoriGEO(UnLotto("NORMALE", {{100, 250}, {0, 2}})), 250);
    EXPECT_EQ(ImportoTotaleLavoriGEO(CasoGEO{}), 0);
}

FlagPrestazioniGEO Flag(const std::string& lettere) {
    FlagPrestazioniGEO flag{};
    for (char c : lettere) ++flag[c - 96];
    return flag;
}

TEST(BasiLottoGEO, AliquoteEdElenchi) {
    const struct {
        const char* sottoclasse;
        const char* lettere;
        double progetto, direzione;
        const char* elencoProgetto;
        const char* elencoDirezione;
    } casi[] = {
        {"2", "abe", 0.25, 0.20, "a+b", "e"},
        {"1", "abcdef", 0.05 + 0.15 + 0.20 + 0.40, 0.15 + 0.05, "a+b+c+d", "e+f"},
        {"4", "cf", 0.15, 0.05, "c", "f"},
        {"3", "", 0, 0, "", ""},
        {"5", "abcdef", 0, 0, "a+b+c+d", "e+f"},  // no such subclass: all 0
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.sottoclasse) + " " + c.lettere);
        AliquoteGEO aliquote;
        aliquote.fill(9);  // never the aliquots of a row before
        double progetto = -1, direzione = -1;
        AliquotePrestazioniGEO(c.sottoclasse, Flag(c.lettere), aliquote, progetto, direzione);
        EXPECT_DOUBLE_EQ(progetto, c.progetto);
        EXPECT_DOUBLE_EQ(direzione, c.direzione);
        EXPECT_EQ(ElencoPrestazioniProgettoGEO(Flag(c.lettere)), c.elencoProgetto);
        EXPECT_EQ(ElencoPrestazioniDirezioneLavoriGEO(Flag(c.lettere)), c.elencoDirezione);
    }
    AliquoteGEO aliquote;
    double progetto = 0, direzione = 0;
    AliquotePrestazioniGEO("4", Flag(""), aliquote, progetto, direzione);
    EXPECT_EQ(aliquote, (AliquoteGEO{0, 0.05, 0.15, 0.15, 0.40, 0.20, 0.05}));
}

}  // namespace
}  // namespace velto
