// The desk calculator window: its keys and display, its modeless show from
// the menu, the close box that starts it afresh, its message box, and the
// keyboard that presses its keys.
#include "frmUTI_CALCOLATRI.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battute.h"
#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "registra_utilita.h"
#include "registro_messaggi.h"

namespace {

using velto::test::Battuta;
using velto::test::Figlio;
using velto::test::Tastierino;
using velto::test::Tasto;
using velto::test::Testo;

class FinestraCalcolatrice : public ::testing::Test {
protected:
    void Clic(const QString& nome) { Figlio<QPushButton>(f, nome)->click(); }
    QString Display() { return Figlio<QLabel>(f, "Readout")->text(); }
    // The keys go where the keyboard sends them (battute.h).
    void Digita(const std::vector<Battuta>& battute) { velto::test::Batti(f, battute); }
    // The buttons captioned as in `didascalie` ("1 0 X 3 =") clicked in turn.
    void Clicca(const QString& didascalie) {
        for (const QString& didascalia : didascalie.split(' ')) {
            QPushButton* premuto = nullptr;
            for (QPushButton* pulsante : f.findChildren<QPushButton*>())
                if (pulsante->text() == didascalia)
                    premuto = pulsante;
            ASSERT_NE(premuto, nullptr) << didascalia.toStdString();
            premuto->click();
        }
    }
    std::vector<std::string> Messaggi() const {
        std::vector<std::string> testi;
        for (const auto& messaggio : registro_.messaggi) testi.push_back(messaggio.testo.toStdString());
        return testi;
    }

