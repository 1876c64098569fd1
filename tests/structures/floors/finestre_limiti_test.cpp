// The cantilever's length has a limit as the floor's span has, and so have
// its height and the loads the user types; the lattice floor's self-weight
// has the limit of its other loads. Each is named by the box's refusal, once;
// a load dialog's typed loads take no more than the window's box it fills.
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "cambio_utente.h"
#include "finestre_putrelle.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiEstremita.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "modale.h"
#include "prova_finestra.h"

namespace {

using velto::test::ClicDelMouse;
using velto::test::Figlio;

// The box `nome` of `finestra` clicked into, its text selected by the keys
// and `testo` typed; then the click on `pulsante`, which leaves the box.
void BattiEPremi(QWidget& finestra, const char* nome, const QString& testo, const char* pulsante) {
    QLineEdit* riga = velto::test::RigaDi(*Figlio(finestra, nome));
    ClicDelMouse(*riga);
    ASSERT_TRUE(riga->hasFocus()) << nome;
    QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(riga, testo);
    ClicDelMouse(*Figlio(finestra, pulsante));
}

// The steel-beam window `Finestra` shown, with the load dialogs unloaded
// after the test.
template <class Finestra>
class LimitiPutrelle : public velto::test::ProvaPutrelle<Finestra> {
protected:
    void TearDown() override {
        velto::test::ProvaPutrelle<Finestra>::TearDown();
        velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();  // the check reads it
        velto::Istanza<velto::frmSTRUTTURE_CarichiEstremita>().Scarica();
        velto::Istanza<velto::frmSTRUTTURE_CarichiAccidentali>().Scarica();
    }
    // The messages since the last call.
    QStringList Messaggi() {
        QStringList testi;
        for (const auto& m : this->registro_.messaggi) testi << m.testo;
        this->registro_.messaggi.clear();
        return testi;
    }
    // The load button `pulsante` pressed; in its dialog, shown, `azioni`.
    void NelDialogo(const char* pulsante, const std::function<void(QWidget&)>& azioni) {
        bool visto = false;
        velto::test::AlProssimoModale(
            [&](QWidget* dialogo) {
                visto = true;
                velto::test::AttendiAttiva(*dialogo);
                azioni(*dialogo);
            },
            &this->f);
        ClicDelMouse(*this->C(pulsante));
        EXPECT_TRUE(visto) << pulsante;
    }
    // In the live-load dialog, a garage load typed (category 8, its second
    // choice): too large for the box the dialog fills, told `limite`; then
    // that limit, typed as `cifra`.
    void RimesseOltre(const QString& limite, const char* cifra) {
        NelDialogo("cmdCalc_Acc", [&](QWidget& dialogo) {
            ClicDelMouse(*Figlio(dialogo, "optCarico(8)"));
            ClicDelMouse(*Figlio(dialogo, "optRimesse(2)"));
            BattiEPremi(dialogo, "dfRimesse", "99999", "OKButton");
            EXPECT_EQ(Messaggi(), QStringList{"Troppo grande !\nIL MASSIMO È " + limite});
            EXPECT_TRUE(dialogo.isVisible());
            BattiEPremi(dialogo, "dfRimesse", cifra, "OKButton");
            EXPECT_TRUE(Messaggi().isEmpty());
            if (dialogo.isVisible())
                velto::Istanza<velto::frmSTRUTTURE_CarichiAccidentali>().Nascondi();
        });
    }
};

using LimitiSbalzo = LimitiPutrelle<velto::frmVER_SBALZI_P>;
using LimitiSolaio = LimitiPutrelle<velto::frmVER_SOLAIO_P>;

// A length of 99.999.999 m and just past each limit: refused, the limit
// named; the limits themselves are taken.
TEST_F(LimitiSbalzo, LimitiNominati) {
    struct Caso {
        const char* casella;
        const char* oltre;
        const char* limite;
        QString messaggio;
    };
    const Caso casi[] = {
        {"dfLunghezza", "99999999", "20", "Troppo grande !\nIL MASSIMO È 20"},
        {"dfLunghezza", "20,01", "20", "Troppo grande !\nIL MASSIMO È 20"},
        {"dfAltezza", "100,01", "100", "Troppo grande !\nIL MASSIMO È 100"},
        {"dfCR(5)", "10000,01", "10000", "Troppo grande !\nIL MASSIMO È 10.000"},
        {"dfCR(6)", "10000,01", "10000", "Troppo grande !\nIL MASSIMO È 10.000"},
        {"dfCD(2)", "10000,01", "10000", "Troppo grande !\nIL MASSIMO È 10.000"},
    };
    Scrivi("dfLunghezza", "2");
    for (const Caso& caso : casi) {
        Scrivi(caso.casella, caso.oltre);
        Clic("ComCalcola");
        ASSERT_EQ(registro_.messaggi.size(), 1u) << caso.casella;
        EXPECT_EQ(registro_.messaggi[0].testo, caso.messaggio) << caso.casella;
        EXPECT_EQ(Valore("dfRisultati(1)"), 0) << caso.casella;
        registro_.messaggi.clear();
        Scrivi(caso.casella, caso.limite);
        Clic("ComCalcola");
        EXPECT_TRUE(registro_.messaggi.empty()) << caso.casella;
        EXPECT_GT(Valore("dfRisultati(1)"), 0) << caso.casella;
        Scrivi("dfRisultati(1)", "0");
    }
}

// The end load and couple take 2.000 at most, and a figure past it is told
// so once, where it is typed: in the window's boxes (99999 and then 10000,
// each one message) and in the dialog's typed boxes, which take no more than
// the window's box they fill.
TEST_F(LimitiSbalzo, EstremitaUnSoloLimite) {
    const QStringList kOltre{"Troppo grande !\nIL MASSIMO È 2.000"};
    InFinestra([&] {
        for (const char* casella : {"dfCE(1)", "dfCE(2)"}) {
            SCOPED_TRACE(casella);
            for (const char* oltre : {"99999", "10000"}) {
                BattiEPremi(f, casella, oltre, "ComCalcola");
                EXPECT_EQ(Messaggi(), kOltre) << oltre;
            }
            BattiEPremi(f, casella, "2000", "ComCalcola");
            EXPECT_EQ(Messaggi(), QStringList{"IL CALCOLO NON VERRÀ ESEGUITO PERCHÉ LA LUNGHEZZA È ZERO"});
        }
        struct Dialogo {
            const char* pulsante;
            const char* casella;
        };
        for (const Dialogo& d : {Dialogo{"cmdCarico", "dfCarico(2)"}, Dialogo{"cmdCOPPIA", "dfCoppia(2)"}}) {
            SCOPED_TRACE(d.casella);
            NelDialogo(d.pulsante, [&](QWidget& dialogo) {
                for (const char* oltre : {"99999", "10000"}) {
                    BattiEPremi(dialogo, d.casella, oltre, "OKButton");
                    EXPECT_EQ(Messaggi(), kOltre) << oltre;
                    EXPECT_TRUE(dialogo.isVisible());
                }
                BattiEPremi(dialogo, d.casella, "1500", "OKButton");
                EXPECT_TRUE(Messaggi().isEmpty());
            });
        }
        EXPECT_EQ(Valore("dfCE(1)"), 1500);
        EXPECT_EQ(Valore("dfCE(2)"), 1500);
        Scrivi("dfLunghezza", "2");
        ClicDelMouse(*C("ComCalcola"));
        EXPECT_TRUE(Messaggi().isEmpty());
    });
}

// The live-load dialog takes no more than the box it fills: the
// cantilever's 5.000, where the floor's is 10.000.
TEST_F(LimitiSbalzo, AccidentaleDalDialogo) {
    InFinestra([this] { RimesseOltre("5.000", "5000"); });
    EXPECT_EQ(Valore("dfCR(1)"), 5000);
}

TEST_F(LimitiSolaio, AccidentaleDalDialogo) {
    InFinestra([this] { RimesseOltre("10.000", "10000"); });
    EXPECT_EQ(Valore("dfCR(1)"), 10000);
}

class LimitiTraliccio : public velto::test::ProvaFinestra<velto::frmVER_SOLAIO_TRALIC> {
protected:
    void SetUp() override { f.Carica(); }
    void TearDown() override { f.Scarica(); }
};

// The self-weight box takes no more than the other loads.
TEST_F(LimitiTraliccio, PesoProprioNominato) {
    Scrivi("dfCR(1)", "10000,01");
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "Troppo grande !\nIL MASSIMO È 10.000");
}

}  // namespace
