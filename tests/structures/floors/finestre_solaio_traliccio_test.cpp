// The lattice floor window on real widgets: its opening state, the
// allowable stresses and self-weight that follow the lists, the height
// warning and where it sends the focus, the views, the load dialogs, and
// CALCOLA with its refusals.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catena_dialoghi.h"
#include "decifield.h"
#include "documento_letto.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "lavagna.h"
#include "misure_finestra.h"
#include "prova_finestra.h"
#include "uscita_dopo_messaggio.h"

namespace {

using velto::Decifield;
using velto::Icona;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

const QString kTitolo = "  ATTENZIONE !! ";
const QString kAltezzaMinima = "ALTEZZA DEL SOLAIO INFERIORE AL MINIMO DI LEGGE PER LA LUCE ASSEGNATA";
const QString kFerroFuoriElenco =
    "IL DIAMETRO INDICATO NON È PREVISTO PER QUESTO FERRO.\n\n"
    "LASCIARE IL CAMPO VUOTO, PORRE 0 O SCEGLIERE UN DIAMETRO DELL'ELENCO.";
const QString kSchema = "SCHEMA DI INPUT DATI";
const QString kArmature = "DISEGNO ARMATURE";

QString N(const char* nome, int i) { return QString("%1(%2)").arg(nome).arg(i); }

// Boxes of the window and the value each should show.
using Attesi = std::vector<std::pair<QString, double>>;

// The design of the opening floor (worked out in solaio_traliccio_test.cpp):
// actions, midspan, the long stubs of 14 mm at both supports, the zones.
const Attesi kProgettoPredefinito = {
    {"dfRisultati(1)", 938.96}, {"dfRisultati(2)", 603.87},   {"dfRisultati(3)", 603.87}, {"dfRisultati(4)", 966.19},
    {"dfRisultati(5)", 4.06},   {"dfRisultati(6)", 1994.52},  {"dfRisultati(7)", 28.75},  {"dfRisultati(8)", 1829.13},
    {"dfRisultati(9)", 50.12},  {"dfRisultati(10)", 1994.52}, {"dfRisultati(11)", 28.75}, {"dfRisultati(12)", 1829.13},
    {"dfRisultati(13)", 50.12}, {"dfRisultati(14)", 2332.61}, {"dfRisultati(15)", 39.02}, {"dfRisultati(16)", 14},
    {"dfRisultati(17)", 0},     {"dfRisultati(18)", 0},       {"dfRisultati(19)", 0},     {"dfRisultati(20)", 14},
    {"dfRisultati(21)", 0},     {"dfRisultati(22)", 14},      {"dfRisultati(23)", 0.075}, {"dfRisultati(24)", 0.075},
    {"dfLunghezze(1)", 5.10},   {"dfLunghezze(2)", 0},        {"dfLunghezze(3)", 0},      {"dfLunghezze(4)", 0},
    {"dfLunghezze(5)", 1.45},   {"dfLunghezze(6)", 0},        {"dfLunghezze(7)", 1.45}};

class FinestraSolaioTraliccio : public velto::test::ProvaFinestra<velto::frmVER_SOLAIO_TRALIC> {
protected:
    void SetUp() override { f.Carica(); }
    void TearDown() override {
        f.Scarica();
        velto::Istanza<velto::frmSTRUTTURE_CarichiAccidentali>().Scarica();
        velto::Istanza<velto::frmSTRUTTURE_CarichiPermanenti>().Scarica();
    }
    // On screen and active, after its activation: focus moves for real.
    void Attiva() {
        f.MostraNonModale();
        velto::test::AttendiAttiva(f);
    }
    Decifield* Casella(const QString& nome) { return C<Decifield>(nome); }
    QComboBox* Elenco(const QString& nome) { return C<QComboBox>(nome); }
    QString Testo(const QString& nome) { return Elenco(nome)->currentText(); }
    void Verifica(const Attesi& attesi) {
        for (const auto& atteso : attesi) EXPECT_EQ(Valore(atteso.first), atteso.second) << atteso.first.toStdString();
    }
    // The user picks `testo` from the list (the same item included).
    void Scegli(const QString& nome, const QString& testo) {
        Elenco(nome)->setCurrentText(testo);
        ASSERT_EQ(Testo(nome), testo);
        emit Elenco(nome)->activated(Elenco(nome)->currentIndex());
    }
    // The focus leaves the list for another control.
    void Lascia(const QString& nome) {
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(C(nome), &uscita);
    }
    // The focus given by the user to a control: into an input control's box.
    void Entra(const QString& nome) {
        QWidget* controllo = C(nome);
        if (auto* casella = qobject_cast<Decifield*>(controllo))
            controllo = Figlio<QLineEdit>(casella);
        controllo->setFocus(Qt::TabFocusReason);
    }
    bool Fuoco(const QString& nome) {
        QWidget* fuoco = QApplication::focusWidget();
        return fuoco && (fuoco == C(nome) || fuoco->parentWidget() == C(nome));
    }
    // The panel shown: exactly one of the four, with its caption.
    QString Pannello() {
        QString titolo;
        int visibili = 0;
        for (int i = 0; i <= 3; ++i)
            if (Visibile(N("frmRISULTATI", i))) {
                ++visibili;
                titolo = C<QGroupBox>(N("frmRISULTATI", i))->title();
            }
        EXPECT_EQ(visibili, 1);
        return titolo;
    }
    void Messaggio(const QString& testo, Icona icona) {
        ASSERT_EQ(registro_.messaggi.size(), 1u) << testo.toStdString();
        EXPECT_EQ(registro_.messaggi[0].testo, testo);
        EXPECT_EQ(registro_.messaggi[0].titolo, kTitolo);
        EXPECT_EQ(registro_.messaggi[0].icona, icona);
        registro_.messaggi.clear();
    }
};

TEST_F(FinestraSolaioTraliccio, Apertura) {
    Attiva();
    EXPECT_EQ(f.windowTitle(), "PROGETTO SOLAI MONOCAMPATA A TRALICCIO E LATERIZIO MONOBLOCCO");
    // 9200 x 10500 twips, a little wider where the title bar needs it: the
    // title and every control shown whole, the window inside the screen.
    EXPECT_GE(f.width(), 613);
    EXPECT_EQ(f.height(), 700);
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
    const QStringList tagli = velto::test::TestiTagliati(f);
    EXPECT_TRUE(tagli.isEmpty()) << tagli.join("\n").toStdString();
    const std::pair<const char*, const char*> elenchi[] = {
        {"cmbTipoDiCls", "300"},  {"cmbTipoDiFerro", "Fe B 44 k"}, {"cmbTavellone", "R 38 x 20"}, {"cmbSolettina", "5"},
        {"cmbCCM_SIN", "1 / 16"}, {"cmbCCM_MEZ", "1 / 10"},        {"cmbCCM_DEX", "1 / 16"}};
    for (const auto& elenco : elenchi) EXPECT_EQ(Testo(elenco.first), elenco.second) << elenco.first;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Testo(N("cmbFERRI", i)), "") << i;
        EXPECT_TRUE(Elenco(N("cmbFERRI", i))->isEditable()) << i;
    }
    EXPECT_EQ(Elenco("cmbFERRI(3)")->count(), 9);  // "20" is no bar the tables know
    EXPECT_FALSE(Elenco("cmbTavellone")->isEditable());
    EXPECT_TRUE(Scelta("Option1"));
    EXPECT_TRUE(Scelta("optSchema(1)"));
    Verifica({{"dfLuce", 4.9}, {"dfCR(1)", 330}, {"dfCR(2)", 200}, {"dfCR(3)", 200}, {"dfVAmmessi(1)", 6}});
    for (int i = 2; i <= 11; ++i) EXPECT_EQ(Valore(N("dfVAmmessi", i)), i % 2 == 0 ? 2600 : 87.75) << i;
    EXPECT_EQ(Casella("dfLuce")->ValoreMax(), 20);
    EXPECT_EQ(Casella("dfCR(3)")->ValoreMax(), 10000);
    EXPECT_TRUE(Casella("dfVAmmessi(11)")->Locked());
    EXPECT_TRUE(Casella("dfRisultati(22)")->Locked());
    EXPECT_EQ(Casella("dfRisultati(22)")->NumeroCifreDecimali(), 2);
    EXPECT_EQ(Casella("dfRisultati(23)")->NumeroCifreDecimali(), 3);
    EXPECT_EQ(Casella("dfRisultati(24)")->NumeroCifreDecimali(), 3);
    EXPECT_TRUE(Casella("dfLunghezze(7)")->Locked());
    EXPECT_FALSE(Casella("dfCR(1)")->Locked());
    EXPECT_EQ(C<QPushButton>("cmdCalc_Acc")->text(), "►");
    EXPECT_EQ(C<QPushButton>("cmdCALCOLAPERMANENTE")->text(), "►");
    EXPECT_TRUE(C("comSTAMPA")->isEnabled());
    EXPECT_EQ(C("cmbTavellone")->toolTip(), "I tipi di blocchi sono individuati da Larghezza x Altezza");
    EXPECT_EQ(C("cmbFERRI(5)")->toolTip(),
              "VUOTO : scelta automatica  o  0 : se non si vuole il tipo di ferro o il diametro");
    // The captions the report cuts, blanks included.
    const std::pair<const char*, const char*> didascalie[] = {
        {"lblFR_04(2)", "Permanente   [Kg/mq]"},
        {"lblFR_06(1)", "Taglio max  [    Kg    ]"},
        {"lblFR_06(7)", "INCASTRO SIN  : Cls inf. sez. piena           [Kg/cmq] "},
        {"lblFR_06(13)", "INCASTRO DEX  : Cls inf.  travetto             [Kg/cmq] "},
        {"lblFR_06(15)", "MEZZERIA     :  Tensione cls sup.           [Kg/cmq]"},
        {"lblFR_06(24)", "Lunghezza zona piena a DEX"}};
    for (const auto& d : didascalie) EXPECT_EQ(C<QLabel>(d.first)->text(), d.second) << d.first;
    auto* lavagna = C<velto::Lavagna>("Lavagna");
    EXPECT_EQ(lavagna->parentWidget(), C("frmRISULTATI(0)"));
    EXPECT_EQ(lavagna->geometry(), QRect(7, 19, 566, 233));
    EXPECT_EQ(C("frmRISULTATI(2)")->geometry(), QRect(13, 400, 580, 267));
    EXPECT_EQ(Pannello(), kSchema);
    EXPECT_TRUE(Scelta("optVisualizza(0)"));
    EXPECT_TRUE(Fuoco("ComCalcola"));
    EXPECT_TRUE(registro_.messaggi.empty());
}

