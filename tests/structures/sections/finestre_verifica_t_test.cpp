// The flanged-section check window on real widgets: shapes, the examples'
// results as shown, the refusals, the verdict's colour and note, and the
// drawings probed in the surface's picture.
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "decifield.h"
#include "figlio.h"
#include "frmVER_FLESS_T1.h"
#include "lavagna.h"
#include "misure_finestra.h"
#include "prova_finestra.h"
#include "rebarfield.h"
#include "uscita_dopo_messaggio.h"

namespace {

using velto::Decifield;
using velto::Icona;
using velto::Lavagna;

constexpr QRgb kBianco = qRgb(255, 255, 255);
constexpr QRgb kGiallo = qRgb(255, 255, 0);
constexpr QRgb kNero = qRgb(0, 0, 0);
constexpr QRgb kRosso = qRgb(255, 0, 0);
constexpr QRgb kBlu = qRgb(0, 0, 255);
constexpr QRgb kVerde = qRgb(0, 255, 0);
const QString kTitolo = "   ATTENZIONE    ";
const QString kNota = "TENS. COMPRESSIONE  --- NEGATIVE\\nTENS. TRAZIONE            --- POSITIVE";

class FinestraVerificaT : public velto::test::ProvaFinestra<velto::frmVER_FLESS_T1> {
protected:
    void SetUp() override { f.Carica(); }
    void TearDown() override { f.Scarica(); }
    Decifield* Casella(const QString& nome) { return C<Decifield>(nome); }
    std::vector<double> Risultati() {
        std::vector<double> r;
        for (int i = 1; i <= 5; ++i) r.push_back(Valore(QString("dfOUT(%1)").arg(i)));
        return r;
    }
    Lavagna& Superficie() { return *C<Lavagna>("Lavagna"); }
    // Some pixel of `colore` within one pixel of the point in drawing units.
    bool ColoreVicino(double x, double y, QRgb colore) {
        const QPointF p = Superficie().Pixel(x, y);
        const QImage& immagine = Superficie().Immagine();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
                if (immagine.valid(q) && immagine.pixel(q) == colore)
                    return true;
            }
        return false;
    }
    QString Nota() { return C<QLabel>("Label_NOTA")->text(); }
};

TEST_F(FinestraVerificaT, CalcolaSenzaTipoDiSezione) {
    EXPECT_EQ(Nota(), "È NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE");
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "  SCEGLIERE ALMENO UN TIPO DI SEZIONE  ");
    EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
    EXPECT_EQ(registro_.messaggi[0].icona, Icona::Critica);
}

TEST_F(FinestraVerificaT, CaselleDiOgniTipo) {
    struct Caso {
        const char* opzione;
        bool df02, df04, df06, df07;
        const char* label03;
    };
    const Caso casi[] = {
        {"Option1", false, false, false, false, "Base [cm.]"},
        {"Option2", true, false, true, false, "Spessore anima [cm.]"},
        {"Option3", false, true, false, true, "Spessore anima [cm.]"},
        {"Option4", true, true, true, true, "Spessore anima [cm.]"},
        {"Option1", false, false, false, false, "Base [cm.]"},
    };
    for (const Caso& caso : casi) {
        Clic(caso.opzione);
        EXPECT_EQ(Visibile("DF_02"), caso.df02) << caso.opzione;
        EXPECT_EQ(Visibile("Label02"), caso.df02) << caso.opzione;
        EXPECT_EQ(Visibile("DF_04"), caso.df04) << caso.opzione;
        EXPECT_EQ(Visibile("DF_06"), caso.df06) << caso.opzione;
        EXPECT_EQ(Visibile("Label07"), caso.df07) << caso.opzione;
        EXPECT_EQ(Visibile("DF_07"), caso.df07) << caso.opzione;
        EXPECT_TRUE(Visibile("DF_03") && Visibile("DF_05") && Visibile("DF_01") && Visibile("Rebarfield(8)"));
        EXPECT_EQ(C<QLabel>("Label03")->text(), caso.label03);
    }
}

TEST_F(FinestraVerificaT, EsempioRettangoloNeiDueVersi) {
    Clic("Option1");
    EXPECT_EQ(C<velto::Rebarfield>("Rebarfield(2)")->Testo(), "0");
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Risultati(), (std::vector<double>{18.16, -20.1, 0, -251.3, 975.2}));
    EXPECT_EQ(Superficie().BackColor(), kBianco);
    EXPECT_EQ(Nota().toStdString(), QString(kNota).replace("\\n", "\n").toStdString());

    Casella("DF_01")->setValore(-5000);
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{63.59, 0, -20.7, 1148.8, -254.3}));
}

