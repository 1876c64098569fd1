// The order Tab goes through a window's controls: the order the window shows
// them in (ordine_tab.h), whatever order they were made in; and the window
// layer that opens every window on its first control and moves Tab by it.
#include "ordine_tab.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "finestra.h"
#include "inserimento_parcella.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "selettore_data.h"

namespace {

// A control placed by hand: its name, its parent's name ("" the window), its
// place, and what it is.
struct Posto {
    const char* nome;
    const char* genitore;
    QRect area;
    enum Tipo { Casella, Pulsante, Opzione, Cornice, Etichetta, Data } tipo = Casella;
};

// The window made from `posti`, in the order given.
class Finestra {
public:
    explicit Finestra(std::initializer_list<Posto> posti) {
        std::map<QString, QWidget*> fatti{{"", &finestra}};
        for (const Posto& posto : posti) {
            QWidget* genitore = fatti.at(posto.genitore);
            QWidget* controllo = nullptr;
            switch (posto.tipo) {
            case Posto::Casella: controllo = new QLineEdit(genitore); break;
            case Posto::Pulsante: controllo = new QPushButton(posto.nome, genitore); break;
            case Posto::Opzione: controllo = new QRadioButton(posto.nome, genitore); break;
            case Posto::Cornice: controllo = new QGroupBox(posto.nome, genitore); break;
            case Posto::Etichetta: controllo = new QLabel(posto.nome, genitore); break;
            case Posto::Data: controllo = new QDateEdit(genitore); break;
            }
            controllo->setObjectName(posto.nome);
            controllo->setGeometry(posto.area);
            fatti[posto.nome] = controllo;
        }
        finestra.resize(600, 400);
    }
    QWidget* operator[](const char* nome) { return finestra.findChild<QWidget*>(nome); }
    // The names of the stops, in order.
    QStringList Fermate() {
        QStringList nomi;
        for (const QWidget* fermata : velto::FermateTab(finestra)) nomi << fermata->objectName();
        return nomi;
    }

