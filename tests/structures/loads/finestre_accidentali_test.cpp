// The live-load dialog: its start state, the enabling rules of the roof and
// garage choices, the load read with and without a showing, and a cancel
// that leaves the choices the dialog had when shown.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using velto::frmSTRUTTURE_CarichiAccidentali;
using velto::Istanza;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::Spuntata;

constexpr const char* kNome = "frmSTRUTTURE_CarichiAccidentali";

// Builds an indexed child name: Indice("optCarico", 3) gives "optCarico(3)", the form every
// control array of the dialog is looked up by.
QString Indice(const char* nome, int i) { return QString("%1(%2)").arg(nome).arg(i); }

// The dialog fits the smallest screen the program runs on.
void EntraNelloSchermo(const QWidget& f) {
    // Frame geometry includes the title bar, so these bounds hold for the whole window, and a top
    // of 0 or more keeps the title bar on screen.
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
    EXPECT_GE(f.frameGeometry().top(), 0);
}

TEST(frmSTRUTTURE_CarichiAccidentali, AlCaricamento) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiAccidentali>();
    EXPECT_EQ(dialogo.Carico(), "0");  // read before any showing: loaded, not shown
    EXPECT_TRUE(dialogo.Caricata());
    EXPECT_FALSE(dialogo.isVisible());
    CatenaDialoghi catena;
    // One step: when the dialog appears the check runs on it, then O.K. is pressed with no values
    // entered.
    catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
        EntraNelloSchermo(f);
        EXPECT_EQ(f.windowTitle(), "Sovraccarichi accidentali per edifici");
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "Sovraccarichi  D.M. 16-01-1996 [Kg/mq]");
        // Captions are compared exactly, so the trailing spaces of the first and the three empty
        // ones are part of the expected start state.
        const char* const didascalie[9] = {"200  ", "300", "400", "500", "400", "100", "", "", ""};
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(Figlio<QRadioButton>(f, Indice("optCarico", i))->text(), didascalie[i - 1]);
            EXPECT_FALSE(Spuntata(f, Indice("optCarico", i)));
        }
        EXPECT_EQ(Figlio<QLabel>(f, "lbldescrizione(7)")->text(), "Coperture");
        // With no category checked, all six roof options and both garage options start disabled,
        // and of the typed boxes only dfAltriCarichi is shown.
        for (int j = 1; j <= 6; ++j) EXPECT_FALSE(Figlio<QRadioButton>(f, Indice("optCoperture", j))->isEnabled());
        EXPECT_EQ(Figlio<QLabel>(f, "lblCoperture(6)")->text(),
                  "Coperture speciali ( impianti, eliporti, altri) :secondo il caso");
        for (int j = 1; j <= 2; ++j) EXPECT_FALSE(Figlio<QRadioButton>(f, Indice("optRimesse", j))->isEnabled());
        for (const char* casella : {"dfCopertura", "dfRimesse", "dfArchivi"})
            EXPECT_FALSE(Figlio(f, casella)->isVisible()) << casella;
        EXPECT_TRUE(Figlio(f, "dfAltriCarichi")->isVisible());
        EXPECT_EQ(Figlio<velto::Decifield>(f, "dfRimesse")->ValoreMax(), 10000);
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame4")->title(), "ALTRI SOVRACCARICHI AGGIUNTIVI");
        EXPECT_EQ(Figlio<QPushButton>(f, "OKButton")->text(), "&O.K.");
    });
    // Mostra returns only after the chain has answered the dialog; Completa tells whether every
    // queued step ran, and Rapporto explains any that did not.
    catena.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(dialogo.TipodiUscita(), -1);
}

// The floor window's preset: category 1 selected by code, never shown.
TEST(frmSTRUTTURE_CarichiAccidentali, SceltaDaCodice) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiAccidentali>();
    // Checking by code, with no showing, is enough for Carico to follow the category: 200 for
    // category 1.
    dialogo.optCarico(1).setChecked(true);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.Carico(), "200");
    // Category 7 by code enables the roof choices as a click does.
    dialogo.optCarico(7).setChecked(true);
    EXPECT_TRUE(Figlio<QRadioButton>(dialogo, "optCoperture(1)")->isEnabled());
    // Category 7 counts only through a roof option, and none is checked, so the load drops to 0.
    EXPECT_EQ(dialogo.Carico(), "0");
}

