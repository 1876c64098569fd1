// The steel-beam floor window on real widgets: its design, its opening
// values, the beam, plank, grade, span and position rules, the load and fill
// dialogs, the check with its height question and markers, and the report
// with its append notice and the word processor.
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "decifield.h"
#include "documento_letto.h"
#include "finestre_putrelle.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "frmVER_SOLAIO_P.h"
#include "uscita_dopo_messaggio.h"

namespace {

using velto::Decifield;
using velto::Icona;
using velto::Risposta;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

const QString kTitolo = "  ATTENZIONE !! ";
const QString kDomanda = "ALTEZZA DEL SOLAIO INFERIORE AL MINIMO DI LEGGE PER LA LUCE ASSEGNATA\n\nESEGUO CALCOLO ?";
constexpr const char* kRiempimento = "frmSTRUTTURE_CarichiRiempimento";

class FinestraSolaio : public velto::test::ProvaPutrelle<velto::frmVER_SOLAIO_P> {
protected:
    void SetUp() override {
        ProvaPutrelle::SetUp();
        // Every box recorded; the height question answered with `risposta_`.
        velto::ImpostaRisponditore([this](const velto::MessaggioMostrato& m) {
            registro_.messaggi.push_back(m);
            return m.pulsanti == velto::Pulsanti::SiNo ? risposta_ : Risposta::OK;
        });
    }
    std::vector<bool> Segni() {
        std::vector<bool> s;
        for (int i = 0; i <= 3; ++i) s.push_back(Segnato(i));
        return s;
    }
    std::vector<double> Risultati() {
        std::vector<double> r;
        for (int i = 1; i <= 6; ++i) r.push_back(Valore(QString("dfRisultati(%1)").arg(i)));
        return r;
    }
    // The worked floor: L 4, H 20 (topping 150), permanent 150, fill 0.
    void Esempio() {
        Digita("dfAltezza", "20");
        Scrivi("dfCR(2)", "150");
        Scrivi("dfCR(5)", "0");
        Digita("dfLunghezza", "4");
    }

    Risposta risposta_ = Risposta::Si;
};

// The design in twips at 15 a pixel: the client and its frames. The
// computed results are wider than the design's 1200 twips, for the heaviest
// floor's figures: what stands right of them moves by as much.
TEST_F(FinestraSolaio, Disegno) {
    EXPECT_EQ(f.windowTitle(), "VERIFICA SOLAI MONOCAMPATA PUTRELLE E TAVELLONI");
    const int scarto = Casella("dfRisultati(1)")->width() - 80;
    EXPECT_GT(scarto, 0);
    EXPECT_EQ(f.size(), QSize(592 + scarto, 505));
    const std::pair<const char*, QRect> riquadri[] = {
        {"Frame_00", {8, 8, 233, 41}},   {"Frame_01", {8, 56, 233, 73}},           {"Frame_02", {8, 136, 233, 105}},
        {"Frame_03", {8, 248, 233, 57}}, {"Frame_04", {256, 8, 321, 153}},         {"Frame_05", {256, 166, 321, 76}},
        {"Frame1", {256, 248, 321, 57}}, {"Frame_06", {8, 312, 473 + scarto, 177}}};
    for (const auto& riquadro : riquadri) EXPECT_EQ(C(riquadro.first)->geometry(), riquadro.second) << riquadro.first;
    EXPECT_EQ(C<QGroupBox>("Frame_03")->title(), "COEFFICIENTI PER CALCOLO  MOMENTI");
    EXPECT_EQ(C<QGroupBox>("Frame_05")->title(), "CARICHI applicati direttamente alla putrella a ml.");
    // Six load rows 300 twips apart, boxes at 2800, buttons at 4000.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Casella(QString("dfCR(%1)").arg(i))->x(), 186) << i;
        EXPECT_EQ(Casella(QString("dfCR(%1)").arg(i))->y() - Casella("dfCR(1)")->y(), 20 * (i - 1)) << i;
    }
    EXPECT_EQ(C("cmdCALC_RIEMPIMENTO")->geometry(), QRect(266, 100, 33, 20));
    // Results from 540, 300 apart; computed at 3900, marker 5160, allowable 5500.
    EXPECT_EQ(Casella("dfRisultati(1)")->geometry().topLeft(), QPoint(260, 36));
    EXPECT_EQ(Casella("dfRisultati(6)")->geometry(), QRect(260, 136, 80 + scarto, 19));
    EXPECT_EQ(C("lblAttenzione(3)")->x(), 344 + scarto);
    EXPECT_EQ(Casella("dfVAmmessi(4)")->geometry().topLeft(), QPoint(366 + scarto, 136));
    const std::pair<const char*, QRect> pulsanti[] = {{"ComCalcola", {496 + scarto, 320, 73, 57}},
                                                      {"cmdSTAMPA", {496 + scarto, 384, 73, 57}},
                                                      {"ComEsci", {496 + scarto, 448, 73, 41}}};
    for (const auto& pulsante : pulsanti) {
        EXPECT_EQ(C(pulsante.first)->geometry(), pulsante.second) << pulsante.first;
        EXPECT_TRUE(C(pulsante.first)->isEnabled()) << pulsante.first;
    }
    // Every caption whole in its place.
    for (QLabel* etichetta : f.findChildren<QLabel*>()) {
        if (!etichetta->wordWrap()) {
            EXPECT_LE(etichetta->sizeHint().width(), etichetta->width()) << etichetta->objectName().toStdString();
        }
    }
}

