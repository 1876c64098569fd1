// The cantilever window on real widgets: its opening values, the beam,
// plank and fill rules, the load dialogs, the check and its markers, and the
// report with its append notice and the word processor.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "decifield.h"
#include "documento_letto.h"
#include "finestre_putrelle.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "misure_finestra.h"
#include "ordine_tab.h"
#include "uscita_dopo_messaggio.h"

namespace {

using velto::Decifield;
using velto::Icona;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

const QString kTitolo = "  ATTENZIONE !! ";
constexpr const char* kRiempimento = "frmSTRUTTURE_CarichiRiempimento";

class FinestraSbalzi : public velto::test::ProvaPutrelle<velto::frmVER_SBALZI_P> {
protected:
    void TearDown() override {
        ProvaPutrelle::TearDown();
        velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();
    }
    std::vector<double> Risultati() {
        std::vector<double> r;
        for (int i = 1; i <= 4; ++i) r.push_back(Valore(QString("dfRisultati(%1)").arg(i)));
        return r;
    }
};

TEST_F(FinestraSbalzi, Apertura) {
    EXPECT_EQ(f.windowTitle(), "VERIFICA SBALZI A PUTRELLE E TAVELLONI");
    f.show();
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
    f.hide();
    EXPECT_EQ(Valore("dfAltezza"), 16);
    EXPECT_EQ(Casella("dfAltezza")->ValoreMin(), 14);
    const std::pair<const char*, double> attesi[] = {
        {"dfLunghezza", 0}, {"dfCR(1)", 400},        {"dfCR(2)", 100},      {"dfCR(3)", 50}, {"dfCR(4)", 38},
        {"dfCR(5)", 144},   {"dfCR(6)", 0},          {"dfCD(1)", 14.3},     {"dfCD(2)", 0},  {"dfCE(1)", 110},
        {"dfCE(2)", 120},   {"dfVAmmessi(1)", 1600}, {"dfVAmmessi(2)", 924}};
    for (const auto& atteso : attesi) EXPECT_EQ(Valore(atteso.first), atteso.second) << atteso.first;
    EXPECT_EQ(Casella("dfCR(1)")->ValoreMax(), 5000);
    EXPECT_EQ(Casella("dfCR(2)")->ValoreMax(), 10000);
    EXPECT_EQ(Casella("dfCE(2)")->ValoreMax(), 2000);
    EXPECT_TRUE(Casella("dfCR(3)")->Locked());
    EXPECT_TRUE(Casella("dfRisultati(3)")->Locked());
    EXPECT_EQ(Elenco("cmbPutrella")->count(), 18);
    EXPECT_EQ(Elenco("cmbPutrella")->currentText(), "140");
    EXPECT_EQ(Elenco("cmbTipoDiFerro")->currentText(), "Fe 360");
    EXPECT_EQ(Elenco("cmbTavellone")->count(), 37);
    EXPECT_EQ(Elenco("cmbTavellone")->currentText(), "90 x 8");
    EXPECT_EQ(Elenco("cmbTavellone")->toolTip(), "I tipi di tavelloni sono individuati da Lunghezza x Altezza");
    EXPECT_TRUE(Scelta("Option1"));
    EXPECT_TRUE(C("cmdCAR_SISMICHE")->isEnabled());
    for (const char* pulsante :
         {"cmdCalc_Acc", "cmdCALCOLAPERMANENTE", "cmdCALC_RIEMPIMENTO", "cmdCarico", "cmdCOPPIA", "cmdCAR_SISMICHE"})
        EXPECT_EQ(C<QPushButton>(pulsante)->text(), "►") << pulsante;
    EXPECT_EQ(C<QLabel>("lblCR(1)")->text(), "Sovraccarico di esercizio [Kg/mq]");
    EXPECT_EQ(C<QLabel>("lblRisultati(3)")->text(), "Tensione normale max acciaio  [Kg/cmq]");
    EXPECT_EQ(C<QLabel>("lblAttenzione(0)")->text(), " >");
    EXPECT_TRUE(C<QLabel>("lblAttenzione(0)")->font().bold());
    EXPECT_FALSE(Segnato(0) || Segnato(1));
    EXPECT_EQ(f.NumeroSbalzo(), 0);
}

// A higher beam lifts the height and its limit; a lower one gives back its
// own limit, the height staying, so its own heights fit again.
TEST_F(FinestraSbalzi, AltezzaDellaPutrella) {
    Scegli("cmbPutrella", "400");
    EXPECT_EQ(Valore("dfAltezza"), 40);
    EXPECT_EQ(Casella("dfAltezza")->ValoreMin(), 40);
    EXPECT_EQ(Valore("dfCR(3)"), 0);
    EXPECT_EQ(Valore("dfCR(5)"), 0);
    Scegli("cmbPutrella", "140");
    EXPECT_EQ(Valore("dfAltezza"), 40);
    EXPECT_EQ(Casella("dfAltezza")->ValoreMin(), 14);
    EXPECT_EQ(Valore("dfCR(3)"), 650);  // (40 - 14) x 25
    // Typed: the change sees the value before the keystroke, leaving the
    // box the new one.
    f.show();
    velto::test::AttendiAttiva(f);
    for (const auto& passo : {std::pair{"16", 50.0}, std::pair{"14,5", 12.5}}) {
        Figlio<QLineEdit>(C("dfAltezza"))->setFocus(Qt::TabFocusReason);
        Scrivi("dfAltezza", passo.first);
        EXPECT_TRUE(Casella("dfAltezza")->Accettabile());
        C("ComEsci")->setFocus(Qt::TabFocusReason);
        const double soletta = passo.second;
        EXPECT_TRUE(QTest::qWaitFor([&] { return Valore("dfCR(3)") == soletta; })) << passo.first;
    }
    f.hide();
}

// Fill for NP 160 and "90 x 8": (16 - 8) x 24; x 8 at 800 kg/m3; mixed with
// "50 x 3": (16 - 8 - 3) x 8 + 25.
TEST_F(FinestraSbalzi, Riempimento) {
    Scegli("cmbPutrella", "160");
    Riempimento({{"Option1", true}});
    EXPECT_EQ(Valore("dfCR(5)"), 192);
    Riempimento({{"Option2", true}});
    EXPECT_EQ(Valore("dfCR(5)"), 64);
    Riempimento({{"Option3", true}, {"cmbTavellone", "50 x 3"}});
    EXPECT_EQ(Valore("dfCR(5)"), 65);
    // A close of the dialog cancels: the box keeps its fill.
    CatenaDialoghi catena;
    catena.Chiudi(kRiempimento, {{"Option1", true}});
    catena.Esegui([this] { Clic("cmdCALC_RIEMPIMENTO"); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(Valore("dfCR(5)"), 65);
}

// 6 x 850,55 / 100 = 51,033: cut to 51,03 before the box, which takes it.
TEST_F(FinestraSbalzi, RiempimentoTagliato) {
    Riempimento({{"Option2", true}, {"dfCLS_1", "850,55"}});
    EXPECT_EQ(Valore("dfCR(5)"), 51.03);
}

// A plank higher than the beam leaves no room: no fill, never a negative one.
TEST_F(FinestraSbalzi, TavelloneAltoQuantoLaPutrella) {
    Scegli("cmbPutrella", "80");
    Scegli("cmbTavellone", "60 x 10");
    Riempimento({{"Option1", true}});
    EXPECT_EQ(Valore("dfCR(5)"), 0);
}

// A new plank asks for the fill again; passing through a list does not.
TEST_F(FinestraSbalzi, TavelloneEPassaggio) {
    Lascia("cmbTavellone");
    Lascia("cmbPutrella");
    EXPECT_EQ(Valore("dfCR(5)"), 144);
    Lascia("cmbTavellone", Qt::PopupFocusReason);
    Scegli("cmbTavellone", "100 x 10");
    EXPECT_EQ(Valore("dfCR(4)"), 45);
    EXPECT_EQ(Valore("dfCR(5)"), 0);
    Scrivi("dfCR(5)", "30");
    Lascia("cmbTavellone");
    EXPECT_EQ(Valore("dfCR(5)"), 30);
    Scegli("cmbTavellone", "100 x 10");  // the same item picked again
    EXPECT_EQ(Valore("dfCR(5)"), 0);
    Scegli("cmbTipoDiFerro", "Fe 510");
    EXPECT_EQ(Valore("dfVAmmessi(1)"), 2400);
    EXPECT_EQ(Valore("dfVAmmessi(2)"), 1386);
}

TEST_F(FinestraSbalzi, ZonaSismica) {
    Clic("Option2");
    EXPECT_FALSE(C("cmdCAR_SISMICHE")->isEnabled());
    Clic("Option1");
    EXPECT_TRUE(C("cmdCAR_SISMICHE")->isEnabled());
}

TEST_F(FinestraSbalzi, LunghezzaZero) {
    for (const char* pulsante : {"ComCalcola", "cmdSTAMPA"}) {
        Clic(pulsante);
        ASSERT_EQ(registro_.messaggi.size(), 1u) << pulsante;
        EXPECT_EQ(registro_.messaggi[0].testo, "IL CALCOLO NON VERRÀ ESEGUITO PERCHÉ LA LUNGHEZZA È ZERO");
        EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
        EXPECT_EQ(registro_.messaggi[0].icona, Icona::Esclamativa);
        registro_.messaggi.clear();
    }
    EXPECT_EQ(Risultati(), (std::vector<double>(4, 0)));
    EXPECT_FALSE(std::filesystem::exists("OUT_SBALZIP.DOC"));
    EXPECT_TRUE(registro_.avvii.empty());
    EXPECT_EQ(f.NumeroSbalzo(), 0);
}

// The typed length is the one used; a lighter case hides the marker again.
TEST_F(FinestraSbalzi, CalcolaESegnali) {
    Scrivi("dfLunghezza", "2");
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{1830.32, 2076.92, 2539.02, 261.48}));
    EXPECT_TRUE(Segnato(0));
    EXPECT_FALSE(Segnato(1));
    Clic("Option2");
    Scrivi("dfLunghezza", "0,5");
    Clic("ComCalcola");
    EXPECT_FALSE(Segnato(0));
    EXPECT_TRUE(registro_.messaggi.empty());
}

// The check reads the seismic dialog's options, never shown in between:
// I 1,4 and psi 0,5 (worked out in sbalzo_test.cpp).
TEST_F(FinestraSbalzi, OpzioniSismicheLette) {
    auto& sismici = velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>();
    sismici.Option1().setChecked(true);
    sismici.Option5().setChecked(true);
    Scrivi("dfLunghezza", "2");
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{2052.91, 2315.35, 2830.5, 293.28}));
    Clic("Option2");
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{1445.2, 1652.2, 2019.8, 206.46}));
}