TEST_F(FinestraVerificaT, EsempioT) {
    Clic("Option2");
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{12.6, -15.6, 0, -178.4, 1197.1}));
}

// The other examples compute and draw without a refusal.
TEST_F(FinestraVerificaT, EsempiTRovesciaEDoppiaT) {
    for (const char* opzione : {"Option3", "Option4"}) {
        Clic(opzione);
        Clic("ComCalcola");
        EXPECT_TRUE(registro_.messaggi.empty()) << opzione;
        EXPECT_GT(Valore("dfOUT(1)"), 0) << opzione;
    }
}

// A refused calculation after a change shows no result: the change took the
// previous ones away.
TEST_F(FinestraVerificaT, RifiutiDopoUnCambio) {
    struct Caso {
        const char* casella;
        double valore;
        const char* armatura;  // layer 1's bar text, or nullptr
        const char* testo;
    };
    const Caso casi[] = {
        {"DF_01", 0, nullptr, "IL MOMENTO FLETTENTE È NULLO"},
        {"DF_05", 0, nullptr, "DATI GEOMETRICI NON ACCETTABILI !\nVERIFICARLI"},
        {"DF_05", 80, "", "DATI DI ARMATURA NON ACCETTABILI !\nVERIFICARLI"},
        {"Distanza(1)", 1, nullptr,
         "DATI GEOMETRICI NON ACCETTABILI !\nRIVERIFICARE I DATI INTRODOTTI !\nPOSSIBILE ERRORE SUI VALORI DEI "
         "COPRIFERRI"},
    };
    for (const Caso& caso : casi) {
        Clic("Option1");
        Clic("ComCalcola");
        ASSERT_NE(Risultati(), std::vector<double>(5, 0));
        Casella(caso.casella)->setValore(caso.valore);
        if (caso.armatura) {
            C<velto::Rebarfield>("Rebarfield(1)")->setTesto(caso.armatura);
            C<velto::Rebarfield>("Rebarfield(4)")->setTesto(caso.armatura);
        }
        registro_.messaggi.clear();
        Clic("ComCalcola");
        ASSERT_EQ(registro_.messaggi.size(), 1u) << caso.testo;
        EXPECT_EQ(registro_.messaggi[0].testo, caso.testo);
        EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
        EXPECT_EQ(registro_.messaggi[0].icona, Icona::Critica);
        EXPECT_EQ(Risultati(), std::vector<double>(5, 0)) << caso.testo;
        // The surface was cleared before the refusal.
        EXPECT_FALSE(ColoreVicino(20, 5.638, kBlu)) << caso.testo;
    }
}

TEST_F(FinestraVerificaT, SfondoGialloOltreLeTensioniAmmissibili) {
    for (const auto& [casella, valore] : {std::pair{"DF_12", 900.0}, std::pair{"DF_13", 20.0}}) {
        Clic("Option1");
        Casella(casella)->setValore(valore);
        Clic("ComCalcola");
        EXPECT_EQ(Superficie().BackColor(), kGiallo) << casella;
        EXPECT_TRUE(Nota().endsWith("POSITIVE\n\n\nLo sfondo giallo indica sezione non verificata")) << casella;
    }
}

// The rectangle example: s = 80/6, yTop = 7, axis at yN = 7 - 18.1619/s.
TEST_F(FinestraVerificaT, DisegnoDelRettangolo) {
    Clic("Option1");
    Clic("ComCalcola");
    EXPECT_NEAR(f.Sezione.ScalaDisegno, 80.0 / 6, 1e-12);
    EXPECT_TRUE(ColoreVicino(20, 5.638, kBlu));
    EXPECT_EQ(static_cast<int>(Superficie().Pixel(20, 5.638).y()), 87);
    EXPECT_TRUE(ColoreVicino(2, 6.0, kVerde));
    EXPECT_FALSE(ColoreVicino(4, 6.0, kVerde));  // outside the section (x up to 3.25)
    EXPECT_TRUE(ColoreVicino(1, 4, kNero));
    // Layer 4 (977.2 kg/cmq of 2600 at 77 cm): 3 units of the 8 to the left.
    for (double x : {23.3, 22.0, 20.6}) EXPECT_TRUE(ColoreVicino(x, 1.225, kNero)) << x;
    EXPECT_FALSE(ColoreVicino(19.5, 1.225, kNero));

    Casella("DF_12")->setValore(900);
    Clic("ComCalcola");
    EXPECT_EQ(Superficie().Immagine().pixel(5, 5), kGiallo);
    for (double x : {23.3, 20.0, 15.6}) EXPECT_TRUE(ColoreVicino(x, 1.225, kRosso)) << x;
    EXPECT_FALSE(ColoreVicino(15.3, 1.225, kRosso));
}