// Every control stands inside the window, and every row inside its frame.
TEST_F(FinestraSolaioTraliccio, ControlliDentroIRiquadri) {
    Attiva();
    for (QGroupBox* frame : f.findChildren<QGroupBox*>()) {
        EXPECT_TRUE(f.rect().contains(frame->geometry())) << frame->objectName().toStdString();
        for (QWidget* figlio : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (figlio->isVisibleTo(frame) && !figlio->isWindow()) {
                EXPECT_TRUE(frame->rect().contains(figlio->geometry()))
                    << frame->objectName().toStdString() << " " << figlio->objectName().toStdString();
            }
    }
}

// The allowable stresses follow the class, the slab and the steel; the
// self-weight the slab, the block and the rib.
TEST_F(FinestraSolaioTraliccio, TensioniAmmessePesoProprio) {
    const auto cls = [this](double attesa) {
        for (int i = 3; i <= 11; i += 2) EXPECT_EQ(Valore(N("dfVAmmessi", i)), attesa) << i;
    };
    Elenco("cmbSolettina")->setCurrentText("4");
    Lascia("cmbSolettina");
    cls(68.25);
    EXPECT_EQ(Valore("dfCR(1)"), 305);
    Elenco("cmbSolettina")->setCurrentText("5");
    Lascia("cmbSolettina");
    cls(87.75);
    Scegli("cmbTipoDiCls", "400");
    cls(110.25);
    EXPECT_EQ(Valore("dfVAmmessi(1)"), 7.33);
    Scegli("cmbTipoDiFerro", "Fe B 38 k");
    for (int i = 2; i <= 10; i += 2) EXPECT_EQ(Valore(N("dfVAmmessi", i)), 2200) << i;
    Clic("optSchema(2)");
    EXPECT_EQ(Valore("dfCR(1)"), 465);
    Clic("optSchema(1)");
    EXPECT_EQ(Valore("dfCR(1)"), 330);
    // A typed self-weight stays until the block list is left.
    Scrivi("dfCR(1)", "250");
    Elenco("cmbSolettina")->setCurrentText("4");
    Elenco("cmbTavellone")->setCurrentText("R 38 x 12");
    EXPECT_EQ(Valore("dfCR(1)"), 250);
    Lascia("cmbTavellone");
    EXPECT_EQ(Valore("dfCR(1)"), 230);
    Messaggio(kAltezzaMinima, Icona::Informazione);  // 16 cm for 4,90 m
}

// Span 6 m needs 25,2 cm: a storey's floor of 25 cm is too thin, a roof is
// not; 5 m needs exactly the 21 cm of slab 5 on "R 38 x 16".
TEST_F(FinestraSolaioTraliccio, AltezzaMinimaDallaLuce) {
    struct Caso {
        const char* nome;
        const char* tavellone;
        bool copertura;
        const char* luce;
        bool avviso;
    };
    const Caso casi[] = {{"piano", "R 38 x 20", false, "6", true},
                         {"copertura", "R 38 x 20", true, "6", false},
                         {"uguale", "R 38 x 16", false, "5", false}};
    Attiva();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Elenco("cmbTavellone")->setCurrentText(caso.tavellone);
        Clic(caso.copertura ? "Option2" : "Option1");
        Entra("dfLuce");
        Scrivi("dfLuce", caso.luce);
        Entra("dfCR(2)");
        if (caso.avviso) {
            Messaggio(kAltezzaMinima, Icona::Informazione);
            EXPECT_EQ(Valore("dfLuce"), 4.9);
            EXPECT_TRUE(Fuoco("dfLuce"));
        } else {
            EXPECT_TRUE(registro_.messaggi.empty());
            EXPECT_EQ(Valore("dfLuce"), QString(caso.luce).toDouble());
            EXPECT_TRUE(Fuoco("dfCR(2)"));
        }
    }
}

