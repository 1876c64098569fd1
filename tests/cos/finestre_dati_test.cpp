// The data window of a static-testing case: captions and groups from the
// tariff file of the fee code, the boxes of each currency, "Avvertenza", and
// O.K. that never takes a refused value.
#include "frmCOS_Dati.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "tariffa_prova.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace {

using velto::frmCOS_Dati;
using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::ScriviByte;

// Both helpers look up a child of the shown window by its object name, so every check below refers
// to a widget by the name the window gives it.
QString Titolo(QWidget& f, const QString& nome) { return Figlio<QGroupBox>(f, nome)->title(); }
bool Visibile(QWidget& f, const QString& nome) { return Figlio<QWidget>(f, nome)->isVisible(); }

// Every test here writes its own tariff file and reads the window's single instance through
// velto::Istanza; the global Gen holds the fee code and currency the window reads when shown.
class FinestraDatiCOS : public ::testing::Test {
protected:
    // Defaults for every test: code "CS1", and ModoLire -1, which the tests treat as Lire
    // (whole-number wf boxes shown). EuroECS2 and OKNonPrendeUnValoreRifiutato set 0 for Euro
    // before showing.
    void SetUp() override {
        Gen.CodiceParcella = "CS1";
        Gen.ModoLire = -1;
    }
    // Shows the window with `valori` in its boxes, presses O.K. after
    // `verifica`, and reads the boxes back.
    void Mostra(CatenaDialoghi& catena) {
        // The presses queued on `catena` act on the window while Mostra keeps it open; Completa is
        // true only when every queued step was used, and Rapporto explains what went unused.
        catena.Esegui([] {
            auto& dati = velto::Istanza<frmCOS_Dati>();
            dati.Mostra();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
    velto::test::CartellaTemporanea cartella;
};

// TariffaCinquePeriodi("D.M. ") names the period groups "D.M. 1" to "D.M. 5". In Lire each period
// shows its wf box and hides its df box, and the emblem Image1 stays hidden.
TEST_F(FinestraDatiCOS, DidascalieDalFileTariffe) {
    ScriviByte("CS1.CFG", velto::test::TariffaCinquePeriodi("D.M. "));
    CatenaDialoghi catena;
    // An empty value list presses Command1 without typing anything; Controlla runs its checks on
    // the window as it stands at that press.
    catena.Premi("frmCOS_Dati", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "COLLAUDO STATICO");
        EXPECT_EQ(Titolo(f, "Frame21"), "IMPORTO SUDDIVISO NEI PERIODI TARIFFARI");
        EXPECT_EQ(Titolo(f, "Frame29"), "MAGGIORAZIONI E RIDUZIONI in %");
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(Titolo(f, QString("Frame%1").arg(n)), QString("D.M. %1").arg(n));
            EXPECT_TRUE(Visibile(f, QString("wfImportoCS%1").arg(n)));
            EXPECT_FALSE(Visibile(f, QString("dfImportoCS%1").arg(n)));
            EXPECT_EQ(Titolo(f, QString("Frame%1").arg(n + 5)), QString("Variazione %1").arg(n));
            EXPECT_EQ(Figlio<QLabel>(f, QString("Label%1").arg(n))->text(), QString("Descrizione %1").arg(n));
            EXPECT_TRUE(Visibile(f, QString("dfMaggiorazione%1").arg(n)));
        }
        EXPECT_FALSE(Visibile(f, "Image1"));
        EXPECT_EQ(Figlio<QWidget>(f, "Command1")->property("text").toString(), "&O.K.");
        Figlio<QWidget>(f, "Line1");
    });
    Mostra(catena);
}

// Empty names hide their groups, whose boxes keep and give back what the
// caller put in; an empty description leaves its group shown.
TEST_F(FinestraDatiCOS, NomiVuotiNascondonoIGruppi) {
    // The three lists give period names, variation names and descriptions. Variation n sits in
    // Frame n+5, so the empty "V2" hides Frame7, dfMaggiorazione2 and Label2. The empty "D3" only
    // blanks Label3.
    ScriviByte("CS1.CFG", velto::test::TariffaProva({"A", "B", "C", "", ""}, {"V1", "", "V3", "V4", "V5"},
                                                    {"D1", "D2", "", "D4", "D5"}));
    CatenaDialoghi catena;
    catena.Premi("frmCOS_Dati", {{"wfImportoCS1", "1000"}}, "Command1").Controlla([](QWidget& f) {
        for (const char* visibile : {"Frame1", "Frame2", "Frame3", "Frame6", "Frame8", "Label3", "wfImportoCS3"})
            EXPECT_TRUE(Visibile(f, visibile)) << visibile;
        for (const char* nascosto :
             {"Frame4", "Frame5", "wfImportoCS4", "wfImportoCS5", "Frame7", "dfMaggiorazione2", "Label2"})
            EXPECT_FALSE(Visibile(f, nascosto)) << nascosto;
        EXPECT_EQ(Figlio<QLabel>(f, "Label3")->text(), "");
    });
    // Values are put in before the window is shown, including into boxes whose groups will be
    // hidden. The checks after O.K. prove that hiding a group leaves its boxes' values as set.
    auto& dati = velto::Istanza<frmCOS_Dati>();
    dati.wfImportoCS(4).setValore(400);
    dati.wfImportoCS(5).setValore(500);
    dati.dfMaggiorazione(2).setValore(-2.5);
    Mostra(catena);
    // After O.K. the exit type reads -1.
    EXPECT_EQ(dati.TipodiUscita(), -1);
    EXPECT_EQ(dati.Importo(1).Valore(), 1000);
    EXPECT_EQ(dati.Importo(4).Valore(), 400);
    EXPECT_EQ(dati.Importo(5).Valore(), 500);
    EXPECT_EQ(dati.dfMaggiorazione(2).Valore(), -2.5);
    // The instance is released only after its values have been read back.
    dati.Scarica();
}