// Every sketch and every result drawing of the examples, under either
// moment, and the rectangle with two pairs of close layers (2Ø12 at 6 cm
// beside 3Ø16 at 3, 2Ø20 at 74 beside 77): each area at the end of its
// leader, a gap before it, no line across a text, the steel line clear of
// its stress.
TEST_F(FinestraVerificaT, DisegniSenzaTestiCoperti) {
    for (const char* opzione : {"Option1", "Option2", "Option3", "Option4"}) {
        SCOPED_TRACE(opzione);
        Clic(opzione);
        EXPECT_EQ(velto::test::DifettiDelDisegno(Superficie()), QStringList());
        Clic("ComCalcola");
        EXPECT_EQ(velto::test::DifettiDelDisegno(Superficie()), QStringList());
        const double momento = Casella("DF_01")->Valore();
        // The example's moment reversed, then so large either way that the
        // stresses' figures take most of the room right of the diagram.
        for (const double m : {-momento, 99999999.0, -99999999.0}) {
            Casella("DF_01")->setValore(m);
            Clic("ComCalcola");
            EXPECT_EQ(velto::test::DifettiDelDisegno(Superficie()), QStringList()) << m;
        }
    }
    Clic("Option1");
    C<velto::Rebarfield>("Rebarfield(2)")->setTesto("2D12");
    Casella("Distanza(2)")->setValore(6);
    C<velto::Rebarfield>("Rebarfield(3)")->setTesto("2D20");
    Casella("Distanza(3)")->setValore(74);
    Clic("ComCalcola");
    ASSERT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(velto::test::DifettiDelDisegno(Superficie()), QStringList());
    // The tension of the layer at 77 cm (y = 7 - 77 / (80 / 6) = 1.225) is
    // drawn from the diagram's axis to the left, its figure below the line
    // and left of the axis.
    const auto& segni = Superficie().Segni();
    const auto tensione =
        std::find_if(segni.begin(), segni.end(), [](const Lavagna::Segno& s) { return s.testo == "555,2 kg/cmq."; });
    ASSERT_NE(tensione, segni.end());
    const QRectF figura = tensione->sagoma.boundingRect();
    EXPECT_GT(figura.top(), Superficie().Pixel(23.5, 1.225).y() + 1);
    EXPECT_LT(figura.right(), Superficie().Pixel(23.5, 0).x() - 1);
    for (const char* area : {"6,03 cmq.", "2,26 cmq.", "6,28 cmq.", "7,16 cmq."})
        EXPECT_EQ(
            std::count_if(segni.begin(), segni.end(), [area](const Lavagna::Segno& s) { return s.testo == area; }), 1)
            << area;
}

TEST_F(FinestraVerificaT, TensioniAmmissibiliNulle) {
    Clic("Option1");
    Casella("DF_12")->setValore(0);
    Casella("DF_13")->setValore(0);
    Clic("ComCalcola");
    EXPECT_EQ(Superficie().BackColor(), kGiallo);
    EXPECT_TRUE(ColoreVicino(27.4, 7, kRosso));    // concrete, capped at 4 units
    EXPECT_TRUE(ColoreVicino(16, 1.225, kRosso));  // steel, capped at 8
}

// The result boxes take the focus, so their figures can be read and copied,
// and look read-only then: no focus colour; a key typed says that the
// program computes them and changes nothing.
TEST_F(FinestraVerificaT, RisultatiSoloInLettura) {
    f.show();
    velto::test::AttendiAttiva(f);
    Clic("Option1");
    Clic("ComCalcola");
    for (int i = 1; i <= 5; ++i) {
        auto* casella = velto::test::Figlio<QLineEdit>(C(QString("dfOUT(%1)").arg(i)));
        QTest::mouseClick(casella, Qt::LeftButton);
        ASSERT_TRUE(casella->hasFocus()) << i;
        const QImage immagine = casella->grab().toImage();
        EXPECT_EQ(immagine.pixelColor(casella->width() - 5, casella->height() / 2),
                  casella->palette().color(QPalette::Window))
            << i;
        const QString prima = casella->text();
        QTest::keyClick(casella, Qt::Key_5);
        EXPECT_EQ(casella->text(), prima) << i;
    }
    ASSERT_EQ(registro_.messaggi.size(), 5u);
    for (const auto& m : registro_.messaggi)
        EXPECT_EQ(m.testo, "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE È CALCOLATO DAL PROGRAMMA.");
    f.hide();
}

