// The tariff file of the static-testing fee: the shipped examples read, a
// file may end after any whole table, and every malformed variant is
// refused naming the file and the item.
#include "tariffa_cos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "avvisi_esempio.h"
#include "cartella_temporanea.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"

namespace velto {
namespace {

// Header of a tariff file: five period names, five title/description pairs and the rounding step
// 1000, each value followed by its comment item, in CRLF lines.
const std::string kTesta =
    "\"Periodo uno\",\"c\"\r\n\"\",\"c\"\r\n\"\",\"c\"\r\n\"\",\"c\"\r\n\"\",\"c\"\r\n"
    "\"Var1\",\"c\",\"Descr1\",\"c\"\r\n\"\",\"c\",\"\",\"c\"\r\n\"\",\"c\",\"\",\"c\"\r\n"
    "\"\",\"c\",\"\",\"c\"\r\n\"\",\"c\",\"\",\"c\"\r\n1000,\"passo\"\r\n";
// One table: kind, 3 points, minimum 50000 and excess 0.5, then all three amounts before all three
// values.
const std::string kTabella =
    "\"PERCENTUALE\",\"c\",3,\"c\",50000,\"c\",0.5,\"c\"\r\n"
    "0,\"c\"\r\n100000000,\"c\"\r\n200000000,\"c\"\r\n9,\"c\"\r\n5,\"c\"\r\n3,\"c\"\r\n";

// Both read, and each is told as an example once, for what its first reading
// was for.
TEST(TariffaCOS, EsempiDistribuitiSiLeggono) {
    const auto cartella = velto::test::CartellaEsempi();
    velto::test::AvvisiEsempio avvisi;
    // CS1 is read first for insertion, so its one warning says "per l'inserimento" and the later
    // reading for calculation adds none.
    LeggiTariffaCOS(cartella / "CS1.CFG", UsoTabella::Inserimento);
    const TariffaCOS cs1 = LeggiTariffaCOS(cartella / "CS1.CFG", UsoTabella::Calcolo);
    ASSERT_EQ(cs1.Tabelle.size(), 5u);
    // Periods and tables are numbered from 1, so with five tables index 5 is the last period.
    EXPECT_EQ(cs1.NomiPeriodi[5], "D.M. 11-giugno-1987");
    EXPECT_EQ(cs1.Passo, 0);
    EXPECT_TRUE(cs1.Tabella(4).Onorario());
    EXPECT_GT(cs1.Tabella(5).Eccedenza, 0);
    EXPECT_GT(cs1.Tabella(5).Minimo, 0);
    for (int v = 1; v <= 5; ++v) EXPECT_FALSE(cs1.Titoli[v].empty());
    const TariffaCOS cs2 = LeggiTariffaCOS(cartella / "CS2.CFG", UsoTabella::Calcolo);
    ASSERT_EQ(cs2.Tabelle.size(), 1u);
    EXPECT_EQ(cs2.NomiPeriodi[1], "D.M. 4-aprile-2001");
    // All five period names are read even when the file holds one table, so an unused name is
    // empty.
    EXPECT_EQ(cs2.NomiPeriodi[2], "");
    EXPECT_EQ(avvisi.avvisi, (std::vector<std::string>{(cartella / "CS1.CFG").string() + " per l'inserimento",
                                                       (cartella / "CS2.CFG").string() + " per il calcolo"}));
}

TEST(TariffaCOS, FinisceDopoUnaTabellaIntera) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("CS1.CFG", kTesta);
    // A file may end right after the rounding step: it reads with no tables.
    EXPECT_TRUE(LeggiTariffaCOS("CS1.CFG", UsoTabella::Calcolo).Tabelle.empty());
    test::ScriviByte("CS1.CFG", kTesta + kTabella + kTabella);
    const TariffaCOS tariffa = LeggiTariffaCOS("CS1.CFG", UsoTabella::Calcolo);
    EXPECT_EQ(tariffa.NomiPeriodi[1], "Periodo uno");
    EXPECT_EQ(tariffa.Titoli[1], "Var1");
    EXPECT_EQ(tariffa.Descrizioni[1], "Descr1");
    EXPECT_EQ(tariffa.Passo, 1000);
    ASSERT_EQ(tariffa.Tabelle.size(), 2u);
    const TabellaCOS& tabella = tariffa.Tabella(2);
    EXPECT_EQ(tabella.Tipo, "PERCENTUALE");
    // Unlike table 4 of CS1, this table is not a fee table.
    EXPECT_FALSE(tabella.Onorario());
    EXPECT_EQ(tabella.Minimo, 50000);
    EXPECT_EQ(tabella.Eccedenza, 0.5);
    EXPECT_EQ(tabella.Importi, (std::vector<double>{0, 100000000, 200000000}));
    EXPECT_EQ(tabella.Valori, (std::vector<double>{9, 5, 3}));
    // Asking for a period with no table throws from the accessor, and the error still names the
    // file the tariff came from.
    try {
        tariffa.Tabella(3);
        ADD_FAILURE();
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "CS1.CFG");
        EXPECT_NE(errore.motivo().find("PERIODO TARIFFARIO 3"), std::string::npos) << errore.motivo();
    }
}

