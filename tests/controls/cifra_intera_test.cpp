// A number box shows its figure whole or not at all: a figure wider than the
// room of the box is not drawn cut as a plain text box draws it, but as a
// row of "#", and shows whole in the box's tooltip; a copy takes it whole,
// and the box draws it again once it has the room. While the user types the
// text scrolls as in any box; a box of free text always scrolls.
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "casella_cifra.h"
#include "decifield.h"
#include "figlio.h"
#include "linefield.h"
#include "supporto_controlli.h"
#include "wholefield.h"

namespace velto::test {
namespace {

using CifraIntera = ProvaControllo;

CasellaCifra* Riga(ControlloBase* controllo) {
    return dynamic_cast<CasellaCifra*>(Figlio<QLineEdit>(controllo, "txtBase"));
}

// What the tooltip of the box shows where the mouse rests on it.
QString Suggerimento(QLineEdit* riga) {
    QHelpEvent evento(QEvent::ToolTip, riga->rect().center(), riga->mapToGlobal(riga->rect().center()));
    QApplication::sendEvent(riga, &evento);
    const QString testo = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    return testo;
}

TEST_F(CifraIntera, FiguraTroppoLarga) {
    struct Tipo {
        bool intero;  // a Wholefield, else a Decifield
        double valore;
        QString figura;  // its text in the box
    };
    const Tipo tipi[] = {{false, 123456789012.34, "123.456.789.012,34"}, {true, 123456789012, "123.456.789.012"}};
    for (const Tipo& tipo : tipi) {
        SCOPED_TRACE(tipo.figura.toStdString());
        finestra_.reset();
        SetUp();
        ControlloNumerico* casella = tipo.intero ? static_cast<ControlloNumerico*>(Crea<Wholefield>())
                                                 : static_cast<ControlloNumerico*>(Crea<Decifield>());
        casella->setFixedWidth(60);
        casella->setValore(tipo.valore);
        casella->setLocked(true);
        CasellaCifra* riga = Riga(casella);
        ASSERT_EQ(riga->text(), tipo.figura);
        EXPECT_FALSE(riga->MostraIlTesto());
        EXPECT_EQ(Suggerimento(riga), tipo.figura);
        const QImage coperta = riga->grab().toImage();
        riga->setSoloIntera(false);
        EXPECT_NE(riga->grab().toImage(), coperta);  // a plain box draws it cut
        riga->setSoloIntera(true);
        QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(riga, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), tipo.figura);
        casella->setFixedWidth(300);
        EXPECT_TRUE(riga->MostraIlTesto());
        EXPECT_EQ(Suggerimento(riga), QString());
    }
}

// Typed past the box's room: the text scrolls while the user types, and the
// box left shows no cut figure.
TEST_F(CifraIntera, DigitataELasciata) {
    auto* casella = Crea<Decifield>();
    casella->setFixedWidth(60);
    Digita(casella, "123456789012");
    EXPECT_TRUE(Riga(casella)->MostraIlTesto());
    Esci();
    EXPECT_FALSE(Riga(casella)->MostraIlTesto());
    EXPECT_EQ(casella->Valore(), 123456789012);
}

TEST_F(CifraIntera, TestoLiberoScorre) {
    auto* casella = Crea<Linefield>();
    casella->setFixedWidth(60);
    casella->setTesto("Reggio Calabria e dintorni");
    Esci();
    EXPECT_TRUE(Riga(casella)->MostraIlTesto());
}

}  // namespace
}  // namespace velto::test
