// The window layer: load, activation, hide, unload and the two kinds of close.
#include "finestra.h"
#include "catena_dialoghi.h"
#include "controlli_nominati.h"
#include "figlio.h"
#include "messaggio.h"
#include "modale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

class FinestraProva : public velto::Finestra {
public:
    QString Valore = "iniziale";  // public property: must outlive unloads
    int caricamenti = 0, attivazioni = 0, scaricamenti = 0, chiusureUtente = 0;
    bool rifiutaChiusura = false;
    QLineEdit* testo = nullptr;
    QPushButton* ok = nullptr;

protected:
    void CreaControlli() override {
        testo = new QLineEdit("vuoto", this);
        ok = new QPushButton("&O.K.", this);
        ok->setObjectName("cmdOK");
        connect(ok, &QPushButton::clicked, this, [this] {
            Valore = testo->text();
            Scarica();
        });
    }
    void AlCaricamento() override { ++caricamenti; }
    void AllAttivazione() override { ++attivazioni; }
    void AlloScaricamento() override { ++scaricamenti; }
    bool AllaChiusuraDallUtente() override {
        ++chiusureUtente;
        return !rifiutaChiusura;
    }
};

// A window of one control of the kind under test, with a button.
class FinestraDiUnControllo : public velto::Finestra {
public:
    explicit FinestraDiUnControllo(std::function<QWidget*(QWidget*)> crea) : crea_(std::move(crea)) {}
    QWidget* controllo = nullptr;
    int chiusureUtente = 0;

protected:
    void CreaControlli() override {
        auto* colonna = new QVBoxLayout(this);
        controllo = crea_(this);
        colonna->addWidget(controllo);
        colonna->addWidget(new QPushButton("&O.K.", this));
    }
    bool AllaChiusuraDallUtente() override {
        ++chiusureUtente;
        return true;
    }

private:
    std::function<QWidget*(QWidget*)> crea_;
};

TEST(Finestra, UnaSolaIstanzaCreataAlPrimoUso) {
    auto& a = velto::Istanza<FinestraProva>();
    EXPECT_EQ(&a, &velto::Istanza<FinestraProva>());
    EXPECT_FALSE(a.Caricata());
    EXPECT_EQ(a.testo, nullptr);
}

TEST(Finestra, NascostaTieneIControlliScaricataLiRicreaMaTieneLeProprieta) {
    FinestraProva f;
    // First show: typed text is kept when the window only hides.
    velto::test::AlProssimoModale([&](QWidget* w) {
        EXPECT_EQ(w, &f);
        f.testo->setText("scritto");
        f.Nascondi();
    });
    f.Mostra();
    EXPECT_EQ(f.caricamenti, 1);
    EXPECT_EQ(f.attivazioni, 1);
    EXPECT_TRUE(f.Caricata());

    // Second show: no new load, a new activation, the same text; O.K. unloads.
    velto::test::AlProssimoModale([&](QWidget*) {
        EXPECT_EQ(f.testo->text(), "scritto");
        f.ok->click();
    });
    f.Mostra();
    EXPECT_EQ(f.caricamenti, 1);
    EXPECT_EQ(f.attivazioni, 2);
    EXPECT_EQ(f.scaricamenti, 1);
    EXPECT_FALSE(f.Caricata());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Valore, "scritto");
    EXPECT_EQ(f.TipodiUscita(), -1);  // ended by code
    EXPECT_EQ(f.chiusureUtente, 0);

    // Third show: loaded afresh, controls back to their initial state, the
    // property still holds what the last show collected.
    velto::test::AlProssimoModale([&](QWidget*) {
        EXPECT_EQ(f.testo->text(), "vuoto");
        EXPECT_EQ(f.findChildren<QPushButton*>("cmdOK").size(), 1);
        f.Nascondi();
    });
    f.Mostra();
    EXPECT_EQ(f.caricamenti, 2);
    EXPECT_EQ(f.Valore, "scritto");
}

