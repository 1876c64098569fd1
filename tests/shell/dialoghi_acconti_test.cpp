// Advances dialog: presets, the record appended byte for byte, the close box
// that still appends the preset values.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "finestra.h"
#include "frmGEN_Acconti.h"
#include "record_acconti.h"
#include "velto_gen.h"

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using velto::frmGEN_Acconti;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// The record already in the data file before each dialog; every test expects the dialog's own
// record appended after these bytes, unchanged.
const std::string kCaso = "\"NORMALE\",\"NO\",1,1\r\n";  // a fee kind's own records

// Looks up the radio button by its object name, so a renamed button in the form breaks the lookup
// rather than silently reading another one.
bool Selezionata(QWidget& finestra, const QString& opzione) {
    return Figlio<QRadioButton>(finestra, opzione)->isChecked();
}

// Presets as every input routine writes them.
void Preimposta(frmGEN_Acconti& acconti, double acconto, double percentuale, const QString& tipo, int base) {
    // The four presets must all be set before Mostra: the window takes its fields and options from
    // them, and the close box and Esc append exactly these values.
    acconti.Acconto(acconto);
    acconti.PercDiRiduzione(percentuale);
    acconti.TipoDiRiduzione(tipo);
    acconti.TipoDiApplicazione(base);
}

