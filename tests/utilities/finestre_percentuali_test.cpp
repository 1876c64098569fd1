// The tariff percentages window: its loading state, the second result row,
// the heading of period 6, the class and category texts, what clears the
// results, and a missing CAC.CFG.
#include "frmUTI_PERCENTUAL.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "cambio_utente.h"
#include "cartella_temporanea.h"
#include "classi_tariffa.h"
#include "decifield.h"
#include "prova_finestra.h"
#include "wholefield.h"

namespace {

using velto::test::ClicDelMouse;

// Fixture for the percentages window. Its helpers find boxes, captions and lists by object name.
// Most tests open the window with Apri and close with Scarica.
class FinestraPercentuali : public velto::test::ProvaFinestra<velto::frmUTI_PERCENTUAL> {
protected:
    QString Testo(const char* nome) { return C<QLineEdit>(nome)->text(); }
    QString Didascalia(const char* nome) { return C<QLabel>(nome)->text(); }
    // Reads the WindowText role of Label5's palette, which is where the tests read the heading's
    // colour: 128,64,64 on load, black once the results are cleared, and red for the period-6
    // heading.
    QColor ColoreLabel5() { return C<QLabel>("Label5")->palette().color(QPalette::WindowText); }
    // A pick of the user in a list.
    void Scegli(const char* lista, int voce) {
        auto* combo = C<QComboBox>(lista);
        combo->setCurrentIndex(voce);
        // setCurrentIndex alone never emits activated, because Qt sends that signal only for user
        // choices. Emitting it by hand makes whatever the window connected to activated run as it
        // would on a real pick.
        emit combo->activated(voce);
    }
    void Calcola(const char* casella, double importo) {
        // The lookup goes through ControlloNumerico, so one helper serves both the Lire box
        // wfImporto and the Euro box dfImporto. The value is set directly, so no keystroke
        // handling runs.
        C<velto::ControlloNumerico>(casella)->setValore(importo);
        Clic("ComCalcola");
    }
    // Every part of the second row is checked, and so is its opposite below. A row with some parts
    // shown and others hidden fails both helpers.
    bool SecondaRiga() { return Visibile("Label8") && Visibile("Label9") && Visibile("Text2"); }
    bool SecondaRigaNascosta() { return !Visibile("Label8") && !Visibile("Label9") && !Visibile("Text2"); }
};

TEST_F(FinestraPercentuali, AlCaricamento) {
    Apri([this] {
        EXPECT_EQ(f.windowTitle(), "CALCOLO PERCENTUALI A VIDEO");
        EXPECT_TRUE(Scelta("optTABELLAA"));
        EXPECT_TRUE(Scelta("optLire"));
        EXPECT_TRUE(Visibile("fraTABELLAA"));
        EXPECT_FALSE(Visibile("fraCOMPENSIACCESSORI"));
        EXPECT_TRUE(Visibile("fraImportoL"));
        EXPECT_FALSE(Visibile("fraImportoE"));
        // The default entry is numbered 5 and sits at index 4. Index 5 holds period 6, so every
        // list index is one below its period number.
        EXPECT_EQ(C<QComboBox>("cmbTARIFFA")->currentText(), "5 - Tariffa 1987 ( dopo lo 01/07/87 )");
        EXPECT_EQ(C<QComboBox>("cmbTARIFFA")->itemText(5), "6 - Nuova tariffa ");
        EXPECT_EQ(C<QComboBox>("cmbCLASSE")->currentText(), "1");
        EXPECT_EQ(C<QComboBox>("cmbCATEGORIA")->count(), 7);
        // The captions are compared with TestoClasse and TestoCategoria for class 1 and category
        // 0, so the check follows those tables rather than fixed strings.
        EXPECT_EQ(Didascalia("Label6"), QString::fromUtf8(velto::TestoClasse(1).data()));
        EXPECT_EQ(Didascalia("Label7"), QString::fromUtf8(velto::TestoCategoria(1, 0).data()));
        EXPECT_EQ(Didascalia("Label5"), "PERCENTUALE D'APPLICAZIONE");
        EXPECT_EQ(ColoreLabel5(), QColor(128, 64, 64));
        EXPECT_EQ(Didascalia("Label8"), "su 5 miliardi");
        EXPECT_TRUE(Visibile("Text1"));
        EXPECT_TRUE(Testo("Text1").isEmpty());
        EXPECT_TRUE(C<QLineEdit>("Text1")->isReadOnly());
        EXPECT_TRUE(C<QLineEdit>("Text2")->isReadOnly());
        EXPECT_TRUE(SecondaRigaNascosta());
        EXPECT_FALSE(C<QPushButton>("ComCalcola")->icon().isNull());
        EXPECT_FALSE(C<QPushButton>("ComEsci")->icon().isNull());
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 768);
        Clic("ComEsci");
    });
    // ComEsci must unload the window, not just hide it.
    EXPECT_FALSE(f.Caricata());
}

