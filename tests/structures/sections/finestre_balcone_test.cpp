// The stone balcony window and its stone picker on real widgets: the fresh
// window, the kinds' boxes, the seismic zone, the verdict, the picker's
// values and their copy into a row, and the scheme probed in the picture.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "decifield.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_BALCONE.h"
#include "frmVER_PIETRE.h"
#include "lavagna.h"
#include "misure_finestra.h"
#include "prova_finestra.h"

namespace {

using velto::Decifield;
using velto::Lavagna;
using velto::test::AlProssimoModale;
using velto::test::Figlio;

constexpr QRgb kBianco = qRgb(255, 255, 255);
constexpr QRgb kGiallo = qRgb(255, 255, 0);
constexpr QRgb kNero = qRgb(0, 0, 0);
constexpr QRgb kBlu = qRgb(0, 0, 255);
const QString kTitolo = "   ATTENZIONE    ";

class FinestraBalcone : public velto::test::ProvaFinestra<velto::frmVER_BALCONE> {
protected:
    void SetUp() override { f.Carica(); }
    void TearDown() override { f.Scarica(); }
    void Imposta(const QString& nome, double valore) { C<Decifield>(nome)->setValore(valore); }
    std::vector<double> Risultati() {
        std::vector<double> r;
        for (int i = 1; i <= 7; ++i) r.push_back(Valore(QString("dfOUT(%1)").arg(i)));
        return r;
    }
    Lavagna& Superficie() { return *C<Lavagna>("Lavagna"); }
    QRgb Colore(double x, double y, int dy = 0) {
        const QPointF p = Superficie().Pixel(x, y);
        return Superficie().Immagine().pixel(static_cast<int>(p.x()), static_cast<int>(p.y()) + dy);
    }
    // Some pixel of `colore` in the box from (x1, y1) to (x2, y2).
    bool ColoreNelRiquadro(double x1, double y1, double x2, double y2, QRgb colore) {
        const QRect r = QRectF(Superficie().Pixel(x1, y1), Superficie().Pixel(x2, y2)).normalized().toRect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Superficie().Immagine().pixel(x, y) == colore)
                    return true;
        return false;
    }
    // Some pixel off the background in the box: texts are smoothed.
    bool Disegnato(double x1, double y1, double x2, double y2) {
        const QRect r = QRectF(Superficie().Pixel(x1, y1), Superficie().Pixel(x2, y2)).normalized().toRect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Superficie().Immagine().pixel(x, y) != Superficie().BackColor())
                    return true;
        return false;
    }
    QString Nota() { return C<QLabel>("Label_NOTA")->text(); }
    // Answers every box with Yes or No, recording it.
    void Rispondi(velto::Risposta risposta) {
        velto::ImpostaRisponditore([this, risposta](const velto::MessaggioMostrato& m) {
            registro_.messaggi.push_back(m);
            return m.pulsanti == velto::Pulsanti::SiNo ? risposta : velto::Risposta::OK;
        });
    }
};

TEST_F(FinestraBalcone, FinestraNuova) {
    EXPECT_TRUE(Scelta("optTipo(2)"));
    EXPECT_TRUE(Scelta("optZona(2)"));
    EXPECT_FALSE(C("cmdCAR_SISMICHE")->isEnabled());
    EXPECT_EQ(f.TipoBalcone, 2);
    EXPECT_TRUE(Visibile("FrameGeometria(2)"));
    EXPECT_EQ(Risultati(), std::vector<double>(7, 0));
    EXPECT_EQ(Nota(), "");
    EXPECT_EQ(Superficie().size(), QSize(640, 200));
}

TEST_F(FinestraBalcone, LaFinestraStaNelloSchermo) {
    Apri([this] {
        // 10000 x 10200 twips, larger only as far as its controls need in
        // this font: the title and every control shown whole.
        EXPECT_GE(f.width(), 666);
        EXPECT_GE(f.height(), 680);
        const QStringList tagli = velto::test::TestiTagliati(f);
        EXPECT_TRUE(tagli.isEmpty()) << tagli.join("\n").toStdString();
        const QRect schermo = QApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(schermo.contains(f.frameGeometry())) << f.frameGeometry().height();
        // Every control shown lies whole inside the window, at least at its
        // smallest size.
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
            EXPECT_TRUE(f.rect().contains(r)) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
        }
        Clic("ComEsci");
    });
}

