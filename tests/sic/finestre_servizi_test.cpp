// The services window and the surcharges and increments windows behind it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmSIC_Incrementi.h"
#include "frmSIC_Maggiorazioni.h"
#include "frmSIC_Prestazioni.h"
#include "velto_gen.h"

namespace velto {
namespace {

using test::CatenaDialoghi;
using test::Figlio;
using test::Valori;

// These look up a child widget by object name. Nascosto uses isHidden, which is true only for a
// widget hidden explicitly, so VoceSalvataSC2 can check rows on a window that was never shown.
bool Spuntata(QWidget& f, const char* nome) { return Figlio<QAbstractButton>(f, nome)->isChecked(); }
bool Nascosto(QWidget& f, const char* nome) { return Figlio(f, nome)->isHidden(); }
QString Testo(QWidget& f, const char* nome) { return Figlio<QLineEdit>(f, nome)->text(); }

// Runs the routine under the chain and fails the test with the chain's report if any scripted step
// did not take place.
void Esegui(CatenaDialoghi& catena, const std::function<void()>& routine) {
    catena.Esegui(routine);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

class Servizi : public ::testing::Test {
protected:
    // Every test starts from a fresh general state in Lire with the given code, which decides how
    // many surcharge boxes and which increments the windows offer.
    void Codice(const char* codice) {
        Gen = StatoGenerale{};
        Gen.ModoLire = -1;
        Gen.CodiceParcella = codice;
    }
};

// "SC1": five boxes of 10, 10, 5, 5, 20; 11001 gives 40 %, five flags back.
TEST_F(Servizi, MaggiorazioniSC1) {
    Codice("SC1");
    auto& maggiorazioni = Istanza<frmSIC_Maggiorazioni>();
    CatenaDialoghi catena;
    catena.Premi("frmSIC_Maggiorazioni", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_TRUE(Spuntata(f, "Check1"));
        EXPECT_TRUE(Spuntata(f, "Check2"));
        EXPECT_FALSE(Spuntata(f, "Check3"));
        EXPECT_TRUE(Spuntata(f, "Check5"));
        EXPECT_FALSE(Nascosto(f, "Check5"));
        for (const char* nome : {"Check6", "Check7", "Check8", "Check9", "Check10"}) EXPECT_TRUE(Nascosto(f, nome));
        EXPECT_EQ(Figlio<QAbstractButton>(f, "Check2")->text(), "Costruzioni oltre 7,50 m.");
    });
    Esegui(catena, [&] {
        // Setting the flags also sets the percentage before the window shows: 1,1,0,0,1 over
        // 10,10,5,5,20 gives 10 + 10 + 20 = 40 %.
        maggiorazioni.StringaMaggiorazioni("11001");
        EXPECT_EQ(maggiorazioni.Percentuale(), "40%");
        maggiorazioni.Mostra();
    });
    // No box was touched, so the flags come back as they were set.
    EXPECT_EQ(maggiorazioni.StringaMaggiorazioni(), "11001");
    // All five boxes ticked give 10 + 10 + 5 + 5 + 20 = 50 %.
    maggiorazioni.StringaMaggiorazioni("11111");
    EXPECT_EQ(maggiorazioni.Percentuale(), "50%");
}

// "SC2": ten boxes of 5 %; the first and the last ticked give 10 %.
TEST_F(Servizi, MaggiorazioniSC2) {
    Codice("SC2");
    auto& maggiorazioni = Istanza<frmSIC_Maggiorazioni>();
    CatenaDialoghi catena;
    catena.Premi("frmSIC_Maggiorazioni", {{"Check1", true}, {"Check10", true}}, "Command1");
    Esegui(catena, [&] {
        // The flags start clear at 0 %. The chain ticks the first and tenth boxes before O.K., so
        // they come back as 1000000001 and 2 x 5 = 10 %.
        maggiorazioni.StringaMaggiorazioni("0000000000");
        EXPECT_EQ(maggiorazioni.Percentuale(), "0%");
        maggiorazioni.Mostra();
    });
    EXPECT_EQ(maggiorazioni.StringaMaggiorazioni(), "1000000001");
    EXPECT_EQ(maggiorazioni.Percentuale(), "10%");
}

// A flag "2" hides its box and passes O.K. unchanged.
TEST_F(Servizi, Incrementi) {
    // One case gives the code, the flags set, which of the three boxes are visible, the percentage
    // before and after O.K., the boxes the chain ticks, and the flags O.K. returns.
    struct Caso {
        const char* codice;
        const char* flag;
        bool visibili[3];
        const char* percentuale;
        Valori valori;
        const char* confermata;
        const char* percentualeDopo;
    };
    // These cases and ServiziTolti give the three "SC1" increments 15, 25 and 15 %. So 111 gives
    // 55 %, 220 gives 0 %, and ticking the third box of 220 gives 221 and 15 %.
    const Caso casi[] = {
        {"SC2", "122", {true, false, false}, "15%", {}, "122", "15%"},
        {"SC1", "220", {false, false, true}, "0%", {{"Check3", true}}, "221", "15%"},
        {"SC1", "111", {true, true, true}, "55%", {}, "111", "55%"},
    };
    // The trace names the flag string, so a failure shows which case it came from.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.flag);
        Codice(c.codice);
        auto& incrementi = Istanza<frmSIC_Incrementi>();
        CatenaDialoghi catena;
        catena.Premi("frmSIC_Incrementi", c.valori, "Command1").Controlla([&c](QWidget& f) {
            EXPECT_EQ(!Nascosto(f, "Check1"), c.visibili[0]);
            EXPECT_EQ(!Nascosto(f, "Check2"), c.visibili[1]);
            EXPECT_EQ(!Nascosto(f, "Check3"), c.visibili[2]);
        });
        Esegui(catena, [&] {
            incrementi.StringaIncrementi(c.flag);
            EXPECT_EQ(incrementi.Percentuale(), c.percentuale);
            incrementi.Mostra();
        });
        EXPECT_EQ(incrementi.StringaIncrementi(), c.confermata);
        EXPECT_EQ(incrementi.Percentuale(), c.percentualeDopo);
        incrementi.Scarica();
    }
}

// A new item: no row shown; O.K. at once gives the defaults back.
TEST_F(Servizi, NuovaVoce) {
    // A new item has every flag at zero, so every row's buttons and percentage boxes stay hidden.
    Codice("SC1");
    auto& servizi = Istanza<frmSIC_Prestazioni>();
    CatenaDialoghi catena;
    catena.Premi("frmSIC_Prestazioni", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "SICUREZZA CANTIERI : PRESTAZIONI ");
        for (const char* nome : {"cmd_Maggiorazioni_1", "cmd_Maggiorazioni_5", "Txt_Maggiorazioni3", "cmd_Incrementi_1",
                                 "Txt_Incrementi2"})
            EXPECT_TRUE(Nascosto(f, nome)) << nome;
    });
    Esegui(catena, [&] {
        servizi.StringaPrestazioni("00000");
        // "SC1" takes 25 surcharge flags, five blocks of five, one per service; "SC2" takes 50,
        // ten per service.
        servizi.StringaMaggiorazioni(QString(25, '0'));
        servizi.StringaIncrementi("000000");
        servizi.Mostra();
    });
    EXPECT_EQ(servizi.StringaPrestazioni(), "00000");
    EXPECT_EQ(servizi.StringaMaggiorazioni(), QString(25, '0'));
    EXPECT_EQ(servizi.StringaIncrementi(), "000000");
}

