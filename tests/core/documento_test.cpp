#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cartella_temporanea.h"
#include "documento.h"
#include "documento_letto.h"
#include "errore_file.h"

namespace {

using velto::Documento;

TEST(Documento, ColonneDellaRiga) {
    Documento d;
    d.scrivi(3, "abc");  // blanks up to column 3
    d.scrivi(10, "X");   // the line holds 5 characters: pad to column 10
    d.scrivi(11, "Y");   // holds 10: goes on with no blank
    d.scrivi(11, "Z");   // holds 11, column 11 is taken: new line
    d.fineRiga();
    d.scrivi(0, "a");   // a column below 1 counts as 1
    d.scrivi(-4, "b");  // ... and on a line already holding text it starts a new one
    d.riga();
    d.riga(5, "\xE2\x82\xAC 1");  // the Euro sign is one character
    d.riga();
    EXPECT_EQ(velto::test::TestoLetto(d.byte()),
              "  abc    XY\r\n"
              "          Z\r\n"
              "a\r\n"
              "b\r\n"
              "    \x80 1\r\n"
              "\r\n");
}

TEST(Documento, ImportoAllaColonna56) {
    Documento d;
    // A fee line: the label, then the money column at 56 ("L. " and 14
    // characters for 12,345,678 Lire): "Per PROGETTAZIONE" is 17 characters,
    // so 38 blanks fill columns 18 to 55.
    d.scrivi("Per PROGETTAZIONE");
    d.riga(56, "L.     12.345.678");
    // A label of 56 characters: the amount goes to column 56 of the next line.
    const std::string etichetta = "Rid. del 12,5% Art.4 comma 12bis L. 155/89 sugli Onorari";
    ASSERT_EQ(etichetta.size(), 56u);
    d.scrivi(etichetta);
    d.riga(56, "L.      2.000.000");
    // An accented label counts characters, not bytes: "MISURE E CONTABILITÀ" is 20.
    d.scrivi("MISURE E CONTABILIT\xC3\x80");
    EXPECT_EQ(d.lunghezzaRiga(), 20);
    d.riga(25, "x");
    EXPECT_EQ(velto::test::TestoLetto(d.byte()), "Per PROGETTAZIONE" + std::string(38, ' ') + "L.     12.345.678\r\n" +
                                                     etichetta + "\r\n" + std::string(55, ' ') +
                                                     "L.      2.000.000\r\n" + "MISURE E CONTABILIT\xC0" +
                                                     std::string(4, ' ') + "x\r\n");
}

TEST(Documento, TestoConInterruzioneDiRiga) {
    Documento d;
    d.scrivi("prima\r\nab");
    EXPECT_EQ(d.lunghezzaRiga(), 2);
    d.scrivi(5, "c");
    EXPECT_EQ(d.testo(), "prima\r\nab  c");
}

TEST(Documento, SalvaIlFileIntero) {
    velto::test::CartellaTemporanea cartella;
    velto::test::ScriviByte("OUT_PDL.DOC", "vecchio");
    Documento d;
    d.riga(15, "PARCELLA DELLE COMPETENZE PROFESSIONALI");
    d.scrivi("senza fine");
    d.salva("OUT_PDL.DOC");
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_PDL.DOC"),
              std::string(14, ' ') + "PARCELLA DELLE COMPETENZE PROFESSIONALI\r\nsenza fine");
    EXPECT_THROW(d.salva("manca/OUT_PDL.DOC"), velto::ErroreFile);
}

// The bytes on disk: the UTF-8 byte-order mark, then UTF-8 with CR LF, the
// characters and columns those of the Windows-1252 file the program wrote
// before (a character the code page lacks still prints as '?').
TEST(Documento, Utf8ConLaMarcaSulDisco) {
    velto::test::CartellaTemporanea cartella;
    Documento d;
    d.riga("dovute da : Comune di Forl\xC3\xAC");            // Forlì
    d.riga(3, "n.\xC2\xB0 143 \xC2\xABG. Pascoli\xC2\xBB");  // n.° 143 «G. Pascoli»
    d.scrivi("Societ\xC3\xA0 \xCE\xA9");                     // Società Ω
    d.riga(12, "\xE2\x82\xAC 5");                            // € at column 12
    d.salva("OUT_PDL.DOC");
    EXPECT_EQ(velto::test::LeggiByte("OUT_PDL.DOC"),
              "\xEF\xBB\xBF"
              "dovute da : Comune di Forl\xC3\xAC\r\n"
              "  n.\xC2\xB0 143 \xC2\xABG. Pascoli\xC2\xBB\r\n"
              "Societ\xC3\xA0 ?  \xE2\x82\xAC 5\r\n");
    // What the user reads is the text of the Windows-1252 file of before.
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_PDL.DOC"),
              "dovute da : Comune di Forl\xEC\r\n  n.\xB0 143 \xABG. Pascoli\xBB\r\nSociet\xE0 ?  \x80 5\r\n");
}

// An appended document follows the file's text: one the program wrote keeps
// its single mark, a missing file counts as empty, a Windows-1252 document of
// an earlier installation turns UTF-8 whole; a name that holds no readable
// file is left alone.
TEST(Documento, AccodaAlFile) {
    velto::test::CartellaTemporanea cartella;
    Documento d;
    d.riga("Caso \xC3\x81");  // "Caso Á"
    d.accoda("OUT.DOC");
    EXPECT_EQ(velto::test::LeggiByte("OUT.DOC"),
              "\xEF\xBB\xBF"
              "Caso \xC3\x81\r\n");
    d.accoda("OUT.DOC");
    EXPECT_EQ(velto::test::LeggiByte("OUT.DOC"),
              "\xEF\xBB\xBF"
              "Caso \xC3\x81\r\nCaso \xC3\x81\r\n");
    velto::test::ScriviByte("VECCHIO.DOC", "Citt\xE0 \x80\r\n");
    d.accoda("VECCHIO.DOC");
    EXPECT_EQ(velto::test::LeggiByte("VECCHIO.DOC"),
              "\xEF\xBB\xBF"
              "Citt\xC3\xA0 \xE2\x82\xAC\r\nCaso \xC3\x81\r\n");
    std::filesystem::create_directory("CARTELLA.DOC");
    EXPECT_THROW(d.accoda("CARTELLA.DOC"), velto::ErroreFile);
    EXPECT_TRUE(std::filesystem::is_directory("CARTELLA.DOC"));
}

}  // namespace
