// Amount dialogs of a lotto period and of a variant report, and the number of
// reports: the currency's set of boxes, their limits, the report kind.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmPDL_ImpPer.h"
#include "frmPDL_Importi.h"
#include "frmPDL_Perizie.h"
#include "modale.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// Takes a QString so that names built as "wf" + box pass straight in.
bool Visibile(QWidget& f, const QString& nome) { return Figlio<QWidget>(f, nome)->isVisible(); }

// The boxes and the Euro sign shown: "w" Lire box, "d" Euro box, "E" sign.
QString Mostrati(QWidget& f, const QStringList& caselle) {
    QString s;
    for (const QString& c : caselle) {
        // A box shown in neither form adds nothing, so five Lire boxes give "wwwww" and five Euro
        // boxes with the sign give "dddddE".
        s += Visibile(f, "wf" + c) ? "w" : "";
        s += Visibile(f, "df" + c) ? "d" : "";
    }
    return s + (Visibile(f, "Image1") ? "E" : "");
}

// ModoLire -1 is Lire (wf boxes) and 0 is Euro (df boxes). The caller writes 10 to 50 into amounts
// 1 to 5; the chain types -1500 into box 1 and 250 into box 3, so amounts 2, 4 and 5 come back as
// the caller wrote them.
TEST(frmPDL_Importi, InsiemeDellaValutaValoriScrittiELetti) {
    const QStringList caselle = {"Importo1", "Importo2", "Importo3", "Importo4", "Importo5"};
    for (int lire : {-1, 0}) {
        SCOPED_TRACE(lire);
        velto::Gen.ModoLire = lire;
        const QString prefisso = lire ? "wf" : "df";
        CatenaDialoghi catena;
        catena.Premi("frmPDL_Importi", {{prefisso + "Importo1", "-1500"}, {prefisso + "Importo3", "250"}}, "Command1")
            .Controlla([&](QWidget& f) {
                EXPECT_EQ(f.windowTitle(),
                          "PARCELLA PROGETTAZIONE E D.L. ante D.M. 4-4-01 : IMPORTI DEI LAVORI NEL LOTTO ");
                EXPECT_EQ(Mostrati(f, caselle), lire ? "wwwww" : "dddddE");
                EXPECT_EQ(Figlio<QLabel>(f, "Label6")->text(), "D.M. 11-giugno-1987");
                EXPECT_EQ(Figlio<QGroupBox>(f, "Frame6")->title(), "ESPROPRI  IN  PERIZIE");
                EXPECT_EQ(Figlio<QGroupBox>(f, "Frame8")->title(), "IMPORTO ");
                EXPECT_TRUE(Visibile(f, "Frame3"));
                EXPECT_TRUE(Visibile(f, "Frame4"));
            });
        auto& importi = velto::Istanza<velto::frmPDL_Importi>();
        // Indexed by amount number 1 to 5, like Importo(n); element 0 stays 0.
        std::array<double, 6> letti{};
        catena.Esegui([&] {
            // Labels the caller fills before display; Label6 is checked in the window above.
            importi.Label3().setText("1");
            importi.Label4().setText("a");
            importi.Label6().setText("D.M. 11-giugno-1987");
            for (int n = 1; n <= 5; ++n) importi.Importo(n, n * 10.0);
            importi.Mostra();
            for (int n = 1; n <= 5; ++n) letti[n] = importi.Importo(n);
            importi.Scarica();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        // A negative works amount is taken; the others as written.
        EXPECT_EQ(letti, (std::array<double, 6>{0, -1500, 20, 250, 40, 50}));
        // A freshly loaded window holds zeros.
        EXPECT_EQ(importi.Importo(5), 0);
        // The read on the line above loaded the window again, so it is unloaded once more.
        importi.Scarica();
    }
}

// One currency per test: a refusal needs the window active, which only its
// first display in the process is sure to be.
class InValuta : public ::testing::TestWithParam<int> {
protected:
    // Gen.ModoLire is global; each instance sets it before its chain is built.
    void SetUp() override { velto::Gen.ModoLire = GetParam(); }
    QString Prefisso() const { return GetParam() ? "wf" : "df"; }
};
INSTANTIATE_TEST_SUITE_P(LireEdEuro, InValuta, ::testing::Values(-1, 0));

TEST_P(InValuta, frmPDL_Importi_NegativoRifiutatoFuoriDallaPrimaCasella) {
    // The negative amount goes into Importo5 in Lire and Importo2 in Euro, never box 1, where a
    // negative is taken.
    const QString casella = Prefisso() + (GetParam() ? "Importo5" : "Importo2");
    CatenaDialoghi catena;
    // -3 is refused with a "Negativo" message and the window stays open, so the chain types 3 and
    // presses O.K. again.
    catena.Premi("frmPDL_Importi", {{casella, "-3"}}, "Command1")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Negativo")
        .Premi("frmPDL_Importi", {{casella, "3"}}, "Command1");
    auto& importi = velto::Istanza<velto::frmPDL_Importi>();
    double letto = -1;
    catena.Esegui([&] {
        importi.Mostra();
        // Read from the same amount the chain typed into: 5 in Lire, 2 in Euro.
        letto = importi.Importo(GetParam() ? 5 : 2);
        importi.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(letto, 3);
}

// A refused amount written by the caller from a saved case, in a box the
// user never entered: O.K. shows the box's message with the focus in it.
TEST_P(InValuta, OKSuUnImportoRifiutatoMaiDigitatoLoDiceLaCasella) {
    struct Caso {
        const char* finestra;
        std::function<void()> mostra;
        QString casella;
    };
    // Each case writes -3 through the caller's setter and then shows the window; the lambdas reach
    // the windows through Istanza and capture nothing.
    const Caso casi[] = {
        {"frmPDL_Importi",
         [] {
             velto::Istanza<velto::frmPDL_Importi>().Importo(4, -3);
             velto::Istanza<velto::frmPDL_Importi>().Mostra();
         },
         Prefisso() + "Importo4"},
        {"frmPDL_ImpPer",
         [] {
             velto::Istanza<velto::frmPDL_ImpPer>().Importo(velto::frmPDL_ImpPer::EspropriPerizia, -3);
             velto::Istanza<velto::frmPDL_ImpPer>().Mostra();
         },
         Prefisso() + "ImportoEspropriPerizia"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        // Copied so that each stored check captures the box name by value.
        const QString casella = caso.casella;
        CatenaDialoghi catena;
        // The first check finds the focus outside the refused box; after the "Negativo !" message
        // the last check finds it in that box's line edit, and Chiudi ends the window with its
        // close box.
        catena.Premi(caso.finestra, {}, "Command1")
            .Controlla([casella](QWidget& f) {
                velto::test::AttendiAttiva(f);
                EXPECT_FALSE(Figlio(f, casella)->findChild<QLineEdit*>()->hasFocus());
            })
            .Messaggio("Negativo !")
            .Chiudi(caso.finestra)
            .Controlla([casella](QWidget& f) { EXPECT_TRUE(Figlio(f, casella)->findChild<QLineEdit*>()->hasFocus()); });
        catena.Esegui(caso.mostra);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
}

// The caller hides Frame3 and Frame4 and clears Label5 and Label6 before display; the Euro works
// box stays, and "12,5" typed with a decimal comma reads back as 12.5.
TEST(frmPDL_Importi, ChiamanteConSoliImportiDiProgettoEDirezione) {
    velto::Gen.ModoLire = 0;
    CatenaDialoghi catena;
    catena.Premi("frmPDL_Importi", {{"dfImporto5", "12,5"}}, "Command1").Controlla([](QWidget& f) {
        EXPECT_FALSE(Visibile(f, "Frame3"));
        EXPECT_FALSE(Visibile(f, "Frame4"));
        EXPECT_TRUE(Visibile(f, "dfImporto1"));
        EXPECT_EQ(Figlio<QLabel>(f, "Label5")->text(), "");
    });
    auto& importi = velto::Istanza<velto::frmPDL_Importi>();
    catena.Esegui([&] {
        importi.Frame3().hide();
        importi.Frame4().hide();
        importi.Label5().clear();
        importi.Label6().clear();
        importi.Mostra();
        EXPECT_EQ(importi.Importo(5), 12.5);
        importi.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    // Hidden frames come back at the next load.
    EXPECT_FALSE(importi.Frame4().isHidden());
    // Frame4() above loaded the window again, so it is unloaded here.
    importi.Scarica();
}

// The value 3 set before each display is what the window proposes. On the first display 11 is
// refused with "Troppo grande" and 10 is taken; on the second 0 is taken, so the reads are 10 and
// 0.
TEST(frmPDL_Perizie, AlPiuDieciPerizie) {
    CatenaDialoghi catena;
    catena.Premi("frmPDL_Perizie", {{"wfNumeroPerizie", "11"}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PERIZIE DI VARIANTE");
            EXPECT_EQ(Figlio<QLabel>(f, "Label2")->text(), "NUMERO  PERIZIE NEL PERIODO TARIFFARIO");
            EXPECT_EQ(Figlio<velto::Wholefield>(f, "wfNumeroPerizie")->Valore(), 3);
            velto::test::AttendiAttiva(f);
        })
        .Messaggio("Troppo grande")
        .Premi("frmPDL_Perizie", {{"wfNumeroPerizie", "10"}}, "Command1")
        .Premi("frmPDL_Perizie", {{"wfNumeroPerizie", "0"}}, "Command1");
    auto& perizie = velto::Istanza<velto::frmPDL_Perizie>();
    std::vector<double> letti;
    catena.Esegui([&] {
        for (int volta = 0; volta < 2; ++volta) {
            perizie.wfNumeroPerizie().setValore(3);
            perizie.Mostra();
            letti.push_back(perizie.wfNumeroPerizie().Valore());
            perizie.Scarica();
        }
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(letti, (std::vector<double>{10, 0}));
}

// TipoPerizia picks the combo item by the first character of the given text; an empty text shows
// item 1.
TEST(frmPDL_ImpPer, TipoMostratoDalPrimoCarattere) {
    velto::Gen.ModoLire = -1;
    const std::pair<const char*, const char*> casi[] = {
        {"", "1 - di variante e suppletiva"},
        {"1", "1 - di variante e suppletiva"},
        {"1 - di variante e suppletiva", "1 - di variante e suppletiva"},
        {"2", "2 - di assestamento"},
        {"2 - di assestamento", "2 - di assestamento"},
    };
    auto& impPer = velto::Istanza<velto::frmPDL_ImpPer>();
    for (const auto& caso : casi) {
        const char* dato = caso.first;  // no structured binding: the lambdas below capture them
        const char* mostrato = caso.second;
        SCOPED_TRACE(dato);
        CatenaDialoghi catena;
        catena.Premi("frmPDL_ImpPer", {}, "Command1").Controlla([&](QWidget& f) {
            EXPECT_EQ(Figlio<QComboBox>(f, "Combo1")->currentText(), mostrato);
        });
        catena.Esegui([&] {
            impPer.TipoPerizia(dato);
            impPer.Mostra();
            // The item shown still holds after Mostra returns, as the caller reads it.
            EXPECT_EQ(impPer.Combo1().currentText(), mostrato);
            impPer.Scarica();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
}

// Three boxes in the currency's form: "www" in Lire, "dddE" in Euro with the sign. The chain picks
// report kind 2 and types -1 into the varied works, which is refused; then 7 is taken. The
// caller's 100 and 2.5 come back unchanged, and the kind read back is the one picked, though
// TipoPerizia("") proposed kind 1.
TEST_P(InValuta, frmPDL_ImpPer_ImportiNellaValutaNegativiRifiutati) {
    const QStringList caselle = {"ImportoLavSup", "ImportoLavVar", "ImportoEspropriPerizia"};
    CatenaDialoghi catena;
    catena.Premi("frmPDL_ImpPer", {{"Combo1", "2 - di assestamento"}, {Prefisso() + "ImportoLavVar", "-1"}}, "Command1")
        .Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "IMPORTI DEI LAVORI IN PERIZIA");
            EXPECT_EQ(Mostrati(f, caselle), GetParam() ? "www" : "dddE");
            velto::test::AttendiAttiva(f);
        })
        .Messaggio("Negativo")
        .Premi("frmPDL_ImpPer", {{Prefisso() + "ImportoLavVar", "7"}}, "Command1");
    auto& impPer = velto::Istanza<velto::frmPDL_ImpPer>();
    catena.Esegui([&] {
        impPer.Importo(velto::frmPDL_ImpPer::LavSup, 100);
        impPer.Importo(velto::frmPDL_ImpPer::EspropriPerizia, 2.5);
        impPer.TipoPerizia("");
        impPer.Mostra();
        EXPECT_EQ(impPer.Importo(velto::frmPDL_ImpPer::LavSup), 100);
        EXPECT_EQ(impPer.Importo(velto::frmPDL_ImpPer::LavVar), 7);
        EXPECT_EQ(impPer.Importo(velto::frmPDL_ImpPer::EspropriPerizia), 2.5);
        EXPECT_EQ(impPer.Combo1().currentText(), "2 - di assestamento");
        impPer.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// Enter on the focused O.K. presses it, as Space does: the amount typed is
// taken and the window closes.
TEST(frmPDL_Importi, InvioSullOKLoPreme) {
    velto::Gen.ModoLire = 0;
    auto& importi = velto::Istanza<velto::frmPDL_Importi>();
    // The handler runs when the next modal window opens: it waits for activation, gives the Euro
    // works box keyboard focus, types 1500 and sends Enter to the O.K. button.
    velto::test::AlProssimoModale([](QWidget* f) {
        velto::test::AttendiAttiva(*f);
        auto* importo = Figlio<QLineEdit>(Figlio(*f, "dfImporto1"));
        importo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(importo, "1500");
        velto::test::InvioSulPulsante(*Figlio<QPushButton>(*f, "Command1"));
    });
    importi.Mostra();
    // TipodiUscita -1 means the window was left through O.K.
    EXPECT_EQ(importi.TipodiUscita(), -1);
    EXPECT_EQ(importi.Importo(1), 1500);
    importi.Scarica();
}

}  // namespace
