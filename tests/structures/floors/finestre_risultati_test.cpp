// What the floor windows show of a check belongs to the data on screen: a
// change the user makes (a key typed in a box, a list turned by the wheel,
// an option clicked, a load or a seismic choice taken from its dialog) takes
// the results and markers away until the next check, while the window's own
// rules writing back the same values leave them; a print checks afresh.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cambio_utente.h"
#include "catena_dialoghi.h"
#include "documento_letto.h"
#include "finestre_putrelle.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "prova_finestra.h"

namespace {

using velto::Risposta;
using velto::test::CatenaDialoghi;
using velto::test::ClicDelMouse;
using velto::test::RigaCheInizia;
using velto::test::RotellaNellElenco;
using velto::test::SenzaCifra;
using velto::test::TastoNellaCasella;

QString N(const char* nome, int i) { return QString("%1(%2)").arg(nome).arg(i); }

// A change of the user, by name, on the window shown.
struct Cambio {
    const char* nome;
    std::function<void()> fai;
};

// The steel-beam windows: `risultati` result rows and `segni` markers; the
// height question answered with `risposta_`.
template <class Finestra>
class RisultatiPutrelle : public velto::test::ProvaPutrelle<Finestra> {
protected:
    RisultatiPutrelle(int risultati, int segni) : risultati_(risultati), segni_(segni) {}
    void SetUp() override {
        velto::test::ProvaPutrelle<Finestra>::SetUp();
        velto::ImpostaRisponditore([this](const velto::MessaggioMostrato& m) {
            this->registro_.messaggi.push_back(m);
            return m.pulsanti == velto::Pulsanti::SiNo ? risposta_ : Risposta::OK;
        });
    }
    // Every result box shows a figure.
    bool Mostrati() {
        for (int i = 1; i <= risultati_; ++i)
            if (SenzaCifra(*this->C(N("dfRisultati", i))))
                return false;
        return true;
    }
    // No result box shows a figure (each reads 0), no marker shows.
    void NienteMostrato(const char* dopo) {
        for (int i = 1; i <= risultati_; ++i) {
            EXPECT_TRUE(SenzaCifra(*this->C(N("dfRisultati", i)))) << dopo << " " << i;
            EXPECT_EQ(this->Valore(N("dfRisultati", i)), 0) << dopo << " " << i;
        }
        for (int i = 0; i < segni_; ++i) EXPECT_FALSE(this->Segnato(i)) << dopo << " " << i;
    }
    bool UnSegno() {
        for (int i = 0; i < segni_; ++i)
            if (this->Segnato(i))
                return true;
        return false;
    }
    // CALCOLA clicked, then each change: nothing of the check stays. The
    // first check shows a marker.
    void DopoOgniCambio(const std::vector<Cambio>& cambi) {
        for (const Cambio& cambio : cambi) {
            ClicDelMouse(*this->C("ComCalcola"));
            ASSERT_TRUE(Mostrati()) << cambio.nome;
            if (&cambio == &cambi.front()) {
                ASSERT_TRUE(UnSegno());
            }
            cambio.fai();
            NienteMostrato(cambio.nome);
        }
    }
    // CALCOLA clicked, then the focus through `controlli` by the mouse and
    // Tab, typing nothing: the rules of the boxes and lists left run, and
    // the check stays.
    void PassaggiSenzaCambio(const QStringList& controlli) {
        ClicDelMouse(*this->C("ComCalcola"));
        ASSERT_TRUE(Mostrati());
        const bool segno = UnSegno();
        for (const QString& nome : controlli) {
            QWidget* controllo = this->C(nome);
            if (QLineEdit* riga = velto::test::RigaDi(*controllo))
                ClicDelMouse(*riga);
            else
                controllo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(Mostrati()) << nome.toStdString();
            EXPECT_EQ(UnSegno(), segno) << nome.toStdString();
        }
    }

