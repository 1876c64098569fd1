// Additional services, type of building works and multi-service windows.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmPDL_Altri.h"
#include "frmPDL_Cont.h"
#include "frmPLU_Dati.h"
#include "velto_gen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::Valori;

// Uses QWidget::isVisible, which is true only when the named child and every one of its ancestors
// are shown, so it reports what the open dialog really displays.
bool Visibile(QWidget& f, const char* nome) { return Figlio<QWidget>(f, nome)->isVisible(); }

// One run of the additional-services dialog: the fee code, the ticks put into Check1 to Check4
// before display, the values the chain enters before pressing cmdOK, the expected visibility
// string and the ticks read back after the dialog closes.
struct CasoAltri {
    const char* codice;
    std::array<bool, 4> impostate;
    Valori valori;
    const char* visibili;  // Check1..Check4 then Label1..Label5 shown: "1" / "0"
    std::array<bool, 4> lette;
};

// Price revision (Check3, with Label3) shows only for code PDL with works accounting ticked. In
// "110111011" the third and seventh characters stand for Check3 and Label3, both hidden; with all
// four stored ticked the string becomes "111111111". For ESL only Check2, Label2 and Label5 show.
TEST(frmPDL_Altri, RevisionePrezziSoloConContabilitaEDopoCodice) {
    const CasoAltri casi[] = {
        {"PDL", {false, false, false, false}, {}, "110111011", {false, false, false, false}},
        // Ticking works accounting offers price revision; unticking it clears it.
        {"PDL", {}, {{"Check2", true}, {"Check3", true}}, "110111011", {false, true, true, false}},
        {"PDL", {}, {{"Check2", true}, {"Check3", true}, {"Check2", false}}, "110111011", {false, false, false, false}},
        {"PDL", {true, true, true, true}, {}, "111111111", {true, true, true, true}},
        // Price revision stored without works accounting: ticked, hidden, read back.
        {"PDL", {false, false, true, false}, {}, "110111011", {false, false, true, false}},
        // The public-works fee offers works accounting alone.
        {"ESL", {false, true, false, false}, {}, "010001001", {false, true, false, false}},
    };
    for (const CasoAltri& caso : casi) {
        SCOPED_TRACE(caso.codice + std::string(" ") + caso.visibili);
        // Gen.CodiceParcella is global and stays set after the loop; it is set before the chain is
        // built so the dialog shows this case's code.
        velto::Gen.CodiceParcella = caso.codice;
        CatenaDialoghi catena;
        catena.Premi("frmPDL_Altri", caso.valori, "cmdOK").Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PARCELLA PROGETTAZIONE E D.L. ");
            std::string visibili;
            // Nine characters in a fixed order, Check1 to Check4 then Label1 to Label5, matching
            // the order of CasoAltri::visibili.
            for (const char* nome :
                 {"Check1", "Check2", "Check3", "Check4", "Label1", "Label2", "Label3", "Label4", "Label5"})
                visibili += Visibile(f, nome) ? '1' : '0';
            EXPECT_EQ(visibili, caso.visibili);
            // Any code other than PDL gets the public-works caption.
            EXPECT_EQ(Figlio<QLabel>(f, "Label5")->text(), std::string(caso.codice) == "PDL"
                                                               ? "LAVORI PRIVATI e LL.PP. ante D.M. 4-4-2001"
                                                               : "LAVORI PUBBLICI D.M. 4-4-2001");
        });
        auto& altri = velto::Istanza<velto::frmPDL_Altri>();
        std::array<bool, 4> lette{};
        // The ticks are set before Mostra, which returns once the chain has pressed cmdOK, and
        // they are read before Scarica.
        catena.Esegui([&] {
            altri.Check1().setChecked(caso.impostate[0]);
            altri.Check2().setChecked(caso.impostate[1]);
            altri.Check3().setChecked(caso.impostate[2]);
            altri.Check4().setChecked(caso.impostate[3]);
            altri.Mostra();
            lette = {altri.Check1().isChecked(), altri.Check2().isChecked(), altri.Check3().isChecked(),
                     altri.Check4().isChecked()};
            altri.Scarica();
        });
        // Rapporto is printed only when the chain did not run to its end.
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(lette, caso.lette);
    }
}

// Risposta(x) before Mostra preselects Option x; "0", "" and "7" preselect Option1 and are read
// back as "1". In the last case "2" is preselected, the chain ticks Option4, and "4" is read back.
TEST(frmPDL_Cont, PreselezioneERisposta) {
    struct Caso {
        const char* data;
        Valori valori;
        int selezionata;
        const char* letta;
    };
    const Caso casi[] = {
        {"1", {}, 1, "1"}, {"2", {}, 2, "2"}, {"3", {}, 3, "3"}, {"4", {}, 4, "4"},
        {"0", {}, 1, "1"}, {"", {}, 1, "1"},  {"7", {}, 1, "1"}, {"2", {{"Option4", true}}, 2, "4"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.data);
        CatenaDialoghi catena;
        catena.Premi("frmPDL_Cont", caso.valori, "Command1").Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PARCELLA PROGETTAZIONE E D.L. ");
            // Exactly one option is checked: the preselected one.
            for (int i = 1; i <= 4; ++i)
                EXPECT_EQ(Figlio<QRadioButton>(f, QString("Option%1").arg(i))->isChecked(), i == caso.selezionata);
            EXPECT_EQ(Figlio<QRadioButton>(f, "Option2")->text(), "RIPARAZIONI E TRASFORMAZIONI");
        });
        auto& cont = velto::Istanza<velto::frmPDL_Cont>();
        catena.Esegui([&] {
            cont.Risposta(caso.data);
            cont.Mostra();
            cont.Scarica();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(cont.Risposta(), caso.letta);
    }
}