// A slab or a block too thin for the span: the focus goes to the block list.
TEST_F(FinestraSolaioTraliccio, AltezzaMinimaDagliElenchi) {
    Attiva();
    for (const char* elenco : {"cmbSolettina", "cmbTavellone"}) {
        SCOPED_TRACE(elenco);
        Elenco("cmbTavellone")->setCurrentText("R 38 x 16");
        Elenco("cmbSolettina")->setCurrentText("4");
        Entra(elenco);
        Entra("dfCR(3)");
        Messaggio(kAltezzaMinima, Icona::Informazione);
        EXPECT_TRUE(Fuoco("cmbTavellone"));
        EXPECT_EQ(Valore("dfCR(1)"), 270);  // 100 + 0,76 x 4,1 x 16 + 120 = 269,856
    }
}

// With a span the floor cannot meet in the box, a button pressed warns and
// does nothing more; the exit button and the close box still close.
TEST_F(FinestraSolaioTraliccio, LuceTroppoGrandeEPulsanti) {
    Attiva();
    for (const char* pulsante : {"ComCalcola", "cmdCalc_Acc", "optVisualizza(2)", "optSchema(2)"}) {
        SCOPED_TRACE(pulsante);
        Entra("dfLuce");
        Scrivi("dfLuce", "6");
        QTest::mouseClick(C(pulsante), Qt::LeftButton);
        Messaggio(kAltezzaMinima, Icona::Informazione);
        EXPECT_TRUE(Fuoco("dfLuce"));
        EXPECT_EQ(Valore("dfRisultati(1)"), 0);
        EXPECT_EQ(Pannello(), kSchema);
        EXPECT_TRUE(Scelta("optSchema(1)"));
    }
}

