// The mouse wheel changes a value only in the control that has the focus,
// drawn: turned over a date box, a list or a slider that the pointer merely
// passes, it changes nothing, gives the focus to nothing, and a panel that
// scrolls around the control still scrolls.
#include "catena_dialoghi.h"  // QString in the failures
#include "finestra.h"
#include "frmGEN_Classe.h"
#include "giro_rotella.h"
#include "modale.h"
#include "selettore_data.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using velto::SelettoreData;
using velto::test::GiraRotella;

// A box first, where the window opens, then a date box, a list and a slider,
// and a panel that scrolls with a list in it.
class FinestraValori : public velto::Finestra {
public:
    QLineEdit* testo = nullptr;
    SelettoreData* data = nullptr;
    QComboBox* lista = nullptr;
    QSlider* cursore = nullptr;
    QScrollArea* pannello = nullptr;
    QComboBox* listaNelPannello = nullptr;

protected:
    void CreaControlli() override {
        auto* colonna = new QVBoxLayout(this);
        testo = new QLineEdit(this);
        data = new SelettoreData(QDate(2020, 1, 1), QDate(2030, 12, 31), this);
        data->setValore(QDate(2025, 8, 2));
        lista = Lista(this);
        cursore = new QSlider(Qt::Horizontal, this);
        cursore->setRange(0, 10);
        cursore->setValue(5);
        pannello = new QScrollArea(this);
        auto* contenuto = new QWidget;
        auto* colonnaPannello = new QVBoxLayout(contenuto);
        listaNelPannello = Lista(contenuto);
        colonnaPannello->addWidget(listaNelPannello);
        colonnaPannello->addSpacing(600);
        pannello->setWidget(contenuto);
        pannello->setFixedHeight(120);
        for (QWidget* controllo : std::vector<QWidget*>{testo, data, lista, cursore, pannello})
            colonna->addWidget(controllo);
    }

private:
    static QComboBox* Lista(QWidget* genitore) {
        auto* lista = new QComboBox(genitore);
        for (int i = 1; i <= 40; ++i) lista->addItem(QString("VOCE %1").arg(i));
        lista->setCurrentIndex(5);
        return lista;
    }
};

// A value control of the window: what it shows, as text.
struct Valore {
    const char* nome;
    std::function<QWidget*(FinestraValori&)> controllo;
    std::function<QString(FinestraValori&)> valore;
};

const Valore kValori[] = {
    {"date box", [](FinestraValori& f) -> QWidget* { return f.data; },
     [](FinestraValori& f) { return f.data->Valore().toString("dd/MM/yyyy"); }},
    {"list", [](FinestraValori& f) -> QWidget* { return f.lista; },
     [](FinestraValori& f) { return f.lista->currentText(); }},
    {"slider", [](FinestraValori& f) -> QWidget* { return f.cursore; },
     [](FinestraValori& f) { return QString::number(f.cursore->value()); }},
};

class Rotella : public ::testing::Test {
protected:
    void SetUp() override {
        f.MostraNonModale();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(QApplication::focusWidget(), f.testo);
    }
    void TearDown() override { f.Scarica(); }

    FinestraValori f;
};

// 02/08/2025 stays 02/08/2025 whatever the notches, and the focus stays in
// the box the user writes in.
TEST_F(Rotella, SenzaFuocoNonCambiaNulla) {
    for (const Valore& v : kValori) {
        SCOPED_TRACE(v.nome);
        const QString prima = v.valore(f);
        for (const int scatti : {2, -1, -3}) {
            GiraRotella(*v.controllo(f), scatti);
            EXPECT_EQ(v.valore(f), prima) << scatti << " notches";
            EXPECT_EQ(QApplication::focusWidget(), f.testo) << scatti << " notches";
        }
    }
}

