// The data window of the procedure-support fee.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSUP_DATI.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "uscita_dopo_messaggio.h"
#include "velto_gen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// The expected captions of the six service boxes; entry i − 1 belongs to box (i) in both the
// inside and the outside group.
const char* const Didascalie[] = {"Pre progetto e fattibilità intervento",
                                  "Supervisione, coordinamento e verifica alla progettazione",
                                  "Supervisione alla Direzione Lavori",
                                  "Supervisione alla Sicurezza",
                                  "Funzioni Amministrative",
                                  "Validazione Progetto"};
// The expected tooltips, indexed like the captions.
const char* const Suggerimenti[] = {"Art. 8 commi a,b,c ( D.P.R. 554/99)",
                                    "Art. 8 commi e,f,o, p  ( D.P.R. 554/99)",
                                    "Art. 8 commi l,r,t,v,y,z  ( D.P.R. 554/99)",
                                    "Art. 8 commi n,u  ( D.P.R. 554/99)",
                                    "Art. 8 commi d,g,h,i,m,q,s,w  ( D.P.R. 554/99)",
                                    "Artt. 46,47  ( D.P.R. 554/99)"};

TEST(frmSUP_DATI, RiquadriCaselleEServizi) {
    velto::Gen.ModoLire = 0;
    CatenaDialoghi catena;
    // The check chained after a press runs on the window as it appears; the press itself only
    // clicks btnOK with no field changed.
    catena.Premi("frmSUP_DATI", {}, "btnOK").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "ATTIVITÀ DI SUPPORTO AL RESPONSABILE DEL PROCEDIMENTO");
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame4")->title(), "IMPORTI LAVORI");
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(),
                  "Svolgimento delle attività all'interno dell'Amministrazione");
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame2")->title(),
                  "Incarico esterno di supporto alle attività del Responsabile del Procedimento");
        EXPECT_TRUE(Figlio(f, "Image1")->isVisible());  // Euro
        const struct {
            const char* nome;
            double massimo;
            const char* suggerimento;
        } caselle[] = {
            {"dfImportoLavori", 1e12, ""},
            {"dfImportoLavoriEseguiti", 1e12, ""},
            {"dfOnorario", 1e12, ""},
            {"dfQuota", 100, "7% è il valore riportato nel D.M. (GIUSTIZIA) n° 134 del 20-04-2000"},
            {"dfIncentivo", 1.5, "Secondo indicazioni del D.M. (GIUSTIZIA) n° 134 del 20-04-2000"},
        };
        for (const auto& c : caselle) {
            SCOPED_TRACE(c.nome);
            auto* casella = Figlio<velto::Decifield>(f, c.nome);
            EXPECT_EQ(casella->ValoreMin(), 0);
            EXPECT_EQ(casella->ValoreMax(), c.massimo);
            EXPECT_EQ(casella->NumeroCifreDecimali(), 2);
            EXPECT_EQ(casella->toolTip(), c.suggerimento);
        }
        for (int i = 1; i <= 6; ++i) {
            for (const char* gruppo : {"chkAliquoteI", "chkAliquoteE"}) {
                // Box names are the group name plus "(i)", e.g. "chkAliquoteI(3)".
                auto* casella = Figlio<QCheckBox>(f, QString("%1(%2)").arg(gruppo).arg(i));
                EXPECT_EQ(casella->text(), Didascalie[i - 1]);
                EXPECT_EQ(casella->toolTip(), Suggerimenti[i - 1]);
            }
        }
        // Parent names tie each group to its frame: the inside boxes belong to Frame3(1), the
        // outside ones to Frame3(0).
        EXPECT_EQ(Figlio(f, "chkAliquoteI(1)")->parentWidget()->objectName(), "Frame3(1)");
        EXPECT_EQ(Figlio(f, "chkAliquoteE(1)")->parentWidget()->objectName(), "Frame3(0)");
        EXPECT_EQ(Figlio<QPushButton>(f, "cmdCalcolaIncentivo")->text(), "◄");
        auto* ok = Figlio<QPushButton>(f, "btnOK");
        EXPECT_EQ(ok->text(), "&O.K.");
        EXPECT_EQ(ok->palette().color(QPalette::Button), QColor(255, 255, 192));
    });
    catena.Esegui([] {
        auto& dati = velto::Istanza<velto::frmSUP_DATI>();
        dati.Mostra();
        dati.Scarica();
    });
    // Completa tells whether every queued step ran; Rapporto's text is printed when one did not.
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// A service ticked in one group is disabled in the other, cleared enabled
// again; presets tick as clicks do. A new window: its flags are empty before
// its first O.K., which gives "000000" twice with nothing ticked.
TEST(frmSUP_DATI, UnServizioDentroOFuori) {
    // A local window, not the shared Istanza; its object name is set so that the chain's later
    // press on "frmSUP_DATI" finds it.
    velto::frmSUP_DATI dati;
    dati.setObjectName("frmSUP_DATI");
    // Before any O.K., both flag strings are empty rather than "000000".
    EXPECT_EQ(dati.AliquoteInterno(), "");
    EXPECT_EQ(dati.AliquoteEsterno(), "");

    // Ticking inside service 6 disables outside 6, and clicking it again re-enables it.
    dati.chkAliquoteI(6).click();
    EXPECT_FALSE(dati.chkAliquoteE(6).isEnabled());
    dati.chkAliquoteI(6).click();
    EXPECT_TRUE(dati.chkAliquoteE(6).isEnabled());

    // Setting the flags ticks the boxes as clicks would: inside 2 disables outside 2, and outside
    // 1 and 6 disable inside 1 and 6.
    dati.setAliquoteInterno("010000");
    dati.setAliquoteEsterno("100001");
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dati.chkAliquoteI(i).isChecked(), i == 2);
        EXPECT_EQ(dati.chkAliquoteE(i).isChecked(), i == 1 || i == 6);
        EXPECT_EQ(dati.chkAliquoteE(i).isEnabled(), i != 2);
        EXPECT_EQ(dati.chkAliquoteI(i).isEnabled(), i != 1 && i != 6);
    }
    dati.setAliquoteInterno("000000");
    // "000000" inside clears service 2, which re-enables outside 2; the empty outside string
    // clears every outside box, which re-enables inside 6.
    dati.setAliquoteEsterno("");
    EXPECT_TRUE(dati.chkAliquoteE(2).isEnabled());
    EXPECT_TRUE(dati.chkAliquoteI(6).isEnabled());

    CatenaDialoghi catena;
    catena.Premi("frmSUP_DATI", {}, "btnOK");
    catena.Esegui([&] { dati.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    // O.K. rebuilds both strings from the boxes, so the empty outside flags set earlier become
    // "000000".
    EXPECT_EQ(dati.AliquoteInterno(), "000000");
    EXPECT_EQ(dati.AliquoteEsterno(), "000000");
}

// The design amount left sets the executed amount's maximum; a design
// amount lowered afterwards is caught at O.K., which stays until the
// executed amount fits.
TEST(frmSUP_DATI, EseguitiOltreIlProgettoRifiutatiAllOK) {
    // A design amount of 200000, then an executed amount of 150000, fits. Lowering the design to
    // 100000 leaves the executed amount above it, so the first O.K. brings "Troppo grande" and the
    // window stays; the second press lowers the executed amount to 100000 and closes it.
    CatenaDialoghi catena;
    catena
        .Premi("frmSUP_DATI",
               {{"dfImportoLavori", "200000"}, {"dfImportoLavoriEseguiti", "150000"}, {"dfImportoLavori", "100000"}},
               "btnOK")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Troppo grande")
        .Premi("frmSUP_DATI", {{"dfImportoLavoriEseguiti", "100000"}}, "btnOK");
    auto& dati = velto::Istanza<velto::frmSUP_DATI>();
    double eseguiti = -1;
    catena.Esegui([&] {
        dati.Mostra();
        // Read after Mostra returns, when the accepted entry is still in the box.
        eseguiti = dati.dfImportoLavoriEseguiti().Valore();
        dati.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(eseguiti, 100000);
    // The O.K. that succeeded also wrote the inside flags: "000000", since nothing was ticked.
    EXPECT_EQ(dati.AliquoteInterno(), "000000");
}

// The design amount refuses a letter with its message; after O.K. the user
// types on and clicks the executed amount: the design amount is left, and it
// sets the executed amount's maximum.
TEST(frmSUP_DATI, ImportoDopoUnTastoRifiutato) {
    velto::Gen.ModoLire = 0;
    auto& dati = velto::Istanza<velto::frmSUP_DATI>();
    std::vector<QString> testi;
    double massimo = -1;
    // The handler runs on the window Mostra opens below and ends it with Scarica, so that Mostra
    // returns.
    velto::test::AlProssimoModale([&](QWidget* f) {
        velto::test::AttendiAttiva(*f);
        auto* importo = Figlio<QLineEdit>(Figlio(*f, "dfImportoLavori"));
        auto* eseguiti = Figlio<velto::Decifield>(*f, "dfImportoLavoriEseguiti");
        // "2000a" refuses the letter with one message; the "00" typed after leaves "200000", and
        // the click on the executed box leaves the design box.
        testi = velto::test::RifiutoPoiClic(*importo, "2000a", "00", *Figlio<QLineEdit>(eseguiti));
        massimo = eseguiti->ValoreMax();
        dati.Scarica();
    });
    dati.Mostra();
    EXPECT_EQ(testi, std::vector<QString>{"INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,"});
    // The design amount left, 200000, becomes the executed box's maximum.
    EXPECT_EQ(massimo, 200000);
}

// The executed amount over the design amount, typed and left with Tab: its
// message says the most it may be and which box that comes from, as the
// window shows that box; the design amount itself, taken.
TEST(frmSUP_DATI, EseguitiOltreIlProgettoNominaLaCasella) {
    velto::Gen.ModoLire = 0;
    velto::test::RegistroMessaggi registro;
    auto& dati = velto::Istanza<velto::frmSUP_DATI>();
    bool fuocoTenuto = false;
    velto::test::AlProssimoModale([&](QWidget* f) {
        velto::test::AttendiAttiva(*f);
        auto* importo = Figlio<QLineEdit>(Figlio(*f, "dfImportoLavori"));
        auto* eseguiti = Figlio<QLineEdit>(Figlio(*f, "dfImportoLavoriEseguiti"));
        QTest::mouseClick(importo, Qt::LeftButton);
        QTest::keyClicks(importo, "2000000");
        QTest::keyClick(importo, Qt::Key_Tab);
        QTest::keyClicks(eseguiti, "2500000");
        // The executed amount of 2,500,000 is over the design amount of 2,000,000, so Tab brings
        // the message and the focus stays in the executed box.
        QTest::keyClick(eseguiti, Qt::Key_Tab);
        fuocoTenuto = eseguiti->hasFocus();
        QTest::keyClicks(eseguiti, "2000000");
        // 2,000,000 equals the design amount and passes: the maximum is inclusive, and the
        // register keeps just the one message.
        QTest::keyClick(eseguiti, Qt::Key_Tab);
        QTest::mouseClick(Figlio<QPushButton>(*f, "btnOK"), Qt::LeftButton);
    });
    dati.Mostra();
    EXPECT_TRUE(fuocoTenuto);
    EXPECT_EQ(dati.dfImportoLavoriEseguiti().Valore(), 2000000);
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_EQ(registro.messaggi[0].testo,
              "Troppo grande !\nIL MASSIMO È 2.000.000, IL VALORE IN \"IMPORTI LAVORI di PROGETTO a base di gara\"");
    dati.Scarica();
}

// Before any amount or fee is typed, with the focus still in the design
// amount, each outside service takes the user's click, and a second click
// clears it.
TEST(frmSUP_DATI, ServiziEsterniPrendonoIlClicSubito) {
    velto::Gen.ModoLire = 0;
    velto::test::RegistroMessaggi registro;
    auto& dati = velto::Istanza<velto::frmSUP_DATI>();
    // Set to 0 beforehand, so the test can check that clicking the services leaves the fee
    // unchanged.
    dati.dfOnorario().setValore(0);
    std::vector<bool> spuntati, tolti;
    velto::test::AlProssimoModale([&](QWidget* f) {
        velto::test::AttendiAttiva(*f);
        // The focus is still in the empty design box when the clicks start, so the first click
        // also takes the focus out of it.
        EXPECT_TRUE(Figlio<QLineEdit>(Figlio(*f, "dfImportoLavori"))->hasFocus());
        for (int i = 1; i <= 6; ++i) {
            auto* casella = Figlio<QCheckBox>(*f, QString("chkAliquoteE(%1)").arg(i));
            // Each click lands 8 pixels from the box's left edge, at mid-height.
            QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(8, casella->height() / 2));
            spuntati.push_back(casella->isChecked());
        }
        for (int i = 1; i <= 6; ++i) {
            auto* casella = Figlio<QCheckBox>(*f, QString("chkAliquoteE(%1)").arg(i));
            QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(8, casella->height() / 2));
            tolti.push_back(!casella->isChecked());
        }
        QTest::mouseClick(Figlio<QPushButton>(*f, "btnOK"), Qt::LeftButton);
    });
    dati.Mostra();
    EXPECT_EQ(spuntati, std::vector<bool>(6, true));
    EXPECT_EQ(tolti, std::vector<bool>(6, true));
    EXPECT_EQ(dati.dfOnorario().Valore(), 0);
    // No message at all: leaving the empty design box and ticking services before any amount
    // raises none.
    EXPECT_TRUE(registro.messaggi.empty());
    dati.Scarica();
}

}  // namespace