TEST(Finestra, CasellaDiChiusuraEdEscSonoLaStessaAzioneDellUtente) {
    struct Caso {
        const char* nome;
        void (*chiudi)(QWidget*);
    };
    const Caso casi[] = {
        {"casella", [](QWidget* w) { w->close(); }},
        {"esc", [](QWidget* w) { velto::test::PremiEsc(*w); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        FinestraProva f;
        f.Valore = "prima";
        velto::test::AlProssimoModale([&](QWidget* w) {
            f.testo->setText("mai confermato");
            caso.chiudi(w);
        });
        f.Mostra();
        EXPECT_EQ(f.chiusureUtente, 1);
        EXPECT_EQ(f.TipodiUscita(), 0);
        EXPECT_FALSE(f.Caricata());
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Valore, "prima");

        // The next load starts over at -1.
        f.Carica();
        EXPECT_EQ(f.TipodiUscita(), -1);
    }
}

// Esc typed in a box the user writes in is a key of the box: the window
// stays as it is. With the focus on a button, a list or a read-only box,
// Esc is the close box.
TEST(Finestra, EscNelleCaselleNonChiudeAltroveSi) {
    struct Caso {
        const char* nome;
        std::function<QWidget*(QWidget*)> crea;
        bool chiude;
    };
    const auto solaLettura = [](auto* casella) {
        casella->setReadOnly(true);
        return casella;
    };
    const auto lista = [](QWidget* genitore, bool scrivibile) {
        auto* lista = new QComboBox(genitore);
        lista->addItems({"uno", "due"});
        lista->setEditable(scrivibile);
        return lista;
    };
    const Caso casi[] = {
        {"riga", [](QWidget* g) { return new QLineEdit("testo", g); }, false},
        {"piu' righe", [](QWidget* g) { return new QPlainTextEdit("testo", g); }, false},
        {"testo ricco", [](QWidget* g) { return new QTextEdit("testo", g); }, false},
        {"data", [](QWidget* g) { return new QDateEdit(QDate(2002, 12, 13), g); }, false},
        {"lista scrivibile", [&](QWidget* g) { return lista(g, true); }, false},
        {"riga di sola lettura", [&](QWidget* g) { return solaLettura(new QLineEdit("testo", g)); }, true},
        {"pannello di sola lettura", [&](QWidget* g) { return solaLettura(new QPlainTextEdit("testo", g)); }, true},
        {"lista", [&](QWidget* g) { return lista(g, false); }, true},
        {"pulsante", [](QWidget* g) { return new QPushButton("pulsante", g); }, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        FinestraDiUnControllo f(caso.crea);
        velto::test::AlProssimoModale([&](QWidget*) {
            velto::test::AttendiAttiva(f);
            f.controllo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.controllo, Qt::Key_Escape);
            EXPECT_EQ(f.isVisible(), !caso.chiude);
            f.Scarica();
        });
        f.Mostra();
        EXPECT_EQ(f.chiusureUtente, caso.chiude ? 1 : 0);
        EXPECT_EQ(f.TipodiUscita(), caso.chiude ? 0 : -1);
    }
}

TEST(Finestra, UnaChiusuraRifiutataLasciaLaFinestraAperta) {
    FinestraProva f;
    f.rifiutaChiusura = true;
    velto::test::AlProssimoModale([&](QWidget* w) {
        w->close();
        velto::test::PremiEsc(*w);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.TipodiUscita(), -1);
        f.ok->click();
    });
    f.Mostra();
    EXPECT_EQ(f.chiusureUtente, 2);
    EXPECT_EQ(f.TipodiUscita(), -1);
    EXPECT_FALSE(f.Caricata());
}

// A message box keeps each line of its text on one line: the platform's box
// would wrap at 500 pixels, in mid-sentence.
TEST(Finestra, IlMessaggioNonSpezzaLeRighe) {
    const QString riga =
        "IL FILE INP_PDL_E.DAP NON PUÒ ESSERE SALVATO: IMPOSSIBILE SCRIVERE IL FILE, "
        "LA CARTELLA NON ESISTE";
    int larghezza = 0, altezza = 0, attesa = 0, interlinea = 0;
    velto::test::AlProssimoModale([&](QWidget* box) {
        for (QLabel* etichetta : box->findChildren<QLabel*>()) {
            if (!etichetta->text().startsWith("IL FILE"))
                continue;
            larghezza = etichetta->contentsRect().width();
            altezza = etichetta->height();
            attesa = etichetta->fontMetrics().horizontalAdvance(riga);
            interlinea = etichetta->fontMetrics().lineSpacing();
            ASSERT_GT(attesa, 500);
        }
        box->findChild<QPushButton*>()->click();
    });
    velto::Attenzione(riga + "\n\n" + riga);
    EXPECT_GE(larghezza, attesa);
    EXPECT_LT(altezza, 4 * interlinea);  // the two lines and the empty one between
}

TEST(Finestra, CentraFormSulloSchermoPrincipale) {
    // The test screen is 1024 x 768.
    QWidget w;
    w.resize(400, 300);
    velto::CentraForm(w);
    EXPECT_EQ(w.pos(), QPoint(312, 234));
    EXPECT_EQ(w.size(), QSize(400, 300));
}