// A fresh window, the load dialogs never used before.
TEST_F(FinestraSolaio, Apertura) {
    EXPECT_EQ(Casella("dfAltezza")->ValoreMin(), 14);
    const std::pair<const char*, double> attesi[] = {
        {"dfLunghezza", 0},      {"dfAltezza", 16},      {"dfIncastro", 16},   {"dfMezzeria", 10},
        {"dfCR(1)", 200},        {"dfCR(2)", 100},       {"dfCR(3)", 50},      {"dfCR(4)", 38},
        {"dfCR(5)", 144},        {"dfCR(6)", 0},         {"dfCD(1)", 14.3},    {"dfCD(2)", 0},
        {"dfVAmmessi(1)", 1600}, {"dfVAmmessi(2)", 924}, {"dfVAmmessi(3)", 0}, {"dfVAmmessi(4)", 0}};
    for (const auto& atteso : attesi) EXPECT_EQ(Valore(atteso.first), atteso.second) << atteso.first;
    EXPECT_EQ(Risultati(), std::vector<double>(6, 0));
    EXPECT_EQ(Segni(), std::vector<bool>(4, false));
    EXPECT_TRUE(Scelta("Option1"));
    EXPECT_FALSE(Scelta("Option2"));
    EXPECT_EQ(f.NumeroSolaio(), 0);
    struct Limiti {
        const char* casella;
        double minimo, massimo;
        int decimali;
        bool bloccata;
    };
    const Limiti limiti[] = {{"dfLunghezza", 0, 40, 2, false},
                             {"dfIncastro", 12, 10000, 2, false},
                             {"dfMezzeria", 8, 24, 2, false},
                             {"dfCR(1)", 0, 10000, 2, false},
                             {"dfCR(3)", 0, 1e12, 2, true},
                             {"dfCR(5)", 0, 10000, 2, false},
                             {"dfCD(1)", 0, 1e12, 2, true},
                             {"dfCD(2)", 0, 10000, 2, false},
                             {"dfRisultati(4)", -1e12, 1e12, 2, true},
                             {"dfRisultati(5)", -1e12, 1e12, 4, true},
                             {"dfVAmmessi(2)", 0, 1e12, 2, true},
                             {"dfVAmmessi(4)", 0, 1e12, 4, true}};
    for (const Limiti& l : limiti) {
        SCOPED_TRACE(l.casella);
        EXPECT_EQ(Casella(l.casella)->ValoreMin(), l.minimo);
        EXPECT_EQ(Casella(l.casella)->ValoreMax(), l.massimo);
        EXPECT_EQ(Casella(l.casella)->NumeroCifreDecimali(), l.decimali);
        EXPECT_EQ(Casella(l.casella)->Locked(), l.bloccata);
    }
    EXPECT_EQ(Casella("dfAltezza")->ValoreMax(), 100);
    EXPECT_EQ(Elenco("cmbPutrella")->count(), 18);
    EXPECT_EQ(Elenco("cmbPutrella")->currentText(), "140");
    EXPECT_EQ(Elenco("cmbTipoDiFerro")->count(), 3);
    EXPECT_EQ(Elenco("cmbTipoDiFerro")->currentText(), "Fe 360");
    EXPECT_EQ(Elenco("cmbTavellone")->count(), 37);
    EXPECT_EQ(Elenco("cmbTavellone")->currentText(), "90 x 8");
    for (const char* pulsante : {"cmdCalc_Acc", "cmdCALCOLAPERMANENTE", "cmdCALC_RIEMPIMENTO"})
        EXPECT_EQ(C<QPushButton>(pulsante)->text(), "►") << pulsante;
    const std::pair<const char*, const char*> didascalie[] = {
        {"lblFR_01(1)", "Luce netta [m]"},
        {"lblFR__03(1)", "Incastro"},
        {"lblFR_03(2)", "Mezzeria"},
        {"lblFR_04(2)", "Carichi Permanenti  [Kg/mq]"},
        {"lblFR_05(2)", "Diretto ripartito [Kg/m]"},
        {"lblFR_06(6)", "Freccia elastica per carico permanente [cm]"},
        {"Label1", "CALCOLATI"},
        {"Label_02_00", "VALORI AMMESSI"},
        {"lblAttenzione(3)", " >"}};
    for (const auto& d : didascalie) EXPECT_EQ(C<QLabel>(d.first)->text(), d.second) << d.first;
    EXPECT_EQ(C<QLabel>("lblFR_04(3)")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(C<QLabel>("lblFR_05(1)")->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// Each opening selects the first live-load category again and keeps the
// dialog's other loads: 200 + 35.
TEST_F(FinestraSolaio, CaricoAccidentaleDelleAperturePrecedenti) {
    f.Scarica();
    auto& accidentali = velto::Istanza<velto::frmSTRUTTURE_CarichiAccidentali>();
    accidentali.optCarico(3).setChecked(true);
    Figlio<Decifield>(accidentali, "dfAltriCarichi")->setValore(35);
    f.Carica();
    EXPECT_EQ(Valore("dfCR(1)"), 235);
}

// Span / 500 and / 1000 in cm when the span box is left.
TEST_F(FinestraSolaio, FrecceAmmesse) {
    Digita("dfLunghezza", "4,5");
    EXPECT_EQ(Valore("dfVAmmessi(3)"), 0.9);
    EXPECT_EQ(Valore("dfVAmmessi(4)"), 0.45);
    Digita("dfLunghezza", "0");
    EXPECT_EQ(Valore("dfVAmmessi(3)"), 0);
    EXPECT_EQ(Valore("dfVAmmessi(4)"), 0);
}

// NP 200 from height 16: topping (16 - 20 < 0) 0, height and minimum 20;
// NP 140 then: minimum 14, topping (20 - 14) x 25, fill (14 - 8) x 24.
TEST_F(FinestraSolaio, CambioDiPutrella) {
    Scegli("cmbPutrella", "200");
    EXPECT_EQ(Valore("dfCR(3)"), 0);
    EXPECT_EQ(Valore("dfAltezza"), 20);
    EXPECT_EQ(Casella("dfAltezza")->ValoreMin(), 20);
    EXPECT_EQ(Valore("dfCD(1)"), 26.2);
    Scegli("cmbPutrella", "140");
    EXPECT_EQ(Valore("dfAltezza"), 20);
    EXPECT_EQ(Casella("dfAltezza")->ValoreMin(), 14);
    EXPECT_EQ(Valore("dfCR(3)"), 150);
    EXPECT_EQ(Valore("dfCR(5)"), 144);
}

// NP 80: (8 - 3) x 24; a plank as high as the beam or higher leaves no fill.
TEST_F(FinestraSolaio, RiempimentoDelTavellone) {
    Scegli("cmbPutrella", "80");
    const std::pair<const char*, double> casi[] = {{"60 x 3", 120}, {"60 x 8", 0}, {"60 x 10", 0}};
    for (const auto& caso : casi) {
        Scegli("cmbTavellone", caso.first);
        EXPECT_EQ(Valore("dfCR(5)"), caso.second) << caso.first;
        EXPECT_FALSE(std::signbit(Valore("dfCR(5)"))) << caso.first;
    }
    EXPECT_EQ(Valore("dfCR(4)"), 45);
}

// A pass through a list keeps a typed fill; a pick, of the same item too,
// puts back the fill of normal concrete. The grade sets the allowable
// stresses.
TEST_F(FinestraSolaio, PassaggioEAcciaio) {
    Scrivi("dfCR(5)", "30");
    Lascia("cmbTavellone");
    Lascia("cmbPutrella");
    EXPECT_EQ(Valore("dfCR(5)"), 30);
    Scegli("cmbTavellone", "90 x 8");
    EXPECT_EQ(Valore("dfCR(5)"), 144);
    Scrivi("dfCR(5)", "30");
    Scegli("cmbPutrella", "140");
    EXPECT_EQ(Valore("dfCR(5)"), 144);
    Scegli("cmbTipoDiFerro", "Fe 510");
    EXPECT_EQ(Valore("dfVAmmessi(1)"), 2400);
    EXPECT_EQ(Valore("dfVAmmessi(2)"), 1386);
    Scegli("cmbTipoDiFerro", "Fe 430");
    Lascia("cmbTipoDiFerro");
    EXPECT_EQ(Valore("dfVAmmessi(1)"), 1900);
}

// The fill dialog, by hand: NP 200, "90 x 8", fill planks "60 x 4" at 800:
// (20 - 8 - 4) x 8 + 29 = 93. NP 140: normal (14 - 8) x 24 = 144; light at
// 1800: 6 x 18 = 108; at 850,55: 6 x 8,5055 = 51,033, cut to 51,03.
TEST_F(FinestraSolaio, DialogoRiempimento) {
    struct Caso {
        const char* putrella;
        velto::test::Valori valori;
        double atteso;
    };
    const Caso casi[] = {
        {"200", {{"Option3", true}, {"cmbTavellone", "60 x 4"}}, 93},
        {"140", {{"Option1", true}}, 144},
        {"140", {{"Option2", true}, {"dfCLS_1", "1800"}}, 108},
        {"140", {{"Option2", true}, {"dfCLS_1", "850,55"}}, 51.03},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.atteso);
        Scegli("cmbPutrella", caso.putrella);
        Scrivi("dfCR(5)", "7");
        Riempimento(caso.valori);
        EXPECT_EQ(Valore("dfCR(5)"), caso.atteso);
    }
    // A close of the dialog cancels: the box keeps its fill.
    CatenaDialoghi catena;
    catena.Chiudi(kRiempimento, {{"Option1", true}});
    catena.Esegui([this] { Clic("cmdCALC_RIEMPIMENTO"); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(Valore("dfCR(5)"), 51.03);
}

// A load dialog closed without its O.K. leaves the box as it was.
TEST_F(FinestraSolaio, DialogoChiusoSenzaOK) {
    CatenaDialoghi catena;
    catena.Chiudi("frmSTRUTTURE_CarichiAccidentali", {{"optCarico(3)", true}});
    catena.Esc("frmSTRUTTURE_CarichiPermanenti");
    catena.Esegui([this] {
        Clic("cmdCalc_Acc");
        Clic("cmdCALCOLAPERMANENTE");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(Valore("dfCR(1)"), 200);
    EXPECT_EQ(Valore("dfCR(2)"), 100);
}

// The positions set their coefficients over typed ones.
TEST_F(FinestraSolaio, Posizioni) {
    Scrivi("dfIncastro", "30");
    Scrivi("dfMezzeria", "12");
    Clic("Option2");
    EXPECT_EQ(Valore("dfIncastro"), 20);
    EXPECT_EQ(Valore("dfMezzeria"), 9);
    Scrivi("dfIncastro", "40");
    Scrivi("dfMezzeria", "15");
    Clic("Option1");
    EXPECT_EQ(Valore("dfIncastro"), 16);
    EXPECT_EQ(Valore("dfMezzeria"), 10);
}

TEST_F(FinestraSolaio, LuceZero) {
    for (const char* pulsante : {"ComCalcola", "cmdSTAMPA"}) {
        Clic(pulsante);
        ASSERT_EQ(registro_.messaggi.size(), 1u) << pulsante;
        EXPECT_EQ(registro_.messaggi[0].testo, "IL CALCOLO NON VERRÀ ESEGUITO PERCHÉ LA LUCE È ZERO");
        EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
        EXPECT_EQ(registro_.messaggi[0].icona, Icona::Esclamativa);
        registro_.messaggi.clear();
    }
    EXPECT_EQ(Risultati(), std::vector<double>(6, 0));
    EXPECT_EQ(Valore("dfAltezza"), 16);
    EXPECT_EQ(Segni(), std::vector<bool>(4, false));
    EXPECT_FALSE(std::filesystem::exists("OUT_SOLAI.DOC"));
    EXPECT_TRUE(registro_.avvii.empty());
    EXPECT_EQ(f.NumeroSolaio(), 0);
}

// The opening values at L 3 (K = 38 / 384 x 330^4 / 21000000 = 55,8842;
// s 2, A_c 12, J_c 4, yG = 175,8 / 30,2 = 5,82119, J = 576 + 4,82119^2 x 12
// + 3,17881^2 x 18,2 = 1038,834; q = 298,8 + 180 + 14,3 = 493,1):
// f_tot = 4,931 x 55,8842 / 1038,834 = 0,26526, f_perm = 3,131 x 55,8842 /
// 1038,834 = 0,16843, under the 0,6 and 0,3 the typed span allows. Clicked
// straight from the span box, CALCOLA checks against those, not the 0 of
// the span before.
TEST_F(FinestraSolaio, LuceDigitataPoiCalcola) {
    f.show();
    velto::test::AttendiAttiva(f);
    auto* riga = Figlio<QLineEdit>(C("dfLunghezza"));
    riga->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([riga] { return riga->hasFocus(); }));
    riga->setText("3");
    QTest::mouseClick(C("ComCalcola"), Qt::LeftButton);
    EXPECT_EQ(Valore("dfVAmmessi(3)"), 0.6);
    EXPECT_EQ(Valore("dfVAmmessi(4)"), 0.3);
    EXPECT_EQ(Valore("dfRisultati(5)"), 0.2652);
    EXPECT_EQ(Valore("dfRisultati(6)"), 0.1684);
    EXPECT_EQ(Segni(), std::vector<bool>(4, false));
    EXPECT_TRUE(registro_.messaggi.empty());
}

// L 5 asks under H 20 (here 16): No leaves every box and marker; Yes runs.
// L 3 with 5000 more of other loads fails all four checks: q = 4798,8 +
// 180 + 14,3 = 4993,1; V = 7489,65, tau = 748965 / 699,96 = 1070 over 924;
// M = 10,89 x 4993,1 / 10 = 5437,4, sigma = 6647 over 1600; f_tot =
// 49,931 x 55,8842 / 1038,834 = 2,686 over 0,6, f_perm over 0,3. The floor
// of the opening at L 5: V = 1232,75, tau 176,1 passes; M = 30,25 x 493,1 /
// 10 = 1491,6, sigma 1823,5 fails; K = 38 / 384 x 550^4 / 21000000 = 431,2,
// f_tot = 4,931 x 431,2 / 1038,834 = 2,05 fails against the 0,6 of L 3.
// A roof is never asked.
TEST_F(FinestraSolaio, DomandaAltezza) {
    Digita("dfLunghezza", "3");
    Scrivi("dfCR(6)", "5000");
    Clic("ComCalcola");
    ASSERT_TRUE(registro_.messaggi.empty());
    ASSERT_EQ(Segni(), std::vector<bool>(4, true));
    Scrivi("dfLunghezza", "5");
    Scrivi("dfCR(6)", "0");
    // The results of the span 3 went with it: No leaves none.
    risposta_ = Risposta::No;
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, kDomanda);
    EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
    EXPECT_EQ(registro_.messaggi[0].icona, Icona::Esclamativa);
    EXPECT_EQ(registro_.messaggi[0].pulsanti, velto::Pulsanti::SiNo);
    EXPECT_EQ(Risultati(), std::vector<double>(6, 0));
    EXPECT_EQ(Segni(), std::vector<bool>(4, false));
    risposta_ = Risposta::Si;
    Clic("ComCalcola");
    EXPECT_EQ(registro_.messaggi.size(), 2u);
    EXPECT_EQ(Valore("dfRisultati(1)"), 1232.75);
    EXPECT_EQ(Segni(), (std::vector<bool>{true, false, true, true}));
    Clic("Option2");
    Clic("ComCalcola");
    EXPECT_EQ(registro_.messaggi.size(), 2u);
}

// No at the question ends STAMPA too: nothing written, started or counted.
// Once a case is in the report, the question still comes first and the
// notice of an appended case only after a Yes: No appends nothing and
// announces nothing.
TEST_F(FinestraSolaio, StampaRifiutata) {
    Scrivi("dfLunghezza", "5");
    risposta_ = Risposta::No;
    Clic("cmdSTAMPA");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, kDomanda);
    EXPECT_FALSE(std::filesystem::exists("OUT_SOLAI.DOC"));
    EXPECT_TRUE(registro_.avvii.empty());
    EXPECT_EQ(f.NumeroSolaio(), 0);

    risposta_ = Risposta::Si;
    Clic("cmdSTAMPA");
    ASSERT_EQ(f.NumeroSolaio(), 1);
    const std::string primo = velto::test::LeggiDocumento("OUT_SOLAI.DOC");
    registro_.messaggi.clear();
    risposta_ = Risposta::No;
    Clic("cmdSTAMPA");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, kDomanda);
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAI.DOC"), primo);
    EXPECT_EQ(registro_.avvii.size(), 1u);
    EXPECT_EQ(f.NumeroSolaio(), 1);

    registro_.messaggi.clear();
    risposta_ = Risposta::Si;
    Clic("cmdSTAMPA");
    ASSERT_EQ(registro_.messaggi.size(), 2u);
    EXPECT_EQ(registro_.messaggi[0].testo, kDomanda);
    EXPECT_EQ(registro_.messaggi[1].testo, "LA STAMPA SARÀ ACCODATA A QUELLA DEL SOLAIO PRECEDENTE");
    EXPECT_EQ(f.NumeroSolaio(), 2);
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAI.DOC").substr(primo.size()).rfind("\r\nSolaio n. : 2 \r\n", 0), 0u);
}

// The worked floor printed: its stress and deflection lines by hand, a
// caption to column 44 and its value from 45, " 1179,81 " to 53; below,
// "Ammessa : " from 35 to 44, " 1600 " from 45 to 50, four blanks, "Kg/cmq"
// from 55; " 0,4661 " to 52; below, "Accettata : " from 33, " 0,8 " from 45
// to 49, five blanks, "cm".
TEST_F(FinestraSolaio, Stampe) {
    velto::test::ScriviByte("OUT_SOLAI.DOC", "vecchio");
    Esempio();
    Clic("cmdSTAMPA");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(f.NumeroSolaio(), 1);
    const std::string primo = velto::test::LeggiDocumento("OUT_SOLAI.DOC");
    EXPECT_EQ(primo.rfind(" VERIFICA SICUREZZA SOLAIO PUTRELLE E LATERIZI\r\n\r\n\r\nSolaio n. : 1 \r\n", 0), 0u);
    const std::string sigma = "\r\nTensione normale max acciaio  [Kg/cmq]" + std::string(6, ' ') + " 1179,81 \r\n" +
                              std::string(34, ' ') + "Ammessa :  1600 " + std::string(4, ' ') + "Kg/cmq\r\n";
    const std::string freccia = "\r\nFreccia elastica per carico totale [cm]" + std::string(5, ' ') + " 0,4661 \r\n" +
                                std::string(32, ' ') + "Accettata :  0,8 " + std::string(5, ' ') + "cm\r\n";
    EXPECT_NE(primo.find(sigma), std::string::npos) << primo;
    EXPECT_NE(primo.find(freccia), std::string::npos) << primo;
    EXPECT_EQ(Segni(), std::vector<bool>(4, false));
    ASSERT_EQ(registro_.avvii.size(), 1u);
    EXPECT_EQ(registro_.avvii[0].programma, "/usr/bin/scrittore");
    EXPECT_EQ(registro_.avvii[0].argomenti, QStringList{"OUT_SOLAI.DOC"});
    Clic("cmdSTAMPA");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "LA STAMPA SARÀ ACCODATA A QUELLA DEL SOLAIO PRECEDENTE");
    EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
    EXPECT_EQ(registro_.messaggi[0].icona, Icona::Esclamativa);
    const std::string secondo = velto::test::LeggiDocumento("OUT_SOLAI.DOC");
    EXPECT_EQ(secondo.rfind(primo, 0), 0u);
    EXPECT_EQ(secondo.substr(primo.size()).rfind("\r\nSolaio n. : 2 \r\n", 0), 0u);
    EXPECT_EQ(registro_.avvii.size(), 2u);
    // Reopened: the next print replaces the file. The window hidden stays
    // the focus window here: another one takes the focus from it first.
    f.Scarica();
    QWidget passante;
    passante.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&passante));
    f.Carica();
    Esempio();
    Clic("cmdSTAMPA");
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SOLAI.DOC"), primo);
}