    QWidget finestra;
};

// clang-format off
struct Caso {
    const char* nome;
    std::initializer_list<Posto> posti;
    QStringList attese;
};

const Caso kCasi[] = {
    // Made from the bottom right up: read by rows, each from the left.
    {"righe", {{"d", "", {200, 40, 80, 24}}, {"c", "", {10, 40, 80, 24}},
               {"b", "", {200, 10, 80, 24}}, {"a", "", {10, 10, 80, 24}}},
     {"a", "b", "c", "d"}},
    // A button beside a box stands a little higher or lower: the same row.
    {"una riga disuguale", {{"ok", "", {200, 36, 90, 30}}, {"b", "", {10, 40, 80, 22}}, {"a", "", {10, 10, 80, 22}}},
     {"a", "b", "ok"}},
    // A list as tall as three rows, on the left: read before the controls on
    // its right, which are read by rows.
    {"colonna alta", {{"r2b", "", {300, 40, 80, 24}}, {"r1b", "", {300, 10, 80, 24}}, {"r2a", "", {200, 40, 80, 24}},
                      {"r3a", "", {200, 70, 80, 24}}, {"lista", "", {10, 10, 150, 90}}, {"r1a", "", {200, 10, 80, 24}},
                      {"fine", "", {10, 120, 80, 24}}},
     {"lista", "r1a", "r1b", "r2a", "r2b", "r3a", "fine"}},
    // On the right, after the rows beside it.
    {"colonna alta a destra", {{"a2", "", {10, 40, 80, 24}}, {"lista", "", {300, 10, 150, 60}},
                               {"b1", "", {100, 10, 80, 24}}, {"b2", "", {100, 40, 80, 24}}, {"a1", "", {10, 10, 80, 24}}},
     {"a1", "b1", "a2", "b2", "lista"}},
    // Frames in two columns, their tops apart: the left column, then the right.
    {"cornici in due colonne", {{"G2", "", {220, 120, 200, 60}, Posto::Cornice}, {"y2", "G2", {10, 25, 80, 24}},
                                {"G1", "", {220, 10, 200, 100}, Posto::Cornice}, {"y1", "G1", {10, 25, 80, 24}},
                                {"F2", "", {10, 80, 200, 60}, Posto::Cornice}, {"x2", "F2", {10, 25, 80, 24}},
                                {"F1", "", {10, 10, 200, 60}, Posto::Cornice}, {"x1", "F1", {10, 25, 80, 24}}},
     {"x1", "x2", "y1", "y2"}},
    // Controls placed by hand that overlap their neighbours by a pixel.
    {"accostati", {{"b", "", {10, 33, 80, 24}}, {"d", "", {89, 33, 80, 24}}, {"a", "", {10, 10, 80, 24}},
                   {"c", "", {89, 10, 80, 24}}},
     {"a", "c", "b", "d"}},
    // A frame's controls together, where the frame stands; labels and frames
    // are no stops.
    {"cornici", {{"F2", "", {300, 10, 250, 100}, Posto::Cornice}, {"z", "F2", {10, 30, 80, 24}},
                 {"F1", "", {10, 10, 250, 100}, Posto::Cornice}, {"y", "F1", {10, 60, 80, 24}},
                 {"x", "F1", {10, 30, 80, 24}}, {"nota", "F1", {100, 30, 80, 24}, Posto::Etichetta},
                 {"ok", "", {250, 130, 90, 30}, Posto::Pulsante}},
     {"x", "y", "z", "ok"}},
    // Controls that overlap both ways: the higher first.
    {"sovrapposti", {{"b", "", {30, 15, 80, 24}}, {"a", "", {10, 10, 80, 24}}}, {"a", "b"}},
    // A date box stops once, not again at the text box inside it.
    {"controllo composto", {{"dopo", "", {10, 40, 80, 24}}, {"data", "", {10, 10, 120, 24}, Posto::Data}},
     {"data", "dopo"}},
};
// clang-format on

TEST(OrdineTab, OrdineDiLettura) {
    for (const Caso& caso : kCasi) {
        SCOPED_TRACE(caso.nome);
        Finestra f(caso.posti);
        EXPECT_EQ(f.Fermate(), caso.attese);
    }
}

// Controls placed by a layout are read as the layout shows them: a column
// of the window down to its end, though its rows fall between those of the
// next column; a grid by rows, whatever order its cells were filled in.
TEST(OrdineTab, ComeLImpaginazioneLiMostra) {
    QWidget finestra;
    auto* riga = new QHBoxLayout(&finestra);
    auto* anni = new QGridLayout;
    auto* destra = new QVBoxLayout;
    riga->addLayout(anni);
    riga->addLayout(destra);
    const auto casella = [&](const char* nome) {
        auto* c = new QLineEdit(&finestra);
        c->setObjectName(nome);
        return c;
    };
    destra->addWidget(casella("totale"));
    destra->addWidget(new QLabel("caption\non\nthree lines", &finestra));
    destra->addWidget(casella("calcola"));
    for (int anno = 3; anno >= 0; --anno) {
        anni->addWidget(new QLabel(QString::number(1990 + anno), &finestra), anno, 0);
        anni->addWidget(casella(qPrintable(QString("reddito%1").arg(anno))), anno, 1);
    }
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QStringList nomi;
    for (const QWidget* fermata : velto::FermateTab(finestra)) nomi << fermata->objectName();
    EXPECT_EQ(nomi, QStringList({"reddito0", "reddito1", "reddito2", "reddito3", "totale", "calcola"}));
}

// Hidden and disabled controls, and those that take no focus from Tab, are
// no stops; shown again, a control stops where it stands.
TEST(OrdineTab, SoloIControlliCheTabRaggiunge) {
    Finestra f({{"c", "", {10, 70, 80, 24}},
                {"b", "", {10, 40, 80, 24}},
                {"a", "", {10, 10, 80, 24}},
                {"d", "", {10, 100, 80, 24}}});
    f["a"]->hide();
    f["b"]->setEnabled(false);
    f["c"]->setFocusPolicy(Qt::ClickFocus);
    EXPECT_EQ(f.Fermate(), QStringList({"d"}));
    f["a"]->show();
    f["b"]->setEnabled(true);
    EXPECT_EQ(f.Fermate(), QStringList({"a", "b", "d"}));
}

// A group of options is one stop: the option chosen, else the first; the
// box below the group comes after it. Tab from the option with the focus
// leaves the group.
TEST(OrdineTab, UnGruppoDiOpzioniEUnaFermata) {
    Finestra f({{"F", "", {10, 10, 200, 130}, Posto::Cornice},
                {"o3", "F", {10, 90, 100, 24}, Posto::Opzione},
                {"o2", "F", {10, 60, 100, 24}, Posto::Opzione},
                {"o1", "F", {10, 30, 100, 24}, Posto::Opzione},
                {"prima", "", {10, 150, 80, 24}},
                {"G", "", {300, 10, 200, 100}, Posto::Cornice},
                {"g1", "G", {10, 30, 100, 24}, Posto::Opzione},
                {"g2", "G", {10, 60, 100, 24}, Posto::Opzione}});
    EXPECT_EQ(f.Fermate(), QStringList({"o1", "g1", "prima"}));
    static_cast<QRadioButton*>(f["o2"])->setChecked(true);
    static_cast<QRadioButton*>(f["g2"])->setChecked(true);
    EXPECT_EQ(f.Fermate(), QStringList({"o2", "g2", "prima"}));
    f["o3"]->setFocus();
    EXPECT_EQ(velto::FermataDopo(f.finestra, true)->objectName(), "g2");
    EXPECT_EQ(velto::FermataDopo(f.finestra, false)->objectName(), "prima");
}

// Options each with its own button beside it (a help), rows of a grid: the
// group's stop stands where the group begins, before the first button, and
// is the option chosen. The window opens there, whichever option is chosen,
// and Tab from it goes on to the first button.
TEST(OrdineTab, UnGruppoTraAltriControlliStaDoveComincia) {
    QWidget finestra;
    auto* griglia = new QGridLayout(&finestra);
    const auto controllo = [&](QWidget* c, const QString& nome, int riga, int colonna) {
        c->setObjectName(nome);
        griglia->addWidget(c, riga, colonna);
        return c;
    };
    std::vector<QRadioButton*> opzioni;
    for (int i = 0; i < 3; ++i) {
        opzioni.push_back(
            static_cast<QRadioButton*>(controllo(new QRadioButton(&finestra), QString("o%1").arg(i + 1), i, 0)));
        controllo(new QPushButton("HELP", &finestra), QString("h%1").arg(i + 1), i, 1);
    }
    controllo(new QPushButton("&O.K.", &finestra), "ok", 3, 0);
    const auto nomi = [&] {
        QStringList n;
        for (const QWidget* fermata : velto::FermateTab(finestra)) n << fermata->objectName();
        return n;
    };
    EXPECT_EQ(nomi(), QStringList({"o1", "h1", "h2", "h3", "ok"}));
    for (int scelta : {1, 2}) {
        opzioni[scelta]->setChecked(true);
        const QString nome = opzioni[scelta]->objectName();
        EXPECT_EQ(nomi(), QStringList({nome, "h1", "h2", "h3", "ok"}));
        EXPECT_EQ(velto::PrimaFermata(finestra), opzioni[scelta]);
        opzioni[scelta]->setFocus();
        EXPECT_EQ(velto::FermataDopo(finestra, true)->objectName(), "h1");
        EXPECT_EQ(velto::FermataDopo(finestra, false)->objectName(), "ok");
    }
}

// TIPOLOGIA DI PARCELLA of a case already saved opens on the kind saved,
// each option beside its HELP: the focus drawn on that option, and Enter
// presses O.K. (not a HELP), which keeps the kind.
TEST(OrdineTab, TipologiaApreSulTipoSalvatoEInvioConferma) {
    for (const char* salvato : {"NORMALE", "CONSUNTIVA", "INTERROTTA", "SCISSA"}) {
        SCOPED_TRACE(salvato);
        const velto::test::RegistroMessaggi registro;
        QString aperta;
        velto::test::AlProssimoModale([&](QWidget* finestra) {
            velto::test::AttendiAttiva(*finestra);
            const QWidget* fuoco = QApplication::focusWidget();
            aperta = fuoco ? fuoco->objectName() : QString();
            EXPECT_TRUE(qobject_cast<const QRadioButton*>(fuoco) &&
                        static_cast<const QRadioButton*>(fuoco)->isChecked());
            EXPECT_TRUE(finestra->testAttribute(Qt::WA_KeyboardFocusChange));
            QTest::keyClick(finestra->windowHandle(), Qt::Key_Return);
            if (finestra->isVisible()) {
                ADD_FAILURE() << "Enter left the window open";
                static_cast<velto::Finestra*>(finestra)->Scarica();
            }
        });
        std::string tipo = salvato;
        EXPECT_TRUE(velto::TipoDiParcella(tipo));
        EXPECT_EQ(tipo, salvato);
        EXPECT_TRUE(registro.messaggi.empty()) << "a HELP was pressed";
        EXPECT_FALSE(aperta.isEmpty());
    }
}

// Tab from the last goes round to the first, Shift+Tab the other way; from
// a control that is no stop, to the stop after it.
TEST(OrdineTab, FermataDopo) {
    Finestra f({{"c", "", {10, 70, 80, 24}}, {"b", "", {10, 40, 80, 24}}, {"a", "", {10, 10, 80, 24}}});
    const auto dopo = [&](const char* fuoco, bool avanti) {
        f[fuoco]->setFocus();
        return velto::FermataDopo(f.finestra, avanti)->objectName();
    };
    EXPECT_EQ(dopo("a", true), "b");
    EXPECT_EQ(dopo("c", true), "a");
    EXPECT_EQ(dopo("a", false), "c");
    EXPECT_EQ(dopo("b", false), "a");
    f["b"]->setFocusPolicy(Qt::ClickFocus);
    EXPECT_EQ(dopo("b", true), "c");
    EXPECT_EQ(dopo("b", false), "a");
}

// A window of the layer made in the wrong order: a box, then a button above
// it, then a box on the button's left, and a box that a choice shows later
// between them.
class FinestraAlRovescio : public velto::Finestra {
public:
    QLineEdit* sotto = nullptr;
    QPushButton* sopra = nullptr;
    QLineEdit* sinistra = nullptr;
    QLineEdit* nascosta = nullptr;
    std::function<void()> attivazione;

protected:
    void CreaControlli() override {
        auto* colonna = new QVBoxLayout(this);
        auto* riga = new QHBoxLayout;
        sotto = new QLineEdit(this);
        sopra = new QPushButton("&O.K.", this);
        sinistra = new QLineEdit(this);
        nascosta = new QLineEdit(this);
        nascosta->hide();
        riga->addWidget(sinistra);
        riga->addWidget(sopra);
        colonna->addLayout(riga);
        colonna->addWidget(nascosta);
        colonna->addWidget(sotto);
    }
    void AllAttivazione() override {
        if (attivazione)
            attivazione();
    }
};

// The window opens with the focus shown on its first control, top left, and
// Tab and Shift+Tab go through the controls as they stand, the one shown
// later too.
TEST(OrdineTab, LaFinestraApreSulPrimoControlloETabSegueLOrdine) {
    FinestraAlRovescio f;
    velto::test::AlProssimoModale([&](QWidget*) {
        EXPECT_EQ(f.focusWidget(), f.sinistra);
        EXPECT_TRUE(f.testAttribute(Qt::WA_KeyboardFocusChange));
        velto::test::AttendiAttiva(f);
        EXPECT_EQ(QApplication::focusWidget(), f.sinistra);
        QTest::keyClick(f.sinistra, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.sopra);
        QTest::keyClick(f.sopra, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.sotto);
        QTest::keyClick(f.sotto, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.sinistra);
        QTest::keyClick(f.sinistra, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), f.sotto);
        f.nascosta->show();
        QTest::qWait(0);
        QTest::keyClick(f.sotto, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), f.nascosta);
        f.Nascondi();
    });
    f.Mostra();
    // Shown again at once, as the next lotto is, it opens on its first
    // control again, in the active window: the focus is drawn there, and a
    // key typed goes there.
    velto::test::AlProssimoModale([&](QWidget*) {
        EXPECT_EQ(f.focusWidget(), f.sinistra);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.sinistra; }, 1000));
        EXPECT_EQ(QApplication::activeWindow(), &f);
        EXPECT_TRUE(f.testAttribute(Qt::WA_KeyboardFocusChange));
        QTest::keyClick(f.windowHandle(), Qt::Key_7);
        EXPECT_EQ(f.sinistra->text(), "7");
        f.Scarica();
    });
    f.Mostra();
}

