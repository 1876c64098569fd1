/*
 * Checks the fee header and the summary, which both print into the document channel of the global
 * state Gen. Each fixture resets Gen to a fresh StatoGenerale and opens the channel on OUT.DOC
 * before anything prints. Documento turns the channel's bytes back into text for comparison. The
 * header tests also need UTENTE.DAG and a header file, while the summary tests need no files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "documento_letto.h"
#include "errore_file.h"
#include "stampa_intestazione.h"
#include "stampa_riepilogo.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::ScriviByte;

// Fourteen items on eleven lines, as start-up writes the file: readers take items.
const std::string kUtente =
    "\"Rossi Mario\"\r\n\"\"\r\n\"\"\r\n\"Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
    "\"Roma\",\"\",\"\",\"Ingegnere\"\r\n";

class Intestazione : public ::testing::Test {
protected:
    void SetUp() override {
        // Gen is global, so it is reset first: a ModoLire, DecimaliImporti or open channel left by
        // an earlier test would change what these routines print.
        Gen = velto::StatoGenerale{};
        Gen.CanaleDocumento.Apri("OUT.DOC");
        ScriviByte("UTENTE.DAG", kUtente);
    }
    std::string Documento() const { return velto::test::TestoLetto(Gen.CanaleDocumento.byte()); }

    velto::test::CartellaTemporanea cartella_;
};

// The header has six lines when the third and fourth header items are empty. The first item
// follows "dovute da : ", then the profession and the first UTENTE.DAG item follow "all' ". The
// title argument is the fifth line and the second item is the sixth.
const std::string kTesta =
    "              PARCELLA DELLE COMPETENZE PROFESSIONALI\r\n"
    "  ( Legge 2-marzo-1949 n.\xB0 143 e succes. modifiche ed integrazioni )\r\n"
    "dovute da : Comune di Roma\r\n"
    "all' Ingegnere Rossi Mario\r\n"
    "Per le prestazioni sottoelencate relative a :\r\n"
    "Scuola media\r\n";

TEST_F(Intestazione, SeiRigheSenzaDocumentiENote) {
    // Four items on four lines, the last two empty: readers take items, so the next test's single
    // line gives the same result.
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"Scuola media\"\r\n\"\"\r\n\"\"\r\n");
    velto::StampaIntestazione("INT_PDL.DAP", "Per le prestazioni sottoelencate relative a :");
    EXPECT_EQ(Documento(), kTesta);
}

TEST_F(Intestazione, OttoRigheConDocumentiENote) {
    // The four items on one line, a comma inside a text, È in Windows-1252.
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\",\"Scuola media\",\"Delibera n. 5, 2002\",\"Nota \xC8\"\r\n");
    velto::StampaIntestazione("INT_PDL.DAP", "Per le prestazioni sottoelencate relative a :");
    // Non-empty third and fourth items each add one line after the six, byte for byte, inner comma
    // included.
    EXPECT_EQ(Documento(), kTesta + "Delibera n. 5, 2002\r\nNota \xC8\r\n");
}

TEST_F(Intestazione, ProfessioneVuotaStampataComeIngegnere) {
    std::string utente = kUtente;
    // The 11 characters are the profession with its quotes; an empty quoted item keeps the count
    // at fourteen.
    utente.replace(utente.find("\"Ingegnere\""), 11, "\"\"");
    ScriviByte("UTENTE.DAG", utente);
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"Scuola media\"\r\n\"\"\r\n\"\"\r\n");
    velto::StampaIntestazione("INT_PDL.DAP", "Per le prestazioni sottoelencate relative a :");
    EXPECT_EQ(Documento(), kTesta);
}

// Both files are read before anything is written. Three header items give an error naming
// INT_PDL.DAP, and a one-item UTENTE.DAG gives one naming that file. Either way the document stays
// empty.
TEST_F(Intestazione, FileCortiFermanoLIntestazione) {
    ScriviByte("INT_PDL.DAP", "\"Comune di Roma\"\r\n\"Scuola media\"\r\n\"\"\r\n");
    try {
        velto::StampaIntestazione("INT_PDL.DAP", "titolo");
        ADD_FAILURE();
    } catch (const velto::ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "INT_PDL.DAP");
    }
    ScriviByte("INT_PDL.DAP", "\"a\",\"b\",\"c\",\"d\"\r\n");
    ScriviByte("UTENTE.DAG", "\"Rossi Mario\"\r\n");
    try {
        velto::StampaIntestazione("INT_PDL.DAP", "titolo");
        ADD_FAILURE();
    } catch (const velto::ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "UTENTE.DAG");
    }
    EXPECT_EQ(Documento(), "");
}

class Riepilogo : public ::testing::Test {
protected:
    void SetUp() override {
        Gen = velto::StatoGenerale{};
        Gen.CanaleDocumento.Apri("OUT.DOC");
    }
    std::string Documento() const { return velto::test::TestoLetto(Gen.CanaleDocumento.byte()); }
};

const std::string kRiepilogo = "============================== RIEPILOGO ===============================\r\n";

TEST_F(Riepilogo, RigheNonNulleInLire) {
    // With ModoLire at -1 the routine sets DecimaliImporti from -2 to 0. It also cuts the caller's
    // first amount in place, 1000000.7 to 1000000, and zero amounts give no row.
    Gen.ModoLire = -1;
    Gen.DecimaliImporti = -2;
    std::vector<double> importi = {1000000.7, 0, 250000, 0, 0, 99};
    velto::StampaRiepilogo(importi, "PD");
    EXPECT_EQ(Gen.DecimaliImporti, 0);
    EXPECT_EQ(importi[0], 1000000);
    // Labels of 20, 16 and 35 characters, blanks up to column 56.
    EXPECT_EQ(Documento(), kRiepilogo + "Per PROGETTAZIONE   " + std::string(35, ' ') + "L.      1.000.000\r\n" +
                               "Per SORVEGLIANZA" + std::string(39, ' ') + "L.        250.000\r\n" +
                               "Per CERTIFICATO REGOLARE ESECUZIONE" + std::string(20, ' ') + "L.             99\r\n");
}

TEST_F(Riepilogo, RigheInEuro) {
    // In Euro the vector's 1234.567 is cut, not rounded, to 1234.56, and DecimaliImporti is
    // expected to read -2 afterwards.
    std::vector<double> importi = {0, 1234.567, 10, 5};
    velto::StampaRiepilogoEL(importi, "EL");
    EXPECT_EQ(Gen.DecimaliImporti, -2);
    EXPECT_EQ(importi[1], 1234.56);
    // "Per MISURE E CONTABILITÀ" is 24 characters; À is one byte, 0xC0.
    EXPECT_EQ(Documento(), kRiepilogo + "Per DIREZIONE LAVORI" + std::string(35, ' ') + "\x80      1.234,56\r\n" +
                               "Per MISURE E CONTABILIT\xC0" + std::string(31, ' ') + "\x80         10,00\r\n" +
                               "Per CERTIFICATO REGOLARE ESECUZIONE" + std::string(20, ' ') + "\x80          5,00\r\n");
}

// The heading always prints, even with no row: all zeros, an unknown row set and a vector shorter
// than its rows each give the heading alone. "GEO" prints the same single row through both
// routines.
TEST_F(Riepilogo, GeoAltriTipiEImportiNulli) {
    Gen.ModoLire = -1;
    std::vector<double> importi = {0, 0, 300, 400};  // the fourth is beyond the rows of "GEO"
    velto::StampaRiepilogo(importi, "GEO");
    velto::StampaRiepilogoEL(importi, "GEO");
    const std::string geo = kRiepilogo + "Per COMPENSI AGGIUNTIVI" + std::string(32, ' ') + "L.            300\r\n";
    std::vector<double> zeri(6, 0);
    velto::StampaRiepilogo(zeri, "PD");
    velto::StampaRiepilogo(importi, "EL");  // not a row set of this routine
    velto::StampaRiepilogoEL(importi, "PD");
    std::vector<double> corti = {0, 0};  // fewer amounts than rows
    velto::StampaRiepilogo(corti, "PD");
    EXPECT_EQ(Documento(), geo + geo + kRiepilogo + kRiepilogo + kRiepilogo + kRiepilogo);
}

}  // namespace
