// The end-load dialog: the pair Tipo shows, the parapet weight and the push
// couple it computes, the box of the selected option shown at every
// activation, and a cancel that leaves the choices it had when shown.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSTRUTTURE_CarichiEstremita.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "uscita_dopo_messaggio.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using velto::frmSTRUTTURE_CarichiEstremita;
using velto::Istanza;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::Valore;

// Object name the chain steps use to find the end-load dialog.
constexpr const char* kNome = "frmSTRUTTURE_CarichiEstremita";

TEST(frmSTRUTTURE_CarichiEstremita, AlCaricamento) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
    // Before any showing both computed results read as "0".
    EXPECT_EQ(dialogo.Carico(), "0");
    EXPECT_EQ(dialogo.Coppia(), "0");
    EXPECT_FALSE(dialogo.isVisible());
    // With Tipo(true) Frame1 and Frame2 are shown and Frame3 and Frame4 hidden; Tipo(false), set
    // between the two showings below, hides Frame1 and shows Frame3 and Frame4.
    dialogo.Tipo(true);
    CatenaDialoghi catena;
    catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_LE(f.frameGeometry().height(), 768);
        EXPECT_LE(f.frameGeometry().width(), 1024);
        EXPECT_EQ(f.windowTitle(), "Sovraccarichi all'estremità di sbalzi ");
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(Figlio(f, "Frame1")->isVisible());
        EXPECT_TRUE(Figlio(f, "Frame2")->isVisible());
        EXPECT_FALSE(Figlio(f, "Frame3")->isVisible());
        EXPECT_FALSE(Figlio(f, "Frame4")->isVisible());
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "CARICO RIPARTITO  [ Kg/ml. ]");
        EXPECT_EQ(Figlio<QRadioButton>(f, "optCARICO(0)")->text(), "Altro tipo di parapetto");
        // dfParapetto stays hidden while option 0 is not chosen, and the computed dfCarico(1) is
        // locked against typing.
        EXPECT_FALSE(Figlio(f, "dfParapetto")->isVisible());
        EXPECT_TRUE(Figlio<velto::Decifield>(f, "dfCarico(1)")->Locked());
        EXPECT_EQ(Figlio<velto::Decifield>(f, "dfParapetto")->ValoreMax(), 1000);
    });
    catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_FALSE(Figlio(f, "Frame1")->isVisible());
        EXPECT_TRUE(Figlio(f, "Frame3")->isVisible());
        EXPECT_TRUE(Figlio(f, "Frame4")->isVisible());
        // No push option is checked yet, so each handrail box is hidden while holding its default
        // 1 within a maximum of 2.
        for (int i = 1; i <= 3; ++i) {
            auto* corrimano = Figlio<velto::Decifield>(f, QString("dfCorrimano(%1)").arg(i));
            EXPECT_FALSE(corrimano->isVisible());
            EXPECT_EQ(corrimano->Valore(), 1);
            EXPECT_EQ(corrimano->ValoreMax(), 2);
        }
        EXPECT_FALSE(Figlio(f, "Label1a")->isVisible());
    });
    // The two O.K. steps answer the two showings in order, the first under Tipo(true), the second
    // under Tipo(false).
    catena.Esegui([&] {
        dialogo.Mostra();
        dialogo.Tipo(false);
        dialogo.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(frmSTRUTTURE_CarichiEstremita, CaricoDelParapetto) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
    dialogo.Tipo(true);
    CatenaDialoghi catena;
    // First showing: option 6 gives 280 and 50 more is typed as other load, so Carico is "330".
    catena.Premi(kNome, {{"optCARICO(6)", true}, {"dfCarico(2)", "50"}}, "OKButton");
    // The check sees the 280 left by option 6 because it runs before option 0, 95,5 and the
    // cleared other load are entered.
    catena.Premi(kNome, {{"optCARICO(0)", true}, {"dfParapetto", "95,5"}, {"dfCarico(2)", "0"}}, "OKButton")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "dfCarico(1)"), 280); });
    // Reopened: the typed parapet weight is shown, since it counts.
    catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_TRUE(Figlio(f, "dfParapetto")->isVisible());
        EXPECT_TRUE(Figlio(f, "Label1")->isVisible());
        // With option 0 the computed row takes the typed 95,5 as it is, and Carico matches it.
        EXPECT_EQ(Valore(f, "dfCarico(1)"), 95.5);
    });
    catena.Esegui([&] {
        dialogo.Mostra();
        EXPECT_EQ(dialogo.Carico(), "330");
        dialogo.Mostra();
        EXPECT_EQ(dialogo.Carico(), "95,5");
        dialogo.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(frmSTRUTTURE_CarichiEstremita, CoppiaDellaSpinta) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
    dialogo.Tipo(false);
    CatenaDialoghi catena;
    // Option 1 with all three handrail boxes at their default 1 gives 120.
    catena.Premi(kNome, {{"optSpinta(1)", true}}, "OKButton");
    // dfCorrimano(1) is visible at the start of this showing because option 1 is still checked
    // from the first; only then are option 2 and 1,1 entered.
    catena.Premi(kNome, {{"optSpinta(2)", true}, {"dfCorrimano(2)", "1,1"}}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_TRUE(Figlio(f, "dfCorrimano(1)")->isVisible());  // the selected option's row
        EXPECT_TRUE(Figlio(f, "Label1a")->isVisible());
    });
    catena.Premi(kNome, {{"optSpinta(3)", true}, {"dfCorrimano(3)", "1,5"}}, "OKButton");
    catena.Esegui([&] {
        dialogo.Mostra();
        EXPECT_EQ(dialogo.Coppia(), "120");
        dialogo.Mostra();
        // 80 x 1.1 stays "88", which the two-decimal box takes.
        EXPECT_EQ(dialogo.Coppia(), "88");
        EXPECT_TRUE(Figlio<velto::Decifield>(dialogo, "dfCoppia(1)")->Accettabile());
        dialogo.Mostra();
        EXPECT_EQ(dialogo.Coppia(), "1,5");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(dialogo.TipodiUscita(), -1);
}

TEST(frmSTRUTTURE_CarichiEstremita, ChiusuraAnnulla) {
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "close");
        auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
        dialogo.Scarica();
        dialogo.Tipo(true);
        CatenaDialoghi catena;
        // Option 3 confirmed with O.K. sets the load the cancel must keep: 110.
        catena.Premi(kNome, {{"optCARICO(3)", true}}, "OKButton");
        // Option 7 and 40 typed would change the load, but the step cancels, so both must be gone
        // at the third showing.
        const velto::test::Valori valori = {{"optCARICO(7)", true}, {"dfCarico(2)", "40"}};
        if (esc)
            catena.Esc(kNome, valori);
        else
            catena.Chiudi(kNome, valori);
        catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
            EXPECT_TRUE(velto::test::Spuntata(f, "optCARICO(3)"));
            EXPECT_EQ(Valore(f, "dfCarico(1)"), 110);
            EXPECT_EQ(Valore(f, "dfCarico(2)"), 0);
        });
        catena.Esegui([&] {
            dialogo.Mostra();
            dialogo.Mostra();
            // After the cancelled showing TipodiUscita is 0 and Carico still gives the 110 from
            // option 3.
            EXPECT_EQ(dialogo.TipodiUscita(), 0);
            EXPECT_EQ(dialogo.Carico(), "110");
            dialogo.Mostra();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
}

// The parapet box refuses a letter with its message; after O.K. the user
// types 5 and clicks another box: the box is left, and the load takes the
// 125 typed.
TEST(frmSTRUTTURE_CarichiEstremita, ParapettoDopoUnTastoRifiutato) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
    dialogo.Tipo(true);
    std::vector<QString> testi;
    double carico = -1;
    // The function runs once the next modal showing, the Mostra below, is up, and does the typing
    // itself instead of a chain.
    velto::test::AlProssimoModale([&](QWidget* f) {
        velto::test::AttendiAttiva(*f);
        Figlio<QRadioButton>(*f, "optCARICO(0)")->click();
        auto* parapetto = Figlio<QLineEdit>(Figlio(*f, "dfParapetto"));
        // Types "12a", whose letter is refused with a message, then "5", then clicks dfCarico(2);
        // the texts of the messages shown come back in testi.
        testi = velto::test::RifiutoPoiClic(*parapetto, "12a", "5", *Figlio<QLineEdit>(Figlio(*f, "dfCarico(2)")));
        // The load is read while the dialog is still loaded; Scarica comes only after it.
        carico = Valore(*f, "dfCarico(1)");
        dialogo.Scarica();
    });
    dialogo.Mostra();
    // Exactly one message, the refusal of the letter, listing the accepted characters.
    EXPECT_EQ(testi, std::vector<QString>{"INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,"});
    EXPECT_EQ(carico, 125);
}