// The exit button and the close box with a control that would warn on
// being left: the window closes, with no warning.
struct Uscita {
    const char* nome;
    const char* controllo;  // holds the focus
    const char* testo;      // typed into it
    bool esci;              // the exit button, else the close box
};

class UscitaSenzaAvvisi : public FinestraSolaioTraliccio, public ::testing::WithParamInterface<Uscita> {};

TEST_P(UscitaSenzaAvvisi, ChiudeLaFinestra) {
    const Uscita& u = GetParam();
    Apri([this, &u] {
        velto::test::AttendiAttiva(f);
        Elenco("cmbTavellone")->setCurrentText("R 38 x 16");
        Entra(u.controllo);
        if (u.controllo == QString("dfLuce"))
            Scrivi(u.controllo, u.testo);
        else
            Elenco(u.controllo)->setCurrentText(u.testo);
        if (u.esci)
            QTest::mouseClick(C("ComEsci"), Qt::LeftButton);
        else
            f.close();
    });
    EXPECT_FALSE(f.Caricata());
    EXPECT_TRUE(registro_.messaggi.empty());
}

INSTANTIATE_TEST_SUITE_P(FinestraSolaioTraliccio, UscitaSenzaAvvisi,
                         ::testing::Values(Uscita{"LuceEsci", "dfLuce", "6", true},
                                           Uscita{"LuceChiusura", "dfLuce", "6", false},
                                           Uscita{"FerroEsci", "cmbFERRI(1)", "20", true},
                                           Uscita{"FerroChiusura", "cmbFERRI(1)", "20", false},
                                           Uscita{"SolettinaChiusura", "cmbSolettina", "4", false}),
                         [](const ::testing::TestParamInfo<Uscita>& info) { return info.param.nome; });

