// Every box the utilities fill and the user only reads (the interest's days,
// rate and interest, the percentages, the pension, the works-accounting
// panes) answers a key as every box of the program that takes no typing: a
// key that would write says what fills the box, once, and the text stays;
// the keys that read, select and copy say nothing. The panes are drawn
// read-only too.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <vector>

#include "data_odierna.h"
#include "frmINA_INPENSIONE.h"
#include "frmUTI_CONTABILIT.h"
#include "frmUTI_INTEREMORA.h"
#include "frmUTI_PERCENTUAL.h"
#include "prova_finestra.h"
#include "selettore_data.h"
#include "wholefield.h"

namespace {

using velto::test::Figlio;
using velto::test::RegistroMessaggi;

const QString kCalcolato = "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE È CALCOLATO DAL PROGRAMMA.";

QString TestoDi(const QWidget* casella) {
    if (const auto* riga = qobject_cast<const QLineEdit*>(casella))
        return riga->text();
    return qobject_cast<const QPlainTextEdit*>(casella)->toPlainText();
}

// The user enters `casella` (which shows a text) and types on it: each key
// that would write gives `avviso` once, and the text stays; moving, select
// all and copy say nothing, and copy takes the whole text.
void TastiSullaCasella(QWidget* casella, const QString& avviso, RegistroMessaggi& registro) {
    casella->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(casella->hasFocus());
    const QString testo = TestoDi(casella);
    ASSERT_FALSE(testo.isEmpty());
    registro.messaggi.clear();
    QApplication::clipboard()->setText("9");
    for (const Qt::Key tasto : {Qt::Key_5, Qt::Key_A, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(casella, tasto);
    QTest::keyClick(casella, Qt::Key_Enter, Qt::KeypadModifier);
    for (const Qt::Key tasto : {Qt::Key_V, Qt::Key_X, Qt::Key_Z}) QTest::keyClick(casella, tasto, Qt::ControlModifier);
    EXPECT_EQ(TestoDi(casella), testo);
    EXPECT_EQ(registro.messaggi.size(), 10u);
    for (const auto& messaggio : registro.messaggi) {
        EXPECT_EQ(messaggio.testo, avviso);
        EXPECT_EQ(messaggio.titolo, " ATTENZIONE ");
        EXPECT_EQ(messaggio.icona, velto::Icona::Informazione);
        EXPECT_EQ(messaggio.pulsanti, velto::Pulsanti::OK);
    }
    registro.messaggi.clear();
    for (const Qt::Key tasto : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Down})
        QTest::keyClick(casella, tasto);
    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(casella, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(registro.messaggi.empty());
    EXPECT_EQ(QApplication::clipboard()->text(), testo);
    EXPECT_EQ(TestoDi(casella), testo);
    EXPECT_TRUE(casella->hasFocus());
}

// The colour inside the box away from its text: the window's, not the
// white of a box to write in.
void DisegnataDiSolaLettura(QWidget* casella, const QWidget& finestra) {
    QWidget* fondo = casella;
    if (auto* pannello = qobject_cast<QPlainTextEdit*>(casella))
        fondo = pannello->viewport();
    const QColor colore = fondo->grab().toImage().pixelColor(fondo->width() - 4, fondo->height() - 4);
    EXPECT_EQ(colore, finestra.palette().color(QPalette::Window));
    EXPECT_NE(colore, QColor(Qt::white));
}

const char* const kTUS =
    "1,\"prova\"\r\n"
    "\"01/01/2000\",\"31/12/2099\",4,\"a\"\r\n";

class CaselleInteressi : public velto::test::ProvaFinestra<velto::frmUTI_INTEREMORA> {
protected:
    void SetUp() override {
        velto::ImpostaOrologio([] { return velto::Data{15, 6, 2003}; });
        velto::test::ScriviByte("TUS.CFG", kTUS);
    }
};

TEST_F(CaselleInteressi, GiorniTassoEInteressi) {
    InFinestra([this] {
        C<velto::Wholefield>("wholefield1")->setValore(1000000);
        ASSERT_TRUE(C<velto::SelettoreData>("DTPicker1")->setValore(QDate(2001, 1, 1)));
        ASSERT_TRUE(C<velto::SelettoreData>("DTPicker2")->setValore(QDate(2002, 1, 1)));
        Clic("Command1");
        for (const char* nome : {"Text3", "Text4", "Text5"}) {
            SCOPED_TRACE(nome);
            TastiSullaCasella(C<QLineEdit>(nome), kCalcolato, registro_);
            DisegnataDiSolaLettura(C(nome), f);
        }
        EXPECT_EQ(C<QLineEdit>("Text3")->text(), "365");
        EXPECT_EQ(C<QLineEdit>("Text5")->text(), "40.000");
    });
}

class CasellePercentuali : public velto::test::ProvaFinestra<velto::frmUTI_PERCENTUAL> {};

// Above 5 billion Lire both rows are shown.
TEST_F(CasellePercentuali, LeDuePercentuali) {
    InFinestra([this] {
        C<velto::Wholefield>("wfImporto")->setValore(5000000001);
        Clic("ComCalcola");
        for (const char* nome : {"Text1", "Text2"}) {
            SCOPED_TRACE(nome);
            ASSERT_TRUE(Visibile(nome));
            TastiSullaCasella(C<QLineEdit>(nome), kCalcolato, registro_);
            DisegnataDiSolaLettura(C(nome), f);
        }
        EXPECT_EQ(C<QLineEdit>("Text1")->text(), "3,21938");
        EXPECT_EQ(C<QLineEdit>("Text2")->text(), "2,68282");
    });
}

class CasellePensione : public velto::test::ProvaFinestra<velto::frmINA_INPENSIONE> {};

TEST_F(CasellePensione, ImportoAnnuale) {
    InFinestra([this] {
        for (int i = 0; i < velto::kAnniRedditi; ++i)
            C<velto::Wholefield>(QString("wfRedditi(%1)").arg(i))->setValore(50000000);
        C<velto::Wholefield>("wfAnni")->setValore(30);
        Clic("cmdCALCOLOPENSIONE");
        auto* pensione = Figlio<QLineEdit>(C("wfPensioneAnnuale"));
        TastiSullaCasella(pensione, kCalcolato, registro_);
        DisegnataDiSolaLettura(pensione, f);
    });
}

class CaselleContabilita : public velto::test::ProvaFinestra<velto::frmUTI_CONTABILIT> {};

// The result table is computed; the list of lotti is filled by its button.
TEST_F(CaselleContabilita, ElencoETabella) {
    InFinestra([this] {
        C<QComboBox>("Combo2")->setCurrentIndex(1);  // 1,00: 498.237, as in contabilita_lavori_test.cpp
        C<velto::Wholefield>("wfImportoLotto")->setValore(30000000);
        Clic("Command1");
        Clic("ComCalcola");
        const std::pair<const char*, QString> pannelli[] = {
            {"RichTextBox1",
             "QUESTA CASELLA NON SI PUÒ SCRIVERE:\nI LOTTI SI AGGIUNGONO CON IL PULSANTE \"INSERISCI "
             "LOTTO\"."},
            {"RichTextBox2", kCalcolato}};
        for (const auto& [nome, avviso] : pannelli) {
            SCOPED_TRACE(nome);
            TastiSullaCasella(C<QPlainTextEdit>(nome), avviso, registro_);
            DisegnataDiSolaLettura(C(nome), f);
        }
        EXPECT_TRUE(
            C<QPlainTextEdit>("RichTextBox2")->toPlainText().endsWith("TOTALI        30.000.000           498.237"));
        // A key in a pane is no pick and no entry: the list stays for the next lotto.
        EXPECT_EQ(C<QPlainTextEdit>("RichTextBox1")->toPlainText().count("LOTTO n°"), 1);
    });
}

}  // namespace
