// The services table INC.CFG: its reading, the services text and the divisor
// of each Tab. B letter.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avvisi_esempio.h"
#include "cartella_temporanea.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"
#include "prestazioni_inc.h"
#include "righe_in_piu.h"

namespace velto {
namespace {

// Four note lines and `righe` (rows "label",divisor,"comment"), each line
// ending in its comment.
std::string Tabella(const std::string& righe, int n, const std::string& nota1 = "") {
    return "\"" + nota1 + "\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n" + std::to_string(n) + ",\"n\"\r\n" +
           righe;
}

PrestazioniINC Testo(const std::string& righe, int n) {
    test::CartellaTemporanea cartella;
    test::ScriviByte("INC.CFG", Tabella(righe, n));
    return TestoPrestazioniINC(LeggiTabellaINC());
}

using Divisori = std::array<double, 10>;  // a, b, c, d, e, f, g, h, i, l

TEST(PrestazioniINC, TestoEDivisoriDelleLettere) {
    struct Caso {
        const char* nome;
        std::string righe;
        int n;
        std::string testo;
        Divisori divisori;
    };
    const Caso casi[] = {
        {"the example rows",
         "\"a\",1,\"c\"\r\n\"b\",1,\"c\"\r\n\"c\",2,\"c\"\r\n\"h\",0,\"c\"\r\n",
         4,
         "a + b + (1/2)c",
         {1, 1, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"no rows", "", 0, "", {}},
        {"a divisor 0 neither shown nor counted",
         "\"g\",0,\"c\"\r\n\"l\",1,\"c\"\r\n",
         2,
         "l",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"labels that are no letter give no rate",
         "\"A\",1,\"c\"\r\n\"l1\",2,\"c\"\r\n\"collaudo\",1,\"c\"\r\n",
         3,
         "A + (1/2)l1 + collaudo",
         {}},
        {"one letter twice: both shown, the later counts",
         "\"e\",1,\"c\"\r\n\"e\",4,\"c\"\r\n",
         2,
         "e + (1/4)e",
         {0, 0, 0, 0, 4, 0, 0, 0, 0, 0}},
        {"divisors 0.5 and 2.5",
         "\"d\",0.5,\"c\"\r\n\"i\",2.5,\"c\"\r\n",
         2,
         "(1/0,5)d + (1/2,5)i",
         {0, 0, 0, 0.5, 0, 0, 0, 0, 2.5, 0}},
    };
    for (const Caso& c : casi) {
        const PrestazioniINC p = Testo(c.righe, c.n);
        EXPECT_EQ(p.PrestazioniRiconosciute, c.testo) << c.nome;
        EXPECT_EQ(p.DivisoreLettera, c.divisori) << c.nome;
    }
}

// A note is printed cut to 71 characters, then without outer blanks; the
// cut counts characters, not bytes.
TEST(PrestazioniINC, NoteTagliateA71CaratteriESenzaBlank) {
    const std::string ottanta = "  " + std::string(68, 'x') + "  yyyyyyyy";  // 80 characters
    EXPECT_EQ(NotaStampata(ottanta), std::string(68, 'x'));
    EXPECT_EQ(NotaStampata(std::string(70, 'x') + "\xc3\xa0" + "zz"), std::string(70, 'x') + "\xc3\xa0");
    EXPECT_EQ(NotaStampata("   "), "");

    test::CartellaTemporanea cartella;
    test::ScriviByte("INC.CFG", Tabella("", 0, std::string(80, 'n')));
    EXPECT_EQ(LeggiTabellaINC().RigaNota[0], std::string(80, 'n'));
}

TEST(PrestazioniINC, UnaTabellaMalformataERifiutataNominandoLa) {
    const std::string riga = "\"a\",1,\"c\"\r\n";
    std::string undici;
    for (int k = 0; k < 11; ++k) undici += riga;
    const std::string casi[] = {
        Tabella(riga, 2),                                                        // short
        Tabella(undici, 11),                                                     // more than 10 rows
        Tabella("\"a\",\"uno\",\"c\"\r\n", 1),                                   // a divisor that is no number
        Tabella("\"a\",-1,\"c\"\r\n", 1),                                        // a negative divisor
        Tabella("\"a\",1\r\n\"b\",1,\"c\"\r\n", 2),                              // a row's comment missing
        "\"\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n0,\"n\"\r\n",         // a note's comment missing
        "\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n\"\",\"n\"\r\n1\r\n" + riga,  // the count's comment missing
    };
    for (const std::string& byte : casi) {
        test::CartellaTemporanea cartella;
        test::ScriviByte("INC.CFG", byte);
        try {
            LeggiTabellaINC();
            ADD_FAILURE() << byte;
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), "INC.CFG") << byte;
        }
    }
    test::CartellaTemporanea cartella;
    EXPECT_THROW(LeggiTabellaINC(), ErroreFile);  // missing
}

// A service added without raising the count is refused, naming the count
// and the rows found; blank lines after the last row are no rows.
TEST(PrestazioniINC, RigheOltreIlConteggio) {
    const std::string righe = "\"a\",1,\"c\"\r\n\"b\",2,\"c\"\r\n";
    for (const auto& caso : test::CasiRigheInPiu(Tabella(righe, 2), "\"c\",1,\"c\"\r\n", 2, "IL DATO N. 9 (RIGA 5) ")) {
        SCOPED_TRACE(caso.nome);
        test::CartellaTemporanea cartella;
        test::ScriviByte("INC.CFG", caso.byte);
        try {
            EXPECT_EQ(LeggiTabellaINC().Prestazioni.size(), 2u);
            EXPECT_FALSE(caso.motivo) << "read whole";
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.messaggio(), "IL FILE INC.CFG NON È LEGGIBILE:\n\n" + caso.motivo.value_or(""));
        }
    }
}

// The example shipped with the program reads as the example rows, and is
// told as an example read for the statement.
TEST(PrestazioniINC, LEsempioDistribuitoSiLegge) {
    const auto file = velto::test::CartellaEsempi() / "INC.CFG";
    velto::test::AvvisiEsempio avvisi;
    const TabellaINC tabella = LeggiTabellaINC(file);
    EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{file.string() + " per il calcolo"});
    EXPECT_EQ(tabella.RigaNota, (std::array<std::string, 4>{}));
    EXPECT_EQ(TestoPrestazioniINC(tabella).PrestazioniRiconosciute, "a + b + (1/2)c");
}

}  // namespace
}  // namespace velto