// A read-only text before the controls (a warning above a question) is read,
// not answered: the window opens on the first control that takes input, and
// the text stays a stop for Tab. A window of read-only texts alone opens on
// the first.
TEST(OrdineTab, ApreSulPrimoControlloCheRiceve) {
    QWidget f;
    auto* colonna = new QVBoxLayout(&f);
    auto* avvertenza = new QPlainTextEdit("ATTENZIONE", &f);
    avvertenza->setReadOnly(true);
    auto* risultato = new QLineEdit("12,5", &f);
    risultato->setReadOnly(true);
    auto* si = new QRadioButton("- SI", &f);
    auto* ok = new QPushButton("&O.K.", &f);
    for (QWidget* controllo : std::initializer_list<QWidget*>{avvertenza, risultato, si, ok})
        colonna->addWidget(controllo);
    EXPECT_EQ(velto::PrimaFermata(f), si);
    EXPECT_EQ(velto::FermateTab(f), (std::vector<QWidget*>{avvertenza, risultato, si, ok}));
    si->hide();
    ok->hide();
    EXPECT_EQ(velto::PrimaFermata(f), avvertenza);
}

// The activation handler has the last word: the control it gives the focus
// to keeps it; a handler that only shows or hides controls leaves the focus
// on the first control of the window as it then stands.
TEST(OrdineTab, DopoLAttivazione) {
    struct Caso {
        const char* nome;
        std::function<void(FinestraAlRovescio&)> attivazione;
        std::function<QWidget*(FinestraAlRovescio&)> fuoco;
    };
    const Caso casi[] = {
        {"sceglie", [](FinestraAlRovescio& f) { f.sotto->setFocus(Qt::OtherFocusReason); },
         [](FinestraAlRovescio& f) { return f.sotto; }},
        {"nasconde il primo", [](FinestraAlRovescio& f) { f.sinistra->hide(); },
         [](FinestraAlRovescio& f) { return f.sopra; }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        FinestraAlRovescio f;
        f.attivazione = [&] { caso.attivazione(f); };
        velto::test::AlProssimoModale([&](QWidget*) {
            EXPECT_EQ(f.focusWidget(), caso.fuoco(f));
            f.Scarica();
        });
        f.Mostra();
    }
}

// Tab leaves a date box at once, from whichever of its parts, as it leaves
// every other box.
TEST(OrdineTab, TabEsceDallaData) {
    QWidget finestra;
    auto* data = new velto::SelettoreData(QDate(2000, 1, 1), QDate(2030, 12, 31), &finestra);
    auto* dopo = new QLineEdit(&finestra);
    auto* colonna = new QVBoxLayout(&finestra);
    colonna->addWidget(data);
    colonna->addWidget(dopo);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    data->setFocus(Qt::TabFocusReason);
    data->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dopo);
    QTest::keyClick(dopo, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), data);
}

}  // namespace
