// The fee dispatch: case names, refusals, the statement document around the
// calculation, the criteria before it, the word processor after it.
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "cartella_temporanea.h"
#include "dispatch_parcelle.h"
#include "documento_letto.h"
#include "errore_file.h"
#include "file_iniziali.h"
#include "modale.h"
#include "registro.h"
#include "registro_messaggi.h"
#include "rivalutazione_istat.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// Each case sets the parcel code and currency mode and calls InputParcella; the expected names
// follow one rule, "INT_" or "INP_" plus the code, then "_E" only in mode 0, then ".DAP" (PDL in
// mode 0 gives INT_PDL_E.DAP, SC1 in mode 1 gives INT_SC1.DAP). CS2, the empty code and the
// lowercase "pdl" still get file names but reach no input routine.
TEST(Dispatch, NomiDeiFileDelCasoEdInputChiamato) {
    std::vector<std::string> chiamate;
    // Each registered action records its own name plus the code it sees when called, so SC1 and
    // SC2 both landing on InputDatiSIC can be told apart.
    for (const char* routine : {"InputDatiPDL", "InputDatiSIC", "InputDatiCOS"})
        velto::RegistraAzione(routine,
                              [&chiamate, routine] { chiamate.push_back(routine + (" " + Gen.CodiceParcella)); });
    struct Caso {
        const char* codice;
        int modo;
        const char* intestazione;
        const char* dati;
        const char* chiamata;  // nullptr: no input routine for the code
    };
    const Caso casi[] = {
        {"PDL", -1, "INT_PDL.DAP", "INP_PDL.DAP", "InputDatiPDL PDL"},
        {"PDL", 0, "INT_PDL_E.DAP", "INP_PDL_E.DAP", "InputDatiPDL PDL"},
        {"SC1", 1, "INT_SC1.DAP", "INP_SC1.DAP", "InputDatiSIC SC1"},
        {"SC2", -1, "INT_SC2.DAP", "INP_SC2.DAP", "InputDatiSIC SC2"},
        {"CS1", 0, "INT_CS1_E.DAP", "INP_CS1_E.DAP", "InputDatiCOS CS1"},
        {"CS2", -1, "INT_CS2.DAP", "INP_CS2.DAP", nullptr},
        {"", 0, "INT__E.DAP", "INP__E.DAP", nullptr},
        {"pdl", -1, "INT_pdl.DAP", "INP_pdl.DAP", nullptr},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.codice);
        // Cleared for each case so the expectation sees only the call made by this case.
        chiamate.clear();
        Gen.CodiceParcella = caso.codice;
        Gen.ModoLire = caso.modo;
        velto::InputParcella();
        EXPECT_EQ(Gen.NomeFileIntestazione, caso.intestazione);
        EXPECT_EQ(Gen.FileDati, caso.dati);
        EXPECT_EQ(chiamate, caso.chiamata ? std::vector<std::string>{caso.chiamata} : std::vector<std::string>{});
    }
}

// The missing-file checks must stop the calculation before the routine runs, before the word
// processor is launched, and before the earlier statement is touched.
TEST(Dispatch, CalcoloRifiutatoSeMancaUnFile) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    bool calcolato = false;
    velto::RegistraCalcolo("CalcoloParcellaGEO", [&](double&) { calcolato = true; });
    Gen.CodiceParcella = "GEO";
    Gen.ModoLire = 0;
    // An earlier statement that a refused calculation must leave byte for byte (checked at the
    // end).
    ScriviByte("OUT_GEO_E.DOC", "precedente");

    struct Caso {
        std::vector<const char*> presenti;
        const char* testo;
    };
    const Caso casi[] = {
        {{"INT_GEO_E.DAP", "INP_GEO_E.DAP"},
         "NON ESISTE IL FILE DEI DATI DEL PROFESSIONISTA\n\nINSERIRE TALI DATI RICHIAMANDO L'APPOSITA     \n\n"
         "OPZIONE DEL MENÙ PERSONALIZZAZIONE            "},
        {{"UTENTE.DAG", "INP_GEO_E.DAP", "INT_GEO.DAP"},
         "NON ESISTE IL FILE DEI DATI DI INTESTAZIONE DELLA PARCELLA\n\n"
         "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA                 \n\n"
         "OPZIONE DEL MENÙ PARCELLE                                 "},
        {{"UTENTE.DAG", "INT_GEO_E.DAP", "INP_GEO.DAP"},
         "NON ESISTE IL FILE DEI DATI DELLA PARCELLA\n\nINSERIRE TALI DATI RICHIAMANDO L'APPOSITA     \n\n"
         "OPZIONE DEL MENÙ PARCELLE                                 "},
    };
    for (const Caso& caso : casi) {
        // Every candidate file is removed first, so each case starts from exactly the files it
        // lists.
        for (const char* file : {"UTENTE.DAG", "INT_GEO_E.DAP", "INP_GEO_E.DAP", "INT_GEO.DAP", "INP_GEO.DAP"})
            std::filesystem::remove(file);
        // The files are written empty: being present is enough to pass these checks. In mode 0 the
        // lire-mode names INT_GEO.DAP and INP_GEO.DAP do not stand in for the "_E" files, so the
        // header or data file is still reported missing.
        for (const char* file : caso.presenti) ScriviByte(file, "");
        registro.messaggi.clear();
        velto::CalcolaParcella();
        ASSERT_EQ(registro.messaggi.size(), 1u);
        EXPECT_EQ(registro.messaggi[0].titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(registro.messaggi[0].icona, velto::Icona::Esclamativa);
        EXPECT_EQ(registro.messaggi[0].testo.toStdString(), caso.testo);
    }
    EXPECT_FALSE(calcolato);
    EXPECT_TRUE(registro.avvii.empty());
    EXPECT_EQ(LeggiByte("OUT_GEO_E.DOC"), "precedente");
}