    velto::test::CartellaTemporanea cartella_;
    velto::test::RegistroMessaggi registro_;
    velto::frmUTI_CALCOLATRI& f = velto::Istanza<velto::frmUTI_CALCOLATRI>();
};

TEST_F(FinestraCalcolatrice, TastiEDisplay) {
    f.MostraNonModale();
    EXPECT_EQ(f.windowTitle(), "Calcolatrice");
    for (int cifra = 0; cifra <= 9; ++cifra)
        EXPECT_EQ(Figlio<QPushButton>(f, QString("Number(%1)").arg(cifra))->text(), QString::number(cifra));
    const char* const operatori[] = {"/", "+", "X", "-", "="};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Figlio<QPushButton>(f, QString("Operator(%1)").arg(i))->text(), operatori[i]);
    const std::pair<const char*, const char*> altri[] = {{"Cancel", "C"},  {"CancelEntry", "CE"}, {"Decimal", ","},
                                                         {"Percent", "%"}, {"comEURO", "EURO"},   {"comLIRE", "LIRE"}};
    for (const auto& [nome, testo] : altri) EXPECT_EQ(Figlio<QPushButton>(f, nome)->text(), testo);
    // Enter presses no key.
    for (QPushButton* pulsante : f.findChildren<QPushButton*>()) {
        EXPECT_FALSE(pulsante->isDefault()) << pulsante->objectName().toStdString();
        EXPECT_FALSE(pulsante->autoDefault()) << pulsante->objectName().toStdString();
    }
    auto* readout = Figlio<QLabel>(f, "Readout");
    EXPECT_EQ(readout->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(readout->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(readout->autoFillBackground());
    EXPECT_TRUE(readout->alignment() & Qt::AlignRight);
    EXPECT_EQ(Display(), "0,");
    for (const char* tasto :
         {"Number(1)", "Number(2)", "Decimal", "Number(5)", "Operator(2)", "Number(2)", "Operator(4)"})
        Clic(tasto);
    EXPECT_EQ(Display(), "25");
    f.Scarica();
}

// The keys after a conversion and after a result, clicked on the keypad:
// "1000000 EURO - 1 =" subtracts, "7 + 8 = 3 =" shows the new number.
TEST_F(FinestraCalcolatrice, DopoConversioneERisultato) {
    f.MostraNonModale();
    const auto clicca = [this](std::initializer_list<const char*> tasti) {
        for (const char* tasto : tasti) Clic(tasto);
    };
    clicca({"Number(1)", "Number(0)", "Number(0)", "Number(0)", "Number(0)", "Number(0)", "Number(0)", "comEURO"});
    EXPECT_EQ(Display(), "516,46");
    clicca({"Operator(3)", "Number(1)", "Operator(4)"});
    EXPECT_EQ(Display(), "515,46");
    clicca({"Cancel", "Number(7)", "Operator(1)", "Number(8)", "Operator(4)", "Number(3)", "Operator(4)"});
    EXPECT_EQ(Display(), "3");
    EXPECT_TRUE(registro_.messaggi.empty());
    f.Scarica();
}

TEST_F(FinestraCalcolatrice, DivisionePerZero) {
    f.MostraNonModale();
    for (const char* tasto : {"Number(7)", "Operator(0)", "Number(0)", "Operator(4)"}) Clic(tasto);
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "Impossibile dividere per zero");
    EXPECT_EQ(registro_.messaggi[0].titolo, "Calcolatrice");
    EXPECT_EQ(registro_.messaggi[0].icona, velto::Icona::Esclamativa);
    EXPECT_EQ(registro_.messaggi[0].pulsanti, velto::Pulsanti::OK);
    EXPECT_EQ(Display(), "7,");
    f.Scarica();
}

// Typed on the keyboard, a sequence gives what its buttons give clicked,
// whatever digit has the focus: the window opens with it on "7", where
// "1000*3" and Enter used to show "7,". Esc and Delete press "C" and leave
// the window open; Backspace takes back the digit just typed.
TEST_F(FinestraCalcolatrice, TastieraComeIPulsanti) {
    struct Caso {
        std::vector<Battuta> tasti;
        const char* pulsanti;
        const char* display;
        const char* fuoco = "Number(7)";
    };
    const Caso casi[] = {
        {{Testo("1000*3"), Tasto(Qt::Key_Return)}, "1 0 0 0 X 3 =", "3000"},
        {{Tastierino("1000*3"), Tasto(Qt::Key_Enter, Qt::KeypadModifier)}, "1 0 0 0 X 3 =", "3000"},
        {{Testo("9-4/2=")}, "9 - 4 / 2 =", "2,5"},
        {{Tastierino("9-4/2+1"), Tasto(Qt::Key_Enter, Qt::KeypadModifier)}, "9 - 4 / 2 + 1 =", "3,5"},
        {{Testo("12,5+0.5=")}, "1 2 , 5 + 0 , 5 =", "13"},
        {{Testo("200*5%=")}, "2 0 0 X 5 % =", "10"},
        {{Testo("7/0"), Tasto(Qt::Key_Return)}, "7 / 0 =", "7,"},
        {{Testo("8+5"), Tasto(Qt::Key_Escape), Testo("2+1=")}, "8 + 5 C 2 + 1 =", "3"},
        {{Testo("8+5"), Tasto(Qt::Key_Backspace)}, "8 +", "8,"},
        {{Testo("8+5"), Tasto(Qt::Key_Delete)}, "8 + 5 C", "0,"},
        {{Testo("2+3"), Tasto(Qt::Key_Return)}, "2 + 3 =", "5", "Number(3)"},
        {{Testo("4*4"), Tasto(Qt::Key_Enter, Qt::KeypadModifier)}, "4 X 4 =", "16", "Operator(2)"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.pulsanti);
        registro_.messaggi.clear();
        f.Scarica();
        f.MostraNonModale();
        Figlio<QPushButton>(f, caso.fuoco)->setFocus(Qt::TabFocusReason);
        Digita(caso.tasti);
        EXPECT_TRUE(f.isVisible());
        const std::string digitato = Display().toStdString();
        const std::vector<std::string> messaggiDigitati = Messaggi();

        registro_.messaggi.clear();
        f.Scarica();
        f.MostraNonModale();
        Clicca(caso.pulsanti);
        EXPECT_EQ(digitato, Display().toStdString());
        EXPECT_EQ(messaggiDigitati, Messaggi());
        EXPECT_EQ(digitato, caso.display);
    }
    f.Scarica();
}

// Backspace on the keyboard takes back the last digit typed, as on a desk
// calculator, whatever button has the focus; after a result there is none to
// take. Esc and Delete clear everything, as "C". Enter never presses the
// digit with the focus.
TEST_F(FinestraCalcolatrice, BackspaceTogliLUltimaCifra) {
    struct Caso {
        std::vector<Battuta> tasti;
        const char* display;
        const char* fuoco = "Number(7)";
    };
    const Battuta indietro = Tasto(Qt::Key_Backspace);
    const Caso casi[] = {
        {{Testo("100+25"), indietro, Testo("6=")}, "126"},
        {{Testo("100+25"), indietro, indietro, Testo("6=")}, "106"},
        {{Testo("100+25"), indietro, Testo("6"), Tasto(Qt::Key_Return)}, "126", "Number(6)"},
        {{Testo("100+25"), indietro, Testo("6"), Tasto(Qt::Key_Enter, Qt::KeypadModifier)}, "126", "Number(2)"},
        {{Tastierino("100+25"), indietro, Tastierino("6=")}, "126"},
        {{Testo("12,5"), indietro, indietro, Testo("3+1"), Tasto(Qt::Key_Return)}, "124"},
        {{Testo("7+8="), indietro}, "15"},
        {{Testo("7+8="), indietro, Testo("+1=")}, "16"},
        {{Testo("100+25"), Tasto(Qt::Key_Escape), Testo("6+1=")}, "7"},
        {{Testo("100+25"), Tasto(Qt::Key_Delete), Testo("6+1=")}, "7"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.display) + " with the focus on " + caso.fuoco);
        f.Scarica();
        f.MostraNonModale();
        Figlio<QPushButton>(f, caso.fuoco)->setFocus(Qt::TabFocusReason);
        Digita(caso.tasti);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Display().toStdString(), caso.display);
        EXPECT_TRUE(registro_.messaggi.empty());
    }
    f.Scarica();
}

// From the menu: modeless, the main window stays usable; the item brings the
// same window forward with its display; after the close box it starts afresh.
TEST_F(FinestraCalcolatrice, DalMenu) {
    velto::RegistraUtilita();
    velto::frmGEN_Main principale;
    principale.show();
    auto* voce = Figlio<QAction>(principale, "UTIL_CALCOLATRICE");
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    ASSERT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(principale.isEnabled());
    Clic("Number(7)");
    voce->trigger();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Display(), "7,");
    f.close();  // the close box
    EXPECT_FALSE(f.Caricata());
    voce->trigger();
    EXPECT_EQ(Display(), "0,");
    f.Scarica();
}

}  // namespace