TEST_F(FinestraBalcone, ElementiDiOgniTipo) {
    struct Caso {
        int tipo;
        bool carico4, mensole, acciaio;
    };
    for (const Caso& caso : {Caso{1, false, false, false}, Caso{3, false, false, true}, Caso{2, true, true, false}}) {
        Clic(QString("optTipo(%1)").arg(caso.tipo));
        EXPECT_EQ(f.TipoBalcone, caso.tipo);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(Visibile(QString("FrameGeometria(%1)").arg(k)), k == caso.tipo);
        EXPECT_EQ(Visibile("dfCarichi(4)"), caso.carico4) << caso.tipo;
        for (const char* nome : {"dfMaterialiS(2)", "dfMaterialiT(2)", "cdbMateriali(2)", "dfOUT(3)", "dfOUT(4)"})
            EXPECT_EQ(Visibile(nome), caso.mensole) << caso.tipo << nome;
        for (const char* nome : {"cmbTipoDiFerro", "dfOUT(6)", "dfOUT(7)"})
            EXPECT_EQ(Visibile(nome), caso.acciaio) << caso.tipo << nome;
        for (const char* nome : {"dfCarichi(1)", "dfCarichi(2)", "dfCarichi(3)", "dfMaterialiS(1)", "dfMaterialiT(1)",
                                 "cdbMateriali(1)", "dfOUT(1)", "dfOUT(2)", "dfOUT(5)"})
            EXPECT_TRUE(Visibile(nome)) << caso.tipo << nome;
    }
}

TEST_F(FinestraBalcone, Tipo3RiportaNP140EFe360) {
    Clic("optTipo(3)");
    C<QComboBox>("cmbPutrella")->setCurrentText("200");
    C<QComboBox>("cmbTipoDiFerro")->setCurrentText("Fe 510");
    Clic("optTipo(1)");
    Clic("optTipo(3)");
    EXPECT_EQ(C<QComboBox>("cmbPutrella")->currentText(), "140");
    EXPECT_EQ(C<QComboBox>("cmbTipoDiFerro")->currentText(), "Fe 360");
    EXPECT_EQ(C<QComboBox>("cmbPutrella")->count(), 18);
}

TEST_F(FinestraBalcone, CalcolaDaiValoriDiPartenza) {
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Risultati(), (std::vector<double>{6.7, 2.1, 11.0, 2.2, 42.9, 0, 0}));
    // Allowable stresses 0: not safe.
    EXPECT_EQ(Nota(), "IL BALCONE NON RISULTA SICURO.");
    EXPECT_EQ(Superficie().BackColor(), kGiallo);
    EXPECT_EQ(Colore(0.2, 0.2), kGiallo);

    for (int i = 1; i <= 2; ++i) {
        Imposta(QString("dfMaterialiS(%1)").arg(i), 30);
        Imposta(QString("dfMaterialiT(%1)").arg(i), 20);
    }
    Clic("ComCalcola");
    EXPECT_EQ(Nota(), "");
    EXPECT_EQ(Colore(0.2, 0.2), kBianco);
    // Kind 3 shows the steel as 0 until the next calculation.
    Clic("optTipo(3)");
    EXPECT_EQ(Valore("dfOUT(6)"), 0);
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{6.7, 2.1, 0, 0, 70.3, 993.1, 182.4}));
}

TEST_F(FinestraBalcone, ZonaSismicaSenzaIlDialogoPrendeS033) {
    Clic("optZona(1)");
    EXPECT_TRUE(C("cmdCAR_SISMICHE")->isEnabled());
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{7.5, 2.1, 14.1, 2.9, 55.1, 0, 0}));
    // "No" after a choice in the dialog: c = 0 whatever it holds.
    velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Option6().setChecked(true);
    Clic("optZona(2)");
    EXPECT_FALSE(C("cmdCAR_SISMICHE")->isEnabled());
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{6.7, 2.1, 11.0, 2.2, 42.9, 0, 0}));
    velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();
}

