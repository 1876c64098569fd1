// The circular-section check window on real widgets: the two types and their
// examples' results as shown, the messages, the verdict's colour and note;
// and its drawings probed in the surface's picture.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

#include "decifield.h"
#include "disegni_sezione_circolare.h"
#include "figlio.h"
#include "frmVER_FLESS_C1.h"
#include "lavagna.h"
#include "misure_finestra.h"
#include "prova_finestra.h"
#include "rebarfield.h"

namespace {

using velto::Decifield;
using velto::Icona;
using velto::Lavagna;
using velto::StatoSezioneCircolare;

constexpr QRgb kBianco = qRgb(255, 255, 255);
constexpr QRgb kGiallo = qRgb(255, 255, 0);
constexpr QRgb kNero = qRgb(0, 0, 0);
constexpr QRgb kRosso = qRgb(255, 0, 0);
constexpr QRgb kBlu = qRgb(0, 0, 255);
constexpr QRgb kVerde = qRgb(0, 255, 0);
constexpr double kPi = 3.14159265358979;
const QString kTitolo = "   ATTENZIONE    ";
const QString kIstruzione = "È NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE";
const QString kNota = "Tensioni di COMPRESSIONE  --- NEGATIVE\nTensioni di TRAZIONE      --- POSITIVE";

// Some pixel of `colore` within one pixel of the point in drawing units.
bool ColoreVicino(const Lavagna& lavagna, double x, double y, QRgb colore) {
    const QPointF p = lavagna.Pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
            if (lavagna.Immagine().valid(q) && lavagna.Immagine().pixel(q) == colore)
                return true;
        }
    return false;
}

// The point at `angolo` on a circle about (5, 5) whose radius is in
// horizontal units, as the surface draws it round on screen.
QPointF SulCerchio(const Lavagna& lavagna, double raggio, double angolo) {
    const QPointF centro = lavagna.Pixel(5, 5);
    const double pixel = raggio * (lavagna.Pixel(1, 0).x() - lavagna.Pixel(0, 0).x());
    const QPointF p(centro.x() + pixel * std::cos(angolo), centro.y() - pixel * std::sin(angolo));
    const QPointF zero = lavagna.Pixel(0, 0), uno = lavagna.Pixel(1, 1);
    return {(p.x() - zero.x()) / (uno.x() - zero.x()), (p.y() - zero.y()) / (uno.y() - zero.y())};
}

class FinestraVerificaCircolare : public velto::test::ProvaFinestra<velto::frmVER_FLESS_C1> {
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
    QString Nota() { return C<QLabel>("Label_NOTA")->text(); }
    // The texts drawn on the surface since it was last cleared.
    QStringList Scritte() {
        QStringList testi;
        for (const Lavagna::Segno& segno : Superficie().Segni())
            if (!segno.testo.isEmpty())
                testi << segno.testo;
        return testi;
    }
    // A real click of the user in the middle of the control.
    void Premi(const QString& nome) {
        QWidget* controllo = C(nome);
        QTest::mouseClick(controllo, Qt::LeftButton, Qt::NoModifier, controllo->rect().center());
    }
    // The example of the solid circle calculated: 3231,1 kg/cmq of steel
    // against 2600, the surface yellow, the note saying so.
    void CircolareNonVerificata() {
        Premi("Option1");
        Premi("ComCalcola");
        ASSERT_EQ(Risultati(), (std::vector<double>{17.5, -95.4, 0, -1186.3, 3231.1}));
        ASSERT_EQ(Superficie().BackColor(), kGiallo);
        ASSERT_TRUE(Nota().endsWith("la sezione non è verificata"));
        ASSERT_TRUE(Scritte().contains("3231,1 kg/cmq."));
    }
    // Nothing of a calculation on screen: results 0, no verdict, the sketch
    // of the type on white (its names, no figure).
    void NessunRisultato(const QString& caso) {
        EXPECT_EQ(Risultati(), std::vector<double>(5, 0)) << caso.toStdString();
        EXPECT_EQ(Superficie().BackColor(), kBianco) << caso.toStdString();
        EXPECT_FALSE(Nota().contains("verificata")) << caso.toStdString();
        EXPECT_FALSE(Nota().contains("COMPRESSIONE")) << caso.toStdString();
        const QStringList scritte = Scritte();
        EXPECT_TRUE(scritte.contains("Re")) << caso.toStdString();
        for (const QString& scritta : scritte)
            EXPECT_FALSE(scritta.contains("cmq") || scritta == "asse neutro") << caso.toStdString();
    }
};