// Above 5 billion Lire (2,582,284.49 Euro) period 5 gives two rows; the
// accessory compensations then leave only the emptied first box.
TEST_F(FinestraPercentuali, DueRigheOltreLaSoglia) {
    Apri([this] {
        Calcola("wfImporto", 5000000000);
        EXPECT_EQ(Testo("Text1"), "3,21938");
        EXPECT_TRUE(SecondaRigaNascosta());
        Calcola("wfImporto", 5000000001);
        EXPECT_TRUE(SecondaRiga());
        EXPECT_EQ(Testo("Text1"), "3,21938");
        EXPECT_EQ(Testo("Text2"), "2,68282");
        // Switching the currency leaves the results.
        Clic("optEuro");
        EXPECT_EQ(Didascalia("Label8"), "su 2.582.284,49");
        EXPECT_TRUE(SecondaRiga());
        EXPECT_EQ(Testo("Text1"), "3,21938");
        // 2.582.284,50 Euro is one cent above the Euro threshold named in Label8, so the second
        // row appears in Euro too.
        Calcola("dfImporto", 2582284.50);
        EXPECT_TRUE(SecondaRiga());
        EXPECT_EQ(Testo("Text2"), "2,68282");
        // Switching to the compensations also changes the heading and returns the sub-choice to
        // Option1.
        Clic("optCOMPENSIACCESSORI");
        EXPECT_TRUE(Visibile("Text1"));
        EXPECT_TRUE(Testo("Text1").isEmpty());
        EXPECT_TRUE(SecondaRigaNascosta());
        EXPECT_EQ(Didascalia("Label5"), "PERCENTUALE COMPENSI ACCESSORI");
        EXPECT_TRUE(Scelta("Option1"));
        f.Scarica();
    });
}

// A digit typed in the amount box empties the results at once.
TEST_F(FinestraPercentuali, UnaCifraSvuotaIRisultati) {
    Apri([this] {
        Calcola("wfImporto", 5000000001);
        ASSERT_TRUE(SecondaRiga());
        velto::test::AttendiAttiva(f);
        auto* testo = velto::test::Figlio<QLineEdit>(C("wfImporto"));
        testo->setFocus(Qt::MouseFocusReason);
        // This is a real key event rather than setValore, so the clearing tied to typing runs.
        // Afterwards the heading reads DI APPLICAZIONE in black, not the load-time D'APPLICAZIONE
        // in 128,64,64.
        QTest::keyClick(testo, Qt::Key_5);
        EXPECT_TRUE(Testo("Text1").isEmpty());
        EXPECT_TRUE(SecondaRigaNascosta());
        EXPECT_EQ(ColoreLabel5(), QColor(0, 0, 0));
        EXPECT_EQ(Didascalia("Label5"), "PERCENTUALE DI APPLICAZIONE");
        f.Scarica();
    });
}

TEST_F(FinestraPercentuali, PeriodiQuattroESei) {
    Apri([this] {
        // Index 3 is period 4, which gives one row even at 6 billion Lire.
        Scegli("cmbTARIFFA", 3);
        Calcola("wfImporto", 6000000000);
        EXPECT_FALSE(Testo("Text1").isEmpty());
        EXPECT_TRUE(SecondaRigaNascosta());
        // Period 6 up to 50.000.000 shows a red discretionary heading with a maximum. At
        // 50.000.001 the ordinary black heading returns.
        Scegli("cmbTARIFFA", 5);
        Calcola("wfImporto", 50000000);
        EXPECT_EQ(Didascalia("Label5"), "PERCENTUALE a discrezione con un max di :");
        EXPECT_EQ(ColoreLabel5(), QColor(255, 0, 0));
        EXPECT_EQ(Testo("Text1"), "12,45589");
        // The red heading survives a change of period.
        Scegli("cmbTARIFFA", 4);
        EXPECT_EQ(ColoreLabel5(), QColor(255, 0, 0));
        Scegli("cmbTARIFFA", 5);
        Calcola("wfImporto", 50000001);
        EXPECT_EQ(Didascalia("Label5"), "PERCENTUALE DI APPLICAZIONE");
        EXPECT_EQ(ColoreLabel5(), QColor(0, 0, 0));
        // Index 0 is period 1. 250.000 Lire gives 11,27, with two decimals where the later periods
        // show five.
        Scegli("cmbTARIFFA", 0);
        Calcola("wfImporto", 250000);
        EXPECT_EQ(Testo("Text1"), "11,27");
        f.Scarica();
    });
}