// A load dialog closed without its O.K. leaves the box as it was.
TEST_F(FinestraSbalzi, DialogoChiusoSenzaOK) {
    CatenaDialoghi catena;
    catena.Chiudi("frmSTRUTTURE_CarichiAccidentali", {{"optCarico(1)", true}});
    catena.Esc("frmSTRUTTURE_CarichiEstremita");
    catena.Esegui([this] {
        Clic("cmdCalc_Acc");
        Clic("cmdCOPPIA");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(Valore("dfCR(1)"), 400);
    EXPECT_EQ(Valore("dfCE(2)"), 120);
}

// A load dialog shown again comes in front of the window that shows it, as
// the first time, also when that window opened after the dialog's last show
// (the floor shows the live loads first, the cantilever later): the dialog
// belongs to that window, it is the modal and the active window, with the
// focus on its first control, and on an X display it is the window seen at
// its own middle.
TEST_F(FinestraSbalzi, DialogoMostratoDiNuovoDavanti) {
    const auto mostra = [](velto::Finestra& chiamante, const char* pulsante, const QString& nome) {
        bool visto = false;
        velto::test::AlProssimoModale(
            [&](QWidget* dialogo) {
                visto = true;
                EXPECT_EQ(dialogo->objectName(), nome);
                EXPECT_EQ(QApplication::activeModalWidget(), dialogo);
                EXPECT_EQ(dialogo->windowHandle()->transientParent(), chiamante.windowHandle());
                EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialogo; }));
                EXPECT_EQ(dialogo->focusWidget(), velto::FermateTab(*dialogo).front());
                if (QGuiApplication::platformName() == "xcb") {
                    EXPECT_EQ(QApplication::topLevelAt(dialogo->geometry().center()), dialogo);
                }
                Figlio<QPushButton>(dialogo, "OKButton")->click();
            },
            &chiamante);
        Figlio<QPushButton>(&chiamante, pulsante)->click();
        EXPECT_TRUE(visto) << pulsante;
        velto::test::AttendiAttiva(chiamante);  // as the desktop does when a dialog goes
    };
    auto& solaio = velto::Istanza<velto::frmVER_SOLAIO_P>();
    velto::test::AlProssimoModale([&](QWidget*) {
        velto::test::AttendiAttiva(solaio);
        mostra(solaio, "cmdCalc_Acc", "frmSTRUTTURE_CarichiAccidentali");
        solaio.Scarica();
    });
    solaio.Mostra();
    Apri([&] {
        velto::test::AttendiAttiva(f);
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE(volta);
            mostra(f, "cmdCalc_Acc", "frmSTRUTTURE_CarichiAccidentali");
            mostra(f, "cmdCAR_SISMICHE", "frmSTRUTTURE_CarichiSismici");
        }
        f.Nascondi();
    });
}