// The computed rows follow the choice of their frame: they look read-only
// when the focus comes, and a key says which frame fills them. One showing
// of the dialog for each pair.
class RigaCalcolata : public ::testing::TestWithParam<bool> {};

TEST_P(RigaCalcolata, SoloInLettura) {
    // true tests the load row dfCarico(1) under Tipo(true); false tests the couple row dfCoppia(1)
    // under Tipo(false).
    const bool carico = GetParam();
    velto::test::RegistroMessaggi registro;
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiEstremita>();
    dialogo.Scarica();
    dialogo.Tipo(carico);
    // Shown non-modal so the test drives the dialog directly, without a chain.
    dialogo.MostraNonModale();
    velto::test::AttendiAttiva(dialogo);
    // The inner line edit named txtBase of the row's Decifield receives the click and the keys.
    auto* casella = Figlio<QLineEdit>(Figlio(dialogo, carico ? "dfCarico(1)" : "dfCoppia(1)"), "txtBase");
    QTest::mouseClick(casella, Qt::LeftButton);
    ASSERT_TRUE(casella->hasFocus());
    // A pixel near the right edge at mid height must match the palette's Window colour, so the
    // focused box is painted like the window around it.
    EXPECT_EQ(casella->grab().toImage().pixelColor(casella->width() - 5, casella->height() / 2),
              casella->palette().color(QPalette::Window));
    // A typed 7 is refused: the text stays "0" and the register records exactly one message naming
    // the row's frame.
    QTest::keyClicks(casella, "7");
    EXPECT_EQ(casella->text(), "0");
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_EQ(registro.messaggi[0].testo,
              QString("QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE SEGUE LA SCELTA NEL RIQUADRO \"%1\".")
                  .arg(carico ? "PARAPETTO" : "SPINTA SUL PARAPETTO"));
    // Scarica closes the non-modal showing before the next parameter runs.
    dialogo.Scarica();
}

INSTANTIATE_TEST_SUITE_P(frmSTRUTTURE_CarichiEstremita, RigaCalcolata, ::testing::Bool());

}  // namespace