// The hint of the moment box and the results it clears.
TEST_F(FinestraVerificaT, MomentoAzzeraIRisultati) {
    f.show();
    velto::test::AttendiAttiva(f);
    Clic("Option1");
    Clic("ComCalcola");
    ASSERT_NE(Valore("dfOUT(1)"), 0);
    Casella("DF_01")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Nota() == "POSITIVO se tende le fibre inferiori"; }));
    EXPECT_EQ(Risultati(), (std::vector<double>(5, 0)));
    f.hide();
}

// Under either moment the concrete's figure is written as the steel's, in
// the same size: the rectangle example, then its moment reversed.
TEST_F(FinestraVerificaT, TensioniScritteNellaStessaMisura) {
    Clic("Option1");
    for (const double momento : {5000.0, -5000.0}) {
        Casella("DF_01")->setValore(momento);
        Clic("ComCalcola");
        std::vector<double> altezze;
        for (const Lavagna::Segno& segno : Superficie().Segni())
            if (segno.testo.endsWith(" kg/cmq."))
                altezze.push_back(segno.sagoma.boundingRect().height());
        ASSERT_EQ(altezze.size(), 2u) << momento;  // the concrete's edge, the steel's largest tension
        EXPECT_NEAR(altezze[0], altezze[1], 0.5) << momento;
    }
}

// After a verdict, what clears the results takes the verdict and the
// drawing too: the next shape, or the moment box entered.
TEST_F(FinestraVerificaT, AzzeramentoTogliEsitoEDisegno) {
    const auto senzaRisultato = [this](const char* caso) {
        EXPECT_EQ(Risultati(), std::vector<double>(5, 0)) << caso;
        EXPECT_EQ(Superficie().BackColor(), kBianco) << caso;
        EXPECT_FALSE(Nota().contains("giallo")) << caso;
        for (const Lavagna::Segno& segno : Superficie().Segni())
            EXPECT_FALSE(segno.testo.contains("cmq") || segno.testo == "asse neutro") << caso;
    };
    f.show();
    velto::test::AttendiAttiva(f);
    for (const char* opzione : {"Option1", "Option2"}) {
        Clic(opzione);
        Casella("DF_13")->setValore(5);
        Clic("ComCalcola");
        ASSERT_EQ(Superficie().BackColor(), kGiallo);
    }
    Clic("Option3");
    senzaRisultato("Option3");
    Casella("DF_13")->setValore(5);
    Clic("ComCalcola");
    ASSERT_EQ(Superficie().BackColor(), kGiallo);
    Casella("DF_01")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Nota() == "POSITIVO se tende le fibre inferiori"; }));
    senzaRisultato("DF_01");
    f.hide();
}

// A key typed into any box of the double T, its geometry and allowable
// stresses too, takes the results away; entering such a box does not.
TEST_F(FinestraVerificaT, UnTastoInUnaCasellaTogliIRisultati) {
    InFinestra([this] {
        for (const char* nome : {"DF_02", "DF_03", "DF_04", "DF_05", "DF_06", "DF_07", "DF_12", "DF_13"}) {
            Clic("Option4");
            Casella("DF_13")->setValore(5);
            Clic("ComCalcola");
            ASSERT_EQ(Superficie().BackColor(), kGiallo) << nome;
            auto* riga = velto::test::Figlio<QLineEdit>(C(nome));
            QTest::mouseClick(riga, Qt::LeftButton, Qt::NoModifier, riga->rect().center());
            ASSERT_TRUE(riga->hasFocus()) << nome;
            EXPECT_NE(Risultati(), std::vector<double>(5, 0)) << nome;
            EXPECT_EQ(Superficie().BackColor(), kGiallo) << nome;
            QTest::keyClick(riga, Qt::Key_1);
            EXPECT_EQ(Risultati(), std::vector<double>(5, 0)) << nome;
            EXPECT_EQ(Superficie().BackColor(), kBianco) << nome;
            EXPECT_FALSE(Nota().contains("giallo")) << nome;
        }
    });
}

// A box holding a value it refused stops the calculation.
TEST_F(FinestraVerificaT, CasellaRifiutataFermaIlCalcolo) {
    Clic("Option1");
    Scrivi("DF_05", "-5");
    ASSERT_FALSE(Casella("DF_05")->Accettabile());
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>(5, 0)));
    for (const auto& m : registro_.messaggi) EXPECT_NE(m.titolo, kTitolo) << m.testo.toStdString();
    EXPECT_EQ(f.Sezione.NumeroVertici, 0);
}