// Each test gets a temporary folder and a message registry. SetUp writes empty header and data
// files for PPE in euro mode and for AGP in lire mode, so both codes pass the missing-file checks.
class CalcoloCompleto : public ::testing::Test {
protected:
    void SetUp() override {
        velto::CreaUtenteSeManca();
        for (const char* file : {"INT_PPE_E.DAP", "INP_PPE_E.DAP", "INT_AGP.DAP", "INP_AGP.DAP"}) ScriviByte(file, "");
        Gen.PercorsoWordProcessor = "/usr/bin/wp";
    }
    // The criteria window before the calculation, closed from its close box.
    void ChiudiCriteri() {
        // Arms a handler for the next modal window: it records the window's class name in passi
        // and closes it, so passi interleaves criteria windows with calculation steps.
        velto::test::AlProssimoModale([this](QWidget* w) {
            passi.push_back(w->metaObject()->className());
            w->close();
        });
    }
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    std::vector<std::string> passi;
};

TEST_F(CalcoloCompleto, CriteriCalcoloDocumentoEWordProcessor) {
    // Records whether the statement channel is open during the calculation and under which name.
    // Its 1234.5 is the total expected in Gen.ValoreAppoggio.
    velto::RegistraCalcolo("CalcoloParcellaPPE", [this](double& totale) {
        passi.push_back(std::string("PPE ") + (Gen.CanaleDocumento.Aperto() ? Gen.CanaleDocumento.Nome() : "chiuso"));
        totale = 1234.5;
    });
    velto::RegistraCalcolo("CalcoloParcellaAGP", [this](double& totale) {
        passi.push_back("AGP");
        totale = 99;  // not the shared total: this routine takes none
    });
    // Reset so that 1234.5 afterwards can only have come from the PPE routine.
    Gen.ValoreAppoggio = 0;

    Gen.CodiceParcella = "PPE";
    Gen.ModoLire = 0;
    ChiudiCriteri();
    velto::CalcolaParcella();
    Gen.CodiceParcella = "AGP";
    Gen.ModoLire = -1;
    ChiudiCriteri();
    velto::CalcolaParcella();

    // Expected order: criteria, then PPE writing into OUT_PPE_E.DOC, then criteria again, then
    // AGP, whose 99 never reaches ValoreAppoggio.
    EXPECT_EQ(passi,
              (std::vector<std::string>{"velto::frmPER_Criteri", "PPE OUT_PPE_E.DOC", "velto::frmPER_Criteri", "AGP"}));
    EXPECT_EQ(Gen.ValoreAppoggio, 1234.5);
    EXPECT_FALSE(Gen.CanaleDocumento.Aperto());
    EXPECT_TRUE(std::filesystem::exists("OUT_PPE_E.DOC"));
    EXPECT_TRUE(std::filesystem::exists("OUT_AGP.DOC"));
    // One launch per statement, each with the statement's name as the only argument.
    ASSERT_EQ(registro.avvii.size(), 2u);
    EXPECT_EQ(registro.avvii[0].programma, "/usr/bin/wp");
    EXPECT_EQ(registro.avvii[0].argomenti, QStringList{"OUT_PPE_E.DOC"});
    EXPECT_EQ(registro.avvii[1].argomenti, QStringList{"OUT_AGP.DOC"});
    EXPECT_TRUE(registro.messaggi.empty());
}

