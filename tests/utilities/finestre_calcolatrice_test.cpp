// The desk calculator window: its keys and display, its modeless show from
// the menu, the close box that starts it afresh, and its message box.
#include "frmUTI_CALCOLATRI.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <initializer_list>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "registra_utilita.h"
#include "registro_messaggi.h"

namespace {

using velto::test::Figlio;

class FinestraCalcolatrice : public ::testing::Test {
protected:
    void Clic(const QString& nome) { Figlio<QPushButton>(f, nome)->click(); }
    QString Display() { return Figlio<QLabel>(f, "Readout")->text(); }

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