TEST_F(FinestraSolaioTraliccio, Viste) {
    Attiva();
    const std::pair<int, QString> viste[] = {
        {1, "SOLLECITAZIONI "}, {2, "TENSIONI "}, {3, "DISPOSIZIONE FERRI E LATERIZI"}, {0, kSchema}, {4, kSchema}};
    for (const auto& vista : viste) {
        Clic(N("optVisualizza", vista.first));
        EXPECT_EQ(Pannello(), vista.second) << vista.first;
    }
    // The focus given by code selects the option and shows its panel.
    C(N("optVisualizza", 3))->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(Scelta("optVisualizza(3)"));
    EXPECT_EQ(Pannello(), "DISPOSIZIONE FERRI E LATERIZI");
    // Entering most inputs goes back to the scheme.
    for (const char* controllo : {"dfLuce", "cmbSolettina", "cmbFERRI(2)", "cmbCCM_MEZ"}) {
        Clic("optVisualizza(2)");
        Entra(controllo);
        EXPECT_EQ(Pannello(), kSchema) << controllo;
        EXPECT_TRUE(Scelta("optVisualizza(0)")) << controllo;
    }
}

// The allowable stresses follow the lists and the results the design: their
// boxes look read-only when the focus comes, and a key says what fills them.
TEST_F(FinestraSolaioTraliccio, AmmesseERisultatiSoloInLettura) {
    Attiva();
    Clic("ComCalcola");
    Clic("optVisualizza(2)");
    registro_.messaggi.clear();
    const std::pair<const char*, QString> caselle[] = {
        {"dfVAmmessi(1)",
         "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nLA TENSIONE AMMESSA SEGUE LA CLASSE DEL CALCESTRUZZO, "
         "IL TIPO DI ACCIAIO E LA SOLETTA SCELTI."},
        {"dfVAmmessi(2)",
         "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nLA TENSIONE AMMESSA SEGUE LA CLASSE DEL CALCESTRUZZO, "
         "IL TIPO DI ACCIAIO E LA SOLETTA SCELTI."},
        {"dfRisultati(5)", "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE È CALCOLATO DAL PROGRAMMA."},
    };
    for (const auto& [nome, avviso] : caselle) {
        SCOPED_TRACE(nome);
        auto* casella = Figlio<QLineEdit>(C(nome));
        QTest::mouseClick(casella, Qt::LeftButton);
        ASSERT_TRUE(casella->hasFocus());
        EXPECT_EQ(casella->grab().toImage().pixelColor(casella->width() - 5, casella->height() / 2),
                  casella->palette().color(QPalette::Window));
        const double prima = Valore(nome);
        QTest::keyClicks(casella, "9");
        EXPECT_EQ(Valore(nome), prima);
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_EQ(registro_.messaggi[0].testo, avviso);
        registro_.messaggi.clear();
    }
}

