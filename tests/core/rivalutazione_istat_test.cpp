#include "rivalutazione_istat.h"

#include "avvisi_esempio.h"
#include "cartella_temporanea.h"
#include "errore_calcolo.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Base years of the real index: 1980 up to 1985, 1985 up to 1989, 1989 up to
// 1992, 1992 up to 1995, 1995 after.
int Base(int anno) {
    return anno <= 1985 ? 1980 : anno <= 1989 ? 1985 : anno <= 1992 ? 1989 : anno <= 1995 ? 1992 : 1995;
}

// IND.CFG with the index of month m of year y equal to (y - 1900) + m, so
// that every expectation below can be worked out by hand; `ritocca` may
// change one year's line (y, line).
std::string FileIndici(int ultimoAnno = 2001, const std::function<std::string(int, std::string)>& ritocca = {}) {
    std::string testo = "\"Indici, intestazione qualsiasi\"\r\n";
    for (int anno = 1981; anno <= ultimoAnno; ++anno) {
        std::string riga = "\"anno " + std::to_string(anno) + ", etichetta\"," + std::to_string(Base(anno));
        for (int mese = 1; mese <= 12; ++mese) riga += "," + std::to_string(anno - 1900 + mese);
        testo += (ritocca ? ritocca(anno, riga) : riga) + "\r\n";
    }
    return testo;
}

TEST(PercentualeRivalutazione, CoefficientiDiRaccordo) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte("IND.CFG", FileIndici());
    const double c = 1.0009;
    struct Caso {
        int anno1, mese1, anno2, mese2;
        double perc;
    };
    const Caso casi[] = {
        {1993, 1, 1995, 6, (101.0 / 94 * 1 - 1) * 100},  // same base 1992
        {1993, 1, 1993, 1, 0},
        {1992, 3, 1992, 3, (95.0 / 95 * (1 / c) - 1) * 100},  // 1989 base, 1992 after January
        {1990, 5, 1992, 1, (93.0 / 95 * 1 - 1) * 100},
        {1990, 5, 1992, 3, (95.0 / 95 * (1 / c) - 1) * 100},
        {1987, 2, 1997, 4, (101.0 / 89 * 1.6864 - 1) * 100},  // 1985 -> 1995
        {1981, 1, 1986, 1, (87.0 / 82 * 1.907 - 1) * 100},    // 1980 -> 1985
        {1990, 1, 1996, 1, (97.0 / 91 * 1.3579 - 1) * 100},   // 1989 -> 1995, start 1990
        {1992, 1, 1996, 1, (97.0 / 93 * 1.3579 - 1) * 100},   // start January 1992
        {1992, 2, 1996, 1, (97.0 / 94 * (1.3579 / c) - 1) * 100},
        {1991, 12, 1993, 1, (94.0 / 103 * 1.1901 - 1) * 100},
        {1992, 6, 1994, 1, (95.0 / 98 * (1.1901 / c) - 1) * 100},
    };
    for (const auto& k : casi) {
        double perc = -1;
        velto::PercentualeRivalutazione(k.anno1, k.mese1, k.anno2, k.mese2, perc);
        EXPECT_EQ(perc, k.perc) << k.mese1 << "/" << k.anno1 << " -> " << k.mese2 << "/" << k.anno2;
    }
}

TEST(PercentualeRivalutazione, FileIllegibileODatiFuoriTabella) {
    const auto sostituisci = [](std::string da, std::string a) {
        return [=](int, std::string riga) {
            const auto p = riga.find(da);
            return p == std::string::npos ? riga : riga.replace(p, da.size(), a);
        };
    };
    struct Caso {
        const char* motivo;
        std::string file;  // empty: no IND.CFG at all
        int anno1, mese1, anno2, mese2;
    };
    const Caso casi[] = {
        {"mancante", "", 1993, 1, 1995, 1},
        {"corto", FileIndici(2000), 1993, 1, 1995, 1},
        {"una riga in piu'", FileIndici() + FileIndici().substr(FileIndici().rfind("\"anno")), 1993, 1, 1995, 1},
        {"indice non numerico", FileIndici(2001, sostituisci(",100,", ",abc,")), 1993, 1, 1995, 1},
        {"anno base non intero", FileIndici(2001, sostituisci(",1992,", ",\"1992\",")), 1993, 1, 1995, 1},
        {"indice zero", FileIndici(2001, sostituisci(",94,", ",0,")), 1993, 1, 1995, 1},
        {"base senza raccordo", FileIndici(2001, sostituisci(",1992,", ",1991,")), 1993, 1, 1996, 1},
    };
    for (const auto& c : casi) {
        velto::test::CartellaTemporanea cartella;
        if (!c.file.empty())
            velto::test::ScriviByte("IND.CFG", c.file);
        double perc = 12.5;
        try {
            velto::PercentualeRivalutazione(c.anno1, c.mese1, c.anno2, c.mese2, perc);
            ADD_FAILURE() << c.motivo << ": nessun errore";
        } catch (const velto::ErroreFile& e) {
            EXPECT_EQ(e.file(), "IND.CFG") << c.motivo;
        }
        EXPECT_EQ(perc, 12.5) << c.motivo;
    }
}