TEST_F(FinestraBalcone, AvvisoDiInstabilita) {
    for (int i = 1; i <= 2; ++i) {
        Imposta(QString("dfMaterialiS(%1)").arg(i), 200);
        Imposta(QString("dfMaterialiT(%1)").arg(i), 200);
    }
    Clic("ComCalcola");  // safe
    ASSERT_NE(Risultati(), std::vector<double>(7, 0));
    Imposta("dfGeo2(3)", 1.0);
    Imposta("dfGeo2(4)", 0.5);
    Rispondi(velto::Risposta::No);
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 2u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              "LA LASTRA POTREBBE ESSERE INSTABILE !\n CAUSA SBALZI LATERALI                  \n"
              "           CONTINUARE COMUNQUE       ");
    EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
    EXPECT_EQ(registro_.messaggi[0].icona, velto::Icona::Nessuna);
    EXPECT_EQ(registro_.messaggi[1].testo,
              "LA LASTRA POTREBBE ESSERE INSTABILE !\n           VERIFICARE I DATI         ");
    EXPECT_EQ(registro_.messaggi[1].icona, velto::Icona::Critica);
    // The results of the earlier data went with them.
    EXPECT_EQ(Risultati(), std::vector<double>(7, 0));
    EXPECT_EQ(Nota(), "");
    EXPECT_EQ(Colore(0.2, 0.2), kBianco);

    // Yes: every stress passes, yet the slab may overturn.
    Rispondi(velto::Risposta::Si);
    Clic("ComCalcola");
    EXPECT_NE(Risultati(), std::vector<double>(7, 0));
    EXPECT_EQ(Nota(), "IL BALCONE NON RISULTA SICURO.");
    EXPECT_EQ(Colore(0.2, 0.2), kGiallo);
}

TEST_F(FinestraBalcone, GeometriaRifiutata) {
    Clic("optTipo(1)");
    Imposta("dfGeo1(2)", 0.31);
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              "  DIMENSIONI DELLA LASTRA NON ACCETTABILI !\nLA RASTREMAZIONE DEVE ESSERE VERSO L'ESTERNO");
    EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
    EXPECT_EQ(registro_.messaggi[0].icona, velto::Icona::Critica);
    EXPECT_EQ(Risultati(), std::vector<double>(7, 0));
}

TEST_F(FinestraBalcone, CalcolaNonLeggeUnValoreRifiutato) {
    Scrivi("dfGeo2(1)", "5");  // above its maximum of 2
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), std::vector<double>(7, 0));
}

TEST_F(FinestraBalcone, TipiDiSchema) {
    // Kind 3: the left beam's top flange is 5 pixels thick; below it, white.
    Clic("optTipo(3)");
    for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(Colore(4.2, 6.4, dy), kNero) << dy;
    EXPECT_EQ(Colore(4.2, 6.4, 3), kBianco);
    EXPECT_EQ(Colore(4.8, 6.4), kNero);
    EXPECT_TRUE(ColoreNelRiquadro(25, 3.8, 27, 3.3, kBlu));  // "Putrella"
    EXPECT_FALSE(ColoreNelRiquadro(16.2, 5.5, 17.8, 4.7, kBlu));
    Clic("optTipo(2)");
    EXPECT_TRUE(ColoreNelRiquadro(17.1, 8.6, 18.5, 8.0, kBlu));  // "Muro"
    EXPECT_TRUE(ColoreNelRiquadro(6, 5.8, 8, 5.3, kBlu));        // "Mensole"
    EXPECT_TRUE(Disegnato(16.2, 5.1, 16.7, 4.7));                // "Hi"
    EXPECT_EQ(Colore(4, 5.5), kNero);                            // corbel outline
    Clic("optTipo(1)");
    EXPECT_TRUE(Disegnato(7, 4.8, 7.6, 4.4));  // "B"
    EXPECT_EQ(Colore(4.2, 6.4, 3), kBianco);
}

TEST_F(FinestraBalcone, SchemaUgualePerOgniDato) {
    for (int tipo = 1; tipo <= 3; ++tipo) {
        Clic(QString("optTipo(%1)").arg(tipo));
        const QImage prima = Superficie().Immagine();
        for (Decifield* casella : f.findChildren<Decifield*>())
            if (!casella->Locked())
                casella->setValore(0);
        Clic(QString("optTipo(%1)").arg(tipo));
        EXPECT_EQ(Superficie().Immagine(), prima) << tipo;
        Clic(QString("optTipo(%1)").arg(tipo));
        EXPECT_EQ(Superficie().Immagine(), prima) << tipo;
    }
}