// A box holding a value it refuses stops CALCOLA.
TEST_F(FinestraSbalzi, CasellaRifiutata) {
    Scrivi("dfLunghezza", "2");
    Scrivi("dfCR(1)", "6000");
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>(4, 0)));
}

// The first print replaces the report, the second is announced and
// appended; each starts the word processor on the file by name.
TEST_F(FinestraSbalzi, Stampe) {
    velto::test::ScriviByte("OUT_SBALZIP.DOC", "vecchio");
    Scrivi("dfLunghezza", "2");
    Clic("cmdSTAMPA");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(f.NumeroSbalzo(), 1);
    const std::string primo = velto::test::LeggiDocumento("OUT_SBALZIP.DOC");
    EXPECT_EQ(primo.rfind(" VERIFICA SICUREZZA SBALZI A PUTRELLE E LATERIZI\r\n\r\n\r\nSbalzo n. : 1 \r\n", 0), 0u);
    // The window marks sigma (2539,02 over 1600), not tau (261,48 within
    // 924); so does the report, line by line.
    EXPECT_TRUE(Segnato(0));
    EXPECT_FALSE(Segnato(1));
    EXPECT_NE(primo.find("\r\nTensione normale max acciaio  [Kg/cmq]" + std::string(6, ' ') + " 2539,02 >\r\n" +
                         std::string(34, ' ') + "Ammessa :  1600 " + std::string(4, ' ') + "Kg/cmq NON VERIFICATA\r\n"),
              std::string::npos)
        << primo;
    EXPECT_NE(primo.find("\r\nTensione tangenziale max acciaio [Kg/cmq]" + std::string(3, ' ') + " 261,48 \r\n" +
                         std::string(34, ' ') + "Ammessa :  924 " + std::string(5, ' ') + "Kg/cmq\r\n"),
              std::string::npos)
        << primo;
    ASSERT_EQ(registro_.avvii.size(), 1u);
    EXPECT_EQ(registro_.avvii[0].programma, "/usr/bin/scrittore");
    EXPECT_EQ(registro_.avvii[0].argomenti, QStringList{"OUT_SBALZIP.DOC"});
    Clic("cmdSTAMPA");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "LA STAMPA SARÀ ACCODATA A QUELLA DELLO SBALZO PRECEDENTE");
    EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
    EXPECT_EQ(registro_.messaggi[0].icona, Icona::Esclamativa);
    const std::string secondo = velto::test::LeggiDocumento("OUT_SBALZIP.DOC");
    EXPECT_EQ(secondo.rfind(primo, 0), 0u);
    EXPECT_EQ(secondo.substr(primo.size()).rfind("\r\nSbalzo n. : 2 \r\n", 0), 0u);
    EXPECT_EQ(registro_.avvii.size(), 2u);
    // Reopened: the next print replaces the file.
    f.Scarica();
    f.Carica();
    Scrivi("dfLunghezza", "2");
    Clic("cmdSTAMPA");
    EXPECT_EQ(velto::test::LeggiDocumento("OUT_SBALZIP.DOC"), primo);
}