TEST_F(FinestraSolaioTraliccio, CalcolaPredefinito) {
    Attiva();
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    Verifica(kProgettoPredefinito);
    EXPECT_TRUE(Scelta("optVisualizza(4)"));
    EXPECT_EQ(Pannello(), kArmature);
    // The long stubs over both supports (row 275), no short one (row 350).
    auto* lavagna = C<velto::Lavagna>("Lavagna");
    const auto nero = [lavagna](double x, double y) {
        const QPoint p = lavagna->Pixel(x, y).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            if (lavagna->Immagine().pixel(p.x(), p.y() + dy) == qRgb(0, 0, 0))
                return true;
        return false;
    };
    for (const double x : {130.0, 870.0}) {
        EXPECT_TRUE(nero(x, 275)) << x;
        EXPECT_FALSE(nero(x, 350)) << x;
    }
    Clic("optVisualizza(0)");
    EXPECT_EQ(Pannello(), kSchema);
    Clic("optVisualizza(4)");
    EXPECT_EQ(Pannello(), kArmature);
}

// The slab list left for CALCOLA runs its rule first: self-weight 305,
// q = 705 x 0,50 = 352,5, V = 5,145 x 176,25 = 906,80625.
TEST_F(FinestraSolaioTraliccio, ElencoLasciatoPerCalcola) {
    Attiva();
    Entra("cmbSolettina");
    Elenco("cmbSolettina")->setCurrentText("4");
    QTest::mouseClick(C("ComCalcola"), Qt::LeftButton);
    EXPECT_EQ(Valore("dfCR(1)"), 305);
    EXPECT_EQ(Valore("dfRisultati(1)"), 906.8);
}

// Span 6,5 is too long for the opening floor. Turned by the wheel, the block
// list, which has not the focus, changes nothing and takes no focus: the span
// typed stays in its box. Clicked, it warns, puts 4,90 back and leaves the
// focus in the span box; it neither opens nor changes, and the self-weight
// stays the one of its block. Clicked again it opens: "R 38 x 25" picked there and the list
// left for CALCOLA bring its self-weight, 125 + 0,76 x 3,9 x 25 + 25 x 2 x 15
// x 0,25 = 386,6, shown as 390, which CALCOLA designs with: q = (390 + 200 +
// 200) x 0,50 = 395, V = 5,145 x 197,5 = 1016,1375. STAMPA prints the block
// and that weight.
TEST_F(FinestraSolaioTraliccio, ElencoNonScegliePrimaDiAvereIlFuoco) {
    Attiva();
    auto* luce = Figlio<QLineEdit>(C("dfLuce"));
    auto* blocco = Elenco("cmbTavellone");
    const auto rotella = [blocco] {
        QWheelEvent giro(QPointF(5, 5), blocco->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&giro);
        QApplication::instance()->notify(blocco, &giro);
    };
    QTest::mouseClick(luce, Qt::LeftButton);
    ASSERT_TRUE(Fuoco("dfLuce"));
    luce->selectAll();
    QTest::keyClicks(luce, "6,5");
    rotella();
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(luce->text(), "6,5");
    EXPECT_TRUE(Fuoco("dfLuce"));

    QTest::mouseClick(blocco, Qt::LeftButton);
    Messaggio(kAltezzaMinima, Icona::Informazione);
    EXPECT_EQ(Valore("dfLuce"), 4.9);
    EXPECT_TRUE(Fuoco("dfLuce"));
    QTest::qWait(50);
    EXPECT_FALSE(blocco->view()->isVisible());
    EXPECT_EQ(Testo("cmbTavellone"), "R 38 x 20");
    EXPECT_EQ(Valore("dfCR(1)"), 330);

    QTest::mouseClick(blocco, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([blocco] { return blocco->view()->isVisible(); }));
    QTest::keyClick(blocco->view(), Qt::Key_Down);
    QTest::keyClick(blocco->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([blocco] { return !blocco->view()->isVisible(); }));
    EXPECT_EQ(Testo("cmbTavellone"), "R 38 x 25");
    QTest::mouseClick(C("ComCalcola"), Qt::LeftButton);
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Valore("dfCR(1)"), 390);
    EXPECT_EQ(Valore("dfRisultati(1)"), 1016.13);
    QTest::mouseClick(C("comSTAMPA"), Qt::LeftButton);
    const std::string stampa = velto::test::LeggiDocumento("OUT_SOLAIOT.DOC");
    for (const std::string& riga : {"Tipo di laterizio" + std::string(21, ' ') + ":  R 38 x 25",
                                    "Peso proprio" + std::string(24, ' ') + "390  Kg/mq"})
        EXPECT_NE(stampa.find("\r\n" + riga + "\r\n"), std::string::npos) << riga;
}