TEST_F(CalcoloCompleto, CalcoloFallitoNonVaAlWordProcessor) {
    // Writes part of a statement and then fails. The earlier OUT_PPE_E.DOC must survive unchanged,
    // the channel must end closed, and the word processor is never launched.
    velto::RegistraCalcolo("CalcoloParcellaPPE", [](double&) {
        Gen.CanaleDocumento.riga("half a statement");
        throw velto::ErroreFile("INP_PPE_E.DAP", "IL FILE FINISCE PRIMA DEL DATO N. 7");
    });
    ScriviByte("OUT_PPE_E.DOC", "statement of an earlier calculation");
    Gen.CodiceParcella = "PPE";
    Gen.ModoLire = 0;
    ChiudiCriteri();
    velto::CalcolaParcella();

    ASSERT_EQ(registro.messaggi.size(), 1u);
    // The shown text is the one ErroreFile itself builds from the same file name and reason.
    EXPECT_EQ(
        registro.messaggi[0].testo,
        QString::fromStdString(velto::ErroreFile("INP_PPE_E.DAP", "IL FILE FINISCE PRIMA DEL DATO N. 7").messaggio()));
    EXPECT_TRUE(registro.avvii.empty());
    EXPECT_FALSE(Gen.CanaleDocumento.Aperto());
    EXPECT_EQ(LeggiByte("OUT_PPE_E.DOC"), "statement of an earlier calculation");
}

// A calculation stopped by anything but a file speaks the program's words:
// data that a table of the program cannot take are named; a failure no
// check foresaw never shows the text of the routine or library that failed.
TEST_F(CalcoloCompleto, CalcoloFallitoDettoConLeParoleDelProgramma) {
    // A header line, then 21 identical rows, one for each year counted from 1981 to 2001. The
    // second case asks for 2003, and its expected message names the table's range as 1981 to 2001.
    std::string indici = "\"indici\"\r\n";
    for (int anno = 1981; anno <= 2001; ++anno) indici += "\"\",1995,1,2,3,4,5,6,7,8,9,10,11,12\r\n";
    ScriviByte("IND.CFG", indici);
    struct Caso {
        std::function<void()> calcolo;
        QString testo;
    };
    const Caso casi[] = {
        {[] {
             Gen.CanaleDocumento.riga("half a statement");
             // The library's own wording must not appear; only the program's generic refusal is
             // expected.
             throw std::domain_error("FormattaNumero: valore non finito");
         },
         "IL CALCOLO NON È POSSIBILE CON I DATI DELLA PARCELLA"},
        {[] {
             double perc = 0;
             velto::PercentualeRivalutazione(1993, 1, 2003, 6, perc);
         },
         "IL CALCOLO NON È POSSIBILE CON I DATI DELLA PARCELLA:\n\n"
         "L'ANNO 2003 NON È NELLA TABELLA DEGLI INDICI ISTAT (IND.CFG), CHE VA DAL 1981 AL 2001"},
    };
    Gen.CodiceParcella = "PPE";
    Gen.ModoLire = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo.toStdString());
        // The calculation captures caso by reference; the casi array outlives every call made
        // within the loop.
        velto::RegistraCalcolo("CalcoloParcellaPPE", [&caso](double&) { caso.calcolo(); });
        registro.messaggi.clear();
        // Armed again on each pass, because each handler serves only the next modal window.
        ChiudiCriteri();
        velto::CalcolaParcella();
        ASSERT_EQ(registro.messaggi.size(), 1u);
        EXPECT_EQ(registro.messaggi[0].testo, caso.testo);
        EXPECT_EQ(registro.messaggi[0].titolo, "  ATTENZIONE !! ");
        registro.NessunDocumento("OUT_PPE_E.DOC");
    }
}

// XYZ has no registered calculation and no criteria handler is armed, yet passi stays empty, so no
// criteria window opens. Mode -1 drops the "_E", and the statement file is still created, empty.
TEST_F(CalcoloCompleto, CodiceSenzaVoceDocumentoVuotoSenzaCriteri) {
    for (const char* file : {"INT_XYZ.DAP", "INP_XYZ.DAP"}) ScriviByte(file, "");
    Gen.CodiceParcella = "XYZ";
    Gen.ModoLire = -1;
    velto::CalcolaParcella();
    EXPECT_TRUE(passi.empty());
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_XYZ.DOC"), "");
    EXPECT_TRUE(std::filesystem::exists("OUT_XYZ.DOC"));
    registro.DocumentoAperto("OUT_XYZ.DOC");
}

}  // namespace