// Each option's coefficient stands after its text, in one column whose
// right edge is the same for all four.
TEST(frmPDL_Cont, CoefficientiAllineati) {
    const char* coefficienti[] = {"1,00", "1,20", "1,10", "1,40"};
    auto& cont = velto::Istanza<velto::frmPDL_Cont>();
    cont.Carica();
    // show and processEvents lay the window out, so the geometries below are real; mapTo puts each
    // label and option in the dialog's coordinates.
    cont.show();
    QApplication::processEvents();
    // Stays -1 until the first label fixes the right edge that the other three must share.
    int destra = -1;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        auto* opzione = Figlio<QRadioButton>(cont, QString("Option%1").arg(i));
        auto* coefficiente = Figlio<QLabel>(cont, QString("lblCoefficiente%1").arg(i));
        EXPECT_EQ(coefficiente->text(), coefficienti[i - 1]);
        const QRect posto(coefficiente->mapTo(&cont, QPoint(0, 0)), coefficiente->size());
        const QRect testo(opzione->mapTo(&cont, QPoint(0, 0)), opzione->size());
        // The label starts past the option's preferred width, so it never covers the option's
        // text.
        EXPECT_GT(posto.left(), testo.left() + opzione->sizeHint().width());
        EXPECT_EQ(posto.center().y(), testo.center().y());
        if (destra < 0)
            destra = posto.right();
        EXPECT_EQ(posto.right(), destra);
    }
    cont.Scarica();
}

// Answer to coefficient: "1" gives 1.00, "2" 1.20, "3" 1.10, "4" 1.40, "0" gives 0;
// RispostaDelCoefficiente maps the other way.
TEST(frmPDL_Cont, CoefficientiDelleRisposte) {
    EXPECT_EQ(velto::frmPDL_Cont::Coefficiente("1"), 1.00);
    EXPECT_EQ(velto::frmPDL_Cont::Coefficiente("2"), 1.20);
    EXPECT_EQ(velto::frmPDL_Cont::Coefficiente("3"), 1.10);
    EXPECT_EQ(velto::frmPDL_Cont::Coefficiente("4"), 1.40);
    EXPECT_EQ(velto::frmPDL_Cont::Coefficiente("0"), 0);
    // A stored 0.70 (a class other than I) proposes nothing.
    EXPECT_EQ(velto::frmPDL_Cont::RispostaDelCoefficiente(0.7), "0");
    EXPECT_EQ(velto::frmPDL_Cont::RispostaDelCoefficiente(1.1), "3");
    EXPECT_EQ(velto::frmPDL_Cont::RispostaDelCoefficiente(1.4), "4");
}

// The chain ticks Option3 and then closes the window: TipodiUscita is 0 and the answer stays the
// "0" given before Mostra, so the tick is not taken.
TEST(frmPDL_Cont, ChiusuraLasciaLaRispostaData) {
    auto& cont = velto::Istanza<velto::frmPDL_Cont>();
    CatenaDialoghi catena;
    catena.Chiudi("frmPDL_Cont", {{"Option3", true}});
    catena.Esegui([&] {
        cont.Risposta("0");
        cont.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(cont.TipodiUscita(), 0);
    EXPECT_EQ(cont.Risposta(), "0");
}

// O.K. with no service ticked shows a warning and leaves the window open; the second press, with
// chkPrestazione(2) ticked, closes it.
TEST(frmPLU_Dati, OKSenzaPrestazioniAvverteERestaAperta) {
    auto& plu = velto::Istanza<velto::frmPLU_Dati>();
    CatenaDialoghi catena;
    catena.Premi("frmPLU_Dati", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PARCELLA PLURIPRESTAZIONE");
            // The Avvertenze action shows the information message, which is the first one
            // recorded.
            Figlio<QAction>(f, "Avvertenze")->trigger();
        })
        .Messaggio("I dati relativi")
        .Messaggio("Non sono state specificate le singole prestazioni.")
        .Premi("frmPLU_Dati", {{"chkPrestazione(2)", true}}, "Command1");
    catena.Esegui([&] { plu.Mostra(); });
    ASSERT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    // Two messages: the information triggered above, then the warning for O.K. without services;
    // both carry the title AVVERTENZA.
    ASSERT_EQ(catena.Messaggi().size(), 2u);
    const velto::MessaggioMostrato& avvertenza = catena.Messaggi()[0];
    EXPECT_EQ(avvertenza.testo,
              "I dati relativi alle singole prestazioni vanno immessi tramite l'input dati\n\n"
              "delle corrispondenti parcelle monoprestazionali.");
    EXPECT_EQ(avvertenza.titolo, "AVVERTENZA");
    EXPECT_EQ(avvertenza.icona, velto::Icona::Informazione);
    EXPECT_EQ(catena.Messaggi()[1].titolo, "AVVERTENZA");
    EXPECT_FALSE(plu.isVisible());
}

}  // namespace