TEST(TariffaCOS, FileMalformatoRifiutato) {
    test::CartellaTemporanea cartella;
    const std::string punti = "0,\"c\"\r\n100,\"c\"\r\n";
    const std::string valori = "1,\"c\"\r\n2,\"c\"\r\n";
    struct Caso {
        std::string byte;
        const char* motivo;
    };
    // Each case pairs the file's bytes with a fragment its refusal must contain. Cutting the last
    // 14 bytes removes exactly `1000,"passo"\r\n`. Tables of 1 and of 21 points are both refused
    // while 2 and 3 read. Amounts 0 then 0 fail because each amount must be greater than the one
    // before. Six whole tables are refused.
    const Caso casi[] = {
        {kTesta.substr(0, kTesta.size() - 14), "FINISCE"},  // no rounding step
        {kTesta + "\"P\",\"c\",1,\"c\",0,\"c\",0,\"c\"\r\n0,\"c\"\r\n1,\"c\"\r\n", "FUORI DAI LIMITI"},  // 1 point
        {kTesta + "\"P\",\"c\",21,\"c\",0,\"c\",0,\"c\"\r\n", "FUORI DAI LIMITI"},                       // 21 points
        {kTesta + "\"P\",\"c\",2,\"c\",0,\"c\",0,\"c\"\r\n0,\"c\"\r\n0,\"c\"\r\n" + valori, "NON È MAGGIORE"},
        {kTesta + "\"P\",\"c\",2,\"c\",0,\"c\",0,\"c\"\r\n" + punti + "1,\"c\"\r\n", "FINISCE"},  // table cut
        {kTesta + "\"P\",\"c\",2,\"c\",-1,\"c\",0,\"c\"\r\n" + punti + valori, "NEGATIVO"},       // minimum
        {kTesta + "\"P\",\"c\",2,\"c\",0,\"c\",0,\"c\"\r\n\"zero\",\"c\"\r\n", "NON È UN NUMERO"},
        {kTesta + kTabella + kTabella + kTabella + kTabella + kTabella + kTabella, "QUINTO"},
    };
    // Every case overwrites the same file, so a refusal cannot come from an earlier case's bytes.
    for (const Caso& caso : casi) {
        test::ScriviByte("CS2.CFG", caso.byte);
        try {
            LeggiTariffaCOS("CS2.CFG", UsoTabella::Calcolo);
            ADD_FAILURE() << "read: " << caso.byte;
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), "CS2.CFG");
            EXPECT_NE(errore.motivo().find(caso.motivo), std::string::npos) << errore.motivo();
        }
    }
    // A missing file is refused with the same error type as a malformed one.
    std::filesystem::remove("CS2.CFG");
    EXPECT_THROW(LeggiTariffaCOS("CS2.CFG", UsoTabella::Calcolo), ErroreFile);
}

}  // namespace
}  // namespace velto
