// What the section and balcony windows show of a check belongs to the data
// on screen: the result boxes show no figure until a check, and a change the
// user makes (a key typed in a box, a list turned by the wheel, an option
// clicked, a seismic choice taken from its dialog) takes the figures, the
// verdict and its yellow away until the next check. The flanged section
// refuses bars at depth 0 as too near the top edge.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "cambio_utente.h"
#include "catena_dialoghi.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_BALCONE.h"
#include "frmVER_FLESS_C1.h"
#include "frmVER_FLESS_T1.h"
#include "lavagna.h"
#include "prova_finestra.h"

namespace {

using velto::test::ClicDelMouse;
using velto::test::RotellaNellElenco;
using velto::test::SenzaCifra;
using velto::test::TastoNellaCasella;

constexpr QRgb kBianco = qRgb(255, 255, 255);
constexpr QRgb kGiallo = qRgb(255, 255, 0);
const QString kTitolo = "   ATTENZIONE    ";

QString N(const char* nome, int i) { return QString("%1(%2)").arg(nome).arg(i); }

struct Cambio {
    const char* nome;
    std::function<void()> fai;
};

// A check window: its `risultati` result boxes dfOUT(i), its verdict in
// Label_NOTA and the yellow of its surface.
template <class Finestra>
class RisultatiDellaFinestra : public velto::test::ProvaFinestra<Finestra> {
protected:
    explicit RisultatiDellaFinestra(int risultati) : risultati_(risultati) {}
    void SetUp() override { this->f.Carica(); }
    void TearDown() override { this->f.Scarica(); }
    // How many result boxes show a figure.
    int Cifre() {
        int cifre = 0;
        for (int i = 1; i <= risultati_; ++i)
            if (!SenzaCifra(*this->C(N("dfOUT", i))))
                ++cifre;
        return cifre;
    }
    QString Nota() { return this->template C<QLabel>("Label_NOTA")->text(); }
    QRgb Sfondo() { return this->template C<velto::Lavagna>("Lavagna")->BackColor(); }
    // CALCOLA clicked, then each change: no figure, no verdict, no yellow.
    void DopoOgniCambio(const std::vector<Cambio>& cambi, const QString& verdetto) {
        for (const Cambio& cambio : cambi) {
            ClicDelMouse(*this->C("ComCalcola"));
            ASSERT_GT(Cifre(), 0) << cambio.nome;
            ASSERT_EQ(Sfondo(), kGiallo) << cambio.nome;
            ASSERT_TRUE(Nota().contains(verdetto)) << cambio.nome;
            cambio.fai();
            EXPECT_EQ(Cifre(), 0) << cambio.nome;
            for (int i = 1; i <= risultati_; ++i) EXPECT_EQ(this->Valore(N("dfOUT", i)), 0) << cambio.nome << i;
            EXPECT_EQ(Sfondo(), kBianco) << cambio.nome;
            EXPECT_FALSE(Nota().contains(verdetto)) << cambio.nome;
        }
    }

