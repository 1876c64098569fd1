/*
 * Checks the letter data file and the printed request letter. LeggiLettera and ScriviLettera read
 * and write LETTERA.DAG, and FileIntestazioneLettera picks a header file from the fee kind and
 * currency. STAMPALETTERA combines the professional's UTENTE.DAG, the letter data and that header
 * into OUT_LET.DOC, returning an EsitoLettera. The fixture fixes the clock so the place-and-date
 * line is exact, and each printing test writes the professional data, the letter data and the
 * header before printing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cartella_temporanea.h"
#include "data_odierna.h"
#include "documento_letto.h"
#include "errore_file.h"
#include "lettera_dag.h"
#include "scrivi_professionista.h"
#include "stampa_lettera.h"

namespace {

using velto::EsitoLettera;
using velto::test::LeggiByte;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

class Lettera : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed date makes the last lines of the letter predictable; TearDown passes an empty
        // function to clear the override for later tests.
        velto::ImpostaOrologio([] { return velto::Data{13, 12, 2002}; });
    }
    void TearDown() override { velto::ImpostaOrologio({}); }
    velto::test::CartellaTemporanea cartella_;
};

TEST_F(Lettera, DatiScrittiERilettiRigaPerRiga) {
    // With no LETTERA.DAG each read returns the default data instead of failing.
    EXPECT_EQ(velto::LeggiLettera().TipoParcella, 5);  // no file: the defaults
    EXPECT_EQ(velto::LeggiLettera().Valuta, "EURO");
    EXPECT_EQ(velto::LeggiLettera().Stato, "Libero");

    // Eight fields in file order; the documents text holds a comma and a CR LF pair that must
    // survive inside its quotes.
    velto::DatiLettera dati{"Roma", "SI", "12", "3/4/2001", "Docente", 14, "LIRE", "Relazione,\r\nfatture"};
    velto::ScriviLettera(dati);
    EXPECT_EQ(LeggiByte("LETTERA.DAG"),
              "\"Roma\"\r\n\"SI\"\r\n\"12\"\r\n\"3/4/2001\"\r\n\"Docente\"\r\n14\r\n\"LIRE\"\r\n"
              "\"Relazione,\r\nfatture\"\r\n");
    const velto::DatiLettera letti = velto::LeggiLettera();
    EXPECT_EQ(letti.Documenti, "Relazione,\r\nfatture");
    EXPECT_EQ(letti.TipoParcella, 14);
    // Kind 14 in Lire maps to INT_RPA.DAP. Kind 8 with any currency other than the exact text
    // "LIRE" takes the _E file.
    EXPECT_EQ(velto::FileIntestazioneLettera(letti), "INT_RPA.DAP");
    dati.TipoParcella = 8;
    dati.Valuta = "lire";  // anything but "LIRE" is Euro
    EXPECT_EQ(velto::FileIntestazioneLettera(dati), "INT_SC1_E.DAP");
}

// A fee kind outside the table refuses the letter's data; the window that
// takes them anew keeps its own kind and reads the items after it.
TEST_F(Lettera, TipoFuoriTabellaRifiutato) {
    // The sixth item, the fee kind, is 15, one past the top of the 0 to 14 range.
    ScriviByte("LETTERA.DAG", "\"Roma\"\r\n\"NO\"\r\n\"\"\r\n\"\"\r\n\"Libero\"\r\n15\r\n\"LIRE\"\r\n\"\"\r\n");
    try {
        velto::LeggiLettera();
        ADD_FAILURE() << "read";
    } catch (const velto::ErroreFile& errore) {
        EXPECT_EQ(errore.messaggio(),
                  "IL FILE LETTERA.DAG NON È LEGGIBILE:\n\nIL DATO N. 6 (RIGA 6) VALE 15, FUORI DAI LIMITI DA 0 A 14");
    }
    // The two-argument read does not throw. It keeps the readable items, leaves the kind at its
    // default 5 and records one damaged item.
    velto::DatiLettera dati;
    velto::VociDanneggiate danneggiate;
    velto::LeggiLettera(dati, danneggiate);
    EXPECT_EQ(dati.Ordine, "Roma");
    EXPECT_EQ(dati.TipoParcella, 5);
    EXPECT_EQ(dati.Valuta, "LIRE");
    EXPECT_EQ(danneggiate.Motivi().size(), 1u);
}

// A worked letter: U1 "Rossi Mario" (11 characters), U14 "Ingegnere", so the
// title is "Dott. Ing. " and n = 22: "IL PROFESSIONISTA" at column
// Int((22 - 18) / 2) + 58 - 22 = 38, the name at 58 - 22 = 36 (ending at 57).
// The town "Roma  " keeps its blanks on line 5 and loses them before ", li ".
TEST_F(Lettera, DocumentoCompleto) {
    // Fourteen items in UTENTE.DAG order. The fourth, the town, carries two trailing blanks, the
    // eleventh is the province of the order and the twelfth the register number.
    velto::ScriviDatiProfessionista({"Rossi Mario", "Via Roma 1", "00100", "Roma  ", "RM", "06 123456", "06 654321",
                                     "rossi@example.it", "RSSMRA60A01H501X", "01234567890", "Roma", "1234",
                                     "01/01/1990", "Ingegnere"});
    // Reference "SI" makes the letter name the earlier fee by its number and date items. "Docente"
    // gives the teacher line, and non-empty documents add the attachment heading and text.
    velto::ScriviLettera({"Roma", "SI", "12", "3/4/2001", "Docente", 14, "LIRE",
                          "Autorizzazione all'esercizio della libera professione"});
    // Kind 14 in Lire reads INT_RPA.DAP. Its second and third items follow "riguardante :" and its
    // first follows "per conto di".
    ScriviByte("INT_RPA.DAP", "\"Comune di Roma\"\r\n\"Rilievo dell'area, lotto 2\"\r\n\"Delibera n. 5\"\r\n\"\"\r\n");
    EXPECT_EQ(velto::STAMPALETTERA(), EsitoLettera::Completa);
    // Twenty-nine blanks put the addressee lines in column 30.
    const std::string a30(29, ' ');
    EXPECT_EQ(LeggiDocumento("OUT_LET.DOC"),
              "\r\n\r\n"
              "Dott. Ing. Rossi Mario\r\n"
              "Via Roma 1\r\n"
              "00100 Roma   (RM)\r\n"
              "Tel. : 06 123456  - Fax : 06 654321\r\n"
              "E-mail : rossi@example.it\r\n"
              "C.F. : RSSMRA60A01H501X  - Part. IVA : 01234567890\r\n"
              "\r\n\r\n" +
                  a30 + "AL PRESIDENTE DELL'ORDINE DEGLI INGEGNERI\r\n" + a30 +
                  "      della PROVINCIA di Roma\r\n"
                  "\r\n\r\n"
                  "   Il sottoscritto Dott. Ing. Rossi Mario ,\r\n"
                  "iscritto presso codesto Albo al numero 1234,\r\n"
                  "chiede la liquidazione dell'allegata parcella relativa alla prestazione\r\n"
                  "professionale riguardante :\r\n"
                  "Rilievo dell'area, lotto 2\r\n"
                  "Delibera n. 5\r\n"
                  "\r\n"
                  "ed espletata per conto di \r\n"
                  "Comune di Roma\r\n"
                  "\r\n"
                  "La presente parcella ha riferimento con altra parcella gi\xE0 liquidata\r\n"
                  "e precisamente la n. 12 del 3/4/2001.\r\n"
                  "\r\n"
                  "Il sottoscritto dichiara di essere docente.\r\n"
                  "Allega i seguenti documenti :\r\n"
                  "\r\n"
                  "Autorizzazione all'esercizio della libera professione\r\n"
                  "\r\n"
                  " Distinti saluti.\r\n"
                  "\r\n\r\n"
                  "Roma, li 13/12/2002\r\n" +
                  std::string(37, ' ') + "IL PROFESSIONISTA\r\n" + std::string(35, ' ') + "Dott. Ing. Rossi Mario\r\n");
}

// An architect with a short name: "Dott. Arch. Bon", n = 15, so
// "IL PROFESSIONISTA" at Int(-3 / 2) + 58 - 15 = -2 + 43 = 41 (Int rounds
// down) and the name at 43. No town: no place-and-date line; no reference,
// no assignment documents, no attachments.
TEST_F(Lettera, ArchitettoSenzaVociFacoltative) {
    // Empty items still print their lines and fixed labels, so the sender block keeps its shape.
    velto::ScriviDatiProfessionista({"Bon", "", "", "", "", "", "", "", "", "", "", "", "", "Architetto"});
    // Kind 8 in Euro reads INT_SC1_E.DAP. "NO" gives the no-reference sentence, "Libero" the
    // free-professional one, and empty documents drop the attachment lines.
    velto::ScriviLettera({"Bari", "NO", "", "", "Libero", 8, "EURO", ""});
    ScriviByte("INT_SC1_E.DAP", "\"Comune di Bari\",\"Scuola\",\"\",\"\"\r\n");
    EXPECT_EQ(velto::STAMPALETTERA(), EsitoLettera::Completa);
    const std::string a30(29, ' ');
    EXPECT_EQ(LeggiDocumento("OUT_LET.DOC"),
              "\r\n\r\nDott. Arch. Bon\r\n\r\n  ()\r\nTel. :   - Fax : \r\nE-mail : \r\nC.F. :   - Part. IVA : \r\n"
              "\r\n\r\n" +
                  a30 + "AL PRESIDENTE DELL'ORDINE DEGLI ARCHITETTI\r\n" + a30 +
                  "      della PROVINCIA di Bari\r\n"
                  "\r\n\r\n"
                  "   Il sottoscritto Dott. Arch. Bon ,\r\n"
                  "iscritto presso codesto Albo al numero ,\r\n"
                  "chiede la liquidazione dell'allegata parcella relativa alla prestazione\r\n"
                  "professionale riguardante :\r\n"
                  "Scuola\r\n"
                  "ed espletata per conto di \r\n"
                  "Comune di Bari\r\n"
                  "\r\n"
                  "La presente parcella non ha riferimento con altra parcella gi\xE0 liquidata.\r\n"
                  "\r\n"
                  "Il sottoscritto dichiara di essere libero professionista.\r\n"
                  "\r\n"
                  " Distinti saluti.\r\n"
                  "\r\n\r\n" +
                  std::string(40, ' ') + "IL PROFESSIONISTA\r\n" + std::string(42, ' ') + "Dott. Arch. Bon\r\n");
}

TEST_F(Lettera, ProfessioneVuotaStampataComeIngegnere) {
    // An empty profession falls back to the engineer's title and order. Lowercase "si" is not a
    // reference, and the state "Altro" prints as an employee.
    velto::ScriviDatiProfessionista({"Rossi Mario", "", "", "", "", "", "", "", "", "", "", "", "", ""});
    velto::ScriviLettera({"Roma", "si", "", "", "Altro", 5, "EURO", ""});
    ScriviByte("INT_PDL_E.DAP", "\"C\",\"O\",\"\",\"\"\r\n");
    velto::STAMPALETTERA();
    const std::string documento = LeggiDocumento("OUT_LET.DOC");
    EXPECT_NE(documento.find("Dott. Ing. Rossi Mario\r\n"), std::string::npos);
    EXPECT_NE(documento.find("DEGLI INGEGNERI\r\n"), std::string::npos);
    EXPECT_NE(documento.find("non ha riferimento"), std::string::npos);  // only "SI" refers
    EXPECT_NE(documento.find("di essere dipendente."), std::string::npos);
}

// No header for the chosen case: no letter, not even its sender block; an
// older letter stays as it was.
TEST_F(Lettera, SenzaIntestazioneNessunaLettera) {
    velto::ScriviDatiProfessionista({"Rossi Mario", "Via Roma 1", "00100", "Roma", "RM", "1", "2", "e", "cf", "iva",
                                     "Roma", "1234", "", "Ingegnere"});
    velto::ScriviLettera({});  // kind 5 in Euro: INT_PDL_E.DAP, missing
    ScriviByte("INT_PDL.DAP", "\"C\",\"O\",\"\",\"\"\r\n");
    EXPECT_EQ(velto::STAMPALETTERA(), EsitoLettera::MancaIntestazione);
    // A missing header is reported through the result, not thrown, and creates no output. A second
    // run leaves an existing file untouched.
    EXPECT_FALSE(std::filesystem::exists("OUT_LET.DOC"));
    ScriviByte("OUT_LET.DOC", "vecchia");
    EXPECT_EQ(velto::STAMPALETTERA(), EsitoLettera::MancaIntestazione);
    EXPECT_EQ(LeggiByte("OUT_LET.DOC"), "vecchia");
}

// Each unreadable input throws ErroreFile naming that file and leaves the earlier OUT_LET.DOC as
// it was.
TEST_F(Lettera, FileIlleggibileLasciaLaLetteraPrecedente) {
    ScriviByte("OUT_LET.DOC", "vecchia");
    velto::ScriviLettera({});
    ScriviByte("INT_PDL_E.DAP", "\"C\",\"O\",\"\",\"\"\r\n");
    const std::string utenteCorto = "\"Rossi\"\r\n\"\"\r\n";
    // Both pairs deduce a C string name and a std::string content. One loop therefore covers a
    // two-item UTENTE.DAG and a broken header line.
    for (const auto& [file, byte] :
         {std::pair{"UTENTE.DAG", utenteCorto}, std::pair{"INT_PDL_E.DAP", std::string("\"C\",\"O\r\n")}}) {
        // Rewriting the full professional data first means each pass breaks only its own file.
        velto::ScriviDatiProfessionista({"Rossi", "", "", "", "", "", "", "", "", "", "", "", "", ""});
        ScriviByte(file, byte);
        try {
            velto::STAMPALETTERA();
            ADD_FAILURE() << file;
        } catch (const velto::ErroreFile& errore) {
            EXPECT_EQ(errore.file(), file);
        }
        EXPECT_EQ(LeggiByte("OUT_LET.DOC"), "vecchia");
        // Restores a readable header, so the next pass fails only on the file it breaks.
        ScriviByte("INT_PDL_E.DAP", "\"C\",\"O\",\"\",\"\"\r\n");
    }
}

}  // namespace