// Refusals before the design: nothing written. The view stays, but for a
// bar box, which takes the focus and so shows the scheme.
TEST_F(FinestraSolaioTraliccio, CalcolaRifiutato) {
    struct Caso {
        const char* nome;
        const char* casella;
        const char* testo;
        QString messaggio;  // empty: the box's own
        QString pannello;
    };
    const QString tensioni = "TENSIONI ";
    const Caso casi[] = {
        {"luce zero", "dfLuce", "0", "IL CALCOLO NON PUÒ ESSERE ESEGUITO PERCHÉ LA LUCE È ZERO", tensioni},
        {"ferro 20", "cmbFERRI(3)", "20", kFerroFuoriElenco, kSchema},
        {"ferro con spazio davanti", "cmbFERRI(4)", " 8", kFerroFuoriElenco, kSchema},
        {"ferro con spazio dietro", "cmbFERRI(5)", "8 ", kFerroFuoriElenco, kSchema},
        {"zero con spazio", "cmbFERRI(1)", "0 ", kFerroFuoriElenco, kSchema},
        {"carico oltre il massimo", "dfCR(3)", "20000", {}, tensioni},
    };
    Attiva();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Clic("optVisualizza(2)");
        const bool ferro = QString(caso.casella).startsWith("cmb");
        const QString prima = ferro ? Testo(caso.casella) : Figlio<QLineEdit>(C(caso.casella))->text();
        if (ferro)
            Elenco(caso.casella)->setEditText(caso.testo);
        else
            Scrivi(caso.casella, caso.testo);
        Clic("ComCalcola");
        if (caso.messaggio.isEmpty()) {
            ASSERT_EQ(registro_.messaggi.size(), 1u);
            registro_.messaggi.clear();
        } else {
            Messaggio(caso.messaggio, ferro ? Icona::Informazione : Icona::Esclamativa);
        }
        EXPECT_EQ(Valore("dfRisultati(1)"), 0);
        EXPECT_EQ(Pannello(), caso.pannello);
        if (ferro)
            Elenco(caso.casella)->setEditText(prima);
        else
            Scrivi(caso.casella, prima);
    }
}

// A bar box is left only with an item of its list.
TEST_F(FinestraSolaioTraliccio, FerroFuoriElenco) {
    Attiva();
    Entra("cmbFERRI(1)");
    Elenco("cmbFERRI(1)")->setEditText("18");  // only boxes 3 to 5 go up to 18
    Entra("cmbFERRI(3)");
    Messaggio(kFerroFuoriElenco, Icona::Informazione);
    EXPECT_TRUE(Fuoco("cmbFERRI(1)"));
    for (const char* testo : {"", "0", "16"}) {
        Elenco("cmbFERRI(1)")->setEditText(testo);
        Entra("cmbFERRI(3)");
        EXPECT_TRUE(registro_.messaggi.empty()) << testo;
        Entra("cmbFERRI(1)");
    }
    // Left for CALCOLA: one message, and no design.
    Elenco("cmbFERRI(1)")->setEditText("7");
    QTest::mouseClick(C("ComCalcola"), Qt::LeftButton);
    Messaggio(kFerroFuoriElenco, Icona::Informazione);
    EXPECT_EQ(Valore("dfRisultati(1)"), 0);
}