    const int risultati_;
};

class RisultatiSezioneT : public RisultatiDellaFinestra<velto::frmVER_FLESS_T1> {
protected:
    RisultatiSezioneT() : RisultatiDellaFinestra(5) {}
};

class RisultatiSezioneCircolare : public RisultatiDellaFinestra<velto::frmVER_FLESS_C1> {
protected:
    RisultatiSezioneCircolare() : RisultatiDellaFinestra(5) {}
};

class RisultatiBalcone : public RisultatiDellaFinestra<velto::frmVER_BALCONE> {
protected:
    RisultatiBalcone() : RisultatiDellaFinestra(7) {}
};

// The rectangle against an allowable concrete stress of 5 is not verified.
TEST_F(RisultatiSezioneT, OgniCambioTogliIRisultati) {
    EXPECT_EQ(Cifre(), 0);
    InFinestra([this] {
        ClicDelMouse(*C("Option1"));
        EXPECT_EQ(Cifre(), 0);
        TastoNellaCasella(*C("DF_13"), Qt::Key_5);
        DopoOgniCambio(
            {
                {"DF_03", [this] { TastoNellaCasella(*C("DF_03"), Qt::Key_9); }},
                {"DF_12", [this] { TastoNellaCasella(*C("DF_12"), Qt::Key_1); }},
                {"Rebarfield(1)", [this] { TastoNellaCasella(*C("Rebarfield(1)"), Qt::Key_4); }},
                {"Option2", [this] { ClicDelMouse(*C("Option2")); }},
            },
            "giallo");
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// The solid circle's example: 3231,1 of steel against 2600.
TEST_F(RisultatiSezioneCircolare, OgniCambioTogliIRisultati) {
    EXPECT_EQ(Cifre(), 0);
    InFinestra([this] {
        ClicDelMouse(*C("Option1"));
        DopoOgniCambio(
            {
                {"DF_13", [this] { TastoNellaCasella(*C("DF_13"), Qt::Key_9); }},
                {"DF_12", [this] { TastoNellaCasella(*C("DF_12"), Qt::Key_1); }},
                {"DF_01", [this] { TastoNellaCasella(*C("DF_01"), Qt::Key_8); }},
                {"Option2", [this] { ClicDelMouse(*C("Option2")); }},
            },
            "giallo");
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// Bars typed in the second layer of the rectangle, left at depth 0: refused
// as too near the top edge. The empty third layer at depth 0 stays empty.
TEST_F(RisultatiSezioneT, BarreAProfonditaZero) {
    InFinestra([this] {
        ClicDelMouse(*C("Option1"));
        ASSERT_EQ(Valore("Distanza(2)"), 0);
        ASSERT_EQ(Valore("Distanza(3)"), 0);
        TastoNellaCasella(*C("Rebarfield(2)"), Qt::Key_2);
        QTest::keyClicks(QApplication::focusWidget(), "D12");
        ClicDelMouse(*C("ComCalcola"));
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_EQ(registro_.messaggi[0].testo,
                  "DATI GEOMETRICI NON ACCETTABILI !\nRIVERIFICARE I DATI INTRODOTTI !\nPOSSIBILE ERRORE SUI VALORI "
                  "DEI COPRIFERRI");
        EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
        EXPECT_EQ(Cifre(), 0);
        registro_.messaggi.clear();
        TastoNellaCasella(*C("Distanza(2)"), Qt::Key_2);
        ClicDelMouse(*C("ComCalcola"));
        EXPECT_TRUE(registro_.messaggi.empty());
        EXPECT_EQ(Cifre(), 5);
    });
}

// The balcony: kind 2 checked, then kind 3 clicked shows none of
// 6,7 / 2,1 / 42,9; so does any other change. With the stones' allowable
// stresses left at 0 the balcony is not safe.
TEST_F(RisultatiBalcone, OgniCambioTogliIRisultati) {
    EXPECT_EQ(Cifre(), 0);
    InFinestra([this] {
        ClicDelMouse(*C("ComCalcola"));
        ASSERT_EQ(Valore("dfOUT(1)"), 6.7);
        ASSERT_EQ(Valore("dfOUT(5)"), 42.9);
        DopoOgniCambio(
            {
                {"optTipo(3)", [this] { ClicDelMouse(*C("optTipo(3)")); }},
                {"cmbPutrella", [this] { RotellaNellElenco(*C<QComboBox>("cmbPutrella"), -1); }},
                {"cmbTipoDiFerro", [this] { RotellaNellElenco(*C<QComboBox>("cmbTipoDiFerro"), -1); }},
                {"dfCarichi(2)", [this] { TastoNellaCasella(*C("dfCarichi(2)"), Qt::Key_5); }},
                {"optZona(1)", [this] { ClicDelMouse(*C("optZona(1)")); }},
                {"optTipo(1)", [this] { ClicDelMouse(*C("optTipo(1)")); }},
                {"dfGeo1(5)", [this] { TastoNellaCasella(*C("dfGeo1(5)"), Qt::Key_2); }},
            },
            "IL BALCONE NON RISULTA SICURO.");
    });
}

// In a seismic zone the dialog's reduction is data of the check: O.K. on
// the same choice leaves it, another reduction takes it away.
TEST_F(RisultatiBalcone, SceltaSismica) {
    Clic("optZona(1)");
    Clic("ComCalcola");
    ASSERT_EQ(Cifre(), 7);
    velto::test::CatenaDialoghi stessa;
    stessa.Premi("frmSTRUTTURE_CarichiSismici", {}, "OKButton");
    stessa.Esegui([this] { Clic("cmdCAR_SISMICHE"); });
    ASSERT_TRUE(stessa.Completa()) << stessa.Rapporto().toStdString();
    EXPECT_EQ(Cifre(), 7);
    EXPECT_EQ(Sfondo(), kGiallo);
    velto::test::CatenaDialoghi altra;
    altra.Premi("frmSTRUTTURE_CarichiSismici", {{"Option6", true}}, "OKButton");
    altra.Esegui([this] { Clic("cmdCAR_SISMICHE"); });
    ASSERT_TRUE(altra.Completa()) << altra.Rapporto().toStdString();
    EXPECT_EQ(Cifre(), 0);
    EXPECT_EQ(Sfondo(), kBianco);
    EXPECT_EQ(Nota(), "");
    velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();
}

}  // namespace