// The window comes from velto::Istanza, so Caricata below tells whether it was unloaded after O.K.
TEST(frmGEN_Acconti, NuovoCasoConfermatoAccodaZeroZeroVuotoUno) {
    velto::test::CartellaTemporanea cartella;
    velto::Gen.ModoLire = 0;
    velto::Gen.FileDati = "INP_GEO_E.DAP";
    ScriviByte("INP_GEO_E.DAP", kCaso);
    auto& acconti = velto::Istanza<frmGEN_Acconti>();
    CatenaDialoghi catena;
    // Steps are queued on the chain before Esegui runs the code that shows the dialog; the check
    // runs on the window as it appears, before O.K. is pressed.
    catena.Premi("frmGEN_Acconti", {}, "OK").Controlla([](QWidget& finestra) {
        EXPECT_EQ(finestra.windowTitle(), "RAPPORTI CONVENUTI CON IL COMMITTENTE");
        // An empty reduction kind selects the legal reduction, optRiduzione2; base 1 selects
        // optApplicazione1.
        EXPECT_TRUE(Selezionata(finestra, "optRiduzione2"));
        EXPECT_FALSE(Selezionata(finestra, "optRiduzione1"));
        EXPECT_TRUE(Selezionata(finestra, "optApplicazione1"));
        // With ModoLire 0 the amount is typed in the decimal field and the picture is shown; the
        // whole-number field stays hidden.
        EXPECT_EQ(Figlio<QLabel>(finestra, "lblValuta")->text(), "EURO");
        EXPECT_TRUE(Figlio<QWidget>(finestra, "dfAccontiRicevuti")->isVisible());
        EXPECT_FALSE(Figlio<QWidget>(finestra, "wfAccontiRicevuti")->isVisible());
        EXPECT_TRUE(Figlio<QWidget>(finestra, "Image1")->isVisible());
    });
    catena.Esegui([&] {
        Preimposta(acconti, 0, 0, "", 1);
        acconti.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_FALSE(acconti.Caricata());
    // Fields are written as percentage, amount, kind, base: presets 0, 0, "" and 1 give 0,0,"",1.
    EXPECT_EQ(LeggiByte("INP_GEO_E.DAP"), kCaso + "0,0,\"\",1\r\n");
}

TEST(frmGEN_Acconti, ValoriConfermatiNelFileENelloStato) {
    struct Caso {
        int modoLire;
        velto::test::Valori valori;
        const char* record;
    };
    const Caso casi[] = {
        // Euro: 1234,56 Euro received, 10 % agreed on the fees only.
        {0,
         {{"dfAccontiRicevuti", "1234,56"},
          {"optRiduzione1", true},
          {"dfPercentualeRiduzione", "10"},
          {"optApplicazione2", true}},
         "10,1234.56,\"CONCORDATA\",2\r\n"},
        // Lire: whole Lire, the legal reduction of 12,5 % on the compensations.
        {-1,
         {{"wfAccontiRicevuti", "1500000"}, {"dfPercentualeRiduzione", "12,5"}, {"optApplicazione3", true}},
         "12.5,1500000,\"\",3\r\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.record);
        velto::test::CartellaTemporanea cartella;
        // Gen is reset for each case so no value left by the previous case or test can pass for
        // the one confirmed here.
        velto::Gen = velto::StatoGenerale{};
        velto::Gen.ModoLire = caso.modoLire;
        velto::Gen.FileDati = "INP_COA.DAP";
        ScriviByte("INP_COA.DAP", kCaso);
        frmGEN_Acconti acconti;
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Acconti", caso.valori, "OK").Controlla([&](QWidget& finestra) {
            // Any ModoLire other than 0, here -1, means Lire.
            const bool lire = caso.modoLire != 0;
            EXPECT_EQ(Figlio<QLabel>(finestra, "lblValuta")->text(), lire ? "LIRE" : "EURO");
            EXPECT_EQ(Figlio<QWidget>(finestra, "wfAccontiRicevuti")->isVisible(), lire);
            EXPECT_EQ(Figlio<QWidget>(finestra, "Image1")->isVisible(), !lire);
        });
        catena.Esegui([&] {
            Preimposta(acconti, 0, 0, "", 1);
            acconti.Mostra();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        // The typed "1234,56" is written as 1234.56, and "12,5" as 12.5: a comma on screen, a
        // point in the file.
        EXPECT_EQ(LeggiByte("INP_COA.DAP"), kCaso + caso.record);
        // After O.K. the same four values must also be in Gen, as the case's advances.
        const velto::RecordAcconti& atteso = caso.modoLire ? velto::RecordAcconti{12.5, 1500000, "", 3}
                                                           : velto::RecordAcconti{10, 1234.56, "CONCORDATA", 2};
        EXPECT_EQ(velto::Gen.PercRiduzione, atteso.PercRiduzione);
        EXPECT_EQ(velto::Gen.Acconti, atteso.Acconti);
        EXPECT_EQ(velto::Gen.TipoRiduzione, atteso.TipoRiduzione);
        EXPECT_EQ(velto::Gen.BaseRiduzione, atteso.BaseRiduzione);
    }
}

TEST(frmGEN_Acconti, ChiusuraOEscAccodanoIValoriPreimpostati) {
    velto::test::CartellaTemporanea cartella;
    velto::Gen.ModoLire = 0;
    velto::Gen.FileDati = "INP_PES_E.DAP";
    auto& acconti = velto::Istanza<frmGEN_Acconti>();
    CatenaDialoghi catena;
    // Edited, then closed: the preset values go to the file, not the edits.
    catena.Chiudi("frmGEN_Acconti", {{"dfAccontiRicevuti", "99"}, {"optRiduzione2", true}, {"optApplicazione1", true}})
        .Controlla([](QWidget& finestra) {
            EXPECT_TRUE(Selezionata(finestra, "optRiduzione1"));
            EXPECT_TRUE(Selezionata(finestra, "optApplicazione3"));
            // The fields show the presets 250.5 and 5, not the edits queued for this step.
            EXPECT_EQ(Figlio<QWidget>(finestra, "dfAccontiRicevuti")->property("Valore").toDouble(), 250.5);
            EXPECT_EQ(Figlio<QWidget>(finestra, "dfPercentualeRiduzione")->property("Valore").toDouble(), 5);
        })
        // Any kind other than "CONCORDATA" is the legal reduction.
        .Esc("frmGEN_Acconti", {{"optApplicazione2", true}})
        .Controlla([](QWidget& finestra) { EXPECT_TRUE(Selezionata(finestra, "optRiduzione2")); });
    catena.Esegui([&] {
        // The file is rewritten before each Mostra so each check finds just one record appended to
        // kCaso.
        ScriviByte("INP_PES_E.DAP", kCaso);
        Preimposta(acconti, 250.5, 5, "CONCORDATA", 3);
        acconti.Mostra();
        // Leaving from the close box gives exit kind 0, and the record still holds the presets,
        // kind "CONCORDATA" and base 3, not the edited 99, legal reduction and base 1.
        EXPECT_EQ(acconti.TipodiUscita(), 0);
        EXPECT_EQ(LeggiByte("INP_PES_E.DAP"), kCaso + "5,250.5,\"CONCORDATA\",3\r\n");
        EXPECT_EQ(velto::Gen.Acconti, 250.5);

        ScriviByte("INP_PES_E.DAP", kCaso);
        // The lower-case "concordata" is not the agreed kind: the window selects the legal
        // reduction and the record writes the kind as "".
        Preimposta(acconti, 0, 0, "concordata", 1);
        acconti.Mostra();
        // Esc chose base 2, yet the preset base 1 is what is appended.
        EXPECT_EQ(LeggiByte("INP_PES_E.DAP"), kCaso + "0,0,\"\",1\r\n");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(frmGEN_Acconti, FileMancanteCreatoColSoloRecord) {
    velto::test::CartellaTemporanea cartella;
    velto::Gen.ModoLire = -1;
    velto::Gen.FileDati = "INP_RIM.DAP";
    auto& acconti = velto::Istanza<frmGEN_Acconti>();
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Acconti", {}, "OK");
    catena.Esegui([&] {
        // With no data file the record alone is written: presets 0 %, 1000 Lire, kind "" and base
        // 2 give 0,1000,"",2.
        Preimposta(acconti, 1000, 0, "", 2);
        acconti.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(LeggiByte("INP_RIM.DAP"), "0,1000,\"\",2\r\n");
}

TEST(frmGEN_Acconti, AccodamentoNonRiuscitoAvvisaETieneIValoriDelCaso) {
    velto::test::CartellaTemporanea cartella;
    velto::Gen = velto::StatoGenerale{};
    velto::Gen.ModoLire = 0;
    // Appending fails because the folder does not exist.
    velto::Gen.FileDati = "manca/INP_STC_E.DAP";  // a folder that is not there
    auto& acconti = velto::Istanza<frmGEN_Acconti>();
    CatenaDialoghi catena;
    // O.K. cannot append: the window stays; the close box cannot either.
    catena.Premi("frmGEN_Acconti", {{"dfAccontiRicevuti", "80"}}, "OK")
        .Messaggio("INP_STC_E.DAP")
        .Chiudi("frmGEN_Acconti")
        .Messaggio("INP_STC_E.DAP");
    catena.Esegui([&] {
        Preimposta(acconti, 0, 0, "", 1);
        acconti.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_FALSE(acconti.Caricata());
    // A failed append does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists("manca"));
    // Gen was reset to zero at the start, so Acconti still 0 shows that the failed O.K. did not
    // store the typed 80.
    EXPECT_EQ(velto::Gen.Acconti, 0);  // nothing reached the disk, nothing became the case's
    // Each of the two warnings, from O.K. and from the close box, carries the same title and the
    // exclamation icon.
    for (const velto::MessaggioMostrato& avviso : catena.Messaggi()) {
        EXPECT_EQ(avviso.titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(avviso.icona, velto::Icona::Esclamativa);
    }
}

}  // namespace