// Dates the table cannot take are the case's, not the file's: the message
// says which year or month, or that the start follows the end.
TEST(PercentualeRivalutazione, DateFuoriTabellaDette) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte("IND.CFG", FileIndici());
    struct Caso {
        int anno1, mese1, anno2, mese2;
        const char* messaggio;
    };
    const Caso casi[] = {
        {1980, 12, 1993, 1, "L'ANNO 1980 NON È NELLA TABELLA DEGLI INDICI ISTAT (IND.CFG), CHE VA DAL 1981 AL 2001"},
        {1993, 1, 2002, 1, "L'ANNO 2002 NON È NELLA TABELLA DEGLI INDICI ISTAT (IND.CFG), CHE VA DAL 1981 AL 2001"},
        {1993, 0, 1993, 1, "IL MESE 0 DEL 1993 NON ESISTE"},
        {1993, 1, 1993, 13, "IL MESE 13 DEL 1993 NON ESISTE"},
        {1996, 5, 1993, 2,
         "LA DATA INIZIALE DELLA RIVALUTAZIONE ISTAT (05/1996) È SUCCESSIVA ALLA DATA FINALE (02/1993)"},
        {1995, 11, 1995, 10,
         "LA DATA INIZIALE DELLA RIVALUTAZIONE ISTAT (11/1995) È SUCCESSIVA ALLA DATA FINALE (10/1995)"},
    };
    for (const Caso& c : casi) {
        double perc = 12.5;
        try {
            velto::PercentualeRivalutazione(c.anno1, c.mese1, c.anno2, c.mese2, perc);
            ADD_FAILURE() << c.messaggio << ": nessun errore";
        } catch (const velto::ErroreCalcolo& e) {
            EXPECT_STREQ(e.what(), c.messaggio);
        }
        EXPECT_EQ(perc, 12.5) << c.messaggio;
    }
}

// An index typed the Italian way in the 1990 line (line 11), 100,5 for
// 100.5: that line holds one item more, and the year label that opens the
// next line reads a number. The message names line 11 and the decimal point.
TEST(PercentualeRivalutazione, VirgolaDecimaleNegliIndici) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte("IND.CFG", FileIndici(2001, [](int anno, std::string riga) {
                                return anno == 1990 ? riga.replace(riga.find(",95,"), 4, ",95,5,") : riga;
                            }));
    double perc = 0;
    try {
        velto::PercentualeRivalutazione(1993, 1, 1995, 1, perc);
        ADD_FAILURE() << "read";
    } catch (const velto::ErroreFile& e) {
        EXPECT_EQ(e.motivo(),
                  "LA RIGA 11 HA UN DATO IN PIÙ DEL PREVISTO: I DECIMALI DEI FILE DI CONFIGURAZIONE SI "
                  "SCRIVONO CON IL PUNTO (15.5), NON CON LA VIRGOLA");
    }
}

// The file that comes with the program reads as the routine expects, and
// is told as an example read for the calculation.
TEST(PercentualeRivalutazione, FileDiEsempioDelProgramma) {
    const auto esempio = velto::test::CartellaEsempi() / "IND.CFG";
    velto::test::CartellaTemporanea cartella;
    std::filesystem::copy_file(esempio, "IND.CFG");
    velto::test::AvvisiEsempio avvisi;
    double perc = 0;
    velto::PercentualeRivalutazione(1993, 1, 2001, 3, perc);
    EXPECT_GT(perc, 0);
    EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{"IND.CFG per il calcolo"});
}

}  // namespace