// The load's note stays while a message box takes the focus from the exit
// button, and goes when the user leaves it.
TEST_F(FinestraVerificaT, NotaDiCaricamentoFinoAllUscitaDellUtente) {
    const QString nota = Nota();
    QFocusEvent daMessaggio(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(C("ComEsci"), &daMessaggio);
    EXPECT_EQ(Nota(), nota);
    QFocusEvent dallUtente(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(C("ComEsci"), &dallUtente);
    EXPECT_EQ(Nota(), "");
}

TEST_F(FinestraVerificaT, EsciScaricaLaFinestra) {
    Apri([this] { Clic("ComEsci"); });
    EXPECT_FALSE(f.Caricata());
    f.Carica();
    EXPECT_FALSE(Scelta("Option1"));
    EXPECT_EQ(f.Sezione.TipoSezione, "");
}

TEST_F(FinestraVerificaT, StaNelloSchermo) {
    f.show();
    const QSize dimensioni = f.frameGeometry().size();
    EXPECT_LE(dimensioni.width(), 1024);
    EXPECT_LE(dimensioni.height(), 768);
    f.hide();
}

// Each sketch's outline passes through its corners, in black.
TEST(SchizziSezione, VerticiNeri) {
    struct Caso {
        const char* tipo;
        std::vector<QPointF> vertici;
    };
    const Caso casi[] = {
        {"RETTANGOLARE", {{1, 1}, {5, 1}, {5, 8}, {1, 8}}},
        {"AT", {{4, 1}, {5, 1}, {5, 7}, {8, 7}, {8, 8}, {1, 8}, {1, 7}, {4, 7}}},
        {"ATROVESCIA", {{1, 1}, {8, 1}, {8, 2}, {5, 2}, {5, 8}, {4, 8}, {4, 2}, {1, 2}}},
        {"DOPPIAT", {{4, 1}, {7, 1}, {7, 2}, {6, 2}, {6, 7}, {10, 7}, {10, 8}, {1, 8}, {1, 7}, {5, 7}, {5, 2}, {4, 2}}},
    };
    for (const Caso& caso : casi) {
        Lavagna lavagna;
        lavagna.setDimensioniTwips(9500, 3000);
        lavagna.Scala(0, 10, 30, 0);
        velto::StatoSezioneT stato;
        stato.TipoSezione = caso.tipo;
        velto::DisegnaSezione(stato, lavagna);
        EXPECT_EQ(lavagna.FontSize(), 6);
        for (const QPointF& v : caso.vertici) {
            const QPointF p = lavagna.Pixel(v.x(), v.y());
            bool nero = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nero = nero || lavagna.Immagine().pixel(static_cast<int>(p.x()) + dx,
                                                            static_cast<int>(p.y()) + dy) == kNero;
            EXPECT_TRUE(nero) << caso.tipo << " " << v.x() << "," << v.y();
        }
    }
}

TEST(ScalaPerSezione, PassiInteriInFormaChiusa) {
    EXPECT_NEAR(velto::ScalaPerSezione(80, 30), 80.0 / 6, 1e-12);
    EXPECT_EQ(velto::ScalaPerSezione(30, 300), 21);
    EXPECT_EQ(velto::ScalaPerSezione(30, 75), 6);  // 75/5 = 15: one step
    const double s = velto::ScalaPerSezione(1, 1e12);
    EXPECT_LT(1e12 / s, 15);
    EXPECT_GE(1e12 / (s - 1), 15);
}

// The moment box refuses "." with its message; after O.K. the user types ",5"
// and clicks the next box: the moment is left, and its hint goes.
TEST_F(FinestraVerificaT, MomentoDopoUnTastoRifiutato) {
    velto::ImpostaRisponditore({});
    f.show();
    velto::test::AttendiAttiva(f);
    Clic("Option1");
    auto* momento = velto::test::Figlio<QLineEdit>(C("DF_01"));
    const auto testi = velto::test::RifiutoPoiClic(*momento, "5.", ",5", *velto::test::Figlio<QLineEdit>(C("DF_02")));
    EXPECT_EQ(testi, std::vector<QString>{"INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,"});
    EXPECT_EQ(Valore("DF_01"), 5.5);
    EXPECT_EQ(Nota(), "");
    f.hide();
}

}  // namespace