TEST_F(FinestraVerificaCircolare, CalcolaSenzaTipoDiSezione) {
    EXPECT_EQ(Nota(), kIstruzione);
    C<QLabel>("Label_NOTA")->setText("");
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "  SCEGLIERE IL TIPO DI SEZIONE  ");
    EXPECT_EQ(registro_.messaggi[0].titolo, " !!  ATTENZIONE  !!  ");
    EXPECT_EQ(registro_.messaggi[0].icona, Icona::Critica);
    EXPECT_EQ(Nota(), kIstruzione);
}

TEST_F(FinestraVerificaCircolare, TipoERaggioInterno) {
    Clic("Option2");
    EXPECT_TRUE(Visibile("DF_03"));
    EXPECT_TRUE(Visibile("Label03"));
    EXPECT_EQ(Valore("DF_03"), 20);
    EXPECT_EQ(f.Sezione.TipoSezione, "ANULARE");
    Casella("DF_01")->setValore(1);
    Clic("Option1");
    EXPECT_FALSE(Visibile("DF_03"));
    EXPECT_FALSE(Visibile("Label03"));
    EXPECT_EQ(Valore("DF_03"), 0);
    EXPECT_EQ(Valore("DF_01"), 15000);  // the user's value replaced by the example's
    EXPECT_EQ(C<velto::Rebarfield>("Rebarfield(2)")->Testo(), "0");
    EXPECT_EQ(C<velto::Rebarfield>("Rebarfield(1)")->Testo(), "10Ø16");
}

// The solid circle: 17.50, −95.44, 0, −1186.25, 3231.14 (worked in the
// check's own test), shown with one or two decimals; 3231.1 > 2600.
TEST_F(FinestraVerificaCircolare, EsempioCircolareNeiDueVersi) {
    Clic("Option1");
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Risultati(), (std::vector<double>{17.5, -95.4, 0, -1186.3, 3231.1}));
    EXPECT_EQ(Superficie().BackColor(), kGiallo);
    EXPECT_EQ(Nota(), kNota + "\n\n\nLo sfondo giallo indica che la sezione non è verificata");

    Casella("DF_01")->setValore(-15000);
    Clic("ComCalcola");
    EXPECT_EQ(Risultati(), (std::vector<double>{42.5, 0, -95.4, 3231.1, -1186.3}));
}

TEST_F(FinestraVerificaCircolare, EsempioAnulare) {
    Clic("Option2");
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Risultati(), (std::vector<double>{20.03, -86.9, 0, -1108.3, 2405.2}));
    EXPECT_EQ(Superficie().BackColor(), kBianco);
    EXPECT_EQ(Nota(), kNota);
    EXPECT_EQ(f.Sezione.DiametroInterno, 40);
    EXPECT_EQ(f.Sezione.DiametroAnello2, 46);
}