TEST_F(FinestraBalcone, PietraCopiataNellaRigaERidisegno) {
    Apri([this] {
        Superficie().Cls();
        AlProssimoModale(
            [](QWidget* pietre) {
                Figlio<QAbstractButton>(pietre, "optPietra(1)")->click();
                Figlio<QSlider>(pietre, "sldPietraT(1)")->setValue(40);
                Figlio<QAbstractButton>(pietre, "OKButton")->click();
            },
            &f);
        Clic("cdbMateriali(1)");
        EXPECT_EQ(Valore("dfMaterialiS(1)"), 5);
        EXPECT_EQ(Valore("dfMaterialiT(1)"), 40);
        EXPECT_TRUE(C<Decifield>("dfMaterialiT(1)")->Accettabile());
        EXPECT_EQ(Colore(7, 7), kNero);  // the slab drawn again
        // The second row gets the same choice; a close of the picker copies nothing.
        AlProssimoModale([](QWidget* pietre) { Figlio<QAbstractButton>(pietre, "OKButton")->click(); }, &f);
        Clic("cdbMateriali(2)");
        EXPECT_EQ(Valore("dfMaterialiT(2)"), 40);
        Imposta("dfMaterialiS(2)", 7);
        AlProssimoModale([](QWidget* pietre) { pietre->close(); }, &f);
        Clic("cdbMateriali(2)");
        EXPECT_EQ(Valore("dfMaterialiS(2)"), 7);
        Clic("ComEsci");
    });
    velto::Istanza<velto::frmVER_PIETRE>().Scarica();
}

class PickerPietre : public velto::test::ProvaFinestra<velto::frmVER_PIETRE> {
protected:
    void SetUp() override { f.Carica(); }
    void TearDown() override { f.Scarica(); }
    QSlider* Cursore(const QString& nome) { return C<QSlider>(nome); }
};

TEST_F(PickerPietre, ValoriDellaPietraScelta) {
    EXPECT_EQ(f.windowTitle(), "TENSIONI AMMISSIBILI PIETRA");
    // Nothing selected: the boxes, 0 and 0.
    EXPECT_EQ(f.Sigma(), 0);
    EXPECT_EQ(f.Tau(), 0);
    Clic("optPietra(1)");
    EXPECT_EQ(f.Sigma(), 5);
    EXPECT_EQ(f.Tau(), 10);
    Clic("optPietra(6)");
    Cursore("sldPietraS(6)")->setValue(Cursore("sldPietraS(6)")->maximum());
    EXPECT_EQ(f.Sigma(), 32);
    EXPECT_EQ(f.Tau(), 5);
    Clic("optPietra(2)");
    Cursore("sldPietraS(5)")->setValue(25);
    Cursore("sldPietraT(5)")->setValue(15);
    EXPECT_EQ(f.Sigma(), 15);
    EXPECT_EQ(f.Tau(), 30);
    Clic("optPietra(7)");
    Scrivi("dfSigma", "12,5");
    Scrivi("dfTau", "3");
    EXPECT_EQ(f.Sigma(), 12.5);
    EXPECT_EQ(f.Tau(), 3);
}

TEST_F(PickerPietre, CursoriEOrdine) {
    // clang-format off
    const int campi[6][4] = {{5, 20, 10, 40}, {15, 22, 30, 40}, {10, 22, 15, 35},
                             {5, 12, 10, 30}, {10, 30, 5, 20}, {15, 32, 5, 20}};
    // clang-format on
    const char* nomi[] = {"GRANITO", "PORFIDO", "CALCARE ", "ARENARIA", "MARMO", "SERPENTINO", "ALTRO TIPO"};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(C<QAbstractButton>(QString("optPietra(%1)").arg(i))->text(), nomi[i - 1]);
    for (int i = 1; i <= 6; ++i) {
        QSlider* s = Cursore(QString("sldPietraS(%1)").arg(i));
        QSlider* t = Cursore(QString("sldPietraT(%1)").arg(i));
        EXPECT_EQ((std::vector<int>{s->minimum(), s->maximum(), t->minimum(), t->maximum()}),
                  (std::vector<int>{campi[i - 1][0], campi[i - 1][1], campi[i - 1][2], campi[i - 1][3]}));
        for (QSlider* c : {s, t}) {
            EXPECT_EQ(c->value(), c->minimum());
            EXPECT_EQ(c->singleStep(), 1);
            EXPECT_EQ(c->pageStep(), 5);
            EXPECT_EQ(c->tickInterval(), 1);
            EXPECT_EQ(c->orientation(), Qt::Horizontal);
        }
    }
    EXPECT_EQ(C<Decifield>("dfSigma")->ValoreMax(), 200);
    EXPECT_EQ(C<Decifield>("dfTau")->ValoreMax(), 200);
}