// The worked floor on a span of 4,5 m: q 498,5, Lc 4,95, M 1221,44, sigma
// 1493,2 within 1600; K = 38/384 x 495^4 / (10 x 2100000) = 282,9136, J
// 1888,856: f_tot = 4,985 x K / J = 0,7466 within 0,9, f_perm = 3,185 x K / J
// = 0,4770 over 0,45. The window marks the permanent deflection alone, and
// the report marks it alone: " 0,477 " from column 45 to 51, ">" in 52;
// below, "Accettata : " from 33, " 0,45 " from 45 to 50, four blanks, "cm"
// and the verdict.
TEST_F(FinestraSolaio, StampaDiUnaFrecciaOltreLAmmessa) {
    Esempio();
    Digita("dfLunghezza", "4,5");
    Clic("cmdSTAMPA");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Segni(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Valore("dfRisultati(6)"), 0.477);
    const std::string testo = velto::test::LeggiDocumento("OUT_SOLAI.DOC");
    const std::string freccia = "\r\nFreccia elastica per carico permanente [cm] " + std::string(" 0,477 >\r\n") +
                                std::string(32, ' ') + "Accettata :  0,45 " + std::string(4, ' ') +
                                "cm NON VERIFICATA\r\n";
    EXPECT_NE(testo.find(freccia), std::string::npos) << testo;
    const std::string sigma = "\r\nTensione normale max acciaio  [Kg/cmq]" + std::string(6, ' ') + " 1493,2 \r\n" +
                              std::string(34, ' ') + "Ammessa :  1600 " + std::string(4, ' ') + "Kg/cmq\r\n";
    EXPECT_NE(testo.find(sigma), std::string::npos) << testo;
    const std::string totale = "\r\nFreccia elastica per carico totale [cm]" + std::string(5, ' ') + " 0,7466 \r\n" +
                               std::string(32, ' ') + "Accettata :  0,9 " + std::string(5, ' ') + "cm\r\n";
    EXPECT_NE(testo.find(totale), std::string::npos) << testo;
    EXPECT_EQ(testo.find("NON VERIFICATA"), testo.rfind("NON VERIFICATA"));
}