// Refused designs: their message, the boxes they reached, the scheme; the
// bar layout draws no design then, the last completed one went with the
// data it was made on.
TEST_F(FinestraSolaioTraliccio, ProgettoRifiutato) {
    const QString monconi =
        "NON È POSSIBILE VERIFICARE IL SOLAIO !\n\n   MANCANO I MONCONI SUPERIORI.\n\n   VARIARE I DATI E RIPROVARE.";
    Attiva();
    Elenco("cmbFERRI(4)")->setEditText("0");
    Elenco("cmbFERRI(5)")->setEditText("0");
    Clic("ComCalcola");
    Messaggio(monconi, Icona::Informazione);
    EXPECT_EQ(Valore("dfRisultati(1)"), 0);
    EXPECT_EQ(Pannello(), kSchema);
    Clic("optVisualizza(4)");
    EXPECT_EQ(Pannello(), kSchema);

    Elenco("cmbFERRI(4)")->setEditText("");
    Elenco("cmbFERRI(5)")->setEditText("");
    Clic("ComCalcola");
    Verifica(kProgettoPredefinito);
    // Integrative bar of 6 mm alone at midspan: the actions only are written.
    Elenco("cmbFERRI(1)")->setEditText("6");
    Elenco("cmbFERRI(2)")->setEditText("0");
    Elenco("cmbFERRI(3)")->setEditText("0");
    Scrivi("dfCR(3)", "250");
    Clic("ComCalcola");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_NE(registro_.messaggi[0].testo.indexOf("IN MEZZERIA LE TENSIONI"), -1);
    registro_.messaggi.clear();
    EXPECT_EQ(Pannello(), kSchema);
    // q = 780 x 0,50 = 390: V = 5,145 x 195 = 1003,275.
    EXPECT_EQ(Valore("dfRisultati(1)"), 1003.27);
    for (int i = 5; i <= 24; ++i) EXPECT_TRUE(Figlio<QLineEdit>(C(N("dfRisultati", i)))->text().isEmpty()) << i;
    Clic("optVisualizza(4)");
    EXPECT_EQ(Pannello(), kSchema);
}

// The load buttons fetch their dialog's load and show the scheme; a dialog
// closed without its O.K. leaves the box as it was.
TEST_F(FinestraSolaioTraliccio, CarichiDaiDialoghi) {
    Attiva();
    Clic("optVisualizza(1)");
    CatenaDialoghi catena;
    catena.Premi("frmSTRUTTURE_CarichiAccidentali",
                 {{"optCarico(7)", true}, {"optCoperture(6)", true}, {"dfCopertura", "160"}}, "OKButton");
    catena.Premi("frmSTRUTTURE_CarichiPermanenti", {{"dfCarico(8)", "355,5"}}, "OKButton");
    catena.Esegui([this] {
        Clic("cmdCalc_Acc");
        Clic("cmdCALCOLAPERMANENTE");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(Valore("dfCR(3)"), 160);
    EXPECT_EQ(Valore("dfCR(2)"), 355.5);
    EXPECT_EQ(Pannello(), kSchema);

    CatenaDialoghi chiusa;
    chiusa.Chiudi("frmSTRUTTURE_CarichiAccidentali", {{"optCarico(1)", true}});
    chiusa.Esegui([this] { Clic("cmdCalc_Acc"); });
    EXPECT_TRUE(chiusa.Completa()) << chiusa.Rapporto().toStdString();
    EXPECT_EQ(Valore("dfCR(3)"), 160);
}

// The span box refuses "." with its message; after O.K. the user types ",0"
// and clicks a load box: the span 6 is left, too long for the block, and its
// validation warns and puts back the span the box had on entering.
TEST_F(FinestraSolaioTraliccio, LuceDopoUnTastoRifiutato) {
    velto::ImpostaRisponditore({});
    Elenco("cmbTavellone")->setCurrentText("R 38 x 20");
    Attiva();
    auto* luce = Figlio<QLineEdit>(C("dfLuce"));
    const auto testi = velto::test::RifiutoPoiClic(*luce, "6.", ",0", *Figlio<QLineEdit>(C("dfCR(2)")));
    EXPECT_EQ(testi, (std::vector<QString>{"INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,", kAltezzaMinima}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Fuoco("dfLuce"); }));
    EXPECT_EQ(Valore("dfLuce"), 4.9);
}

}  // namespace