// Enter on a button presses it once, as Space does, and no other button;
// held down, it presses it once. In a multi-line box Enter is a new line, in
// a list it picks: neither presses a button.
TEST(Finestra, InvioPremeIlPulsanteColFuoco) {
    using velto::test::Figlio;
    FinestraDiUnControllo f([](QWidget* genitore) {
        auto* colonna = new QWidget(genitore);
        auto* layout = new QVBoxLayout(colonna);
        auto* testo = new QPlainTextEdit(colonna);
        testo->setObjectName("testo");
        auto* lista = new QListWidget(colonna);
        lista->setObjectName("lista");
        lista->addItems({"uno", "due"});
        layout->addWidget(testo);
        layout->addWidget(lista);
        layout->addWidget(velto::Pulsante(colonna, "primo", "PRIMO"));
        layout->addWidget(velto::Pulsante(colonna, "secondo", "SECONDO"));
        return colonna;
    });
    f.Carica();
    std::map<QString, int> premuti;
    for (const char* nome : {"primo", "secondo"})
        QObject::connect(Figlio<QPushButton>(f, nome), &QPushButton::clicked, [&premuti, nome] { ++premuti[nome]; });
    int scelte = 0;
    QObject::connect(Figlio<QListWidget>(f, "lista"), &QListWidget::itemActivated, [&] { ++scelte; });
    f.show();
    velto::test::AttendiAttiva(f);

    auto* secondo = Figlio<QPushButton>(f, "secondo");
    secondo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(secondo, Qt::Key_Return);
    QTest::keyClick(secondo, Qt::Key_Enter, Qt::KeypadModifier);
    QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(secondo, &ripetuto);
    EXPECT_EQ(premuti, (std::map<QString, int>{{"secondo", 2}}));

    auto* testo = Figlio<QPlainTextEdit>(f, "testo");
    testo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(testo, "a");
    QTest::keyClick(testo, Qt::Key_Return);
    QTest::keyClicks(testo, "b");
    EXPECT_EQ(testo->toPlainText(), "a\nb");
    auto* lista = Figlio<QListWidget>(f, "lista");
    lista->setFocus(Qt::TabFocusReason);
    lista->setCurrentRow(1);
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(scelte, 1);
    EXPECT_EQ(premuti, (std::map<QString, int>{{"secondo", 2}}));
    EXPECT_TRUE(f.isVisible());
    f.Scarica();
}

}  // namespace

// A window of choices: an option, a check box, a text box and a list above
// its O.K., and a panel with an option and its own O.K.
class FinestraDiScelte : public velto::Finestra {
protected:
    void CreaControlli() override {
        auto* colonna = new QVBoxLayout(this);
        auto* opzione = new QRadioButton("- SI", this);
        opzione->setObjectName("opzione");
        auto* spunta = new QCheckBox("COLLAUDO", this);
        spunta->setObjectName("spunta");
        auto* testo = new QLineEdit(this);
        testo->setObjectName("testo");
        auto* lista = new QComboBox(this);
        lista->setObjectName("lista");
        lista->addItems({"uno", "due"});
        auto* pannello = new QGroupBox("PANNELLO", this);
        pannello->setObjectName("pannello");
        auto* righe = new QVBoxLayout(pannello);
        auto* interna = new QRadioButton("Altro", pannello);
        interna->setObjectName("interna");
        righe->addWidget(interna);
        righe->addWidget(velto::Pulsante(pannello, "okPannello", "O.K."));
        for (QWidget* controllo : std::initializer_list<QWidget*>{opzione, spunta, testo, lista, pannello})
            colonna->addWidget(controllo);
        velto::PiedeOK(this, colonna, "ok");
    }
};

// Enter on an option or a check box presses the O.K. it confirms, once, as a
// default button would: the window's, or the one of the panel the option
// stands in. Held down, it presses nothing more; the option keeps its state.
// A text box and a list keep their own Enter. A frame with two O.K. around
// the option presses neither.
TEST(Finestra, InvioSuUnaSceltaPremeLOK) {
    using velto::test::Figlio;
    FinestraDiScelte f;
    f.Carica();
    std::map<QString, int> premuti;
    for (const char* nome : {"ok", "okPannello"})
        QObject::connect(Figlio<QPushButton>(f, nome), &QPushButton::clicked, [&premuti, nome] { ++premuti[nome]; });
    f.show();
    velto::test::AttendiAttiva(f);

    struct Caso {
        const char* controllo;
        std::map<QString, int> premuti;
    };
    const Caso casi[] = {
        {"opzione", {{"ok", 1}}},
        {"spunta", {{"ok", 1}}},
        {"interna", {{"okPannello", 1}}},
        {"testo", {}},
        {"lista", {}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.controllo);
        premuti.clear();
        auto* controllo = Figlio<QWidget>(f, caso.controllo);
        auto* scelta = qobject_cast<QAbstractButton*>(controllo);
        const bool statoPrima = scelta && scelta->isChecked();
        controllo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(controllo, &ripetuto);
        EXPECT_EQ(premuti, caso.premuti);
        if (scelta) {
            EXPECT_EQ(scelta->isChecked(), statoPrima);
        }
    }

    // The window's O.K. moved into the panel: two O.K. there.
    Figlio<QWidget>(f, "ok")->setParent(Figlio<QWidget>(f, "pannello"));
    Figlio<QWidget>(f, "ok")->show();
    premuti.clear();
    auto* interna = Figlio<QWidget>(f, "interna");
    interna->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(premuti.empty());
    f.Scarica();
}