// Calculated, then the other type clicked: its data loaded, nothing of the
// calculation left; "CALCOLA" shows the annulus's own.
TEST_F(FinestraVerificaCircolare, CambioDiTipoTogliIRisultati) {
    InFinestra([this] {
        CircolareNonVerificata();
        Premi("Option2");
        ASSERT_TRUE(Scelta("Option2"));
        EXPECT_EQ(Valore("DF_03"), 20);
        NessunRisultato("Anulare");
        EXPECT_TRUE(Scritte().contains("Ri"));
        Premi("ComCalcola");
        EXPECT_EQ(Risultati(), (std::vector<double>{20.03, -86.9, 0, -1108.3, 2405.2}));
        EXPECT_EQ(Superficie().BackColor(), kBianco);
        EXPECT_EQ(Nota(), kNota);
        // And back: the annulus's results go as well.
        Premi("Option1");
        NessunRisultato("Circolare");
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// One key typed into any box after a calculation: nothing of it stays. A
// box only entered and left keeps it. The moment's hint stays while the
// user types there.
TEST_F(FinestraVerificaCircolare, UnTastoInUnaCasellaTogliIRisultati) {
    InFinestra([this] {
        for (const char* nome :
             {"DF_01", "DF_02", "DF_12", "DF_13", "Rebarfield(1)", "Distanza(1)", "Rebarfield(4)", "Distanza(4)"}) {
            CircolareNonVerificata();
            auto* riga = velto::test::Figlio<QLineEdit>(C(nome));
            QTest::mouseClick(riga, Qt::LeftButton, Qt::NoModifier, riga->rect().center());
            ASSERT_TRUE(riga->hasFocus()) << nome;
            QTest::keyClick(riga, Qt::Key_Tab);
            ASSERT_FALSE(riga->hasFocus()) << nome;
            EXPECT_NE(Risultati(), std::vector<double>(5, 0)) << nome;
            EXPECT_EQ(Superficie().BackColor(), kGiallo) << nome;
            QTest::mouseClick(riga, Qt::LeftButton, Qt::NoModifier, riga->rect().center());
            QTest::keyClick(riga, Qt::Key_1);
            NessunRisultato(nome);
            if (QString(nome) == "DF_01") {
                EXPECT_EQ(Nota(), "POSITIVO se tende le fibre inferiori");
            }
            QTest::keyClick(riga, Qt::Key_Tab);
            NessunRisultato(nome);
        }
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

TEST_F(FinestraVerificaCircolare, RifiutiDopoUnCambio) {
    struct Caso {
        const char* casella;
        double valore;
        const char* testo;
    };
    const Caso casi[] = {
        {"DF_01", 0, "IL MOMENTO FLETTENTE È NULLO"},
        {"DF_02", 0, "  DATI NON ACCETTABILI !\nRIVERIFICARE LA GEOMETRIA"},
        {"DF_03", 30, "  DATI NON ACCETTABILI !\nRIVERIFICARE LA GEOMETRIA"},
        {nullptr, 0, "  DATI NON ACCETTABILI !\n  MANCANO LE ARMATURE    "},
        {"Distanza(3)", 1, "  DATI NON ACCETTABILI !\n RIVERIFICARE LE ARMATURE"},
    };
    for (const Caso& caso : casi) {
        Clic("Option2");
        Clic("ComCalcola");
        ASSERT_NE(Risultati(), std::vector<double>(5, 0));
        // The data changed: the results are gone before the refusal.
        if (caso.casella)
            Casella(caso.casella)->setValore(caso.valore);
        else
            for (int i = 1; i <= 4; ++i) C<velto::Rebarfield>(QString("Rebarfield(%1)").arg(i))->setTesto("0");
        registro_.messaggi.clear();
        Clic("ComCalcola");
        ASSERT_EQ(registro_.messaggi.size(), 1u) << caso.testo;
        EXPECT_EQ(registro_.messaggi[0].testo, caso.testo);
        EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
        EXPECT_EQ(registro_.messaggi[0].icona, Icona::Critica);
        EXPECT_EQ(Risultati(), std::vector<double>(5, 0)) << caso.testo;
        // The surface was cleared before the refusal: no outline, no axis.
        const QImage& immagine = Superficie().Immagine();
        EXPECT_EQ(immagine.pixel(immagine.width() / 2, immagine.height() / 2), Superficie().BackColor());
        EXPECT_FALSE(ColoreVicino(Superficie(), 8.5, 5, kNero)) << caso.testo;
    }
}

// No absolute value is below 0: an allowable stress of 0 fails the section.
TEST_F(FinestraVerificaCircolare, TensioneAmmissibileNullaGiallo) {
    for (const char* casella : {"DF_12", "DF_13"}) {
        Clic("Option2");
        Casella(casella)->setValore(0);
        Clic("ComCalcola");
        EXPECT_TRUE(registro_.messaggi.empty()) << casella;
        EXPECT_EQ(Superficie().BackColor(), kGiallo) << casella;
    }
}

TEST_F(FinestraVerificaCircolare, CasellaRifiutataFermaIlCalcolo) {
    Clic("Option1");
    Scrivi("DF_02", "-5");
    ASSERT_FALSE(Casella("DF_02")->Accettabile());
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Risultati(), (std::vector<double>(5, 0)));
    EXPECT_EQ(f.Sezione.DiametroEsterno, 0);
}

TEST_F(FinestraVerificaCircolare, SuggerimentoDelMomento) {
    f.show();
    velto::test::AttendiAttiva(f);
    Casella("DF_01")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Nota() == "POSITIVO se tende le fibre inferiori"; }));
    C("ComCalcola")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Nota().isEmpty(); }));
    f.hide();
}

TEST_F(FinestraVerificaCircolare, SuperficieEStaNelloSchermo) {
    EXPECT_EQ(Superficie().Immagine().size(), QSize(9500 / 15, 3000 / 15));
    EXPECT_EQ(Superficie().FontSize(), 8);
    f.show();
    const QSize dimensioni = f.frameGeometry().size();
    EXPECT_LE(dimensioni.width(), 1024);
    EXPECT_LE(dimensioni.height(), 768);
    f.hide();
}