// "SC2" service 4 ticked: both buttons at 0 %; its increments offer only
// "Edifici soggetti a vincolo", which gives 15 % and 122.
TEST_F(Servizi, Servizio4SC2) {
    Codice("SC2");
    auto& servizi = Istanza<frmSIC_Prestazioni>();
    CatenaDialoghi catena;
    // With service 4 ticked, cmd_Incrementi_1 opens the increments window for that service; the
    // check after it runs on the increments window.
    catena.Premi("frmSIC_Prestazioni", {{"Check4", true}}, "cmd_Incrementi_1")
        .Premi("frmSIC_Incrementi", {{"Check1", true}}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Figlio<QAbstractButton>(f, "Check1")->text(), "Edifici soggetti a vincolo");
            EXPECT_TRUE(Nascosto(f, "Check2"));
            EXPECT_TRUE(Nascosto(f, "Check3"));
        })
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Txt_Incrementi1"), "15%");
            EXPECT_EQ(Testo(f, "Txt_Maggiorazioni4"), "0%");
            EXPECT_FALSE(Nascosto(f, "cmd_Maggiorazioni_4"));
        });
    Esegui(catena, [&] {
        servizi.StringaPrestazioni("00000");
        servizi.StringaMaggiorazioni(QString(50, '0'));
        servizi.StringaIncrementi("000000");
        servizi.Mostra();
    });
    // There is one service flag per position, so ticking the fourth gives 00010. The first
    // increment block became 122: its 2s hide boxes 2 and 3.
    EXPECT_EQ(servizi.StringaPrestazioni(), "00010");
    EXPECT_TRUE(servizi.StringaIncrementi().startsWith("122"));
}