    Risposta risposta_ = Risposta::Si;
    const int risultati_, segni_;
};

class RisultatiSolaio : public RisultatiPutrelle<velto::frmVER_SOLAIO_P> {
protected:
    RisultatiSolaio() : RisultatiPutrelle(6, 4) {}
};

class RisultatiSbalzo : public RisultatiPutrelle<velto::frmVER_SBALZI_P> {
protected:
    RisultatiSbalzo() : RisultatiPutrelle(4, 2) {}
    void TearDown() override {
        RisultatiPutrelle::TearDown();
        velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();
    }
};

// A floor of 3 m over 5000 kg/m2 more fails every check. The span typed to
// 5 m takes the results of 3 m away: the height question answered No leaves
// no deflection of 3 m against the allowable 1 cm of 5 m, and no marker.
TEST_F(RisultatiSolaio, LuceCambiataENoAllaDomanda) {
    Scrivi("dfCR(6)", "5000");
    InFinestra([this] {
        TastoNellaCasella(*C("dfLunghezza"), Qt::Key_3);
        ClicDelMouse(*C("ComCalcola"));
        ASSERT_TRUE(Mostrati());
        ASSERT_EQ(Valore("dfVAmmessi(3)"), 0.6);
        for (int i = 0; i <= 3; ++i) ASSERT_TRUE(Segnato(i)) << i;
        TastoNellaCasella(*C("dfLunghezza"), Qt::Key_5);
        NienteMostrato("luce 5");
        risposta_ = Risposta::No;
        ClicDelMouse(*C("ComCalcola"));
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_EQ(registro_.messaggi[0].pulsanti, velto::Pulsanti::SiNo);
        EXPECT_EQ(Valore("dfVAmmessi(3)"), 1);
        NienteMostrato("No");
        risposta_ = Risposta::Si;
        ClicDelMouse(*C("ComCalcola"));
        EXPECT_TRUE(Mostrati());
    });
}

TEST_F(RisultatiSolaio, OgniCambioTogliIRisultati) {
    Scrivi("dfCR(6)", "5000");
    InFinestra([this] {
        TastoNellaCasella(*C("dfLunghezza"), Qt::Key_3);
        DopoOgniCambio({
            {"dfLunghezza", [this] { TastoNellaCasella(*C("dfLunghezza"), Qt::Key_4); }},
            {"dfCR(6)", [this] { TastoNellaCasella(*C("dfCR(6)"), Qt::Key_7); }},
            {"dfMezzeria", [this] { TastoNellaCasella(*C("dfMezzeria"), Qt::Key_9); }},
            {"dfCD(2)", [this] { TastoNellaCasella(*C("dfCD(2)"), Qt::Key_3); }},
            {"cmbTipoDiFerro", [this] { RotellaNellElenco(*Elenco("cmbTipoDiFerro"), -1); }},
            {"cmbTavellone", [this] { RotellaNellElenco(*Elenco("cmbTavellone"), 1); }},
            {"cmbPutrella", [this] { RotellaNellElenco(*Elenco("cmbPutrella"), -1); }},
            {"Option2", [this] { ClicDelMouse(*C("Option2")); }},
            {"Option1", [this] { ClicDelMouse(*C("Option1")); }},
        });
        EXPECT_EQ(Elenco("cmbPutrella")->currentText(), "160");
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// Boxes and lists only passed through: their rules write back what they
// hold, and the check stays.
TEST_F(RisultatiSolaio, PassaggiSenzaCambio) {
    Scrivi("dfCR(6)", "5000");
    InFinestra([this] {
        TastoNellaCasella(*C("dfLunghezza"), Qt::Key_3);
        PassaggiSenzaCambio(
            {"dfLunghezza", "dfAltezza", "cmbPutrella", "cmbTipoDiFerro", "cmbTavellone", "dfCR(5)", "dfMezzeria"});
    });
}

// A load fetched from its dialog: the same load leaves the check, another
// one takes it away.
TEST_F(RisultatiSolaio, CaricoDalDialogo) {
    Scrivi("dfLunghezza", "3");
    Clic("ComCalcola");
    ASSERT_TRUE(Mostrati());
    CatenaDialoghi stesso;
    stesso.Premi("frmSTRUTTURE_CarichiAccidentali", {}, "OKButton");
    stesso.Esegui([this] { Clic("cmdCalc_Acc"); });
    ASSERT_TRUE(stesso.Completa()) << stesso.Rapporto().toStdString();
    EXPECT_EQ(Valore("dfCR(1)"), 200);
    EXPECT_TRUE(Mostrati());
    CatenaDialoghi altro;
    altro.Premi("frmSTRUTTURE_CarichiAccidentali", {{"optCarico(3)", true}}, "OKButton");
    altro.Esegui([this] { Clic("cmdCalc_Acc"); });
    ASSERT_TRUE(altro.Completa()) << altro.Rapporto().toStdString();
    EXPECT_NE(Valore("dfCR(1)"), 200);
    NienteMostrato("carico accidentale");
}

// The worked floor checked at 3 m, then its span typed to 4 m: STAMPA checks
// the 4 m floor and prints it (V = 997, M = 965,09).
TEST_F(RisultatiSolaio, StampaDeiDatiMostrati) {
    Scrivi("dfCR(2)", "150");
    Scrivi("dfCR(5)", "0");
    InFinestra([this] {
        TastoNellaCasella(*C("dfAltezza"), Qt::Key_2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
        TastoNellaCasella(*C("dfLunghezza"), Qt::Key_3);
        ClicDelMouse(*C("ComCalcola"));
        ASSERT_TRUE(Mostrati());
        TastoNellaCasella(*C("dfLunghezza"), Qt::Key_4);
        ClicDelMouse(*C("cmdSTAMPA"));
    });
    EXPECT_EQ(Valore("dfRisultati(1)"), 997);
    const std::string documento = velto::test::LeggiDocumento("OUT_SOLAI.DOC");
    EXPECT_NE(RigaCheInizia(documento, "Taglio max [Kg]").find(" 997"), std::string::npos) << documento;
    EXPECT_NE(RigaCheInizia(documento, "Momento max [Kg x m]").find(" 965,09"), std::string::npos) << documento;
}

// The beam: NP 140 turned to NP 160 by the wheel takes the checks
// of NP 140 away; so does any other datum.
TEST_F(RisultatiSbalzo, OgniCambioTogliIRisultati) {
    Scrivi("dfLunghezza", "2");
    InFinestra([this] {
        DopoOgniCambio({
            {"cmbPutrella", [this] { RotellaNellElenco(*Elenco("cmbPutrella"), -1); }},
            {"dfLunghezza", [this] { TastoNellaCasella(*C("dfLunghezza"), Qt::Key_3); }},
            {"dfCE(1)", [this] { TastoNellaCasella(*C("dfCE(1)"), Qt::Key_9); }},
            {"dfAltezza",
             [this] {
                 TastoNellaCasella(*C("dfAltezza"), Qt::Key_End);
                 QTest::keyClicks(QApplication::focusWidget(), ",5");
             }},
            {"cmbTavellone", [this] { RotellaNellElenco(*Elenco("cmbTavellone"), -1); }},
            {"cmbTipoDiFerro", [this] { RotellaNellElenco(*Elenco("cmbTipoDiFerro"), -1); }},
            {"Option2", [this] { ClicDelMouse(*C("Option2")); }},
        });
        EXPECT_EQ(Elenco("cmbPutrella")->currentText(), "160");
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

TEST_F(RisultatiSbalzo, PassaggiSenzaCambio) {
    Scrivi("dfLunghezza", "2");
    InFinestra([this] {
        PassaggiSenzaCambio({"dfLunghezza", "dfAltezza", "cmbPutrella", "cmbTavellone", "cmbTipoDiFerro", "dfCE(2)"});
    });
}

// The seismic dialog's coefficients are data of the check: O.K. on the same
// choice leaves it, another protection class takes it away.
TEST_F(RisultatiSbalzo, SceltaSismica) {
    Scrivi("dfLunghezza", "2");
    Clic("ComCalcola");
    ASSERT_TRUE(Mostrati());
    CatenaDialoghi stessa;
    stessa.Premi("frmSTRUTTURE_CarichiSismici", {}, "OKButton");
    stessa.Esegui([this] { Clic("cmdCAR_SISMICHE"); });
    ASSERT_TRUE(stessa.Completa()) << stessa.Rapporto().toStdString();
    EXPECT_TRUE(Mostrati());
    CatenaDialoghi altra;
    altra.Premi("frmSTRUTTURE_CarichiSismici", {{"Option1", true}}, "OKButton");
    altra.Esegui([this] { Clic("cmdCAR_SISMICHE"); });
    ASSERT_TRUE(altra.Completa()) << altra.Rapporto().toStdString();
    NienteMostrato("Option1");
}

class RisultatiTraliccio : public velto::test::ProvaFinestra<velto::frmVER_SOLAIO_TRALIC> {
protected:
    void SetUp() override {
        f.Carica();
        f.MostraNonModale();
        velto::test::AttendiAttiva(f);
    }
    void TearDown() override { f.Scarica(); }
    // The boxes of the four panels, each with a figure or none.
    bool Mostrati(bool attesi) {
        for (int i = 1; i <= 24; ++i)
            if (SenzaCifra(*C(N("dfRisultati", i))) == attesi)
                return false;
        for (int i = 1; i <= 7; ++i)
            if (SenzaCifra(*C(N("dfLunghezze", i))) == attesi)
                return false;
        return true;
    }
    QString TitoloDisegno() { return C<QGroupBox>("frmRISULTATI(0)")->title(); }
    // The list turned by the wheel, one notch at a time (down when negative).
    void Gira(const char* nome, int scatti) {
        for (int i = 0; i < std::abs(scatti); ++i) RotellaNellElenco(*C<QComboBox>(nome), scatti > 0 ? 1 : -1);
    }
    // The box clicked into, its text selected by the keys and `testo` typed.
    void Batti(const char* nome, const QString& testo) {
        QLineEdit* riga = velto::test::RigaDi(*C(nome));
        ClicDelMouse(*riga);
        QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(riga, testo);
    }
};

// Designed, its bar layout on show: a change of position clicked (no view
// follows it) takes the design away, the bar layout with it; so does every
// other datum. The views only show.
TEST_F(RisultatiTraliccio, OgniCambioTogliIlProgetto) {
    const Cambio cambi[] = {
        {"Option2", [this] { ClicDelMouse(*C("Option2")); }},
        {"optSchema(2)", [this] { ClicDelMouse(*C("optSchema(2)")); }},
        {"dfCR(2)", [this] { TastoNellaCasella(*C("dfCR(2)"), Qt::Key_3); }},
        {"dfLuce", [this] { TastoNellaCasella(*C("dfLuce"), Qt::Key_4); }},
        {"cmbFERRI(1)", [this] { TastoNellaCasella(*C("cmbFERRI(1)"), Qt::Key_0); }},
        {"cmbCCM_MEZ", [this] { RotellaNellElenco(*C<QComboBox>("cmbCCM_MEZ"), -1); }},
        {"cmbTipoDiCls", [this] { RotellaNellElenco(*C<QComboBox>("cmbTipoDiCls"), -1); }},
    };
    for (const Cambio& cambio : cambi) {
        ClicDelMouse(*C("ComCalcola"));
        ASSERT_TRUE(registro_.messaggi.empty()) << cambio.nome;
        ASSERT_TRUE(Mostrati(true)) << cambio.nome;
        for (int vista : {1, 2, 3, 0, 4}) ClicDelMouse(*C(N("optVisualizza", vista)));
        ASSERT_TRUE(Mostrati(true)) << cambio.nome;
        ASSERT_EQ(TitoloDisegno(), "DISEGNO ARMATURE") << cambio.nome;
        cambio.fai();
        EXPECT_TRUE(Mostrati(false)) << cambio.nome;
        ClicDelMouse(*C("optVisualizza(4)"));
        EXPECT_EQ(TitoloDisegno(), "SCHEMA DI INPUT DATI") << cambio.nome;
    }
}

// A design that completes with a stress over its allowable value (the
// floor of finestre_solaio_traliccio_stampa_test.cpp: span 2,5, class
// "250", "Fe B 38 k", "R 38 x 12", "1 / 13", "1 / 24", "1 / 100",
// permanent 800) set by the user's keys, wheel and mouse: the Tensioni view
// marks the right rib's steel, 2294,9 over 2200, with the red bold " >"
// between the two columns, which stand where they stood, and no other row.
// A change takes the mark away with the results.
TEST_F(RisultatiTraliccio, TensioneOltreLAmmessaSegnata) {
    Batti("dfLuce", "2,5");  // first: the 17 cm of the floor below are enough for it
    Gira("cmbTipoDiCls", 1);
    Gira("cmbTipoDiFerro", 1);
    Gira("cmbTavellone", 2);
    Gira("cmbCCM_SIN", 3);
    Gira("cmbCCM_MEZ", -10);
    Gira("cmbCCM_DEX", -5);
    Batti("dfCR(2)", "800");
    const QStringList scelte = {
        C<QComboBox>("cmbTipoDiCls")->currentText(), C<QComboBox>("cmbTipoDiFerro")->currentText(),
        C<QComboBox>("cmbTavellone")->currentText(), C<QComboBox>("cmbCCM_SIN")->currentText(),
        C<QComboBox>("cmbCCM_MEZ")->currentText(),   C<QComboBox>("cmbCCM_DEX")->currentText()};
    ASSERT_EQ(scelte, (QStringList{"250", "Fe B 38 k", "R 38 x 12", "1 / 13", "1 / 24", "1 / 100"}));
    ClicDelMouse(*C("optVisualizza(2)"));
    const QRect calcolata = C("dfRisultati(12)")->geometry(), ammessa = C("dfVAmmessi(8)")->geometry();
    ClicDelMouse(*C("ComCalcola"));
    ASSERT_TRUE(registro_.messaggi.empty());
    ASSERT_EQ(Valore("dfCR(1)"), 255);
    ASSERT_EQ(Valore("dfRisultati(12)"), 2294.9);
    ASSERT_EQ(Valore("dfVAmmessi(8)"), 2200);
    ClicDelMouse(*C("optVisualizza(2)"));
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(C(N("lblAttenzione", i))->isVisible(), i == 7) << i;
    auto* segno = C<QLabel>("lblAttenzione(7)");
    EXPECT_EQ(segno->text(), " >");
    EXPECT_TRUE(segno->font().bold());
    EXPECT_EQ(segno->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(C("dfRisultati(12)")->geometry(), calcolata);
    EXPECT_EQ(C("dfVAmmessi(8)")->geometry(), ammessa);
    EXPECT_GE(segno->x(), calcolata.right());
    EXPECT_LE(segno->geometry().right(), ammessa.left());
    EXPECT_LE(std::abs(segno->geometry().center().y() - calcolata.center().y()), 1);  // on its row
    RotellaNellElenco(*C<QComboBox>("cmbCCM_DEX"), 1);
    EXPECT_TRUE(segno->isHidden());
    EXPECT_TRUE(SenzaCifra(*C("dfRisultati(12)")));
}

}  // namespace