TEST_F(FinestraSolaio, StampaNonScrivibile) {
    StampaNonScrivibile("OUT_SOLAI.DOC", [this] { return f.NumeroSolaio(); });
}

TEST_F(FinestraSolaio, Uscite) { Uscite(); }

// The span box refuses "." with its message; after O.K. the user types ",5"
// and clicks the height box: the span 4,5 is left, and the allowable
// deflections follow it (0,9 and 0,45), after a span of 5 too (not its 1
// and 0,5).
TEST_F(FinestraSolaio, LuceDopoUnTastoRifiutato) {
    velto::ImpostaRisponditore({});
    InFinestra([this] {
        auto* luce = Figlio<QLineEdit>(C("dfLunghezza"));
        auto* altezza = Figlio<QLineEdit>(C("dfAltezza"));
        QTest::mouseClick(luce, Qt::LeftButton);
        QTest::keyClicks(luce, "5");
        QTest::mouseClick(altezza, Qt::LeftButton);
        ASSERT_EQ(Valore("dfVAmmessi(3)"), 1);
        EXPECT_EQ(velto::test::RifiutoPoiClic(*luce, "4.", ",5", *altezza),
                  std::vector<QString>{"INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,"});
        EXPECT_EQ(luce->text(), "4,5");
        EXPECT_EQ(Valore("dfVAmmessi(3)"), 0.9);
        EXPECT_EQ(Valore("dfVAmmessi(4)"), 0.45);
        EXPECT_TRUE(altezza->hasFocus());
    });
}

}  // namespace