// No marker at 0,5 m without earthquake, the sigma marker at 2 m: the
// result and allowable columns, their captions and the buttons stand where
// they stood.
TEST_F(FinestraSbalzi, ColonneFermeAlSegno) {
    Scrivi("dfLunghezza", "0,5");
    Clic("Option2");
    InFinestra([this] {
        Clic("ComCalcola");
        ASSERT_FALSE(Segnato(0));
        ASSERT_FALSE(Segnato(1));
        const velto::test::Posti prima = velto::test::PostiDeiControlli(f);
        Scrivi("dfLunghezza", "2");
        Clic("ComCalcola");
        ASSERT_TRUE(Segnato(0));
        const QStringList mossi = velto::test::Spostati(prima, velto::test::PostiDeiControlli(f));
        EXPECT_TRUE(mossi.isEmpty()) << mossi.join("\n").toStdString();
    });
}

TEST_F(FinestraSbalzi, StampaNonScrivibile) {
    StampaNonScrivibile("OUT_SBALZIP.DOC", [this] { return f.NumeroSbalzo(); });
}

TEST_F(FinestraSbalzi, Uscite) { Uscite(); }

// The height box refuses "." with its message; after O.K. the user types 0
// and clicks the span box: the box is left, and its tests refuse the 10 cm
// below the 14 of the beam, keeping the focus.
TEST_F(FinestraSbalzi, AltezzaDopoUnTastoRifiutato) {
    velto::ImpostaRisponditore({});
    InFinestra([this] {
        auto* altezza = Figlio<QLineEdit>(C("dfAltezza"));
        const auto testi = velto::test::RifiutoPoiClic(*altezza, "1.", "0", *Figlio<QLineEdit>(C("dfLunghezza")));
        EXPECT_EQ(testi, (std::vector<QString>{"INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,",
                                               "Troppo piccolo !\nIL MINIMO È 14, L'ALTEZZA DELLA PUTRELLA NP 140"}));
        EXPECT_TRUE(QTest::qWaitFor([altezza] { return altezza->hasFocus(); }));
        EXPECT_EQ(Valore("dfAltezza"), 10);
    });
}

}  // namespace