// The roof sequence of the dialog and two showings in a row keeping the
// choices: roof option 6 with 160, then category 1, then category 7 again.
TEST(frmSTRUTTURE_CarichiAccidentali, CoperturaEDueAperture) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiAccidentali>();
    CatenaDialoghi prima;
    // First showing: category 7, roof option 6 and 160 typed, then O.K.; the load is the typed
    // 160.
    prima.Premi(kNome, {{"optCarico(7)", true}, {"optCoperture(6)", true}, {"dfCopertura", "160"}}, "OKButton");
    prima.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(prima.Completa()) << prima.Rapporto().toStdString();
    EXPECT_EQ(dialogo.Carico(), "160");

    CatenaDialoghi seconda;
    // The check runs before the step's values are entered, so it sees the choices left by the
    // first showing, not category 1.
    seconda.Premi(kNome, {{"optCarico(1)", true}}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_TRUE(Spuntata(f, "optCarico(7)"));
        EXPECT_TRUE(Spuntata(f, "optCoperture(6)"));
        EXPECT_TRUE(Figlio(f, "dfCopertura")->isVisible());
    });
    seconda.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(seconda.Completa()) << seconda.Rapporto().toStdString();
    // Choosing category 1 unchecks roof option 6, so the roof box no longer adds to the 200.
    EXPECT_EQ(dialogo.Carico(), "200");
    EXPECT_FALSE(Figlio<QRadioButton>(dialogo, "optCoperture(6)")->isChecked());

    CatenaDialoghi terza;
    terza.Premi(kNome, {{"optCarico(7)", true}}, "OKButton");
    terza.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(terza.Completa()) << terza.Rapporto().toStdString();
    // Back on category 7 with no roof option checked the load is 0, yet the box keeps the 160
    // typed earlier.
    EXPECT_EQ(dialogo.Carico(), "0");
    EXPECT_EQ(Figlio<velto::Decifield>(dialogo, "dfCopertura")->Valore(), 160);
    // isVisibleTo tests the box against the dialog only, so the result does not depend on whether
    // the dialog itself is on screen after O.K.
    EXPECT_TRUE(Figlio(dialogo, "dfCopertura")->isVisibleTo(&dialogo));
}

TEST(frmSTRUTTURE_CarichiAccidentali, RimessaConVirgola) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiAccidentali>();
    CatenaDialoghi catena;
    catena.Premi(kNome, {{"optCarico(8)", true}, {"optRimesse(2)", true}, {"dfRimesse", "1250,5"}}, "OKButton");
    catena.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(dialogo.Carico(), "1250,5");
}

// Esc and the close: the dialog hides, says 0, and shows next time the
// choices it had when shown, a preset made by code included.
TEST(frmSTRUTTURE_CarichiAccidentali, ChiusuraAnnulla) {
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "close");
        auto& dialogo = Istanza<frmSTRUTTURE_CarichiAccidentali>();
        // Scarica first, so each pass of the loop starts without the choices the previous pass
        // left on the shared instance.
        dialogo.Scarica();
        dialogo.optCarico(1).setChecked(true);
        CatenaDialoghi catena;
        // These values would select category 8 with garage option 2, but the step cancels instead
        // of pressing O.K., so none of them may last.
        const velto::test::Valori valori = {
            {"optCarico(8)", true}, {"optRimesse(2)", true}, {"dfRimesse", "700"}, {"dfAltriCarichi", "5"}};
        if (esc)
            catena.Esc(kNome, valori);
        else
            catena.Chiudi(kNome, valori);
        catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "optCarico(1)"));
            EXPECT_FALSE(Spuntata(f, "optRimesse(2)"));
            EXPECT_FALSE(Figlio<QRadioButton>(f, "optRimesse(2)")->isEnabled());
            EXPECT_FALSE(Figlio(f, "dfRimesse")->isVisible());
        });
        catena.Esegui([&] {
            dialogo.Mostra();
            // A cancel sets TipodiUscita to 0 and keeps the dialog loaded, and Carico still
            // reflects the category 1 preset.
            EXPECT_EQ(dialogo.TipodiUscita(), 0);
            EXPECT_TRUE(dialogo.Caricata());
            EXPECT_EQ(dialogo.Carico(), "200");
            dialogo.Mostra();
            // The second showing ends with O.K., which sets TipodiUscita back to -1.
            EXPECT_EQ(dialogo.TipodiUscita(), -1);
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(dialogo.Carico(), "200");
    }
}

}  // namespace