TEST_F(FinestraVerificaCircolare, EsciScaricaLaFinestra) {
    Clic("Option1");
    Apri([this] { Clic("ComEsci"); });
    EXPECT_FALSE(f.Caricata());
    f.Carica();
    EXPECT_FALSE(Scelta("Option1"));
    EXPECT_EQ(f.Sezione.TipoSezione, "");
    EXPECT_EQ(Nota(), kIstruzione);
}

// The drawings on a surface prepared as the window prepares it.
class DisegniCircolari : public ::testing::Test {
protected:
    DisegniCircolari() {
        lavagna.setDimensioniTwips(9500, 3000);
        lavagna.Scala(0, 10, 30, 0);
        lavagna.setFontSize(8);
    }
    // A section of outer diameter De, hole Di, neutral axis at x, one ring
    // on 0.8·De and groups 1 and 2 at the depths given (0: not used).
    void Risultato(const char* tipo, double De, double Di, double x, double M, double d1 = 0, double d2 = 0) {
        stato.TipoSezione = tipo;
        stato.DiametroEsterno = De;
        stato.DiametroInterno = Di;
        stato.AreaAnello1 = 10;
        stato.DiametroAnello1 = 0.8 * De;
        stato.AreaConcentrata1 = d1 != 0 ? 3.14 : 0;
        stato.DistanzaConcentrata1 = d1;
        stato.AreaConcentrata2 = d2 != 0 ? 3.14 : 0;
        stato.DistanzaConcentrata2 = d2;
        stato.MomentoFlettente = M;
        stato.TensAmmCls = 97.5;
        stato.TensAmmAcciaio = 2600;
        stato.Risultati = {0, x, M > 0 ? -50.0 : 0, M > 0 ? 0 : -50.0, -500, 1300, 0, 0, 0, 0, 1300, -500, 2};
        velto::DisegnaTensioni(stato, lavagna);
    }
    Lavagna lavagna;
    StatoSezioneCircolare stato;
};

// De = 50: s = 50/7, the axis 20 cm deep at 8.7 − 20/s = 5.9.
TEST_F(DisegniCircolari, AsseNeutroEZonaCompressa) {
    Risultato("CIRCOLARE", 50, 0, 20, 1e6);
    EXPECT_NEAR(stato.ScalaDisegno, 50.0 / 7, 1e-12);
    EXPECT_TRUE(ColoreVicino(lavagna, 15, 5.9, kBlu));
    EXPECT_EQ(static_cast<int>(lavagna.Pixel(15, 5.9).y()), 82);
    // Green chords inside the circle above the axis, none below it or out.
    int verdiSopra = 0, verdiSotto = 0;
    const QImage& immagine = lavagna.Immagine();
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixel(x, y) == kVerde)
                (y < 82 ? verdiSopra : verdiSotto) += 1;
    EXPECT_GT(verdiSopra, 500);
    EXPECT_EQ(verdiSotto, 0);
    EXPECT_TRUE(ColoreVicino(lavagna, 5.3, 8.6, kVerde));
    EXPECT_FALSE(ColoreVicino(lavagna, 9.2, 7, kVerde));  // beyond the circle's 8.5
}

// Annulus 60/40: R − Ri = 10, R + Ri = 50. The hole's white follows the
// compressed zone, on the yellow background too.
TEST_F(DisegniCircolari, ForoBiancoNellaZonaCompressa) {
    lavagna.setBackColor(kGiallo);
    Risultato("ANULARE", 60, 40, 52, 1e6);
    // The hole, radius 40/(2·60/7) = 2.33 about (5, 5), all white inside.
    EXPECT_TRUE(ColoreVicino(lavagna, 5.5, 6.5, kBianco));
    EXPECT_TRUE(ColoreVicino(lavagna, 4.5, 3.8, kBianco));
    EXPECT_FALSE(ColoreVicino(lavagna, 5.5, 6.5, kGiallo));
    EXPECT_TRUE(ColoreVicino(lavagna, 3.5, 8.3, kVerde));

    lavagna.setBackColor(kGiallo);
    Risultato("ANULARE", 60, 40, 8, 1e6);  // the hole wholly stretched
    EXPECT_FALSE(ColoreVicino(lavagna, 5.5, 6.5, kBianco));
    EXPECT_FALSE(ColoreVicino(lavagna, 4.5, 3.8, kBianco));
}