TEST_F(Rotella, ColFuocoCambiaIlValore) {
    for (const Valore& v : kValori) {
        SCOPED_TRACE(v.nome);
        QWidget* controllo = v.controllo(f);
        controllo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(controllo->hasFocus());
        const QString prima = v.valore(f);
        GiraRotella(*controllo, -1);
        EXPECT_NE(v.valore(f), prima);
    }
}

// The wheel over a list in a panel that scrolls scrolls the panel.
TEST_F(Rotella, IlPannelloScorreSottoUnaListaSenzaFuoco) {
    QScrollBar* barra = f.pannello->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    ASSERT_EQ(barra->value(), 0);
    GiraRotella(*f.listaNelPannello, -1);
    EXPECT_GT(barra->value(), 0);
    EXPECT_EQ(f.listaNelPannello->currentText(), "VOCE 6");
    EXPECT_EQ(QApplication::focusWidget(), f.testo);
}

// The list keeps the focus, but another window is in use.
TEST_F(Rotella, LaFinestraNonAttivaNonCambia) {
    f.lista->setFocus(Qt::TabFocusReason);
    QWidget altra;
    altra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    GiraRotella(*f.lista, -1);
    EXPECT_EQ(f.lista->currentText(), "VOCE 6");
}

// A list that is open keeps its wheel: its items scroll, and the one shown
// in the closed list stays until one is picked.
TEST_F(Rotella, LaListaApertaScorre) {
    f.lista->setFocus(Qt::TabFocusReason);
    f.lista->showPopup();
    QAbstractItemView* voci = f.lista->view();
    ASSERT_TRUE(QTest::qWaitFor([voci] { return voci->isVisible(); }));
    const int prima = voci->verticalScrollBar()->value();
    GiraRotella(*voci->viewport(), -2);
    EXPECT_NE(voci->verticalScrollBar()->value(), prima);
    EXPECT_EQ(f.lista->currentText(), "VOCE 6");
    f.lista->hidePopup();
}

// A window that does not show where the focus is (not one of the layer's,
// clicked into): a list with the focus draws no frame, and the wheel leaves
// it as it is; a date box shows its caret, and the wheel changes it.
TEST(RotellaFuocoNonDisegnato, SoloLaCasellaColCursore) {
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* lista = new QComboBox(&finestra);
    lista->addItems({"UNO", "DUE", "TRE"});
    auto* data = new SelettoreData(QDate(2020, 1, 1), QDate(2030, 12, 31), &finestra);
    data->setValore(QDate(2026, 12, 15));
    colonna->addWidget(lista);
    colonna->addWidget(data);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    ASSERT_FALSE(finestra.testAttribute(Qt::WA_KeyboardFocusChange));

    lista->setFocus(Qt::MouseFocusReason);
    GiraRotella(*lista, -1);
    EXPECT_EQ(lista->currentText(), "UNO");

    data->setFocus(Qt::MouseFocusReason);
    GiraRotella(*data, -1);
    EXPECT_NE(data->Valore(), QDate(2026, 12, 15));
}

// The lot window of the program: the window opens with the focus on the
// CLASSE list; the CATEGORIA list beside it keeps its letter under the wheel,
// and CLASSE takes the turn.
TEST(RotellaClasse, CategoriaSenzaFuocoClasseColFuoco) {
    auto& classe = velto::Istanza<velto::frmGEN_Classe>();
    bool aperta = false;
    velto::test::AlProssimoModale([&](QWidget* finestra) {
        aperta = true;
        auto* classi = velto::test::Figlio<QComboBox>(*finestra, "comClasse");
        auto* categorie = velto::test::Figlio<QComboBox>(*finestra, "comCategoria");
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
        ASSERT_TRUE(classi->hasFocus());
        GiraRotella(*categorie, -1);
        EXPECT_EQ(categorie->currentText(), "a");
        EXPECT_TRUE(classi->hasFocus());
        GiraRotella(*classi, -1);
        EXPECT_EQ(classi->currentText(), "2");
        classe.Scarica();
    });
    classe.Mostra();
    EXPECT_TRUE(aperta);
}

}  // namespace