// Unticking clears the service's block; service 4 of "SC1" marks its
// increments 220, service 5 clears its own to 000.
TEST_F(Servizi, ServiziTolti) {
    Codice("SC1");
    auto& servizi = Istanza<frmSIC_Prestazioni>();
    CatenaDialoghi catena;
    catena.Premi("frmSIC_Prestazioni", {{"Check4", false}, {"Check5", false}}, "Command1").Controlla([](QWidget& f) {
        EXPECT_EQ(Testo(f, "Txt_Maggiorazioni4"), "25%");
        EXPECT_EQ(Testo(f, "Txt_Incrementi1"), "40%");
        EXPECT_EQ(Testo(f, "Txt_Incrementi2"), "55%");
    });
    Esegui(catena, [&] {
        servizi.StringaPrestazioni("10011");
        // There is one block per service, services 1 to 5. Block 4 is 11010, which gives 10 + 10 +
        // 5 = 25 %, the value checked on the shown window.
        servizi.StringaMaggiorazioni(
            "11000000000000011010"
            "11111");
        // The first increment block, 011, gives 40 %; the second, 111, gives 55 %.
        servizi.StringaIncrementi("011111");
        servizi.Mostra();
    });
    // Only service 1 stays ticked, so its block 11000 is the only one kept; blocks 4 and 5 become
    // zeros.
    EXPECT_EQ(servizi.StringaPrestazioni(), "10000");
    EXPECT_EQ(servizi.StringaMaggiorazioni(),
              "110000000000000"
              "00000"
              "00000");
    EXPECT_EQ(servizi.StringaIncrementi(), "220000");
}

// A saved "SC2" item 00011: rows 4 and 5 shown with their percentages, the
// hidden rows' boxes computed from their saved blocks.
TEST_F(Servizi, VoceSalvataSC2) {
    Codice("SC2");
    auto& servizi = Istanza<frmSIC_Prestazioni>();
    servizi.StringaPrestazioni("00011");
    // Block 1, 1100000000, gives 2 x 5 = 10 %; blocks 2 to 4 are the 30 zeros; block 5,
    // 1110000000, gives 15 %.
    servizi.StringaMaggiorazioni("1100000000" + QString(30, '0') + "1110000000");
    // Here 122 gives 15 % and 101 gives 30 %.
    servizi.StringaIncrementi("122101");
    // Nothing is shown here. Setting the three strings alone decides which rows show and what
    // their boxes hold: rows 1 to 3 are hidden but their boxes are still filled.
    QWidget& f = servizi;
    EXPECT_FALSE(Nascosto(f, "cmd_Maggiorazioni_4"));
    EXPECT_FALSE(Nascosto(f, "cmd_Incrementi_2"));
    EXPECT_TRUE(Nascosto(f, "cmd_Maggiorazioni_1"));
    EXPECT_EQ(Testo(f, "Txt_Maggiorazioni1"), "10%");
    EXPECT_EQ(Testo(f, "Txt_Maggiorazioni4"), "0%");
    EXPECT_EQ(Testo(f, "Txt_Maggiorazioni5"), "15%");
    EXPECT_EQ(Testo(f, "Txt_Incrementi1"), "15%");
    EXPECT_EQ(Testo(f, "Txt_Incrementi2"), "30%");
}

}  // namespace
}  // namespace velto