// Group 2 is placed from 8.3: 0.4 below group 1 at the same depth.
TEST_F(DisegniCircolari, GruppoDueSottoDiQuattroDecimi) {
    Risultato("CIRCOLARE", 70, 0, 30, 1e6, 20, 20);
    const double y1 = 8.7 - 20 / 10.0, y2 = 8.3 - 20 / 10.0;
    for (double y : {y1, y2}) {
        EXPECT_TRUE(ColoreVicino(lavagna, 4.85, y, kNero)) << y;
        EXPECT_TRUE(ColoreVicino(lavagna, 5.15, y, kNero)) << y;
    }
    EXPECT_FALSE(ColoreVicino(lavagna, 4.85, (y1 + y2) / 2, kNero));
}

// An allowable stress of 0: any stress not 0 red at full length.
TEST_F(DisegniCircolari, TensioniAmmissibiliNulle) {
    stato.TensAmmCls = 0;
    stato.TensAmmAcciaio = 0;
    stato.TipoSezione = "CIRCOLARE";
    stato.DiametroEsterno = 50;
    stato.AreaAnello1 = 10;
    stato.DiametroAnello1 = 40;
    stato.MomentoFlettente = 1e6;
    stato.Risultati = {0, 20, -50, 0, -500, 1300, 0, 0, 0, 0, 1300, -500, 2};
    velto::DisegnaTensioni(stato, lavagna);
    EXPECT_TRUE(ColoreVicino(lavagna, 29.4, 8.7, kRosso));  // concrete, 4 units
    const double yd = 8.7 - 45 / (50.0 / 7);                // ring 1's bottom bar
    EXPECT_TRUE(ColoreVicino(lavagna, 17.6, yd, kRosso));   // steel, 8 units
    EXPECT_EQ(stato.ColoreTensione, kRosso);
}

TEST_F(DisegniCircolari, SchizziDeiDueTipi) {
    for (const char* tipo : {"CIRCOLARE", "ANULARE"}) {
        lavagna.setBackColor(kGiallo);
        stato.TipoSezione = tipo;
        velto::DisegnaSezione(stato, lavagna);
        EXPECT_EQ(lavagna.BackColor(), kBianco) << tipo;
        const bool anulare = stato.TipoSezione == "ANULARE";
        for (double angolo : {0.5, 2.0, 4.0, 5.5}) {
            const QPointF esterno = SulCerchio(lavagna, 4, angolo), interno = SulCerchio(lavagna, 2, angolo);
            EXPECT_TRUE(ColoreVicino(lavagna, esterno.x(), esterno.y(), kNero)) << tipo << angolo;
            EXPECT_EQ(ColoreVicino(lavagna, interno.x(), interno.y(), kNero), anulare) << tipo << angolo;
        }
        // The blue radius of Re to the left, of Ri upwards for the annulus.
        EXPECT_TRUE(ColoreVicino(lavagna, 2.5, 5, kBlu)) << tipo;
        const QPointF su = SulCerchio(lavagna, 1, kPi / 2);
        EXPECT_EQ(ColoreVicino(lavagna, su.x(), su.y(), kBlu), anulare) << tipo;
        // The rings' radii in red: to the right and downwards.
        EXPECT_TRUE(ColoreVicino(lavagna, 7, 5, kRosso)) << tipo;
        const QPointF giu = SulCerchio(lavagna, 1.5, 3 * kPi / 2);
        EXPECT_TRUE(ColoreVicino(lavagna, giu.x(), giu.y(), kRosso)) << tipo;
    }
}

// The sketches and the result drawings of both examples, under either
// moment: each area after its leader with a gap, no line across a text, the
// steel stress left of the diagram's axis.
TEST_F(FinestraVerificaCircolare, DisegniSenzaTestiCoperti) {
    auto& lavagna = *C<velto::Lavagna>("Lavagna");
    for (const char* opzione : {"Option1", "Option2"}) {
        SCOPED_TRACE(opzione);
        Clic(opzione);
        EXPECT_EQ(velto::test::DifettiDelDisegno(lavagna), QStringList());
        Clic("ComCalcola");
        EXPECT_EQ(velto::test::DifettiDelDisegno(lavagna), QStringList());
        // The moment at its example's value, then so large that the
        // stresses' figures take most of the room right of the diagram.
        for (const double momento : {-15000.0, 99999999.0, -99999999.0}) {
            C<velto::Decifield>("DF_01")->setValore(momento);
            Clic("ComCalcola");
            EXPECT_EQ(velto::test::DifettiDelDisegno(lavagna), QStringList()) << momento;
        }
    }
    EXPECT_TRUE(registro_.messaggi.empty());
}

}  // namespace