// Euro: the decimal boxes with minimum 0 and the emblem; the variation
// boxes take a negative percentage with two decimals. "CS2" names its
// groups from CS2.CFG.
TEST_F(FinestraDatiCOS, EuroECS2) {
    // CS1.CFG is written with "Vecchio" names as well. If the title were taken from CS1's file,
    // Frame1 would read "Vecchio 1" instead of the CS2 name.
    Gen.ModoLire = 0;
    Gen.CodiceParcella = "CS2";
    ScriviByte("CS1.CFG", velto::test::TariffaCinquePeriodi("Vecchio "));
    ScriviByte("CS2.CFG", velto::test::TariffaProva({"D.M. 4-4-2001", "", "", "", ""}, {"V1", "", "", "", ""},
                                                    {"", "", "", "", ""}));
    CatenaDialoghi catena;
    // Typed text uses a decimal comma: "1234,56" comes back as 1234.56 and "-12,25" as -12.25.
    catena.Premi("frmCOS_Dati", {{"dfImportoCS1", "1234,56"}, {"dfMaggiorazione1", "-12,25"}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Titolo(f, "Frame1"), "D.M. 4-4-2001");
            EXPECT_TRUE(Visibile(f, "dfImportoCS1"));
            EXPECT_FALSE(Visibile(f, "wfImportoCS1"));
            EXPECT_FALSE(Visibile(f, "Frame2"));
            EXPECT_TRUE(Visibile(f, "Image1"));
        });
    Mostra(catena);
    auto& dati = velto::Istanza<frmCOS_Dati>();
    // In Euro the amount box refuses values below 0 and keeps two decimals.
    EXPECT_EQ(dati.dfImportoCS(1).ValoreMin(), 0);
    EXPECT_EQ(dati.dfImportoCS(1).NumeroCifreDecimali(), 2);
    EXPECT_EQ(dati.Importo(1).Valore(), 1234.56);
    EXPECT_EQ(dati.dfMaggiorazione(1).Valore(), -12.25);
    dati.Scarica();
}

// A negative amount typed in Euro is refused with the box's own message
// and O.K. does nothing until it is put right.
TEST_F(FinestraDatiCOS, OKNonPrendeUnValoreRifiutato) {
    Gen.ModoLire = 0;
    ScriviByte("CS1.CFG", velto::test::TariffaCinquePeriodi());
    CatenaDialoghi catena;
    // The first O.K. meets "-5", below the box's minimum of 0, so the box's message is shown. Only
    // the second press, with "5", closes the window.
    catena.Premi("frmCOS_Dati", {{"dfImportoCS2", "-5"}}, "Command1")
        .Messaggio("")
        .Premi("frmCOS_Dati", {{"dfImportoCS2", "5"}}, "Command1");
    Mostra(catena);
    EXPECT_EQ(velto::Istanza<frmCOS_Dati>().Importo(2).Valore(), 5);
    velto::Istanza<frmCOS_Dati>().Scarica();
}

TEST_F(FinestraDatiCOS, AvvertenzaMostraIlMessaggioENonCambiaNulla) {
    ScriviByte("CS1.CFG", velto::test::TariffaCinquePeriodi());
    CatenaDialoghi catena;
    catena.Premi("frmCOS_Dati", {}, "Command1").Controlla([](QWidget& f) {
        QAction* istruzioni = Figlio<QAction>(f, "ISTRUZIONI_ITEM");
        EXPECT_EQ(istruzioni->text(), "Avvertenza");
        // The action is triggered from inside the check, while the window is still open. The
        // message it raises is the one queued next on the chain.
        istruzioni->trigger();
    });
    catena.Messaggio("Dare l'importo");
    auto& dati = velto::Istanza<frmCOS_Dati>();
    dati.wfImportoCS(3).setValore(700);
    Mostra(catena);
    // Exactly one message is recorded, so "Avvertenza" raised nothing beyond its own text.
    ASSERT_EQ(catena.Messaggi().size(), 1u);
    const velto::MessaggioMostrato& messaggio = catena.Messaggi()[0];
    EXPECT_EQ(messaggio.testo,
              "Dare l'importo delle strutture collaudate nella corrispondente casella del periodo tariffario\n\n"
              "in cui il collaudo è avvenuto.\n\n"
              "Nel caso, è possibile suddividere l'importo totale in più periodi tariffari.");
    EXPECT_EQ(messaggio.titolo, "AVVERTENZA ");
    EXPECT_EQ(messaggio.icona, velto::Icona::Informazione);
    EXPECT_EQ(messaggio.pulsanti, velto::Pulsanti::OK);
    // The 700 set before showing is still there, so the warning changed no value.
    EXPECT_EQ(dati.Importo(3).Valore(), 700);
    dati.Scarica();
}

}  // namespace
