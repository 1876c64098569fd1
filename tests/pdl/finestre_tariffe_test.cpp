// Tariff-period dialog: proposal, hidden leading periods, the two buttons.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmPDL_Tariffe.h"

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// Looks up the radio button of period i by its object name "Option1(i)" and dereferences Figlio's
// result without a check.
QRadioButton& Periodo(QWidget& finestra, int i) {
    return *Figlio<QRadioButton>(finestra, QString("Option1(%1)").arg(i));
}

// One display with `proposta`; returns what the caller reads back.
QString Mostra(CatenaDialoghi& catena, const QString& proposta, int esclusi = 0) {
    // Set inside the lambda given to Esegui and returned only after the chain's Completa check.
    QString letta;
    catena.Esegui([&] {
        auto& tariffe = velto::Istanza<velto::frmPDL_Tariffe>();
        // Set before Tariffa and Mostra: the hiding test passes 3 and expects periods 1 to 3
        // invisible, while the proposal among them stays selected.
        tariffe.UltimoPeriodoEscluso = esclusi;
        tariffe.Tariffa(proposta);
        // Both labels are set before Mostra so the Controlla checks can read "1" and "c" back.
        tariffe.Label3().setText("1");
        tariffe.Label4().setText("c");
        tariffe.Mostra();
        // An exit type of 0 is what the close box leaves (see the Chiudi case), so the "chiusa "
        // prefix lets one string comparison tell a close from a button answer: closing with
        // proposal "4" gives "chiusa 4".
        letta = tariffe.TipodiUscita() == 0 ? "chiusa " + tariffe.Tariffa() : tariffe.Tariffa();
        tariffe.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    return letta;
}

TEST(frmPDL_Tariffe, TuttiIPeriodiConLeDateProposteSelezionataEOKLaRende) {
    CatenaDialoghi catena;
    catena.Premi("frmPDL_Tariffe", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "DATA DI ESECUZIONE DELLA PRESTAZIONE");
        EXPECT_EQ(Figlio<QLabel>(f, "Label3")->text(), "1");
        EXPECT_EQ(Figlio<QLabel>(f, "Label4")->text(), "c");
        const char* const testi[] = {"D.M. 25-febbraio-1965  dal 18-03-1965 al 18-12-1971",
                                     "D.M. 18-novembre-1971  dal 19-12-1971 al 05-05-1976",
                                     "D.M. 13-aprile-1976    dal 06-05-1976 al 18-07-1981",
                                     "D.M. 29-giugno-1981    dal 19-07-1981 al 30-06-1987",
                                     "D.M. 11-giugno-1987    dall' 01-07-1987 a  oggi"};
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(Periodo(f, i).text(), testi[i - 1]);
            EXPECT_TRUE(Periodo(f, i).isVisible());
            // Only period 3 is selected because Mostra below proposes "3".
            EXPECT_EQ(Periodo(f, i).isChecked(), i == 3);
        }
    });
    EXPECT_EQ(Mostra(catena, "3"), "3");
}

TEST(frmPDL_Tariffe, PeriodiEsclusiNascostiMaLaPropostaNascostaResta) {
    CatenaDialoghi catena;
    catena.Premi("frmPDL_Tariffe", {}, "Command1").Controlla([](QWidget& f) {
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Periodo(f, i).isVisible(), i > 3) << i;
        EXPECT_TRUE(Periodo(f, 2).isChecked());
    });
    EXPECT_EQ(Mostra(catena, "2", 3), "2");
}

TEST(frmPDL_Tariffe, SceltaDellUtenteFineEChiusura) {
    {
        CatenaDialoghi catena;
        catena.Premi("frmPDL_Tariffe", {{"Option1(1)", true}}, "Command1");
        // Command1 returns the ticked period 1 instead of the proposal 5.
        EXPECT_EQ(Mostra(catena, "5"), "1");
    }
    {
        CatenaDialoghi catena;
        catena.Premi("frmPDL_Tariffe", {{"Option1(4)", true}}, "Command2");
        // Command2 reads back "0" although period 4 is ticked, so its answer does not follow the
        // ticked period.
        EXPECT_EQ(Mostra(catena, "5"), "0");
    }
    {
        // The close box leaves the proposal; the caller ends the entry on it.
        CatenaDialoghi catena;
        catena.Chiudi("frmPDL_Tariffe", {{"Option1(2)", true}});
        EXPECT_EQ(Mostra(catena, "4"), "chiusa 4");
    }
    {
        // A new display selects the new proposal, not the last answer.
        CatenaDialoghi catena;
        catena.Premi("frmPDL_Tariffe", {}, "Command1").Controlla([](QWidget& f) {
            EXPECT_TRUE(Periodo(f, 4).isChecked());
        });
        EXPECT_EQ(Mostra(catena, "4"), "4");
    }
}

}  // namespace