TEST_F(FinestraPercentuali, ClassiECategorie) {
    Apri([this] {
        // List index equals class minus 1, so index 3 is class 4, which has three categories.
        // Picking its first category keeps the elettrochimica caption.
        Scegli("cmbCLASSE", 3);
        EXPECT_EQ(C<QComboBox>("cmbCATEGORIA")->count(), 3);
        EXPECT_TRUE(Didascalia("Label7").contains("dell'elettrochimica")) << Didascalia("Label7").toStdString();
        Scegli("cmbCATEGORIA", 0);
        EXPECT_TRUE(Didascalia("Label7").contains("dell'elettrochimica")) << Didascalia("Label7").toStdString();
        Scegli("cmbCLASSE", 5);
        EXPECT_EQ(C<QComboBox>("cmbCATEGORIA")->count(), 2);
        // Classes 5 and 8 each have a single empty category and an empty caption, yet they still
        // compute a percentage.
        for (const int classe : {5, 8}) {
            Scegli("cmbCLASSE", classe - 1);
            EXPECT_EQ(C<QComboBox>("cmbCATEGORIA")->count(), 1);
            EXPECT_TRUE(C<QComboBox>("cmbCATEGORIA")->currentText().isEmpty());
            EXPECT_TRUE(Didascalia("Label7").isEmpty());
            Calcola("wfImporto", 100000000);
            EXPECT_FALSE(Testo("Text1").isEmpty());
        }
        f.Scarica();
    });
}

// CALCOLA on an amount of 0, clicked by the user: no percentage, and a
// message that says why, in Lire and in Euro, for table A and for the
// compensations (whose table, CAC.CFG here missing, is not read for 0); the
// amount box takes the focus.
TEST_F(FinestraPercentuali, ImportoNulloDettoAllUtente) {
    InFinestra([this] {
        const auto calcolaSuZero = [this](const char* casella) {
            SCOPED_TRACE(casella);
            ClicDelMouse(*C("ComCalcola"));
            EXPECT_TRUE(Testo("Text1").isEmpty());
            EXPECT_TRUE(SecondaRigaNascosta());
            // Inside the lambda, ASSERT returns only from the lambda, so the later calls still run
            // after a failure.
            ASSERT_EQ(registro_.messaggi.size(), 1u);
            EXPECT_EQ(registro_.messaggi[0].testo, "SI RICHIEDE IMPORTO NON NULLO");
            EXPECT_EQ(registro_.messaggi[0].titolo, "  ATTENZIONE !! ");
            EXPECT_EQ(registro_.messaggi[0].icona, velto::Icona::Critica);
            // The messages are cleared after each check, so every call can expect exactly one.
            registro_.messaggi.clear();
            EXPECT_TRUE(velto::test::Figlio<QLineEdit>(C(casella))->hasFocus());
        };
        calcolaSuZero("wfImporto");
        // A percentage shown, then the amount typed back to 0.
        auto* lire = velto::test::Figlio<QLineEdit>(C("wfImporto"));
        // The amount is typed key by key, so the box holds a real value before keystrokes take it
        // back to 0.
        QTest::keyClicks(lire, "5000000001");
        ClicDelMouse(*C("ComCalcola"));
        ASSERT_TRUE(SecondaRiga());
        ClicDelMouse(*lire);
        QTest::keyClick(lire, Qt::Key_0);
        calcolaSuZero("wfImporto");
        ClicDelMouse(*C("optEuro"));
        calcolaSuZero("dfImporto");
        // The compensations keep the Euro box dfImporto, so that is where the focus is checked.
        ClicDelMouse(*C("optCOMPENSIACCESSORI"));
        calcolaSuZero("dfImporto");
    });
}

// The custom criterion without CAC.CFG: the file warning names it and the
// result stays empty.
TEST_F(FinestraPercentuali, CacCfgMancante) {
    Apri([this] {
        Clic("optCOMPENSIACCESSORI");
        // With CAC.CFG absent, the only message names the file and Text1 stays empty.
        Calcola("wfImporto", 1000000);
        EXPECT_TRUE(Testo("Text1").isEmpty());
        f.Scarica();
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("CAC.CFG")) << registro_.messaggi[0].testo.toStdString();
}

// With the custom table the Euro amount is turned into Lire first.
TEST_F(FinestraPercentuali, CompensiPersonalizzatiInEuro) {
    velto::test::ScriviByte("CAC.CFG", "2,\"prova\"\r\n0,10,\"a\"\r\n1000000,20,\"b\"\r\n");
    Apri([this] {
        Clic("optCOMPENSIACCESSORI");
        Clic("optEuro");
        Calcola("dfImporto", 100);  // 193,627 Lire: 10 + 10 x 0.193627
        // 100 Euro is 193.627 Lire. The result falls linearly between 10 at 0 Lire and 20 at
        // 1.000.000: 10 + 10 × 193.627 / 1.000.000 = 11,93627.
        EXPECT_EQ(Testo("Text1"), "11,93627");
        // Picking Option2 empties the result shown.
        Clic("Option2");
        EXPECT_TRUE(Testo("Text1").isEmpty());
        f.Scarica();
    });
}

}  // namespace