TEST_F(PickerPietre, PrimaAperturaNonScegliePietra) {
    Apri([this] {
        // The window becomes the active one on its own, the focus on the first stone.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), C("optPietra(1)"));
        EXPECT_FALSE(Scelta("optPietra(1)"));
        Clic("OKButton");
    });
    EXPECT_EQ(f.Sigma(), 0);
    EXPECT_EQ(f.Tau(), 0);
    // O.K. only hides: the next opening shows the same choice.
    Clic("optPietra(3)");
    Apri([this] { Clic("OKButton"); });
    EXPECT_TRUE(Scelta("optPietra(3)"));
}

// Each kind's scheme, before and after a calculation: the names after their
// leaders with a gap, the dimensions' letters clear of their ticks.
TEST_F(FinestraBalcone, SchemiSenzaTestiCoperti) {
    for (int tipo = 1; tipo <= 3; ++tipo) {
        SCOPED_TRACE(tipo);
        Clic(QString("optTipo(%1)").arg(tipo));
        EXPECT_EQ(velto::test::DifettiDelDisegno(Superficie()), QStringList());
        Clic("ComCalcola");
        EXPECT_EQ(velto::test::DifettiDelDisegno(Superficie()), QStringList());
    }
}

// Beside each slider the stress it stands on, following it as it moves:
// by the keys (a step, a page, the ends) and by a drag of its handle.
TEST_F(PickerPietre, ValoreAccantoAlCursore) {
    InFinestra([this] {
        QSlider* sigma = Cursore("sldPietraS(5)");  // MARMO, 10 to 30
        QLabel* valore = C<QLabel>("lblSigma(5)");
        EXPECT_EQ(valore->text(), "10");
        EXPECT_EQ(C<QLabel>("lblTau(5)")->text(), "5");
        sigma->setFocus(Qt::TabFocusReason);
        const std::pair<Qt::Key, const char*> tasti[] = {{Qt::Key_Right, "11"},
                                                         {Qt::Key_PageUp, "16"},
                                                         {Qt::Key_End, "30"},
                                                         {Qt::Key_Left, "29"},
                                                         {Qt::Key_Home, "10"}};
        for (const auto& [tasto, atteso] : tasti) {
            QTest::keyClick(sigma, tasto);
            EXPECT_EQ(valore->text(), atteso) << atteso;
        }
        // The handle, at 10, dragged to the middle of the slider: near 20.
        const int maniglia = sigma->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, sigma);
        const QPoint da(maniglia / 2, sigma->height() / 2);
        QTest::mousePress(sigma, Qt::LeftButton, Qt::NoModifier, da);
        for (int x = da.x(); x <= sigma->width() / 2; x += 10) QTest::mouseMove(sigma, QPoint(x, da.y()));
        QTest::mouseMove(sigma, QPoint(sigma->width() / 2, da.y()));
        EXPECT_GT(sigma->value(), 15);
        EXPECT_LT(sigma->value(), 25);
        EXPECT_EQ(valore->text(), QString::number(sigma->value()));
        QTest::mouseRelease(sigma, Qt::LeftButton, Qt::NoModifier, QPoint(sigma->width() / 2, da.y()));
        EXPECT_EQ(valore->text(), QString::number(sigma->value()));
        // τ of GRANITO, 10 to 40, by its keys.
        QSlider* tau = Cursore("sldPietraT(1)");
        tau->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tau, Qt::Key_PageUp);
        QTest::keyClick(tau, Qt::Key_PageUp);
        EXPECT_EQ(C<QLabel>("lblTau(1)")->text(), "20");
        EXPECT_EQ(C<QLabel>("lblSigma(1)")->text(), "5");
    });
}

}  // namespace
